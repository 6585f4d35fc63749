#pragma once

#include <Orq/Services/CallSettingsObject.h>

#include <QHash>
#include <QList>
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

    bool isReady() const { return m_Ready; }
    bool areServicesReady() const { return m_Ready; }
    // Asks the server for the services; the answer comes from the event loop with servicesReady.
    // Each request is answered, as each refresh of a real server is.
    void requestServices();

    // The service of the type; null when the user's account does not have it or before the answer.
    CallSettingsObject* getCallSettingsObject(int type) const;
    // Asks the server for the state of every service; each reports activeChanged with the answer,
    // from the event loop.
    void fetchAllServicesContents();

    // Drivers of the simulated service: the types the server provisions for the user (from the
    // next answer on). The demo server provisions do not disturb, every forwarding kind, remote
    // office, hiding the number and automatic callback.
    void setProvisionedTypes(const QList<int>& types) { m_Provisioned = types; }
    // Driver: the server withdraws the service; its object goes once the current signal is delivered.
    void withdrawService(int type);

signals:
    void servicesReady();

private:
    void provision();

    bool m_Ready = false;
    QList<int> m_Provisioned{CallSettingsObject::DoNotDisturb, CallSettingsObject::CallForwardingAlways,
        CallSettingsObject::CallForwardingBusy, CallSettingsObject::CallForwardingNotReachable,
        CallSettingsObject::CallForwardingNoAnswer, CallSettingsObject::RemoteOffice, CallSettingsObject::HideNumber,
        CallSettingsObject::AutomaticCallback};
    QHash<int, CallSettingsObject*> m_Objects;
};

} // namespace Services
} // namespace Orq
