#pragma once

#include <QString>

namespace Orq {
namespace Utils {

// A stand-in for a secret in logs: equal values give equal texts, the value itself cannot be read
// back. Lower-case hexadecimal.
QString toHashedHex(const QString& value);

} // namespace Utils
} // namespace Orq
