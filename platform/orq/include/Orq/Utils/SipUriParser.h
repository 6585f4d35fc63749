#pragma once

#include <ZQ/Sip/Uri.h>

#include <QString>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Utils {

// Turns the addresses of calls into names to show and into the form contacts are matched by.
class SipUriParser
{
public:
    // The configuration may be null; it only names the user's own domain.
    explicit SipUriParser(const Configuration::Config* config = nullptr);

    // The display name when the address has one, else its user part percent-decoded once (a number
    // keeps its digits) when that is plain text, else the address text. Empty for a null address.
    QString displayNameFromUri(const ZQ::Sip::UriPtr& uri) const;
    // The same for an address in text form; a text that is no address comes back unchanged.
    QString displayNameFromUri(const QString& uriText) const;
    // user@host, the user part percent-decoded once and ASCII letters in lower case, without scheme,
    // display name and parameters; a telephone number (isTelephoneAddress) keeps only its leading "+"
    // and digits, any other number is an address like others. Empty for an empty text, for a user
    // part that decodes to no UTF-8 text and for a text with a scheme that is no address: those match
    // nobody.
    QString matchableUri(const QString& uriText, const QString& ownDomain = QString()) const;
    // Whether the address is a telephone number, which may stand for whoever has that number: a tel:
    // address, a bare number, or a SIP address marked user=phone at ownDomain (the user's own, whose
    // service vouches for its numbers). Anyone may put any number in front of their own host, or in a
    // text that is no address.
    bool isTelephoneAddress(const QString& uriText, const QString& ownDomain) const;
    // An address text, or a number that becomes a SIP address at the service's domain; null for
    // an empty text or one that reads as no address.
    ZQ::Sip::UriPtr parseUriTp(const QString& text) const;

private:
    struct Matchable
    {
        QString address;
        bool telephone = false;
    };
    static Matchable matchable(const QString& uriText, const QString& ownDomain);

    const Configuration::Config* m_Config;
};

} // namespace Utils
} // namespace Orq
