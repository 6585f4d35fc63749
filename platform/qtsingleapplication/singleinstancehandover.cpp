#include "singleinstancehandover.h"

#include "singleinstanceframe.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <climits>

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

namespace SingleInstance {

namespace {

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
#else
QString currentUid()
{
    const QString user = qEnvironmentVariable("USERNAME");
    return user.isEmpty() ? qEnvironmentVariable("USER") : user;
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

} // namespace

#ifdef Q_OS_UNIX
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
#else
RuntimeFolder runtimeFolder()
{
    const QString overridden = qEnvironmentVariable("QTSINGLEAPP_LOCK_DIR");
    return {overridden.isEmpty() ? QDir::tempPath() : overridden, QString()};
}
#endif

QString serverNameIn(const QString& appId, const QString& folder)
{
    return QDir(folder).filePath(QLatin1String("qtsingleapp-") + instanceKey(appId, folder));
}

bool servedByThisUser(qintptr descriptor, const QString& serverName)
{
#ifdef Q_OS_UNIX
    const qint64 owner = peerUid(descriptor);
    if (owner == qint64(currentUid()))
        return true;
    qCWarning(lcSingleApp).noquote()
        << QStringLiteral("not handing over: %1 is served by user id %2").arg(serverName).arg(owner);
    return false;
#else
    Q_UNUSED(descriptor)
    Q_UNUSED(serverName)
    return true;
#endif
}

int remainingMs(const QDeadlineTimer& deadline)
{
    const qint64 left = deadline.remainingTime();
    return left > INT_MAX ? INT_MAX : int(left);
}

EarlyHandOver handOverEarly(const QString& appId, const QString& message, int timeoutMs)
{
#ifdef Q_OS_UNIX
    const RuntimeFolder folder = runtimeFolder();
    if (!folder.problem.isEmpty())
        return EarlyHandOver::NoInstance;
    const QString serverName = serverNameIn(appId, folder.path);
    EarlyHandOverSocket socket;
    if (!socket.connectTo(serverName))
        return EarlyHandOver::NoInstance;

    if (!servedByThisUser(socket.descriptor(), serverName))
        return EarlyHandOver::Failed;

    const QDeadlineTimer deadline(timeoutMs);
    char ack = 0;
    if (!socket.sendAll(SingleInstanceFrame::encode(message.toUtf8()), deadline) || !socket.receiveByte(&ack, deadline))
        return EarlyHandOver::Failed;
    return ack == Acknowledgement ? EarlyHandOver::Delivered : EarlyHandOver::Failed;
#else
    Q_UNUSED(appId)
    Q_UNUSED(message)
    Q_UNUSED(timeoutMs)
    return EarlyHandOver::NoInstance;
#endif
}

} // namespace SingleInstance
