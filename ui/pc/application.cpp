#include "application.h"

#include "Dialogs/message_window.h"
#include "Dialogs/simple_credentials_dialog.h"
#include "Providers/default_call_action_provider.h"
#include "Providers/factory.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Base/app_logging.h"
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
#include "Utils/Shell/image_provider_helper.h"
#include "Utils/Shell/qml_help_interface.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "Utils/Shell/zorv_url_handler.h"
#include "i18n.h"
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/components/Xmpp/xmpp_debug_console.h"
#include "libqml/components/about.h"
#include "libqml/components/connector_notification.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/session_debug_window.h"
#include "libqml/items/qml_logger.h"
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
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Services/ShortcutDialController.h>
#include <Orq/Settings.h>
#include <Orq/Utils/CrashHandling/CrashReporter.h>
#include <Orq/Utils/Path.h>
#include <Os/Registry.h>
#include <ZQ/Core/PrivateFiles.h>

#include <QAction>
#include <QDesktopServices>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QQmlEngine>
#include <QSessionManager>
#include <QSettings>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <memory>

const char* const Application::KApplicationId = "ZORV";
const char* const Application::KOrganizationName = "Quorvandel";
const char* const Application::KOrganizationDomain = "quorvandel.example";
const char* const Application::KApplicationName = "Quorvandel Softphone";
const char* const Application::KMutexName = "Quorvandel Softphone-{632A3482-0302-4882-8842-11A40901DF3B}";
const char* const Application::KUrlArgumentPrefix = "--zorv:";
const char* const Application::KDisableBreakpad = "--disable-breakpad";
const char* const Application::KLanguageKey = "settings/language/active";
const char* const Application::KConferenceRoomOption = "--conference-room";
const char* const Application::KHelpOption = "--help";

namespace {

const char* const KSettingsSeed = ":/settings/application_setting.ini";
const char* const KTranslationsFolder = ":/translations";
const char* const KFallbackLanguage = "en";
const char* const KLoggingEnabledKey = "settings/loggingenabled";
const int KUrlArgumentPrefixLength = 7;
// A start hands over its command line: one link, perhaps with a few options. More is no start's.
const int KMaxLinksPerHandOver = 8;
const quint32 KMaxHandOverBytes = 64 * 1024;

bool g_DragRunning = false;

int levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return 1;
    case QtInfoMsg:
        return 2;
    case QtWarningMsg:
        return 3;
    case QtCriticalMsg:
        return 4;
    case QtFatalMsg:
        return 5;
    }
    return 0;
}

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A web page's console is no voice of the program's: its lines are never decoded.
    if (QML::Logger::isWebPageMessage(context))
        QML::Logger::logWebPageMessage(levelOf(type), message, context);
    // QML lines that carry their own level are written by the QML logger, once.
    else if (!QML::Logger::logEncodedMessage(message, context))
        ZQ::Core::Logging::ApacheLogger(context.file, context.line, context.function, levelOf(type), "QtLogger")
            << QML::Logger::withoutUrlSecrets(message);
    if (type == QtFatalMsg)
        std::abort();
}

void silentMessageHandler(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg)
        std::abort();
}

QString withTrailingSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString dataFolder()
{
    return Orq::Utils::Path::writableDataPath();
}

QString settingsFile()
{
    return dataFolder() + QLatin1Char('/') + Orq::Settings::KFileName;
}

} // namespace

Application::Application(int& argc, char** argv)
    : QtSingleApplication(QString::fromLatin1(KApplicationId), argc, argv)
{
    ConnectionLimits limits = connectionLimits();
    limits.maxFrameSize = KMaxHandOverBytes;
    setConnectionLimits(limits);
    m_ImageProviderHelper = new Utils::ImageProviderHelper(this);
    m_ShortcutDialController = new Orq::Services::ShortcutDialController(this);
    CHECKED_CONNECT(m_ShortcutDialController, &Orq::Services::ShortcutDialController::callToAddress, this,
        &Application::onShortcutCallTriggered);

    setApplicationNames();
    createSettingsPaths();
    setupLogConfiguration(dataFolder());
    initLogging();
    m_SharedQmlEngine = new Utils::SharedQmlEngineHelper(this);
    createMenuProviderAndActions();

    Orq::Utils::SystemInfo::logSystemData();
    APP_LOG(2) << "QT_LOGGING_RULES is set to: " << QString::fromLocal8Bit(qgetenv("QT_LOGGING_RULES"));

    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1String(KUrlArgumentPrefix)))
            handleUrl(argument.mid(KUrlArgumentPrefixLength).trimmed());
        else if (argument == QLatin1String(KConferenceRoomOption))
            m_ConferenceRoomMode = true;
    }
    if (m_ConferenceRoomMode)
        APP_LOG(2) << "Starting in conference-room mode";

    setApplicationVersion(QStringLiteral(SOFTPHONE_VERSION));

    CHECKED_CONNECT(
        this, &QGuiApplication::commitDataRequest, this, &Application::handleCommitData, Qt::DirectConnection);
    CHECKED_CONNECT(this, &Application::aboutToShutdown, action(Providers::ActionQuit), &QAction::trigger);
}

