#include <Orq/Utils/UnicodeHelper.h>

namespace Orq {
namespace Utils {

namespace {

// Blank though neither space, control nor format character: Unicode's other default-ignorable code
// points (assigned or kept for later ones) and the symbols and letters that fonts draw as nothing.
bool isBlankFiller(uint c)
{
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F)
        || c == 0x2065 || c == 0x2800 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0
        || (c >= 0xFFF0 && c <= 0xFFF8) || c == 0x1D159 || (c >= 0x1D173 && c <= 0x1D17A)
        || (c >= 0xE0000 && c <= 0xE0FFF);
}

} // namespace

QString UnicodeHelper::markUndisplayableCharacters(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        uint code = c.unicode();
        int width = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text.at(i + 1));
            width = 2;
        } else if (c.isSurrogate()) {
            result += QChar(kMarker);
            continue;
        }
        if (QChar::category(code) == QChar::Other_NotAssigned || QChar::isNonCharacter(code))
            result += QChar(kMarker);
        else
            result += text.midRef(i, width);
        i += width - 1;
    }
    return result;
}

bool UnicodeHelper::rendersBlank(uint c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return true;
    default:
        return isBlankFiller(c);
    }
}

bool UnicodeHelper::rendersInvisible(uint c)
{
    return rendersBlank(c) && QChar::category(c) != QChar::Separator_Space;
}

bool UnicodeHelper::mayRenderBlank(uint c)
{
    switch (QChar::category(c)) {
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Other_Surrogate:
        return true;
    default:
        return c == kMarker || QChar::isNonCharacter(c);
    }
}

QString UnicodeHelper::replaceUnicodeMarkerWithText(QString text, const QString& replacement)
{
    if (!text.contains(QChar(kMarker)))
        return text;
    // One pass: QString::replace moves the tail once per chunk of hits, which is slow on long texts.
    QString result;
    result.reserve(text.size());
    for (QChar c : qAsConst(text)) {
        if (c.unicode() == kMarker)
            result += replacement;
        else
            result += c;
    }
    return result;
}

} // namespace Utils
} // namespace Orq
