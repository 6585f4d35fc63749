#pragma once

#include <QString>

namespace Orq {
namespace Utils {
namespace Credentials {

// The accounts a user signs in to; 2 is the account on the server platform, the one sign-in uses.
enum Type { SIP = 0, XMPP = 1, VEK = 2, LDAP = 3 };

// One account's credentials.
class CredentialsData
{
public:
    CredentialsData() = default;

    bool isEmpty() const { return m_Username.isEmpty() && m_Password.isEmpty() && m_DmUrl.isEmpty(); }

    const QString& getUsername() const { return m_Username; }
    void setUsername(const QString& username) { m_Username = username; }
    // The name shown for the account; the user name when none was given.
    QString getDisplayname() const { return m_Displayname.isEmpty() ? m_Username : m_Displayname; }
    void setDisplayname(const QString& displayname) { m_Displayname = displayname; }
    const QString& getPassword() const { return m_Password; }
    void setPassword(const QString& password) { m_Password = password; }
    // Address of the device-management server the account belongs to; empty for any.
    const QString& getDmUrl() const { return m_DmUrl; }
    void setDmUrl(const QString& dmUrl) { m_DmUrl = dmUrl; }
    // The user name was given without a domain.
    bool isDefaultDomain() const { return m_DefaultDomain; }
    void setDefaultDomain(bool defaultDomain) { m_DefaultDomain = defaultDomain; }
    // Whether the credential store keeps the password.
    bool getSavePassword() const { return m_SavePassword; }
    void setSavePassword(bool savePassword) { m_SavePassword = savePassword; }
    // Days until the account's password expires, as the service last announced them; negative once
    // it has expired.
    int getPasswordExpiryDays() const { return m_PasswordExpiryDays; }
    void setPasswordExpiryDays(int days) { m_PasswordExpiryDays = days; }

    bool operator==(const CredentialsData& other) const
    {
        return m_Username == other.m_Username && m_Displayname == other.m_Displayname && m_Password == other.m_Password
            && m_DmUrl == other.m_DmUrl && m_DefaultDomain == other.m_DefaultDomain
            && m_SavePassword == other.m_SavePassword && m_PasswordExpiryDays == other.m_PasswordExpiryDays;
    }
    bool operator!=(const CredentialsData& other) const { return !(*this == other); }

private:
    QString m_Username;
    QString m_Displayname;
    QString m_Password;
    QString m_DmUrl;
    bool m_DefaultDomain = false;
    bool m_SavePassword = false;
    int m_PasswordExpiryDays = 0;
};

} // namespace Credentials
} // namespace Utils
} // namespace Orq
