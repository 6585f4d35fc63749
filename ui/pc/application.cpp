/*
 * Runs the softphone's process: it builds the shared helpers, the menu actions, the client, the
 * windows and the tray, connects them and takes them down again. The constructor does what needs
 * no client and stops early in a second instance. initialize then creates the client, installs the
 * language and opens the login window or the conference room, putting slow work off until the
 * first frame. Requests such as sign-out, quit and options travel as menu actions, so action()
 * links the windows and the tray to these methods. The destructor's order matters, because session
 * objects must go before the client.
 */
#include "application.h"

#include "Dialogs/message_window.h"
#include "Providers/default_call_action_provider.h"
#include "Providers/factory.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/application_icon.h"
#include "Utils/Base/preferences_watcher.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Comms/window_manager_call_helper.h"
#include "Utils/ContactNotification/contact_online_player.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/shortcut_handler.h"
#include "Utils/Settings/settings_file_notice.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/Shell/command_line.h"
#include "Utils/Shell/image_provider_helper.h"
#include "Utils/Shell/qml_help_interface.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "Utils/Shell/zorv_link.h"
#include "Utils/Shell/zorv_url_handler.h"
#include "i18n.h"
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/components/Xmpp/xmpp_debug_console.h"
#include "libqml/components/about.h"
#include "libqml/components/connector_notification.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/session_debug_window.h"
#include "libqml/items/qml_tool_tip.h"
#include "libqml/utils/qml_helper.h"
#include "libqml/window/main_window.h"
#include "libqml/window/presence_request_dialog.h"
#include "libqml/window/qml_window.h"
#include "notificationmanager.h"
#include "tray.h"

#include <Orq/ApiProvider/ConnectorData.h>
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Services/ShortcutDialController.h>
#include <Orq/Utils/Path.h>
#include <Os/Registry.h>

#include <QAction>
#include <QDrag>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QQmlEngine>
#include <QSessionManager>
#include <QTranslator>
#include <QVector>

#include <memory>

const char* const Application::KOrganizationName = "Quorvandel";
const char* const Application::KOrganizationDomain = "quorvandel.example";
const char* const Application::KApplicationName = "Quorvandel Softphone";
const char* const Application::KMutexName = "Quorvandel Softphone-{632A3482-0302-4882-8842-11A40901DF3B}";
const char* const Application::KUrlArgumentPrefix = Utils::KZorvArgumentPrefix;
const char* const Application::KDisableBreakpad = Utils::CommandLine::KDisableBreakpad;
const char* const Application::KLanguageKey = "settings/language/active";
const char* const Application::KConferenceRoomOption = Utils::CommandLine::KConferenceRoomOption;

namespace {

const quint32 KMaxHandOverBytes = 64 * 1024;
// Put into the environment by the web engine when its first view is made.
const char* const KWebEngineVariable = "force_s3tc_enable";

// True while startDrag waits inside exec, whose own event loop could otherwise let a second drag
// begin.
bool g_DragRunning = false;

QString dataFolder()
{
    return Orq::Utils::Path::writableDataPath();
}

} // namespace

