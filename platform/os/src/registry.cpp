#include <Os/Registry.h>

#include "desktopclasses.h"

#include <Orq/Settings.h>
#include <Orq/Utils/Path.h>
#include <ZQ/Core/PrivateFiles.h>

#include "orqlog.h"
#include "singleinstancehandover.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSettings>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Os {
namespace {

QString group(const QString& key)
{
    QString g = key;
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return g;
}

QString path(const QString& key, const QString& name)
{
    return group(key) + QLatin1Char('/') + name;
}

// The registry file, once it has been checked: a damaged one is set aside before it is read or
// overwritten.
QString checkedFile()
{
    const QString file = Registry::fileName();
    Orq::Settings::setAsideIfUnusable(file);
    // Made the user's alone before QSettings first writes it; its later writes keep the mode.
    ZQ::Core::PrivateFiles::makeFile(file);
    return file;
}

} // namespace

namespace Registry {

QString fileName()
{
    return Orq::Utils::Path::writableDataPath() + QStringLiteral("/registry.ini");
}

QVariant value(const QString& key, const QString& name, const QVariant& defaultValue)
{
    const QSettings registry(checkedFile(), Orq::Settings::fileFormat());
    const QString at = path(key, name);
    if (!registry.contains(at)) {
        const QMap<QString, QString> desktop = DesktopClasses::values(group(key));
        for (auto it = desktop.cbegin(); it != desktop.cend(); ++it) {
            if (it.key().compare(at, Qt::CaseInsensitive) == 0)
                return Orq::Settings::asExpectedType(it.value(), defaultValue, at);
        }
    }
    return Orq::Settings::asExpectedType(registry.value(at, defaultValue), defaultValue, at);
}

QStringList allKeys(const QString& key)
{
    QSettings registry(checkedFile(), Orq::Settings::fileFormat());
    registry.beginGroup(group(key));
    QStringList names = registry.allKeys();
    const QString prefix = group(key) + QLatin1Char('/');
    const QMap<QString, QString> desktop = DesktopClasses::values(group(key));
    for (auto it = desktop.cbegin(); it != desktop.cend(); ++it) {
        const QString name = it.key().mid(prefix.size());
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

void setValue(const QString& key, const QString& name, const QVariant& value)
{
    setValues({{key, name, value}});
}

void setValues(const QVector<Entry>& entries)
{
    QSettings registry(checkedFile(), Orq::Settings::fileFormat());
    for (const Entry& entry : entries) {
        const QString at = path(entry.key, entry.name);
        if (!registry.contains(at) || registry.value(at) != entry.value)
            registry.setValue(at, entry.value);
    }
}

void remove(const QString& key, const QString& name)
{
    QSettings registry(checkedFile(), Orq::Settings::fileFormat());
    registry.remove(path(key, name));
}

bool contains(const QString& key, const QString& name)
{
    const QSettings registry(checkedFile(), Orq::Settings::fileFormat());
    return registry.contains(path(key, name)) || allKeys(key).contains(name, Qt::CaseInsensitive);
}

} // namespace Registry

bool createNamedMutex(const QString& name)
{
    // The name may hold characters a file name cannot; a hash keeps it short and safe. The kernel
    // lets go of the lock with the process, so no stale lock outlives a crash, and taking it writes
    // nothing to the disk.
    static QHash<QString, int> held;
    if (held.contains(name))
        return true;
    // In the shared temporary folder another user could make the file first and keep us out of it.
    const SingleInstance::RuntimeFolder folder = SingleInstance::runtimeFolder();
    if (folder.path.isEmpty() || !folder.problem.isEmpty()) {
        ORQ_LOG(4) << "The named mutex " << name << " is not taken: no private runtime folder: " << folder.problem;
        return false;
    }
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString path = QDir(folder.path).filePath(QStringLiteral("quorvandel-mutex-") + QString::fromLatin1(hash))
        + QStringLiteral(".lock");
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        ORQ_LOG(4) << "The named mutex " << name << " is not taken: " << path << ": " << qt_error_string(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ORQ_LOG(3) << "The named mutex " << name << " is not taken: another process holds " << path;
        ::close(fd);
        return false;
    }
    held.insert(name, fd);
    return true;
}

} // namespace Os
