#pragma once

#include <ZQ/Core/Bytes.h>
#include <ZQ/Core/Refcounting/SmartPtr.h>

#include <QString>

namespace ZQ {
namespace Sip {

// A SIP or tel address with its optional display name, as it travels in a From or
// Referred-By header: "Display Name" <sip:user@host;params> or plain sip:user@host or tel:+123.
class Uri : public Core::Refcounting::RefCounted
{
public:
    // Null when the text holds no address, or one that would not print as itself: blanks, controls
    // or header delimiters inside it, a host that is no host name, an address for a display name.
    static Core::Refcounting::SmartPtr<Uri> parse(const QString& text);

    Uri(const QString& scheme, const Bytes& user, const QString& host, const Bytes& displayName,
        bool phoneUser = false);

    // Null when the header carried no display name, empty when it carried "".
    const Bytes& DisplayName() const { return m_DisplayName; }
    // The user part, still percent-encoded; null for an address without one.
    const Bytes& Username() const { return m_User; }
    const QString& scheme() const { return m_Scheme; }
    const QString& host() const { return m_Host; }
    // A SIP address with the parameter user=phone: its host says the user part is a telephone number.
    // The one parameter kept, as it changes what the address names.
    bool isPhoneUser() const { return m_PhoneUser; }
    // scheme:user@host (";user=phone" after it when so), with the display name in front when asked for.
    QString toString(bool withDisplayName) const;

private:
    QString m_Scheme;
    Bytes m_User;
    QString m_Host;
    Bytes m_DisplayName;
    bool m_PhoneUser;
};

using UriPtr = Core::Refcounting::SmartPtr<Uri>;

// Undoes percent-encoding ("%20" and the like) once; malformed escapes stay as they are and "%00"
// gives a NUL byte like any other.
Bytes UrlDecode(const Bytes& text);

} // namespace Sip
} // namespace ZQ

// The text of an address; empty for a null one.
QString UTQS(const ZQ::Sip::UriPtr& uri, bool withDisplayName);
