// Sign-in, the session's objects and the way back to the login window.
#include "application.h"

#include "Dialogs/message_window.h"
#include "Dialogs/password_change_notification.h"
#include "Providers/default_call_action_provider.h"
#include "Providers/factory.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/preferences_watcher.h"
#include "Utils/Chat/chat_view_warmup.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/ContactNotification/contact_online_player.h"
#include "Utils/MainWindow/presence_helper.h"
#include "Utils/Menu/shortcut_handler.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Shell/image_provider_helper.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "Utils/Shell/zorv_url_handler.h"
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/components/about.h"
#include "libqml/components/loginwindow.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "libqml/window/presence_request_dialog.h"
#include "media_engine_configurator.h"
#include "notificationmanager.h"
#include "tray.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/IPresenceController.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Services/ShortcutDialController.h>
#include <Orq/Services/Xmpp/XmppPresenceController.h>
#include <Orq/Sessions/PasswordChange.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/Sip/BlfHolder.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/Credentials/UserCredentials.h>
#include <Orq/Utils/HeapRoom.h>
#include <Orq/Utils/Location/Handler.h>
#include <Orq/Vek/VekCredentialsControl.h>

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QMetaEnum>

#include <memory>

namespace {

using Config = Orq::Configuration::ConfigId;

// A session that has no configuration counts as having the flag off, so callers can test a flag
// without checking for null first.
bool configValue(const Orq::Sessions::SessionManagerBase& session, Config::Id id)
{
    const Orq::Configuration::Config* config = session.configuration();
    return config && config->value(id).toBool();
}

} // namespace

// The typed name as the service knows it: user part and domain, the rest of a second "@" dropped.
QString Application::signinUserName(const QString& typed, bool* defaultDomain)
{
    QString name = typed;
    *defaultDomain = !typed.contains(QLatin1Char('@'));
    if (!*defaultDomain) {
        // The text holds at least one "@" here, so split() returns two pieces or more and at(1) is
        // valid. "ann@site@x" becomes "ann@site". "ann@" becomes plain "ann", yet defaultDomain
        // stays false because an "@" was typed.
        const QStringList pieces = typed.split(QLatin1Char('@'));
        const QString& user = pieces.at(0);
        const QString& domain = pieces.at(1);
        name = domain.isEmpty() ? user : user + QLatin1Char('@') + domain;
    }
    // The completed name is what signin() looks up in the credentials store and saves as the login
    // name, so both have to go through this function to find the same entry.
    Orq::Utils::Credentials::CredentialsManager::toFullUri(name);
    return name;
}

// Runs when the login window asks to sign in. The user's entry is first written to the store
// without the typed password, then the address is checked, and only then does a copy holding the
// password go to the client. The outcome arrives later, in cbSessionOpened or cbSessionError, and
// these decide through settleSigninPassword what happens to the password.
void Application::signin(QString username, QString password, QString vekAddress)
{
    APP_TRACE_SCOPE();
    using namespace Orq::Utils::Credentials;
    CredentialsManager* manager = m_Client ? m_Client->getCredentialsManager() : nullptr;
    APP_ASSERT_RETURN(manager, );

    bool defaultDomain = true;
    const QString fullName = signinUserName(username, &defaultDomain);

    UserCredentials credentials;
    CredentialsData entry;
    // A user who is already known keeps the stored fields that are not set below, the last
    // accepted password among them. An unknown user starts with an entry that holds just the name.
    if (manager->getCredentials(fullName, credentials))
        entry = credentials.getCredentials(VEK);
    else
        entry.setUsername(fullName);
    entry.setDefaultDomain(defaultDomain);
    entry.setDmUrl(vekAddress);
    // The entry is a separate copy, so a change to it counts only once it is put back with
    // setCredentials(). The same step is repeated below after the password has been set.
    credentials.setCredentials(VEK, entry);

    // With no login window there is no check box to read, and the manager's earlier choice stays
    // as it is.
    if (m_LoginWindow)
        manager->setSavePassword(m_LoginWindow->rememberPasswordChecked());
    manager->setLoginUsername(fullName);
    // The entry keeps what it held until the service answers: the typed password and the
    // Remember choice are stored once the service accepts them (settleSigninPassword).
    manager->updateCredentials(credentials);
    // The settings receive the name as it was typed, for example "ann", while the manager was
    // given the completed one above.
    Orq::Settings::setLoginUsername(manager, username);

    // An address that cannot name a server never reaches the network: saying that the connection
    // failed would send the user to look at the wrong thing.
    if (!Orq::Client::isValidServerAddress(vekAddress)) {
        // The name and the address are already in the store at this point; the password and the
        // request to the service are held back. m_SigninAddress also keeps its earlier value,
        // since this attempt cannot succeed.
        APP_LOG(3) << "Sign-in refused: the server address is not valid";
        showSigninError(tr("Invalid Server Address", "ERROR TITLE for The server address is not valid."),
            tr("The server address is not valid. Enter a host name or an http(s) address of the server, or leave "
               "the field empty for the default server.",
                "ERROR DESCRIPTION The server address is not valid."),
            false);
        return;
    }
    // Kept until the service answers: cbSessionOpened stores it as the address to offer at the
    // next start. A failed attempt is simply overwritten by the next one.
    m_SigninAddress = vekAddress.trimmed();
    // The password is set after updateCredentials() has run, so it exists only in the copy that
    // goes to the client. Moving this line up would store a password that the service has not
    // accepted yet.
    entry.setPassword(password);
    credentials.setCredentials(VEK, entry);
    m_Client->signin(credentials, vekAddress, nullptr);
}

