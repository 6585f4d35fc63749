#include "Utils/Shell/zorv_link.h"

#include <QByteArray>
#include <QRegularExpression>

namespace Utils {

QString decodeZorvPayload(const QString& payload)
{
    // Characters outside the alphabet (padding, a leftover "zorv:", white space) are skipped.
    QByteArray clean;
    const QByteArray raw = payload.toLatin1();
    clean.reserve(raw.size());
    for (const char c : raw) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/')
            clean.append(c);
    }
    // All of it: a NUL byte must not end the text early and hide what follows from the checks.
    const QByteArray text = QByteArray::fromBase64(clean);
    return QString::fromUtf8(text.constData(), text.size());
}

QString zorvTextForLog(const QString& text)
{
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text) {
        if (c.isPrint() && c != QChar::ReplacementCharacter)
            printable += c;
        else
            printable += QStringLiteral("\\u{%1}").arg(c.unicode(), 0, 16);
    }
    return printable;
}

QString zorvAttribute(const QString& text, const QString& name)
{
    // Only a whole name outside every quoted value counts: "xjid=" or a value holding jid=" is no jid.
    const QString marker = name + QStringLiteral("=\"");
    bool quoted = false;
    for (int at = 0; at < text.size(); ++at) {
        if (quoted) {
            quoted = text.at(at) != QLatin1Char('"');
            continue;
        }
        // What a leftover scheme decodes to may stand before the first name: only a name character
        // before it makes it part of another name.
        const QChar before = at > 0 ? text.at(at - 1) : QChar();
        const bool boundary = !(before.isLetterOrNumber() || before == QLatin1Char('_') || before == QLatin1Char('-'));
        if (boundary && text.midRef(at).startsWith(marker)) {
            const int valueStart = at + marker.size();
            const int end = text.indexOf(QLatin1Char('"'), valueStart);
            return end < 0 ? QString() : text.mid(valueStart, end - valueStart);
        }
        quoted = text.at(at) == QLatin1Char('"');
    }
    return QString();
}

bool isValidZorvCall(const QString& call)
{
    // A SIP address or number with the room's codes: "sip:+15550199@host;123#456#". The end is \z:
    // "$" would let a final line break through.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9+@.:;#*_%-]*\\z"));
    return call.size() <= ZorvLinkLimits::MaxValueLength && pattern.match(call).hasMatch();
}

bool isValidZorvAddress(const QString& address)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z0-9._+%-]+@[A-Za-z0-9.-]+)?\\z"));
    return address.size() <= ZorvLinkLimits::MaxValueLength && pattern.match(address).hasMatch();
}

ZorvLink parseZorvLink(const QString& payload)
{
    ZorvLink link;
    if (payload.size() > ZorvLinkLimits::MaxPayloadLength) {
        link.refusal = ZorvLink::Refusal::TooLong;
        return link;
    }
    link.text = decodeZorvPayload(payload);
    const QString& text = link.text;
    const QString call = zorvAttribute(text, QStringLiteral("call"));
    const QString webcollab = zorvAttribute(text, QStringLiteral("webcollab"));
    const QString contactJid = zorvAttribute(text, QStringLiteral("jid"));
    const QString chat = contactJid.isEmpty() ? zorvAttribute(text, QStringLiteral("chat")) : QString();
    if (!isValidZorvCall(call) || !isValidZorvAddress(contactJid) || !isValidZorvAddress(chat)
        || !isValidZorvCall(webcollab)) {
        link.refusal = ZorvLink::Refusal::Malformed;
        return link;
    }
    link.call = call;
    link.webcollab = webcollab;
    link.contactJid = contactJid;
    link.chat = chat;
    return link;
}

QString zorvPayloadOfArgument(const QString& argument)
{
    for (const char* prefix : {KZorvArgumentPrefix, KZorvScheme}) {
        const QLatin1String start(prefix);
        if (argument.startsWith(start, Qt::CaseInsensitive))
            return argument.mid(start.size()).trimmed();
    }
    return QString();
}

QStringList zorvPayloadsOfHandOver(const QString& message)
{
    // Pieces run from one "--" up to the next; the text before the first "--" is a piece too.
    QList<int> cuts{0};
    for (int at = message.indexOf(QLatin1String("--")); at >= 0; at = message.indexOf(QLatin1String("--"), at + 2)) {
        if (at > 0)
            cuts << at;
    }
    cuts << message.size();

    QStringList payloads;
    const QLatin1String prefix(KZorvArgumentPrefix);
    for (int i = 0; i + 1 < cuts.size() && payloads.size() <= ZorvLinkLimits::MaxLinksPerHandOver; ++i) {
        const QString piece = message.mid(cuts.at(i), cuts.at(i + 1) - cuts.at(i));
        if (piece.startsWith(prefix, Qt::CaseInsensitive)) {
            payloads << piece.mid(prefix.size()).trimmed();
            continue;
        }
        // A bare link is an argument of its own; Base64 holds no blank.
        const QVector<QStringRef> words = piece.splitRef(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QStringRef& word : words) {
            if (word.startsWith(QLatin1String(KZorvScheme), Qt::CaseInsensitive)
                && payloads.size() <= ZorvLinkLimits::MaxLinksPerHandOver)
                payloads << zorvPayloadOfArgument(word.toString());
        }
    }
    return payloads;
}

} // namespace Utils
