#pragma once

#include <QString>

namespace Orq {
namespace Utils {

// Characters that cannot be shown (unpaired surrogates, code points without an assigned character,
// noncharacters) travel through message text as one marker each, U+FFFC, until the view puts
// something displayable in their place.
class UnicodeHelper
{
public:
    static constexpr ushort kMarker = 0xFFFC;

    // Every undisplayable character (a surrogate pair counts as one) becomes one marker.
    static QString markUndisplayableCharacters(const QString& text);
    static QString replaceUnicodeMarkerWithText(QString text, const QString& replacement);
};

} // namespace Utils
} // namespace Orq
