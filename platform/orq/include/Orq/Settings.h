#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Orq {

namespace Databases {
class UserLocalData;
}
namespace Utils {
namespace Credentials {
class CredentialsManager;
}
} // namespace Utils

// Follows every change made through any settings handle.
class SettingsNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void settingsChanged(int kind, const QString& key, const QVariant& value);
    // A settings or registry file could not be read and was moved to keptAs (empty when it could
    // not be moved); the program goes on with defaults.
    void settingsFileSetAside(const QString& file, const QString& keptAs);
};

// A short-lived handle on one settings store. Handles of one kind share one backing file, so a
// value written through one handle is read through any other at once.
class Settings : public QObject
{
    Q_OBJECT
public:
    enum SettingsType {
        UserSettings = 0, // the signed-in user's settings
        ApplicationSettings = 1, // application-wide, without user data
        ProxySettings = 2,
        ConfRoomSettings = 3
    };
    Q_ENUM(SettingsType)

    static const QString KFileName;
    static const QString KHelpFileUrl;
    static const QString KForgotPasswordUrl;
    static const QString KDefaultDmUrl;
    static const int KChatMaxMessageLength;
    // Settings files hold a few kilobytes; a larger one is not ours, and reading it would hold up
    // start-up.
    static const qint64 KMaxFileSize;

    explicit Settings(SettingsType type, Databases::UserLocalData* userData = nullptr, QObject* parent = nullptr);
    ~Settings() override;

    QVariant value(const QString& key, const QVariant& defaultValue = QVariant(), bool flag = false) const;
    void setValue(const QString& key, const QVariant& value);
    bool contains(const QString& key) const;
    void remove(const QString& key);
    // Writes pending changes to disk now.
    void sync();

    // While one is open on a thread, the changes made there reach their files when the outermost
    // one closes, each file once: a burst of stores (the windows of an opening session storing
    // their defaults) waits for the disk once, not once for each. Readers through Settings see
    // every change at once.
    class Batch
    {
    public:
        Batch();
        ~Batch();
        Q_DISABLE_COPY(Batch)
    };

    SettingsType type() const { return m_Type; }
    // The file behind this handle; empty while the store has no folder.
    QString fileName() const;

    static void setPath(SettingsType type, const QString& folder);
    static QString path(SettingsType type);
    static SettingsNotifier* getNotifier();
    static QString getLoginUsername();
    static void setLoginUsername(const QString& userName);
    // The user of the last sign-in (or, with previous, of the one before) as the credentials
    // manager keeps it: the full URI, or the name as typed. Empty without a manager.
    static QString getLoginUsername(Utils::Credentials::CredentialsManager* manager, bool fullUri, bool previous);
    // Records the last sign-in's user name as typed.
    static void setLoginUsername(Utils::Credentials::CredentialsManager* manager, const QString& userName);

    // The format of every settings file and of the registry file: QSettings' INI syntax, read so that
    // a serialised value ("@Variant(...)") is decoded only by value() and only as the expected type.
    static QSettings::Format fileFormat();
    // Checks a settings file before it is used. One that cannot be read as settings (not a plain
    // file, over KMaxFileSize, unreadable, not INI) is logged, renamed to "<name>.bad-<time>" and
    // announced through the notifier, so that the program starts on defaults and the next write
    // makes a good file. Returns false for such a file.
    static bool setAsideIfUnusable(const QString& file);
    // Sets a file of the program's (a settings file, a credential store) aside in the same way,
    // for the reason given ("cannot be opened for reading"); the name it is kept under, empty when
    // it could not be moved.
    static QString setAside(const QString& file, const QString& reason);
    // Every file set aside since the program started.
    static QStringList setAsideFiles();
    // The names they are kept under, in the order of setAsideFiles(); empty for one not moved.
    static QStringList keptAsideAs();
    // A value as a store of fileFormat() read it, as the type of defaultValue: a serialised value of
    // another type (or one that does not decode) gives defaultValue.
    static QVariant asExpectedType(const QVariant& stored, const QVariant& defaultValue, const QString& key);

private:
    SettingsType m_Type;
    Databases::UserLocalData* m_UserData;
};

} // namespace Orq
