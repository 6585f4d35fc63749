#pragma once

#include <Orq/Utils/Location/Info.h>

#include <QObject>

namespace Orq {
namespace Utils {
namespace Location {

// The session's two sources of the user's location: the network's answer for the client's
// address, and the location last published over XMPP.
class Handler : public QObject
{
    Q_OBJECT
public:
    explicit Handler(QObject* parent = nullptr);

    // Drivers of the simulated service.
    void reportNetworkLocation(const Info& info);
    void reportPublishedLocation(const Info& info);

signals:
    void soapActionLocationReceived(Orq::Utils::Location::Info info);
    void pubsubLocationReceived(Orq::Utils::Location::Info info);
};

} // namespace Location
} // namespace Utils
} // namespace Orq
