/*
 * Keeps the UI of communication sessions from creation to end: it makes one UI object per session,
 * chooses between a window of its own, a tab of the main window and a notification, and takes
 * these down when the session goes. The session controller's signals drive it. sessionCreated
 * builds the UI object and its connections, sessionStateChanged reacts to media that come and go,
 * and sessionDestroyed removes the session from the lists. The map from session to UI object is
 * the state they share, and a session without an entry there is not shown. Initialize must run
 * before sessions are announced, because it makes those connections.
 */
#include "Utils/Comms/communications_window_manager.h"

#include "Providers/factory.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/preferences_watcher.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/window_manager_call_helper.h"
#include "Utils/Comms/window_manager_chat_helper.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Windows/windowmanager.h"
#include "application.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/NativeEventObserver.h>

#include <QCursor>
#include <QMargins>

#include <algorithm>

namespace Utils {

using Orq::Controllers::CommunicationSession;

namespace {

using Config = Orq::Configuration::ConfigId;

// The platform's chat type that is never accepted on the user's behalf.
const int KChatTypeNotAutoAccepted = 1;

// Gives an invalid QVariant while there is no application or configuration. Callers convert the
// result at once, so they then see false or an empty string.
QVariant configValue(Config::Id id)
{
    Application* app = Application::instance();
    const Orq::Configuration::Config* config = app ? app->getConfig() : nullptr;
    return config ? config->value(id) : QVariant();
}

// Looked up afresh on each use and null until the main window exists, so callers have to test the
// result.
QML::MainWindow* mainWindow()
{
    Application* app = Application::instance();
    return app ? app->getMainWindow() : nullptr;
}

// A session's window that had the keys hands them back to the main window as it goes, where they
// land on the control that had them before.
void handBackKeys(bool visible, const QML::CommunicationsWindow* window)
{
    // Only a window that is being hidden while it is still active passes. One that was in the
    // background had no keys to give back, and activating the main window then would take the
    // focus from whatever the user is working in.
    if (visible || !window || !window->isActive())
        return;
    // A hidden or minimized main window stays as it is, since activation is requested only when it
    // is already on the screen.
    QML::MainWindow* main = mainWindow();
    if (main && main->isVisible() && !(main->windowStates() & Qt::WindowMinimized))
        main->requestActivate();
}

bool hasFlag(uint state, CommunicationSession::SessionSubState flag)
{
    // The masked bits convert to bool, so a non-zero result of any value counts as set.
    return state & flag;
}

} // namespace

// The two models and the two helpers are children of this object and go with it. The notification
// manager and the preferences watcher are only borrowed: the destructor leaves them alone.
CommunicationsWindowManager::CommunicationsWindowManager(NotificationManager* notificationManager,
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, Preferences::Watcher* preferencesWatcher)
    : QObject(nullptr)
    , m_CommsModel(new Models::CommunicationsModel(this))
    , m_TabbedCommsModel(new Models::TabbedCommunicationsModel(this))
    , m_NotificationManager(notificationManager)
    , m_Contacts(contacts)
    , m_ChatHelper(new WindowManagerChatHelper(notificationManager, this))
    , m_CallHelper(new WindowManagerCallHelper(this))
    , m_PreferencesWatcher(preferencesWatcher)
{
    // Registers the pointer type under its full name, which queued connections and QVariant need
    // in order to carry it.
    qRegisterMetaType<Utils::CommunicationSessionUiData*>("Utils::CommunicationSessionUiData*");
    if (preferencesWatcher)
        CHECKED_CONNECT(preferencesWatcher, &Preferences::Watcher::preferencesChanged, m_CallHelper,
            &WindowManagerCallHelper::onPreferencesChanged);
    Application* app = Application::instance();
    if (Orq::Utils::NativeEventObserver* observer = app ? app->getNativeEventObserver() : nullptr)
        CHECKED_CONNECT(observer, &Orq::Utils::NativeEventObserver::desktopVisibleChanged, this,
            &CommunicationsWindowManager::onDesktopVisibleChanged);
}

CommunicationsWindowManager::~CommunicationsWindowManager()
{
    // Each window leaves the list before it is deleted. Its destroyed signal still reaches
    // comWindowDestroyed, which walks m_Windows, and must not find the entry that is being
    // deleted.
    while (!m_Windows.isEmpty())
        delete m_Windows.takeLast().data();
    m_PendingNotifications.clear();
    delete m_VoiceMailContact;
    m_SessionUiData.clear();
}

// Returns false only for a null session; the session and factory members are already overwritten
// by then, while the helpers and connections are left untouched. The connections made here are not
// unique, so a second run with the same session would have each signal handled twice.
bool CommunicationsWindowManager::Initialize(
    Orq::Sessions::SessionManagerBase* session, Providers::Factory* providersFactory, Orq::Models::SmileysPtr* smileys)
{
    APP_TRACE_SCOPE();
    m_Session = session;
    m_ProvidersFactory = providersFactory;
    if (!session)
        return false;
    m_Smileys = smileys;
    // The helpers get the session before the controller's signals are connected, so that the first
    // sessionCreated finds them ready for setupChat and connectSignals.
    m_ChatHelper->Initialize(m_Contacts, session, providersFactory, smileys);
    m_CallHelper->Initialize(session, providersFactory, this, m_NotificationManager);

    CHECKED_CONNECT(m_ChatHelper, &WindowManagerChatHelper::chatAccepted, this,
        QOverload<CommunicationSession*, bool>::of(&CommunicationsWindowManager::showCommsUi));
    // The main window comes after this at sign-in, so it is looked up when a room is created.
    CHECKED_CONNECT(m_ChatHelper, &WindowManagerChatHelper::projectRoomCreated, this, [this] {
        if (QML::MainWindow* window = mainWindow())
            window->showRoomsList();
    });
    // Without a controller the method still succeeds, but no session is announced to this object.
    if (Orq::Controllers::CommsSessionController* comms = session->commsSessionController()) {
        CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::sessionCreated, this,
            &CommunicationsWindowManager::sessionCreated);
        CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::sessionReady, this,
            qOverload<Orq::Controllers::CommunicationSession*>(&CommunicationsWindowManager::showCommsUi));
        CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::failedToAddContacts, m_ChatHelper,
            &WindowManagerChatHelper::failedToAddContacts);
        CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::changeHubVisibility, this,
            &CommunicationsWindowManager::onChangeHubVisibility);
    }
    initVoiceMail();
    return true;
}

