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
    // Asks the server for the current content of one service (false: the user has no such
    // service) or of all of them; each object is not done until its answer has come.
    bool fetchServiceContent(int type);
    void fetchAllServicesContents();

    // Drivers of the simulated service: the types the server provisions for the user (from the
    // next answer on), and how long it takes to answer a change or a fetch (milliseconds; see
    // CallSettingsObject::setResponseDelay). The demo server provisions every incoming-call
    // service, hiding the number and automatic callback.
    void setProvisionedTypes(const QList<int>& types) { m_Provisioned = types; }
    void setResponseDelay(int milliseconds);
    // Driver: the services of the user's account, known with the session's configuration (before
    // their contents and servicesReady); sign-in makes them before it opens the session.
    void provisionServices();
    // Driver: the server withdraws the service; its object goes once the current signal is delivered.
    void withdrawService(int type);

signals:
    void servicesReady();

private:
    bool m_Ready = false;
    int m_Delay = CallSettingsObject::KDefaultResponseDelay;
    QList<int> m_Provisioned{CallSettingsObject::DoNotDisturb, CallSettingsObject::AnonymousCallRejection,
        CallSettingsObject::CallForwardingAlways, CallSettingsObject::CallForwardingBusy,
        CallSettingsObject::CallForwardingNotReachable, CallSettingsObject::CallForwardingNoAnswer,
        CallSettingsObject::SimultaneousRing, CallSettingsObject::RemoteOffice, CallSettingsObject::CallWaiting,
        CallSettingsObject::MorvessantAnywhere, CallSettingsObject::HideNumber, CallSettingsObject::AutomaticCallback};
    QHash<int, CallSettingsObject*> m_Objects;
};

} // namespace Services
} // namespace Orq
