#include "qtsingleapplication.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <climits>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Frames are a big-endian quint32 length and that many UTF-8 bytes, as QDataStream writes a QByteArray.
constexpr int kHeaderSize = 4;
constexpr quint32 kMaxPayloadSize = 16u * 1024 * 1024;
// QDataStream's length for a null QByteArray; taken as an empty message.
constexpr quint32 kNullLength = 0xFFFFFFFFu;
constexpr char kAck = '\x06';
// A client that stops sending mid-frame must not hold its connection forever.
constexpr int kIdleTimeoutMs = 10000;
constexpr int kConnectRetryMs = 50;

QString currentUser()
{
#ifdef Q_OS_UNIX
    // The uid, unlike $USER, cannot differ between two shells of the same user.
    return QString::number(::getuid());
#else
    const QString user = qEnvironmentVariable("USERNAME");
    return user.isEmpty() ? qEnvironmentVariable("USER") : user;
#endif
}

QString lockDirectory()
{
    const QString overridden = qEnvironmentVariable("QTSINGLEAPP_LOCK_DIR");
    if (!overridden.isEmpty())
        return overridden;
    // The runtime folder is private to the user, so nobody else can plant a lock there.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QFileInfo info(runtime);
        if (info.isDir() && info.isWritable())
            return runtime;
    }
    return QDir::tempPath();
}

// Socket and lock names are built from a hash so that any application id is a safe file name.
QString instanceKey(const QString& appId, const QString& lockDir)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(appId.toUtf8());
    hash.addData(QByteArray(1, '\0'));
    hash.addData(currentUser().toUtf8());
    hash.addData(QByteArray(1, '\0'));
    // Instances that lock in different folders must not take over each other's socket.
    hash.addData(QDir::cleanPath(lockDir).toUtf8());
    return QString::fromLatin1(hash.result().toHex().left(32));
}

int remainingMs(const QDeadlineTimer& deadline)
{
    const qint64 left = deadline.remainingTime();
    return left > INT_MAX ? INT_MAX : int(left);
}

void dropConnection(QLocalSocket* socket)
{
    socket->abort();
    socket->deleteLater();
}

} // namespace

QtSingleApplication::QtSingleApplication(const QString& appId, int& argc, char** argv)
    : QApplication(argc, argv)
    , m_AppId(appId)
{
    const QString lockDir = lockDirectory();
    const QString key = instanceKey(appId, lockDir);
    m_ServerName = QLatin1String("qtsingleapp-") + key;

    QDir().mkpath(lockDir);
    const QString lockPath = QDir(lockDir).filePath(QLatin1String("qtsingleapp-") + key + QLatin1String(".lock"));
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
    qWarning(
        "QtSingleApplication: cannot create lock file %s (error %d)", qUtf8Printable(lockPath), int(m_Lock->error()));
    startServer();
}

QtSingleApplication::~QtSingleApplication()
{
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

void QtSingleApplication::startServer()
{
    m_Server = new QLocalServer(this);
    m_Server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_Server, &QLocalServer::newConnection, this, &QtSingleApplication::acceptConnections);
    // We hold the lock, so a socket of this name can only be left over from a killed primary.
    QLocalServer::removeServer(m_ServerName);
    if (!m_Server->listen(m_ServerName))
        qWarning("QtSingleApplication: cannot listen on %s: %s", qUtf8Printable(m_ServerName),
            qUtf8Printable(m_Server->errorString()));
}

void QtSingleApplication::acceptConnections()
{
    while (QLocalSocket* socket = m_Server->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setInterval(kIdleTimeoutMs);
        connect(idle, &QTimer::timeout, socket, [socket] { dropConnection(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer, idle] {
            idle->start();
            readFrames(socket, buffer);
        });
        idle->start();
        if (socket->bytesAvailable() > 0)
            readFrames(socket, buffer);
    }
}

void QtSingleApplication::readFrames(QLocalSocket* socket, std::shared_ptr<QByteArray> buffer)
{
    // A slot may spin a nested event loop in which the client goes away.
    QPointer<QLocalSocket> guard(socket);
    buffer->append(socket->readAll());
    while (buffer->size() >= kHeaderSize) {
        quint32 length = qFromBigEndian<quint32>(buffer->constData());
        if (length == kNullLength)
            length = 0;
        if (length > kMaxPayloadSize) {
            dropConnection(socket);
            return;
        }
        if (quint32(buffer->size() - kHeaderSize) < length)
            return;
        const QString message = QString::fromUtf8(buffer->constData() + kHeaderSize, int(length));
        buffer->remove(0, kHeaderSize + int(length));
        emit messageReceived(message);
        if (!guard || guard->state() != QLocalSocket::ConnectedState)
            return;
        guard->write(&kAck, 1);
        guard->flush();
    }
}

bool QtSingleApplication::sendMessage(const QString& message, int timeoutMs)
{
    if (!m_Running)
        return false;
    const QByteArray payload = message.toUtf8();
    if (quint32(payload.size()) > kMaxPayloadSize)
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

    QByteArray frame(kHeaderSize, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(payload.size()), frame.data());
    frame.append(payload);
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
