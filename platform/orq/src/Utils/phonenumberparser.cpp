/*
 * Tells phone numbers and SIP-style addresses from other text and brings them into a callable
 * form. In getCallableAddress(), text with a scheme or an "@" is kept as an address, while the
 * rest must pass isDialString() before normalizePhoneNumber() strips its separators.
 * isValidPhoneNumber() is a separate test that refuses "*", "#" and "/".
 */
#include <Orq/Utils/PhoneNumberParser.h>

#include <QRegularExpression>

namespace Orq {
namespace Utils {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool hasUriScheme(const QString& text)
{
    for (const char* scheme : {"sip:", "sips:", "tel:"}) {
        if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

bool PhoneNumberParser::isValidPhoneNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    int digits = 0;
    for (int i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (isDigit(c))
            ++digits;
        else if (c == QLatin1Char('+') && i == 0)
            continue;
        else if (!QStringLiteral(" -.()").contains(c))
            return false;
    }
    // "+1 (23)" has three digits and passes; "12" does not.
    return digits >= 3;
}

QString PhoneNumberParser::getCallableAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    if (hasUriScheme(trimmed) || trimmed.contains(QLatin1Char('@'))) {
        // An address ends at its first blank; one with a blank inside is a sentence, not an address.
        if (trimmed.contains(QRegularExpression(QStringLiteral("\\s"))))
            return QString();
        // Only the scheme is lowered, since the rest may depend on case: "SIP:Bob@Host" becomes
        // "sip:Bob@Host".
        const int colon = trimmed.indexOf(QLatin1Char(':'));
        if (hasUriScheme(trimmed))
            return trimmed.left(colon).toLower() + trimmed.mid(colon);
        return trimmed;
    }
    return isDialString(trimmed) ? normalizePhoneNumber(trimmed) : QString();
}

bool PhoneNumberParser::isDialString(QStringView text)
{
    bool digits = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isDigit(c))
            digits = true;
        // Dial strings may carry "*" and "#" and "/" between digit groups.
        else if (!(c == QLatin1Char('+') && i == 0) && !QStringView(u"*#(). /-").contains(c))
            return false;
    }
    // Separators alone, such as "(-)", are no dial string.
    return digits;
}

QStringView PhoneNumberParser::telephoneNumber(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) {
        text = text.mid(4);
        const qsizetype parameters = text.indexOf(QLatin1Char(';'));
        if (parameters >= 0)
            text.truncate(parameters);
        text = text.trimmed();
    }
    // "Tel:+49 30;ext=5" gives "+49 30", separators included. The result is a view into the
    // caller's text, which must outlive it.
    return isDialString(text) ? text : QStringView();
}

QString PhoneNumberParser::normalizePhoneNumber(const QString& number)
{
    const QString trimmed = number.trimmed();
    QString normalized;
    for (int i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        // A "+" counts only before anything else is kept: "+49 (0)30" becomes "+49030".
        if (isDigit(c) || c == QLatin1Char('*') || c == QLatin1Char('#')
            || (c == QLatin1Char('+') && normalized.isEmpty()))
            normalized += c;
    }
    return normalized;
}

} // namespace Utils
} // namespace Orq
