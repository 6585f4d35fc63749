/*
 * Decides which links may leave the program and passes the accepted ones to the desktop.
 */
#include "default_apps.h"

#include "Utils/app_logging.h"

#include <Os/DefaultApps.h>

#include <QDesktopServices>
#include <QUrl>

namespace Utils {
namespace DefaultApps {

bool isDefaultAppSetForProtocol(const QString& protocol)
{
    return !Os::defaultAppForProtocol(protocol).isEmpty();
}

bool isOpenableLink(const QString& text, bool mailAllowed)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    const auto is
        = [&scheme](const char* name) { return scheme.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    // A web link also needs a host: "http:page" has the right scheme but just a path, so it is
    // refused.
    if (is("http") || is("https"))
        return !url.host().isEmpty();
    return mailAllowed && is("mailto");
}

bool openLink(const QString& text, bool mailAllowed)
{
    if (!isOpenableLink(text, mailAllowed)) {
        APP_LOG(3) << "Link not opened, only web" << (mailAllowed ? " and mail" : "") << " links are: " << text;
        return false;
    }
    // Parsed in the same strict mode as in the check, so the URL opened is the one that was
    // checked.
    return QDesktopServices::openUrl(QUrl(text, QUrl::StrictMode));
}

} // namespace DefaultApps
} // namespace Utils