// Turns a session's error into a title and a text for the user, after dropping the stored password
// if the service refused it. It covers failures while signing in as well as those of a session
// that is already open.
void Application::cbSessionError(Orq::Sessions::SessionManagerBase* session,
    Orq::Sessions::SessionManagerBase::State state, Orq::Sessions::SessionManagerBase::Error error)
{
    using Session = Orq::Sessions::SessionManagerBase;
    // Once a session is current, errors of other sessions are ignored. During sign-in
    // m_CurrentSession is still null and errors pass. They also pass for sessions that
    // cbSessionOpened does not make current, which are those of a conference room and those
    // without a main window.
    if (m_CurrentSession && session != m_CurrentSession)
        return;

    const QMetaEnum states = QMetaEnum::fromType<Session::State>();
    const QMetaEnum errors = QMetaEnum::fromType<Session::Error>();
    APP_LOG(4) << "Session error. State=" << states.valueToKey(state) << ", Error=" << errors.valueToKey(error);
    // Only the service's refusal says the password is wrong: a network failure keeps the one
    // accepted last (an automatic sign-in before the network is up must not lose it), and a
    // session lost after it was open says nothing about the password.
    if (state < Session::Operating && error == Session::AuthenticationFailed)
        settleSigninPassword(false);

    // The long second arguments of tr() below are disambiguation texts. Qt uses them as part of
    // the key when it looks up a translation, so rewording one loses the existing translation even
    // if the visible text stays the same.
    QString title;
    QString text;
    bool critical = false;
    switch (error) {
    case Session::NetworkUnavailable:
        title = tr("Connection Error",
            "ERROR TITLE for Client is unable to connect to the server. Check your "
            "internet connection. If the problem persists please contact your service "
            "provider.");
        text = tr("Client is unable to connect to the server. Check your internet connection. If the problem "
                  "persists please contact your service provider.",
            "ERROR DESCRIPTION Client is unable to connect to the server. Check your internet connection. If the "
            "problem persists please contact your service provider.");
        break;
    // Automatic sign-in and password saving are switched off so that the next start does not send
    // the refused password again. Unlike the removal of the password above, this does not depend
    // on the state the session was in. It is also the one case shown as critical.
    case Session::AuthenticationFailed: {
        Orq::Settings settings(Orq::Settings::ApplicationSettings);
        settings.setValue(QStringLiteral("login/autologin"), false);
        settings.setValue(QStringLiteral("login/savepassword"), false);
        critical = true;
        title = tr("Invalid User", "ERROR TITLE for Authentication failed");
        text = tr("Authentication failed", "ERROR DESCRIPTION Authentication failed");
        break;
    }
    case Session::ServerConnectionFailed:
        title = tr("Connection Error",
            "ERROR TITLE for Connection to server failed. Try again later. If the "
            "problem persists please contact your service provider.");
        text = tr("Connection to server failed. Try again later. If the problem persists please contact your "
                  "service provider.",
            "ERROR DESCRIPTION Connection to server failed. Try again later. If the problem persists please "
            "contact your service provider.");
        break;
    case Session::DeviceNotRegistered:
        title = tr("Failed to retrieve configuration",
            "ERROR TITLE for This device is not properly registered. Please contact your system administrator.");
        text = tr("This device is not properly registered. Please contact your system administrator.",
            "ERROR DESCRIPTION This device is not properly registered. Please contact your system administrator.");
        break;
    // Errors without a case of their own are reported as a configuration problem, so a new error
    // value gets this text until it is given a case.
    default:
        title = tr("Login Failed", "ERROR TITLE for Configuration error, please contact your service provider.");
        text = tr("Configuration error, please contact your service provider.",
            "ERROR DESCRIPTION Configuration error, please contact your service provider.");
        break;
    }

    showSigninError(title, text, critical);
}

// Shared by signin(), for an address it refuses, and by cbSessionError. The box is asynchronous:
// the call returns while it is still open, so callers must not expect the user to have read it.
void Application::showSigninError(const QString& title, const QString& text, bool critical)
{
    // The room's windows show the error themselves: nobody is there to close a box.
    if (m_ConferenceRoomMode) {
        // The setup window receives just the text; the title and the critical flag are not used in
        // this mode. Without a setup window nothing is shown from here.
        if (m_ConferenceRoomSetup)
            m_ConferenceRoomSetup->onSignInFailed(text);
        return;
    }

    QPointer<Dialogs::MessageWindow> box = critical
        ? Dialogs::MessageWindow::asynch_critical(title, text, isWindowAlwaysOnTop(), QDialogButtonBox::Ok)
        : Dialogs::MessageWindow::asynch_warning(title, text, isWindowAlwaysOnTop(), QDialogButtonBox::Ok);
    // A lost session's box must stay while the session it reports on is taken down.
    m_WindowManager.unregisterWindow(box);
    m_MessageWindows << box.data();
    // The box goes by itself at the next step of signing in.
    CHECKED_CONNECT(m_Client, &Orq::Client::sessionStateChange, box.data(), &QWidget::close);
}

// Takes the user interface back to the login window while the session still exists;
// cbSessionClosed removes the session's objects afterwards. Besides user actions, the session's
// forceLogout and vekAuthorizationFailed signals lead here.
void Application::startingLogout()
{
    APP_LOG(2) << "Starting logout";
    // cbSessionOpened put menus of the presence helper and of the default call provider into the
    // tray. They are taken out before those objects are deleted with the session.
    if (m_Tray)
        m_Tray->clearMenus();
    m_MenuActionProvider->sessionStateChanged(false);

    // m_MainWindow is a guarded pointer that becomes null when the window is deleted, so
    // cbSessionClosed can delete it again without effect.
    delete m_MainWindow;
    delete m_PresenceRequestDialog;
    // Without a client nothing was signed in and there is no login window to go back to.
    if (!m_Client)
        return;

    // Read before the next step fills m_LoginWindow, because cbActionQuit() is told whether the
    // window was there already or has just been brought back for quitting.
    const bool hadLoginWindow = !m_LoginWindow.isNull();
    if (!hadLoginWindow)
        m_LoginWindow = takeKeptLoginWindow();

    // sender() is the object whose signal is running this slot. A forced logout comes from the
    // session and so takes the sign-out branch. The direct call matters for a window taken back
    // just now: it was connected to the actions during this very signal, and Qt does not run
    // connections made while a signal is being delivered.
    if (sender() == action(Providers::ActionQuit))
        m_LoginWindow->cbActionQuit(hadLoginWindow);
    else
        m_LoginWindow->cbActionSignout();
}

