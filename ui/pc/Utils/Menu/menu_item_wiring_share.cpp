// The Sharing menu of a session's window: what its entries run and when they are offered.
#include "menu_bar_handler.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/YrmHandler.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <functional>
#include <memory>

namespace Utils {

using Menu::MenuItem;
using Orq::Controllers::CommunicationSession;
using Orq::Controllers::YrmHandler;
using Orq::Webcollab::WebcollabNew;

namespace {

// A missing share reads as Idle, so the rules below always judge a plain state and need no null
// check of their own.
int shareState(const CommunicationSession* session)
{
    const WebcollabNew* share = CommunicationSessionUiData::shareOf(session);
    return share ? share->getState() : int(WebcollabNew::Idle);
}

// Viewing is left out: while another participant's share is shown, it does not count as one's own.
// SharePaused does count, so a paused share can be stopped but not started afresh.
bool ownShareRuns(int state)
{
    return state == WebcollabNew::Starting || state == WebcollabNew::Sharing || state == WebcollabNew::SharePaused
        || state == WebcollabNew::Reconnecting;
}

// Runs update now and whenever the session's share, its state, its handler's permission or the
// session's media change. A session that gets its share only later is followed all the same.
void followShare(QObject* watcher, CommunicationSession* session, const std::function<void()>& update)
{
    const QPointer<CommunicationSession> guarded(session);
    // connect copies the lambda, so the handles sit behind shared pointers: the copy run by the
    // signal and the one called below must see the same connections, or the old ones could not be
    // dropped.
    auto stateConnection = std::make_shared<QMetaObject::Connection>();
    auto permissionConnection = std::make_shared<QMetaObject::Connection>();
    auto attach = [guarded, watcher, update, stateConnection, permissionConnection] {
        // On the first run both handles are empty and disconnect does nothing. Later runs drop the
        // links to the previous share and handler; otherwise an unchanged handler would be
        // connected twice and run update twice per change.
        QObject::disconnect(*stateConnection);
        QObject::disconnect(*permissionConnection);
        if (WebcollabNew* share = CommunicationSessionUiData::shareOf(guarded))
            *stateConnection = QObject::connect(share, &WebcollabNew::stateChanged, watcher, update);
        if (YrmHandler* handler = CommunicationSessionUiData::shareHandlerOf(guarded))
            *permissionConnection = QObject::connect(handler, &YrmHandler::enabledChanged, watcher, update);
        update();
    };
    // The watcher is the context of these connections, so destroying it ends the updates. The
    // callers rely on this, as their callbacks hold the voter as a raw pointer.
    CHECKED_CONNECT(session, &CommunicationSession::webCollabChanged, watcher, attach);
    // The rule for EStartShare reads the session's media bits, which can change while the share
    // stays as it is.
    CHECKED_CONNECT(session, &CommunicationSession::sessionStateChanged, watcher, update);
    attach();
}

// The entry's enabled vote follows the rule on the session's share.
void voteEnabledOnShare(MenuItem* menuItem, CommunicationSession* session, std::function<bool(int)> rule)
{
    // As a child of the entry the voter dies with it. It serves both as the watcher that bounds
    // the connections and as the sender the vote is cast under.
    auto* voter = new QObject(menuItem);
    AggregationEnabler* aggregator = menuItem->getAggregator();
    const QPointer<CommunicationSession> guarded(session);
    followShare(voter, session,
        [aggregator, voter, guarded, rule] { aggregator->setEnabledBySender(rule(shareState(guarded)), voter); });
}

// The callable takes no argument, so the checked flag of triggered is dropped here. An entry that
// needs the flag connects to the signal directly.
void runOnTrigger(MenuItem* menuItem, std::function<void()> callable)
{
    auto* functor = new Functor(std::move(callable), menuItem);
    CHECKED_CONNECT(menuItem, &MenuItem::triggered, functor, &Functor::exec);
}

} // namespace

void MenuActionStore::connectShareMenuItem(MenuItem* menuItem, MenuBar::ActionId::Value id, QObject* commsUiData)
{
    using MenuBar::ActionId;
    CommunicationSession* session = targetSession();
    if (!session) {
        APP_LOG(4) << "m_Session failed. Continuing/breaking with failed assertion";
        menuItem->getAggregator()->setEnabledBySender(false, this);
        return;
    }
    // The share and its handler are looked up when the entry is picked: a chat gets its share
    // only once the user starts one, long after its menus were made.
    const QPointer<CommunicationSession> guarded(session);
    // A null object or one of another type gives a null pointer here, and EStartShare then falls
    // back to startWebCollab.
    const QPointer<CommunicationSessionUiData> uiData(qobject_cast<CommunicationSessionUiData*>(commsUiData));
    switch (id) {
    case ActionId::EStartShare:
        runOnTrigger(menuItem, [guarded, uiData] {
            if (guarded && CommunicationSessionUiData::shareHandlerOf(guarded) && uiData)
                uiData->openYrmTargetSelector();
            else if (guarded)
                guarded->startWebCollab();
        });
        // Either media bit is enough. A session with Chat alone and an Idle share gives true; the
        // same session in Sharing gives false. Once the session is gone media is 0, so the entry
        // is disabled.
        voteEnabledOnShare(menuItem, session, [guarded](int state) {
            const uint media = guarded ? guarded->getState() : 0;
            return (media & (CommunicationSession::Chat | CommunicationSession::Call)) && !ownShareRuns(state);
        });
        break;
    case ActionId::EPauseShare:
        runOnTrigger(menuItem, [guarded] {
            if (WebcollabNew* share = CommunicationSessionUiData::shareOf(guarded))
                share->stopShare();
        });
        // Narrower than ownShareRuns: in Starting or Reconnecting the share can be stopped but not
        // paused.
        voteEnabledOnShare(menuItem, session, [](int state) { return state == WebcollabNew::Sharing; });
        break;
    case ActionId::EResumeShare:
        runOnTrigger(menuItem, [guarded] {
            if (YrmHandler* handler = CommunicationSessionUiData::shareHandlerOf(guarded))
                handler->start();
            else if (guarded)
                guarded->startWebCollab();
        });
        voteEnabledOnShare(menuItem, session, [](int state) { return state == WebcollabNew::SharePaused; });
        break;
    case ActionId::EStopShare:
        runOnTrigger(menuItem, [guarded] {
            if (WebcollabNew* share = CommunicationSessionUiData::shareOf(guarded))
                share->stop();
        });
        // This is the same rule that EStartShare negates, so these two votes never enable both
        // entries for one state.
        voteEnabledOnShare(menuItem, session, ownShareRuns);
        break;
    case ActionId::EStopParticipantShare: {
        runOnTrigger(menuItem, [guarded] {
            if (WebcollabNew* share = CommunicationSessionUiData::shareOf(guarded))
                share->stop();
        });
        // Only the session's owner ends what another participant shows.
        auto* voter = new QObject(menuItem);
        AggregationEnabler* aggregator = menuItem->getAggregator();
        // Only visibility is voted on here. Viewing lies outside ownShareRuns, so this entry shows
        // just when the rule for EStopShare is false.
        followShare(voter, session, [aggregator, voter, guarded] {
            aggregator->setVisibleBySender(
                guarded && guarded->isSessionOwner() && shareState(guarded) == WebcollabNew::Viewing, voter);
        });
    } break;
    case ActionId::EAllowParticipantShare: {
        menuItem->setIsCheckable(true);
        // Connected directly instead of through runOnTrigger, because the new check mark is the
        // value handed to the handler.
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, menuItem, [guarded](bool checked) {
            if (YrmHandler* handler = CommunicationSessionUiData::shareHandlerOf(guarded))
                handler->setEnabled(checked);
        });
        // The owner decides, once the session has a share to decide for.
        auto* voter = new QObject(menuItem);
        AggregationEnabler* aggregator = menuItem->getAggregator();
        const QPointer<MenuItem> entry(menuItem);
        // The tick is read back from the handler on each update, so a change made elsewhere shows
        // too. Without a handler the entry is disabled and unticked.
        followShare(voter, session, [aggregator, voter, guarded, entry] {
            YrmHandler* handler = CommunicationSessionUiData::shareHandlerOf(guarded);
            aggregator->setEnabledBySender(handler && handler->isSessionOwner(), voter);
            if (entry)
                entry->setIsChecked(handler && handler->isEnabled());
        });
    } break;
    default:
        logInvalidId(MenuBar::actionIdToString(id));
        break;
    }
}

} // namespace Utils