Application::~Application()
{
    APP_LOG(0) << "Application::~Application client exists: " << (m_Client != nullptr);
    for (const QPointer<QTranslator>& translator : qAsConst(m_Translators)) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    delete m_NotificationManager;
    m_NotificationManager = nullptr;
    delete m_Tray;
    m_Tray = nullptr;
    delete m_LoginWindow;
    // Session objects still alive at exit go before the client that owns their session.
    delete m_ConferenceRoomSetup.data();
    if (m_ConferenceRoomWindow) {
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

const Orq::Configuration::Config* Application::config()
{
    const Application* application = instance();
    return application ? application->getConfig() : nullptr;
}

Application* Application::instance()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::updateFuriganaSelected()
{
    if (!m_FuriganaInitialized) {
        m_FuriganaInitialized = true;
        Orq::Contacts::IContact::initializeFuriganaSelected(QVariant(QStringLiteral("en")));
        return;
    }
    Orq::Contacts::Contacts* contacts = m_CurrentSession ? m_CurrentSession->contactsManager().data() : nullptr;
    if (contacts)
        contacts->updateFuriganaSelected();
    else
        Orq::Contacts::IContact::updateFuriganaSelected();
}

void Application::setApplicationNames()
{
    setOrganizationName(QString::fromLatin1(KOrganizationName));
    setOrganizationDomain(QString::fromLatin1(KOrganizationDomain));
    setApplicationName(QString::fromLatin1(KApplicationName));
}

// Settings files

void Application::createSettingsPaths()
{
    const QString folder = dataFolder();
    // Settings, logs and credential stores are the user's own: nobody else lists or reads them.
    if (!ZQ::Core::PrivateFiles::makeFolder(folder))
        APP_LOG(4) << "Data folder " << folder << " cannot be made private";
    // A damaged file goes aside first, so that the seed makes a good one.
    Orq::Settings::setAsideIfUnusable(settingsFile());
    if (QFile::exists(QString::fromLatin1(KSettingsSeed)))
        seedSettingsFile(folder, QString::fromLatin1(KSettingsSeed));
    migrateSettingsFile(settingsFile());

    Orq::Settings::setPath(Orq::Settings::ApplicationSettings, folder);
    Orq::Settings::setPath(Orq::Settings::ProxySettings, folder);
    Orq::Settings::setPath(Orq::Settings::ConfRoomSettings, Orq::Utils::Path::confRoomAppDataPath());
}

void Application::seedSettingsFile(const QString& folder, const QString& seed)
{
    const QString file = folder + QLatin1Char('/') + Orq::Settings::KFileName;
    if (QFile::exists(file)) {
        const QString key = QStringLiteral("settings/simplifiedSslHandling");
        QSettings current(file, Orq::Settings::fileFormat());
        const QSettings seeded(seed, Orq::Settings::fileFormat());
        if (!current.contains(key) && seeded.value(key, false).toBool())
            current.setValue(key, true);
        return;
    }
    QDir().mkpath(folder);
    if (!QFile::copy(seed, file)) {
        APP_LOG(4) << "Failed to copy " << seed << " to " << file;
        return;
    }
    // Resource files are read-only; the copy must be writable.
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
}

void Application::migrateSettingsFile(const QString& file)
{
    if (!QFile::exists(file)) {
        APP_LOG(1) << "File: " << file << " did not exist.";
        return;
    }
    QSettings settings(file, Orq::Settings::fileFormat());
    if (settings.status() != QSettings::NoError) {
        APP_LOG(4) << "Settings file " << file << " could not be read; keys not migrated";
        return;
    }

    const QString oldConnectors = QStringLiteral("security/api_provider_enabled");
    const QString newConnectors = QStringLiteral("settings/api_provider_allow_connectors");
    if (settings.contains(oldConnectors)) {
        const bool old = settings.value(oldConnectors, false).toBool();
        const QString value = old ? QStringLiteral("all") : QStringLiteral("first-party");
        APP_LOG(1) << "Removing " << oldConnectors << " = " << old;
        if (!settings.contains(newConnectors)) {
            APP_LOG(1) << "Going to set settings/api_provider_allow_connectors as value: " << value;
            settings.setValue(newConnectors, value);
        }
        settings.remove(oldConnectors);
    }

    struct BoolMigration
    {
        const char* oldKey;
        const char* newKey;
        bool defaultValue;
    };
    const BoolMigration migrations[] = {
        {"settings/api_provider_noconfirmations", "settings/api_connection_no_confirmation", false},
        {"settings/api_provider_confirmations_accept", "settings/api_connection_accept_by_default", true},
    };
    for (const BoolMigration& migration : migrations) {
        const QString oldKey = QString::fromLatin1(migration.oldKey);
        const QString newKey = QString::fromLatin1(migration.newKey);
        if (!settings.contains(oldKey))
            continue;
        const bool value = readBool(settings.value(oldKey), migration.defaultValue);
        APP_LOG(1) << "Removing " << oldKey << " = " << value;
        if (!settings.contains(newKey))
            settings.setValue(newKey, value);
        settings.remove(oldKey);
    }
    settings.sync();
}

bool Application::readBool(const QVariant& value, bool defaultValue)
{
    // INI files hold text: only a recognisable boolean counts, anything else is the default.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return defaultValue;
}

void Application::ensureUserSettingsDirExists(QDir& dir, QString user)
{
    const QString folder = dataFolder() + QLatin1Char('/') + user;
    m_UserSettingsDir = QDir(folder);
    dir = m_UserSettingsDir;
    Orq::Settings::setPath(Orq::Settings::UserSettings, folder);
}

// Logging

void Application::setupLogConfiguration(const QString& folder)
{
    const QString programFolder = withTrailingSlash(QCoreApplication::applicationDirPath());
    QDir().mkpath(folder);
    if (!QDir::setCurrent(folder))
        APP_LOG(4) << "Failed to make " << folder << " the current directory";
    ZQ::Core::Logging::ApacheLogger::CopyLogConfiguration(programFolder, withTrailingSlash(folder));
}

void Application::initLogging()
{
    enableBasicLogging(Orq::Settings(Orq::Settings::ApplicationSettings)
                           .value(QString::fromLatin1(KLoggingEnabledKey), true)
                           .toBool());
}

void Application::enableBasicLogging(bool enable)
{
    const bool stored = Orq::Settings(Orq::Settings::ApplicationSettings)
                            .value(QString::fromLatin1(KLoggingEnabledKey), true)
                            .toBool();
    if (enable && stored) {
        ZQ::Core::Logging::ApacheLogger::ReStart();
        qInstallMessageHandler(messageHandler);
    } else if (ZQ::Core::Logging::ApacheLogger::Stop()) {
        qInstallMessageHandler(silentMessageHandler);
    }
    emit basicLoggingEnabled(enable);
}

void Application::enableAdvancedLogging(bool enable)
{
    emit advancedLoggingEnabled(enable);
}

void Application::deleteLogFiles()
{
    const QString folder = dataFolder();
    if (!folder.isEmpty()) {
        if (QDir(folder).exists()) {
            QDir::setCurrent(folder);
            const Orq::Settings settings(Orq::Settings::ApplicationSettings);
            const bool keepLogging = settings.value(QString::fromLatin1(KLoggingEnabledKey), true).toBool()
                || settings.value(QStringLiteral("settings/advloggingenabled"), false).toBool();
            ZQ::Core::Logging::ApacheLogger::clearLogs(keepLogging);
            if (m_ApiProviderController)
                m_ApiProviderController->clearLogs();
            APP_LOG(2) << "Log files removed. Starting over!!!";
        } else {
            APP_LOG(4) << "Failed to locate directory " << folder;
        }
    }
    emit clearLogs();
}

void Application::setupBreakpad()
{
    auto* reporter = new Orq::Utils::CrashHandling::CrashReporter(this);
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString exe = programFolder + QStringLiteral("/crashreporter.exe");
    const QFileInfo exeInfo(exe);
    if (!exeInfo.exists() || !exeInfo.isExecutable()) {
        APP_LOG(4) << "Unable to find crash reporting application. Crash reporting will be unavailable.";
        return;
    }
    reporter->setCrashReporterExe(exe);
    reporter->setRestartOptions(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    reporter->setBuildVersion(QStringLiteral(SOFTPHONE_VERSION));
    if (!reporter->installExceptionHandler(programFolder + QStringLiteral("/ZorvCrashService.exe"), QString()))
        APP_LOG(4) << "Unable to setup Breakpad exception handler. Crash reporting will be unavailable.";
}

void Application::openLogFolder()
{
    // From the local path, so that a path starting with "/" still makes a valid file URL.
    const QUrl url = QUrl::fromLocalFile(dataFolder() + QStringLiteral("/logs"));
    if (!QDesktopServices::openUrl(url))
        APP_LOG(4) << "Failed to open url " << url.toString();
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
    CHECKED_CONNECT(action(Providers::ActionSignOut), &QAction::triggered, this, &Application::startingLogout,
        Qt::QueuedConnection);
    CHECKED_CONNECT(
        action(Providers::ActionQuit), &QAction::triggered, this, &Application::startingLogout, Qt::QueuedConnection);
    CHECKED_CONNECT(action(Providers::ActionPreferences), &QAction::triggered, this, &Application::cbActionPreferences);
    CHECKED_CONNECT(action(Providers::ActionUpdateEmergencyAddress), &QAction::triggered, this,
        &Application::cbActionUpdateEmergencyAddress, Qt::QueuedConnection);
}

void Application::cbActionHelp()
{
    if (auto* qmlWindow = dynamic_cast<Utils::QmlHelpInterface*>(QGuiApplication::focusWindow())) {
        Utils::HelpInterface::showHelp(qmlWindow->helpContext());
        return;
    }
    if (auto* widgetWindow = qobject_cast<Utils::WidgetHelpInterface*>(QApplication::activeWindow()))
        Utils::HelpInterface::showHelp(widgetWindow->helpContext());
}

namespace {

const char* const KPageProperty = "SettingsPageTypeProperty";
const char* const KSectionProperty = "SettingsSectionTypeProperty";
const char* const KItemProperty = "SettingsItemTextIdProperty";

// Reads and clears one request property of the Options action; the fallback unless it names a value.
template <typename Enum> int takeRequest(QObject* sender, const char* property, int fallback)
{
    bool ok = false;
    const int value = sender->property(property).toInt(&ok);
    sender->setProperty(property, QVariant());
    return ok && Utils::Settings::isValidValue<Enum>(value) ? value : fallback;
}

} // namespace

void Application::openPreferences(Utils::Settings::SettingsPageType::Value page,
    Utils::Settings::SettingsSectionType::Value section, Utils::Settings::SettingsItemTextId::Value item)
{
    QAction* options = action(Providers::ActionPreferences);
    if (!options)
        return;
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
    const Utils::Settings::SettingsPage* active = m_SettingsModel ? m_SettingsModel->getActivePage() : nullptr;
    int page = active ? m_SettingsModel->activePageType() : int(SettingsPageType::General);
    int section = SettingsSectionType::Invalid;
    int item = SettingsItemTextId::Invalid;
    if (QObject* requester = sender()) {
        page = takeRequest<SettingsPageType::Value>(requester, KPageProperty, page);
        section = takeRequest<SettingsSectionType::Value>(requester, KSectionProperty, section);
        item = takeRequest<SettingsItemTextId::Value>(requester, KItemProperty, item);
    }
    if (m_SettingsModel) {
        m_SettingsModel->activatePage(
            SettingsPageType::Value(page), SettingsSectionType::Value(section), SettingsItemTextId::Value(item));
    }
    if (m_LoginWindow) {
        m_LoginWindow->showSettings();
    } else if (m_MainWindow) {
        m_MainWindow->showSettings();
        m_MainWindow->showAndActivate();
    }
}

QAction* Application::action(int id) const
{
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
    if (mimeType.isEmpty() || data.isEmpty() || g_DragRunning)
        return;
    g_DragRunning = true;
    // Owned by the application: the main window may go while the drag runs (a forced sign-out),
    // and the drag must not go with it under the platform's feet.
    QPointer<QDrag> drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(mimeType, data);
    mime->setText(QString::fromUtf8(data));
    drag->setMimeData(mime);
    if (!pixmap.isNull())
        drag->setPixmap(pixmap);
    drag->exec(Qt::MoveAction);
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

    setQuitOnLastWindowClosed(false);

    const QString mutexName = QString::fromLatin1(KMutexName);
    Os::createNamedMutex(mutexName);
    APP_LOG(2) << "Create mutex: " << mutexName;

    if (!createClient())
        return false;

    m_PreferencesWatcher = Preferences::Watcher::create(this);

    setWindowIcon(QIcon(QStringLiteral(":/app_icon.ico")));
    registerQmlTypes();

    I18N::initLanguages();
    chooseAndInstallLanguage();

    m_ApiProviderController = new Orq::ApiProvider::Controller(this);
    m_ApiProviderController->InitializeController();
    if (QAbstractItemModel* connectors = m_ApiProviderController->getModel(1)) {
        // The window of pending connectors is made when there is one to show; most starts have none.
        if (connectors->rowCount() > 0)
            m_ConnectorNotification = new QML::ConnectorNotification(connectors, nullptr);
        else
            CHECKED_CONNECT(connectors, &QAbstractItemModel::rowsInserted, this, [this, connectors] {
                if (!m_ConnectorNotification)
                    m_ConnectorNotification = new QML::ConnectorNotification(connectors, nullptr);
            });
    }

    CHECKED_CONNECT(action(Providers::ActionSignOut), &QAction::triggered, &m_WindowManager,
        &Utils::WindowManager::cbSigningOut, Qt::QueuedConnection);
    CHECKED_CONNECT(action(Providers::ActionQuit), &QAction::triggered, &m_WindowManager,
        &Utils::WindowManager::cbSigningOut, Qt::QueuedConnection);

    m_Tray = new Tray(action(Providers::ActionSignOut), action(Providers::ActionQuit), action(Providers::ActionAbout),
        action(Providers::ActionOpenApplication), this);

    CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, m_ApiProviderController,
        &Orq::ApiProvider::Controller::preferencesChanged);

    m_SettingsModel = new Utils::Settings::SettingsModel(m_ApiProviderController, this);
    if (!m_ConferenceRoomMode)
        m_LoginWindow = createLoginWindow();

    m_NotificationManager = new NotificationManager;
    CHECKED_CONNECT(
        m_Client, &Orq::Client::sessionClosed, m_NotificationManager, &NotificationManager::removeNotifications);
    CHECKED_CONNECT(action(Providers::ActionSignOut), &QAction::triggered, m_NotificationManager,
        &NotificationManager::removeNotifications);
    CHECKED_CONNECT(action(Providers::ActionQuit), &QAction::triggered, m_NotificationManager,
        &NotificationManager::removeNotifications);

    CHECKED_CONNECT(m_Client, &Orq::Client::requestProxyCredentials, this, &Application::onRequestProxyCredentials);

    registerUrlHandlers(true);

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
    // The cipher list loads the TLS library, which the login window does not need: it is logged
    // once the window is on screen.
    if (m_LoginWindow) {
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(
            m_LoginWindow, &QQuickWindow::frameSwapped, this,
            [this, once] {
                // Frames swapped before this ran have queued calls of their own.
                if (!*once)
                    return;
                disconnect(*once);
                *once = QMetaObject::Connection();
                log_SSL_TLS_SupportedCiphers();
            },
            Qt::QueuedConnection);
    }

    CHECKED_CONNECT(this, &QtSingleApplication::messageReceived, this, &Application::onMessageReceived);

    APP_LOG(2) << "Application initialization is complete. User agent is: " << Orq::Utils::userAgent();
    return true;
}

void Application::log_SSL_TLS_SupportedCiphers()
{
    QSslSocket socket;
    QStringList names;
    for (const QSslCipher& cipher : QSslConfiguration::supportedCiphers())
        names << cipher.name();
    APP_LOG(2) << "Current system supports the following ciphers: \n" << names.join(QLatin1Char('\n'));
}

bool Application::createClient()
{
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
        return false;
    }

    CHECKED_CONNECT(this, &Application::basicLoggingEnabled, m_Client, &Orq::Client::basicLoggingEnabled);
    CHECKED_CONNECT(this, &Application::advancedLoggingEnabled, m_Client, &Orq::Client::advancedLoggingEnabled);
    CHECKED_CONNECT(this, &Application::clearLogs, m_Client, &Orq::Client::clearLogs);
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

QString Application::chooseLanguage(const QString& installerLanguage, const QString& storedLanguage,
    const QString& systemLocaleName, const QMap<QString, QString>& available)
{
    const QString candidates[] = {installerLanguage, storedLanguage, systemLocaleName, systemLocaleName.left(2)};
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && available.contains(candidate))
            return candidate;
    }
    return QString::fromLatin1(KFallbackLanguage);
}