// Builds what a signed-in user needs, in order of dependence: window manager, provider factory,
// menus, main window, and then the links to preferences, add-ins and presence. cbSessionClosed
// takes it down again. Two kinds of session leave early, those configured to have no main window
// and those of a conference room, and for them m_CurrentSession is not set here.
void Application::cbSessionOpened(Orq::Sessions::SessionManagerBase& session)
{
    APP_TRACE_SCOPE();
    using Session = Orq::Sessions::SessionManagerBase;

    // The session's menus go into the tray.
    ensureTray();
    // Done before the early returns below, so an accepted password is settled for every kind of
    // session.
    settleSigninPassword(true);
    // The next start offers the server that took the user in, not one that was typed and failed.
    // A room keeps its own server with the rest of its setup.
    if (!m_ConferenceRoomMode)
        QML::LoginWindow::storeSignedInAddress(m_SigninAddress);
    // The dialog slot runs an event loop of its own until the user closes the box. As a queued
    // call it starts after the signal has been delivered, by which time startingLogout, connected
    // next, has brought back the login window. A direct call would hold up the logout until the
    // box was closed.
    CHECKED_CONNECT(&session, &Session::forceLogout, this, &Application::showForcedLogoutDialog, Qt::QueuedConnection);
    CHECKED_CONNECT(&session, &Session::forceLogout, this, &Application::startingLogout);
    CHECKED_CONNECT(&session, &Session::vekAuthorizationFailed, this, &Application::showAuthorizationFailedDialog,
        Qt::QueuedConnection);
    CHECKED_CONNECT(&session, &Session::vekAuthorizationFailed, this, &Application::startingLogout);

    if (configValue(session, Config::NoMainWindow)) {
        if (m_LoginWindow)
            m_LoginWindow->close();
        showNoTrayNotice();
        return;
    }
    if (m_ConferenceRoomMode) {
        openConferenceRoomSession(session);
        return;
    }

    // Has to precede the steps below that read the member: updateMenuActionsForSession returns at
    // once without it, and createAndShowMainWindow takes the contacts and the line data from it.
    m_CurrentSession = &session;
    // A direct connection makes the session finish its part before the emitting code goes on. A
    // queued call might come too late, as the event loop may not run again during shutdown.
    CHECKED_CONNECT(
        this, &Application::aboutToShutdown, &session, &Session::handleAboutToShutdown, Qt::DirectConnection);

    session.setShortcutDialController(m_ShortcutDialController);
    if (m_ShortcutDialController)
        m_ShortcutDialController->init(&session);
    // This is the overload with the accepted flag. The one that takes just a call number is
    // connected in initApiProvider, to a signal of the communication controller.
    CHECKED_CONNECT(&session, &Session::callStarting, this,
        QOverload<int, bool>::of(&Application::ensureCommunicationControlsAreVisible));
    session.clearManualMyRoomConfigIfOjt();

    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = session.contactsManager();
    if (Orq::Controllers::IPresenceController* presence = session.presenceController())
        CHECKED_CONNECT(
            m_Client, &Orq::Client::sessionClosed, presence, &Orq::Controllers::IPresenceController::uninitialize);

    // The databases are opened only where the configuration allows chat. Both paths lie in the
    // user's settings directory.
    if (configValue(session, Config::Chat))
        session.initCommsDb(m_UserSettingsDir.filePath(QStringLiteral("comms_encrypted.db")),
            m_UserSettingsDir.filePath(QStringLiteral("comms.db")), QString());

    // The table is shared by reference count with the chat views of the previous session.
    if (m_Smileys)
        m_Smileys->release();
    // The count taken here is Application's own, and cbSessionClosed gives it back. Chat views
    // take theirs separately, so the table lives until the last holder releases it; it must not be
    // deleted directly.
    m_Smileys = new Orq::Models::SmileysPtr;
    m_Smileys->addRef();

    // The manager and the provider factory need each other. The manager is therefore constructed
    // first, the factory receives it in its constructor, and Initialize() further down gives the
    // factory to the manager. Until then the manager is only half set up.
    m_CommWindowManager = new Utils::CommunicationsWindowManager(m_NotificationManager, contacts, m_PreferencesWatcher);
    CHECKED_CONNECT(m_CommWindowManager,
        QOverload<Utils::Settings::SettingsPageType::Value, Utils::Settings::SettingsSectionType::Value,
            Utils::Settings::SettingsItemTextId::Value>::of(&Utils::CommunicationsWindowManager::openPreferences),
        this,
        QOverload<Utils::Settings::SettingsPageType::Value, Utils::Settings::SettingsSectionType::Value,
            Utils::Settings::SettingsItemTextId::Value>::of(&Application::openPreferences));

    // A sound when a contact comes online, for ordinary user sessions.
    if (session.kind() == 1)
        m_ContactOnlinePlayer = new Utils::ContactNotification::ContactOnlinePlayer(&session);

    m_ProvidersFactory = new Providers::Factory(&session, contacts, m_CommWindowManager);

    if (m_SettingsModel) {
        // Connected before configure(), so that the controller does not miss items the model
        // reports while it is being configured for the session.
        if (m_ApiProviderController)
            CHECKED_CONNECT(m_SettingsModel, &Utils::Settings::SettingsModel::itemsCollected, m_ApiProviderController,
                &Orq::ApiProvider::Controller::setSettingCache);
        m_SettingsModel->configure(&session);
    }
    if (Orq::Sessions::PasswordChange* passwordChange = Orq::Sessions::PasswordChange::of(&session))
        passwordChange->setCredentialsManager(m_Client->getCredentialsManager());

    if (m_NotificationManager)
        m_NotificationManager->setActionsProviderFactory(m_ProvidersFactory);

    // The watcher on the actions' side notices that there are too many sessions, and the
    // communication controller is the one that can make room, so the two are joined here. Either
    // may be null, in which case there is nothing to join.
    if (Orq::Actions::CommsSessionWatcherEnabler* watcher = m_ProvidersFactory->getCommsSessionWatcherEnabler()) {
        if (Orq::Controllers::CommsSessionController* comms = session.commsSessionController())
            CHECKED_CONNECT(watcher, &Orq::Actions::CommsSessionWatcherEnabler::commsSessionsLimitExceeded, comms,
                &Orq::Controllers::CommsSessionController::makeRoomFor);
    }

    // The second half of the manager's set-up, possible now that the factory and the smileys
    // exist.
    m_CommWindowManager->Initialize(session, m_ProvidersFactory, m_Smileys);
    // Needs both m_CurrentSession and m_ProvidersFactory; called earlier it would leave out the
    // actions that come from the factory.
    updateMenuActionsForSession();
    m_ImageProviderHelper->addSessionImageProviders(m_ProvidersFactory);
    if (m_ShortcutHandler)
        m_ShortcutHandler->enableSessionShortcuts(session.configuration());

    // Usually null here, since cbSessionClosed removes the provider. The delete covers a session
    // that opens while one is still left over.
    delete m_DefaultCallProvider;
    m_DefaultCallProvider = new Providers::DefaultCallActionProvider(this);
    // The connection comes before initialize(), so that the controller also hears of a selection
    // made during it.
    if (m_ApiProviderController)
        CHECKED_CONNECT(m_DefaultCallProvider.data(), &Providers::DefaultCallActionProvider::defaultCallActionChanged,
            m_ApiProviderController, &Orq::ApiProvider::Controller::updateSettingCacheForDefaultDialService);
    m_DefaultCallProvider->initialize(m_ProvidersFactory);

    // Clears m_LoginWindow, which must happen before the main window is used:
    // showAndActivateWindow prefers a login window to the main one, and the Open action would
    // otherwise bring both forward.
    keepLoginWindowForSignout();
    createAndShowMainWindow();
    initExternalServiceVerification();
    m_ProvidersFactory->showOutlookFirstRunDialog();
    // A link that came before the sign-in is pursued now.
    if (m_UrlHandler)
        m_UrlHandler->initialize(&session);

    if (m_PreferencesWatcher) {
        if (Orq::Controllers::CommsSessionController* comms = session.commsSessionController())
            CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, comms,
                &Orq::Controllers::CommsSessionController::preferencesChanged);
        CHECKED_CONNECT(
            m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, &session, &Session::preferencesChanged);
        if (Orq::MyRoom::Controller* room = session.myroomController())
            CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, room,
                &Orq::MyRoom::Controller::preferencesChanged);
    }

    // The configurator takes references to the preferences watcher and the video handler, so it is
    // made only if the whole chain from the call controller to audio and video exists. Although
    // Application is its parent, cbSessionClosed deletes it earlier, because the handlers belong
    // to the session.
    if (m_PreferencesWatcher) {
        Orq::MediaEngine::CallController* calls = session.callController();
        Orq::MediaEngine::MediaHandlerBase* media = calls ? calls->getMediaHandler() : nullptr;
        Orq::MediaEngine::IMediaHandlerAudio* audio = calls ? calls->GetMediaHandlerAudio() : nullptr;
        Orq::MediaEngine::IMediaHandlerVideo* video = media ? media->GetMediaHandlerVideo() : nullptr;
        if (audio && video)
            m_MediaEngineConfigurator
                = new MediaEngineConfigurator(*m_PreferencesWatcher, audio, *video, &session, this);
    }

    // The action outlives the session, and this function runs at each sign-in. Without
    // Qt::UniqueConnection the slot would be called twice per click in the second session, three
    // times in the third, and so on.
    if (QAction* onTop = action(Providers::ActionAlwaysOnTop))
        CHECKED_CONNECT(onTop, &QAction::triggered, this, &Application::cbAlwaysOnTop, Qt::UniqueConnection);

    if (Utils::AggregationEnabler* enabler = m_ProvidersFactory->getCallSettingsEnabler()) {
        if (QAction* incoming = action(Providers::ActionIncomingCalls))
            enabler->aggregate(incoming);
        if (QAction* outgoing = action(Providers::ActionOutgoingCalls))
            enabler->aggregate(outgoing);
    }

    // The check on the left guards the call, because initApiProvider uses the controller without
    // testing it. The call also has to follow createAndShowMainWindow, since requests for a guest
    // link are connected to the main window.
    const bool apiAccepted = m_ApiProviderController && initApiProvider(session, contacts);

    if (Utils::PresenceHelper* presence = m_ProvidersFactory->getPresenceHelper()) {
        if (m_Tray)
            m_Tray->addMenu(presence->availabilityMenu());
        connectLocations(session, presence);
        Orq::Contacts::IContact* own = contacts ? contacts->getContact(0) : nullptr;
        // Add-ins may set the user's own presence and status text only if the controller accepted
        // the session and contact 0, taken here as the user's own, has presence data.
        if (apiAccepted && own && own->presence()) {
            CHECKED_CONNECT(m_ApiProviderController, &Orq::ApiProvider::Controller::setPresence, own->presence(),
                qOverload<int>(&Orq::Presence::PresenceData::publishInternalPresence));
            CHECKED_CONNECT(m_ApiProviderController, &Orq::ApiProvider::Controller::setFreeText, own->presence(),
                &Orq::Presence::PresenceData::setStatusText);
        }
    }
    if (m_ApiProviderController && m_CommWindowManager)
        CHECKED_CONNECT(m_ApiProviderController, &Orq::ApiProvider::Controller::callVoicemail, m_CommWindowManager,
            &Utils::CommunicationsWindowManager::checkVoiceMails);

    if (m_MainWindow) {
        CHECKED_CONNECT(m_DefaultCallProvider.data(), &Providers::DefaultCallActionProvider::defaultCallActionChanged,
            m_MainWindow.data(), &QML::MainWindow::setDefaultAction);
        // The provider was initialized before the connection above was made, so its first
        // selection could not reach the window by signal; it is handed over once directly.
        m_MainWindow->setDefaultAction(m_DefaultCallProvider->getSelectedAction());
        if (m_Tray) {
            if (QMenu* dialing = m_DefaultCallProvider->getMenu())
                m_Tray->addMenu(dialing);
        }
    }
}