// With a reference the null branch of the pointer overload cannot be taken, so the result is true.
bool CommunicationsWindowManager::Initialize(
    Orq::Sessions::SessionManagerBase& session, Providers::Factory* providersFactory, Orq::Models::SmileysPtr* smileys)
{
    return Initialize(&session, providersFactory, smileys);
}

Orq::Sessions::SessionManagerBase* CommunicationsWindowManager::getSession() const
{
    return m_Session;
}

Providers::Factory* CommunicationsWindowManager::getProvidersFactory() const
{
    return m_ProvidersFactory;
}

Orq::Models::SmileysPtr* CommunicationsWindowManager::getSmileys() const
{
    return m_Smileys;
}

// value() does not insert: an unknown session gives null, and callers rely on that to ignore
// sessions that have already been taken out of the map.
CommunicationSessionUiData* CommunicationsWindowManager::getCommsSessionUiData(CommunicationSession* session) const
{
    return m_SessionUiData.value(session);
}

QList<CommunicationSessionUiData*> CommunicationsWindowManager::getAllCommsSessionUiData() const
{
    return m_SessionUiData.values();
}

// The window list has no key, so the match goes through each window's UI object to its session.
// Null is the normal answer for a session that is shown in a tab or not at all.
QML::CommunicationsWindow* CommunicationsWindowManager::getCommsWindow(CommunicationSession* session) const
{
    for (const QPointer<QML::CommunicationsWindow>& window : m_Windows) {
        CommunicationSessionUiData* uiData = window ? window->getUiData() : nullptr;
        if (uiData && uiData->getSession() == session)
            return window;
    }
    return nullptr;
}

Actions::CommunicationsWindowMenuActions* CommunicationsWindowManager::getMenuActions(
    CommunicationSession* session) const
{
    CommunicationSessionUiData* uiData = getCommsSessionUiData(session);
    return uiData ? uiData->getMenuActions() : nullptr;
}

// Returns a copy without the windows that are already gone. Callers can loop over it while
// m_Windows changes, but its pointers are plain ones and should not be kept.
QList<QML::CommunicationsWindow*> CommunicationsWindowManager::getCommsWindows() const
{
    QList<QML::CommunicationsWindow*> windows;
    for (const QPointer<QML::CommunicationsWindow>& window : m_Windows) {
        if (window)
            windows << window;
    }
    return windows;
}

// With the setting off or not available, an outgoing call that is audio only gets no UI at
// creation; it is shown later, when the session reports its associated first call.
bool CommunicationsWindowManager::audioCallUiAtOnce() const
{
    return configValue(Config::ShowCallControlsAtOnce).toBool();
}

