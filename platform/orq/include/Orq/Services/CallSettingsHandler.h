#pragma once

#include <QObject>

namespace Orq {
namespace Services {

// The user's call-control services on the server (forwarding, simultaneous ring, remote office,
// ...): known once the server has answered the session's request for them.
class CallSettingsHandler : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool areServicesReady() const { return m_Ready; }
    // Asks the server for the services; the answer comes from the event loop with servicesReady.
    // Each request is answered, as each refresh of a real server is.
    void requestServices();

signals:
    void servicesReady();

private:
    bool m_Ready = false;
};

} // namespace Services
} // namespace Orq