// Binds the add-in controller to the open session and returns false if the controller does not
// accept it, in which case none of the connections below are made. The controller outlives the
// session, so cbSessionClosed has to undo by hand the links to other long-lived objects.
bool Application::initApiProvider(
    Orq::Sessions::SessionManagerBase& session, const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts)
{
    using Controller = Orq::ApiProvider::Controller;
    // connectLoginWindow ties the login window to the controller's command to show the client. A
    // login window that is still current must stop listening, or it would come forward together
    // with the main window.
    if (m_LoginWindow)
        disconnect(m_ApiProviderController, nullptr, m_LoginWindow.data(), nullptr);
    // The add-ins window comes with the first connector (see initialize), not with the session.
    if (!m_ApiProviderController->Initialize(contacts, &session, session.configuration()))
        return false;
    // The command goes through the Open action, to which the main window is already connected, so
    // an add-in and a user's click take the same path.
    if (QAction* open = action(Providers::ActionOpenApplication))
        CHECKED_CONNECT(m_ApiProviderController, &Controller::showClientWindowCommand, open, &QAction::trigger);
    CHECKED_CONNECT(
        m_ApiProviderController, &Controller::communicationAttempt, this, &Application::showAndActivateWindow);
    // Requests from add-ins go straight to the session's communication controller. Qt drops these
    // connections when that controller is destroyed, which is why cbSessionClosed does not list
    // them.
    if (Orq::Controllers::CommsSessionController* comms = session.commsSessionController()) {
        using Comms = Orq::Controllers::CommsSessionController;
        CHECKED_CONNECT(m_ApiProviderController, &Controller::createCall, comms, &Comms::createCall);
        CHECKED_CONNECT(
            comms, &Comms::callStarting, this, QOverload<int>::of(&Application::ensureCommunicationControlsAreVisible));
        CHECKED_CONNECT(
            m_ApiProviderController, &Controller::createChat, comms, QOverload<const QString&>::of(&Comms::createChat));
        CHECKED_CONNECT(
            m_ApiProviderController, &Controller::createWebCollabSession, comms, &Comms::createWebCollabSession);
        CHECKED_CONNECT(m_ApiProviderController, &Controller::initiatingCommunication, comms,
            &Comms::setApiInitiatingCommunication);
        CHECKED_CONNECT(
            m_ApiProviderController, &Controller::activateSession, comms, &Comms::handleActivateSessionOfCall);
        CHECKED_CONNECT(
            m_ApiProviderController, &Controller::setCommunicationControls, comms, &Comms::setApiCommunicationControls);
        CHECKED_CONNECT(m_ApiProviderController,
            QOverload<Orq::Contacts::ContactPtr, const QString&>::of(&Controller::createMyRoomSession), comms,
            &Comms::createMyRoomSessionWith);
    }
    // There are two createMyRoomSession signals: the one with a contact goes to the communication
    // controller above, the one with just a string goes to the session.
    CHECKED_CONNECT(m_ApiProviderController, QOverload<const QString&>::of(&Controller::createMyRoomSession), &session,
        &Orq::Sessions::SessionManagerBase::createMyRoomSession);
    // The main window's room helper fetches the link; the session hands it back to the add-in.
    if (m_MainWindow)
        CHECKED_CONNECT(m_ApiProviderController, &Controller::requestGuestJoinLink, m_MainWindow.data(),
            &QML::MainWindow::getInvitation);
    CHECKED_CONNECT(&session, &Orq::Sessions::SessionManagerBase::guestJoinLinkReceived, m_ApiProviderController,
        &Controller::guestJoinLinkReceived);
    return true;
}

