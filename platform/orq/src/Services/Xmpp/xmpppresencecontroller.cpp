/*
 * Plays the server's part for the user's own location: a published location comes back as a signal
 * on a later event loop turn. A location from another device is first stored in the own presence
 * and then echoed the same way. Without an own presence nothing happens.
 */
#include <Orq/Presence/PresenceData.h>
#include <Orq/Services/Xmpp/XmppPresenceController.h>

#include <QTimer>

#include "orqlog.h"

namespace Orq {
namespace Services {
namespace Xmpp {

XmppPresenceController::XmppPresenceController(Contacts::Contacts* contacts, QObject* parent)
    : Controllers::IPresenceController(contacts, parent)
{
}

void XmppPresenceController::ownLocationChanged()
{
    Presence::PresenceData* own = getOwnPresence();
    if (!own) {
        ORQ_LOG(3) << "No own presence to publish a location for";
        return;
    }
    const Utils::Location::Info info = own->getLocationInfo();
    // Appended, not replaced, so repeated publishing leaves the whole sequence in order.
    m_Published << info;
    ORQ_LOG(2) << "Own location published: " << info.manualLocation << " " << info.city << " " << info.timeZone;
    // The server's echo arrives as a message of its own, never inside the publishing call.
    QTimer::singleShot(0, this, [this, info] { emit ownLocationReceived(info); });
}

void XmppPresenceController::receiveLocationFromAnotherDevice(const Utils::Location::Info& info)
{
    Presence::PresenceData* own = getOwnPresence();
    if (!own) {
        ORQ_LOG(3) << "No own presence to take a location for";
        return;
    }
    own->setLocation(info);
    echoStoredLocation();
}

void XmppPresenceController::echoStoredLocation()
{
    Presence::PresenceData* own = getOwnPresence();
    // The echo is sent just with super presence in use; the location stored by the caller stays
    // either way.
    if (!own || !usesSuperPresence())
        return;
    // Copied now, so a change before the timer fires does not alter this echo.
    const Utils::Location::Info info = own->getLocationInfo();
    QTimer::singleShot(0, this, [this, info] { emit ownLocationReceived(info); });
}

} // namespace Xmpp
} // namespace Services
} // namespace Orq
