#include <Orq/Utils/UnicodeHelper.h>

namespace Orq {
namespace Utils {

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