// Links the locations known to the service with the presence helper. Reports of the location
// handler and of the presence controller flow to the helper, and a change made in the helper flows
// back to the service.
void Application::connectLocations(Orq::Sessions::SessionManagerBase& session, Utils::PresenceHelper* helper)
{
    Orq::Controllers::IPresenceController* presence = session.presenceController();
    if (!presence)
        return;
    if (Orq::Utils::Location::Handler* handler = session.locationHandler()) {
        CHECKED_CONNECT(handler, &Orq::Utils::Location::Handler::soapActionLocationReceived, helper,
            &Utils::PresenceHelper::cbSoapActionLocationReceived);
        CHECKED_CONNECT(handler, &Orq::Utils::Location::Handler::pubsubLocationReceived, helper,
            &Utils::PresenceHelper::cbXmppLocationReceived);
    }
    // The controller's own location report is used only in this presence mode; otherwise the
    // location handler above is the source.
    if (presence->usesSuperPresence())
        CHECKED_CONNECT(presence, &Orq::Controllers::IPresenceController::ownLocationReceived, helper,
            &Utils::PresenceHelper::onOwnLocationReceived);
    // The reverse direction exists only for the XMPP controller. For another kind the cast gives
    // null and the helper's changes are not connected.
    if (auto* xmpp = qobject_cast<Orq::Services::Xmpp::XmppPresenceController*>(presence))
        CHECKED_CONNECT(helper, &Utils::PresenceHelper::ownLocationChanged, xmpp,
            &Orq::Services::Xmpp::XmppPresenceController::ownLocationChanged);
}

void Application::cbActionAbout()
{
    // The window is kept after its first use, so choosing the command again shows the same one.
    // raise() brings it up if it is already open behind other windows.
    if (!m_AboutWindow)
        m_AboutWindow = new QML::About(m_ShortcutHandler, isWindowAlwaysOnTop(), nullptr);
    m_AboutWindow->show();
    m_AboutWindow->raise();
}

