/*
 * Keeps one section of a menu in step with the open sessions. The constructor hands the sessions
 * already listed to onSessionCreated and then follows the controller's signals, so old and new
 * sessions take the same path: createMenuItem records the entry, wires its title and its click,
 * and checks its visibility. The map from session to entry is what the methods share; creation
 * fills it, removal empties it and the visibility check looks entries up in it. The window's own
 * session gets no entry, but a change to it makes every entry be checked again.
 */
#include "transfer_conference_handler.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Utils/MetaFunctor.h>
#include <Orq/Utils/PropertyNotifier.h>

namespace Utils {

using Orq::Controllers::CommsSessionController;
using Orq::Controllers::CommunicationSession;

TransferConferenceHandler::TransferConferenceHandler(Menu::MenuModel* menu, bool isTransfer, QString ownContactText,
    CommunicationsWindowManager* commsWindowManager, CommsSessionController* commsSessionCtrl,
    CommunicationSession* session, QObject* parent)
    : QObject(parent)
    , m_Menu(menu)
    , m_Session(session)
    , m_CommsSessionController(commsSessionCtrl)
    , m_CommsWindowManager(commsWindowManager)
    , m_IsTransfer(isTransfer)
    , m_OwnContactText(std::move(ownContactText))
{
    APP_LOG(2) << this << " session: " << session;
    APP_ASSERT(m_Menu);
    APP_ASSERT(m_Session);
    APP_ASSERT(m_CommsSessionController);
    APP_ASSERT(m_CommsWindowManager);

    // The own session is connected directly, because onSessionCreated asserts that it is given a
    // different one and would make an entry for it.
    connectToSession(m_Session);
    for (CommunicationSession* other : m_CommsSessionController->commsList()) {
        if (other != m_Session && !other->hasEnded())
            onSessionCreated(other);
    }
    CHECKED_CONNECT(m_CommsSessionController.data(), &CommsSessionController::sessionCreated, this,
        [this](CommunicationSession* sess) { onSessionCreated(sess); });
    CHECKED_CONNECT(m_CommsSessionController.data(), &CommsSessionController::sessionRemoved, this,
        &TransferConferenceHandler::onSessionRemoved);
    // Ready and modified have the same effect: the visibility is worked out again. The overload
    // must be named because onSessionModified exists with and without an argument.
    CHECKED_CONNECT(m_CommsSessionController.data(), &CommsSessionController::sessionReady, this,
        qOverload<CommunicationSession*>(&TransferConferenceHandler::onSessionModified));
    CHECKED_CONNECT(m_CommsSessionController.data(), &CommsSessionController::sessionModified, this,
        qOverload<CommunicationSession*>(&TransferConferenceHandler::onSessionModified));
}

TransferConferenceHandler::~TransferConferenceHandler()
{
    APP_LOG(2) << this;
}

void TransferConferenceHandler::connectToSession(CommunicationSession* sess)
{
    CHECKED_CONNECT(sess, &CommunicationSession::sessionStateChanged, this,
        [this](CommunicationSession* changed) { onSessionModified(changed); });
    // Connected to the overload without an argument, which finds the session through sender(); the
    // state signal above hands its session over.
    CHECKED_CONNECT(sess, &CommunicationSession::allowedToInviteChanged, this,
        qOverload<>(&TransferConferenceHandler::onSessionModified));
}

void TransferConferenceHandler::onSessionCreated(CommunicationSession* sess)
{
    APP_LOG(2) << "session: " << sess;
    APP_ASSERT(sess != m_Session);
    APP_ASSERT(sess);
    // A session refused while its creation was still being announced reaches us removed first: it
    // gets no entry, which would outlive it and keep a later session at its address from getting one.
    if (sess->hasEnded()) {
        APP_LOG(2) << "session ended before it reached the menu: " << sess;
        return;
    }
    connectToSession(sess);
    createMenuItem(sess);
}

void TransferConferenceHandler::createMenuItem(CommunicationSession* session)
{
    APP_ASSERT(m_CommsWindowManager);
    APP_ASSERT(m_Menu);
    APP_ASSERT(session);
    // One entry per session: a second insert would replace the pointer in the map, and the first
    // entry could no longer be found for removal.
    APP_ASSERT(!m_MenuItems.contains(session));

    Menu::MenuItem* menuItem = m_Menu->createMenuItem(QString());
    // Must come before the visibility check at the end of this method, which looks the entry up
    // here and does nothing when it is missing.
    m_MenuItems.insert(session, menuItem);
    // No entry outlives its session, whatever order the controller's signals come in.
    CHECKED_CONNECT(
        session, &CommunicationSession::aboutToBeDestroyed, this, [this, session] { removeMenuItem(session); });

    // The entry reads as the session's window title, now and whenever it changes.
    if (CommunicationSessionUiData* uiData = m_CommsWindowManager->getCommsSessionUiData(session)) {
        auto* notifier = new Orq::Utils::PropertyNotifier(uiData, "title", QMetaType::QString, menuItem);
        new Orq::Utils::PropertySetter(menuItem, "text", notifier);
    } else {
        // Not fatal: the entry is still added and connected, only no title is bound to it.
        APP_LOG(4) << "getCommsSessionUiData( session ) failed";
    }
    // New entries go directly before the closing separator, so they follow the ones added earlier.
    // With the separator at row 4 the first entry takes row 4 and the next one row 5.
    m_Menu->addMenuItem(menuItem, getInsertRow());

    // The order follows the signature below: the action, the window's own session, then the
    // session picked. The values are fixed now and not read again at the click.
    const QList<QVariant> args{
        QVariant(int(m_IsTransfer ? CommsSessionController::TransferTo : CommsSessionController::ConferenceWith)),
        QVariant::fromValue(m_Session.data()), QVariant::fromValue(session)};
    // The method is named in a string, so the compiler does not notice when handleAction or its
    // parameter types are renamed.
    auto* functor = new Orq::Utils::MetaFunctor(m_CommsSessionController,
        "handleAction(int,Orq::Controllers::CommunicationSession*,Orq::Controllers::CommunicationSession*)", args,
        menuItem);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, functor, &Orq::Utils::MetaFunctor::exec);

