#pragma once

#include <QObject>
#include <QString>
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

    explicit Settings(SettingsType type, Databases::UserLocalData* userData = nullptr, QObject* parent = nullptr);
    ~Settings() override;

    QVariant value(const QString& key, const QVariant& defaultValue = QVariant(), bool flag = false) const;
    void setValue(const QString& key, const QVariant& value);
    bool contains(const QString& key) const;
    void remove(const QString& key);
    // Writes pending changes to disk now.
    void sync();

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

private:
    SettingsType m_Type;
    Databases::UserLocalData* m_UserData;
};

} // namespace Orq
