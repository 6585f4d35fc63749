#pragma once

// The service's hub server on a port of the test's own, for tests that switch the hub on in the
// configuration by hand: it serves the hub page to a request that carries a hub login token the
// service issued, refuses any other, and remembers the addresses asked for.

#include <Orq/Simulation/HubServer.h>

#include <QHostAddress>
#include <QUrl>

namespace TestSupport {

class HubServer : public Orq::Simulation::HubServer
{
public:
    // The server listens on the loopback interface only.
    bool listen(const QHostAddress& address)
    {
        return address == QHostAddress(QHostAddress::LocalHost) && pageUrl().port() > 0 && isListening();
    }
    quint16 serverPort() { return quint16(pageUrl().port()); }
};

} // namespace TestSupport
