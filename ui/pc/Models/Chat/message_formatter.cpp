/*
 * Turns the plain text of a chat message into rich text with links and smiley images.
 * formatMessage first swaps smileys and web addresses for ids, then escapes the text and links
 * e-mail addresses, and only then puts the markup in place of the ids. The order matters: markup
 * inserted before the escaping would be escaped itself, and addresses searched for after it would
 * contain entities. With link detection off, the text is only escaped between the smiley steps.
 */
#include "message_formatter.h"

#include "link_scanner.h"

#include <Orq/Models/SmileysPtr.h>
#include <Orq/Utils/UnicodeHelper.h>

#include <QUrl>
#include <QUuid>

namespace Models {
namespace Chat {

namespace {

// unicodePlaceholder() has the same 16 written into its markup, so a change here does not reach
// it.
const int kSmileySize = 16;
// Made up of 32 hex digits, 4 dashes and 2 braces, the default form of QUuid::toString.
// isPlaceholderAt depends on this layout.
const int kPlaceholderLength = 38; // "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}"

// Unpaired surrogates would make the rich text invalid UTF-16.
QString withoutLoneSurrogates(const QString& text)
{
    // Stays null until the first lone surrogate is found, so intact text is returned without being
    // rebuilt.
    QString result;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        bool lone = false;
        if (c.isHighSurrogate()) {
            if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                // A pair is copied whole, and only once rebuilding has begun.
                if (!result.isNull())
                    result += text.midRef(i, 2);
                ++i;
                continue;
            }
            lone = true;
        } else if (c.isLowSurrogate()) {
            lone = true;
        }
        if (lone && result.isNull()) {
            // The reserve also makes result non-null when the lone half is the very first
            // character and the copied prefix is empty.
            result.reserve(text.size());
            result += text.leftRef(i);
        }
        if (!result.isNull())
            result += lone ? QChar(QChar::ReplacementCharacter) : c;
    }
    return result.isNull() ? text : result;
}

// toHtmlEscaped, with CR LF, CR and LF each made one line break and direction controls made U+FFFD.
void appendEscaped(QString& out, const QString& text, int from, int to)
{
    for (int i = from; i < to; ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '&':
            out += QLatin1String("&amp;");
            break;
        // Needed because appendLink puts the target into a double-quoted attribute.
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\r':
            // The line feed is skipped only if it lies inside the range, so the loop does not read
            // past to.
            if (i + 1 < to && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1String("<br/>");
            break;
        case '\n':
            out += QLatin1String("<br/>");
            break;
        default:
            // Another person's direction controls would turn the text round, links included.
            out += Orq::Utils::UnicodeHelper::isDirectionControl(c.unicode()) ? QChar(QChar::ReplacementCharacter) : c;
        }
    }
}

// Shows the address as it was typed, while href carries the encoded target. Both are escaped here,
// so callers pass them raw.
void appendLink(QString& out, const QString& target, const QString& address)
{
    out += QLatin1String("<a href=\"");
    appendEscaped(out, target, 0, target.size());
    out += QLatin1String("\">");
    appendEscaped(out, address, 0, address.size());
    out += QLatin1String("</a>");
}

// Escapes the text and links the e-mail addresses in it; web addresses are placeholders by now.
QString escapedWithEmailLinks(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    EmailAddressScanner scanner(text);
    // Everything before this position is already in out; each match first adds the text between it
    // and the previous one.
    int copied = 0;
    for (AddressMatch match = scanner.next(); match.isValid(); match = scanner.next()) {
        appendEscaped(out, text, copied, match.start);
        const QString address = text.mid(match.start, match.length);
        // An address that makes no valid URL stays as escaped text.
        const QString target = MessageFormatter::emailLinkTarget(address);
        if (target.isEmpty())
            appendEscaped(out, address, 0, address.size());
        else
            appendLink(out, target, address);
        copied = match.end();
    }
    appendEscaped(out, text, copied, text.size());
    return out;
}

bool isPlaceholderAt(const QString& html, int i)
{
    // The length test comes first, so the at() calls here and below stay inside the text.
    if (i + kPlaceholderLength > html.size() || html.at(i) != QLatin1Char('{')
        || html.at(i + kPlaceholderLength - 1) != QLatin1Char('}'))
        return false;
    for (int k = 1; k < kPlaceholderLength - 1; ++k) {
        const ushort c = html.at(i + k).unicode();
        // Counted from the opening brace at 0: 8 digits put the first dash at 9, and groups of 4
        // put the others at 14, 19 and 24.
        const bool dash = (k == 9 || k == 14 || k == 19 || k == 24);
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash ? c != '-' : !hex)
            return false;
    }
    return true;
}

// One pass over the text, so that many addresses cost no more than a few.
QString withWebLinks(const QString& html, const QHash<QString, QString>& addresses)
{
    // Each distinct address is rendered once, however often its placeholder occurs. Targets are
    // not empty here, as extractUrls keeps only addresses that have one.
    QHash<QString, QString> links;
    for (auto it = addresses.cbegin(); it != addresses.cend(); ++it) {
        QString& rendered = links[it.key()];
        appendLink(rendered, MessageFormatter::webLinkTarget(it.value()), it.value());
    }
    QString out;
    out.reserve(html.size() * 2);
    int copied = 0;
    for (int i = html.indexOf(QLatin1Char('{')); i >= 0; i = html.indexOf(QLatin1Char('{'), i)) {
        if (!isPlaceholderAt(html, i)) {
            ++i;
            continue;
        }
        const auto found = links.constFind(html.mid(i, kPlaceholderLength));
        // Typed text that merely has the shape of a placeholder is no key here and stays as it is.
        if (found == links.constEnd()) {
            ++i;
            continue;
        }
        out += html.midRef(copied, i - copied);
        out += found.value();
        // Jumps over the placeholder, and the inserted link is not searched again because the loop
        // reads html and not out.
        i += kPlaceholderLength;
        copied = i;
    }
    out += html.midRef(copied);
    return out;
}