// The road of a new session.
void CommunicationsWindowManager::sessionCreated(
    CommunicationSession* session, bool incoming, Orq::Utils::ContactCardModes::Mode mode)
{
    APP_LOG(2) << "Communication session created, incoming " << incoming << ", mode " << int(mode);
    APP_ASSERT(session);
    // An earlier receiver of the announcement (the session limit) may have ended it already.
    if (session->hasEnded()) {
        APP_LOG(2) << "The session ended before it was shown";
        return;
    }
    // The connections are unique, so a session announced a second time does not have its changes
    // handled twice.
    CHECKED_CONNECT(session, &CommunicationSession::sessionStateChanged, this,
        &CommunicationsWindowManager::sessionStateChanged, Qt::UniqueConnection);
    CHECKED_CONNECT(session, &CommunicationSession::showGuestNotification, this,
        &CommunicationsWindowManager::displayGuestNotification, Qt::UniqueConnection);
    CHECKED_CONNECT(session, &CommunicationSession::hideGuestNotification, this,
        &CommunicationsWindowManager::destroyGuestNotification, Qt::UniqueConnection);
    const bool audioAtOnce = audioCallUiAtOnce();
    if (!audioAtOnce)
        CHECKED_CONNECT(session, &CommunicationSession::hasAssociatedFirstCallChanged, this,
            &CommunicationsWindowManager::onAssociatedFirstCallChanged, Qt::UniqueConnection);

    // This comes before anything is shown, as both showCommsUi and showNotification work on the UI
    // object, and the former finds it through the map.
    CommunicationSessionUiData* uiData = createCommsUiData(session, mode);
    if (!uiData)
        return;

    // An outgoing session is shown at once with one exception besides the unnamed room: an
    // audio-only call with contact card mode None while the setting for immediate call controls is
    // off. That one waits for onAssociatedFirstCallChanged.
    if (!incoming) {
        // A room being made has no name until its dialog is accepted, which shows it then.
        const Orq::Controllers::ChatInterface* chat = session->getChat();
        if (chat && chat->status() == Orq::Controllers::ChatInterface::Creating)
            return;
        // Every chat of this service is one the user may see at once.
        if (audioAtOnce || mode != Orq::Utils::ContactCardModes::None || !session->isOnlyAudioCall())
            showCommsUi(session, false);
        return;
    }
    // An incoming session that carries nothing yet is announced by the change that adds its media.
    const SessionStates state(session->getState());
    if (!state)
        return;
    // While the desktop is not visible the announcement is queued with the state as it is now, and
    // onDesktopVisibleChanged shows it later. The session is held through a QPointer, so one that
    // is destroyed meanwhile leaves a null entry and not a dangling one.
    if (m_DesktopVisible)
        showNotification(uiData, state);
    else
        m_PendingNotifications.append({QPointer<CommunicationSession>(session), state});
}

void CommunicationsWindowManager::onAssociatedFirstCallChanged()
{
    auto* session = qobject_cast<CommunicationSession*>(sender());
    // The signal reports both directions, and only the change to having a first call brings the UI
    // up.
    if (session && session->getHasAssociatedFirstCall())
        showCommsUi(session, false);
}

CommunicationSessionUiData* CommunicationsWindowManager::createCommsUiData(
    CommunicationSession* session, Orq::Utils::ContactCardModes::Mode mode)
{
    // A session has at most one UI object. A repeated call hands back the existing one and does
    // not replace it, which would leave the models and connections with two.
    APP_ASSERT_RETURN(!m_SessionUiData.contains(session), m_SessionUiData.value(session));
    // The invitation menu belongs to the main window's menu bar and stays null when the window,
    // its handler or the item is not there.
    Menu::MenuModel* invitationMenuModel = nullptr;
    if (QML::MainWindow* window = mainWindow()) {
        if (MenuBarHandler* handler = window->getMenuBarHandler()) {
            if (auto* item = qobject_cast<Menu::MenuItem*>(handler->getMenuItem(MenuBar::MenuId::EMyRoomInvitations)))
                invitationMenuModel = item->getMenuModel();
        }
    }
    auto* uiData = new CommunicationSessionUiData(session, m_ProvidersFactory, m_Session, invitationMenuModel, this);
    // Entered before the connections below are made, because their slots, sessionDestroyed among
    // them, find the UI object through this map.
    m_SessionUiData.insert(session, uiData);
    m_CommsModel->addCommunication(uiData);
    // None means that the creator asked for no particular mode, so the UI object keeps the one it
    // started with.
    if (mode != Orq::Utils::ContactCardModes::None)
        uiData->setContactCardMode(mode);

    CHECKED_CONNECT(this, &CommunicationsWindowManager::primarySortFieldChanged, uiData,
        &CommunicationSessionUiData::primarySortFieldChanged);
    // The session announces its end while it is still a whole object. QObject::destroyed would
    // come too late for that, as only the QObject part is left by then.
    CHECKED_CONNECT(session, &CommunicationSession::aboutToBeDestroyed, this,
        &CommunicationsWindowManager::sessionDestroyed, Qt::UniqueConnection);
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::playIncomingMessageSound, this,
        &CommunicationsWindowManager::onPlayIncomingMessageSound);
    // The overload with a bool passes on the caller's wish to force the window up; the one without
    // an argument, connected next, goes through showCommsUi with false.
    CHECKED_CONNECT(uiData, QOverload<bool>::of(&CommunicationSessionUiData::showAndActivateWindow), this,
        &CommunicationsWindowManager::showCommsUiForUiData);
    // The menus' Show Window brings the session up where it is shown, its tab as well as its window.
    CHECKED_CONNECT(uiData, QOverload<>::of(&CommunicationSessionUiData::showAndActivateWindow), this,
        [this, uiData] { showCommsUi(uiData->getSession(), false); });
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::detachTab, this, &CommunicationsWindowManager::onDetachTab);
    CHECKED_CONNECT(uiData,
        QOverload<Settings::SettingsPageType::Value, Settings::SettingsSectionType::Value,
            Settings::SettingsItemTextId::Value>::of(&CommunicationSessionUiData::openPreferences),
        this,
        QOverload<Settings::SettingsPageType::Value, Settings::SettingsSectionType::Value,
            Settings::SettingsItemTextId::Value>::of(&CommunicationsWindowManager::openPreferences));
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::uiShowModeChanged, m_TabbedCommsModel,
        &Models::TabbedCommunicationsModel::onUiShowModeChanged);
    if (QML::MainWindow* window = mainWindow())
        CHECKED_CONNECT(uiData, &CommunicationSessionUiData::detachTab, window, &QML::MainWindow::disableAutoMinimize);
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::startAndInviteToMyRoom, this,
        &CommunicationsWindowManager::startAndInviteToMyRoom);

    // sessionStateChanged reports changes only, so a call or chat that the session already carries
    // at creation has to be set up here.
    if (session->getCall())
        uiData->activateCall();
    m_CallHelper->connectSignals(session);
    // setupChat comes before activateChat, so the chat is prepared by the helper when the UI
    // object starts using it.
    if (session->getChat()) {
        m_ChatHelper->setupChat(uiData);
        uiData->activateChat();
    }
    // Sent last, so that receivers get an object that is in the map and the model, connected, and
    // has its media activated.
    emit commsSessionUiDataCreated(uiData);
    return uiData;
}

