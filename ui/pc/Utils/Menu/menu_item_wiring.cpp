/*
 * Ties menu entries to the code they run and to the conditions under which they are offered. A
 * layout item is dispatched on its type, and menu-bar ids then pass from a general switch to
 * helpers for the main window, the store's window, the session, its participants and the contact
 * card. The helpers connect the entry's triggered signal to a target and cast enabled or visible
 * votes on the entry's aggregator. Votes belong to the object named as sender, so a first vote and
 * its later updates have to name the same one. Conditions that can change are read once while
 * wiring and again on a change signal. When a target is missing, the usual answer is a log line
 * and an enabled vote of false in the store's own name.
 */
#include "menu_bar_handler.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/factory.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Base/property_notifier_11.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Comms/contact_card_data.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "application.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/BlfController.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/MyRoom/MeetMeVekActionsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/Sip/BlfHolder.h>
#include <Orq/Utils/ContactCardModes.h>
#include <Orq/Utils/PropertyNotifier.h>
#include <ZQ/Sip/Uri.h>

#include <QAction>
#include <QWidget>
#include <QWindow>

#include <algorithm>

// What each menu-bar entry runs and what drives its state.

namespace Utils {

using Menu::MenuItem;
using MenuBar::ItemType;
using MenuBar::LayoutItem;
using Orq::Utils::PropertyNotifier;

namespace {

// Votes on the entry while the notifier's value holds, now and on every change; the notifier is
// the voter, so its vote goes when it goes.
void voteBy(MenuItem* menuItem, PropertyNotifier* notifier, void (AggregationEnabler::*vote)(bool, QObject*))
{
    // The aggregator is also the connection's context object, so Qt drops the connection when it
    // is destroyed and the raw pointer held by the lambda is not used after that.
    AggregationEnabler* aggregator = menuItem->getAggregator();
    // The guarded pointer turns null when the notifier is destroyed. The lambda then casts nothing
    // instead of naming a dead object as sender.
    QPointer<PropertyNotifier> voter(notifier);
    auto cast = [aggregator, voter, vote] {
        if (voter)
            (aggregator->*vote)(voter->getAsBool(), voter);
    };
    // The changed signal reports only later changes. Without this first call the entry would carry
    // no vote from the notifier until its value moved for the first time.
    cast();
    CHECKED_CONNECT(notifier, &PropertyNotifier::changed, aggregator, cast);
}

// Use this for a command that applies but cannot run at the moment, and voteVisibleBy for one that
// does not apply at all.
void voteEnabledBy(MenuItem* menuItem, PropertyNotifier* notifier)
{
    voteBy(menuItem, notifier, &AggregationEnabler::setEnabledBySender);
}

void voteVisibleBy(MenuItem* menuItem, PropertyNotifier* notifier)
{
    voteBy(menuItem, notifier, &AggregationEnabler::setVisibleBySender);
}

// The entries stand for the card's own buttons, so they show only while the card does: as the
// whole scene of a session that carries nothing else, beside a group's people, or in the
// information pane.
void voteVisibleWhileCardShown(
    MenuItem* menuItem, CommunicationSessionUiData* uiData, Orq::Controllers::CommunicationSession* session)
{
    // A plain object of its own is the sender here, because the answer is computed from both the
    // pane and the session and must not be mixed up with other votes on the entry. As a child of
    // the entry it also ends the connections below when the entry is destroyed.
    auto* voter = new QObject(menuItem);
    AggregationEnabler* aggregator = menuItem->getAggregator();
    const QPointer<CommunicationSessionUiData> guardedUi(uiData);
    const QPointer<Orq::Controllers::CommunicationSession> guardedSession(session);
    auto cast = [aggregator, voter, guardedUi, guardedSession] {
        // A session counts as bare in state 0 or when it is a group. With the pane hidden, a
        // one-to-one session in state 0 yields true, while the same session in a non-zero state
        // yields false until the pane opens. No session means not bare.
        const bool bare = guardedSession && (guardedSession->getState() == 0 || guardedSession->isGroup());
        // The UI data is tested first, so once it is gone the vote is false whatever the session
        // says.
        aggregator->setVisibleBySender(guardedUi && (guardedUi->isInfoPaneVisible() || bare), voter);
    };
    cast();
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::infoPaneVisibleChanged, voter, cast);
    // The session is optional. Without one, bare stays false and the pane alone decides, so there
    // is no state change to listen for.
    if (session)
        CHECKED_CONNECT(session, &Orq::Controllers::CommunicationSession::sessionStateChanged, voter, cast);
}

// A vote that holds while the card is in that mode.
PropertyNotifier* cardModeIs(ContactCardData* card, Orq::Utils::ContactCardModes::Mode mode, MenuItem* menuItem)
{
    // The notifier watches the mode property for changes, while the callable set below supplies
    // the truth value. The mode is a number, which by itself cannot say whether it is the wanted
    // one.
    auto* notifier = new PropertyNotifier11(card, "mode", QMetaType::Int, menuItem);
    const QPointer<ContactCardData> guarded(card);
    notifier->setGetAsBool([guarded, mode] { return guarded && guarded->getMode() == mode; });
    return notifier;
}

// Runs the callable whenever the entry is picked; the functor lives as long as the entry.
void connectFunctor(MenuItem* menuItem, std::function<void()> callable)
{
    // Each call adds one more functor. Calling this twice for the same entry makes one click run
    // both callables, in the order they were connected.
    auto* functor = new Functor(std::move(callable), menuItem);
    CHECKED_CONNECT(menuItem, &MenuItem::triggered, functor, &Functor::exec);
}

// Only logs. The caller still has to disable the entry and leave its branch.
void logMissing(const char* what)
{
    APP_LOG(4) << what << " failed. Continuing/breaking with failed assertion";
}

// The dependent notifier is read again whenever the other one changes, as when its vote is
// computed from both.
void connectNotifier(PropertyNotifier* changing, PropertyNotifier* dependent)
{
    // Emitting the dependent's own changed signal makes the lambda in voteBy read getAsBool again,
    // although the property behind the dependent has not moved. The dependent is the context
    // object too, so the link ends with it.
    const QPointer<PropertyNotifier> guarded(dependent);
    CHECKED_CONNECT(changing, &PropertyNotifier::changed, dependent, [guarded] {
        if (guarded)
            emit guarded->changed(guarded->getAsVariant());
    });
}

} // namespace

// A handler set on the store wins; otherwise the store's window supplies one, provided it is a
// main window. With no handler set and another kind of window, or none, the result is null, so
// callers have to test it.
MenuHandler* MenuActionStore::targetMenuHandler() const
{
    if (m_MenuHandler)
        return m_MenuHandler;
    auto* window = qobject_cast<QML::MainWindow*>(m_Window);
    return window ? window->getMenuHandler() : nullptr;
}

// Falls back step by step: the store's own session manager, then the handler found by
// targetMenuHandler, then that handler's session. A store that holds only a main window can
// therefore still reach a session manager. Null comes back when the chain breaks.
Orq::Sessions::SessionManagerBase* MenuActionStore::targetSessionManager() const
{
    if (m_SessionMgr)
        return m_SessionMgr;
    MenuHandler* handler = targetMenuHandler();
    return handler ? handler->getSession() : nullptr;
}

// The session set on the store is preferred over the one in the UI data. The cast gives null both
// for absent UI data and for an object of another class, so such a store has no session.
Orq::Controllers::CommunicationSession* MenuActionStore::targetSession() const
{
    if (m_Session)
        return m_Session;
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(getCommsUiData());
    return uiData ? uiData->getSession() : nullptr;
}