Application::Application(int& argc, char** argv)
    : QtSingleApplication(QString::fromLatin1(Utils::CommandLine::KApplicationId), argc, argv)
{
    // The web engine adds this variable with its first view, while the media back end may be loading
    // on another thread and reading the environment; adding a variable can move the environment under
    // that read. Set now, the engine only replaces its value.
    if (!qEnvironmentVariableIsSet(KWebEngineVariable))
        qputenv(KWebEngineVariable, "true");
    // The current limits are read first so that only the frame size changes; it becomes 64 * 1024
    // = 65536 bytes.
    ConnectionLimits limits = connectionLimits();
    limits.maxFrameSize = KMaxHandOverBytes;
    setConnectionLimits(limits);

    // The names come before the paths and the log, because Qt derives its default settings and
    // data locations from them.
    setApplicationNames();
    createSettingsPaths();
    setupLogConfiguration(dataFolder());
    initLogging();
    // A second start only hands its command line to the running instance (main) and ends: it
    // builds nothing of its own.
    if (isRunning())
        return;

    m_ImageProviderHelper = new Utils::ImageProviderHelper(this);
    m_ShortcutDialController = new Orq::Services::ShortcutDialController(this);
    CHECKED_CONNECT(m_ShortcutDialController, &Orq::Services::ShortcutDialController::callToAddress, this,
        &Application::onShortcutCallTriggered);
    m_SharedQmlEngine = new Utils::SharedQmlEngineHelper(this);
    // From here on action() can return something; the connection to ActionQuit at the end of this
    // constructor and the client made in createClient both depend on it.
    createMenuProviderAndActions();

    Orq::Utils::SystemInfo::logSystemData();
    APP_LOG(2) << "QT_LOGGING_RULES is set to: " << QString::fromLocal8Bit(qgetenv("QT_LOGGING_RULES"));

    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // A link comes as "--zorv:..." from the desktop entry, or bare as "zorv:..." when typed.
        const QString link = Utils::zorvPayloadOfArgument(argument);
        // Each argument is tried as a link first, and only one without a link payload is compared
        // with the conference-room option. The client does not exist yet when handleUrl runs here.
        if (!link.isEmpty())
            handleUrl(link);
        else if (argument == QLatin1String(KConferenceRoomOption))
            m_ConferenceRoomMode = true;
    }
    if (m_ConferenceRoomMode)
        APP_LOG(2) << "Starting in conference-room mode";

    setApplicationVersion(QStringLiteral(SOFTPHONE_VERSION));

    // Direct, because the session manager is passed by reference and is valid only while the
    // signal is being delivered.
    CHECKED_CONNECT(
        this, &QGuiApplication::commitDataRequest, this, &Application::handleCommitData, Qt::DirectConnection);
    // Makes a system shutdown follow the same route as the user's Quit, including the handlers
    // that initialize adds to that action.
    CHECKED_CONNECT(this, &Application::aboutToShutdown, action(Providers::ActionQuit), &QAction::trigger);
}

Application::~Application()
{
    APP_LOG(0) << "Application::~Application client exists: " << (m_Client != nullptr);
    // Removing a translator makes Qt send a language change, which event() answers through the
    // tray, the API controller and the action provider. The translators therefore go first, while
    // those objects still exist.
    for (const QPointer<QTranslator>& translator : qAsConst(m_Translators)) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    delete m_NotificationManager;
    m_NotificationManager = nullptr;
    delete m_Tray;
    m_Tray = nullptr;
    delete m_LoginWindow;
    delete m_KeptLoginWindow;
    // Session objects still alive at exit go before the client that owns their session.
    delete m_ConferenceRoomSetup.data();
    if (m_ConferenceRoomWindow) {
        // Cut off first, so that signals sent while the window is destroyed do not call back into
        // the application being taken down.
        m_ConferenceRoomWindow->disconnect(this);
        delete m_ConferenceRoomWindow.data();
    }
    delete m_ConferenceRoomCallHelper;
    delete m_MainWindow;
    delete m_PresenceRequestDialog;
    delete m_SessionDebugWindow.data();
    delete m_XmppDebugConsole.data();
    delete m_CommWindowManager;
    m_CommWindowManager = nullptr;
    delete m_ProvidersFactory;
    m_ProvidersFactory = nullptr;
    delete m_ContactOnlinePlayer;
    m_ContactOnlinePlayer = nullptr;
    if (m_Smileys)
        m_Smileys->release();
    // Remembered here because the pointer is cleared before the last step that depends on it: the
    // language-change object goes after the client, and only if there was one.
    const bool hadClient = m_Client != nullptr;
    delete m_Client;
    m_Client = nullptr;
    if (hadClient)
        Utils::QObjectLanguageChange::deleteInstance();
    delete m_ConnectorNotification;
    delete m_AboutWindow;
    delete m_ApiProviderController;
    m_ApiProviderController = nullptr;
    Orq::Utils::KeyStorage::ReleasePlatformResources();
    delete m_UrlHandler;
    m_UrlHandler = nullptr;
    // The engine's image loading thread quits through an event; once the application object is
    // being torn down no event arrives and the engine would wait for the thread forever.
    delete m_SharedQmlEngine;
}

// Returns null when no Application is running and also before createClient has made the client, so
// callers have to test the result.
const Orq::Configuration::Config* Application::config()
{
    const Application* application = instance();
    return application ? application->getConfig() : nullptr;
}