// Does nothing while there is no session or the session has no room controller.
void CommunicationsWindowManager::startAndInviteToMyRoom(QString ids)
{
    if (Orq::MyRoom::Controller* room = m_Session ? m_Session->myroomController() : nullptr)
        room->startMyRoom(ids);
}

// Compares the two states bit by bit and acts only on what changed. For old Chat and new
// Chat|Call, only the call part runs. The transferred flag matters just for the last step: a
// transferred outgoing session comes to the front only when call controls are shown at once. A
// share ending there, old Call|Webcollab and new Call, differs by Webcollab alone and so raises
// nothing.
void CommunicationsWindowManager::sessionStateChanged(
    CommunicationSession* session, uint oldState, uint newState, bool incoming, bool transferred)
{
    CommunicationSessionUiData* uiData = getCommsSessionUiData(session);
    if (!uiData)
        return;
    // True only for a bit that has just been set, so a medium that merely persists does not
    // trigger its setup again.
    auto added = [&](CommunicationSession::SessionSubState flag) {
        return hasFlag(newState, flag) && !hasFlag(oldState, flag);
    };
    auto removed = [&](CommunicationSession::SessionSubState flag) {
        return hasFlag(oldState, flag) && !hasFlag(newState, flag);
    };

    // The chat is set up in either case. If the session is already on show or is outgoing, the
    // chat is accepted for the user and brought up; an incoming one without any UI is only
    // announced, and accepting it is left to the user.
    if (added(CommunicationSession::Chat)) {
        m_ChatHelper->setupChat(uiData);
        if (uiData->getUiShowMode() != CommsUIDefs::NoUiShown || !incoming) {
            // A chat of type 1 waits for the user's own acceptance.
            if (session->getChat() && session->getChat()->getChatType() != KChatTypeNotAutoAccepted) {
                session->acceptChat();
                showCommsUi(session, false);
            }
        } else {
            showNotification(uiData, CommunicationSession::Chat);
        }
    }

    if (session->getWebCollab()) {
        if (added(CommunicationSession::Webcollab))
            uiData->addShareNotifications();
        else if (removed(CommunicationSession::Webcollab))
            uiData->removeShareNotifications();
    }

    // A chat that becomes a group chat leaves its one-to-one file transfers behind.
    if (added(CommunicationSession::Group))
        uiData->unsetFtModel();

    // Runs for a new call and also when an existing call turns into a group call. For old Call and
    // new Call|Group, oldState & newState still holds Call and Group is added, so the call UI is
    // prepared again for the changed session.
    if (session->getCall()
        && (added(CommunicationSession::Call)
            || (hasFlag(oldState & newState, CommunicationSession::Call) && added(CommunicationSession::Group)))) {
        m_CallHelper->prepareCallUi(uiData);
        if (incoming) {
            // No toaster when the user already has this session in front. The ringer below starts
            // either way.
            if (needsAlert(uiData)) {
                if (m_DesktopVisible)
                    showNotification(uiData, CommunicationSession::Call);
                else
                    m_PendingNotifications.append(
                        {QPointer<CommunicationSession>(session), CommunicationSession::Call});
            }
            // The ringer is not held back with the toaster: the user hears the call at once.
            m_CallHelper->startIncomingRinger(session->getCall().data());
        }
        // After prepareCallUi, and for outgoing calls too, which skip only the alert and the
        // ringer.
        uiData->activateCall();
    } else if (session->getCall() && session->getCall()->isTransferred()) {
        // A transferred call may arrive without the Call bit changing. Its UI is prepared again,
        // but there is no toaster, ringer or new activation.
        m_CallHelper->prepareCallUi(uiData);
    }

    if (m_Session && m_Session->commsSessionController())
        m_Session->commsSessionController()->updateSession(session);

    // An outgoing session comes to the front when it gains or loses a medium, but not for a share
    // alone, nor when it is left with nothing or only a room.
    if (!incoming && newState != 0 && newState != CommunicationSession::Group
        && (oldState ^ newState) != CommunicationSession::Webcollab && (!transferred || audioCallUiAtOnce()))
        emit uiData->showAndActivateWindow(false);
}