void MenuActionStore::connectMenuItem(const LayoutItem& item, MenuItem* menuItem)
{
    // The meaning of the id depends on the type. The same number can name an application action, a
    // menu-bar action or a communications-window action, so the cast in a branch must match the
    // type it stands under.
    switch (item.getType()) {
    case ItemType::EORQAction:
        // Section handlers link these to their platform actions; none of them is made yet, and
        // an entry that runs nothing is not offered as if it did.
        menuItem->getAggregator()->setEnabledBySender(false, this);
        break;
    case ItemType::EProviderAction:
        connectMenuItem(menuItem, static_cast<Providers::ApplicationActionId>(item.getId()));
        break;
    case ItemType::EMenuBarAction:
        connectMenuItem(menuItem, static_cast<MenuBar::ActionId::Value>(item.getId()));
        break;
    case ItemType::ECommsWindowAction:
        connectCommsWindowMenuItem(menuItem, item.getId());
        break;
    default:
        APP_LOG(4) << "invalid type: " << MenuBar::itemTypeToString(item.getType());
        APP_CHECK(false);
        break;
    }
}

// Links the entry to the action through an adapter, whereas the overload with a connection type
// only relays the trigger. If the provider has no action for the id, the entry is left unconnected
// and gets no vote here.
void MenuActionStore::connectMenuItem(MenuItem* menuItem, Providers::ApplicationActionId providerActionId)
{
    APP_ASSERT(m_MenuActionProvider);
    APP_ASSERT(menuItem);
    QAction* action = m_MenuActionProvider->getAction(providerActionId);
    if (!action)
        return;
    new Menu::MenuItemAdapter(menuItem, action);
    // Besides the adapter, the two guest-link commands get the vote of the watcher for
    // EXmppSession, so the state of that session counts for them as well.
    if (providerActionId == Providers::ActionCopyGuestJoinLink
        || providerActionId == Providers::ActionResetGuestJoinLink)
        connectSessionStateWatcher(SessionStateWatcherEnabler::EXmppSession, menuItem);
}

// For commands that need a particular connection type. The action is asserted to exist, while the
// adapter overload accepts a missing one and returns.
void MenuActionStore::connectMenuItem(
    MenuItem* menuItem, Providers::ApplicationActionId providerActionId, Qt::ConnectionType type)
{
    APP_ASSERT(m_MenuActionProvider);
    APP_ASSERT(menuItem);
    QAction* action = m_MenuActionProvider->getAction(providerActionId);
    APP_ASSERT(action);
    // This relays signal to signal. QAction::trigger is not called, so the action's own enabled
    // check and its checked toggling take no part; listeners of the action's triggered signal are
    // simply told.
    CHECKED_CONNECT(menuItem, &MenuItem::triggered, action, &QAction::triggered, type);
}

// Ids without a case of their own that are still valid go on to connectSessionMenuItem, which logs
// and disables what it does not know either. A new id therefore needs a case in one of these
// switches before its entry can do anything.
void MenuActionStore::connectMenuItem(MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    using MenuBar::ActionId;
    APP_ASSERT(menuItem);
    switch (id) {
    case ActionId::EQuit:
        // Queued delivery waits for the event loop, so the click that picked the entry has been
        // handled completely before quitting starts. A direct connection would run the quit from
        // inside the menu's own signal.
        connectMenuItem(menuItem, Providers::ActionQuit, Qt::QueuedConnection);
        break;
    case ActionId::ESignOut:
        connectMenuItem(menuItem, Providers::ActionSignOut, Qt::QueuedConnection);
        break;
    // The login window is found by its class name, not its type: by signature.
    case ActionId::ESignIn:
        CHECKED_CONNECT(menuItem, SIGNAL(triggered()), getLoginWindow(), SLOT(signin()));
        break;
    case ActionId::ECancelSignIn:
        // The receiving end is a signal of the login window, not a slot. Picking the entry makes
        // the window emit it, so whoever listens to that signal does the cancelling.
        CHECKED_CONNECT(menuItem, SIGNAL(triggered()), getLoginWindow(), SIGNAL(signoutClicked()));
        break;
    case ActionId::ECut:
    case ActionId::ECopy:
    case ActionId::EPaste:
    case ActionId::ESelectAll:
        connectTextFieldAction(menuItem, id);
        break;
    case ActionId::EAcceptIncomingVekCall:
    case ActionId::EAnswerIncomingCallWithAudio:
    case ActionId::EAnswerIncomingCallWithVideo:
    case ActionId::EDeclineIncomingCall:
        // The incoming-call section wires these to the ringing call.
        break;
    case ActionId::EMuteMicrophone: {
        // The controller is reached through the session manager, and either may be absent. In that
        // case the entry is disabled and nothing is connected, so it is not made checkable either.
        Orq::Sessions::SessionManagerBase* sessionMgr = targetSessionManager();
        Orq::MediaEngine::CallController* calls = sessionMgr ? sessionMgr->callController() : nullptr;
        if (!calls) {
            logMissing("m_SessionMgr && m_SessionMgr->callController()");
            menuItem->getAggregator()->setEnabledBySender(false, this);
            break;
        }
        menuItem->setIsCheckable(true);
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, calls, &Orq::MediaEngine::CallController::setInCallCallMute);
        // Watches the controller's current call rather than one particular call, because calls
        // come and go while the entry stays. The vote below is taken from this property.
        auto* inCall = new PropertyNotifier(calls, "inCallCallObject", QMetaType::QObjectStar, menuItem);
        voteEnabledBy(menuItem, inCall);
        // The provider is the notifier for the current call, not a call object. The muted property
        // is thus read from whichever call is current, and the tick follows when another call
        // takes its place.
        auto* muted = new PropertyNotifier(inCall, "microphoneMuted", QMetaType::Bool);
        QPointer<PropertyNotifier> mutedGuard(muted);
        auto check = [menuItem, mutedGuard] {
            if (mutedGuard)
                menuItem->setIsChecked(mutedGuard->getAsBool());
        };
        // The tick is taken from the call's state, so muting by another control shows here too.
        // This first reading covers a call that is already muted when the menu is wired.
        check();
        CHECKED_CONNECT(muted, &PropertyNotifier::changed, menuItem, check);
    } break;
    case ActionId::EVolumeUp:
    case ActionId::EVolumeDown:
        // The helper returns false before it has connected anything, when the session manager,
        // call controller or audio handler is absent. On success its own vote, cast in the audio
        // handler's name, decides instead.
        if (!handleVolumeLevelMenuItem(menuItem, id == ActionId::EVolumeUp))
            menuItem->getAggregator()->setEnabledBySender(false, this);
        break;
    case ActionId::EMinimize:
    case ActionId::EZoom:
    case ActionId::EClose:
    case ActionId::ECloseTab:
    case ActionId::ESelectNextTab:
    case ActionId::ESelectPreviousTab:
    case ActionId::EAlwaysOnTop:
        connectWindowMenuItem(menuItem, id);
        break;
    case ActionId::EShowMainWindow: {
        QObject* window = getMainWindow();
        // The application's main window is the fallback, so a store that was given no main window
        // can still bring it to the front.
        if (!window && Application::instance())
            window = Application::instance()->getMainWindow();
        if (!window) {
            logMissing("mainWindow");
            menuItem->getAggregator()->setEnabledBySender(false, this);
            break;
        }
        // The window is held as a plain QObject here, which does not declare this slot. It is
        // therefore named by string and looked up on the actual object at run time.
        CHECKED_CONNECT(menuItem, SIGNAL(triggered()), window, SLOT(showAndActivate()));
    } break;
    case ActionId::EDeleteContacts:
    case ActionId::EChangeProfilePhoto:
    case ActionId::EClearProfilePhoto:
    case ActionId::EOpenMyRoom:
    case ActionId::EOpenContacts:
    case ActionId::EOpenEnterpriseDirectory:
    case ActionId::EMarkAllHistoryAsViewed:
    case ActionId::EShowDialpad:
    case ActionId::EShowWebLinks:
    case ActionId::EShowHub:
    case ActionId::ETeamTelephony:
    case ActionId::EShowCalls:
    case ActionId::EMarkCallAsViewed:
    case ActionId::EShowChats:
    case ActionId::EMarkChatAsViewed:
    case ActionId::EShowVoiceMails:
    case ActionId::EMarkVoiceMailAsViewed:
    case ActionId::ENewContact:
    case ActionId::ENewGroup:
    case ActionId::ESearchContacts:
    case ActionId::ECopyMyRoomInvitation:
    case ActionId::EEmailMyRoomInvitation:
    case ActionId::EOwnProfile:
        connectMainWindowMenuItem(menuItem, id);
        break;
    default:
        // EInvalid is tested separately from isActionId. Ids stopped here are only logged: nothing
        // is connected and no vote is cast.
        if (!MenuBar::isActionId(id) || id == ActionId::EInvalid) {
            logInvalidId(MenuBar::actionIdToString(id));
            break;
        }
        connectSessionMenuItem(menuItem, id);
        break;
    }
}

