#pragma once

#include <qtsingleapplication.h>

#include <QDir>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QUrl>

#include "Utils/Settings/settings_vocabulary.h"
#include "Utils/Windows/windowmanager.h"

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/SharedPointer.h>
#include <Orq/Utils/System.h>

class QAction;
class QPixmap;
class QSessionManager;
class QTranslator;
class MediaEngineConfigurator;
class NotificationManager;
class Tray;

namespace Orq {
class Client;
namespace ApiProvider {
class Controller;
}
namespace Configuration {
class Config;
}
namespace Contacts {
class Contacts;
}
namespace Models {
class SmileysPtr;
}
namespace Services {
class ShortcutDialController;
} // namespace Services
namespace Utils {
class ConferenceRoomHelper;
class NativeEventObserver;
} // namespace Utils
} // namespace Orq

namespace Dialogs {
class PasswordChangeNotification;
}

namespace Preferences {
class Watcher;
}

namespace Providers {
class DefaultCallActionProvider;
class Factory;
class MenuActionProvider;
} // namespace Providers

namespace QML {
class ConferenceRoomAppWindow;
namespace ConferenceRoom {
class ConferenceRoomAdminUi;
}
class About;
class ConnectorNotification;
class LoginWindow;
class MainWindow;
class PresenceRequestDialog;
class SessionDebugWindow;
class XmppDebugConsole;
} // namespace QML

namespace Utils {
class CommunicationsWindowManager;
class ExternalServiceVerification;
class PresenceHelper;
class ImageProviderHelper;
class SharedQmlEngineHelper;
class ShortcutHandler;
namespace ContactNotification {
class ContactOnlinePlayer;
}
class WindowManagerCallHelper;
class ZorvUrlHandler;
namespace Settings {
class SettingsModel;
}
} // namespace Utils

// The process object: owns the application-wide objects, keeps those of the signed-in session and
// is the service locator every other part reaches through instance().
class Application : public QtSingleApplication
{
    Q_OBJECT
public:
    static const char* const KOrganizationName;
    static const char* const KOrganizationDomain;
    static const char* const KApplicationName;
    static const char* const KMutexName;
    static const char* const KUrlArgumentPrefix;
    static const char* const KDisableBreakpad;
    static const char* const KLanguageKey;
    static const char* const KConferenceRoomOption;

    Application(int& argc, char** argv);
    ~Application() override;

    static Application* instance();

    bool initialize();
    bool event(QEvent* event) override;

    // The language to start in: the first supported of the installer language, the stored one,
    // the full system locale name and its two-letter form; "en" when none is.
    static QString chooseLanguage(const QString& installerLanguage, const QString& storedLanguage,
        const QString& systemLocaleName, const QMap<QString, QString>& available);
    // The link payloads carried by a single-instance message, in order; past the most a hand-over
    // may carry, one more at most.
    static QStringList urlPayloadsOfMessage(const QString& message);
    // Makes the settings file from the seed, or adds the seed's TLS choice to an existing one.
    static void seedSettingsFile(const QString& folder, const QString& seed);
    // Rewrites keys that older versions wrote.
    static void migrateSettingsFile(const QString& file);
    // A boolean as stored in a settings file; text that is no boolean gives the default.
    static bool readBool(const QVariant& value, bool defaultValue);

    // Service-locator getters; none creates anything.
    const Orq::Configuration::Config* getConfig() const;
    // The running application's configuration; none without an application.
    static const Orq::Configuration::Config* config();
    Providers::MenuActionProvider* getMenuActionProvider() const { return m_MenuActionProvider; }
    Orq::Utils::NativeEventObserver* getNativeEventObserver() const;
    Orq::Sessions::SessionManagerBase* currentSession() const { return m_CurrentSession; }
    Orq::Client* client() const { return m_Client; }
    Utils::ZorvUrlHandler* urlHandler() const { return m_UrlHandler; }
    Utils::Settings::SettingsModel* settingsModel() const { return m_SettingsModel; }
    Preferences::Watcher* preferencesWatcher() const { return m_PreferencesWatcher; }
    Orq::ApiProvider::Controller* apiProviderController() const { return m_ApiProviderController; }
    bool isWindowAlwaysOnTop() const;
    QML::MainWindow* getMainWindow() const;
    QML::PresenceRequestDialog* getPresenceRequestDialog() const;
    // The session's choice of call kind; null outside a session.
    Providers::DefaultCallActionProvider* getDefaultCallActionProvider() const;
    Providers::Factory* providersFactory() const;
    // The typed sign-in name as the service knows it; defaultDomain tells whether it had no domain.
    static QString signinUserName(const QString& typed, bool* defaultDomain);
    // "always", or "api" while the platform is starting a communication on an add-in's request.
    bool matchesShowPolicy(const QString& policy) const;

