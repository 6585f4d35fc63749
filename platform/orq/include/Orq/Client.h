#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <Orq/Sessions/SessionManagerBase.h>

class QAction;
class QDir;

namespace Orq {
namespace Configuration {
class Config;
}
namespace Simulation {
class Service;
}
namespace Utils {
class NativeEventObserver;
namespace Credentials {
class CredentialsManager;
}
} // namespace Utils

// The platform client: holds the Sign Out and Exit actions, the credential stores and the
// connection to the service.
class Client : public QObject
{
    Q_OBJECT
public:
    Client(QAction* signOutAction, QAction* exitAction, const QString& programFolder, bool confRoomMode,
           QObject* parent = nullptr);
    ~Client() override;

    // Opens the two credential stores; false when either cannot be opened for reading and writing.
    bool Initialize(const QString& encryptedCredentialsPath, const QString& credentialsPath);
    bool isInitialized() const { return m_Initialized; }

    const Configuration::Config* getConfig() const;
    // The service writes the account's values here at sign-in; tests set them directly.
    Configuration::Config* configuration() const { return m_Config; }
    Simulation::Service* service() const { return m_Service; }
    Utils::NativeEventObserver* getNativeEventObserver() const { return m_NativeEventObserver; }
    // The stored credentials, kept in the two credential stores; null until Initialize succeeded.
    Utils::Credentials::CredentialsManager* getCredentialsManager();

    bool basicLogging() const { return m_BasicLogging; }
    bool advancedLogging() const { return m_AdvancedLogging; }
    int logClearCount() const { return m_LogClearCount; }

public slots:
    void basicLoggingEnabled(bool enable);
    void advancedLoggingEnabled(bool enable);
    void clearLogs();
    void disclaimerAccepted();
    void disclaimerRejected();
    // Asked when the login window closes: whether the application ends is the client's to decide.
    void maybeQuit();

signals:
    void sessionOpened(Orq::Sessions::SessionManagerBase& session);
    void sessionClosed(Orq::Sessions::SessionManagerBase& session);
    void sessionError(Orq::Sessions::SessionManagerBase* session, Orq::Sessions::SessionManagerBase::State state,
                      Orq::Sessions::SessionManagerBase::Error error);
    void quit();
    void newVersionFound(bool mandatory, QUrl url);
    void ensureUserSettingsDirExists(QDir& dir, QString user);
    void requestProxyCredentials(bool error, QString username, QString password, bool isSecured, QObject* caller,
                                 QString callback);
    void showDisclaimerDialog();
    void credentialsUpdateNeeded(int days);
    // Progress of signing in and out.
    void sessionStateChange(Orq::Sessions::SessionManagerBase* session, Orq::Sessions::SessionManagerBase::State state);

private:
    QAction* m_SignOutAction;
    QAction* m_ExitAction;
    QString m_ProgramFolder;
    bool m_ConfRoomMode;
    bool m_Initialized = false;
    bool m_BasicLogging = true;
    bool m_AdvancedLogging = false;
    int m_LogClearCount = 0;
    QString m_CredentialStores[2];
    Configuration::Config* m_Config;
    Simulation::Service* m_Service;
    Utils::NativeEventObserver* m_NativeEventObserver;
    Utils::Credentials::CredentialsManager* m_CredentialsManager = nullptr;
};

} // namespace Orq