void MenuActionStore::connectMainWindowMenuItem(MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    using MenuBar::ActionId;
    // The entries of this group act on the main window or on something reached beside it, so one
    // test up front covers them and the cases below can use the pointer freely.
    auto* window = qobject_cast<QML::MainWindow*>(getMainWindow());
    if (!window) {
        logMissing("mainWindow");
        menuItem->getAggregator()->setEnabledBySender(false, this);
        return;
    }
    // Brings the main window forward, then runs its slot; both run with the entry as sender, so
    // that the slot can read the entry's properties.
    const auto show = [menuItem, window](void (QML::MainWindow::*slot)()) {
        // Qt runs direct connections in the order they were made, so the window is up before the
        // slot switches its content. Swapping these two lines would reverse that.
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, window, &QML::MainWindow::showAndActivate);
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, window, slot);
    };
    // Logs and disables the entry itself when there is no handler, so a case that uses it only has
    // to stop on null.
    const auto needsMenuHandler = [this, menuItem]() -> MenuHandler* {
        MenuHandler* handler = targetMenuHandler();
        if (!handler) {
            logMissing("m_MenuHandler");
            menuItem->getAggregator()->setEnabledBySender(false, this);
        }
        return handler;
    };
    // May be null. Only the entries that mark history as viewed need it, so it is tested in
    // markViewed and the other entries keep working without it.
    Orq::Models::Timeline* timeline = window->getTimelineModel();
    const auto markViewed = [this, menuItem, timeline](void (Orq::Models::Timeline::*slot)()) {
        if (!timeline) {
            logMissing("timeline");
            menuItem->getAggregator()->setEnabledBySender(false, this);
            return;
        }
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, timeline, slot);
    };

    switch (id) {
    case ActionId::EOpenContacts:
        show(&QML::MainWindow::showContactList);
        break;
    case ActionId::EOpenEnterpriseDirectory:
        show(&QML::MainWindow::showEnterpriseDirectory);
        break;
    case ActionId::EShowDialpad:
        show(&QML::MainWindow::showDialpad);
        break;
    case ActionId::EShowWebLinks:
        // The main window exists at this point, but the web links also depend on this handler. It
        // is checked before connecting, so that the entry does not open a page that has nothing
        // behind it.
        if (!window->getWebButtonHandler()) {
            logMissing("webButtonHandler");
            menuItem->getAggregator()->setEnabledBySender(false, this);
            break;
        }
        show(&QML::MainWindow::showWebLinks);
        break;
    case ActionId::EShowHub:
        show(&QML::MainWindow::showHub);
        break;
    case ActionId::ESearchContacts:
        show(&QML::MainWindow::setSearchFieldFocused);
        break;
    case ActionId::EOwnProfile:
        show(&QML::MainWindow::showOwnContactCard);
        break;
    case ActionId::EShowCalls:
        // Calls and voicemails run the same showCallHistory slot. This property on the sending
        // entry is what tells them apart, so each of the two cases has to set its own filter
        // value.
        menuItem->setProperty("timelineFilterType", int(Orq::Models::TimelineFilter::Calls));
        show(&QML::MainWindow::showCallHistory);
        break;
    case ActionId::EShowVoiceMails:
        menuItem->setProperty("timelineFilterType", int(Orq::Models::TimelineFilter::Voicemail));
        show(&QML::MainWindow::showCallHistory);
        break;
    case ActionId::EShowChats:
        show(&QML::MainWindow::showChatHistory);
        break;
    case ActionId::EMarkAllHistoryAsViewed:
        markViewed(&Orq::Models::Timeline::clearMissedHistory);
        break;
    case ActionId::EMarkCallAsViewed:
        markViewed(&Orq::Models::Timeline::clearMissedCalls);
        break;
    case ActionId::EMarkChatAsViewed:
        markViewed(&Orq::Models::Timeline::clearMissedChatItems);
        break;
    case ActionId::EMarkVoiceMailAsViewed:
        markViewed(&Orq::Models::Timeline::clearUnreadVoiceMails);
        break;
    case ActionId::EOpenMyRoom: {
        Orq::Sessions::SessionManagerBase* session = targetSessionManager();
        Orq::MyRoom::Controller* room = session ? session->myroomController() : nullptr;
        if (!room) {
            logMissing("myroomController");
            menuItem->getAggregator()->setEnabledBySender(false, this);
            break;
        }
        // qOverload<> selects the startMyRoom that takes no arguments. The value carried by the
        // triggered signal is dropped.
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, room, qOverload<>(&Orq::MyRoom::Controller::startMyRoom));
    } break;
    case ActionId::ETeamTelephony: {
        Orq::Sessions::SessionManagerBase* session = targetSessionManager();
        Orq::Sessions::Sip::Utils::BlfHolder* blf = session ? session->getBlf() : nullptr;
        if (!blf) {
            logMissing("blf");
            menuItem->getAggregator()->setEnabledBySender(false, this);
            break;
        }
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, window, &QML::MainWindow::showBlfWindow);
        // Offered once the service has reported the lines, and while it keeps them.
        AggregationEnabler* aggregator = menuItem->getAggregator();
        // If there is no controller yet, no vote is cast here and the first one comes with the
        // signal below. Both name blf as sender, so the signal's answer replaces this one instead
        // of standing beside it.
        if (const Orq::Controllers::BlfController* controller = blf->blfController())
            aggregator->setEnabledBySender(controller->isControllerReady(), blf);
        CHECKED_CONNECT(blf, &Orq::Sessions::Sip::Utils::BlfHolder::blfControllerAvailable, aggregator,
            [aggregator, blf](bool available) { aggregator->setEnabledBySender(available, blf); });
    } break;
    case ActionId::ECopyMyRoomInvitation:
    case ActionId::EEmailMyRoomInvitation: {
        MenuHandler* handler = needsMenuHandler();
        if (!handler)
            break;
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, handler,
            id == ActionId::ECopyMyRoomInvitation ? &MenuHandler::copyMyRoomInvitation
                                                  : &MenuHandler::emailMyRoomInvitation);
        // Only the e-mail variant hands over to a mail program. Copying the invitation works
        // without one, so it gets no such vote.
        if (id == ActionId::EEmailMyRoomInvitation)
            voteForMailProgram(menuItem);
    } break;
    case ActionId::ENewContact:
    case ActionId::ENewGroup: {
        MenuHandler* handler = needsMenuHandler();
        if (!handler)
            break;
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, handler,
            id == ActionId::ENewContact ? &MenuHandler::addContactTriggered : &MenuHandler::addGroupTriggered);
        // Contacts and groups are kept by the chat service.
        connectSessionStateWatcher(SessionStateWatcherEnabler::EXmppSession, menuItem);
    } break;
    case ActionId::EDeleteContacts:
        // The selection's section votes it by how many contacts are picked; the removal asks first,
        // after the menu has closed.
        if (MenuHandler* handler = needsMenuHandler())
            CHECKED_CONNECT(
                menuItem, &MenuItem::triggered, handler, &MenuHandler::removeContactsTriggered, Qt::QueuedConnection);
        break;
    case ActionId::EChangeProfilePhoto:
    case ActionId::EClearProfilePhoto:
        if (MenuHandler* handler = needsMenuHandler())
            CHECKED_CONNECT(menuItem, &MenuItem::triggered, handler,
                id == ActionId::EChangeProfilePhoto ? &MenuHandler::changeAvatarTriggered
                                                    : &MenuHandler::clearAvatarTriggered);
        break;
    default:
        logInvalidId(MenuBar::actionIdToString(id));
        break;
    }
}

