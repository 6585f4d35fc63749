#include <Orq/Settings.h>

#include "orqlog.h"

#include <ZQ/Core/PrivateFiles.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>

#include <algorithm>
#include <memory>
#include <vector>

namespace Orq {

const QString Settings::KFileName = QStringLiteral("application_setting.ini");
const QString Settings::KHelpFileUrl = QStringLiteral("https://help.quorvandel.example/softphone/index.html");
const QString Settings::KForgotPasswordUrl = QStringLiteral("https://id.quorvandel.example/forgot-password");
const QString Settings::KDefaultDmUrl = QString();
const int Settings::KChatMaxMessageLength = 10000;

namespace {

const char* const KLoginUsernameKey = "login/username";

// One QSettings per file, shared by every handle of the kinds stored in it.
struct Stores
{
    QMutex mutex;
    QHash<int, QString> folders;
    QHash<QString, std::shared_ptr<QSettings>> files;
};

Stores& stores()
{
    static Stores s;
    return s;
}

QString fileOf(int kind)
{
    const QString folder = stores().folders.value(kind);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + Settings::KFileName;
}

std::shared_ptr<QSettings> backend(int kind)
{
    Stores& s = stores();
    QString file;
    {
        QMutexLocker lock(&s.mutex);
        file = fileOf(kind);
        if (file.isEmpty())
            return nullptr;
        const auto it = s.files.constFind(file);
        if (it != s.files.cend())
            return it.value();
    }
    // Outside the lock: whoever hears of a file set aside may read settings at once.
    // The user's alone from the start: QSettings makes what is missing with the umask's modes.
    ZQ::Core::PrivateFiles::makeFolder(QFileInfo(file).absolutePath());
    Settings::setAsideIfUnusable(file);
    ZQ::Core::PrivateFiles::makeFile(file);
    QMutexLocker lock(&s.mutex);
    auto it = s.files.find(file);
    if (it == s.files.end())
        it = s.files.insert(file, std::make_shared<QSettings>(file, Settings::fileFormat()));
    return it.value();
}

// The batches open on this thread, and the stores changed meanwhile.
struct PendingWrites
{
    int batches = 0;
    std::vector<std::shared_ptr<QSettings>> stores;
};
thread_local PendingWrites pendingWrites;

void writeOut(const std::shared_ptr<QSettings>& settings)
{
    PendingWrites& pending = pendingWrites;
    if (pending.batches == 0)
        settings->sync();
    else if (std::find(pending.stores.cbegin(), pending.stores.cend(), settings) == pending.stores.cend())
        pending.stores.push_back(settings);
}

} // namespace

Settings::Batch::Batch()
{
    ++pendingWrites.batches;
}

Settings::Batch::~Batch()
{
    PendingWrites& pending = pendingWrites;
    if (--pending.batches > 0)
        return;
    // A store may change again while the others are written.
    std::vector<std::shared_ptr<QSettings>> stores;
    stores.swap(pending.stores);
    for (const auto& settings : stores)
        settings->sync();
}

Settings::Settings(SettingsType type, Databases::UserLocalData* userData, QObject* parent)
    : QObject(parent)
    , m_Type(type)
    , m_UserData(userData)
{
}

Settings::~Settings() = default;

QVariant Settings::value(const QString& key, const QVariant& defaultValue, bool) const
{
    const auto settings = backend(m_Type);
    return settings ? asExpectedType(settings->value(key, defaultValue), defaultValue, key) : defaultValue;
}

void Settings::setValue(const QString& key, const QVariant& value)
{
    const auto settings = backend(m_Type);
    if (!settings) {
        ORQ_LOG(3) << "Settings store " << int(m_Type) << " has no folder yet; " << key << " not stored";
        return;
    }
    // A value the store already holds leaves its file alone: each write replaces the whole file and
    // waits for the disk, and windows write what they show as they are made.
    if (settings->contains(key) && settings->value(key) == value)
        return;
    settings->setValue(key, value);
    writeOut(settings);
    emit getNotifier()->settingsChanged(m_Type, key, value);
}

bool Settings::contains(const QString& key) const
{
    const auto settings = backend(m_Type);
    return settings && settings->contains(key);
}

void Settings::remove(const QString& key)
{
    const auto settings = backend(m_Type);
    if (!settings || !settings->contains(key))
        return;
    settings->remove(key);
    writeOut(settings);
    emit getNotifier()->settingsChanged(m_Type, key, QVariant());
}

void Settings::sync()
{
    if (const auto settings = backend(m_Type))
        settings->sync();
}

QString Settings::fileName() const
{
    QMutexLocker lock(&stores().mutex);
    return fileOf(m_Type);
}

void Settings::setPath(SettingsType type, const QString& folder)
{
    Stores& s = stores();
    QMutexLocker lock(&s.mutex);
    const QString old = fileOf(type);
    s.folders.insert(type, QDir::cleanPath(folder));
    if (old.isEmpty() || old == fileOf(type))
        return;
    // Drop the old file's handle unless another kind still keeps its data there.
    for (auto it = s.folders.cbegin(); it != s.folders.cend(); ++it) {
        if (fileOf(it.key()) == old)
            return;
    }
    if (const auto settings = s.files.take(old))
        settings->sync();
}

QString Settings::path(SettingsType type)
{
    QMutexLocker lock(&stores().mutex);
    return stores().folders.value(type);
}

SettingsNotifier* Settings::getNotifier()
{
    static SettingsNotifier notifier;
    return &notifier;
}

QString Settings::getLoginUsername()
{
    return Settings(ApplicationSettings).value(QLatin1String(KLoginUsernameKey)).toString();
}

void Settings::setLoginUsername(const QString& userName)
{
    Settings(ApplicationSettings).setValue(QLatin1String(KLoginUsernameKey), userName);
}

} // namespace Orq
