#pragma once

// What formatted chat text may contain, checked by the tests and by the fuzz target: escaped text and
// only the formatter's own elements (links with allowed targets, line breaks, pictures from the
// program's resources), valid UTF-16, and the message's own text readable back from it.

#include <QString>

namespace ChatFormatCheck {

inline bool isValidUtf16(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

// Reads one of the four entities the formatter writes; length read, 0 when there is none.
inline int readEntity(const QString& html, int i, QString& decoded)
{
    static const struct
    {
        const char* entity;
        char character;
    } entities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    for (const auto& e : entities) {
        if (html.midRef(i).startsWith(QLatin1String(e.entity))) {
            decoded += QLatin1Char(e.character);
            return int(qstrlen(e.entity));
        }
    }
    return 0;
}

// The text of an attribute or of a text run with its entities decoded; false on a bare '&', '<', '>'
// or '"'.
inline bool decode(const QString& html, int from, int to, QString& decoded)
{
    for (int i = from; i < to;) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('&')) {
            const int length = readEntity(html, i, decoded);
            if (length == 0 || i + length > to)
                return false;
            i += length;
            continue;
        }
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('"'))
            return false;
        decoded += c;
        ++i;
    }
    return true;
}

inline bool isAllowedLinkTarget(const QString& href)
{
    if (href.contains(QLatin1String("javascript:"), Qt::CaseInsensitive))
        return false;
    for (QChar c : href) {
        if (c.isSpace() || c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return href.startsWith(QLatin1String("http://")) || href.startsWith(QLatin1String("https://"))
        || href.startsWith(QLatin1String("mailto:")) || href.startsWith(QLatin1String("zorv:"));
}

struct Reading
{
    QString error; // empty when the markup is sound
    QString text; // the text read back: line breaks as "\n", the placeholder picture as U+FFFC,
                  // a smiley picture as "[name]"
};

// A picture element at i: its length, with the smiley's name in name (empty for the placeholder);
// 0 when there is none.
inline int readPicture(const QString& html, int i, QString& name)
{
    static const QString prefix = QStringLiteral("<img class='smiley' width=\"16\" height=\"16\" src=\"qrc:/");
    static const QString suffix = QStringLiteral("\" />");
    static const QString placeholder = QStringLiteral("unicode_placeholder.png");
    static const QString smileys = QStringLiteral("smileys/");
    if (!html.midRef(i).startsWith(prefix))
        return 0;
    const int pathStart = i + prefix.size();
    const int pathEnd = html.indexOf(QLatin1Char('"'), pathStart);
    if (pathEnd < 0 || !html.midRef(pathEnd).startsWith(suffix))
        return 0;
    const QStringRef path = html.midRef(pathStart, pathEnd - pathStart);
    name.clear();
    if (path != placeholder) {
        if (!path.startsWith(smileys) || !path.endsWith(QLatin1String(".png")))
            return 0;
        name = path.mid(smileys.size(), path.size() - smileys.size() - 4).toString();
        if (name.isEmpty())
            return 0;
        for (QChar c : name) {
            if (!(c >= QLatin1Char('a') && c <= QLatin1Char('z')) && c != QLatin1Char('_'))
                return 0;
        }
    }
    return pathEnd + suffix.size() - i;
}

inline Reading read(const QString& html)
{
    static const QString linkPrefix = QStringLiteral("<a href=\"");

    Reading reading;
    if (!isValidUtf16(html)) {
        reading.error = QStringLiteral("invalid UTF-16");
        return reading;
    }
    bool inLink = false;
    int i = 0;
    while (i < html.size()) {
        const int tag = html.indexOf(QLatin1Char('<'), i);
        const int textEnd = tag < 0 ? html.size() : tag;
        if (!decode(html, i, textEnd, reading.text)) {
            reading.error = QStringLiteral("unescaped text near offset %1").arg(i);
            return reading;
        }
        if (tag < 0)
            break;
        i = tag;
        QString name;
        if (html.midRef(i).startsWith(QLatin1String("<br/>"))) {
            reading.text += QLatin1Char('\n');
            i += 5;
        } else if (html.midRef(i).startsWith(QLatin1String("</a>"))) {
            if (!inLink) {
                reading.error = QStringLiteral("</a> without <a> at offset %1").arg(i);
                return reading;
            }
            inLink = false;
            i += 4;
        } else if (const int length = readPicture(html, i, name)) {
            if (inLink) {
                reading.error = QStringLiteral("picture inside a link at offset %1").arg(i);
                return reading;
            }
            reading.text += name.isEmpty() ? QString(QChar(0xFFFC)) : QLatin1Char('[') + name + QLatin1Char(']');
            i += length;
        } else if (html.midRef(i).startsWith(linkPrefix)) {
            const int hrefStart = i + linkPrefix.size();
            const int hrefEnd = html.indexOf(QLatin1Char('"'), hrefStart);
            QString href;
            if (inLink || hrefEnd < 0 || hrefEnd + 1 >= html.size() || html.at(hrefEnd + 1) != QLatin1Char('>')
                || !decode(html, hrefStart, hrefEnd, href) || !isAllowedLinkTarget(href)) {
                reading.error = QStringLiteral("bad link at offset %1: %2").arg(i).arg(html.mid(i, 200));
                return reading;
            }
            inLink = true;
            i = hrefEnd + 2;
        } else {
            reading.error = QStringLiteral("foreign markup at offset %1: %2").arg(i).arg(html.mid(i, 80));
            return reading;
        }
    }
    if (inLink)
        reading.error = QStringLiteral("unclosed link");
    return reading;
}

// The text a formatter without smiley table must read back as: unpaired surrogates and direction
// controls as U+FFFD, every CR LF, CR and LF as one "\n".
inline QString expectedText(const QString& input)
{
    QString result;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c.isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate()) {
            result += c;
            result += input.at(++i);
        } else if (c.isSurrogate()) {
            result += QChar(QChar::ReplacementCharacter);
        } else if ((c.unicode() >= 0x202A && c.unicode() <= 0x202E)
            || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069)) {
            result += QChar(QChar::ReplacementCharacter);
        } else if (c == QLatin1Char('\r')) {
            if (i + 1 < input.size() && input.at(i + 1) == QLatin1Char('\n'))
                ++i;
            result += QLatin1Char('\n');
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace ChatFormatCheck
