#pragma once

#include <QString>

#include <algorithm>

namespace Orq {
namespace Utils {

// Letter case folded for ASCII only: full Unicode folding makes a Kelvin sign a "k" and a long s
// an "s", so that an address could pass for another.
// A text without upper-case ASCII letters comes back shared, not copied.
inline QString asciiLower(const QString& text)
{
    const auto isUpper = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    const auto first = std::find_if(text.cbegin(), text.cend(), isUpper);
    if (first == text.cend())
        return text;
    QString lower = text;
    for (auto it = lower.begin() + (first - text.cbegin()); it != lower.end(); ++it) {
        if (isUpper(*it))
            *it = QChar(it->unicode() - 'A' + 'a');
    }
    return lower;
}

} // namespace Utils
} // namespace Orq