// Takes down what cbSessionOpened built, users before the objects they use, and then makes sure
// that a login window is there. It runs after a sign-out, when startingLogout has already done
// part of the work, and also when a session ends by itself, so each step must cope with objects
// that are already gone.
void Application::cbSessionClosed(Orq::Sessions::SessionManagerBase& session)
{
    APP_LOG(2) << "Session closed";
    if (m_ConferenceRoomMode) {
        closeConferenceRoomSession();
        return;
    }
    delete m_MediaEngineConfigurator.data();
    // The member is cleared before the object is deleted, so code that runs during the deletion
    // finds null and not a half-destroyed object. The default call provider is treated the same
    // way below.
    Utils::ZorvUrlHandler* urlHandler = m_UrlHandler;
    m_UrlHandler = nullptr;
    delete urlHandler;

    // After a sign-out startingLogout has already deleted the window. It is still here when the
    // session was lost without one.
    delete m_MainWindow;
    delete m_PresenceRequestDialog;
    if (m_ShortcutHandler)
        m_ShortcutHandler->disableSessionShortcuts();
    // The image providers were added from the factory, so they have to leave the engine before the
    // factory is deleted below.
    m_ImageProviderHelper->removeSessionImageProviders();

    if (m_ApiProviderController) {
        // The model and the controller both outlive the session. A connection left in place would
        // be joined by a second one at the next sign-in, and each report would then arrive twice.
        if (m_SettingsModel)
            disconnect(m_SettingsModel, &Utils::Settings::SettingsModel::itemsCollected, m_ApiProviderController,
                &Orq::ApiProvider::Controller::setSettingCache);
        if (m_CurrentSession)
            disconnect(m_CurrentSession.data(), &Orq::Sessions::SessionManagerBase::guestJoinLinkReceived,
                m_ApiProviderController, &Orq::ApiProvider::Controller::guestJoinLinkReceived);
        // The next session connects these again.
        disconnect(m_ApiProviderController, &Orq::ApiProvider::Controller::communicationAttempt, this,
            &Application::showAndActivateWindow);
        if (QAction* open = action(Providers::ActionOpenApplication))
            disconnect(m_ApiProviderController, &Orq::ApiProvider::Controller::showClientWindowCommand, open,
                &QAction::trigger);
        // Comes after the disconnects, so that signals given off while the controller closes down
        // no longer reach the objects cut off above.
        m_ApiProviderController->Uninitialize();
    }

    if (m_CurrentSession)
        disconnect(m_CurrentSession.data(), &Orq::Sessions::SessionManagerBase::callStarting, this,
            QOverload<int, bool>::of(&Application::ensureCommunicationControlsAreVisible));

    // The window manager goes first because Initialize() gave it the factory; this is the reverse
    // of the order in which the two were made.
    delete m_CommWindowManager;
    m_CommWindowManager = nullptr;
    delete m_ProvidersFactory;
    m_ProvidersFactory = nullptr;
    delete m_ContactOnlinePlayer;
    m_ContactOnlinePlayer = nullptr;
    // Chat views that outlive the session hold their own count.
    if (m_Smileys)
        m_Smileys->release();
    m_Smileys = nullptr;

    // Cleared only after the disconnects that need the pointer. The deferred cleanup below also
    // relies on it: a value that is not null there means that a new session has opened.
    m_CurrentSession = nullptr;

    // A login window is present if startingLogout brought it back, and then only the menus need
    // resetting. If the session ended by itself, the kept window is fetched and shown;
    // takeKeptLoginWindow also detaches the settings model from the session.
    if (m_LoginWindow) {
        resetMenuActionsToLogin();
    } else {
        m_LoginWindow = takeKeptLoginWindow();
        showLoginWindow(false);
    }

    Providers::DefaultCallActionProvider* defaultCall = m_DefaultCallProvider;
    m_DefaultCallProvider = nullptr;
    delete defaultCall;

    // The session's windows are gone with it; their types go too, and the sign-in's windows are
    // compiled afresh, so that the heap the session grew can be given back whole.
    connect(
        &session, &QObject::destroyed, this,
        [this] {
            // A sign-in that came first, or comes meanwhile, uses the types and the heap.
            if (m_CurrentSession)
                return;
            // The callback may run later than this call, so it tests for a new session again
            // before it touches the heap or compiles the sign-in windows.
            m_SharedQmlEngine->releaseTypes([this] {
                if (m_CurrentSession)
                    return;
                compileSigninWindowsAhead();
                Orq::Utils::HeapRoom::giveBack();
            });
        },
        Qt::QueuedConnection);
}

// Switches the menus to the signed-in state. The part that needs the provider factory is skipped
// as long as there is none.
void Application::updateMenuActionsForSession()
{
    if (!m_CurrentSession)
        return;
    m_MenuActionProvider->updateSessionActions(m_CurrentSession);
    m_MenuActionProvider->updateContactListActions(m_CurrentSession);
    m_MenuActionProvider->sessionStateChanged(true);
    if (m_ProvidersFactory)
        m_MenuActionProvider->initialize(m_ProvidersFactory);
}

// Brings the controls of a call into view. The window manager is tried first; if it cannot show
// them, the main window comes forward, but only for an accepted call. So call 7 with
// accepted=false leaves the main window alone when the manager returns false.
void Application::ensureCommunicationControlsAreVisible(int callId, bool accepted)
{
    APP_LOG(1) << "callId: " << callId << ", accepted: " << accepted;
    if (!m_CommWindowManager)
        return;
    if (m_CommWindowManager->ensureCommunicationControlsAreVisible(callId, accepted))
        return;
    if (!accepted)
        return;
    if (m_MainWindow)
        m_MainWindow->doShowAndActivate(true);
}

// Makes two separate decisions for a starting call: whether the program comes to the front, and
// whether a dial pad is shown. The second is taken even if an add-in has claimed the controls, and
// it needs a configuration whose policy matches.
void Application::ensureCommunicationControlsAreVisible(int callId)
{
    APP_TRACE_SCOPE();
    const Orq::Controllers::CommsSessionController* comms
        = m_CurrentSession ? m_CurrentSession->commsSessionController() : nullptr;
    // An add-in that shows the call's controls keeps the program where it is, but the dial pad
    // the configuration asks for is still the program's.
    if (comms && comms->hasApiCommunicationControls())
        APP_LOG(1) << "An add-in shows the controls of call " << callId;
    else if (m_CommWindowManager && !m_CommWindowManager->areCommunicationControlsVisible(callId))
        showAndActivateWindow();
    const Orq::Configuration::Config* config = getConfig();
    if (!config || !matchesShowPolicy(config->value(Config::DialpadShowPolicy).toString()))
        return;
    // The call's own dial pad where its window or tab shows, else the main window's.
    if (m_CommWindowManager && m_CommWindowManager->activateDialpad(callId))
        return;
    if (m_MainWindow)
        m_MainWindow->showDialpad();
}

