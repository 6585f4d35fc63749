#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Simulation {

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
    // A sign-in error the service reports for this account; -1 for none.
    int failWithError = -1;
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
    // Announces a password that expires in the given number of days.
    void announcePasswordExpiry(int days);

    // Time between two sign-in steps, so that a person sees the progress; tests use 0.
    void setStepDelay(int ms) { m_StepDelay = qMax(0, ms); }
    int stepDelay() const { return m_StepDelay; }

    // The network as the client sees it. Switching it off fails sign-ins and drops the connection
    // of an open session; switching it on brings the connection back.
    void setNetworkAvailable(bool available);
    bool isNetworkAvailable() const { return m_NetworkAvailable; }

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

    // What the client answered to the last disclaimer: 0 none yet, 1 accepted, -1 rejected.
    int disclaimerAnswer() const { return m_DisclaimerAnswer; }
    void setDisclaimerAnswer(int answer) { m_DisclaimerAnswer = answer; }

signals:
    void newVersionFound(bool mandatory, const QUrl& url);
    void disclaimerRequested();
    void proxyCredentialsRequested(bool error, const QString& userName, const QString& password, bool secured,
        QObject* caller, const QString& callback);
    void passwordExpiryAnnounced(int days);
    void sessionLost(int error);

private:
    void setConnected(bool connected);

    QHash<QString, Account> m_Accounts;
    int m_StepDelay = 40;
    bool m_NetworkAvailable = true;
    QPointer<Sessions::SessionManagerBase> m_Session;
    int m_DisclaimerAnswer = 0;
};

// The accounts a person can sign in with when trying the program.
void addDemoAccounts(Service& service);

} // namespace Simulation
} // namespace Orq