// Window or tab.
void CommunicationsWindowManager::showCommsUi(CommunicationSession* session, bool forceShowWindow)
{
    // A session without a UI object has not been through sessionCreated or has already ended, and
    // there is nothing to show for it.
    CommunicationSessionUiData* uiData = getCommsSessionUiData(session);
    if (!uiData)
        return;
    const Orq::MediaEngine::CallBasePtr call = session->getCall();
    // Showing a session makes its chat active, which displayGuestNotification later asks for.
    // Executive calls and sessions that carry no media are left out.
    if (session->getState() != 0 && (!call || !call->isExecutiveCall()))
        session->setChatActive(true);

    Application* app = Application::instance();
    // The configured policy decides only about the first showing. A session that already sits in a
    // tab stays there even if the policy now matches.
    const bool windowFirst = app && app->matchesShowPolicy(configValue(Config::CommsWindowPolicy).toString())
        && uiData->getUiShowMode() == CommsUIDefs::NoUiShown;
    if (uiData->getUiShowMode() == CommsUIDefs::ShownInWindow || windowFirst) {
        createAndShowCommsWindow(uiData, forceShowWindow);
    } else if (QML::MainWindow* window = mainWindow()) {
        // The tab is set up only once, on the first showing. Later calls just make it the current
        // one and raise the main window.
        if (uiData->getUiShowMode() == CommsUIDefs::NoUiShown) {
            uiData->setUiShowMode(CommsUIDefs::ShownInTab);
            uiData->setIsActiveTab(true);
            uiData->connectWindowSpecificSignals(window, false);
        }
        // After setUiShowMode, because the tabbed model listens to uiShowModeChanged and should
        // know of the new tab before it is made current.
        m_TabbedCommsModel->setCurrentSession(uiData, false);
        window->showAndActivate();
    } else {
        APP_CHECK(false);
    }
    // This flag is what needsAlert and the lookups by call id read to tell whether the session is
    // on show.
    uiData->setUiVisible(true);
}

// The form without a flag, which matches the single argument of the controller's sessionReady
// signal.
void CommunicationsWindowManager::showCommsUi(CommunicationSession* session)
{
    showCommsUi(session, false);
}

void CommunicationsWindowManager::showCommsUiForUiData(bool forceShowWindow)
{
    // The UI object is known only as the sender, so this works as a slot of its signal and not as
    // a direct call.
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(sender());
    APP_ASSERT(uiData);
    showCommsUi(uiData->getSession(), forceShowWindow);
}

QML::CommunicationsWindow* CommunicationsWindowManager::createAndShowCommsWindow(
    CommunicationSessionUiData* uiData, bool forceShowWindow)
{
    APP_ASSERT_RETURN(uiData, nullptr);
    CommunicationSession* session = uiData->getSession();
    // An existing window is reused, so a session never gets a second one; it is then only shown
    // and activated.
    QML::CommunicationsWindow* window = getCommsWindow(session);
    if (!window) {
        const bool alwaysOnTop = m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
        CommunicationSessionUiHelper* uiHelper
            = m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr;
        // Created without a parent, so nothing deletes it automatically: sessionDestroyed or the
        // destructor does.
        window = new QML::CommunicationsWindow(
            m_Session, uiData, m_ProvidersFactory, alwaysOnTop, uiHelper, m_TabbedCommsModel, nullptr);
        // Covers a window that is deleted by someone else; its entry leaves the list through
        // comWindowDestroyed.
        CHECKED_CONNECT(window, &QObject::destroyed, this, &CommunicationsWindowManager::comWindowDestroyed);
        // handBackKeys is a free function, and passing this as context ends the connection when
        // the manager goes.
        CHECKED_CONNECT(window, &QML::CommunicationsWindow::windowVisible, this, &handBackKeys);
        m_Windows.append(window);
        window->Activate();
        uiData->setUiShowMode(CommsUIDefs::ShownInWindow);
        // The call was prepared, if at all, before this window existed, so the preparation is
        // repeated for it.
        if (session && session->getCall())
            m_CallHelper->prepareCallUi(uiData);
    }
    window->doShowAndActivate(forceShowWindow);
    return window;
}