// Creates the main window, connects it and only then shows it, so that no signal caused by showing
// it is lost. Afterwards come the team telephony window and the dialog for presence requests, both
// fed by the current session.
void Application::createAndShowMainWindow()
{
    m_MainWindow = new QML::MainWindow(m_Client, m_ProvidersFactory, m_MenuActionProvider, m_CommWindowManager,
        m_SettingsModel, isWindowAlwaysOnTop(), nullptr);
    QML::MainWindow* window = m_MainWindow;

    CHECKED_CONNECT(m_ShortcutDialController, &Orq::Services::ShortcutDialController::callToAddress, window,
        &QML::MainWindow::onShortcutCallTriggered);
    CHECKED_CONNECT(window, &QML::MainWindow::zorvLinkClicked, this, &Application::cbZorvLinkClicked);
    CHECKED_CONNECT(window, &QML::MainWindow::openSettingsPage, this,
        QOverload<Utils::Settings::SettingsPageType::Value, Utils::Settings::SettingsSectionType::Value,
            Utils::Settings::SettingsItemTextId::Value>::of(&Application::openPreferences));
    if (QAction* open = action(Providers::ActionOpenApplication))
        CHECKED_CONNECT(open, &QAction::triggered, window, &QML::MainWindow::showAndActivate);
    if (m_PreferencesWatcher)
        CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, window,
            &QML::MainWindow::preferencesChanged);
    if (m_CurrentSession) {
        if (Orq::Contacts::Contacts* contacts = m_CurrentSession->contactsManager().data()) {
            CHECKED_CONNECT(contacts, &Orq::Contacts::Contacts::groupAdded, window, &QML::MainWindow::hasGroupsChanged);
            CHECKED_CONNECT(
                contacts, &Orq::Contacts::Contacts::groupRemoved, window, &QML::MainWindow::hasGroupsChanged);
            CHECKED_CONNECT(contacts, &Orq::Contacts::Contacts::furiganaSelectedChanged, window,
                &QML::MainWindow::onFuriganaSelectedChanged);
        }
    }
    CHECKED_CONNECT(m_Client, &Orq::Client::sessionClosed, window, &QML::MainWindow::cbSessionClosed);
    CHECKED_CONNECT(this, &Application::customHubUrlClicked, window, &QML::MainWindow::customHubUrlClicked);

    window->activate();
    // A minimized window may not draw a frame, so nothing waits for one here: the memory is
    // released at once, and the chat views are not compiled ahead.
    if (m_CurrentSession && configValue(*m_CurrentSession, Config::StartMinimized)) {
        window->showMinimized();
        Orq::Utils::HeapRoom::release();
    } else {
        window->show();
        // The sign-in's burst of memory ends with the window's first frame; the first chat's windows
        // are compiled then, while the user looks at the list, rather than when a chat opens.
        auto framed = std::make_shared<QMetaObject::Connection>();
        *framed = connect(
            window, &QQuickWindow::frameSwapped, this,
            [this, framed] {
                // frameSwapped comes with every frame, and this work belongs to the first. The
                // shared handle lets the lambda end its own connection. The handle is allocated
                // before connect() returns its value, because the lambda has to capture it by
                // then. The queued connection also brings the work to this object's thread, as Qt
                // may emit the signal from its render thread.
                disconnect(*framed);
                Orq::Utils::HeapRoom::release();
                m_SharedQmlEngine->compileAhead({QString::fromLatin1(QML::CommunicationsWindow::KQmlUrl),
                    QStringLiteral("qrc:/windows/Chat/ChatView.qml")});
                // What the chat view loads when first made and drawn, loaded once and unseen after the compiling.
                Utils::ChatViewWarmup::startOnce(m_SharedQmlEngine);
            },
            Qt::QueuedConnection);
    }

    // The team telephony window comes when the service has reported the lines, which it may have done.
    if (Orq::Sessions::Sip::Utils::BlfHolder* blf = m_CurrentSession ? m_CurrentSession->getBlf() : nullptr) {
        if (blf->enabled()) {
            CHECKED_CONNECT(blf, &Orq::Sessions::Sip::Utils::BlfHolder::blfControllerAvailable, window,
                &QML::MainWindow::createBlfWindow);
            // Covers a controller that was there before the connection was made, for which the
            // signal may not come again.
            if (m_CurrentSession->getBlfController())
                window->createBlfWindow(true);
        }
    }

    Orq::Contacts::Contacts* contacts = m_CurrentSession ? m_CurrentSession->contactsManager().data() : nullptr;
    // The dialog shows the contact model of this session. It is deleted at logout together with
    // the main window, so the next session makes a new one for its own contacts.
    if (contacts && !m_PresenceRequestDialog)
        m_PresenceRequestDialog = new QML::PresenceRequestDialog(
            contacts->getModel(Orq::Contacts::Contacts::PresenceRequests), isWindowAlwaysOnTop());
}

QML::PresenceRequestDialog* Application::getPresenceRequestDialog() const
{
    return m_PresenceRequestDialog;
}

// Brings exactly one window forward, the first that exists in this order. The login window ranks
// before the main one, and so it is the window shown whenever both are present.
void Application::showAndActivateWindow()
{
    if (m_ConferenceRoomSetup) {
        m_ConferenceRoomSetup->showAndActivate();
    } else if (m_ConferenceRoomWindow) {
        m_ConferenceRoomWindow->showAndActivate();
    } else if (m_LoginWindow) {
        APP_LOG(1) << "Showing login dialog";
        m_LoginWindow->showAndActivate();
    } else if (m_MainWindow) {
        APP_LOG(1) << "Showing main window";
        m_MainWindow->showAndActivate();
    }
}

