// The events of the signed-in session's own conditions: the user's location from another device and
// the client brought to the front from the background.
#include <Orq/Simulation/EventPlayer.h>

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Services/Xmpp/XmppPresenceController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/Location/Handler.h>

#include "orqlog.h"

#include <QRegularExpression>

namespace Orq {
namespace Simulation {

bool EventPlayer::isClientEvent(const QString& name)
{
    return name == QLatin1String("location") || name == QLatin1String("backgroundactivate");
}

bool EventPlayer::parseClientEvent(const QStringList& words, const QString& line, Event& event, QString& problem)
{
    if (event.name == QLatin1String("location")) {
        if (words.size() < 2) {
            problem = QStringLiteral("location needs the user's address and a place");
            return false;
        }
        // The place keeps its own spacing: everything after the address.
        const QRegularExpression head(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s*"));
        event.args = QStringList{words.at(0), line.mid(head.match(line).capturedLength()).trimmed()};
    } else if (!words.isEmpty()) {
        problem = event.name + QStringLiteral(" takes no arguments");
        return false;
    }
    return true;
}

void EventPlayer::playClientEvent(const Event& event)
{
    if (event.name == QLatin1String("location")) {
        playOwnLocation(event.args.at(0), event.args.at(1));
        return;
    }
    // The platform brings the client, and each of its open communications, to the front.
    Controllers::CommsSessionController* comms = m_Session->commsSessionController();
    emit comms->handleBackgroundActivationChange();
    for (Controllers::CommunicationSession* session : comms->sessions()) {
        if (!session->hasEnded())
            emit session->backgroundActiveChanged();
    }
}

void EventPlayer::playOwnLocation(const QString& address, const QString& place)
{
    auto* presence = qobject_cast<Services::Xmpp::XmppPresenceController*>(m_Session->presenceController());
    Utils::Location::Handler* handler = m_Session->locationHandler();
    if (address.compare(m_Session->userName(), Qt::CaseInsensitive) != 0 || !presence || !handler) {
        ORQ_LOG(3) << "No location of " << address << " for the session of " << m_Session->userName();
        return;
    }
    Utils::Location::Info info;
    info.manualLocation = place;
    // The other device's publication reaches this one over XMPP; the presence server keeps it.
    handler->reportPublishedLocation(info);
    presence->receiveLocationFromAnotherDevice(info);
}

} // namespace Simulation
} // namespace Orq
