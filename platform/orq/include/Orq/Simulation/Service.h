#pragma once

#include <Orq/Sessions/PasswordChange.h>
#include <Orq/Simulation/AgentServices.h>
#include <Orq/Utils/Location/Info.h>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Simulation {

class AddressVerification;

// What the service asks of a new password. A change that breaks a rule is refused with its reason.
struct PasswordRules
{
    // False: the service answers no change by itself; the drivers below do.
    bool enforced = false;
    int minimumLength = 0;
    bool needsDigit = false;
};

// One account of the simulated service.
struct Account
{
    QString userName;
    QString password;
    QString displayName;
    QHash<int, QVariant> configuration;
    // Generated people and history on top of the demo directory, for trying scale.
    int generatedContacts = 0;
    int generatedGroups = 0;
    int generatedHistory = 0;
    // Earlier messages every new chat with a person starts with, a conversation restored from the server.
    int generatedChatMessages = 0;
    // Generated people in the server's directory, beside the demo company's.
    int generatedDirectory = 0;
    // A sign-in error the service reports for this account; -1 for none.
    int failWithError = -1;
    // The addresses of the demo people the user places calls for, as their assistant.
    QStringList executives = {};
    // The server-side services of the account, where its configuration offers them.
    QList<PresenceRule> presenceRules = {};
    AgentDetails agent = {};
    // The security levels a call may carry, in the service's order.
    QStringList callSecurityLevels = {};
    PasswordRules passwordRules = {};
    // The presence server keeps one presence for all the user's devices and echoes the own location.
    bool superPresence = false;
    // The web button opens the company's meeting-rooms page inside the main window.
    bool meetingRoomsWebButton = false;
};

// The in-process service that the client signs in against. Tests drive it through this API;
// a person trying the program drives it with an events file. It grows with the roads that use it.
class Service : public QObject
{
    Q_OBJECT
public:
    explicit Service(QObject* parent = nullptr);

    // The domain of the demo accounts, added to sign-in names that have none.
    static const QString KDefaultDomain;

    void addAccount(const Account& account);
    bool hasAccount(const QString& userName) const;
    Account account(const QString& userName) const;
    QStringList accountNames() const;

    // Offers a newer program version to the client, as the service does after sign-in.
    void announceNewVersion(bool mandatory, const QUrl& url);
    // Asks the client to show the emergency-calling disclaimer.
    void requestDisclaimer();
    // Reports a proxy that needs credentials; the answer goes to callback of caller.
    void requestProxyCredentials(bool error, const QString& userName, const QString& password, bool secured,
        QObject* caller, const QString& callback);
    // Announces a password that expires in the given number of days; an open session then holds
    // an expiry notice in its credentials control.
    void announcePasswordExpiry(int days);

    // A password change the client sent and the service has not answered yet.
    struct PasswordChangeRequest
    {
        QString userName;
        QString currentPassword;
        QString newPassword;
        // Numbers the requests, so that a late answer finds the one it is for.
        int serial = 0;
    };
    // The client sends a change. With the network off it fails at once. An account with enforced
    // password rules has its answer a moment later; others wait for the drivers below.
    void receivePasswordChange(const QString& userName, const QString& currentPassword, const QString& newPassword);
    int pendingPasswordChanges() const { return m_PasswordChanges.size(); }
    // The last change received, answered or not.
    PasswordChangeRequest lastPasswordChange() const { return m_LastPasswordChange; }
    // Driver: answers the oldest pending change; success also changes the account's password.
    // False when none is pending.
    bool answerPasswordChange(bool success, const Orq::Vek::VekErrorInfo& error = Orq::Vek::VekErrorInfo());
    // Driver: the oldest pending change is lost on the way to the server. False when none is pending.
    bool failPasswordChangeNetwork();

    // Time between two sign-in steps, so that a person sees the progress; tests use 0.
    void setStepDelay(int ms) { m_StepDelay = qMax(0, ms); }
    int stepDelay() const { return m_StepDelay; }
    // Time from the opening of a session to the arrival of the user's own profile (names, number);
    // until then the own contact holds only the user's address. Negative: five sign-in steps.
    void setOwnProfileDelay(int ms) { m_OwnProfileDelay = ms; }
    int ownProfileDelay() const { return m_OwnProfileDelay < 0 ? 5 * m_StepDelay : m_OwnProfileDelay; }

