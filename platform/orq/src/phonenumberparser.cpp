#include <Orq/Utils/PhoneNumberParser.h>

namespace Orq {
namespace Utils {

bool PhoneNumberParser::isValidPhoneNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    int digits = 0;
    for (int i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('+') && i == 0)
            continue;
        else if (!QStringLiteral(" -.()").contains(c))
            return false;
    }
    return digits >= 3;
}

} // namespace Utils
} // namespace Orq
