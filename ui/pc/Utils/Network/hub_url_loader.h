#pragma once

#include "Utils/Network/url_loader.h"

namespace Utils {

// The loader of a hub page: the web view chooses the hub's profile and error texts by it.
class HubUrlLoader : public UrlLoader
{
    Q_OBJECT
public:
    HubUrlLoader(
        const QString& urlTemplate, bool resolvePassword, Orq::Sessions::SessionManagerBase* session, QObject* parent);

    bool isHub() const override { return true; }
};

} // namespace Utils