    // The network as the client sees it. Switching it off fails sign-ins and drops the connection
    // of an open session; switching it on brings the connection back.
    void setNetworkAvailable(bool available);
    bool isNetworkAvailable() const { return m_NetworkAvailable; }

    // The next sign-in fails with the error (a SessionManagerBase::Error) at the step that reports it;
    // -1 takes it back. The client reads it at each step and clears it once reported.
    void failNextSignin(int error) { m_NextSigninError = error; }
    int nextSigninError() const { return m_NextSigninError; }

    // The open session the drivers below act on; the client sets it when the session opens and
    // clears it when it ends.
    void setSession(Sessions::SessionManagerBase* session);
    Sessions::SessionManagerBase* session() const { return m_Session; }

    // The session loses the service: its connections go down and it reconnects.
    void dropConnection();
    void restoreConnection();
    // The account signed in elsewhere: the session reports forceLogout and the client ends it.
    void forceLogout();
    // The server interface refuses the credentials: vekAuthorizationFailed, then the session ends.
    void failVekAuthorization();
    // The session is lost for good: the client reports error for it and ends it.
    void loseSession(int error);
    // One connection of the session (a SubSession::Type) moves to a SubSession::State.
    void setConnectionState(int type, int state);
    // The corporate directory stops or starts accepting the user's credentials; rejected tells a
    // refusal from a directory that could not be asked. Noticed at the next connection change.
    void setDirectoryAuthenticated(bool authenticated, bool rejected);
    // The contact list takes edits again or no longer does.
    void setContactListReadOnly(bool readOnly);
    // A retrieval of the server's call history fails, or succeeds.
    void failCallHistoryRetrieval();
    void retrieveCallHistory();

    // The location the network finds for the client's address. The open session hears it at
    // once, and every session hears it as it opens and after each reconnection; an empty address
    // means the network finds none.
    void setNetworkLocation(const Utils::Location::Info& info);
    Utils::Location::Info networkLocation() const { return m_NetworkLocation; }
    void reportNetworkLocation();

    // What the client answered to the last disclaimer: 0 none yet, 1 accepted, -1 rejected.
    int disclaimerAnswer() const { return m_DisclaimerAnswer; }
    void setDisclaimerAnswer(int answer) { m_DisclaimerAnswer = answer; }

    // The emergency-address verification service of the accounts whose configuration asks for
    // one; made and started on first use.
    AddressVerification* addressVerification();

signals:
    void newVersionFound(bool mandatory, const QUrl& url);
    void disclaimerRequested();
    void proxyCredentialsRequested(bool error, const QString& userName, const QString& password, bool secured,
        QObject* caller, const QString& callback);
    void passwordExpiryAnnounced(int days);
    void passwordChangeAnswered(
        bool success, Orq::Vek::VekErrorInfo error, const QString& userName, const QString& newPassword);
    void passwordChangeNetworkError();
    void sessionLost(int error);

private:
    void setConnected(bool connected);
    // The answer of the account's rules to the pending change with the serial, if still pending.
    void answerByRules(int serial);

    QHash<QString, Account> m_Accounts;
    int m_StepDelay = 40;
    int m_OwnProfileDelay = -1;
    bool m_NetworkAvailable = true;
    QPointer<Sessions::SessionManagerBase> m_Session;
    int m_DisclaimerAnswer = 0;
    Utils::Location::Info m_NetworkLocation;
    QList<PasswordChangeRequest> m_PasswordChanges;
    PasswordChangeRequest m_LastPasswordChange;
    int m_PasswordChangesReceived = 0;
    int m_NextSigninError = -1;
    AddressVerification* m_AddressVerification = nullptr;
};

// The accounts a person can sign in with when trying the program.
void addDemoAccounts(Service& service);

} // namespace Simulation
} // namespace Orq
