#pragma once

#include <QString>

namespace Orq {
namespace Utils {

// The digits of a phone number, with its leading "+" when keepPlus is set.
inline QString numberDigits(const QString& number, bool keepPlus)
{
    QString digits;
    const QString trimmed = number.trimmed();
    if (keepPlus && trimmed.startsWith(QLatin1Char('+')))
        digits += QLatin1Char('+');
    for (const QChar c : trimmed) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    return digits;
}

} // namespace Utils
} // namespace Orq
