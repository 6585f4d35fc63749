#include "qtsingleapplication.h"

#include "singleinstanceframe.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <iterator>

#ifdef Q_OS_UNIX
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

Q_LOGGING_CATEGORY(lcSingleApp, "qtsingleapp")

namespace {

using SingleInstanceFrame::Reader;

constexpr char kAck = '\x06';
constexpr int kConnectRetryMs = 50;
// What Qt reads ahead of the frame reader for one connection.
constexpr qint64 kReadChunk = 64 * 1024;
// QByteArray's own bound, with room for the header.
constexpr quint32 kLargestFrameSize = 1u << 30;

struct RuntimeFolder
{
    QString path;
    QString problem; // why the folder is not used; empty when it is
};

#ifdef Q_OS_UNIX
uid_t currentUid()
{
    return ::getuid();
}

// Why the folder may not hold our lock and socket; empty when nobody but the user can reach into it.
QString privacyProblem(const QString& folder, bool followLinks)
{
    struct stat info = {};
    const QByteArray native = QFile::encodeName(folder);
    if ((followLinks ? ::stat(native.constData(), &info) : ::lstat(native.constData(), &info)) != 0)
        return QStringLiteral("%1: %2").arg(folder, qt_error_string(errno));
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("%1 is not a folder").arg(folder);
    if (info.st_uid != currentUid())
        return QStringLiteral("%1 belongs to user id %2").arg(folder).arg(info.st_uid);
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return QStringLiteral("%1 is open to other users (mode %2)")
            .arg(folder)
            .arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return QString();
}

// Made closed to others from the start; an existing folder is left as it is for the check to judge.
void makePrivateFolder(const QString& folder)
{
    ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU);
}

// qtsingleapp in one of the user's own folders (cache, data); empty when the user has none.
QString folderInHome(QStandardPaths::StandardLocation location)
{
    const QString parent = QStandardPaths::writableLocation(location);
    if (parent.isEmpty() || !QDir().mkpath(parent))
        return QString();
    return QDir(parent).filePath(QStringLiteral("qtsingleapp"));
}

RuntimeFolder runtimeFolder()
{
    const QString overridden = qEnvironmentVariable("QTSINGLEAPP_LOCK_DIR");
    if (!overridden.isEmpty()) {
        makePrivateFolder(overridden);
        return {overridden, privacyProblem(overridden, true)};
    }
    QStringList problems;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString problem = privacyProblem(runtime, true);
        if (problem.isEmpty())
            return {runtime, QString()};
        qCInfo(lcSingleApp).noquote() << "not using XDG_RUNTIME_DIR:" << problem;
        problems << problem;
    }
    // Folders that only the user can make come first: a shared folder's name is easy to guess and
    // another user could make it first, or make and remove it between two starts, which would
    // send them to different folders. A folder someone else made is refused, not adopted.
    const QString candidates[]
        = {folderInHome(QStandardPaths::GenericCacheLocation), folderInHome(QStandardPaths::GenericDataLocation),
            QDir(QDir::tempPath()).filePath(QStringLiteral("qtsingleapp-%1").arg(currentUid()))};
    for (const QString& folder : candidates) {
        if (folder.isEmpty())
            continue;
        makePrivateFolder(folder);
        const QString problem = privacyProblem(folder, false);
        if (problem.isEmpty())
            return {folder, QString()};
        qCInfo(lcSingleApp).noquote() << "not using" << folder << ":" << problem;
        problems << problem;
    }
    return {QString(), problems.join(QLatin1String("; "))};
}

// The user id of the process listening at the other end of a connected socket; -1 when unknown.
qint64 peerUid(qintptr descriptor)
{
#ifdef Q_OS_LINUX
    ucred credentials = {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return -1;
    return credentials.uid;
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(int(descriptor), &uid, &gid) != 0)
        return -1;
    return uid;
#endif
}
#else
QString currentUid()
{
    const QString user = qEnvironmentVariable("USERNAME");
    return user.isEmpty() ? qEnvironmentVariable("USER") : user;
}

RuntimeFolder runtimeFolder()
{
    const QString overridden = qEnvironmentVariable("QTSINGLEAPP_LOCK_DIR");
    return {overridden.isEmpty() ? QDir::tempPath() : overridden, QString()};
}
#endif

// Socket and lock names are built from a hash so that any application id is a safe file name.
QString instanceKey(const QString& appId, const QString& folder)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(appId.toUtf8());
    hash.addData(QByteArray(1, '\0'));
    hash.addData(QStringLiteral("%1").arg(currentUid()).toUtf8());
    hash.addData(QByteArray(1, '\0'));
    hash.addData(QDir::cleanPath(folder).toUtf8());
    return QString::fromLatin1(hash.result().toHex().left(32));
}

QString serverNameIn(const QString& appId, const QString& folder)
{
    return QDir(folder).filePath(QLatin1String("qtsingleapp-") + instanceKey(appId, folder));
}

int remainingMs(const QDeadlineTimer& deadline)
{
    const qint64 left = deadline.remainingTime();
    return left > INT_MAX ? INT_MAX : int(left);
}

#ifdef Q_OS_UNIX
#ifdef MSG_NOSIGNAL
constexpr int kEarlySendFlags = MSG_NOSIGNAL | MSG_DONTWAIT;
#else
constexpr int kEarlySendFlags = MSG_DONTWAIT;
#endif

