#include <Orq/Simulation/LocalHttpServer.h>

#include "orqlog.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstring>

#ifdef Q_OS_LINUX
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Orq {
namespace Simulation {

namespace {

// Connections dropped by the bounds are summed up in one log line per interval, not one per connection.
const int KDropLogIntervalMs = 60000;

const char KPeerUidProperty[] = "peerUid";

LocalHttpServer::PeerUidLookup& peerUidLookup()
{
    static LocalHttpServer::PeerUidLookup lookup;
    return lookup;
}

#ifdef Q_OS_LINUX
// The kernel's own answer for one socket: the peer's end, found by its addresses and ports.
qint64 uidBySockDiag(const sockaddr_storage& peer, const sockaddr_storage& own)
{
    struct
    {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.request.sdiag_family = quint8(peer.ss_family);
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = ~0u;
    inet_diag_sockid& id = message.request.id;
    id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    if (peer.ss_family == AF_INET) {
        const auto& from = reinterpret_cast<const sockaddr_in&>(peer);
        const auto& to = reinterpret_cast<const sockaddr_in&>(own);
        id.idiag_sport = from.sin_port;
        id.idiag_dport = to.sin_port;
        std::memcpy(id.idiag_src, &from.sin_addr, sizeof from.sin_addr);
        std::memcpy(id.idiag_dst, &to.sin_addr, sizeof to.sin_addr);
    } else {
        const auto& from = reinterpret_cast<const sockaddr_in6&>(peer);
        const auto& to = reinterpret_cast<const sockaddr_in6&>(own);
        id.idiag_sport = from.sin6_port;
        id.idiag_dport = to.sin6_port;
        std::memcpy(id.idiag_src, &from.sin6_addr, sizeof from.sin6_addr);
        std::memcpy(id.idiag_dst, &to.sin6_addr, sizeof to.sin6_addr);
    }
    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0)
        return -1;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    qint64 uid = -1;
    alignas(nlmsghdr) char answer[4096];
    if (::sendto(fd, &message, sizeof message, 0, reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel) >= 0) {
        // The kernel answers within the send.
        const ssize_t size = ::recv(fd, answer, sizeof answer, MSG_DONTWAIT);
        const auto* header = reinterpret_cast<const nlmsghdr*>(answer);
        if (size > 0 && NLMSG_OK(header, size_t(size)) && header->nlmsg_type == SOCK_DIAG_BY_FAMILY
            && header->nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg))) {
            const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
            // A listening socket on the peer's port is not the peer.
            if (found->idiag_state != TCP_LISTEN && found->id.idiag_sport == id.idiag_sport
                && found->id.idiag_dport == id.idiag_dport)
                uid = found->idiag_uid;
        }
    }
    ::close(fd);
    return uid;
}

// The same from the kernel's tables, where netlink is closed to the program: the row whose local end
// is the peer's and whose remote end is ours.
qint64 uidByProcTable(const sockaddr_storage& peer, const sockaddr_storage& own)
{
    const auto endpoint = [](const sockaddr_storage& address) {
        QByteArray text;
        if (address.ss_family == AF_INET) {
            const auto& in = reinterpret_cast<const sockaddr_in&>(address);
            text = QByteArray::number(quint32(in.sin_addr.s_addr), 16).rightJustified(8, '0');
            return (text + ':' + QByteArray::number(ntohs(in.sin_port), 16).rightJustified(4, '0')).toUpper();
        }
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
        quint32 words[4];
        std::memcpy(words, &in6.sin6_addr, sizeof words);
        for (quint32 word : words)
            text += QByteArray::number(word, 16).rightJustified(8, '0');
        return (text + ':' + QByteArray::number(ntohs(in6.sin6_port), 16).rightJustified(4, '0')).toUpper();
    };
    const QByteArray local = endpoint(peer);
    const QByteArray remote = endpoint(own);
    QFile table(QLatin1String(peer.ss_family == AF_INET ? "/proc/net/tcp" : "/proc/net/tcp6"));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    // Columns: number, local, remote, state, queues, timer, retransmits, uid.
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine().simplified().split(' ');
        if (fields.size() > 7 && fields.at(1) == local && fields.at(2) == remote && fields.at(3) != "0A") {
            bool read = false;
            const qint64 uid = fields.at(7).toLongLong(&read);
            return read ? uid : -1;
        }
    }
    return -1;
}
#endif

// Bounds what a connection buffers from its first byte on, while it still waits to be taken in, and
// closes another user's connection before anything is read from it.
class BoundedTcpServer : public QTcpServer
{
public:
    BoundedTcpServer(std::function<bool(qintptr, qint64*)> admit, QObject* parent)
        : QTcpServer(parent)
        , m_Admit(std::move(admit))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        qint64 peerUid = -1;
        if (!m_Admit(descriptor, &peerUid)) {
#ifdef Q_OS_UNIX
            ::close(int(descriptor));
#endif
            // A stand-in that counts against the connections taken in at this turn, so that a peer
            // who reconnects as fast as it is closed does not keep the event loop in here.
            addPendingConnection(new QTcpSocket(this));
            return;
        }
        auto* socket = new QTcpSocket(this);
        socket->setReadBufferSize(LocalHttpServer::KMaxRequestBytes + 1);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setProperty(KPeerUidProperty, peerUid);
        addPendingConnection(socket);
    }

private:
    std::function<bool(qintptr, qint64*)> m_Admit;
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
    , m_Server(new BoundedTcpServer(
          [this](qintptr descriptor, qint64* peerUid) { return admit(descriptor, peerUid); }, this))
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

qint64 LocalHttpServer::systemPeerUid(qintptr descriptor)
{
#ifdef Q_OS_LINUX
    sockaddr_storage peer{};
    sockaddr_storage own{};
    socklen_t peerSize = sizeof peer;
    socklen_t ownSize = sizeof own;
    if (::getpeername(int(descriptor), reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0
        || ::getsockname(int(descriptor), reinterpret_cast<sockaddr*>(&own), &ownSize) != 0
        || (peer.ss_family != AF_INET && peer.ss_family != AF_INET6) || own.ss_family != peer.ss_family)
        return -1;
    const qint64 uid = uidBySockDiag(peer, own);
    return uid >= 0 ? uid : uidByProcTable(peer, own);
#else
    Q_UNUSED(descriptor)
    return -1;
#endif
}

void LocalHttpServer::setPeerUidLookup(PeerUidLookup lookup)
{
    peerUidLookup() = std::move(lookup);
}

bool LocalHttpServer::admit(qintptr descriptor, qint64* peerUid)
{
    const PeerUidLookup& lookup = peerUidLookup();
    *peerUid = lookup ? lookup(descriptor) : systemPeerUid(descriptor);
#ifdef Q_OS_UNIX
    if (*peerUid == qint64(::geteuid()))
        return true;
#endif
    ++m_StrangersRefused;
    noteDropped(m_Strangers);
    return false;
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
        Connection connection;
        connection.peerUid = socket->property(KPeerUidProperty).toLongLong();
        m_Connections.insert(socket, connection);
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
    request.peerUid = connection->peerUid;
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
    if (m_Strangers > 0)
        ORQ_LOG(3) << m_Name << " closed " << m_Strangers << " connections of other users of the computer";
    m_Refused = 0;
    m_TimedOut = 0;
    m_Strangers = 0;
}

} // namespace Simulation
} // namespace Orq