    void resetMenuActionsToLogin();
    // Hands the user back to the login window; with autologin it signs in when it may.
    void showLoginWindow(bool autologin);
    QML::LoginWindow* loginWindow() const;
    // Raises the open error boxes, dropping those already closed.
    void raiseMessageWindows();
    // Boxes that raiseMessageWindows keeps in front.
    void addMessageWindow(QWidget* window);
    static bool isDragRunning();
    // Makes the program's types known to QML under "Kelvandor" 2.0; runs once per process.
    static void registerQmlTypes();
    Utils::WindowManager& windowManager() { return m_WindowManager; }
    Tray* tray() const { return m_Tray; }
    // Where the desktop has no notification area, says once that the program goes on without a
    // window and how to bring it back.
    void showNoTrayNotice();
    // Started with --conference-room: one full-screen window of a meeting room instead of the
    // login and main windows.
    bool isConferenceRoomMode() const { return m_ConferenceRoomMode; }
    QML::ConferenceRoomAppWindow* conferenceRoomWindow() const;
    QML::ConferenceRoom::ConferenceRoomAdminUi* conferenceRoomSetup() const;
    NotificationManager* notificationManager() const { return m_NotificationManager; }

    void handleUrl(const QString& payload);
    // Registers the program as the handler of its URL scheme (registry and desktop entry), or
    // removes that registration.
    void registerUrlHandlers(bool doRegister);
    // The desktop entry that hands links of the scheme to the program.
    static QString urlSchemeDesktopEntry(const QString& scheme);
    void setTranslator(int slot, const QString& fileName, const QString& directory);
    QTranslator* translator(int slot) const;

    void handleSceneGraphError();

signals:
    void basicLoggingEnabled(bool enable);
    void advancedLoggingEnabled(bool enable);
    void clearLogs();
    void disclaimerAccepted();
    void disclaimerRejected();
    void aboutToShutdown();
    void customHubUrlClicked(QString url);

public slots:
    void ensureUserSettingsDirExists(QDir& dir, QString user);
    void onMessageReceived(QString message);
    void newVersionFound(bool mandatory, QUrl url);
    void enableBasicLogging(bool enable);
    void enableAdvancedLogging(bool enable);
    void openLogFolder();
    void deleteLogFiles();
    void onRequestProxyCredentials(
        bool error, QString username, QString password, bool isSecured, QObject* caller, QString callback);
    void onShowDisclaimerDialog();
    void handleCommitData(QSessionManager& sessionManager);
    void onKeyGenerationError(Orq::Utils::KeyStorage::KeyType kind);
    void startDrag(QString mimeType, QByteArray data, QPixmap pixmap);
    void cbActionHelp();
    void cbActionPreferences();
    void openPreferences(Utils::Settings::SettingsPageType::Value page,
        Utils::Settings::SettingsSectionType::Value section, Utils::Settings::SettingsItemTextId::Value item);
    void openPreferences(
        Utils::Settings::SettingsPageType::Value page, Utils::Settings::SettingsSectionType::Value section);
    void openPreferences(Utils::Settings::SettingsPageType::Value page);
    void onShortcutCallTriggered(QString addr, bool& accepted, bool video);
    void signin(QString username, QString password, QString vekAddress);
    void cbQuit();
    void cbSessionOpened(Orq::Sessions::SessionManagerBase& session);
    void cbSessionClosed(Orq::Sessions::SessionManagerBase& session);
    void cbSessionError(Orq::Sessions::SessionManagerBase* session, Orq::Sessions::SessionManagerBase::State state,
        Orq::Sessions::SessionManagerBase::Error error);
    void startingLogout();
    void ensureCommunicationControlsAreVisible(int callId, bool accepted);
    void ensureCommunicationControlsAreVisible(int callId);
    void showAndActivateWindow();
    void showForcedLogoutDialog();
    void showAuthorizationFailedDialog();
    void cbAlwaysOnTop();
    void cbActionAbout();
    void checkIfPasswordUpdateNeeded(int days);
    // A web button's link of the URL scheme, scheme included.
    void cbZorvLinkClicked(QString link);
    void cbActionUpdateEmergencyAddress();
    void cbUpdateEmergencyAddressFailed();
    void showSessionDebugWindow();
    void showXmppDebugConsole();

private:
    void setApplicationNames();
    // The phonetic-name choice follows the language: set on the first change of a process, read again later.
    void updateFuriganaSelected();
    void createSettingsPaths();
    void setupLogConfiguration(const QString& dataFolder);
    void initLogging();

public:
    // Crash reporting through the platform's reporter; unavailable when its executables are missing.
    void setupBreakpad();

private:
    void createMenuProviderAndActions();
    // The tray icon and its menu: made once the login window is on screen, or at the first sign-in.
    void ensureTray();
    void compileSigninWindowsAhead();
    bool createClient();
    QML::LoginWindow* createLoginWindow();
    void connectLoginWindow(QML::LoginWindow* window);
    void keepLoginWindowForSignout();
    // The window kept since the sign-in, or a new one, with the stored user, in the client's state.
    QML::LoginWindow* takeKeptLoginWindow();
    // A session without a main window closes its login window; one in the session's state, with its
    // Sign Out button, is the way back to the session.
    void showLoginWindowOfSession();
    // The outcome of a sign-in decides the stored password: kept when accepted (and the user asked
    // to keep it), dropped when refused.
    void settleSigninPassword(bool accepted);
    void showSigninError(const QString& title, const QString& text, bool critical);
    void createAndShowMainWindow();
    // Conference-room mode: the room's window when the device is set up (and it signs in with
    // what the setup stored), else the setup wizard first.
    void startConferenceRoom();
    void openConferenceRoomSetup();
    void onConferenceRoomSetupFinished();
    void createAndShowConferenceRoomWindow();
    void signInConferenceRoom();
    // The room's password as the last accepted sign-in stored it; false when none is stored.
    bool storedConferenceRoomPassword(QString* password) const;
    void openConferenceRoomSession(Orq::Sessions::SessionManagerBase& session);
    void closeConferenceRoomSession();
    void updateMenuActionsForSession();
    void showSignedOutNotice(const QString& title, const QString& text);
    // Lends the session to the add-ins; false when the controller refuses it.
    bool initApiProvider(
        Orq::Sessions::SessionManagerBase& session, const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts);
    // The network's and the presence server's locations reach the presence helper, and the
    // location it publishes reaches the presence server.
    void connectLocations(Orq::Sessions::SessionManagerBase& session, Utils::PresenceHelper* helper);
    void chooseAndInstallLanguage();
    // Stores the language chosen at the start, when the settings did not hold it yet.
    void storeChosenLanguage();
    void registerHandler(const QString& displayName, const QString& scheme);
    void unregisterHandler(const QString& scheme);
    void log_SSL_TLS_SupportedCiphers();
    QAction* action(int id) const;
    // The session's emergency-address verification, when its configuration asks for one.
    void initExternalServiceVerification();