void Application::chooseAndInstallLanguage()
{
    const QStringList uiLanguages = QLocale::system().uiLanguages();
    // Some systems report no user-interface language; the locale itself then stands in.
    const QLocale systemLocale = uiLanguages.isEmpty() ? QLocale::system() : QLocale(uiLanguages.first());
    APP_LOG(2) << "systemLocale: " << systemLocale.name();

    Orq::Settings settings(Orq::Settings::ApplicationSettings);
    const QString languageKey = QString::fromLatin1(KLanguageKey);
    const QString stored = settings.value(languageKey).toString();
    const QString language
        = chooseLanguage(I18N::getInstallerLanguage(), stored, systemLocale.name(), I18N::availableLanguages());
    APP_LOG(2) << "language: " << language;
    if (language != stored || !settings.contains(languageKey))
        settings.setValue(languageKey, language);

    const QString folder = QString::fromLatin1(KTranslationsFolder);
    setTranslator(0, QStringLiteral("ui_") + language, folder);
    setTranslator(1, QStringLiteral("qt_") + language, folder);
    setTranslator(2, QStringLiteral("ui_custom_") + language, folder);
    // Translators installed before the event loop runs bring no language change: the phonetic-name
    // choice of the chosen language is made here.
    updateFuriganaSelected();
}

