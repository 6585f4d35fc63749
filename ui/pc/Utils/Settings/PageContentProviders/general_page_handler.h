#pragma once

#include "Utils/Settings/page_content_provider.h"

#include <QMap>
#include <QPointer>
#include <QString>

#include <Orq/Sessions/PasswordChange.h>

namespace Orq {
namespace Utils {
namespace Credentials {
class CredentialsManager;
class SessionCredentialsManager;
} // namespace Credentials
} // namespace Utils
} // namespace Orq

namespace Utils {
class SessionStateWatcherEnabler;

namespace Settings {

// The General page: language, sign-in options, starting with the system, the server password,
// confirmations and accessibility.
class GeneralPageHandler : public PageContentProvider
{
    Q_OBJECT
public:
    explicit GeneralPageHandler(QObject* parent);
    ~GeneralPageHandler() override;

    void populateSection(
        SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool quiet) const override;
    QString getErrorText(const SettingsItem& item, bool quiet) const override;
    QString getText(const SettingsItem& item, bool quiet) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool quiet) const override;
    QString getLanguageCode(const QString& text) override;

    // The XDG autostart entry of this user, and the file name it has in every autostart folder.
    static QString userAutostartFile();
    static QString autostartFileName();

signals:
    void updatePassword(QString currentPassword, QString newPassword);

public slots:
    void languageChanged(QString language);
    void savePassword(bool on);
    void passwordUpdateSwitchChanged(bool on);
    void checkAndUpdatePassword();
    void forgotPasswordClicked();
    void passwordChangeResult(bool success, Orq::Vek::VekErrorInfo errorInfo);
    void checkPassword();
    void runOnStartUpChanged(bool on);

private:
    void bindSession(Orq::Sessions::SessionManagerBase* session);
    void populateLanguage(SettingsSection* section, QObject* itemParent);
    void populateLogin(SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent);
    void populateNotifications(
        SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent);
    void populateAccessibility(
        SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent);
    SettingsItem* addBoundSwitch(SettingsSection* section, Orq::Sessions::SessionManagerBase* session,
        QObject* itemParent, SettingsItemTextId::Value textId, int kind, const QString& key, bool defaultValue,
        bool inverted = false);
    void setRunOnStartup();
    // The sign-in password: the stored one, else the one the session signed in with (a password the
    // user did not have remembered); false when neither is known.
    bool storedPassword(QString& password) const;
    SettingsItem* createPasswordField(SettingsItemTextId::Value textId, SettingsItem* parentSwitch);

    QPointer<Utils::SessionStateWatcherEnabler> m_NetworkEnabler;
    QMap<QString, QString> m_Languages;
    QString m_CurrentLanguage;
    QPointer<Orq::Utils::Credentials::CredentialsManager> m_CredentialsManager;
    QPointer<Orq::Utils::Credentials::SessionCredentialsManager> m_SessionCredentials;
    QPointer<SettingsItem> m_UpdatePasswordItem;
    QString m_CurrentPassword;
    QPointer<SettingsItem> m_CurrentPasswordItem;
    QString m_NewPassword;
    QPointer<SettingsItem> m_NewPasswordItem;
    QString m_VerifyNewPassword;
    QPointer<SettingsItem> m_VerifyNewPasswordItem;
    QPointer<SettingsItem> m_RunOnStartupItem;
    int m_PasswordUpdateErrorCode = 0;
    QString m_PasswordUpdateErrorText;
    // The new password of the update in flight: the one to store when the server accepts it.
    QString m_SentNewPassword;
};

} // namespace Settings
} // namespace Utils
