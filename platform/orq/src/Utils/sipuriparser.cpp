#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/PhoneNumberParser.h>
#include <Orq/Utils/SipUriParser.h>

#include "Utils/asciicase.h"
#include "Utils/numberdigits.h"

#include <QVector>

namespace Orq {
namespace Utils {

namespace {

// The user part percent-decoded, once: a NUL stays a character. False when the bytes it decodes to
// are no UTF-8 text.
bool decodedUser(const ZQ::Sip::UriPtr& uri, QString* user)
{
    const ZQ::Bytes decoded = ZQ::Sip::UrlDecode(uri->Username());
    *user = BTQS(decoded);
    return user->toUtf8() == decoded.data();
}

// Text a person can read for what it is: no controls, no invisible formatting such as a change of
// writing direction.
bool isPlainText(const QString& text)
{
    for (const uint c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            return false;
    }
    return true;
}

} // namespace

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
    // A user part that decodes to something else than plain text is shown as it came.
    QString user;
    if (decodedUser(uri, &user) && !user.isEmpty() && isPlainText(user))
        return user;
    return UTQS(uri, false);
}

ZQ::Sip::UriPtr SipUriParser::parseUriTp(const QString& text) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return ZQ::Sip::UriPtr();
    if (trimmed.contains(QLatin1Char(':')) || trimmed.contains(QLatin1Char('@')))
        return ZQ::Sip::Uri::parse(trimmed.contains(QLatin1Char(':')) ? trimmed : QStringLiteral("sip:") + trimmed);
    return ZQ::Sip::Uri::parse(
        QStringLiteral("sip:") + trimmed + QLatin1Char('@') + Simulation::Service::KDefaultDomain);
}

QString SipUriParser::displayNameFromUri(const QString& uriText) const
{
    const ZQ::Sip::UriPtr uri = ZQ::Sip::Uri::parse(uriText);
    return uri ? displayNameFromUri(uri) : uriText;
}

namespace {

// The host name without its port, ASCII letters in lower case.
QString hostName(const QString& host)
{
    return asciiLower(host.startsWith(QLatin1Char('[')) ? host : host.section(QLatin1Char(':'), 0, 0));
}

} // namespace

SipUriParser::Matchable SipUriParser::matchable(const QString& uriText, const QString& ownDomain)
{
    QString address;
    if (const ZQ::Sip::UriPtr uri = ZQ::Sip::Uri::parse(uriText)) {
        // Decoded here and nowhere else: a second decoding would turn "%2562ob" into "bob".
        QString user;
        if (!decodedUser(uri, &user))
            return {};
        const bool telephone = uri->scheme() == QLatin1String("tel")
            || (uri->isPhoneUser() && !ownDomain.isEmpty() && hostName(uri->host()) == asciiLower(ownDomain));
        if (telephone && PhoneNumberParser::isValidPhoneNumber(user))
            return {numberDigits(user, true), true};
        address = user.isEmpty() ? uri->host() : user + QLatin1Char('@') + uri->host();
    } else {
        // A bare address, as contacts store them: at most the angle brackets and parameters to drop.
        // A text with a scheme that is no address is no bare one either: whatever its brackets
        // hold is not what it calls from.
        address = uriText.trimmed();
        if (address.contains(QLatin1Char(':')))
            return {};
        const int open = address.indexOf(QLatin1Char('<'));
        if (open >= 0) {
            const int close = address.indexOf(QLatin1Char('>'), open);
            address = address.mid(open + 1, close < 0 ? -1 : close - open - 1);
        }
        const int params = address.indexOf(QLatin1Char(';'));
        if (params >= 0)
            address.truncate(params);
        address = address.trimmed();
        if (PhoneNumberParser::isValidPhoneNumber(address))
            return {numberDigits(address, true), true};
    }
    return {asciiLower(address), false};
}

QString SipUriParser::matchableUri(const QString& uriText, const QString& ownDomain) const
{
    return matchable(uriText, ownDomain).address;
}

bool SipUriParser::isTelephoneAddress(const QString& uriText, const QString& ownDomain) const
{
    return matchable(uriText, ownDomain).telephone;
}

} // namespace Utils
} // namespace Orq
