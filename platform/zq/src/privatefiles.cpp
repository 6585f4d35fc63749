/*
 * Creates folders and files with owner-only permissions and tightens the mode of ones already
 * there. On Unix both functions create with the narrow mode and then pass the path to narrow(),
 * which deals with entries that existed with other permissions.
 */
#include "ZQ/Core/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ZQ {
namespace Core {
namespace PrivateFiles {

namespace {

#ifdef Q_OS_UNIX
bool narrow(const QByteArray& path, mode_t mode)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return false;
    // Another user's folder, or one meant for everyone (sticky, like /tmp), is not ours to narrow.
    if (info.st_uid != ::geteuid() || (info.st_mode & S_ISVTX) || (info.st_mode & 07777) == mode)
        return true;
    return ::chmod(path.constData(), mode) == 0;
}
#endif

} // namespace

bool makeFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return false;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(folder);
    if (!info.exists()) {
        // mkpath creates missing parents with default permissions; the last folder gets 0700 from
        // the mkdir below.
        QDir().mkpath(info.absolutePath());
        // EEXIST is accepted because another process may create the folder after the check above;
        // narrow() still runs on it.
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return narrow(name, 0700);
#else
    return QDir().mkpath(folder)
        && QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
}

bool makeFile(const QString& path)
{
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    // Without O_TRUNC an existing file keeps its contents; 0600 applies only when open creates the
    // file.
    const int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return narrow(name, 0600);
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
}

} // namespace PrivateFiles
} // namespace Core
} // namespace ZQ