// Blocks its caller until the box is closed, although the box itself is asynchronous. Other events
// are handled meanwhile, including the end of the session, so a caller must not assume afterwards
// that session objects it knew before still exist.
void Application::showSignedOutNotice(const QString& title, const QString& text)
{
    // The session ends while the box is open; the box that explains the end must not go with it.
    QPointer<Dialogs::MessageWindow> box
        = Dialogs::MessageWindow::asynch_information(title, text, isWindowAlwaysOnTop(), 0, QDialogButtonBox::Ok);
    m_WindowManager.unregisterWindow(box);
    m_MessageWindows << box.data();
    // Returns when the user has closed the box, as a modal box would.
    QEventLoop loop;
    CHECKED_CONNECT(box.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    // If the box is already gone, its destroyed signal has passed and nothing would ever end the
    // loop, so the loop is not started.
    if (box)
        loop.exec();
}

void Application::showForcedLogoutDialog()
{
    // A room device signs itself in again; nobody is there to close a box.
    if (m_ConferenceRoomMode)
        return;
    showSignedOutNotice(tr("Forced Logout"),
        tr("You have been signed out due to signing in from another %1 client.")
            .arg(QCoreApplication::applicationName()));
}

void Application::showAuthorizationFailedDialog()
{
    showSignedOutNotice(tr("Signed Out",
                            "ERROR TITLE for You have been signed out. Either your login information has changed or "
                            "there was a server error. Sign in again, or contact your service provider if the "
                            "problem persists."),
        tr("You have been signed out. Either your login information has changed or there was a server error. Sign "
           "in again, or contact your service provider if the problem persists.",
            "ERROR DESCRIPTION You have been signed out. Either your login information has changed or there was a "
            "server error. Sign in again, or contact your service provider if the problem persists."));
}

void Application::cbAlwaysOnTop()
{
    // Also the user's choice for the main window, which a window opened now would follow too. The
    // command carries it: the main window may hear the command after this.
    const QAction* command = action(Providers::ActionAlwaysOnTop);
    const bool onTop = isWindowAlwaysOnTop() || (command && command->isChecked());
    // The availability-request window is no window of the factory: it follows the switch here.
    if (m_PresenceRequestDialog)
        m_PresenceRequestDialog->setAlwaysOnTop(onTop);
    // The factory exists only during a session; outside one, the setting has no session windows to
    // reach.
    if (m_ProvidersFactory)
        m_ProvidersFactory->setWindowAlwaysOnTop(onTop);
}

Providers::DefaultCallActionProvider* Application::getDefaultCallActionProvider() const
{
    return m_DefaultCallProvider;
}

// Null before sign-in and again as soon as startingLogout runs, which is earlier than the end of
// the session. Callers have to test the result each time.
QML::MainWindow* Application::getMainWindow() const
{
    return m_MainWindow;
}

// Valid only while a session is open. cbSessionClosed deletes the factory, so the pointer must not
// be kept beyond that.
Providers::Factory* Application::providersFactory() const
{
    return m_ProvidersFactory;
}

// Opens the password notice. A count of zero or more means that the password will expire, a
// negative one that it has expired: 0 still shows the expiring notice, -1 the expired one. Nothing
// is shown if no profile address is configured.
void Application::checkIfPasswordUpdateNeeded(int days)
{
    const Orq::Configuration::Config* config = getConfig();
    if (!config || config->value(Config::ProfileUrl).toString().isEmpty()) {
        APP_LOG(4) << "Vek profile path not configured";
        return;
    }
    Orq::Utils::Credentials::CredentialsManager* manager = m_Client->getCredentialsManager();
    if (!manager)
        return;
    // There is one notice at a time. An open one is brought forward as it stands, without applying
    // the new count of days.
    if (m_PasswordChangeNotification) {
        m_PasswordChangeNotification->showAndActivate();
        return;
    }

    using Popup = Dialogs::PasswordChangeNotification;
    // May be null, because the notice can also appear before a session is open. The popup is told
    // so through the flag, and the connections to the session's credentials control are then left
    // out.
    Orq::Sessions::SessionManagerBase* session = m_CurrentSession;
    auto* popup = new Popup(m_Client->getUserCredentials(), Orq::Utils::Credentials::VEK, session != nullptr,
        isWindowAlwaysOnTop(), nullptr);
    m_PasswordChangeNotification = popup;
    // Direct connections: the credentials are no registered meta-type.
    CHECKED_CONNECT(
        popup, &Popup::saveCredentials, manager, &Orq::Utils::Credentials::CredentialsManager::addCredentials);
    CHECKED_CONNECT(popup, &Popup::sendCredentials, m_Client, &Orq::Client::sendCredentials);
    CHECKED_CONNECT(popup, QOverload<bool>::of(&Popup::pwdUpdateFailedOrCancelled), m_Client,
        QOverload<bool>::of(&Orq::Client::pwdUpdateFailedOrCancelled));
    CHECKED_CONNECT(popup, &Popup::pwdUpdateSuccessful, m_Client, &Orq::Client::pwdUpdateSuccessful);
    CHECKED_CONNECT(popup, &Popup::openSettings, this,
        QOverload<Utils::Settings::SettingsPageType::Value, Utils::Settings::SettingsSectionType::Value,
            Utils::Settings::SettingsItemTextId::Value>::of(&Application::openPreferences));
    // The popup sends its requests through the client, and these two signals carry the answer
    // back, so the popup can stay open until the result is known.
    CHECKED_CONNECT(m_Client, &Orq::Client::passwordChangeResult, popup, &Popup::passwordChangeResult);
    CHECKED_CONNECT(m_Client, &Orq::Client::pwdUpdateNetworkError, popup, &Popup::pwdUpdateNetworkError);
    if (session) {
        if (Orq::Vek::VekCredentialsControl* control = session->credentialsControl()) {
            // Both slots answer the same signal, and Qt calls them in the order of connection: the
            // time of cancelling is stored before the notification is removed.
            CHECKED_CONNECT(popup, &Popup::expiryNotifyCancelled, control,
                &Orq::Vek::VekCredentialsControl::storeNotificationCancelledTimeStamp);
            CHECKED_CONNECT(popup, &Popup::expiryNotifyCancelled, control,
                &Orq::Vek::VekCredentialsControl::removeExpiryNotification);
        }
    }
    if (days >= 0)
        popup->showPasswordExpiring();
    else
        popup->showPasswordExpired();
}
