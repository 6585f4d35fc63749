#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {

// The address of an embedded web view, made from a configured template. The web view binds to
// url and asks for reload().
class UrlLoader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    Q_PROPERTY(bool hub READ isHub CONSTANT)
public:
    // resolvePassword: "%(Password)" in the template stands for the user's password.
    UrlLoader(
        const QString& urlTemplate, bool resolvePassword, Orq::Sessions::SessionManagerBase* session, QObject* parent);

    QUrl url() const { return m_Url; }
    virtual bool isHub() const { return false; }

public slots:
    // Builds the address again; every load announces it, so the web view reloads even when the
    // address is unchanged.
    void reload();

signals:
    void urlChanged(QUrl url);

protected:
    virtual QUrl resolveUrl(const QString& token, bool error);

private:
    QString m_UrlTemplate;
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    QUrl m_Url;
};

} // namespace Utils
