#pragma once

#include <QString>

namespace Orq {
namespace Utils {

class KeyHelper
{
public:
    // The key that names this device to the service: the same on every start on this machine,
    // different on another one.
    static QString getDeviceLockKey();
};

} // namespace Utils
} // namespace Orq
