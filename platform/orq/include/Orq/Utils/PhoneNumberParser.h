#pragma once

#include <QString>
#include <QStringView>

namespace Orq {
namespace Utils {

class PhoneNumberParser
{
public:
    // Digits with an optional leading "+" and the usual separators (blanks, "-", ".", "(", ")"),
    // at least three digits; names and IM addresses are not numbers.
    static bool isValidPhoneNumber(const QString& text);
    // What a typed text dials: a SIP, SIPS or tel URI (scheme in any case) or an IM address as it
    // stands, a number without its separators, nothing for a name.
    static QString getCallableAddress(const QString& text);
    // The number with its separators dropped: digits, a leading "+", "*" and "#".
    static QString normalizePhoneNumber(const QString& number);
    // What a person dials: digits with an optional leading "+", separators, "*" and "#".
    static bool isDialString(QStringView text);
    // The number a telephone address names: a dial string as it stands, or a tel: URI's number
    // without its parameters. Empty for anything else: an address at a host, a text with letters.
    static QStringView telephoneNumber(QStringView text);
};

} // namespace Utils
} // namespace Orq