void CommunicationsWindowManager::comWindowDestroyed()
{
    // By now the window is only a QObject: the list loses it by address and through the guard.
    QObject* gone = sender();
    // Walks backwards, since removeAt shifts the later entries down and a forward loop would skip
    // the one after each removal.
    for (int i = m_Windows.size() - 1; i >= 0; --i) {
        if (m_Windows.at(i).isNull() || static_cast<QObject*>(m_Windows.at(i).data()) == gone)
            m_Windows.removeAt(i);
    }
}

// A tab becomes a window of its own.
void CommunicationsWindowManager::onDetachTab()
{
    // Reached through the UI object's detachTab signal; the tab to detach is the sender.
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(sender());
    if (!uiData) {
        APP_CHECK(false);
        return;
    }
    // Changes over to window mode before the window is made and drops the signals that showCommsUi
    // connected to the main window for the tab, so that the main window no longer acts on this
    // session.
    uiData->setUiShowMode(CommsUIDefs::ShownInWindow);
    uiData->setIsActiveTab(false);
    uiData->disconnectWindowSpecificSignals();
    uiData->setClosing(false);

    QML::MainWindow* window = mainWindow();
    // The size comes from the saved detached size if there is one, else from the main window's
    // communication area and height, else from the defaults.
    Orq::Settings settings(Orq::Settings::ApplicationSettings);
    int width = settings
                    .value(QString::fromLatin1(QML::CommunicationsWindow::KDetachedWidthKey),
                        window ? window->getCommunicationAreaWidth() : QML::CommunicationsWindow::KDefaultWidth)
                    .toInt();
    int height = settings
                     .value(QString::fromLatin1(QML::CommunicationsWindow::KDetachedHeightKey),
                         window ? window->height() : QML::CommunicationsWindow::KDefaultHeight)
                     .toInt();

    QML::CommunicationsWindow* commsWindow = createAndShowCommsWindow(uiData, false);
    if (!commsWindow) {
        APP_CHECK(false);
        return;
    }
    // Where the tab was dropped; the main window's size, borrowed above, may not fit there, nor
    // on that screen at all.
    const QPoint dropped = QCursor::pos();
    // The window takes its size limits a turn later; a size below them would grow past the screen then.
    const QSize minimum = commsWindow->minimumWindowSize();
    // The window exists and is shown by now, so it can be placed. Position and size come first and
    // keepWholeInside last, because the fit depends on both.
    commsWindow->setPosition(dropped);
    // Each side is raised to its minimum on its own: with a minimum of 400 x 300, a saved 350 x
    // 500 becomes 400 x 500.
    commsWindow->resize(std::max(width, minimum.width()), std::max(height, minimum.height()));
    WindowManager::keepWholeInside(commsWindow, WindowManager::availableGeometryAt(dropped));
}

void CommunicationsWindowManager::onChangeHubVisibility(CommunicationSession* session, bool visible)
{
    if (CommunicationSessionUiData* uiData = getCommsSessionUiData(session)) {
        uiData->setHubVisible(visible, true);
        // Emitted on the UI object and not called directly, as the connected slot needs the UI
        // object as its sender.
        emit uiData->showAndActivateWindow(false);
    }
}

// The end of a session: its window, its rows and its UI object leave the lists while it still
// answers. The window and the UI object themselves go on a later turn: the end may have come from
// inside them (a button of the window, an action the UI object owns, a new session that pushed
// this one over the session limit).
void CommunicationsWindowManager::sessionDestroyed()
{
    APP_TRACE_SCOPE();
    // The slot is connected only to a session's aboutToBeDestroyed, which is why the sender can be
    // cast without a check.
    auto* session = static_cast<CommunicationSession*>(sender());
    if (QML::CommunicationsWindow* window = getCommsWindow(session)) {
        // Off the list first, so that getCommsWindow does not hand out a window that is only
        // waiting for its deletion.
        for (int i = m_Windows.size() - 1; i >= 0; --i) {
            if (m_Windows.at(i) == window)
                m_Windows.removeAt(i);
        }
        window->hide();
        window->deleteLater();
    }
    // From here on lookups for this session give null, so a state change that still comes in is
    // ignored.
    CommunicationSessionUiData* uiData = m_SessionUiData.take(session);
    if (!uiData)
        return;
    m_CommsModel->removeCommunication(uiData);
    m_TabbedCommsModel->removeCommunication(uiData);
    // Until it goes, nothing it asks for (a tab again, a window of its own) is done.
    disconnect(uiData, nullptr, this, nullptr);
    // The tabbed model has just dropped the object, and a late change of its show mode must not
    // reach it there.
    disconnect(uiData, nullptr, m_TabbedCommsModel, nullptr);
    uiData->disconnectWindowSpecificSignals();
    uiData->deleteLater();
}