void Application::setTranslator(int slot, const QString& fileName, const QString& directory)
{
    QPointer<QTranslator> translator = m_Translators.value(slot);
    if (slot == 2 && !translator && !QFile::exists(directory + QLatin1Char('/') + fileName + QStringLiteral(".qm")))
        return;
    const bool created = !translator;
    if (created) {
        translator = new QTranslator(this);
        m_Translators.insert(slot, translator);
    }
    if (!translator->load(fileName, directory))
        APP_LOG(3) << "Failed to load translation file " << fileName;
    if (created)
        QCoreApplication::installTranslator(translator);
}

QTranslator* Application::translator(int slot) const
{
    return m_Translators.value(slot);
}

// URL scheme

void Application::registerUrlHandlers(bool doRegister)
{
    if (doRegister)
        registerHandler(QStringLiteral("ZORV"), QStringLiteral("zorv"));
    else
        unregisterHandler(QStringLiteral("zorv"));
}

QString Application::urlSchemeDesktopEntry(const QString& scheme)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/applications/quorvandel-softphone-") + scheme + QStringLiteral(".desktop");
}

namespace {

// The desktop's list of default handlers next to the entry, where the entry's line is kept.
QString mimeAppsListOf(const QString& entry)
{
    return QFileInfo(entry).absolutePath() + QStringLiteral("/mimeapps.list");
}

QString defaultHandlerLine(const QString& scheme, const QString& entry)
{
    return QStringLiteral("x-scheme-handler/") + scheme + QLatin1Char('=') + QFileInfo(entry).fileName();
}

// Adds or removes the scheme's line of the "[Default Applications]" group, leaving every other line.
bool updateMimeAppsList(const QString& scheme, const QString& entry, bool add)
{
    QFile file(mimeAppsListOf(entry));
    QStringList lines;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        file.close();
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString key = QStringLiteral("x-scheme-handler/") + scheme + QLatin1Char('=');
    lines.erase(
        std::remove_if(lines.begin(), lines.end(), [&key](const QString& line) { return line.startsWith(key); }),
        lines.end());
    if (add) {
        const QString group = QStringLiteral("[Default Applications]");
        int at = lines.indexOf(group);
        if (at < 0) {
            lines << group;
            at = lines.size() - 1;
        }
        lines.insert(at + 1, defaultHandlerLine(scheme, entry));
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return true;
}

} // namespace

void Application::registerHandler(const QString& displayName, const QString& scheme)
{
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\CLASSES\\") + scheme;
    const QString program = QCoreApplication::applicationFilePath();
    const QString defaultValue = QStringLiteral("Default");
    Os::Registry::setValue(key, defaultValue, QStringLiteral("URL:") + displayName + QStringLiteral(" Protocol"));
    Os::Registry::setValue(key, QStringLiteral("URL Protocol"), QString());
    Os::Registry::setValue(
        key + QStringLiteral("\\DefaultIcon"), defaultValue, QFileInfo(program).fileName() + QStringLiteral(",1"));
    Os::Registry::setValue(key + QStringLiteral("\\shell\\open\\command"), defaultValue,
        QDir::toNativeSeparators(QStringLiteral("\"%1\" --%l").arg(program)));

    // The desktop hands a clicked link to the program as "--zorv:...", like the registry entry;
    // a running program gets it through the single-instance hand-over.
    const QString entry = urlSchemeDesktopEntry(scheme);
    QDir().mkpath(QFileInfo(entry).absolutePath());
    QFile file(entry);
    QString quoted = program;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=")
        + QGuiApplication::applicationDisplayName() + QStringLiteral(" (") + displayName
        + QStringLiteral(" links)\nExec=\"") + quoted + QStringLiteral("\" --%u\nNoDisplay=true\nTerminal=false\n")
        + QStringLiteral("MimeType=x-scheme-handler/") + scheme + QStringLiteral(";\n");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) || file.write(text.toUtf8()) < 0
        || !updateMimeAppsList(scheme, entry, true))
        APP_LOG(3) << "Could not write the desktop entry " << entry;
    APP_LOG(2) << "Register: " << scheme << " for protocol: " << displayName;
}

