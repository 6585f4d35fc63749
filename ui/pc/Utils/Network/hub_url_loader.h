#pragma once

#include "Utils/Network/url_loader.h"

#include <QPointer>

namespace Orq {
namespace Sessions {
class HubLogin;
}
} // namespace Orq

namespace Utils {

// The loader of a hub page: it waits for the session's hub login token, and the address carries the
// hub's query items (analytics identifiers or their opt-out, the application's name, the language
// and the login token). A new token loads the page again. The web view chooses the hub's profile
// and error texts by it.
class HubUrlLoader : public UrlLoader
{
    Q_OBJECT
public:
    HubUrlLoader(
        const QString& urlTemplate, bool resolvePassword, Orq::Sessions::SessionManagerBase* session, QObject* parent);

    bool isHub() const override { return true; }

protected:
    QUrl resolveUrl(const QString& token, bool error) override;
    void doLoad() override;

private slots:
    void onHubTokenFetched();
    void onHubTokenChanged(QString token);

private:
    // The login token as the address carries it: everything but unreserved characters encoded.
    QString hubToken() const;
    void loadWithHubToken();
    QUrl addQueries(const QString& text) const;

    QPointer<Orq::Sessions::HubLogin> m_HubLogin;
};

} // namespace Utils
