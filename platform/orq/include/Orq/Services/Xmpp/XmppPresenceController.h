#pragma once

#include <Orq/Controllers/IPresenceController.h>
#include <Orq/Utils/Location/Info.h>

#include <QList>

namespace Orq {
namespace Services {
namespace Xmpp {

// The presence controller of an XMPP session: it publishes the own location to the presence
// server, which echoes it back.
class XmppPresenceController : public Controllers::IPresenceController
{
    Q_OBJECT
public:
    XmppPresenceController(Contacts::Contacts* contacts, QObject* parent);

    // The locations that reached the server, oldest first.
    const QList<Utils::Location::Info>& publishedLocations() const { return m_Published; }
    // Driver of the simulated service: another device of the user published the location. The
    // server keeps it as the own presence's and, keeping one presence for all devices, echoes it.
    void receiveLocationFromAnotherDevice(const Utils::Location::Info& info);
    // Driver of the simulated service: at sign-in a server that keeps one presence for all devices
    // sends its copy of the own location.
    void echoStoredLocation();

public slots:
    // Publishes the own presence's current location; the server's echo follows on a later turn.
    void ownLocationChanged();

private:
    QList<Utils::Location::Info> m_Published;
};

} // namespace Xmpp
} // namespace Services
} // namespace Orq