void Application::unregisterHandler(const QString& scheme)
{
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\CLASSES\\") + scheme;
    const QString defaultValue = QStringLiteral("Default");
    Os::Registry::remove(key, defaultValue);
    Os::Registry::remove(key, QStringLiteral("URL Protocol"));
    Os::Registry::remove(key + QStringLiteral("\\DefaultIcon"), defaultValue);
    Os::Registry::remove(key + QStringLiteral("\\shell\\open\\command"), defaultValue);
    const QString entry = urlSchemeDesktopEntry(scheme);
    if (QFile::exists(entry) && !QFile::remove(entry))
        APP_LOG(3) << "Could not remove the desktop entry " << entry;
    if (QFile::exists(mimeAppsListOf(entry)))
        updateMimeAppsList(scheme, entry, false);
    APP_LOG(2) << "Unregister: " << scheme;
}

void Application::cbZorvLinkClicked(QString link)
{
    Orq::MyRoom::Controller* room = m_CurrentSession ? m_CurrentSession->myroomController() : nullptr;
    if (!room || !room->isReady()) {
        APP_LOG(2) << "Link ignored: My Room is not ready";
        return;
    }
    handleUrl(link);
}

void Application::handleUrl(const QString& payload)
{
    auto* handler = new Utils::ZorvUrlHandler(payload);
    delete m_UrlHandler;
    m_UrlHandler = handler;
    m_UrlHandler->initialize(m_CurrentSession);
}

