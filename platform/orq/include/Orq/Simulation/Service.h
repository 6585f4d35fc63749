#pragma once

#include <QHash>
#include <QObject>
#include <QVariant>

namespace Orq {
namespace Simulation {

// One account of the simulated service.
struct Account
{
    QString userName;
    QString password;
    QString displayName;
    QHash<int, QVariant> configuration;
};

// The in-process service that the client signs in against. Tests drive it through this API;
// a person trying the program drives it with an events file. It grows with the roads that use it.
class Service : public QObject
{
    Q_OBJECT
public:
    explicit Service(QObject* parent = nullptr);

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

    // What the client answered to the last disclaimer: 0 none yet, 1 accepted, -1 rejected.
    int disclaimerAnswer() const { return m_DisclaimerAnswer; }
    void setDisclaimerAnswer(int answer) { m_DisclaimerAnswer = answer; }

signals:
    void newVersionFound(bool mandatory, const QUrl& url);
    void disclaimerRequested();
    void proxyCredentialsRequested(bool error, const QString& userName, const QString& password, bool secured,
                                   QObject* caller, const QString& callback);
    void passwordExpiryAnnounced(int days);

private:
    QHash<QString, Account> m_Accounts;
    int m_DisclaimerAnswer = 0;
};

// The accounts a person can sign in with when trying the program.
void addDemoAccounts(Service& service);

} // namespace Simulation
} // namespace Orq
