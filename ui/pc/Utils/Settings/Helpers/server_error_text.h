#pragma once

#include <QString>

namespace Utils {
namespace Settings {

// What an item shows for a failed request of a server-side service: for kind 5 the server's own
// message and, on a line of its own, codeLine (the caller's translation of the error code); for
// any other kind the interface's text for that kind, empty for a kind it does not know.
QString serverErrorText(int kind, const QString& message, const QString& codeLine);

} // namespace Settings
} // namespace Utils
