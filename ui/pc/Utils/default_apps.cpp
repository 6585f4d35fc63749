#include "default_apps.h"

#include <Os/DefaultApps.h>

namespace Utils {
namespace DefaultApps {

bool isDefaultAppSetForProtocol(const QString& protocol)
{
    return !Os::defaultAppForProtocol(protocol).isEmpty();
}

} // namespace DefaultApps
} // namespace Utils
