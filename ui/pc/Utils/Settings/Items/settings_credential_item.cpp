/*
 * Carries one account's user name and password between the page and its handler; writing the value
 * already held sends no signal, so filling an item again with the same data starts no save.
 */
#include "settings_credential_item.h"

namespace Utils {
namespace Settings {

SettingsCredentialItem::SettingsCredentialItem(
    PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent)
    : SettingsItem(SettingsItemType::Credentials, provider, textId, parent)
{
}

SettingsCredentialItem::~SettingsCredentialItem() = default;

void SettingsCredentialItem::setUsername(const QString& username)
{
    if (username == m_Username)
        return;
    m_Username = username;
    emit usernameChanged(m_Username);
}

void SettingsCredentialItem::setPassword(const QString& password)
{
    if (password == m_Password)
        return;
    m_Password = password;
    emit passwordChanged(m_Password);
}

} // namespace Settings
} // namespace Utils
