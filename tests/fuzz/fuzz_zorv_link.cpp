// libFuzzer target of the link handler's payload reading.
//
// Input: one byte of switches, then the rest.
// Bit 0 clear: the rest is the payload of a link as it arrives (UTF-8 of a hand-over frame, or the
// text after "--zorv:" / "zorv:"). A link longer than the bound is refused undecoded; an accepted one
// holds only values of their kinds, bounded, each found again in the decoded text; a refused one
// holds none; characters outside the Base64 alphabet change nothing.
// Bit 0 set: the rest is records of a length byte and that many bytes, taken as call, chat, contact
// and webcollab values (without quotes, which the link has no way to carry). They are made into a
// link as the program writes one (bit 1: with its "zorv:" scheme, bit 2: padded with blanks as a
// command line may leave it) and read back: values of their kinds come out as they went in, and a
// value of another kind refuses the link.
// Bit 3 set (bit 0 clear): the rest is a single-instance hand-over, a start's command line joined by
// blanks. Its payloads are bounded in number, trimmed, found in the message and hold no "--"; a
// hand-over made of plain links gives them back in order, or one more than the bound when it holds
// more.

#include "Utils/Shell/zorv_link.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

using Utils::ZorvLink;
namespace Limits = Utils::ZorvLinkLimits;

[[noreturn]] void fail(const char* what, const QString& payload)
{
    std::fprintf(stderr, "%s\npayload (%d characters): %s\n", what, payload.size(),
        payload.left(512).toUtf8().toHex(' ').constData());
    std::abort();
}

bool plainValue(const QString& value)
{
    if (value.size() > Limits::MaxValueLength)
        return false;
    for (const QChar c : value) {
        if (c.unicode() > 0x7e || c.unicode() <= 0x20 || c == QLatin1Char('"') || c == QLatin1Char('<')
            || c == QLatin1Char('>') || c == QLatin1Char('\'') || c == QLatin1Char('&'))
            return false;
    }
    return true;
}

void checkArrived(const QString& payload)
{
    const ZorvLink link = Utils::parseZorvLink(payload);
    if (payload.size() > Limits::MaxPayloadLength) {
        if (link.refusal != ZorvLink::Refusal::TooLong || !link.text.isEmpty())
            fail("a payload over the bound was not refused undecoded", payload);
        return;
    }
    if (link.refusal == ZorvLink::Refusal::TooLong)
        fail("a payload within the bound was refused as too long", payload);
    if (link.text != Utils::decodeZorvPayload(payload))
        fail("the link's text is not its payload decoded", payload);

    const QString values[] = {link.call, link.webcollab, link.contactJid, link.chat};
    if (link.isRefused()) {
        for (const QString& value : values) {
            if (!value.isEmpty())
                fail("a refused link holds a value", payload);
        }
    } else {
        for (const QString& value : values) {
            if (!plainValue(value))
                fail("an accepted value is unbounded or not plain", payload);
        }
        if (!Utils::isValidZorvCall(link.call) || !Utils::isValidZorvCall(link.webcollab)
            || !Utils::isValidZorvAddress(link.contactJid) || !Utils::isValidZorvAddress(link.chat))
            fail("an accepted value is not of its kind", payload);
        if (!link.contactJid.isEmpty() && !link.chat.isEmpty())
            fail("a link with a contact holds a room too", payload);
        const QPair<QString, QString> named[] = {{QStringLiteral("call"), link.call},
            {QStringLiteral("webcollab"), link.webcollab}, {QStringLiteral("jid"), link.contactJid}};
        for (const auto& value : named) {
            if (!value.second.isEmpty()
                && !link.text.contains(value.first + QStringLiteral("=\"") + value.second + '"'))
                fail("an accepted value is not in the link's text", payload);
        }
        if (!link.chat.isEmpty() && !link.text.contains(QStringLiteral("chat=\"") + link.chat + '"'))
            fail("the accepted room is not in the link's text", payload);
    }

    // Padding, blanks and a scheme's colon are no part of the alphabet.
    QString padded;
    for (int i = 0; i < payload.size(); ++i) {
        padded += payload.at(i);
        if (i % 3 == 1)
            padded += (i % 2) ? QLatin1Char('=') : QLatin1Char(' ');
    }
    if (Utils::decodeZorvPayload(padded) != link.text)
        fail("characters outside the alphabet changed the decoding", payload);
}

