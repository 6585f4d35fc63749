#pragma once

#include <qtsingleapplication.h>

#include <QDir>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QUrl>

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/System.h>

class QAction;
class QSessionManager;
class QTranslator;

namespace Orq {
class Client;
namespace ApiProvider {
class Controller;
}
namespace Configuration {
class Config;
}
namespace Services {
class ShortcutDialController;
}
} // namespace Orq

namespace Providers {
class MenuActionProvider;
}

namespace Utils {
class ZorvUrlHandler;
}

// The process object: owns the application-wide objects, keeps those of the signed-in session and
// is the service locator every other part reaches through instance().
class Application : public QtSingleApplication
{
    Q_OBJECT
public:
    static const char* const KApplicationId;
    static const char* const KOrganizationName;
    static const char* const KOrganizationDomain;
    static const char* const KApplicationName;
    static const char* const KMutexName;
    static const char* const KUrlArgumentPrefix;
    static const char* const KDisableBreakpad;
    static const char* const KLanguageKey;

    Application(int& argc, char** argv);
    ~Application() override;

    static Application* instance();

    bool initialize();
    bool event(QEvent* event) override;

    // The language to start in: the first supported of the installer language, the stored one,
    // the full system locale name and its two-letter form; "en" when none is.
    static QString chooseLanguage(const QString& installerLanguage, const QString& storedLanguage,
                                  const QString& systemLocaleName, const QMap<QString, QString>& available);
    // The single-instance message that a second start sends for its arguments (without argv[0]).
    static QString instanceMessage(const QStringList& arguments);
    // The link payloads carried by a single-instance message, in order.
    static QStringList urlPayloadsOfMessage(const QString& message);
    // Makes the settings file from the seed, or adds the seed's TLS choice to an existing one.
    static void seedSettingsFile(const QString& folder, const QString& seed);
    // Rewrites keys that older versions wrote.
    static void migrateSettingsFile(const QString& file);
    // A boolean as stored in a settings file; text that is no boolean gives the default.
    static bool readBool(const QVariant& value, bool defaultValue);

    const Orq::Configuration::Config* getConfig() const;
    Providers::MenuActionProvider* getMenuActionProvider() const { return m_MenuActionProvider; }
    Orq::Sessions::SessionManagerBase* currentSession() const { return m_CurrentSession; }
    Orq::Client* client() const { return m_Client; }
    Utils::ZorvUrlHandler* urlHandler() const { return m_UrlHandler; }
    bool isWindowAlwaysOnTop() const;

    void handleUrl(const QString& payload);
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

public slots:
    void ensureUserSettingsDirExists(QDir& dir, QString user);
    void onMessageReceived(QString message);
    void newVersionFound(bool mandatory, QUrl url);
    void enableBasicLogging(bool enable);
    void enableAdvancedLogging(bool enable);
    void onRequestProxyCredentials(bool error, QString username, QString password, bool isSecured, QObject* caller,
                                   QString callback);
    void onShowDisclaimerDialog();
    void handleCommitData(QSessionManager& sessionManager);
    void onKeyGenerationError(Orq::Utils::KeyStorage::KeyType kind);

private:
    void setApplicationNames();
    void createSettingsPaths();
    void setupLogConfiguration(const QString& dataFolder);
    void initLogging();
    void createMenuProviderAndActions();
    bool createClient();
    void chooseAndInstallLanguage();
    void registerUrlHandlers(bool doRegister);
    void registerHandler(const QString& displayName, const QString& scheme);
    void log_SSL_TLS_SupportedCiphers();
    QAction* action(int id) const;

    QDir m_UserSettingsDir;
    QPointer<Orq::Sessions::SessionManagerBase> m_CurrentSession;
    Orq::Client* m_Client = nullptr;
    QMap<int, QPointer<QTranslator>> m_Translators;
    Utils::ZorvUrlHandler* m_UrlHandler = nullptr;
    Orq::ApiProvider::Controller* m_ApiProviderController = nullptr;
    Providers::MenuActionProvider* m_MenuActionProvider = nullptr;
    Orq::Services::ShortcutDialController* m_ShortcutDialController = nullptr;
};
