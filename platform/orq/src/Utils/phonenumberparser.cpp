#include <Orq/Utils/PhoneNumberParser.h>

#include <QRegularExpression>

#include <algorithm>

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
        const int colon = trimmed.indexOf(QLatin1Char(':'));
        if (hasUriScheme(trimmed))
            return trimmed.left(colon).toLower() + trimmed.mid(colon);
        return trimmed;
    }
    // Dial strings may carry "*" and "#" and "/" between digit groups.
    static const QRegularExpression number(QStringLiteral("^\\+?[0-9*#(). /-]+$"));
    if (!number.match(trimmed).hasMatch())
        return QString();
    const QString normalized = normalizePhoneNumber(trimmed);
    return std::any_of(normalized.cbegin(), normalized.cend(), isDigit) ? normalized : QString();
}

QString PhoneNumberParser::normalizePhoneNumber(const QString& number)
{
    const QString trimmed = number.trimmed();
    QString normalized;
    for (int i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (isDigit(c) || c == QLatin1Char('*') || c == QLatin1Char('#')
            || (c == QLatin1Char('+') && normalized.isEmpty()))
            normalized += c;
    }
    return normalized;
}

} // namespace Utils
} // namespace Orq