QStringList records(const uint8_t* data, size_t size)
{
    QStringList result;
    size_t at = 0;
    while (at < size && result.size() < 4) {
        const size_t length = data[at++];
        const size_t available = qMin(length, size - at);
        result << QString::fromUtf8(reinterpret_cast<const char*>(data + at), int(available));
        at += available;
    }
    while (result.size() < 4)
        result << QString();
    return result;
}

// As the program writes a link to join a room.
QString linkOf(const QString& call, const QString& chat, const QString& jid, const QString& webcollab)
{
    QStringList attributes;
    const QPair<QString, QString> values[] = {{QStringLiteral("call"), call}, {QStringLiteral("chat"), chat},
        {QStringLiteral("jid"), jid}, {QStringLiteral("webcollab"), webcollab}};
    for (const auto& value : values) {
        if (!value.second.isEmpty())
            attributes << value.first + QStringLiteral("=\"") + value.second + QLatin1Char('"');
    }
    return QString::fromLatin1(attributes.join(QLatin1Char(';')).toUtf8().toBase64());
}

void checkRoundTrip(uint8_t switches, const uint8_t* data, size_t size)
{
    const QStringList values = records(data, size);
    for (const QString& value : values) {
        if (value.contains(QLatin1Char('"')))
            return;
    }
    const QString& call = values.at(0);
    const QString& chat = values.at(1);
    const QString& jid = values.at(2);
    const QString& webcollab = values.at(3);
    QString payload = linkOf(call, chat, jid, webcollab);
    if (switches & 2)
        payload.prepend(QStringLiteral("zorv:"));
    if (switches & 4)
        payload = QStringLiteral(" \t") + payload + QStringLiteral("\r\n");
    checkArrived(payload);

    const ZorvLink link = Utils::parseZorvLink(payload);
    // A room beside a contact is not looked at: the contact's room is taken.
    const bool valid = Utils::isValidZorvCall(call) && Utils::isValidZorvCall(webcollab)
        && Utils::isValidZorvAddress(jid) && (!jid.isEmpty() || Utils::isValidZorvAddress(chat));
    if (payload.size() > Limits::MaxPayloadLength) {
        if (link.refusal != ZorvLink::Refusal::TooLong)
            fail("a long link was not refused", payload);
        return;
    }
    if (!valid) {
        if (!link.isRefused())
            fail("a link with a value of another kind was accepted", payload);
        return;
    }
    if (link.isRefused())
        fail("a well-formed link was refused", payload);
    if (link.call != call || link.webcollab != webcollab || link.contactJid != jid
        || link.chat != (jid.isEmpty() ? chat : QString()))
        fail("a well-formed link reads back otherwise", payload);
}

} // namespace

void checkHandOver(const QString& message)
{
    const QStringList payloads = Utils::zorvPayloadsOfHandOver(message);
    if (payloads.size() > Limits::MaxLinksPerHandOver + 1)
        fail("a hand-over was read past its bound", message);
    for (const QString& payload : payloads) {
        if (payload != payload.trimmed() || payload.contains(QLatin1String("--")) || !message.contains(payload))
            fail("a hand-over's payload is not a trimmed piece of it", message);
    }

    // The same text as the payloads of a hand-over the program would send.
    QStringList plain;
    for (const QString& word : message.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!word.contains(QLatin1Char('-')) && word == word.trimmed())
            plain << word;
    }
    QStringList arguments;
    for (const QString& word : plain)
        arguments << QString::fromLatin1(Utils::KZorvArgumentPrefix) + word;
    const QStringList read = Utils::zorvPayloadsOfHandOver(arguments.join(QLatin1Char(' ')));
    const QStringList expected = plain.mid(0, Limits::MaxLinksPerHandOver + 1);
    if (read != expected)
        fail("the links of a plain hand-over did not come back in order", arguments.join(QLatin1Char(' ')));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t switches = data[0];
    if (switches & 1)
        checkRoundTrip(switches, data + 1, size - 1);
    else if (switches & 8)
        checkHandOver(QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1)));
    else
        checkArrived(QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1)));
    return 0;
}
