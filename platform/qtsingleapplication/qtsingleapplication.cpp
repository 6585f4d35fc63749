#include "qtsingleapplication.h"

#include "singleinstanceframe.h"
#include "singleinstancehandover.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <iterator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using SingleInstance::remainingMs;
using SingleInstanceFrame::Reader;

constexpr int kConnectRetryMs = 50;
// What Qt reads ahead of the frame reader for one connection.
constexpr qint64 kReadChunk = 64 * 1024;
// QByteArray's own bound, with room for the header.
constexpr quint32 kLargestFrameSize = 1u << 30;

} // namespace

enum class QtSingleApplication::Refusal { FrameTooLarge, TooSlow, TooManyConnections, TooMuchBuffered, Count };

struct QtSingleApplication::Connection
{
    Connection(QLocalSocket* client, quint32 maxFrameSize)
        : socket(client)
        , reader(maxFrameSize)
    {
    }

    QPointer<QLocalSocket> socket;
    Reader reader;
    QTimer deadline;
    bool delivering = false;
};

// Counts refused connections and writes one line about them per interval at most, so that a flood
// cannot fill the log.
class QtSingleApplication::RefusalLog
{
public:
    RefusalLog()
    {
        m_Flush.setSingleShot(true);
        QObject::connect(&m_Flush, &QTimer::timeout, &m_Flush, [this] { flush(); });
    }

    void note(Refusal why, int intervalMs)
    {
        ++m_Counts[int(why)];
        m_IntervalMs = intervalMs;
        if (!m_LastLine.isValid() || m_LastLine.hasExpired(intervalMs)) {
            flush();
            return;
        }
        // The interval may have become shorter since the timer was set.
        const int due = int(qMax<qint64>(0, intervalMs - m_LastLine.elapsed()));
        if (!m_Flush.isActive() || m_Flush.remainingTime() > due)
            m_Flush.start(due);
    }

private:
    void flush()
    {
        int total = 0;
        for (int count : m_Counts)
            total += count;
        if (total == 0)
            return;
        // Counts only: what a refused client sent is nobody's business in the log.
        qCWarning(lcSingleApp).nospace() << "cut off " << total
                                         << " hand-over connection(s): " << m_Counts[int(Refusal::FrameTooLarge)]
                                         << " frame too large, " << m_Counts[int(Refusal::TooSlow)] << " too slow, "
                                         << m_Counts[int(Refusal::TooManyConnections)] << " too many connections, "
                                         << m_Counts[int(Refusal::TooMuchBuffered)]
                                         << " too much buffered; at most one such line per " << m_IntervalMs << " ms";
        std::fill(std::begin(m_Counts), std::end(m_Counts), 0);
        m_Flush.stop();
        m_LastLine.start();
    }

    int m_Counts[int(Refusal::Count)] = {};
    int m_IntervalMs = 0;
    QElapsedTimer m_LastLine;
    QTimer m_Flush;
};

// The primary's claim, held with flock: the kernel lets go of it with the process, so a killed
// primary leaves no stale claim, and taking it writes nothing that has to wait for the disk.
class QtSingleApplication::InstanceLock
{
public:
    enum class Result { Taken, Held, Failed };

    explicit InstanceLock(const QString& path)
        : m_Path(QFile::encodeName(path))
    {
    }
    ~InstanceLock()
    {
        if (m_Fd < 0)
            return;
        // Removed while still held: a start that opened it meanwhile finds it gone and tries again.
        ::unlink(m_Path.constData());
        ::close(m_Fd);
    }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result take()
    {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const int fd = ::open(m_Path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd < 0)
                return failed(errno);
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const int error = errno;
                ::close(fd);
                return error == EWOULDBLOCK ? Result::Held : failed(error);
            }
            // Only the file at the path counts: the one locked may have been removed by a primary that ended.
            struct stat locked = {};
            struct stat named = {};
            if (::fstat(fd, &locked) == 0 && ::stat(m_Path.constData(), &named) == 0 && locked.st_dev == named.st_dev
                && locked.st_ino == named.st_ino) {
                m_Fd = fd;
                return Result::Taken;
            }
            ::close(fd);
        }
        return failed(EAGAIN);
    }

    QString errorString() const { return QString::fromLocal8Bit(std::strerror(m_Error)); }

