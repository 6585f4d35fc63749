/*
 * Lets XML text be fed into the client as if it had been sent or received, for a debug console or
 * a script. The debug stream splits the text into single stanzas and hands them to the client's
 * report functions in the order written. Text that does not parse as a whole is reported as a
 * warning, and none of its stanzas is passed on.
 */
#include <Orq/Services/Xmpp/XmppClient.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Orq {
namespace Services {
namespace Xmpp {

XmppClient::XmppClient(QObject* parent)
    : QXmppClient(parent)
    , m_DebugStream(new XmppDebugStream(this))
{
}

XmppClient::~XmppClient() = default;

// The cast gives null for a null client and for a QXmppClient that is not an XmppClient, so
// callers must expect null.
XmppDebugStream* XmppClient::streamOf(QXmppClient* client)
{
    auto* ours = qobject_cast<XmppClient*>(client);
    return ours ? ours->xmppStreamForDebugConsole() : nullptr;
}

XmppDebugStream::XmppDebugStream(XmppClient* client)
    : QObject(client)
    , m_Client(client)
{
}

QStringList XmppDebugStream::stanzas(const QString& text, QString* error)
{
    // A wrapper element lets a script hold several stanzas; the reader sees the text as data only
    // (no DTD, no external entities).
    QXmlStreamReader reader(QStringLiteral("<stanzas>") + text + QStringLiteral("</stanzas>"));
    // Stanzas are copied as written, their namespace declarations as plain attributes.
    reader.setNamespaceProcessing(false);
    QStringList found;
    QString current;
    QXmlStreamWriter writer(&current);
    // Depth 1 is the wrapper, which is not copied; depth 2 is a stanza's own element. For
    // <a/><b>x</b> the depth goes 1, 2, 1, 2, 1, 0, and each return from 2 to 1 completes one
    // entry, giving two.
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (reader.hasError())
            break;
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
            reader.raiseError(QStringLiteral("Declarations and entities are not allowed"));
            break;
        }
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1)
                continue;
            writer.writeCurrentToken(reader);
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (depth == 0)
                continue;
            writer.writeCurrentToken(reader);
            if (depth == 1) {
                // The writer keeps appending to the same string, so it is emptied once the
                // finished stanza has been copied to the list.
                found << current;
                current.clear();
            }
        } else if (depth > 1) {
            // Text, comments and the like inside a stanza are copied. Between stanzas, whitespace
            // and comments are dropped and other text is an error.
            writer.writeCurrentToken(reader);
        } else if (token == QXmlStreamReader::Characters && !reader.isWhitespace()) {
            reader.raiseError(QStringLiteral("Text outside a stanza"));
            break;
        }
    }
    if (reader.hasError()) {
        if (error)
            *error = reader.errorString();
        // Stanzas found before the error are discarded too, since callers take an empty list as
        // failure.
        return QStringList();
    }
    // Blank input parses without a reader error, so it needs a message of its own.
    if (found.isEmpty() && error)
        *error = QStringLiteral("No stanza");
    return found;
}

void XmppDebugStream::emulateSentData(const QString& data)
{
    QString error;
    const QStringList found = stanzas(data, &error);
    if (found.isEmpty()) {
        m_Client->reportWarning(QStringLiteral("Not injected as sent: %1").arg(error));
        return;
    }
    for (const QString& stanza : found)
        m_Client->reportSent(stanza);
}

void XmppDebugStream::emulateReceivedData(const QString& data)
{
    QString error;
    const QStringList found = stanzas(data, &error);
    if (found.isEmpty()) {
        m_Client->reportWarning(QStringLiteral("Not injected as received: %1").arg(error));
        return;
    }
    for (const QString& stanza : found)
        m_Client->reportReceived(stanza);
}

// A script's stanzas are all played as received ones; the name serves just for the reports.
void XmppDebugStream::emulateScriptedData(const QString& name, const QString& data)
{
    QString error;
    const QStringList found = stanzas(data, &error);
    if (found.isEmpty()) {
        m_Client->reportWarning(QStringLiteral("Script %1 not run: %2").arg(name, error));
        return;
    }
    m_Client->reportInformation(QStringLiteral("Running script %1 (%2 stanzas)").arg(name).arg(found.size()));
    for (const QString& stanza : found)
        m_Client->reportReceived(stanza);
}

} // namespace Xmpp
} // namespace Services
} // namespace Orq