void MenuActionStore::voteForMailProgram(MenuItem* menuItem)
{
    // A mail link goes nowhere without a mail program.
    Providers::Factory* factory = getProvidersFactory();
    // The factory or the enabler may be absent. No vote is cast then, and the entry stays as its
    // other voters leave it.
    Orq::Actions::DefaultEmailAppEnabler* mailApp = factory ? factory->getDefaultEmailAppEnabler() : nullptr;
    if (!mailApp)
        return;
    AggregationEnabler* aggregator = menuItem->getAggregator();
    aggregator->setEnabledBySender(mailApp->isDefaultMailAppSet(), mailApp);
    CHECKED_CONNECT(mailApp, &Orq::Actions::DefaultEmailAppEnabler::hasDefaultMailAppChanged, aggregator,
        [aggregator, mailApp](bool present) { aggregator->setEnabledBySender(present, mailApp); });
}

void MenuActionStore::connectSessionMenuItem(MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    using MenuBar::ActionId;
    // Both pointers may be null. Cases that act on the UI data go through needsUiData and stop,
    // while a missing session in the simple cases only means that the vote built on it is left
    // out.
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(getCommsUiData());
    Orq::Controllers::CommunicationSession* session = targetSession();
    AggregationEnabler* aggregator = menuItem->getAggregator();
    // Disables the entry and returns false when the UI data is missing. The connections in a case
    // must stand behind this test, as the connected code uses the pointer.
    const auto needsUiData = [this, uiData, aggregator] {
        if (!uiData) {
            logMissing("uiData");
            aggregator->setEnabledBySender(false, this);
        }
        return uiData != nullptr;
    };

    switch (id) {
    case ActionId::EShowInCallDialpad:
        if (!needsUiData())
            break;
        connectFunctor(menuItem, [uiData] { uiData->setDialpadVisible(true); });
        // Opening the dialpad needs only the UI data, but it is of use only during a call. The
        // notifier watches the session's call property, so the entry follows a call that starts or
        // ends after wiring.
        if (session)
            voteEnabledBy(menuItem, new PropertyNotifier(session, "call", QMetaType::QObjectStar, menuItem));
        break;
    case ActionId::EShowCommsWindow:
    case ActionId::EOpenCommsTab:
        // QML votes on these; here only what they run.
        if (!needsUiData())
            break;
        // showAndActivateWindow is overloaded, and the cast selects the version without arguments.
        // Without it the member pointer would be ambiguous.
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, uiData,
            static_cast<void (CommunicationSessionUiData::*)()>(&CommunicationSessionUiData::showAndActivateWindow));
        break;
    case ActionId::EHideCommsWindow:
        if (needsUiData())
            CHECKED_CONNECT(menuItem, &MenuItem::triggered, uiData, &CommunicationSessionUiData::hideWindow);
        break;
    case ActionId::EShowAllChatHistory:
        if (!needsUiData())
            break;
        connectFunctor(menuItem, [uiData] { uiData->setHistoryAgeSelected(Orq::Models::ChatModel::AllHistory); });
        if (session)
            voteEnabledBy(menuItem, new PropertyNotifier(session, "chatActive", QMetaType::Bool, menuItem));
        // A second condition beside the active chat: there must be a message model for the chosen
        // history age to act on. Each condition has its own notifier and thus its own vote, so
        // neither overwrites the other.
        voteEnabledBy(menuItem, new PropertyNotifier(uiData, "messageModel", QMetaType::QObjectStar, menuItem));
        break;
    case ActionId::EViewParticipants:
    case ActionId::EHideParticipants: {
        if (!needsUiData())
            break;
        // Both ids run the same toggle, which reads the pane's state at the click. What the user
        // sees as two commands is told apart by the visibility vote below.
        connectFunctor(menuItem, [uiData] { uiData->setInfoPaneVisible(!uiData->isInfoPaneVisible()); });
        // One of the pair applies at a time: View while the pane is hidden, Hide while it shows.
        auto* pane = new PropertyNotifier11(uiData, "infoPaneVisible", QMetaType::Bool, menuItem);
        const QPointer<CommunicationSessionUiData> guarded(uiData);
        // With the pane hidden, isInfoPaneVisible() is false. View has wantShown false, so false
        // == false votes true and it shows; Hide has wantShown true, so false == true votes false
        // and it is hidden. Opening the pane swaps the two.
        const bool wantShown = id == ActionId::EHideParticipants;
        pane->setGetAsBool([guarded, wantShown] { return guarded && guarded->isInfoPaneVisible() == wantShown; });
        voteVisibleBy(menuItem, pane);
        break;
    }
    case ActionId::ETransferToExecutive:
        connectTransferToExecutive(menuItem, session);
        break;
    case ActionId::EMuteParticipant:
    case ActionId::EUnmuteParticipant:
    case ActionId::EPrivateChat:
    case ActionId::EDismissParticipant:
    case ActionId::EPromoteToModerator:
    case ActionId::EDemoteFromModerator:
        connectParticipantMenuItem(menuItem, id);
        break;
    case ActionId::EStartShare:
    case ActionId::EPauseShare:
    case ActionId::EResumeShare:
    case ActionId::EStopShare:
    case ActionId::EStopParticipantShare:
    case ActionId::EAllowParticipantShare:
        connectShareMenuItem(menuItem, id, uiData);
        break;
    case ActionId::ESaveProfile:
    case ActionId::ECancelEdit:
    case ActionId::EImportProfile:
        connectContactCardMenuItem(menuItem, id, uiData);
        break;
    case ActionId::EAddContact:
        // In a session's window the card stores the peer; elsewhere the selection's section runs it.
        if (ContactCardData* card = uiData ? uiData->getContactCardData() : nullptr) {
            // The order of these two connections is the order in which they run: the details held
            // by the card are saved first, and the contact is added after that.
            CHECKED_CONNECT(menuItem, &MenuItem::triggered, card, &ContactCardData::saveDetails);
            CHECKED_CONNECT(menuItem, &MenuItem::triggered, card, &ContactCardData::addContact);
        }
        break;
    case ActionId::ELockAudioConference:
    case ActionId::EUnlockAudioConference:
    case ActionId::EMuteAllParticipants:
    case ActionId::EUnmuteAllParticipants:
    case ActionId::EDismissAllParticipants:
        connectConferenceMenuItem(menuItem, id, session);
        break;
    case ActionId::ESendFile:
        connectSendFile(menuItem, uiData);
        break;
    default:
        // Not offered by any window of this program (its layout filter drops it).
        logInvalidId(MenuBar::actionIdToString(id));
        // The store votes false here, so a valid id that nobody handles shows up as a disabled
        // entry and a log line rather than as a command that does nothing.
        aggregator->setEnabledBySender(false, this);
        break;
    }
}

void MenuActionStore::connectSendFile(MenuItem* menuItem, QObject* commsUiData)
{
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(commsUiData);
    AggregationEnabler* aggregator = menuItem->getAggregator();
    // Either the provider or the action may be missing. The log text below names the first gap in
    // the order UI data, provider, action, so with a provider but no SendFile action it reads
    // "action".
    Orq::Actions::Action* action
        = m_ActionsProvider ? m_ActionsProvider->getActionById(Orq::Actions::ActionIds::SendFile) : nullptr;
    if (!uiData || !action) {
        logMissing(!uiData ? "uiData" : m_ActionsProvider ? "action" : "provider");
        aggregator->setEnabledBySender(false, this);
        return;
    }
    // Connected before the file dialog, so the session's window is in front by the time the dialog
    // is opened for it. The cast again picks the overload without arguments.
    CHECKED_CONNECT(menuItem, &MenuItem::triggered, uiData,
        static_cast<void (CommunicationSessionUiData::*)()>(&CommunicationSessionUiData::showAndActivateWindow));
    CHECKED_CONNECT(menuItem, &MenuItem::triggered, uiData, &CommunicationSessionUiData::openFileSelectionDialog);
    // The platform offers the transfer while the peer can take a file.
    aggregator->setEnabledBySender(action->isEnabled(), action);
    CHECKED_CONNECT(action, &Orq::Actions::Action::enabled, aggregator,
        [aggregator, action](bool enabled) { aggregator->setEnabledBySender(enabled, action); });
}

