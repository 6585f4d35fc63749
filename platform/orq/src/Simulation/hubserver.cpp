#include <Orq/Simulation/HubServer.h>

#include <Orq/Simulation/Service.h>
#include <Orq/Simulation/TokenIssuer.h>

#include "orqlog.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace Orq {
namespace Simulation {

namespace {

// The hub beside a conversation: the program posts it a document saying whom the conversation is
// with. The page shows that person as text and keeps the last document in its title, where the
// program's tests read what it received.
const char KHubPage[] = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>hub ready</title>
<style>
  body { margin: 0; padding: 16px; background: #f4f6f9; color: #1d2733;
         font: 13px/1.4 "Segoe UI", "Noto Sans", "DejaVu Sans", sans-serif; }
  h1 { margin: 0 0 12px; font-size: 15px; font-weight: 600; color: #0f4c81; }
  .card { padding: 12px; border-radius: 6px; background: #ffffff; border: 1px solid #d8dee6; }
  .label { font-size: 11px; text-transform: uppercase; letter-spacing: .04em; color: #5b6878; }
  #person { margin-top: 4px; font-size: 16px; font-weight: 600; overflow-wrap: anywhere; }
  #address { color: #5b6878; overflow-wrap: anywhere; }
</style></head>
<body><h1>Hub</h1>
<div class="card"><div class="label" id="context">No conversation</div>
<div id="person">Open a conversation with someone to see them here.</div><div id="address"></div></div>
<script>
  var kinds = { chat: 'Chat with', call: 'Call with', share: 'Sharing with' };
  window.addEventListener('message', function (e) {
    var d;
    try { d = JSON.parse(e.data); } catch (err) { return; }
    var buddy = d.buddy_profile || {};
    document.getElementById('context').textContent = kinds[d.type] || 'Conversation with';
    document.getElementById('person').textContent = buddy.name || '';
    document.getElementById('address').textContent = buddy.jid || '';
    document.title = e.data;
  });
</script></body></html>
)";

const char KRefusedPage[] = "<!doctype html><html><head><meta charset=\"utf-8\"><title>not signed in</title></head>"
                            "<body>Not signed in</body></html>";

const char KHubPath[] = "/hub";

void reply(QTcpSocket* socket, const QByteArray& status, const QByteArray& type, const QByteArray& body)
{
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "; charset=utf-8\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

} // namespace

HubServer::HubServer(QObject* parent)
    : QObject(parent)
    , m_Server(new QTcpServer(this))
{
    connect(m_Server, &QTcpServer::newConnection, this, &HubServer::onNewConnection);
}

HubServer* HubServer::of(Service* service)
{
    if (!service)
        return nullptr;
    if (auto* server = service->findChild<HubServer*>(QString(), Qt::FindDirectChildrenOnly))
        return server;
    return new HubServer(service);
}

QUrl HubServer::pageUrl()
{
    if (!m_Server->isListening() && !m_Server->listen(QHostAddress::LocalHost))
        ORQ_LOG(4) << "The hub server cannot listen: " << m_Server->errorString();
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_Server->serverPort()).arg(QLatin1String(KHubPath)));
}

void HubServer::stop()
{
    m_Server->close();
    // abort() reports the disconnection at once, which forgets the socket.
    const QList<QTcpSocket*> sockets = m_Connections.values();
    for (QTcpSocket* socket : sockets)
        socket->abort();
    m_Connections.clear();
}

bool HubServer::isListening() const
{
    return m_Server->isListening();
}

bool HubServer::signedIn(const QString& pathAndQuery)
{
    const QUrlQuery query(QUrl(QStringLiteral("http://hub") + pathAndQuery));
    return TokenIssuer::isValid(
        TokenIssuer::HubToken, query.queryItemValue(QStringLiteral("hubLoginToken"), QUrl::FullyDecoded));
}

void HubServer::onNewConnection()
{
    while (QTcpSocket* socket = m_Server->nextPendingConnection()) {
        if (m_Connections.size() >= KMaxConnections) {
            ORQ_LOG(3) << "The hub server has " << m_Connections.size() << " open connections; closing a new one";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(KMaxRequestBytes + 1);
        m_Connections.insert(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_Connections.remove(socket);
            socket->deleteLater();
        });
        QTimer::singleShot(KRequestTimeoutMs, socket, [socket] { socket->abort(); });
    }
}

void HubServer::answer(QTcpSocket* socket)
{
    const QByteArray request = socket->peek(KMaxRequestBytes + 1);
    const bool tooLarge = request.size() > KMaxRequestBytes;
    if (!tooLarge && !request.contains("\r\n\r\n"))
        return;
    // One request per connection; whatever follows it is dropped.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    socket->readAll();
    if (tooLarge) {
        reply(socket, "413 Payload Too Large", "text/plain", "Request too large");
        return;
    }
    const QList<QByteArray> words = request.left(request.indexOf('\r')).split(' ');
    const QString target = QString::fromLatin1(words.value(1));
    m_Requests << target;
    if (words.value(0) != "GET" || QUrl(QStringLiteral("http://hub") + target).path() != QLatin1String(KHubPath))
        reply(socket, "404 Not Found", "text/plain", "Not found");
    else if (!signedIn(target))
        reply(socket, "401 Unauthorized", "text/html", KRefusedPage);
    else
        reply(socket, "200 OK", "text/html", KHubPage);
}

} // namespace Simulation
} // namespace Orq
