#include <Orq/Simulation/LocalHttpServer.h>

#include "orqlog.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace Orq {
namespace Simulation {

namespace {

// Connections dropped by the bounds are summed up in one log line per interval, not one per connection.
const int KDropLogIntervalMs = 60000;

// Bounds what a connection buffers from its first byte on, while it still waits to be taken in.
class BoundedTcpServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        socket->setReadBufferSize(LocalHttpServer::KMaxRequestBytes + 1);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        addPendingConnection(socket);
    }
};

} // namespace

QUrl LocalHttpServer::Request::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(target));
}

LocalHttpServer::LocalHttpServer(const QString& name, Handler handler, QObject* parent)
    : QObject(parent)
    , m_Name(name)
    , m_Handler(std::move(handler))
    , m_Server(new BoundedTcpServer(this))
    , m_DropLog(new QTimer(this))
{
    // Qt stops accepting while this many wait to be taken in, and they are taken in at the next
    // turn of the event loop: a flood of connections never keeps it from everything else.
    m_Server->setMaxPendingConnections(KMaxConnections);
    connect(m_Server, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
    m_DropLog->setSingleShot(true);
    m_DropLog->setInterval(KDropLogIntervalMs);
    connect(m_DropLog, &QTimer::timeout, this, &LocalHttpServer::logDropped);
}

QUrl LocalHttpServer::url(const QString& pathAndQuery)
{
    if (!m_Server->isListening() && !m_Server->listen(QHostAddress::LocalHost))
        ORQ_LOG(4) << m_Name << " cannot listen: " << m_Server->errorString();
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_Server->serverPort()) + pathAndQuery);
}

void LocalHttpServer::stop()
{
    m_Server->close();
    // abort() reports the disconnection at once, which forgets the socket.
    const QList<QTcpSocket*> sockets = m_Connections.keys();
    for (QTcpSocket* socket : sockets) {
        socket->abort();
        socket->deleteLater();
    }
    m_Connections.clear();
    logDropped();
}

bool LocalHttpServer::isListening() const
{
    return m_Server->isListening();
}

void LocalHttpServer::setRequestTimeout(int ms)
{
    m_RequestTimeoutMs = qMax(1, ms);
}

void LocalHttpServer::reply(
    QTcpSocket* socket, int code, const QByteArray& type, const QByteArray& body, const QByteArray& extraHeaders)
{
    // An answer held back may find its connection gone.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    static const QHash<int, QByteArray> reasons{
        {200, "OK"}, {400, "Bad Request"}, {401, "Unauthorized"}, {404, "Not Found"}, {413, "Payload Too Large"}};
    QByteArray head = "HTTP/1.1 " + QByteArray::number(code) + ' ' + reasons.value(code) + "\r\n";
    head += "Content-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nCache-Control: no-store\r\nConnection: close\r\n" + extraHeaders + "\r\n";
    socket->write(head + body);
    socket->disconnectFromHost();
}

void LocalHttpServer::beginStream(QTcpSocket* socket, const QByteArray& type)
{
    const auto connection = m_Connections.find(socket);
    if (connection == m_Connections.end())
        return;
    connection->streaming = true;
    socket->write(
        "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n");
}

void LocalHttpServer::onNewConnection()
{
    if (m_TakeInQueued)
        return;
    m_TakeInQueued = true;
    QMetaObject::invokeMethod(this, &LocalHttpServer::takeIn, Qt::QueuedConnection);
}

void LocalHttpServer::takeIn()
{
    m_TakeInQueued = false;
    while (QTcpSocket* socket = m_Server->nextPendingConnection()) {
        // Each connection holds a descriptor the program needs for its own sockets and files.
        if (m_Connections.size() >= KMaxConnections || socket->state() != QAbstractSocket::ConnectedState) {
            if (socket->state() == QAbstractSocket::ConnectedState)
                noteDropped(m_Refused);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_Connections.insert(socket, Connection());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
        QTimer::singleShot(m_RequestTimeoutMs, socket, [this, socket] { onRequestTimeout(socket); });
        // What came while the connection waited to be taken in was announced to nobody.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void LocalHttpServer::forget(QTcpSocket* socket)
{
    m_Connections.remove(socket);
    socket->deleteLater();
}

void LocalHttpServer::onRequestTimeout(QTcpSocket* socket)
{
    // A stream has its own end; anything else has had its time, answered or not (a client that
    // never reads its answer holds the connection as well as one that never sends).
    const auto connection = m_Connections.constFind(socket);
    if (connection == m_Connections.constEnd() || connection->streaming)
        return;
    if (!connection->answered)
        noteDropped(m_TimedOut);
    socket->abort();
}

void LocalHttpServer::onReadyRead(QTcpSocket* socket)
{
    auto connection = m_Connections.find(socket);
    if (connection == m_Connections.end() || connection->answered) {
        // One request per connection; whatever follows it is dropped.
        socket->readAll();
        return;
    }
    QByteArray& buffer = connection->buffer;
    buffer += socket->read(KMaxRequestBytes + 1 - buffer.size());
    if (buffer.size() > KMaxRequestBytes) {
        refuse(socket, 413);
        return;
    }
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    bool lengthRead = true;
    const QByteArray lengthHeader = request.headers.value("content-length");
    const int length = lengthHeader.isEmpty() ? 0 : lengthHeader.toInt(&lengthRead);
    if (!lengthRead || length < 0 || headerEnd + 4 + qint64(length) > KMaxRequestBytes) {
        refuse(socket, lengthRead && length > 0 ? 413 : 400);
        return;
    }
    if (buffer.size() - headerEnd - 4 < length)
        return;
    if (requestLine.size() != 3) {
        refuse(socket, 400);
        return;
    }
    request.method = requestLine.at(0);
    request.target = requestLine.at(1);
    request.body = buffer.mid(headerEnd + 4, length);
    connection->answered = true;
    buffer.clear();
    m_Handler(socket, request);
}

void LocalHttpServer::refuse(QTcpSocket* socket, int code)
{
    Connection& connection = m_Connections[socket];
    connection.answered = true;
    connection.buffer.clear();
    // Unread data would make the close a reset that may lose the answer.
    socket->readAll();
    reply(socket, code, "text/plain", code == 413 ? "Request too large" : "Bad request");
}

void LocalHttpServer::noteDropped(int& count)
{
    ++count;
    if (!m_DropLog->isActive())
        m_DropLog->start();
}

void LocalHttpServer::logDropped()
{
    m_DropLog->stop();
    if (m_Refused > 0 || m_TimedOut > 0)
        ORQ_LOG(3) << m_Name << " refused " << m_Refused << " connections beyond " << KMaxConnections << " and closed "
                   << m_TimedOut << " unfinished requests";
    m_Refused = 0;
    m_TimedOut = 0;
}

} // namespace Simulation
} // namespace Orq