void MenuActionStore::connectConferenceMenuItem(
    MenuItem* menuItem, MenuBar::ActionId::Value id, Orq::Controllers::CommunicationSession* session)
{
    using MenuBar::ActionId;
    using Orq::Controllers::CommunicationSession;
    using Orq::Models::CommsSessionParticipants;
    AggregationEnabler* aggregator = menuItem->getAggregator();
    // A null session also gives null participants, so the single test below covers both. After it
    // the session can be used directly while wiring, but the lambdas run later and need their
    // guarded copies.
    Orq::Models::CommsSessionParticipants* participants = session ? session->getParticipants() : nullptr;
    if (!participants || !m_ParticipantMenuActions) {
        logMissing("m_Session && m_ParticipantMenuActions");
        aggregator->setEnabledBySender(false, this);
        return;
    }
    Actions::ParticipantMenuActions* actions = m_ParticipantMenuActions;
    const QPointer<CommunicationSession> guarded(session);
    switch (id) {
    case ActionId::ELockAudioConference:
        CHECKED_CONNECT(
            menuItem, &MenuItem::triggered, actions, &Actions::ParticipantMenuActions::lockConferenceTriggered);
        break;
    case ActionId::EUnlockAudioConference:
        CHECKED_CONNECT(
            menuItem, &MenuItem::triggered, actions, &Actions::ParticipantMenuActions::unlockConferenceTriggered);
        break;
    case ActionId::EMuteAllParticipants:
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, actions, &Actions::ParticipantMenuActions::muteAllTriggered);
        break;
    case ActionId::EUnmuteAllParticipants:
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, actions, &Actions::ParticipantMenuActions::unmuteAllTriggered);
        break;
    default: {
        // The room and the share as they are when the user picks the entry.
        auto* chatId = new PropertyNotifier(
            new PropertyNotifier(session, "chat", QMetaType::QObjectStar, menuItem), "chatId", QMetaType::QString);
        // The chat id is read through a chain from session to chat to id. A chat that replaces the
        // present one after wiring is therefore the one acted on; should the notifier be gone, an
        // empty id is passed.
        const QPointer<PropertyNotifier> room(chatId);
        const QPointer<Actions::ParticipantMenuActions> target(actions);
        connectFunctor(menuItem, [room, guarded, target] {
            if (target && guarded)
                target->dismissAllTriggered(room ? room->getAsString() : QString(), guarded->getWebCollab());
        });
    } break;
    }

    // Offered to the conference's moderator, by what the conference is now: locked or open, and
    // whether anyone besides the user takes part.
    auto* voter = new QObject(menuItem);
    const QPointer<CommsSessionParticipants> people(participants);
    // Works out visibility and enabling together from the present state and casts both in the name
    // of the same voter. It holds guarded pointers, so a session or list that has gone away reads
    // as not moderated and empty.
    auto cast = [aggregator, voter, guarded, people, id] {
        const bool moderated = guarded && guarded->getMeetMeConferenceStarted();
        const bool locked = guarded && guarded->getMeetMeConferenceLocked();
        const QList<Orq::Data::CommsSessionParticipant*> others
            = people ? people->getParticipantsExcludeSelf() : QList<Orq::Data::CommsSessionParticipant*>();
        // One participant in the call is enough. The list already leaves out the user, so being
        // alone in the conference does not enable muting everybody.
        const bool anyoneInCall = std::any_of(others.cbegin(), others.cend(),
            [](const Orq::Data::CommsSessionParticipant* participant) { return participant->isInCall(); });
        const int own = people ? people->ownAffiliation() : 0;
        // The moderator's answer is the starting point that the cases adjust. In a moderated,
        // locked conference Lock gets shown false and Unlock true, while the mute entries keep
        // shown true and are enabled only if someone is in the call. Without moderation, all of
        // these are hidden and disabled.
        bool shown = moderated;
        bool enabled = moderated;
        switch (id) {
        case ActionId::ELockAudioConference:
            shown = moderated && !locked;
            break;
        case ActionId::EUnlockAudioConference:
            shown = moderated && locked;
            break;
        case ActionId::EDismissAllParticipants:
            // A room's moderator may dismiss from its chat too.
            shown = guarded && guarded->isGroup()
                && (moderated || own > Orq::Data::CommsSessionParticipant::ConferenceParticipant);
            // Here everyone listed besides the user counts, not only those in the call, because
            // people who take part in the chat alone can be dismissed too.
            enabled = shown && !others.isEmpty();
            break;
        default:
            enabled = moderated && anyoneInCall;
            break;
        }
        aggregator->setVisibleBySender(shown, voter);
        aggregator->setEnabledBySender(enabled, voter);
    };
    cast();
    // The lambda reads the session, the participant list, the user's own rank and the lock, so
    // signals from the session and the participants lead back to it. A condition added to the
    // lambda needs a signal here as well, or the entry will show an old answer.
    CHECKED_CONNECT(session, &CommunicationSession::callChanged, voter, cast);
    CHECKED_CONNECT(session, &CommunicationSession::isGroupChanged, voter, cast);
    CHECKED_CONNECT(participants, &CommsSessionParticipants::participantUpdated, voter, cast);
    CHECKED_CONNECT(participants, &CommsSessionParticipants::rowsInserted, voter, cast);
    CHECKED_CONNECT(participants, &CommsSessionParticipants::rowsRemoved, voter, cast);
    CHECKED_CONNECT(participants, &CommsSessionParticipants::ownAffiliationChanged, voter, cast);
    // Lock changes are reported by a handler that may be absent at first or be exchanged during
    // the session. This listens to the one it is given and then votes again, because the state may
    // already differ; for null it only votes.
    const auto followHandler = [voter, cast](Orq::MyRoom::MeetMeVekActionsHandler* handler) {
        if (handler)
            CHECKED_CONNECT(handler, &Orq::MyRoom::MeetMeVekActionsHandler::conferenceLockedChanged, voter, cast,
                Qt::UniqueConnection);
        cast();
    };
    followHandler(participants->getMeetMeVekActionsHandler());
    CHECKED_CONNECT(participants, &CommsSessionParticipants::vekActionsHandlerChanged, voter, followHandler);
}

void MenuActionStore::connectTransferToExecutive(MenuItem* menuItem, Orq::Controllers::CommunicationSession* session)
{
    Orq::Sessions::SessionManagerBase* sessionMgr = targetSessionManager();
    // Guarded, as the functor below may run long after wiring. A missing session manager gives
    // null here and is caught by the same test as a missing session.
    const QPointer<Orq::Controllers::CommsSessionController> controller
        = sessionMgr ? sessionMgr->commsSessionController() : nullptr;
    if (!session || !controller) {
        logMissing("m_Session && commsSessCtrl");
        menuItem->getAggregator()->setEnabledBySender(false, this);
        return;
    }
    // Hands the executive call back to the executive it came for.
    const QPointer<Orq::Controllers::CommunicationSession> guarded = session;
    connectFunctor(menuItem, [guarded, controller] {
        // The call is fetched when the entry is picked, since the session may have another call by
        // then or none. With none, a log line is written and nothing is transferred.
        const Orq::MediaEngine::CallBasePtr call
            = guarded && controller ? guarded->getCall() : Orq::MediaEngine::CallBasePtr();
        if (!call) {
            APP_LOG(4) << "call failed. Returning from failed assertion";
            return;
        }
        // There are two ways back. A call for which this test holds is pushed by the call object
        // itself; otherwise the session controller does it.
        if (Actions::CommunicationsWindowMenuActions::goesBackToExecutiveByItself(*call))
            call->pushToExecutive();
        else
            controller->pushCallToExecutive();
    });
    // The entry reads as that executive's name, and follows it.
    auto* executiveName = new PropertyNotifier(nullptr, "name", QMetaType::QString, menuItem);
    // The notifier above starts without a provider, since the executive is known only after a
    // contact lookup. findExecutive supplies one later, and this setter carries the name into the
    // entry's text.
    new Orq::Utils::PropertySetter(menuItem, "text", executiveName);
    // The lambda below keeps its own copy of this shared pointer, because it looks up contacts
    // again on later call changes, after this method has returned.
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = getContactsManager();
    const QPointer<PropertyNotifier> name = executiveName;
    const auto findExecutive = [name, guarded, contacts] {
        if (!name)
            return;
        if (!guarded || contacts.isNull()) {
            APP_LOG(4) << "m_Session && contacts failed. Returning from failed assertion";
            return;
        }
        const Orq::MediaEngine::CallBasePtr call = guarded->getCall();
        // Only an executive call leads to a lookup by the executive's address. No call, or an
        // ordinary one, gives an empty pointer, and setting that as provider stops the notifier
        // from reading the previous executive's name.
        const Orq::Utils::SharedPointer<Orq::Contacts::IContact> executive = call && call->isExecutiveCall()
            ? contacts->lookupContact(UTQS(call->getExecutiveUri(), false), false, true)
            : Orq::Utils::SharedPointer<Orq::Contacts::IContact>();
        name->setProvider(executive.data());
    };
    CHECKED_CONNECT(session, &Orq::Controllers::CommunicationSession::callChanged, menuItem, findExecutive);
    // Run once now, because callChanged says nothing about a call that the session already has
    // when the menu is wired.
    findExecutive();
}

