#pragma once

#include "Utils/Network/url_loader.h"

namespace Utils {

// The loader of a hub page: the address carries the hub's query items (analytics identifiers or
// their opt-out, the application's name and the language). The web view chooses the hub's profile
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

private:
    QUrl addQueries(const QString& text) const;
};

} // namespace Utils
