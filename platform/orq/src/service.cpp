#include <Orq/Simulation/Service.h>

#include <QUrl>

namespace Orq {
namespace Simulation {

Service::Service(QObject* parent)
    : QObject(parent)
{
}

void Service::addAccount(const Account& account)
{
    m_Accounts.insert(account.userName, account);
}

bool Service::hasAccount(const QString& userName) const
{
    return m_Accounts.contains(userName);
}

Account Service::account(const QString& userName) const
{
    return m_Accounts.value(userName);
}

QStringList Service::accountNames() const
{
    QStringList names = m_Accounts.keys();
    names.sort();
    return names;
}

void Service::announceNewVersion(bool mandatory, const QUrl& url)
{
    emit newVersionFound(mandatory, url);
}

void Service::requestDisclaimer()
{
    emit disclaimerRequested();
}

void Service::requestProxyCredentials(bool error, const QString& userName, const QString& password, bool secured,
                                      QObject* caller, const QString& callback)
{
    emit proxyCredentialsRequested(error, userName, password, secured, caller, callback);
}

void Service::announcePasswordExpiry(int days)
{
    emit passwordExpiryAnnounced(days);
}

void addDemoAccounts(Service& service)
{
    service.addAccount({QStringLiteral("alice@demo.quorvandel.example"), QStringLiteral("alice"),
                        QStringLiteral("Alice Marsh"), {}});
    service.addAccount({QStringLiteral("bob@demo.quorvandel.example"), QStringLiteral("bob"),
                        QStringLiteral("Bob Tennant"), {}});
}

} // namespace Simulation
} // namespace Orq
