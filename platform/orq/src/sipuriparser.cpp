/*
 * Turns SIP URIs into text to show and into keys to compare. The display name falls back from the
 * URI's own name to the decoded user part, then to the URI as text; text that does not parse is
 * shown unchanged.
 */
#include <Orq/Utils/PhoneNumberParser.h>
#include <Orq/Utils/SipUriParser.h>

#include "numberdigits.h"

namespace Orq {
namespace Utils {

SipUriParser::SipUriParser(const Configuration::Config* config)
    : m_Config(config)
{
}

QString SipUriParser::displayNameFromUri(const ZQ::Sip::UriPtr& uri) const
{
    if (!uri)
        return QString();
    const QString name = BTQS(uri->DisplayName()).trimmed();
    if (!name.isEmpty())
        return name;
    const QString user = BTQS(ZQ::Sip::UrlDecode(uri->Username()));
    if (!user.isEmpty())
        return user;
    return UTQS(uri, false);
}

QString SipUriParser::displayNameFromUri(const QString& uriText) const
{
    const ZQ::Sip::UriPtr uri = ZQ::Sip::Uri::parse(uriText);
    return uri ? displayNameFromUri(uri) : uriText;
}

// A valid phone number becomes its digits without the host, by the same call in both branches;
// other addresses end up as lower-case text.
QString SipUriParser::matchableUri(const QString& uriText) const
{
    QString address;
    if (const ZQ::Sip::UriPtr uri = ZQ::Sip::Uri::parse(uriText)) {
        const QString user = BTQS(ZQ::Sip::UrlDecode(uri->Username()));
        if (PhoneNumberParser::isValidPhoneNumber(user))
            return numberDigits(user, true);
        address = user.isEmpty() ? uri->host() : user + QLatin1Char('@') + uri->host();
    } else {
        // A bare address, as contacts store them: at most the angle brackets and parameters to drop.
        address = uriText.trimmed();
        const int open = address.indexOf(QLatin1Char('<'));
        if (open >= 0) {
            const int close = address.indexOf(QLatin1Char('>'), open);
            // Without a closing bracket the rest of the text is taken. In this branch
            // "<Ann@Host;x=1>" becomes "Ann@Host;x=1", then "Ann@Host", and returns as "ann@host".
            address = address.mid(open + 1, close < 0 ? -1 : close - open - 1);
        }
        const int params = address.indexOf(QLatin1Char(';'));
        if (params >= 0)
            address.truncate(params);
        address = address.trimmed();
        if (PhoneNumberParser::isValidPhoneNumber(address))
            return numberDigits(address, true);
    }
    return address.toLower();
}

} // namespace Utils
} // namespace Orq
