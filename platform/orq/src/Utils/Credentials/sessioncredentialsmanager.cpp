/*
 * Keeps one user's credentials for the session and answers reads from that copy, not from the
 * store. New credentials replace the copy and are announced before they go to the store, which may
 * be null.
 */
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>

#include "orqlog.h"

namespace Orq {
namespace Utils {
namespace Credentials {

SessionCredentialsManager::SessionCredentialsManager(
    CredentialsManager* store, const UserCredentials& current, const QList<Type>& types, QObject* parent)
    : QObject(parent)
    , m_Store(store)
    , m_Current(current)
    , m_Types(types)
{
}

CredentialsManager* SessionCredentialsManager::store() const
{
    return m_Store;
}

bool SessionCredentialsManager::getCurrentCredentials(Type type, CredentialsData& data) const
{
    // A type outside the list is refused and leaves data untouched.
    if (!m_Types.contains(type))
        return false;
    data = m_Current.getCredentials(type);
    return true;
}

bool SessionCredentialsManager::getCurrentCredentials(UserCredentials& credentials) const
{
    if (m_Current.getUsername().isEmpty())
        return false;
    credentials = m_Current;
    return true;
}

bool SessionCredentialsManager::addCredentials(const UserCredentials& credentials)
{
    if (credentials.getUsername().isEmpty()) {
        ORQ_LOG(4) << "Credentials without the session's user are not taken";
        return false;
    }
    // The session takes the credentials before the store is tried, so a false return from here on
    // still means that the current user has changed and the signal has gone out.
    m_Current = credentials;
    emit currentCredentialsChanged();
    if (!m_Store) {
        ORQ_LOG(4) << "No credential store: the credentials last as long as the session";
        return false;
    }
    return m_Store->addCredentials(credentials);
}

} // namespace Credentials
} // namespace Utils
} // namespace Orq
