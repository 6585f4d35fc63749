#pragma once

#include <QPointer>
#include <QXmppClient.h>

namespace Orq {
namespace Services {
namespace Xmpp {

class XmppDebugStream;

// The chat connection's QXmpp client as the platform builds it: its traffic goes out through
// logMessage, and a developer can inject stanzas through the debug stream.
class XmppClient : public QXmppClient
{
    Q_OBJECT
public:
    explicit XmppClient(QObject* parent = nullptr);
    ~XmppClient() override;

    // The stream a debug console injects into; the client of a QXmppClient pointer is reached
    // with streamOf.
    XmppDebugStream* xmppStreamForDebugConsole() const { return m_DebugStream; }
    static XmppDebugStream* streamOf(QXmppClient* client);

    // The simulated chat server's traffic, reported as the QXmpp logger reports it.
    void reportSent(const QString& stanza) { logSent(stanza); }
    void reportReceived(const QString& stanza) { logReceived(stanza); }
    void reportInformation(const QString& text) { info(text); }
    void reportWarning(const QString& text) { warning(text); }

private:
    XmppDebugStream* m_DebugStream;
};

// Injection of stanzas as if they had been sent or received. Only well-formed XML goes through;
// anything else is reported as a warning and injected nowhere.
class XmppDebugStream : public QObject
{
    Q_OBJECT
public:
    explicit XmppDebugStream(XmppClient* client);

    // The top-level elements of text, each serialised; empty with error set when text is not
    // well-formed XML or holds anything but elements at the top.
    static QStringList stanzas(const QString& text, QString* error);

public slots:
    void emulateSentData(const QString& data);
    void emulateReceivedData(const QString& data);
    // Every stanza of the script counts as received, in order; a script that is not well-formed
    // injects nothing.
    void emulateScriptedData(const QString& name, const QString& data);

private:
    XmppClient* m_Client;
};

} // namespace Xmpp
} // namespace Services
} // namespace Orq
