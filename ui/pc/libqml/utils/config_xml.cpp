/*
 * Decides on the banner from values that a derived class supplies.
 */
#include "libqml/utils/config_xml.h"

#include "Utils/Network/url_loader.h"

namespace QML {

ConfigXML::ConfigXML(QObject* parent)
    : QObject(parent)
{
}

bool ConfigXML::showsBanner(const QUrl& url, bool hubEnabled) const
{
    const auto* loader = qobject_cast<const Utils::UrlLoader*>(bannerUrlLoader());
    // The cast also gives null for a null loader, so no banner ends here.
    if (!loader || url.isEmpty() || bannerHeight() <= 0)
        return false;
    return !loader->isHub() || hubEnabled;
}

} // namespace QML
