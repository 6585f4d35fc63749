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

    // Whether the character shows as nothing, or as a blank, wherever it stands: spaces and line
    // breaks of every script, control and format characters (direction controls, zero-width
    // characters), selectors, fillers and blank symbols that fonts draw empty (U+2800, U+3164).
    // Text that reads as one thing while holding another hides itself with these.
    static bool rendersBlank(uint c);
    // A blank that does not even show as a gap: every blank but the spaces (category Zs).
    static bool rendersInvisible(uint c);
    // A character whose look the font decides, so that it may show as nothing: private use (Co),
    // unassigned code points and noncharacters (Cn), lone surrogates and the object replacement
    // character U+FFFC.
    static bool mayRenderBlank(uint c);
    // An embedding, override or isolate of the writing direction, or the end of one (U+202A to
    // U+202E, U+2066 to U+2069): it reorders the text after it, not just the blanks beside it.
    static bool isDirectionControl(uint c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }
};

} // namespace Utils
} // namespace Orq
