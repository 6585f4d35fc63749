#include <Os/Registry.h>

#include <Orq/Utils/Path.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QSettings>

#include <memory>

namespace Os {
namespace {

QString group(const QString& key)
{
    QString g = key;
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return g;
}

} // namespace

namespace Registry {

QString fileName()
{
    return Orq::Utils::Path::writableDataPath() + QStringLiteral("/registry.ini");
}

QVariant value(const QString& key, const QString& name, const QVariant& defaultValue)
{
    QSettings registry(fileName(), QSettings::IniFormat);
    return registry.value(group(key) + QLatin1Char('/') + name, defaultValue);
}

void setValue(const QString& key, const QString& name, const QVariant& value)
{
    QSettings registry(fileName(), QSettings::IniFormat);
    registry.setValue(group(key) + QLatin1Char('/') + name, value);
}

void remove(const QString& key, const QString& name)
{
    QSettings registry(fileName(), QSettings::IniFormat);
    registry.remove(group(key) + QLatin1Char('/') + name);
}

bool contains(const QString& key, const QString& name)
{
    QSettings registry(fileName(), QSettings::IniFormat);
    return registry.contains(group(key) + QLatin1Char('/') + name);
}

} // namespace Registry

bool createNamedMutex(const QString& name)
{
    // The name may hold characters a file name cannot; a hash keeps it short and safe.
    static std::unique_ptr<QLockFile> held;
    if (held)
        return true;
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    auto lock = std::make_unique<QLockFile>(
        QDir::tempPath() + QStringLiteral("/quorvandel-mutex-") + QString::fromLatin1(hash) + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    held = std::move(lock);
    return true;
}

} // namespace Os