void MenuActionStore::connectParticipantMenuItem(MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    using MenuBar::ActionId;
    using Orq::Data::CommsSessionParticipant;
    Orq::Controllers::CommunicationSession* session = targetSession();
    AggregationEnabler* aggregator = menuItem->getAggregator();
    if (id == ActionId::EPrivateChat) {
        // The participant's contact actions run the chat; here only where it shows.
        if (session)
            voteVisibleBy(menuItem, new PropertyNotifier(session, "isGroup", QMetaType::Bool, menuItem));
        return;
    }
    // My Room has no moderators to name.
    if ((id == ActionId::EPromoteToModerator || id == ActionId::EDemoteFromModerator) && session
        && session->isMyRoomSession()) {
        // Hidden rather than disabled, because naming moderators has no meaning in such a session.
        // A missing participant, tested next, leaves the entry in place but disabled.
        aggregator->setVisibleBySender(false, this);
        return;
    }
    CommsSessionParticipant* participant = getParticipant();
    if (!m_ParticipantMenuActions || !participant) {
        logMissing("m_ParticipantMenuActions && participant");
        aggregator->setEnabledBySender(false, this);
        return;
    }
    // The triggered signal does not say whom it concerns, so the participant's id is stored on the
    // entry itself. This is done before the branch, so that the mute and the moderation entries
    // both carry it.
    Actions::ParticipantMenuActions::setParticipantIds(menuItem, {participant});
    if (id != ActionId::EMuteParticipant && id != ActionId::EUnmuteParticipant) {
        connectModerationMenuItem(menuItem, id, session, participant);
        return;
    }
    // Mute for someone heard in the call, unmute for someone muted; only the call's owner may.
    voteVisibleBy(menuItem, new PropertyNotifier(participant, "inCall", QMetaType::Bool, menuItem));
    if (session)
        voteVisibleBy(menuItem, new PropertyNotifier(session, "isSessionOwner", QMetaType::Bool, menuItem));
    auto* muted = new PropertyNotifier11(participant, "muted", QMetaType::Bool, menuItem);
    const QPointer<CommsSessionParticipant> guarded(participant);
    // For a muted participant isMuted() is true: Unmute has wantMuted true and votes true, Mute
    // has wantMuted false and votes false. The notifier follows the muted property, so the pair
    // swaps when it changes.
    const bool wantMuted = id == ActionId::EUnmuteParticipant;
    muted->setGetAsBool([guarded, wantMuted] { return guarded && guarded->isMuted() == wantMuted; });
    voteVisibleBy(menuItem, muted);
    // Mute and Unmute share this one slot; the id decides only which of them is visible.
    CHECKED_CONNECT(
        menuItem, &MenuItem::triggered, m_ParticipantMenuActions, &Actions::ParticipantMenuActions::muteTriggered);
}

void MenuActionStore::connectModerationMenuItem(MenuItem* menuItem, MenuBar::ActionId::Value id,
    Orq::Controllers::CommunicationSession* session, Orq::Data::CommsSessionParticipant* participant)
{
    using MenuBar::ActionId;
    using Orq::Data::CommsSessionParticipant;
    // The room the entry acts in follows the session's chat.
    auto* chat = new PropertyNotifier(session, "chat", QMetaType::QObjectStar, menuItem);
    new Orq::Utils::PropertySetter(menuItem, "roomJid", new PropertyNotifier(chat, "chatId", QMetaType::QString));

    // The user's own rank in the chat: a moderator dismisses, the room's owner names moderators.
    auto* own = new PropertyNotifier11(chat, "ownAffiliation", QMetaType::Int);
    const QPointer<PropertyNotifier11> ownRank(own);
    // Reads the rank as a number through getAsInt. It must not use getAsBool, because that is
    // given a test below which itself calls this lambda and would end up calling itself.
    const auto ownAffiliation = [ownRank] { return ownRank ? ownRank->getAsInt() : -1; };
    if (id == ActionId::EDismissParticipant) {
        if (session) {
            const QPointer<Orq::Controllers::CommunicationSession> guardedSession(session);
            const QPointer<MenuItem> item(menuItem);
            // Writes the session's current share onto the entry as a property, from which the
            // dismissal can take it. It runs once now and again on each webCollabChanged, so that
            // the entry does not keep a share that has since ended or been replaced.
            const auto carryShare = [guardedSession, item] {
                if (guardedSession && item)
                    item->setProperty("webcollab",
                        Actions::ParticipantMenuActions::webcollabProperty(guardedSession->getWebCollab()));
            };
            carryShare();
            CHECKED_CONNECT(session, &Orq::Controllers::CommunicationSession::webCollabChanged, menuItem, carryShare);
        }
        // The comparison is strict: a user whose rank is exactly ConferenceParticipant does not
        // get Dismiss. The test is answered from the chat's ownAffiliation, so a new rank casts
        // the vote again.
        own->setGetAsBool(
            [ownAffiliation] { return ownAffiliation() > CommsSessionParticipant::ConferenceParticipant; });
    } else {
        own->setGetAsBool([ownAffiliation] { return ownAffiliation() == CommsSessionParticipant::RoomOwner; });
    }
    voteVisibleBy(menuItem, own);

    // Unless configured otherwise, only on someone in the chat part of the session.
    Application* app = Application::instance();
    const Orq::Configuration::Config* config = app ? app->getConfig() : nullptr;
    // The extra vote is added only when a configuration exists and the setting is off. With the
    // setting on, or with no configuration at all, the participant's state puts no limit on the
    // entry.
    if (config && !config->value(Orq::Configuration::ConfigId::ModerateCallParticipants).toBool()) {
        auto* state = new PropertyNotifier11(participant, "state", QMetaType::Int, menuItem);
        const QPointer<PropertyNotifier11> stateValue(state);
        // Only the lowest bit of the state is tested, so other bits do not matter: a state of 3
        // gives 3 & 1 = 1 and passes, while 2 gives 2 & 1 = 0 and hides the entry.
        state->setGetAsBool([stateValue] { return stateValue && (stateValue->getAsInt() & 1); });
        voteVisibleBy(menuItem, state);
    }

    // The participant's rank: nobody acts on a pending guest or a plain member, and only on a
    // lower rank than their own.
    auto* rank = new PropertyNotifier11(participant, "chatAffiliation", QMetaType::Int, menuItem);
    const QPointer<PropertyNotifier11> rankValue(rank);
    rank->setGetAsBool([rankValue, ownAffiliation, id] {
        const QVariant value = rankValue ? rankValue->getAsVariant() : QVariant();
        // An invalid variant would turn into 0 through toInt and be compared as if it were a real
        // rank. Leaving here keeps the entry hidden while the participant has no known rank.
        if (!value.isValid())
            return false;
        const int affiliation = value.toInt();
        const bool actedOn
            = affiliation != CommsSessionParticipant::PendingGuest && affiliation != CommsSessionParticipant::Member;
        // Take a participant who is a Moderator. Dismiss needs a strictly higher own rank, so a
        // fellow moderator gets false and someone ranked above gets true. Promote gives false, as
        // Moderator is not below Moderator. Demote, the default case, gives true.
        switch (id) {
        case ActionId::EDismissParticipant:
            return actedOn && affiliation < ownAffiliation();
        case ActionId::EPromoteToModerator:
            return actedOn && affiliation < CommsSessionParticipant::Moderator;
        default:
            return affiliation == CommsSessionParticipant::Moderator;
        }
    });
    // Of the three tests only the one for Dismiss reads the user's own rank. When that rank
    // changes, the participant's property stays the same and rank would not signal by itself, so
    // its vote would remain at the old comparison.
    if (id == ActionId::EDismissParticipant)
        connectNotifier(own, rank);
    voteVisibleBy(menuItem, rank);

    // The variable takes its type from dismissTriggered, so the promote and demote slots must keep
    // the same signature to be assigned to it.
    auto slot = &Actions::ParticipantMenuActions::dismissTriggered;
    if (id == ActionId::EPromoteToModerator)
        slot = &Actions::ParticipantMenuActions::promoteTriggered;
    else if (id == ActionId::EDemoteFromModerator)
        slot = &Actions::ParticipantMenuActions::demoteTriggered;
    CHECKED_CONNECT(menuItem, &MenuItem::triggered, m_ParticipantMenuActions, slot);
}

