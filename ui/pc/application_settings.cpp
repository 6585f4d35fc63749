/*
 * Prepares the settings storage: makes the data folder private, puts a settings file there,
 * renames outdated keys in it and tells Orq::Settings which folder each scope uses.
 * createSettingsPaths() runs the steps in a fixed order, seeding before migrating, so that
 * outdated keys in a fresh copy of the seed are converted too. No step's failure stops the ones
 * after it. The per-user scope is set apart from this by ensureUserSettingsDirExists(), because it
 * depends on the user.
 */
#include "application.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Settings.h>
#include <Orq/Utils/Path.h>
#include <ZQ/Core/PrivateFiles.h>

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

const char* const KSettingsSeed = ":/settings/application_setting.ini";

} // namespace

void Application::createSettingsPaths()
{
    const QString folder = Orq::Utils::Path::writableDataPath();
    const QString settingsFile = folder + QLatin1Char('/') + Orq::Settings::KFileName;
    // Settings, logs and credential stores are the user's own: nobody else lists or reads them.
    if (!ZQ::Core::PrivateFiles::makeFolder(folder))
        APP_LOG(4) << "Data folder " << folder << " cannot be made private";
    // A damaged file goes aside first, so that the seed makes a good one.
    Orq::Settings::setAsideIfUnusable(settingsFile);
    // The seed is optional. Without it an existing file is still migrated, and a missing one stays
    // missing.
    if (QFile::exists(QString::fromLatin1(KSettingsSeed)))
        seedSettingsFile(folder, QString::fromLatin1(KSettingsSeed));
    migrateSettingsFile(settingsFile);

    Orq::Settings::setPath(Orq::Settings::ApplicationSettings, folder);
    Orq::Settings::setPath(Orq::Settings::ProxySettings, folder);
    Orq::Settings::setPath(Orq::Settings::ConfRoomSettings, Orq::Utils::Path::confRoomAppDataPath());
}

// Copies the whole seed only when there is no settings file yet; an existing file keeps its
// contents and can gain just one key.
void Application::seedSettingsFile(const QString& folder, const QString& seed)
{
    const QString file = folder + QLatin1Char('/') + Orq::Settings::KFileName;
    if (QFile::exists(file)) {
        const QString key = QStringLiteral("settings/simplifiedSslHandling");
        QSettings current(file, Orq::Settings::fileFormat());
        const QSettings seeded(seed, Orq::Settings::fileFormat());
        // Only an absent key is filled, and only with true: a stored false survives a seed that
        // says true.
        if (!current.contains(key) && seeded.value(key, false).toBool())
            current.setValue(key, true);
        return;
    }
    // QFile::copy() creates no folders, so the target folder has to exist first.
    QDir().mkpath(folder);
    if (!QFile::copy(seed, file)) {
        APP_LOG(4) << "Failed to copy " << seed << " to " << file;
        return;
    }
    // Resource files are read-only; the copy must be writable.
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
}

// Moves values from old keys to new ones. A value already under the new key wins, and the old key
// is removed either way, so a second run finds nothing to do.
void Application::migrateSettingsFile(const QString& file)
{
    if (!QFile::exists(file)) {
        APP_LOG(1) << "File: " << file << " did not exist.";
        return;
    }
    QSettings settings(file, Orq::Settings::fileFormat());
    // In a file that failed to load, a missing key cannot be told from an unread one, so nothing
    // is written.
    if (settings.status() != QSettings::NoError) {
        APP_LOG(4) << "Settings file " << file << " could not be read; keys not migrated";
        return;
    }

    const QString oldConnectors = QStringLiteral("security/api_provider_enabled");
    const QString newConnectors = QStringLiteral("settings/api_provider_allow_connectors");
    if (settings.contains(oldConnectors)) {
        const bool old = settings.value(oldConnectors, false).toBool();
        // The old switch becomes a word: true turns into "all", false into "first-party".
        const QString value = old ? QStringLiteral("all") : QStringLiteral("first-party");
        APP_LOG(1) << "Removing " << oldConnectors << " = " << old;
        if (!settings.contains(newConnectors)) {
            APP_LOG(1) << "Going to set settings/api_provider_allow_connectors as value: " << value;
            settings.setValue(newConnectors, value);
        }
        settings.remove(oldConnectors);
    }

    struct BoolMigration
    {
        const char* oldKey;
        const char* newKey;
        // Used when the old value is not a recognisable boolean. An absent old key is skipped and
        // writes no default.
        bool defaultValue;
    };
    const BoolMigration migrations[] = {
        {"settings/api_provider_noconfirmations", "settings/api_connection_no_confirmation", false},
        {"settings/api_provider_confirmations_accept", "settings/api_connection_accept_by_default", true},
    };
    for (const BoolMigration& migration : migrations) {
        const QString oldKey = QString::fromLatin1(migration.oldKey);
        const QString newKey = QString::fromLatin1(migration.newKey);
        if (!settings.contains(oldKey))
            continue;
        // For example, "maybe" under settings/api_provider_confirmations_accept is stored as true,
        // but under settings/api_provider_noconfirmations as false.
        const bool value = readBool(settings.value(oldKey), migration.defaultValue);
        APP_LOG(1) << "Removing " << oldKey << " = " << value;
        if (!settings.contains(newKey))
            settings.setValue(newKey, value);
        settings.remove(oldKey);
    }
    settings.sync();
}

// " TRUE " is trimmed and lowered to "true" and gives true; "yes" matches nothing and gives
// defaultValue.
bool Application::readBool(const QVariant& value, bool defaultValue)
{
    // INI files hold text: only a recognisable boolean counts, anything else is the default.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return defaultValue;
}

void Application::ensureUserSettingsDirExists(QDir& dir, QString user)
{
    // Each user has a subfolder of the data folder; the member, the caller's dir and the
    // UserSettings scope must all point to the same one.
    const QString folder = Orq::Utils::Path::writableDataPath() + QLatin1Char('/') + user;
    m_UserSettingsDir = QDir(folder);
    dir = m_UserSettingsDir;
    Orq::Settings::setPath(Orq::Settings::UserSettings, folder);
}
