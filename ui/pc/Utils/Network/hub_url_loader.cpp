#include "Utils/Network/hub_url_loader.h"

namespace Utils {

HubUrlLoader::HubUrlLoader(
    const QString& urlTemplate, bool resolvePassword, Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : UrlLoader(urlTemplate, resolvePassword, session, parent)
{
}

} // namespace Utils
