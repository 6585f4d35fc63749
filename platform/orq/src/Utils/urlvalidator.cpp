/*
 * Accepts a URL only if it is valid, names a host and uses http or https.
 */
#include <Orq/Utils/URLValidator.h>

namespace Orq {
namespace Utils {

bool URLValidator::validateURL(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace Utils
} // namespace Orq