// Announces either a call or a chat, not both in one go, and then draws attention to the window
// that holds the session.
void CommunicationsWindowManager::showNotification(CommunicationSessionUiData* uiData, SessionStates mediasToNotify)
{
    APP_TRACE_SCOPE();
    APP_ASSERT(uiData);
    APP_CHECK(mediasToNotify
        && !(mediasToNotify.testFlag(Orq::Controllers::CommunicationSession::Call)
            && mediasToNotify.testFlag(Orq::Controllers::CommunicationSession::Chat)));
    if (mediasToNotify.testFlag(CommunicationSession::Call)) {
        APP_LOG(1) << "Call notification";
        m_CallHelper->showCallNotification(uiData);
    }
    if (mediasToNotify.testFlag(CommunicationSession::Chat)) {
        APP_LOG(1) << "Chat notification";
        m_ChatHelper->showChatNotification(uiData, m_NotificationManager);
    }
    // Only a session in its own window alerts that window. One in a tab, or not shown yet, alerts
    // the main window.
    QWindow* holder = nullptr;
    if (uiData->getUiShowMode() == CommsUIDefs::ShownInWindow)
        holder = getCommsWindow(uiData->getSession());
    else
        holder = mainWindow();
    // A duration of 0 lets the alert go on until the window becomes active.
    if (holder)
        holder->alert(0);
}

// Answers whether the user could miss the session. In a tab it counts as seen only if the main
// window is active and this tab is the active one; in its own window, if that window is active.
bool CommunicationsWindowManager::needsAlert(CommunicationSessionUiData* uiData) const
{
    APP_ASSERT_RETURN(uiData, true);
    if (!uiData->isUiVisible())
        return true;
    if (uiData->getUiShowMode() == CommsUIDefs::ShownInTab) {
        QML::MainWindow* window = mainWindow();
        return !(window && window->isActive() && uiData->isActiveTab());
    }
    QML::CommunicationsWindow* window = getCommsWindow(uiData->getSession());
    return !(window && window->isActive());
}

void CommunicationsWindowManager::onDesktopVisibleChanged(bool desktopVisible)
{
    // Set first, so that sessions arriving from now on are announced directly and not queued.
    m_DesktopVisible = desktopVisible;
    if (!desktopVisible)
        return;
    // The queue is copied and emptied before anything is shown, so the loop does not depend on the
    // member and no entry is announced twice.
    const auto pending = m_PendingNotifications;
    m_PendingNotifications.clear();
    for (const auto& entry : pending) {
        // Skips sessions that were destroyed while waiting, whose guard is null, and those that no
        // longer have a UI object.
        if (CommunicationSessionUiData* uiData = entry.first ? getCommsSessionUiData(entry.first) : nullptr)
            showNotification(uiData, entry.second);
    }
}

void CommunicationsWindowManager::onPlayIncomingMessageSound(CommunicationSessionUiData* uiData)
{
    APP_ASSERT(uiData);
    // The sound is left out only when the user is looking at the session: its own window is
    // active, or its tab is the active one in an active main window. A session without any UI does
    // play it.
    if (QML::CommunicationsWindow* window = getCommsWindow(uiData->getSession())) {
        if (window->isActive())
            return;
    } else if (uiData->getUiShowMode() == CommsUIDefs::ShownInTab) {
        QML::MainWindow* window = mainWindow();
        if (window && window->isActive() && uiData->isActiveTab())
            return;
    }
    m_ChatHelper->playIncomingMessageSound();
}

void CommunicationsWindowManager::displayGuestNotification(
    CommunicationSession* session, const Orq::Contacts::ContactPtr& contact)
{
    APP_LOG(1) << "Guest asks to join";
    CommunicationSessionUiData* uiData = getCommsSessionUiData(session);
    // A guest's request is shown only for a session whose chat is active, which showCommsUi sets
    // for the sessions it brings up.
    if (session && session->chatActive() && uiData)
        m_ChatHelper->showGuestNotification(uiData, m_NotificationManager, contact);
}

void CommunicationsWindowManager::destroyGuestNotification(
    CommunicationSession* session, const Orq::Contacts::ContactPtr& contact)
{
    APP_LOG(1) << "Guest request withdrawn";
    // Needs no UI object, since the notification is found by session and contact; it can be closed
    // even after the session has left the map.
    if (m_NotificationManager)
        m_NotificationManager->closeGuestNotification(session, contact);
}

void CommunicationsWindowManager::showCommsWindowsWithPendingAlert()
{
    // Loops over the copy, because showing a window can change the list.
    for (QML::CommunicationsWindow* window : getCommsWindows()) {
        if (window->hasPendingAlert()) {
            window->showAndActivate();
            // Cleared once the window is up, so the next call does not raise it again for the same
            // alert.
            window->setPendingAlert(false);
        }
    }
}