    Tray* m_Tray = nullptr;
    Utils::SharedQmlEngineHelper* m_SharedQmlEngine = nullptr;
    QPointer<QML::LoginWindow> m_LoginWindow;
    // Hidden while a session runs, for its sign-out.
    QPointer<QML::LoginWindow> m_KeptLoginWindow;
    bool m_NoTrayNoticeShown = false;
    QPointer<QML::MainWindow> m_MainWindow;
    QPointer<QML::PresenceRequestDialog> m_PresenceRequestDialog;
    QPointer<Dialogs::PasswordChangeNotification> m_PasswordChangeNotification;
    QPointer<QML::About> m_AboutWindow;
    QPointer<QML::ConnectorNotification> m_ConnectorNotification;
    Utils::ShortcutHandler* m_ShortcutHandler = nullptr;
    QPointer<Providers::DefaultCallActionProvider> m_DefaultCallProvider;
    Utils::CommunicationsWindowManager* m_CommWindowManager = nullptr;
    Utils::ContactNotification::ContactOnlinePlayer* m_ContactOnlinePlayer = nullptr;
    Providers::Factory* m_ProvidersFactory = nullptr;
    Orq::Models::SmileysPtr* m_Smileys = nullptr;
    NotificationManager* m_NotificationManager = nullptr;
    QDir m_UserSettingsDir;
    QPointer<Orq::Sessions::SessionManagerBase> m_CurrentSession;
    Orq::Client* m_Client = nullptr;
    QList<QPointer<QWidget>> m_MessageWindows;
    Preferences::Watcher* m_PreferencesWatcher = nullptr;
    QMap<int, QPointer<QTranslator>> m_Translators;
    Utils::ZorvUrlHandler* m_UrlHandler = nullptr;
    Utils::Settings::SettingsModel* m_SettingsModel = nullptr;
    Utils::WindowManager m_WindowManager;
    Orq::ApiProvider::Controller* m_ApiProviderController = nullptr;
    Providers::MenuActionProvider* m_MenuActionProvider = nullptr;
    Orq::Services::ShortcutDialController* m_ShortcutDialController = nullptr;
    Utils::ImageProviderHelper* m_ImageProviderHelper = nullptr;
    QPointer<MediaEngineConfigurator> m_MediaEngineConfigurator;
    Utils::ExternalServiceVerification* m_ExtServiceVerification = nullptr;
    bool m_EmergencyUpdateFromMenu = false;
    bool m_FuriganaInitialized = false;
    // Chosen at the start and not yet stored; null once stored or when the settings held it.
    QString m_LanguageToStore;
    QPointer<QML::SessionDebugWindow> m_SessionDebugWindow;
    QPointer<QML::XmppDebugConsole> m_XmppDebugConsole;
    // The server address of the sign-in under way, stored for the next start once it succeeds.
    QString m_SigninAddress;
    bool m_ConferenceRoomMode = false;
    Orq::Utils::ConferenceRoomHelper* m_ConferenceRoomHelper = nullptr;
    QPointer<QML::ConferenceRoomAppWindow> m_ConferenceRoomWindow;
    QPointer<QML::ConferenceRoom::ConferenceRoomAdminUi> m_ConferenceRoomSetup;
    Utils::WindowManagerCallHelper* m_ConferenceRoomCallHelper = nullptr;
};