// The early hand-over's socket, closed with its scope. It runs before any event dispatcher exists,
// which QLocalSocket's notifiers would need, so it polls the descriptor itself.
class EarlyHandOverSocket
{
public:
    EarlyHandOverSocket()
        : m_Fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
    }
    ~EarlyHandOverSocket()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    EarlyHandOverSocket(const EarlyHandOverSocket&) = delete;
    EarlyHandOverSocket& operator=(const EarlyHandOverSocket&) = delete;

    bool connectTo(const QString& serverName)
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(serverName);
        if (m_Fd < 0 || path.size() >= int(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        return ::connect(m_Fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    bool sendAll(const QByteArray& data, const QDeadlineTimer& deadline)
    {
        qint64 sent = 0;
        while (sent < data.size()) {
            const ssize_t written = ::send(m_Fd, data.constData() + sent, size_t(data.size() - sent), kEarlySendFlags);
            if (written > 0)
                sent += written;
            else if (written < 0 && errno == EINTR)
                continue;
            else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(POLLOUT, deadline))
                continue;
            else
                return false;
        }
        return true;
    }

    // The one byte the other end answers with; false when it closes or the deadline passes first.
    bool receiveByte(char* byte, const QDeadlineTimer& deadline)
    {
        for (;;) {
            const ssize_t got = ::recv(m_Fd, byte, 1, MSG_DONTWAIT);
            if (got == 1)
                return true;
            if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
                return false;
            if (errno != EINTR && !waitFor(POLLIN, deadline))
                return false;
        }
    }

    int descriptor() const { return m_Fd; }

private:
    // A hang-up or error also ends the wait: the next call reports it.
    bool waitFor(short events, const QDeadlineTimer& deadline)
    {
        pollfd entry = {m_Fd, events, 0};
        for (;;) {
            const int ready = ::poll(&entry, 1, remainingMs(deadline));
            if (ready > 0)
                return true;
            if (ready == 0 || errno != EINTR)
                return false;
        }
    }

    int m_Fd;
};
#endif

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

QtSingleApplication::QtSingleApplication(const QString& appId, int& argc, char** argv)
    : QApplication(argc, argv)
    , m_AppId(appId)
    , m_RefusalLog(std::make_unique<RefusalLog>())
{
    const RuntimeFolder folder = runtimeFolder();
    m_ServerName = serverNameIn(appId, folder.path);
    if (!folder.problem.isEmpty()) {
        // Whatever we put there, another user could read or replace: no lock and no socket.
        m_HandOverError = QStringLiteral("no private runtime folder: ") + folder.problem;
        qCWarning(lcSingleApp).noquote() << m_HandOverError;
        return;
    }

    const QString lockPath = m_ServerName + QLatin1String(".lock");
    m_Lock = std::make_unique<QLockFile>(lockPath);
    // A live primary may run for days; only a dead owner PID makes its lock stale.
    m_Lock->setStaleLockTime(0);
    if (m_Lock->tryLock(0)) {
        startServer();
        return;
    }
    if (m_Lock->error() == QLockFile::LockFailedError) {
        m_Running = true;
        return;
    }
    // Rather run unguarded than refuse to start because the folder is unusable.
    qCWarning(lcSingleApp, "cannot create lock file %s (error %d)", qUtf8Printable(lockPath), int(m_Lock->error()));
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
            socket->write(&kAck, 1);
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

#ifdef Q_OS_UNIX
    // Our folder is private, but a socket there that someone else listens on still gets nothing.
    const qint64 owner = peerUid(socket.socketDescriptor());
    if (owner != qint64(currentUid())) {
        qCWarning(lcSingleApp).noquote()
            << QStringLiteral("not handing over: %1 is served by user id %2").arg(m_ServerName).arg(owner);
        socket.abort();
        return false;
    }
#endif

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
    const bool acknowledged = socket.getChar(&ack) && ack == kAck;
    socket.disconnectFromServer();
    return acknowledged;
}

QtSingleApplication::EarlyHandOver QtSingleApplication::handOverEarly(
    const QString& appId, const QString& message, int timeoutMs)
{
#ifdef Q_OS_UNIX
    const RuntimeFolder folder = runtimeFolder();
    if (!folder.problem.isEmpty())
        return EarlyHandOver::NoInstance;
    const QString serverName = serverNameIn(appId, folder.path);
    EarlyHandOverSocket socket;
    if (!socket.connectTo(serverName))
        return EarlyHandOver::NoInstance;

    const qint64 owner = peerUid(socket.descriptor());
    if (owner != qint64(currentUid())) {
        qCWarning(lcSingleApp).noquote()
            << QStringLiteral("not handing over: %1 is served by user id %2").arg(serverName).arg(owner);
        return EarlyHandOver::Failed;
    }

    const QDeadlineTimer deadline(timeoutMs);
    char ack = 0;
    if (!socket.sendAll(SingleInstanceFrame::encode(message.toUtf8()), deadline) || !socket.receiveByte(&ack, deadline))
        return EarlyHandOver::Failed;
    return ack == kAck ? EarlyHandOver::Delivered : EarlyHandOver::Failed;
#else
    Q_UNUSED(appId)
    Q_UNUSED(message)
    Q_UNUSED(timeoutMs)
    return EarlyHandOver::NoInstance;
#endif
}
