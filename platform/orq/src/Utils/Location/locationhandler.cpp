/*
 * Passes reported locations on unchanged as signals, one for either kind.
 */
#include <Orq/Utils/Location/Handler.h>

namespace Orq {
namespace Utils {
namespace Location {

Handler::Handler(QObject* parent)
    : QObject(parent)
{
    // Queued connections can carry an Info only once its type is registered.
    qRegisterMetaType<Info>();
}

void Handler::reportNetworkLocation(const Info& info)
{
    emit soapActionLocationReceived(info);
}

void Handler::reportPublishedLocation(const Info& info)
{
    emit pubsubLocationReceived(info);
}

} // namespace Location
} // namespace Utils
} // namespace Orq
