#pragma once

#include <Orq/Utils/Credentials/CredentialsData.h>

#include <QList>
#include <QMap>
#include <QMetaType>

namespace Orq {
namespace Utils {
namespace Credentials {

// All credentials of one user, one entry per account type.
class UserCredentials
{
public:
    UserCredentials() = default;

    // The entry of the type; an empty entry when there is none.
    CredentialsData getCredentials(Type type) const { return m_Entries.value(type); }
    void setCredentials(Type type, const CredentialsData& data) { m_Entries.insert(type, data); }
    bool hasCredentials(Type type) const { return m_Entries.contains(type); }
    void removeCredentials(Type type) { m_Entries.remove(type); }
    QList<Type> types() const { return m_Entries.keys(); }
    bool isEmpty() const { return m_Entries.isEmpty(); }

    // The user the credentials belong to: the user name of the sign-in account.
    QString getUsername() const { return getCredentials(VEK).getUsername(); }

    bool operator==(const UserCredentials& other) const { return m_Entries == other.m_Entries; }

private:
    QMap<Type, CredentialsData> m_Entries;
};

} // namespace Credentials
} // namespace Utils
} // namespace Orq

Q_DECLARE_METATYPE(Orq::Utils::Credentials::Type)
Q_DECLARE_METATYPE(Orq::Utils::Credentials::CredentialsData)
Q_DECLARE_METATYPE(Orq::Utils::Credentials::UserCredentials)