void MenuActionStore::connectContactCardMenuItem(MenuItem* menuItem, MenuBar::ActionId::Value id, QObject* commsUiData)
{
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(commsUiData);
    using MenuBar::ActionId;
    using Modes = Orq::Utils::ContactCardModes;
    ContactCardData* card = uiData ? uiData->getContactCardData() : nullptr;
    if (!card) {
        logMissing("card");
        menuItem->getAggregator()->setEnabledBySender(false, this);
        return;
    }
    // Applies to all three ids and is cast beside the mode votes below. Save, for example, needs
    // the card to be on screen and also to be in edit mode.
    voteVisibleWhileCardShown(menuItem, uiData, targetSession());
    switch (id) {
    case ActionId::ESaveProfile:
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, card, &ContactCardData::saveDetails);
        voteVisibleBy(menuItem, cardModeIs(card, Modes::EditMode, menuItem));
        break;
    case ActionId::ECancelEdit:
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, card, &ContactCardData::cancelEdit);
        voteVisibleBy(menuItem, cardModeIs(card, Modes::EditMode, menuItem));
        break;
    case ActionId::EImportProfile:
        CHECKED_CONNECT(menuItem, &MenuItem::triggered, card, &ContactCardData::importFromDirectory);
        voteVisibleBy(menuItem, cardModeIs(card, Modes::ViewMode, menuItem));
        // A further condition for the import: the card must report that a directory import is
        // possible. It may change while the card stays in view mode, so it has a notifier of its
        // own.
        voteVisibleBy(menuItem, new PropertyNotifier(card, "importFromDirectoryPossible", QMetaType::Bool, menuItem));
        break;
    default:
        logInvalidId(MenuBar::actionIdToString(id));
        break;
    }
}

void MenuActionStore::connectWindowMenuItem(MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    using MenuBar::ActionId;
    APP_ASSERT(menuItem);
    AggregationEnabler* aggregator = menuItem->getAggregator();
    // A first answer that the cases may revise. They vote again with the same sender, which
    // replaces this vote, as Minimize does for a widget without a minimise button.
    aggregator->setEnabledBySender(m_Window != nullptr, this);
    // Without a window the false vote just cast is the final one for these ids. EAlwaysOnTop goes
    // on because its own case hides the entry when there is no suitable window.
    if (!m_Window && id != ActionId::EAlwaysOnTop)
        return;

    auto* mainWindow = qobject_cast<QML::MainWindow*>(m_Window);
    auto* qmlWindow = qobject_cast<QML::Window*>(m_Window);
    switch (id) {
    case ActionId::EMinimize: {
        auto* widget = qobject_cast<QWidget*>(m_Window);
        // The flag is tested only for a QWidget, and one without the minimise hint gets a disabled
        // entry. Any other window object, such as a QWindow, has no widget to ask and stays
        // enabled.
        aggregator->setEnabledBySender(!widget || widget->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), this);
        // QWidget and QWindow both have this slot but no common base class that declares it, so it
        // is named by string and found on the actual object.
        CHECKED_CONNECT(menuItem, SIGNAL(triggered()), m_Window, SLOT(showMinimized()));
    } break;
    case ActionId::EZoom: {
        // Wiring may run again for the same entry, and connectFunctor would then add a second
        // functor. One click on a maximised window would restore it and at once maximise it again,
        // so the property marks the entry as done.
        if (menuItem->property("functorSet").toBool())
            break;
        QPointer<QObject> window(m_Window);
        connectFunctor(menuItem, [window] {
            if (!window) {
                APP_LOG(4) << "m_Window failed. Returning from failed assertion";
                return;
            }
            if (auto* widget = qobject_cast<QWidget*>(window)) {
                if (widget->isMaximized())
                    widget->showNormal();
                else
                    widget->showMaximized();
            } else if (auto* qWindow = qobject_cast<QWindow*>(window)) {
                if (qWindow->windowStates().testFlag(Qt::WindowMaximized))
                    qWindow->showNormal();
                else
                    qWindow->showMaximized();
            }
        });
        menuItem->setProperty("functorSet", true);
    } break;
    case ActionId::EClose:
        // The main window does not show this entry. For other windows the click goes to the
        // session's UI data if there is any, and otherwise straight to the window's close slot.
        aggregator->setVisibleBySender(!mainWindow, this);
        if (auto* uiData = qobject_cast<CommunicationSessionUiData*>(getCommsUiData()))
            CHECKED_CONNECT(menuItem, &MenuItem::triggered, uiData, &CommunicationSessionUiData::closeWindow);
        else
            CHECKED_CONNECT(menuItem, SIGNAL(triggered()), m_Window, SLOT(close()));
        break;
    case ActionId::ECloseTab:
    case ActionId::ESelectNextTab:
    case ActionId::ESelectPreviousTab: {
        aggregator->setVisibleBySender(mainWindow != nullptr, this);
        Providers::Factory* factory = getProvidersFactory();
        if (!factory && Application::instance())
            factory = Application::instance()->providersFactory();
        // Any link of this chain can be null, and the null is passed down to the one test on tabs
        // below. The application's factory has already been tried if the store had none.
        CommunicationsWindowManager* manager = factory ? factory->getCommunicationsWindowManager() : nullptr;
        Models::TabbedCommunicationsModel* tabs = manager ? manager->getTabbedCommunicationsModel() : nullptr;
        if (!mainWindow || !tabs) {
            // In other windows the tab entries are hidden and missing tabs are expected, so this
            // is logged only for the main window. The entry is disabled in both situations.
            if (mainWindow)
                logMissing("tabbedCommunicationsModel");
            aggregator->setEnabledBySender(false, this);
            break;
        }
        using Tabs = Models::TabbedCommunicationsModel;
        // Closing needs one tab, switching needs two. With a row count of 1, Close Tab gets 1 >= 1
        // and is enabled, while the next and previous entries get 1 >= 2 and are not.
        const bool close = id == ActionId::ECloseTab;
        // The model votes with the signal that tells its count.
        aggregator->setEnabledBySender(tabs->rowCount() >= (close ? 1 : 2), tabs);
        // Each threshold has its own signal of the model: the one about any sessions for closing,
        // the one about two or more tabs for switching. The two must stay in step with the numbers
        // in the first vote.
        CHECKED_CONNECT(tabs, close ? &Tabs::hasSessionsChanged : &Tabs::hasTwoOrMoreTabs, aggregator,
            &AggregationEnabler::setEnabled, Qt::UniqueConnection);
        // The unique connections keep repeated wiring of the same entry harmless: a second
        // connection would close two tabs, or move on by two, for a single click.
        if (close)
            CHECKED_CONNECT(menuItem, &MenuItem::triggered, tabs, &Tabs::closeActiveTab, Qt::UniqueConnection);
        else
            CHECKED_CONNECT(menuItem, &MenuItem::triggered, tabs,
                id == ActionId::ESelectNextTab ? &Tabs::selectNextTab : &Tabs::selectPreviousTab, Qt::UniqueConnection);
    } break;
    case ActionId::EAlwaysOnTop: {
        // Offered for the main window and for communications windows. A null window fails both
        // casts, so this is also where an entry without a window is hidden.
        const bool shown = mainWindow || qobject_cast<QML::CommunicationsWindow*>(m_Window);
        aggregator->setVisibleBySender(shown, this);
        if (!shown || !qmlWindow)
            break;
        menuItem->setIsCheckable(true);
        menuItem->setIsChecked(qmlWindow->alwaysOnTop());
        // The main window's choice is the application's command, which the windows that follow the main
        // window (the availability requests, the location dialog) hear as well.
        QAction* command = mainWindow && m_MenuActionProvider
            ? m_MenuActionProvider->getAction(Providers::ActionAlwaysOnTop)
            : nullptr;
        if (command) {
            // A QAction that is not checkable cannot hold a checked state, so this has to precede
            // the forwarding of the on or off value.
            command->setCheckable(true);
            const QPointer<QAction> target(command);
            CHECKED_CONNECT(menuItem, &MenuItem::triggered, command, [target](bool onTop) {
                if (target)
                    Menu::MenuItemAdapter::forwardTrigger(target, onTop);
            });
        } else {
            // Without an application command, as for a communications window, the choice concerns
            // this window alone and is set on it directly.
            CHECKED_CONNECT(menuItem, &MenuItem::triggered, qmlWindow, &QML::Window::setAlwaysOnTop);
        }
        // The tick follows the window itself rather than the click, so it is also right when the
        // setting is changed in another way.
        CHECKED_CONNECT(qmlWindow, &QML::Window::alwaysOnTopChanged, menuItem, &MenuItem::setIsChecked);
    } break;
    default:
        logInvalidId(MenuBar::actionIdToString(id));
        break;
    }
}