// Single instance

QString Application::instanceMessage(const QStringList& arguments)
{
    return arguments.isEmpty() ? QStringLiteral("activate!") : arguments.join(QLatin1Char(' '));
}

QStringList Application::urlPayloadsOfMessage(const QString& message)
{
    // Pieces run from one "--" up to the next; the text before the first "--" is a piece too.
    QList<int> cuts{0};
    for (int at = message.indexOf(QLatin1String("--")); at >= 0; at = message.indexOf(QLatin1String("--"), at + 2)) {
        if (at > 0)
            cuts << at;
    }
    cuts << message.size();

    QStringList payloads;
    const QString prefix = QString::fromLatin1(KUrlArgumentPrefix);
    // One more than a hand-over may hold is enough to refuse it.
    for (int i = 0; i + 1 < cuts.size() && payloads.size() <= KMaxLinksPerHandOver; ++i) {
        const QString piece = message.mid(cuts.at(i), cuts.at(i + 1) - cuts.at(i));
        if (piece.startsWith(prefix, Qt::CaseInsensitive))
            payloads << piece.mid(KUrlArgumentPrefixLength).trimmed();
    }
    return payloads;
}

void Application::onMessageReceived(QString message)
{
    if (message.isEmpty())
        return;
    if (message.toLower().startsWith(QLatin1String("activate!"))) {
        if (m_LoginWindow && m_LoginWindow->isVisible())
            m_LoginWindow->showAndActivate();
        else if (m_MainWindow)
            m_MainWindow->showAndActivate();
        return;
    }
    const QStringList payloads = urlPayloadsOfMessage(message);
    if (payloads.size() > KMaxLinksPerHandOver) {
        APP_LOG(3) << "Hand-over refused: more than " << KMaxLinksPerHandOver << " links";
        return;
    }
    // Each link replaces the one before it, so only the last can come to anything.
    if (!payloads.isEmpty())
        handleUrl(payloads.constLast());
}

