#pragma once

#include <QString>

namespace Orq {
namespace Utils {

class PhoneNumberParser
{
public:
    // Digits with an optional leading "+" and the usual separators (blanks, "-", ".", "(", ")"),
    // at least three digits; names and IM addresses are not numbers.
    static bool isValidPhoneNumber(const QString& text);
};

} // namespace Utils
} // namespace Orq
