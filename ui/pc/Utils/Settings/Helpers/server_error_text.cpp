#include "server_error_text.h"

#include "Utils/Base/string_helper.h"

namespace Utils {
namespace Settings {

namespace {

// The kind under which the server sends a text of its own.
constexpr int KServerMessageKind = 5;

} // namespace

QString serverErrorText(int kind, const QString& message, const QString& codeLine)
{
    if (kind == KServerMessageKind)
        return message + QLatin1Char('\n') + codeLine;
    return StringHelper::vekErrorText(kind);
}

} // namespace Settings
} // namespace Utils