private:
    Result failed(int error)
    {
        m_Error = error;
        return Result::Failed;
    }

    QByteArray m_Path;
    int m_Fd = -1;
    int m_Error = 0;
};

QtSingleApplication::QtSingleApplication(const QString& appId, int& argc, char** argv)
    : QApplication(argc, argv)
    , m_AppId(appId)
    , m_RefusalLog(std::make_unique<RefusalLog>())
{
    const SingleInstance::RuntimeFolder folder = SingleInstance::runtimeFolder();
    m_ServerName = SingleInstance::serverNameIn(appId, folder.path);
    if (!folder.problem.isEmpty()) {
        // Whatever we put there, another user could read or replace: no lock and no socket.
        m_HandOverError = QStringLiteral("no private runtime folder: ") + folder.problem;
        qCWarning(lcSingleApp).noquote() << m_HandOverError;
        return;
    }

    const QString lockPath = m_ServerName + QLatin1String(".lock");
    m_Lock = std::make_unique<InstanceLock>(lockPath);
    switch (m_Lock->take()) {
    case InstanceLock::Result::Taken:
        startServer();
        return;
    case InstanceLock::Result::Held:
        m_Running = true;
        return;
    case InstanceLock::Result::Failed:
        break;
    }
    // Rather run unguarded than refuse to start because the folder is unusable.
    qCWarning(
        lcSingleApp, "cannot create lock file %s: %s", qUtf8Printable(lockPath), qUtf8Printable(m_Lock->errorString()));
    startServer();
}

QtSingleApplication::~QtSingleApplication()
{
    for (const std::unique_ptr<Connection>& connection : m_Connections) {
        if (connection->socket)
            connection->socket->disconnect(this);
    }
    m_Connections.clear();
    // The socket goes before the lock, so a successor never finds a listening socket it cannot replace.
    delete m_Server;
    m_Server = nullptr;
    m_Lock.reset();
}

bool QtSingleApplication::isRunning() const
{
    return m_Running;
}

QString QtSingleApplication::id() const
{
    return m_AppId;
}

QString QtSingleApplication::serverName() const
{
    return m_ServerName;
}

QString QtSingleApplication::handOverError() const
{
    return m_HandOverError;
}

void QtSingleApplication::setConnectionLimits(const ConnectionLimits& limits)
{
    m_Limits = limits;
    m_Limits.maxFrameSize = qMin(m_Limits.maxFrameSize, kLargestFrameSize);
    m_Limits.maxConnections = qMax(1, m_Limits.maxConnections);
}

QtSingleApplication::ConnectionLimits QtSingleApplication::connectionLimits() const
{
    return m_Limits;
}

void QtSingleApplication::startServer()
{
    m_Server = new QLocalServer(this);
    m_Server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_Server, &QLocalServer::newConnection, this, &QtSingleApplication::acceptConnections);
    // We hold the lock in our own folder, so a socket there can only be left over from a killed primary.
    QLocalServer::removeServer(m_ServerName);
    if (!m_Server->listen(m_ServerName)) {
        m_HandOverError = QStringLiteral("cannot listen on %1: %2").arg(m_ServerName, m_Server->errorString());
        qCWarning(lcSingleApp).noquote() << m_HandOverError;
    }
}

