#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <Orq/Sessions/PasswordChange.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/Credentials/UserCredentials.h>

class QAction;
class QDir;
class QTimer;

namespace Orq {
namespace Configuration {
class Config;
}
namespace Services {
class CalendarManager;
}
namespace Simulation {
struct Account;
class EventPlayer;
class Service;
} // namespace Simulation
namespace Utils {
class ConferenceRoomHelper;
class NativeEventObserver;
namespace Credentials {
class CredentialsManager;
class SessionCredentialsManager;
} // namespace Credentials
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
    // The room's calendar account, shared by the setup and every session; null outside
    // conference-room mode.
    Services::CalendarManager* calendarManager() const { return m_CalendarManager; }
    Utils::NativeEventObserver* getNativeEventObserver() const { return m_NativeEventObserver; }
    // The stored credentials, kept in the two credential stores; null until Initialize succeeded.
    Utils::Credentials::CredentialsManager* getCredentialsManager();

    // Starts signing in with the type-2 (server account) entry of the credentials. The progress and
    // the outcome arrive as signals; false when a sign-in runs already or a session is open.
    // vekAddress: the server address, a host name or an http(s) URL; empty for the default.
    bool signin(const Utils::Credentials::UserCredentials& credentials, const QString& vekAddress,
        Utils::ConferenceRoomHelper* helper);
    // The session being signed in or open; null while signed out and once sign-out started.
    Sessions::SessionManagerBase* currentSession() const { return m_Session; }
    bool isSignedIn() const;
    // The credentials of the last sign-in.
    Utils::Credentials::UserCredentials getUserCredentials() const { return m_UserCredentials; }
    bool xmppRosterReceived() const { return m_XmppRosterReceived; }
    // The player of the events file named by QUORVANDEL_DEMO_EVENTS; null when none plays.
    Simulation::EventPlayer* eventPlayer() const;

    // The account name a sign-in name stands for: the full URI, with the demo domain when it has none.
    static QString accountName(const QString& userName);
    // Empty, a host name (or address) with an optional port, or an http(s) URL with a host.
    static bool isValidServerAddress(const QString& address);

    // What the user made of the last password-update request: 0 nothing yet, 1 changed the
    // password, -1 failed or cancelled.
    int passwordUpdateOutcome() const { return m_PasswordUpdateOutcome; }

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

    // Changes the password of the user of the last sign-in. The answer comes as passwordChangeResult
    // (the credentials then hold the new password) or as pwdUpdateNetworkError.
    void sendCredentials(QString oldp, QString newp);
    // The user left a password update unchanged; storeTimeStamp also records the dismissal with the
    // session's credentials control, so that the reminder waits. Without the flag: false.
    void pwdUpdateFailedOrCancelled(bool storeTimeStamp);
    void pwdUpdateFailedOrCancelled();
    void pwdUpdateSuccessful();

signals:
    void sessionOpened(Orq::Sessions::SessionManagerBase& session);
    void sessionClosed(Orq::Sessions::SessionManagerBase& session);
    // The open session starts ending (sign-out, exit or a session the service ended).
    void startingLogout();
    void sessionError(Orq::Sessions::SessionManagerBase* session, Orq::Sessions::SessionManagerBase::State state,
        Orq::Sessions::SessionManagerBase::Error error);
    void quit();
    void newVersionFound(bool mandatory, QUrl url);
    void ensureUserSettingsDirExists(QDir& dir, QString user);
    void requestProxyCredentials(
        bool error, QString username, QString password, bool isSecured, QObject* caller, QString callback);
    void showDisclaimerDialog();
    void credentialsUpdateNeeded(int days);
    void xmppRosterReceivedChanged();
    // Progress of signing in and out.
    void sessionStateChange(Orq::Sessions::SessionManagerBase* session, Orq::Sessions::SessionManagerBase::State state);
    void passwordChangeResult(bool succeeded, Orq::Vek::VekErrorInfo error);
    void pwdUpdateNetworkError();

private:
    void signinStep();
    void failSignin(Sessions::SessionManagerBase::State state, Sessions::SessionManagerBase::Error error);
    // The credentials of the signing-in session's accounts.
    Utils::Credentials::SessionCredentialsManager* sessionCredentials(const Simulation::Account& account);
    // Moves the session into sign-in state and announces it.
    void enterState(Sessions::SessionManagerBase::State state);
    void openSession();
    void onSignOut();
    void onExit();
    void onSessionLost(int error);
    // Starts ending the session; sessionClosed follows once the Sign Out and Exit receivers ran.
    void endSession();
    void finishSessionEnd();
    void setXmppRosterReceived(bool received);
    void connectPasswordChange();
    void connectSessionPasswordChange();
    void updateSessionPassword(const QString& password);
    void setPasswordExpiryDays(int days);
    void onPasswordChangeAnswered(
        bool success, const Vek::VekErrorInfo& error, const QString& userName, const QString& newPassword);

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
    Services::CalendarManager* m_CalendarManager = nullptr;
    Utils::NativeEventObserver* m_NativeEventObserver;
    Utils::Credentials::CredentialsManager* m_CredentialsManager = nullptr;
    Utils::Credentials::UserCredentials m_UserCredentials;
    QString m_VekAddress;
    QPointer<Sessions::SessionManagerBase> m_Session;
    // The session whose end has started and whose sessionClosed is pending.
    QPointer<Sessions::SessionManagerBase> m_ClosingSession;
    // The state and error reported when the closing session was lost; error -1 for a plain end.
    Sessions::SessionManagerBase::State m_LostState = Sessions::SessionManagerBase::Idle;
    int m_LostError = -1;
    // The events file's next line for the next session: the one after the line that ended the last.
    int m_EventsResumeAt = 0;
    bool m_QuitAfterClose = false;
    int m_SigninStep = 0;
    QTimer* m_StepTimer;
    bool m_XmppRosterReceived = false;
    QPointer<Simulation::EventPlayer> m_EventPlayer;
    int m_PasswordUpdateOutcome = 0;
};

} // namespace Orq