    checkMenuItemVisibility(session);
}

int TransferConferenceHandler::getInsertRow() const
{
    // The section stands before the third separator of Transfer To and the first of Conference With.
    const int separator = m_IsTransfer ? 3 : 1;
    int seen = 0;
    // Only separators raise the count. With separators at rows 2, 5 and 9, Transfer To gets row 9
    // and Conference With gets row 2.
    for (int row = 0; row < m_Menu->rowCount(); ++row) {
        if (m_Menu->getItemAt(row)->isSeparator() && ++seen == separator)
            return row;
    }
    return -1;
}

void TransferConferenceHandler::checkMenuItemVisibility(CommunicationSession* sess)
{
    // After the window's own session ended nothing is transferred or extended any more.
    if (!m_Session || !sess)
        return;
    // Transfer is a plain yes or no, while conferencing yields options, of which a non-zero value
    // is enough.
    const bool allowed = m_IsTransfer ? m_Session->canTransferWith(sess, m_OwnContactText)
                                      : m_Session->getConferencingOptions(sess, m_OwnContactText) != 0;
    // An executive's call goes to the executive's team, listed elsewhere.
    const Orq::MediaEngine::CallBasePtr call = m_Session->getCall();
    // Matters for transfers only, and a session without a call counts as not executive. An allowed
    // transfer of an executive call gives true && !true, so the entry is hidden; a conference with
    // the same call is not affected.
    const bool executive = m_IsTransfer && call && call->isExecutiveCall();
    // value() gives null for a session without an entry, such as one that had already ended in
    // onSessionCreated.
    Menu::MenuItem* menuItem = m_MenuItems.value(sess);
    if (!menuItem)
        return;
    menuItem->getAggregator()->setVisibleBySender(allowed && !executive, this);
    APP_LOG(1) << menuItem->getText() << " : " << allowed << " && " << !executive << " --> " << menuItem->isVisible();
}

void TransferConferenceHandler::onSessionModified(CommunicationSession* sess)
{
    if (!sess)
        sess = qobject_cast<CommunicationSession*>(sender());
    if (!sess)
        return;
    if (sess == m_Session) {
        // The own session's abilities feed into each entry, so all are checked; a change to
        // another session touches just its own entry.
        for (CommunicationSession* other : m_MenuItems.keys())
            checkMenuItemVisibility(other);
    } else {
        checkMenuItemVisibility(sess);
    }
}

void TransferConferenceHandler::onSessionModified()
{
    // A direct call, so sender() still names the emitting session when the other overload asks for
    // it.
    onSessionModified(nullptr);
}

// For the own session only the pointer is cleared. The entries keep their last visibility, since
// later checks return at once, and can still be removed when their own sessions go.
void TransferConferenceHandler::onSessionRemoved(CommunicationSession* sess)
{
    APP_LOG(2) << "session: " << sess;
    if (sess == m_Session) {
        // The window's own session ends before its menus go: nothing is left to transfer or extend.
        m_Session = nullptr;
        return;
    }
    removeMenuItem(sess);
}

// May run twice for one session, from sessionRemoved and from aboutToBeDestroyed. take() also
// deletes the map entry, so the second call gets null and does nothing.
void TransferConferenceHandler::removeMenuItem(CommunicationSession* sess)
{
    // A session that ended before its creation reached us has no entry.
    Menu::MenuItem* menuItem = m_MenuItems.take(sess);
    if (menuItem && m_Menu)
        m_Menu->removeMenuItem(menuItem);
}

} // namespace Utils