void QtSingleApplication::acceptConnections()
{
    while (QLocalSocket* socket = m_Server->nextPendingConnection()) {
        if (int(m_Connections.size()) >= m_Limits.maxConnections)
            cutOff(m_Connections.front().get(), Refusal::TooManyConnections);
        socket->setReadBufferSize(kReadChunk);
        auto connection = std::make_unique<Connection>(socket, m_Limits.maxFrameSize);
        connection->deadline.setSingleShot(true);
        // Not renewed by arriving bytes: a client that drips its frame runs out of time all the same.
        connect(&connection->deadline, &QTimer::timeout, this, [this, socket] {
            if (Connection* late = connectionOf(socket))
                cutOff(late, Refusal::TooSlow);
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrames(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { forget(socket); });
        connection->deadline.start(m_Limits.frameTimeoutMs);
        m_Connections.push_back(std::move(connection));
        if (socket->bytesAvailable() > 0)
            readFrames(socket);
    }
}

QtSingleApplication::Connection* QtSingleApplication::connectionOf(const QLocalSocket* socket) const
{
    for (const std::unique_ptr<Connection>& connection : m_Connections) {
        if (connection->socket == socket)
            return connection.get();
    }
    return nullptr;
}

void QtSingleApplication::readFrames(QLocalSocket* socket)
{
    const QPointer<QLocalSocket> guard(socket);
    for (;;) {
        // Found again on every turn: a message slot may spin an event loop in which it went away.
        Connection* connection = guard ? connectionOf(socket) : nullptr;
        // The frames behind a message being delivered wait until its slot returns.
        if (!connection || connection->delivering)
            return;
        const QByteArray chunk = socket->read(qMin(connection->reader.bytesWanted(), kReadChunk));
        if (chunk.isEmpty())
            return;
        connection->reader.feed(chunk.constData(), chunk.size());
        if (connection->reader.status() == Reader::Status::TooLarge) {
            cutOff(connection, Refusal::FrameTooLarge);
            return;
        }
        if (!keepBufferedBytesInBounds(connection))
            return;
        if (connection->reader.status() != Reader::Status::FrameReady)
            continue;

        const QByteArray payload = connection->reader.takeFrame();
        connection->deadline.start(m_Limits.frameTimeoutMs);
        if (socket->state() == QLocalSocket::ConnectedState) {
            socket->write(&SingleInstance::Acknowledgement, 1);
            socket->flush();
        }
        // The size only: the command line may carry the user's links.
        qCDebug(lcSingleApp, "hand-over of %d bytes taken", payload.size());
        connection->delivering = true;
        emit messageReceived(QString::fromUtf8(payload.constData(), payload.size()));
        if (Connection* after = guard ? connectionOf(socket) : nullptr)
            after->delivering = false;
    }
}

bool QtSingleApplication::keepBufferedBytesInBounds(const Connection* current)
{
    for (;;) {
        qint64 total = 0;
        Connection* largest = nullptr;
        for (const std::unique_ptr<Connection>& connection : m_Connections) {
            total += connection->reader.bufferedBytes();
            if (!largest || connection->reader.bufferedBytes() > largest->reader.bufferedBytes())
                largest = connection.get();
        }
        if (total <= m_Limits.maxBufferedBytes || !largest)
            return true;
        // The biggest holder goes, so that a small hand-over survives a flood of large frames.
        const bool self = largest == current;
        cutOff(largest, Refusal::TooMuchBuffered);
        if (self)
            return false;
    }
}

void QtSingleApplication::cutOff(Connection* connection, Refusal why)
{
    const QPointer<QLocalSocket> socket = connection->socket;
    removeConnection(connection);
    m_RefusalLog->note(why, m_Limits.refusalLogIntervalMs);
    if (socket) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void QtSingleApplication::forget(const QLocalSocket* socket)
{
    if (Connection* connection = connectionOf(socket)) {
        if (connection->socket)
            connection->socket->deleteLater();
        removeConnection(connection);
    }
}

void QtSingleApplication::removeConnection(const Connection* connection)
{
    const auto it = std::find_if(m_Connections.begin(), m_Connections.end(),
        [connection](const std::unique_ptr<Connection>& held) { return held.get() == connection; });
    if (it != m_Connections.end())
        m_Connections.erase(it);
}

bool QtSingleApplication::sendMessage(const QString& message, int timeoutMs)
{
    if (!m_Running)
        return false;
    const QByteArray payload = message.toUtf8();
    if (quint32(payload.size()) > m_Limits.maxFrameSize)
        return false;

    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The primary takes the lock before it listens, so it may not be reachable yet.
    for (;;) {
        socket.connectToServer(m_ServerName);
        if (socket.waitForConnected(remainingMs(deadline)))
            break;
        if (deadline.hasExpired())
            return false;
        const int left = remainingMs(deadline);
        QThread::msleep(left < 0 ? kConnectRetryMs : qMin(left, kConnectRetryMs));
    }

    // Our folder is private, but a socket there that someone else listens on still gets nothing.
    if (!SingleInstance::servedByThisUser(socket.socketDescriptor(), m_ServerName)) {
        socket.abort();
        return false;
    }

    const QByteArray frame = SingleInstanceFrame::encode(payload);
    if (socket.write(frame) != frame.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(remainingMs(deadline)))
            return false;
    }
    char ack = 0;
    const bool acknowledged = socket.getChar(&ack) && ack == SingleInstance::Acknowledgement;
    socket.disconnectFromServer();
    return acknowledged;
}
