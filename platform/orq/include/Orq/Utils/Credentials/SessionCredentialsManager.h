#pragma once

#include <Orq/Utils/Credentials/UserCredentials.h>

#include <QList>
#include <QObject>
#include <QPointer>

namespace Orq {
namespace Utils {
namespace Credentials {

class CredentialsManager;

// The credentials the signed-in session works with: one entry per account type the user's service
// offers. Changes take effect in the session at once and go to the credential store, which keeps
// passwords only as the user chose at sign-in.
class SessionCredentialsManager : public QObject
{
    Q_OBJECT
public:
    // current: the session's credentials as sign-in made them; types: the account types the service
    // offers, in the order they are listed.
    SessionCredentialsManager(
        CredentialsManager* store, const UserCredentials& current, const QList<Type>& types, QObject* parent);

    QList<Type> availableTypes() const { return m_Types; }
    // The installation's credential store the session's credentials go to; null when it is gone.
    CredentialsManager* store() const;
    // False for a type the service does not offer.
    bool getCurrentCredentials(Type type, CredentialsData& data) const;
    // False when the session has no user to hold credentials for.
    bool getCurrentCredentials(UserCredentials& credentials) const;
    // The session uses them from now on; false when the store could not keep them (the session
    // then still uses them until it ends).
    bool addCredentials(const UserCredentials& credentials);

signals:
    void currentCredentialsChanged();

private:
    QPointer<CredentialsManager> m_Store;
    UserCredentials m_Current;
    QList<Type> m_Types;
};

} // namespace Credentials
} // namespace Utils
} // namespace Orq
