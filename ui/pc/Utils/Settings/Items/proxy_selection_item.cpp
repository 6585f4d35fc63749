/*
 * Edits the proxy configuration directly in its settings store, without a separate save step. The
 * chosen type is read once at construction and then kept in m_ProxyType beside the store, while
 * the server and port texts are read from the store at each call. The three radio setters meet in
 * setProxyType, and the text setters in writeText.
 */
#include "proxy_selection_item.h"

#include <Orq/Settings.h>

namespace Utils {
namespace Settings {

namespace {

const char KTypeKey[] = "proxy_settings/type";
const char KServerKey[] = "proxy_settings/httpserver";
const char KPortKey[] = "proxy_settings/httpport";
const char KSecureServerKey[] = "proxy_settings/httpsserver";
const char KSecurePortKey[] = "proxy_settings/httpsport";

} // namespace

ProxySelectionItem::ProxySelectionItem(PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent)
    : SettingsItem(SettingsItemType::ProxySelection, provider, textId, parent)
    , m_ProxySettings(new Orq::Settings(Orq::Settings::ProxySettings))
{
    // A missing value, or one that is no number, gives 0 and so NoProxy.
    m_ProxyType = m_ProxySettings->value(QString::fromLatin1(KTypeKey), NoProxy).toInt();
}

// Defined here because the header only forward-declares Orq::Settings, and unique_ptr needs the
// complete type to delete it.
ProxySelectionItem::~ProxySelectionItem() = default;

void ProxySelectionItem::setProxyType(ProxyType type, bool on)
{
    if (!on)
        return;
    // The enum's number is what gets stored, so the values of ProxyType must stay as they are.
    m_ProxySettings->setValue(QString::fromLatin1(KTypeKey), int(type));
    m_ProxyType = type;
}

void ProxySelectionItem::setNoProxy(bool on)
{
    setProxyType(NoProxy, on);
}

void ProxySelectionItem::setSystemProxy(bool on)
{
    setProxyType(SystemProxy, on);
}

void ProxySelectionItem::setClientProxy(bool on)
{
    setProxyType(ClientProxy, on);
}

QString ProxySelectionItem::readText(const char* key) const
{
    return m_ProxySettings->value(QString::fromLatin1(key), QString()).toString();
}

QString ProxySelectionItem::writeText(const char* key, const QString& text)
{
    m_ProxySettings->setValue(QString::fromLatin1(key), text);
    return readText(key);
}

QString ProxySelectionItem::getServer() const
{
    return readText(KServerKey);
}

QString ProxySelectionItem::getPort() const
{
    return readText(KPortKey);
}

QString ProxySelectionItem::getSecureServer() const
{
    return readText(KSecureServerKey);
}

QString ProxySelectionItem::getSecurePort() const
{
    return readText(KSecurePortKey);
}

void ProxySelectionItem::setServer(const QString& server)
{
    // The signal carries the text read back from the store, not the argument, so a view shows what
    // is really kept.
    emit serverChanged(writeText(KServerKey, server));
}

void ProxySelectionItem::setPort(const QString& port)
{
    emit portChanged(writeText(KPortKey, port));
}

void ProxySelectionItem::setSecureServer(const QString& server)
{
    emit secureServerChanged(writeText(KSecureServerKey, server));
}

void ProxySelectionItem::setSecurePort(const QString& port)
{
    emit securePortChanged(writeText(KSecurePortKey, port));
}

QRegExp ProxySelectionItem::getPortValidatorRegExp() const
{
    // Matches digits alone and also the empty text, which lets a port be cleared.
    return QRegExp(QStringLiteral("\\d*"), Qt::CaseSensitive, QRegExp::RegExp);
}

} // namespace Settings
} // namespace Utils