bool startsWithScheme(const QString& address)
{
    const int colon = address.indexOf(QLatin1Char(':'));
    if (colon < 2 || colon + 1 >= address.size() || address.at(colon + 1) != QLatin1Char('/'))
        return false;
    for (int i = 0; i < colon; ++i) {
        const QChar c = address.at(i);
        if (!c.isLetterOrNumber() && !c.isMark() && c != QLatin1Char('_') && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

} // namespace

// The smileys may be null; formatMessage then leaves out both smiley steps.
MessageFormatter::MessageFormatter(ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr> smileys, bool linkDetection)
    : m_Smileys(std::move(smileys))
    , m_LinkDetection(linkDetection)
{
}

MessageFormatter::~MessageFormatter() = default;
MessageFormatter::MessageFormatter(const MessageFormatter& other) = default;
MessageFormatter& MessageFormatter::operator=(const MessageFormatter& other) = default;

QString MessageFormatter::formatMessage(const QString& text) const
{
    QString plain = withoutLoneSurrogates(text);
    if (m_Smileys)
        plain = m_Smileys->replaceSmileysWithUid(plain);

    QString html;
    if (m_LinkDetection) {
        // Rewrites plain, so it must run before the escaping. The placeholders hold only braces,
        // dashes and hex digits, which the escaping leaves alone, and the e-mail scanner cannot
        // take a brace into an address.
        const QHash<QString, QString> addresses = extractUrls(plain);
        html = escapedWithEmailLinks(plain);
        if (!addresses.isEmpty())
            html = withWebLinks(html, addresses);
    } else {
        html.reserve(plain.size() + plain.size() / 8);
        appendEscaped(html, plain, 0, plain.size());
    }

    // Runs after the escaping, or the image tags would show up as text.
    if (m_Smileys)
        html = m_Smileys->replaceUidsWithImgs(html, kSmileySize, kSmileySize);
    return Orq::Utils::UnicodeHelper::replaceUnicodeMarkerWithText(html, unicodePlaceholder());
}

QHash<QString, QString> MessageFormatter::extractUrls(QString& text)
{
    QHash<QString, QString> placeholders;
    // Per distinct address: its placeholder, or an empty one when it is not to be a link.
    QHash<QString, QString> placeholderOf;
    QString rewritten;
    int copied = 0;
    WebAddressScanner scanner(text);
    for (AddressMatch match = scanner.next(); match.isValid(); match = scanner.next()) {
        const QString address = text.mid(match.start, match.length);
        auto known = placeholderOf.find(address);
        // Refused addresses are remembered too, so webLinkTarget runs once for each distinct
        // address here.
        if (known == placeholderOf.end()) {
            QString placeholder;
            if (!webLinkTarget(address).isEmpty()) {
                placeholder = QUuid::createUuid().toString();
                placeholders.insert(placeholder, address);
            }
            known = placeholderOf.insert(address, placeholder);
        }
        // An address that is not to be a link stays text.
        if (known.value().isEmpty())
            continue;
        rewritten += text.midRef(copied, match.start - copied);
        rewritten += known.value();
        copied = match.end();
    }
    if (!placeholders.isEmpty()) {
        rewritten += text.midRef(copied);
        // Assigned only after the loop, because the scanner reads text by reference and its
        // matches are positions in the old content.
        text = rewritten;
    }
    return placeholders;
}

QString MessageFormatter::webLinkTarget(const QString& address)
{
    const QUrl url = startsWithScheme(address) ? QUrl(address, QUrl::TolerantMode)
                                               : QUrl(QStringLiteral("http://") + address, QUrl::TolerantMode);
    if (!url.isValid())
        return QString();
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        // Only http and https need a host; the two other accepted schemes pass without one.
        if (url.host().isEmpty())
            return QString();
    } else if (scheme != QLatin1String("mailto") && scheme != QLatin1String("zorv")) {
        return QString();
    }
    const QString target = url.toString(QUrl::FullyEncoded);
    // Not even inside a path: a redirecting page could hand it on.
    if (target.contains(QLatin1String("javascript:"), Qt::CaseInsensitive))
        return QString();
    return target;
}

// An empty result tells the caller to leave the address as text.
QString MessageFormatter::emailLinkTarget(const QString& address)
{
    const QUrl url(QStringLiteral("mailto:") + address, QUrl::TolerantMode);
    return url.isValid() ? url.toString(QUrl::FullyEncoded) : QString();
}

const QString& MessageFormatter::unicodePlaceholder()
{
    // Built on the first call and then shared, so the returned reference stays valid while the
    // program runs.
    static const QString placeholder
        = QStringLiteral("<img class='smiley' width=\"16\" height=\"16\" src=\"qrc:/unicode_placeholder.png\" />");
    return placeholder;
}

} // namespace Chat
} // namespace Models