// Answers to the platform client

void Application::onRequestProxyCredentials(
    bool error, QString username, QString password, bool isSecured, QObject* caller, QString callback)
{
    APP_ASSERT(caller);
    const auto answerEmpty = [caller, &callback] {
        const QString slot = callback.mid(1).section(QLatin1Char('('), 0, 0);
        QMetaObject::invokeMethod(caller, slot.toLatin1().constData(), Qt::QueuedConnection, Q_ARG(QString, QString()),
            Q_ARG(QString, QString()));
    };
    if (error) {
        answerEmpty();
        return;
    }
    const QString protocol = isSecured ? QStringLiteral("HTTPS") : QStringLiteral("HTTP");
    auto* dialog = new Dialogs::SimpleCredentialsDialog(tr("%1 Connectivity", "%1 is HTTP or HTTPS").arg(protocol),
        tr("Secured %1 proxy was detected during %1 connectivity test. Ask system administrator for valid "
           "credentials in order to access the network. If credentials are not provided, some of the "
           "application's features may be unavailable.",
            "%1 is HTTP or HTTPS")
            .arg(protocol),
        username, password, false);
    if (!QObject::connect(dialog, SIGNAL(credentialsProvided(const QString&, const QString&)), caller,
            callback.toLatin1().constData())) {
        APP_LOG(4) << "QObject::connect(dialog, SIGNAL(credentialsProvided(const QString &, const QString &)), "
                      "caller, callback) failed";
        // Nobody would hear what the user types: the platform gets its answer without asking.
        delete dialog;
        answerEmpty();
        return;
    }
    dialog->show();
}

