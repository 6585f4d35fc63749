#pragma once

#include "Utils/Settings/settings_item.h"

#include <memory>

namespace Orq {
class Settings;
}

namespace Utils {
namespace Settings {

// How the platform reaches the network: no proxy, the system's, or servers of the client's own.
// It keeps nothing itself: every read asks the proxy store and every write goes straight to it.
class ProxySelectionItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(bool noProxy READ isNoProxy WRITE setNoProxy NOTIFY noProxyChanged)
    Q_PROPERTY(bool systemProxy READ isSystemProxy WRITE setSystemProxy NOTIFY systemProxyChanged)
    Q_PROPERTY(bool clientProxy READ isClientProxy WRITE setClientProxy NOTIFY clientProxyChanged)
    Q_PROPERTY(QString server READ getServer WRITE setServer NOTIFY serverChanged)
    Q_PROPERTY(QString port READ getPort WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(QString secureServer READ getSecureServer WRITE setSecureServer NOTIFY secureServerChanged)
    Q_PROPERTY(QString securePort READ getSecurePort WRITE setSecurePort NOTIFY securePortChanged)
    Q_PROPERTY(QRegExp portValidatorRegExp READ getPortValidatorRegExp CONSTANT)

public:
    enum ProxyType { NoProxy = 0, SystemProxy = 1, ClientProxy = 2 };

    ProxySelectionItem(PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent);
    ~ProxySelectionItem() override;

    bool isNoProxy() const { return m_ProxyType == NoProxy; }
    bool isSystemProxy() const { return m_ProxyType == SystemProxy; }
    bool isClientProxy() const { return m_ProxyType == ClientProxy; }
    // False is ignored: the radio buttons of one group already show the other choice.
    void setNoProxy(bool on);
    void setSystemProxy(bool on);
    void setClientProxy(bool on);

    QString getServer() const;
    QString getPort() const;
    QString getSecureServer() const;
    QString getSecurePort() const;
    void setServer(const QString& server);
    void setPort(const QString& port);
    void setSecureServer(const QString& server);
    void setSecurePort(const QString& port);

    QRegExp getPortValidatorRegExp() const;

signals:
    void noProxyChanged(bool noProxy);
    void systemProxyChanged(bool systemProxy);
    void clientProxyChanged(bool clientProxy);
    void serverChanged(QString server);
    void portChanged(QString port);
    void secureServerChanged(QString secureServer);
    void securePortChanged(QString securePort);

private:
    void setProxyType(ProxyType type, bool on);
    QString readText(const char* key) const;
    // Stores the text and answers what the store gives back.
    QString writeText(const char* key, const QString& text);

    int m_ProxyType = NoProxy;
    std::unique_ptr<Orq::Settings> m_ProxySettings;
};

} // namespace Settings
} // namespace Utils