Application* Application::instance()
{
    // The cast yields null for an application object of another class as well as for none at all;
    // the constructor of Widgets::Window tests for this.
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::setApplicationNames()
{
    setOrganizationName(QString::fromLatin1(KOrganizationName));
    setOrganizationDomain(QString::fromLatin1(KOrganizationDomain));
    setApplicationName(QString::fromLatin1(KApplicationName));
}

// Actions

void Application::createMenuProviderAndActions()
{
    m_MenuActionProvider = Providers::createMenuActionProvider(this);
    // Qt announces no language change for empty catalogues (the English ones), so the texts are
    // set once here rather than only on the first announcement.
    m_MenuActionProvider->updateSortActions();
    CHECKED_CONNECT(action(Providers::ActionAbout), &QAction::triggered, this, &Application::cbActionAbout);
    CHECKED_CONNECT(
        action(Providers::ActionHelp), &QAction::triggered, this, &Application::cbActionHelp, Qt::QueuedConnection);
    // Queued, so the sign-out starts from the event loop after the menu, shortcut or tray code
    // that triggered the action has returned. Quit is connected to the same slot in the same way.
    CHECKED_CONNECT(action(Providers::ActionSignOut), &QAction::triggered, this, &Application::startingLogout,
        Qt::QueuedConnection);
    CHECKED_CONNECT(
        action(Providers::ActionQuit), &QAction::triggered, this, &Application::startingLogout, Qt::QueuedConnection);
    CHECKED_CONNECT(action(Providers::ActionPreferences), &QAction::triggered, this, &Application::cbActionPreferences);
    // The windows hear it themselves; a session without a main window has none to hear it.
    CHECKED_CONNECT(
        action(Providers::ActionOpenApplication), &QAction::triggered, this, &Application::showLoginWindowOfSession);
    CHECKED_CONNECT(action(Providers::ActionUpdateEmergencyAddress), &QAction::triggered, this,
        &Application::cbActionUpdateEmergencyAddress, Qt::QueuedConnection);
}

void Application::cbActionHelp()
{
    // A QML window is found as the focused QWindow, a widget window through QApplication. The QML
    // test comes first, and if neither window offers a help context nothing happens.
    if (auto* qmlWindow = dynamic_cast<Utils::QmlHelpInterface*>(QGuiApplication::focusWindow())) {
        Utils::HelpInterface::showHelp(qmlWindow->helpContext());
        return;
    }
    if (auto* widgetWindow = qobject_cast<Utils::WidgetHelpInterface*>(QApplication::activeWindow()))
        Utils::HelpInterface::showHelp(widgetWindow->helpContext());
}

namespace {

// Keys of the dynamic properties by which openPreferences passes its request to
// cbActionPreferences. Both sides use these constants, so a request and its reader cannot drift
// apart.
const char* const KPageProperty = "SettingsPageTypeProperty";
const char* const KSectionProperty = "SettingsSectionTypeProperty";
const char* const KItemProperty = "SettingsItemTextIdProperty";

// Reads and clears one request property of the Options action; the fallback unless it names a value.
template <typename Enum> int takeRequest(QObject* sender, const char* property, int fallback)
{
    bool ok = false;
    const int value = sender->property(property).toInt(&ok);
    // Cleared on reading, so that a later plain click on the action does not repeat an old
    // request.
    sender->setProperty(property, QVariant());
    // A property that was not set fails the conversion and gives the fallback, as does a number
    // that isValidValue rejects for this enum.
    return ok && Utils::Settings::isValidValue<Enum>(value) ? value : fallback;
}

} // namespace

void Application::openPreferences(Utils::Settings::SettingsPageType::Value page,
    Utils::Settings::SettingsSectionType::Value section, Utils::Settings::SettingsItemTextId::Value item)
{
    QAction* options = action(Providers::ActionPreferences);
    if (!options)
        return;
    // The request is left on the action before it is activated, so the slot finds it there.
    // Program code thus takes the same path as a click in the menu, and all three properties are
    // written each time, leaving no mix with an earlier request.
    options->setProperty(KPageProperty, int(page));
    options->setProperty(KSectionProperty, int(section));
    options->setProperty(KItemProperty, int(item));
    options->activate(QAction::Trigger);
}

void Application::openPreferences(
    Utils::Settings::SettingsPageType::Value page, Utils::Settings::SettingsSectionType::Value section)
{
    openPreferences(page, section, Utils::Settings::SettingsItemTextId::Invalid);
}

void Application::openPreferences(Utils::Settings::SettingsPageType::Value page)
{
    openPreferences(page, Utils::Settings::SettingsSectionType::Invalid, Utils::Settings::SettingsItemTextId::Invalid);
}

void Application::cbActionPreferences()
{
    using namespace Utils::Settings;
    // Without a request the page that was last active is shown again, or General if there is none;
    // section and item stay Invalid, which selects neither.
    const Utils::Settings::SettingsPage* active = m_SettingsModel ? m_SettingsModel->getActivePage() : nullptr;
    int page = active ? m_SettingsModel->activePageType() : int(SettingsPageType::General);
    int section = SettingsSectionType::Invalid;
    int item = SettingsItemTextId::Invalid;
    // sender() is null when this is called as an ordinary function; the defaults above then stand.
    if (QObject* requester = sender()) {
        page = takeRequest<SettingsPageType::Value>(requester, KPageProperty, page);
        section = takeRequest<SettingsSectionType::Value>(requester, KSectionProperty, section);
        item = takeRequest<SettingsItemTextId::Value>(requester, KItemProperty, item);
    }
    if (m_SettingsModel) {
        m_SettingsModel->activatePage(
            SettingsPageType::Value(page), SettingsSectionType::Value(section), SettingsItemTextId::Value(item));
    }
    // The login window takes precedence over the main window. With neither, the page is still
    // activated in the model but nothing is shown.
    if (m_LoginWindow) {
        m_LoginWindow->showSettings();
    } else if (m_MainWindow) {
        m_MainWindow->showSettings();
        m_MainWindow->showAndActivate();
    }
}

QAction* Application::action(int id) const
{
    // Null until createMenuProviderAndActions has run, and passed on as the provider returns it
    // for the given id.
    return m_MenuActionProvider ? m_MenuActionProvider->getAction(id) : nullptr;
}

const Orq::Configuration::Config* Application::getConfig() const
{
    return m_Client ? m_Client->getConfig() : nullptr;
}

Orq::Utils::NativeEventObserver* Application::getNativeEventObserver() const
{
    return m_Client ? m_Client->getNativeEventObserver() : nullptr;
}

bool Application::isWindowAlwaysOnTop() const
{
    // The stay-on-top choice belongs to the session's windows; signed out nothing stays on top.
    return m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
}

bool Application::matchesShowPolicy(const QString& policy) const
{
    // "always" matches with or without a session. "api" matches only when the current session's
    // communication was started through the API; another text, or an empty one, does not match.
    if (policy == QLatin1String("always"))
        return true;
    if (policy != QLatin1String("api") || !m_CurrentSession)
        return false;
    const Orq::Controllers::CommsSessionController* comms = m_CurrentSession->commsSessionController();
    return comms && comms->isApiInitiatingCommunication();
}

void Application::resetMenuActionsToLogin()
{
    if (m_LoginWindow && action(Providers::ActionPreferences))
        m_LoginWindow->setPreferencesAction(action(Providers::ActionPreferences));
    m_MenuActionProvider->sessionStateChanged(false);
}

void Application::showLoginWindow(bool autologin)
{
    // The case in conference-room mode, where initialize makes no login window: the call ends with
    // a log entry.
    if (!m_LoginWindow) {
        APP_LOG(4) << "m_LoginWindow is null";
        return;
    }
    resetMenuActionsToLogin();
    m_LoginWindow->showWindow(autologin, false);
}

QML::LoginWindow* Application::loginWindow() const
{
    return m_LoginWindow;
}

void Application::cbQuit()
{
    QCoreApplication::quit();
}

void Application::addMessageWindow(QWidget* window)
{
    m_MessageWindows << window;
}

void Application::raiseMessageWindows()
{
    // Windows deleted since they were added have become null pointers in the list. They are
    // dropped here because the loop below does not test for null.
    m_MessageWindows.removeAll(QPointer<QWidget>());
    for (const QPointer<QWidget>& window : qAsConst(m_MessageWindows))
        window->raise();
}

bool Application::isDragRunning()
{
    return g_DragRunning;
}

void Application::startDrag(QString mimeType, QByteArray data, QPixmap pixmap)
{
    APP_LOG(0) << "startDrag type empty: " << mimeType.isEmpty() << ", data empty: " << data.isEmpty()
               << ", drag running: " << g_DragRunning;
    // An empty type or empty data gives a drop target nothing to take, and a second drag must not
    // start inside the first.
    if (mimeType.isEmpty() || data.isEmpty() || g_DragRunning)
        return;
    g_DragRunning = true;
    // Owned by the application: the main window may go while the drag runs (a forced sign-out),
    // and the drag must not go with it under the platform's feet.
    QPointer<QDrag> drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(mimeType, data);
    // The same bytes are offered as text too, read as UTF-8, for drop targets that do not know the
    // given type.
    mime->setText(QString::fromUtf8(data));
    drag->setMimeData(mime);
    if (!pixmap.isNull())
        drag->setPixmap(pixmap);
    // Blocks in an event loop of its own until the drop or its cancellation, so other code,
    // including a sign-out, can run before this returns.
    drag->exec(Qt::MoveAction);
    // The drag object may have been deleted during exec; the QPointer is null in that case.
    if (drag)
        drag->deleteLater();
    g_DragRunning = false;
}

void Application::onShortcutCallTriggered(QString, bool&, bool)
{
    // Dialling by shortcut is the main window's own connection to the same signal.
}

// Start-up

bool Application::initialize()
{
    if (QCoreApplication::arguments().contains(QString::fromLatin1(KDisableBreakpad)))
        APP_LOG(2) << "breakpad disabled";
    else
        setupBreakpad();
    m_ShortcutHandler = new Utils::ShortcutHandler(this);
    CHECKED_CONNECT(
        m_ShortcutHandler, &Utils::ShortcutHandler::showSessionDebugWindow, this, &Application::showSessionDebugWindow);
    CHECKED_CONNECT(
        m_ShortcutHandler, &Utils::ShortcutHandler::showXmppDebugConsole, this, &Application::showXmppDebugConsole);

    // The program keeps running with no window open, for instance with only its tray icon; the
    // client's quit signal ends it through cbQuit.
    setQuitOnLastWindowClosed(false);

    const QString mutexName = QString::fromLatin1(KMutexName);
    Os::createNamedMutex(mutexName);
    APP_LOG(2) << "Create mutex: " << mutexName;

    // On failure the user has already seen the message, and nothing below is built. What exists by
    // then is left to the destructor.
    if (!createClient())
        return false;

    m_PreferencesWatcher = Preferences::Watcher::create(this);

    setWindowIcon(Utils::applicationIcon());
    registerQmlTypes();

    I18N::initLanguages();
    // Done before the login window and the tray are made, so that they start out with translated
    // texts. The language event this may cause finds several members still null, which event()
    // allows for.
    chooseAndInstallLanguage();

    m_ApiProviderController = new Orq::ApiProvider::Controller(this);
    m_ApiProviderController->InitializeController();
    if (QAbstractItemModel* connectors = m_ApiProviderController->getModel(1)) {
        // The window of pending connectors is made when there is one to show; most starts have none.
        if (connectors->rowCount() > 0)
            m_ConnectorNotification = new QML::ConnectorNotification(connectors, nullptr);
        else
            CHECKED_CONNECT(connectors, &QAbstractItemModel::rowsInserted, this, [this, connectors] {
                // The signal comes again with each insertion; only the first one makes the window.
                if (!m_ConnectorNotification)
                    m_ConnectorNotification = new QML::ConnectorNotification(connectors, nullptr);
            });
    }

    // Queued like startingLogout, which was connected earlier in the constructor. Posted calls
    // keep their order, so on sign-out and quit startingLogout runs first and the window manager
    // after it.
    CHECKED_CONNECT(action(Providers::ActionSignOut), &QAction::triggered, &m_WindowManager,
        &Utils::WindowManager::cbSigningOut, Qt::QueuedConnection);
    CHECKED_CONNECT(action(Providers::ActionQuit), &QAction::triggered, &m_WindowManager,
        &Utils::WindowManager::cbSigningOut, Qt::QueuedConnection);

    CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, m_ApiProviderController,
        &Orq::ApiProvider::Controller::preferencesChanged);

    m_SettingsModel = new Utils::Settings::SettingsModel(m_ApiProviderController, this);
    if (!m_ConferenceRoomMode)
        m_LoginWindow = createLoginWindow();

    m_NotificationManager = new NotificationManager;
    // Notifications are removed both when the session has closed and, by the two connections
    // below, as soon as the user asks to leave. Those two are not queued and so run ahead of the
    // sign-out itself.
    CHECKED_CONNECT(
        m_Client, &Orq::Client::sessionClosed, m_NotificationManager, &NotificationManager::removeNotifications);
    CHECKED_CONNECT(action(Providers::ActionSignOut), &QAction::triggered, m_NotificationManager,
        &NotificationManager::removeNotifications);
    CHECKED_CONNECT(action(Providers::ActionQuit), &QAction::triggered, m_NotificationManager,
        &NotificationManager::removeNotifications);

    CHECKED_CONNECT(m_Client, &Orq::Client::requestProxyCredentials, this, &Application::onRequestProxyCredentials);

    // Queued, so the dialog opens from the event loop and not inside the client's own call. The
    // answer goes back through one of the two signals connected next.
    CHECKED_CONNECT(
        m_Client, &Orq::Client::showDisclaimerDialog, this, &Application::onShowDisclaimerDialog, Qt::QueuedConnection);
    CHECKED_CONNECT(this, &Application::disclaimerAccepted, m_Client, &Orq::Client::disclaimerAccepted);
    CHECKED_CONNECT(this, &Application::disclaimerRejected, m_Client, &Orq::Client::disclaimerRejected);
    CHECKED_CONNECT(m_Client, &Orq::Client::credentialsUpdateNeeded, this, &Application::checkIfPasswordUpdateNeeded);

    if (m_ConferenceRoomMode)
        startConferenceRoom();
    else
        showLoginWindow(true);
    new Utils::Settings::SettingsFileNotice(this);
    // The cipher list loads the TLS library, the link registration and the chosen language write files
    // and wait for the disk, the tray asks the display for its notification area; the login window needs
    // none of them: they are done once it is on screen, or at the sign-in of a start that never shows it.
    if (m_LoginWindow) {
        // Shared by both copies of the lambda below. It holds the connections to undo and, once
        // emptied, tells a late call that the work is done.
        auto waiting = std::make_shared<QVector<QMetaObject::Connection>>();
        const auto finish = [this, waiting] {
            // Frames swapped before this ran have queued calls of their own.
            if (waiting->isEmpty())
                return;
            // Both connections are dropped whichever of them fired, so the first frame and the
            // first session together cause a single run.
            for (const QMetaObject::Connection& connection : qAsConst(*waiting))
                disconnect(connection);
            waiting->clear();
            ensureTray();
            storeChosenLanguage();
            registerUrlHandlers(true);
            log_SSL_TLS_SupportedCiphers();
            // The sound devices, which the session asks for as it opens.
            Orq::MediaEngine::IMediaHandlerAudio::readDevicesAhead();
            compileSigninWindowsAhead();
        };
        // Queued, so the work starts after the frame has been handed to the screen instead of
        // delaying it.
        waiting->append(connect(m_LoginWindow, &QQuickWindow::frameSwapped, this, finish, Qt::QueuedConnection));
        waiting->append(connect(m_Client, &Orq::Client::sessionOpened, this, finish, Qt::QueuedConnection));
    } else {
        // Without a login window there is no first frame to wait for, so these three steps run at
        // once; the cipher log, the device read and the compiling ahead are left out.
        ensureTray();
        storeChosenLanguage();
        registerUrlHandlers(true);
    }

    // Connected near the end, so that a command line handed over by a second start meets an
    // application that is fully built.
    CHECKED_CONNECT(this, &QtSingleApplication::messageReceived, this, &Application::onMessageReceived);

    APP_LOG(2) << "Application initialization is complete. User agent is: " << Orq::Utils::userAgent();
    return true;
}