// Returns false when there is no audio handler to act on, and the caller then disables the entry.
// Nothing has been connected or voted up to that point, so there is nothing to undo.
bool MenuActionStore::handleVolumeLevelMenuItem(MenuItem* menuItem, bool up)
{
    using Orq::MediaEngine::IMediaHandlerAudio;
    Orq::Sessions::SessionManagerBase* sessionMgr = targetSessionManager();
    APP_ASSERT_RETURN(sessionMgr && sessionMgr->callController(), false);
    IMediaHandlerAudio* audio = sessionMgr->callController()->GetMediaHandlerAudio();
    APP_ASSERT_RETURN(audio, false);
    AggregationEnabler* aggregator = menuItem->getAggregator();
    // Each direction ends at its own limit. At an output volume of 100, Up gets 100 != 100 and is
    // disabled while Down gets 100 != 0 and is enabled; at 0 it is the reverse.
    aggregator->setEnabledBySender(audio->outputVolume() != (up ? 100 : 0), audio);
    CHECKED_CONNECT(
        menuItem, &MenuItem::triggered, audio, up ? &IMediaHandlerAudio::volumeUp : &IMediaHandlerAudio::volumeDown);
    // The signal says that a limit has been reached, which is the opposite of being enabled, hence
    // setDisabled. It comes from the audio handler, the same object that cast the first vote.
    CHECKED_CONNECT(audio, up ? &IMediaHandlerAudio::volumeAtMaximum : &IMediaHandlerAudio::volumeAtMinimum, aggregator,
        &AggregationEnabler::setDisabled);
    return true;
}

void MenuActionStore::connectCommsWindowMenuItem(MenuItem* menuItem, int commsWindowActionId)
{
    APP_ASSERT(m_CommsWindowMenuActions);
    APP_ASSERT(menuItem);
    using WindowActions = Actions::CommunicationsWindowMenuActions;
    QAction* action = m_CommsWindowMenuActions->getAction(static_cast<WindowActions::ActionType>(commsWindowActionId));
    // An action that does not exist for this window hides the entry, whereas a found one is linked
    // through an adapter as application actions are.
    if (action)
        new Menu::MenuItemAdapter(menuItem, action);
    else
        menuItem->getAggregator()->setVisibleBySender(false, this);
}

void MenuActionStore::connectTextFieldAction(MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    using MenuBar::ActionId;
    APP_ASSERT(menuItem);
    AggregationEnabler* aggregator = menuItem->getAggregator();
    // A store without a handler for text fields disables the entry for good. With one, this vote
    // is true and the handler's own vote, cast at the end, carries the actual state.
    aggregator->setEnabledBySender(m_TextFieldActionsHandler != nullptr, this);
    if (!m_TextFieldActionsHandler)
        return;

    TextFieldActionsHandler* handler = m_TextFieldActionsHandler;
    bool can = false;
    // The switch only fills in three values: the present state, the signal that reports changes
    // and the command. The connections can then be made once for all four ids. An unknown id
    // returns early, so the null pointers set here do not reach them.
    void (TextFieldActionsHandler::*stateSignal)(bool) = nullptr;
    void (TextFieldActionsHandler::*command)() = nullptr;
    switch (id) {
    case ActionId::ECut:
        can = handler->canCut();
        stateSignal = &TextFieldActionsHandler::cutEnabled;
        command = &TextFieldActionsHandler::cut;
        break;
    case ActionId::ECopy:
        can = handler->canCopy();
        stateSignal = &TextFieldActionsHandler::copyEnabled;
        command = &TextFieldActionsHandler::copy;
        break;
    case ActionId::EPaste:
        can = handler->canPaste();
        stateSignal = &TextFieldActionsHandler::pasteEnabled;
        command = &TextFieldActionsHandler::paste;
        break;
    case ActionId::ESelectAll:
        can = handler->canSelectAll();
        stateSignal = &TextFieldActionsHandler::selectAllEnabled;
        command = &TextFieldActionsHandler::selectAll;
        break;
    default:
        logInvalidId(MenuBar::actionIdToString(id));
        return;
    }
    // Cast in the handler's name, because the state signal connected next comes from the handler
    // as well and its later values have to replace this one.
    aggregator->setEnabledBySender(can, handler);
    CHECKED_CONNECT(handler, stateSignal, aggregator, &AggregationEnabler::setEnabled, Qt::UniqueConnection);
    // Unique, so that wiring the same entry twice does not run the command twice; a doubled Paste
    // would insert the text two times.
    CHECKED_CONNECT(menuItem, &MenuItem::triggered, handler, command, Qt::UniqueConnection);
}

void MenuActionStore::connectSessionStateWatcher(SessionStateWatcherEnabler::Type type, MenuItem* menuItem)
{
    Orq::Sessions::SessionManagerBase* sessionMgr = targetSessionManager();
    // Without a session manager there is nothing to watch. This is only logged, and the entry is
    // left without a vote from a watcher.
    if (!sessionMgr) {
        APP_LOG(4) << "m_SessionMgr failed. Returning from failed assertion";
        return;
    }
    APP_ASSERT(menuItem);
    // A reference to the stored pointer, so that the assignment below fills the table. One watcher
    // is created per type on first use and then shared: New Contact, New Group and the guest-link
    // entries all attach to the same one, which the store owns as its parent.
    SessionStateWatcherEnabler*& watcher = m_SessionStateWatchers[type];
    if (!watcher)
        watcher = new SessionStateWatcherEnabler(sessionMgr, type, this);
    if (!watcher->connectAggregator(menuItem->getAggregator()))
        APP_LOG(4) << "watcher->connectAggregator( menuItem->getAggregator() ) failed";
}

} // namespace Utils
