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

// The address of a hub panel, made from the configured template. The panel's web view binds to
// url and loads what it names.
class HubUrlLoader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ getUrl NOTIFY urlChanged)
    Q_PROPERTY(bool hub READ isHub CONSTANT)
public:
    // resolvePassword: whether the template may carry the user's password; the hub's never does.
    HubUrlLoader(
        const QString& urlTemplate, bool resolvePassword, Orq::Sessions::SessionManagerBase* session, QObject* parent);

    QUrl getUrl() const { return m_Url; }
    bool isHub() const { return true; }

public slots:
    // Builds the address anew from the template and the signed-in user.
    void reload();

signals:
    void urlChanged();

private:
    QString m_UrlTemplate;
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    QUrl m_Url;
};

} // namespace Utils
