#pragma once

#include <QString>
#include <QStringList>

namespace Utils {

// What a link of the program's URL scheme carries, read without a session: the payload is Base64 of
// name="value" attributes. A refused link carries no values.
struct ZorvLink
{
    enum class Refusal {
        None,
        TooLong,
        // A value is not of its kind.
        Malformed,
    };

    // The decoded attribute text; not decoded when the payload is too long.
    QString text;
    QString call;
    QString webcollab;
    QString contactJid;
    // Only when there is no contact: a contact's room is looked up by its address instead.
    QString chat;
    Refusal refusal = Refusal::None;

    bool isRefused() const { return refusal != Refusal::None; }
};

namespace ZorvLinkLimits {
// Far above any real link; a longer one is refused before it is decoded.
constexpr int MaxPayloadLength = 4096;
constexpr int MaxValueLength = 256;
// A start hands over its command line: one link, perhaps with a few options. More is no start's.
constexpr int MaxLinksPerHandOver = 8;
} // namespace ZorvLinkLimits

// How a link arrives on the command line: from the registered handler with the option's dashes, or
// bare, as a desktop that hands a program the clicked link itself does.
constexpr char KZorvArgumentPrefix[] = "--zorv:";
constexpr char KZorvScheme[] = "zorv:";

ZorvLink parseZorvLink(const QString& payload);

// The payload of one command-line argument that is a link, in either form; null for any other.
QString zorvPayloadOfArgument(const QString& argument);

// The payloads of the links in a single-instance hand-over (a start's command line joined by blanks):
// each piece from one "--" up to the next that starts with the link prefix, without it and trimmed,
// and each blank-separated word of the other pieces that is a bare link.
// Reading stops one past the bound, which is enough to refuse the hand-over.
QStringList zorvPayloadsOfHandOver(const QString& message);

// The attribute text behind a payload: lenient Base64, read as UTF-8.
QString decodeZorvPayload(const QString& payload);
// The decoded text as a log record may hold it: what is not a printable character (a control, a
// byte that was no UTF-8) as \u{hex}.
QString zorvTextForLog(const QString& text);
// The value of name="value" in text; empty when absent or unterminated.
QString zorvAttribute(const QString& text, const QString& name);
// Whether the decoded values are of the kinds the link carries (bounded addresses without blanks,
// quotes or markup); an empty value is valid.
bool isValidZorvCall(const QString& call);
bool isValidZorvAddress(const QString& address);

} // namespace Utils