void Application::newVersionFound(bool mandatory, QUrl url)
{
    const bool onTop = isWindowAlwaysOnTop();
    int answer = 0;
    if (mandatory) {
        Dialogs::MessageWindow::synch_question(tr("New Mandatory Version Available"),
            tr("New mandatory version available. You have to update in order to continue using the application."),
            false, onTop, QDialogButtonBox::Yes | QDialogButtonBox::Close, &answer);
        if (answer != QDialogButtonBox::Yes) {
            QCoreApplication::quit();
            return;
        }
    } else {
        Dialogs::MessageWindow::synch_question(tr("New Version Available"),
            tr("New version available, would you like to upgrade now?"), false, onTop,
            QDialogButtonBox::Yes | QDialogButtonBox::No, &answer);
        if (answer != QDialogButtonBox::Yes)
            return;
    }
    Dialogs::MessageWindow::synch_information(tr("New Version"),
        tr("A new version is available and must be installed to proceed. Select OK to shut down %1 and download the "
           "new version. After the download is complete, please install the new version.")
            .arg(QCoreApplication::applicationName()),
        onTop, QDialogButtonBox::Ok);
    if (!QDesktopServices::openUrl(url)) {
        const char* const text = "Failed to launch default web browser with the following address: %1";
        Dialogs::MessageWindow::synch_information(
            tr("Error Downloading New Version",
                "ERROR TITLE for Failed to launch default web browser with the following address: %1"),
            tr(text, "ERROR DESCRIPTION Failed to launch default web browser with the following address: %1")
                .arg(url.toString()),
            onTop, QDialogButtonBox::Ok);
    }
    QCoreApplication::quit();
}

void Application::onShowDisclaimerDialog()
{
    const Orq::Configuration::Config* config = getConfig();
    if (!config)
        APP_LOG(2) << "Config is NULL";
    const QString policy
        = config ? config->value(Orq::Configuration::ConfigId::EmergencyDisclaimerPolicy).toString() : QString();
    const QDialogButtonBox::StandardButtons buttons
        = policy == QLatin1String("disabled") ? QDialogButtonBox::Ok : QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    int answer = 0;
    Dialogs::MessageWindow::synch_question(tr("E911 Disclosure"),
        tr("WARNING: Do not use your soft phone to dial 911 except from your registered physical location. Use at a "
           "location other than the registered physical location may route 911 calls to an incorrect 911 dispatch "
           "center, potentially delaying or preventing emergency services. It is recommended that you maintain "
           "alternative access to 911 services."),
        true, isWindowAlwaysOnTop(), buttons, &answer);
    if (answer == QDialogButtonBox::Ok) {
        emit disclaimerAccepted();
        return;
    }
    if (config)
        QDesktopServices::openUrl(QUrl(config->value(Orq::Configuration::ConfigId::EmergencyDisclaimerUrl).toString()));
    if (policy == QLatin1String("exit")) {
        QCoreApplication::quit();
        return;
    }
    emit disclaimerRejected();
}

void Application::onKeyGenerationError(Orq::Utils::KeyStorage::KeyType kind)
{
    QString text;
    switch (kind) {
    case Orq::Utils::KeyStorage::ExtensionConfiguration:
        text = tr("Extension configuration data lost, please go to Options to re-configure.",
            "ERROR DESCRIPTION Extension configuration data lost, please go to Options to re-configure.");
        break;
    case Orq::Utils::KeyStorage::ChatHistory:
        text = tr("Chat history lost, due to \"key storage\" corruption.",
            "ERROR DESCRIPTION Chat history lost, due to \"key storage\" corruption.");
        break;
    case Orq::Utils::KeyStorage::SavedOptions:
        text = tr(
            "Saved options lost, please re-configure.", "ERROR DESCRIPTION Saved options lost, please re-configure.");
        break;
    default:
        return;
    }
    Dialogs::MessageWindow::asynch_warning(
        QCoreApplication::applicationName(), text, isWindowAlwaysOnTop(), QDialogButtonBox::Ok);
}

void Application::handleCommitData(QSessionManager& sessionManager)
{
    APP_LOG(2) << "System session closing (shutting down): " << sessionManager.sessionId() << ":"
               << sessionManager.sessionKey();
    emit aboutToShutdown();
}

void Application::handleSceneGraphError()
{
    const bool signedIn = !m_CurrentSession.isNull();
    const QString text = signedIn
        ? tr("The client was unable to display any content. The client will logout. Please sign in again "
             "and if the problem persists contact your system administrator.")
        : tr("The client was unable to display any content. The client will exit. Restart the client and if "
             "the problem persists contact your system administrator.");
    const int code = Dialogs::MessageWindow::synch_critical(
        tr("Unable to Show Content"), text, isWindowAlwaysOnTop(), QDialogButtonBox::Ok);
    if (code != QDialog::Accepted)
        return;
    if (QAction* next = action(signedIn ? Providers::ActionSignOut : Providers::ActionQuit))
        next->activate(QAction::Trigger);
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // First: the sort actions below read the phonetic-name choice of the new language.
        updateFuriganaSelected();
        m_MenuActionProvider->updateSortActions();
        if (m_ApiProviderController)
            m_ApiProviderController->languageChanged();
        if (m_Tray)
            m_Tray->updateToolTip();
        if (m_DefaultCallProvider)
            m_DefaultCallProvider->retranslate();
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (qobject_cast<QML::Window*>(window))
                QCoreApplication::postEvent(window, new QEvent(QEvent::LanguageChange));
        }
    }
    return QtSingleApplication::event(event);
}
