#pragma once

#include "Utils/Settings/settings_item.h"

namespace Utils {
namespace Settings {

// The user name and password of one account. Read-only accounts show the user name alone; the
// directory account is edited here, and every change is saved by the page's handler.
class SettingsCredentialItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(QString username READ getUsername WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ getPassword WRITE setPassword NOTIFY passwordChanged)

public:
    SettingsCredentialItem(PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent);
    ~SettingsCredentialItem() override;

    QString getUsername() const { return m_Username; }
    QString getPassword() const { return m_Password; }
    void setUsername(const QString& username);
    void setPassword(const QString& password);

signals:
    void usernameChanged(QString username);
    void passwordChanged(QString password);

private:
    QString m_Username;
    QString m_Password;
};

} // namespace Settings
} // namespace Utils
