/*
 * Turns enum values into text through Qt's meta-object data, for map keys and log records.
 */
#include "settings_vocabulary.h"

namespace Utils {
namespace Settings {

QString enumKey(const QMetaEnum& metaEnum, int value)
{
    // fromLatin1 makes an empty string of the null that valueToKey returns for an unknown number.
    return QString::fromLatin1(metaEnum.valueToKey(value));
}

QString enumLogText(const QMetaEnum& metaEnum, int value)
{
    static const QString format = QStringLiteral("%1::%2(%3)");
    const char* key = metaEnum.valueToKey(value);
    return format.arg(QLatin1String(metaEnum.scope()), QLatin1String(metaEnum.name()),
        key ? QString::fromLatin1(key) : QString::number(value));
}

} // namespace Settings
} // namespace Utils
