#pragma once

#include <QString>

namespace Utils {
namespace DefaultApps {

// Whether the user's system has a program for links of the protocol, such as "mailto".
bool isDefaultAppSetForProtocol(const QString& protocol);

} // namespace DefaultApps
} // namespace Utils
