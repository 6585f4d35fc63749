// The events of the signed-in session's own conditions: the user's location from another device, the
// client brought to the front from the background, and a room's link while a connection is switched off.
#include <Orq/Simulation/EventPlayer.h>

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Services/Xmpp/XmppPresenceController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Utils/Location/Handler.h>

#include "orqlog.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaObject>
#include <QRegularExpression>

namespace Orq {
namespace Simulation {

bool EventPlayer::isClientEvent(const QString& name)
{
    return name == QLatin1String("location") || name == QLatin1String("backgroundactivate")
        || name == QLatin1String("roomoff");
}

namespace {

// The connections a roomoff event can switch off, by the word that names them.
const QHash<QString, int> KRoomConnections{
    {QStringLiteral("call"), Sessions::SubSession::Sip}, {QStringLiteral("chat"), Sessions::SubSession::Xmpp}};

} // namespace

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
    } else if (event.name == QLatin1String("roomoff")) {
        if (words.size() != 2 || !KRoomConnections.contains(words.at(1).toLower())) {
            problem = QStringLiteral("roomoff needs the room's chat address and one of: call, chat");
            return false;
        }
        event.args = QStringList{words.at(0), words.at(1).toLower()};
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
    if (event.name == QLatin1String("roomoff")) {
        playRoomLinkWithConnectionOff(event.args.at(0), KRoomConnections.value(event.args.at(1)));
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

void EventPlayer::playRoomLinkWithConnectionOff(const QString& room, int type)
{
    Sessions::SubSession* connection = m_Session->getSubSession(type);
    if (!connection) {
        ORQ_LOG(3) << "No connection of type " << type << " to switch off";
        return;
    }
    // The service no longer offers the connection: it is dropped and not made again.
    connection->setEnabled(false);
    m_Service->setConnectionState(type, Sessions::SubSession::Disconnected);
    // The room's link, with its call and its chat, handed over as a second start of the program would.
    const QByteArray attributes = QStringLiteral("call=\"sip:%1\";chat=\"%1\"").arg(room).toUtf8();
    const QString message = QStringLiteral("--zorv:") + QString::fromLatin1(attributes.toBase64());
    if (!QMetaObject::invokeMethod(QCoreApplication::instance(), "messageReceived", Q_ARG(QString, message)))
        ORQ_LOG(3) << "No running program to hand the link of " << room << " to";
}

} // namespace Simulation
} // namespace Orq