bool CommunicationsWindowManager::isAnyWindowAlwaysOnTop() const
{
    for (QML::CommunicationsWindow* window : getCommsWindows()) {
        if (window->alwaysOnTop())
            return true;
    }
    return false;
}

// Searches all sessions, as the map is keyed by session and not by call. Sessions without a call
// are passed over, and an unknown id gives null.
CommunicationSessionUiData* CommunicationsWindowManager::getCommsSessionUiDataByCallId(int callId) const
{
    for (auto it = m_SessionUiData.cbegin(); it != m_SessionUiData.cend(); ++it) {
        CommunicationSession* session = it.value()->getSession();
        const Orq::MediaEngine::CallBasePtr call = session ? session->getCall() : nullptr;
        if (call && call->getCallId() == callId)
            return it.value();
    }
    return nullptr;
}

bool CommunicationsWindowManager::areCommunicationControlsVisible(int callId) const
{
    CommunicationSessionUiData* uiData = getCommsSessionUiDataByCallId(callId);
    return uiData && uiData->isUiVisible();
}

// False means that the call is unknown or not on show, and that the dialpad was left as it was.
bool CommunicationsWindowManager::activateDialpad(int callId)
{
    CommunicationSessionUiData* uiData = getCommsSessionUiDataByCallId(callId);
    if (!uiData || !uiData->isUiVisible() || uiData->getUiShowMode() == CommsUIDefs::NoUiShown)
        return false;
    uiData->setDialpadVisible(true);
    return true;
}

bool CommunicationsWindowManager::ensureCommunicationControlsAreVisible(int callId, bool activate)
{
    CommunicationSessionUiData* uiData = getCommsSessionUiDataByCallId(callId);
    if (!uiData)
        return false;
    // A session on show answers true with or without activate; the flag only decides whether its
    // window or tab is also forced to the front.
    if (uiData->isUiVisible()) {
        if (activate)
            emit uiData->showAndActivateWindow(true);
        return true;
    }
    if (!activate)
        return false;
    CommunicationSession* session = uiData->getSession();
    APP_ASSERT_RETURN(session, false);
    return audioCallUiAtOnce() || !session->isOnlyAudioCall();
}

// Wraps the configured voicemail number in a contact of its own, so that calling it goes through
// the same actions as calling a person. If the number, the contact, the factory or the provider is
// missing it stops early.
void CommunicationsWindowManager::initVoiceMail()
{
    const QString number = configValue(Config::VoicemailNumber).toString();
    if (number.isEmpty())
        return;
    Orq::Contacts::IContact* contact = m_Contacts ? m_Contacts->createContact(-1) : nullptr;
    if (!contact)
        return;
    // The contact belongs to this object, which deletes it here before a new one replaces it, and
    // in the destructor.
    delete m_VoiceMailContact;
    m_VoiceMailContact = contact;
    m_VoiceMailContact->setTemporary(true);
    m_VoiceMailContact->setContactProperty(Orq::Contacts::IContact::CallableNumber, QVariant(number));
    if (!m_ProvidersFactory)
        return;
    m_VoiceMailProvider = m_ProvidersFactory->createActionsProvider(this, true);
    if (!m_VoiceMailProvider)
        return;
    const Orq::Configuration::Config* config = m_Session ? m_Session->configuration() : nullptr;
    m_VoiceMailSource = new Orq::Actions::ContactSourceComposite(config, this);
    // The contact already has its number when it joins the source, and the provider gets the
    // source last, after its actions have been limited to the three kinds of call.
    m_VoiceMailSource->addContact(m_VoiceMailContact);
    m_VoiceMailProvider->setAcceptedActions(
        {Orq::Actions::ActionIds::Call, Orq::Actions::ActionIds::VideoCall, Orq::Actions::ActionIds::VekCall}, false);
    m_VoiceMailProvider->setActionSource(m_VoiceMailSource);
}

void CommunicationsWindowManager::checkVoiceMails()
{
    // No provider means that initVoiceMail stopped early, so there is no number to call.
    if (!m_VoiceMailProvider)
        return;
    const Orq::Configuration::Config* config = m_Session ? m_Session->configuration() : nullptr;
    const bool withSoftphone = config && config->value(Config::SoftphoneCalls).toBool();
    // VekCall is used unless softphone calls are configured. With them, a video call is chosen
    // when that action exists and is enabled, else a plain call.
    int action = Orq::Actions::ActionIds::VekCall;
    if (withSoftphone) {
        Orq::Actions::Action* video = m_VoiceMailProvider->getActionById(Orq::Actions::ActionIds::VideoCall);
        action = video && video->isEnabled() ? Orq::Actions::ActionIds::VideoCall : Orq::Actions::ActionIds::Call;
    }
    m_VoiceMailProvider->triggerAction(action);
}

} // namespace Utils
