#pragma once

#include <QString>

namespace Orq {
namespace Utils {

// Letter case folded for ASCII only: full Unicode folding makes a Kelvin sign a "k" and a long s
// an "s", so that an address could pass for another.
inline QString asciiLower(const QString& text)
{
    QString lower = text;
    for (QChar& c : lower) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() - 'A' + 'a');
    }
    return lower;
}

} // namespace Utils
} // namespace Orq