void Application::compileSigninWindowsAhead()
{
    // The windows a sign-in makes, compiled while the user types.
    m_SharedQmlEngine->compileAhead(
        {QString::fromLatin1(QML::MainWindow::KQmlUrl), QString::fromLatin1(QML::PresenceRequestDialog::KQmlUrl)});
}

void Application::ensureTray()
{
    // May be called repeatedly; only the first call makes the tray.
    if (!m_Tray)
        m_Tray = new Tray(action(Providers::ActionSignOut), action(Providers::ActionQuit),
            action(Providers::ActionAbout), action(Providers::ActionOpenApplication), this);
}

bool Application::createClient()
{
    // The client takes the sign-out and quit actions, so the action provider must exist before
    // this.
    m_Client = new Orq::Client(action(Providers::ActionSignOut), action(Providers::ActionQuit),
        QCoreApplication::applicationDirPath(), m_ConferenceRoomMode);
    const QString folder = dataFolder();
    if (!m_Client->Initialize(
            folder + QStringLiteral("/credentials_encrypted.db"), folder + QStringLiteral("/credentials.dat"))) {
        Dialogs::MessageWindow::synch_critical(QCoreApplication::applicationName() + QStringLiteral(": ")
                + tr("Initialization Error", "ERROR TITLE for Initialization of the application failed!"),
            tr("Initialization of the application failed!",
                "ERROR DESCRIPTION Initialization of the application failed!"),
            isWindowAlwaysOnTop(), QDialogButtonBox::Ok);
        APP_LOG(5) << "Initialization of the application failed!";
        // The client object stays in m_Client after a failed start; the destructor deletes it.
        return false;
    }

    // Connected only after Initialize has succeeded, so signals sent while it runs reach none of
    // these slots.
    CHECKED_CONNECT(this, &Application::basicLoggingEnabled, m_Client, &Orq::Client::basicLoggingEnabled);
    CHECKED_CONNECT(this, &Application::advancedLoggingEnabled, m_Client, &Orq::Client::advancedLoggingEnabled);
    CHECKED_CONNECT(this, &Application::clearLogs, m_Client, &Orq::Client::clearLogs);
    // Slots are called in the order of their connection: at the end of a session cbSessionClosed
    // runs first, then the window manager, then the notification manager that initialize connects
    // later.
    CHECKED_CONNECT(m_Client, &Orq::Client::sessionClosed, this, &Application::cbSessionClosed);
    CHECKED_CONNECT(m_Client, &Orq::Client::sessionClosed, &m_WindowManager, &Utils::WindowManager::cbSessionClosed);
    CHECKED_CONNECT(m_Client, &Orq::Client::quit, this, &Application::cbQuit);
    CHECKED_CONNECT(m_Client, &Orq::Client::sessionOpened, this, &Application::cbSessionOpened);
    CHECKED_CONNECT(m_Client, &Orq::Client::sessionError, this, &Application::cbSessionError);
    CHECKED_CONNECT(m_Client, &Orq::Client::newVersionFound, this, &Application::newVersionFound);
    CHECKED_CONNECT(
        m_Client, &Orq::Client::ensureUserSettingsDirExists, this, &Application::ensureUserSettingsDirExists);
    return true;
}

void Application::handleCommitData(QSessionManager& sessionManager)
{
    APP_LOG(2) << "System session closing (shutting down): " << sessionManager.sessionId() << ":"
               << sessionManager.sessionKey();
    // Triggers the Quit action at once, but startingLogout is queued on that action. This handler
    // therefore returns to the system before the sign-out begins.
    emit aboutToShutdown();
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // First: the sort actions below read the phonetic-name choice of the new language.
        updateFuriganaSelected();
        m_MenuActionProvider->updateSortActions();
        // The first language is installed during initialize, before the API controller and the
        // tray are made, so these members may be null here. The action provider needs no such
        // test, as it dates from the constructor.
        if (m_ApiProviderController)
            m_ApiProviderController->languageChanged();
        if (m_Tray)
            m_Tray->updateToolTip();
        if (m_DefaultCallProvider)
            m_DefaultCallProvider->retranslate();
        // The base class passes a language change on to the top-level widgets; QML windows are not
        // widgets and get an event of their own here. Each needs a new heap object, because
        // postEvent takes ownership of what it is given.
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (qobject_cast<QML::Window*>(window))
                QCoreApplication::postEvent(window, new QEvent(QEvent::LanguageChange));
        }
    }
    return QtSingleApplication::event(event);
}
