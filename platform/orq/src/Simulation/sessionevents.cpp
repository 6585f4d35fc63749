// The demo events of sessions' chats, rooms and shares: broadcasts, the room server's refusals and
// vetoes, a member dialling in to a room, the share's troubles and a session's activation.
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/MyRoom/MeetMeVekActionsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/EventPlayer.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include "orqlog.h"

#include <QRegularExpression>

namespace Orq {

namespace Controllers {

CommunicationSession* CommsSessionController::simulateIncomingBroadcast(
    const QString& sender, const QStringList& recipients, const QString& text)
{
    CommunicationSession* session = newSession(CommunicationSession::Chat, sender, true);
    ChatInterface* chat = session->getChat();
    chat->setBroadcast(true);
    chat->setChatType(recipients.isEmpty() ? ChatType::GroupBroadcast : ChatType::Broadcast);
    chat->setPeerAnswers(false);
    if (!recipients.isEmpty())
        chat->getParticipants()->addParticipants(QStringList{sender} + recipients);
    session->setLastMessage(text, QDateTime::currentDateTime());
    chat->receiveMessage(sender, text);
    ORQ_LOG(2) << "Broadcast from " << sender << " to "
               << (recipients.isEmpty() ? QStringLiteral("a group") : recipients.join(QLatin1Char(',')));
    recordChat(session, true);
    emit sessionCreated(session, true, Utils::ContactCardModes::None);
    emit chatActivityChanged();
    return session;
}

} // namespace Controllers

namespace Simulation {

namespace {

// The events of this file, each with the words its second argument may be; none: free text.
const QHash<QString, QStringList> KSessionEvents{{QStringLiteral("broadcast"), {}},
    {QStringLiteral("roomrefuse"), {QStringLiteral("next"), QStringLiteral("off")}},
    {QStringLiteral("muteallveto"), {QStringLiteral("on"), QStringLiteral("off")}}, {QStringLiteral("roomjoin"), {}},
    {QStringLiteral("sessionactivate"), {QStringLiteral("background"), QStringLiteral("share")}},
    {QStringLiteral("sendfail"), {QStringLiteral("next")}}};

// The open session with the address, a room's or a person's; null, logged, when there is none.
Controllers::CommunicationSession* openSessionWith(Controllers::CommsSessionController* comms, const QString& address)
{
    for (Controllers::CommunicationSession* session : comms->sessions()) {
        if (!session->hasEnded() && session->address().compare(address, Qt::CaseInsensitive) == 0)
            return session;
    }
    ORQ_LOG(3) << "No open session with " << address;
    return nullptr;
}

} // namespace

bool EventPlayer::isSessionEvent(const QString& name)
{
    return KSessionEvents.contains(name);
}

bool EventPlayer::parseSessionEvent(const QStringList& words, const QString& line, Event& event, QString& problem)
{
    const QStringList kinds = KSessionEvents.value(event.name);
    if (event.name == QLatin1String("roomjoin")) {
        if (words.size() != 2) {
            problem = QStringLiteral("roomjoin needs a room and a member's address");
            return false;
        }
        event.args = words;
        return true;
    }
    if (kinds.isEmpty()) {
        if (words.size() < 2) {
            problem = event.name + QStringLiteral(" needs an address and a text");
            return false;
        }
        // The text keeps its own spacing: everything after the address.
        const QRegularExpression head(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s*"));
        event.args = QStringList{words.at(0), line.mid(head.match(line).capturedLength()).trimmed()};
        return true;
    }
    if (words.size() != 2 || !kinds.contains(words.at(1).toLower())) {
        problem = event.name + QStringLiteral(" needs an address and one of: ") + kinds.join(QLatin1String(", "));
        return false;
    }
    event.args = QStringList{words.at(0), words.at(1).toLower()};
    return true;
}

void EventPlayer::playSessionEvent(const Event& event)
{
    Controllers::CommsSessionController* comms = m_Session->commsSessionController();
    if (event.name == QLatin1String("broadcast")) {
        QStringList people = event.args.at(0).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QString sender = people.takeFirst();
        comms->simulateIncomingBroadcast(sender, people, event.args.at(1));
        return;
    }
    Controllers::CommunicationSession* session = openSessionWith(comms, event.args.at(0));
    if (!session)
        return;
    const bool on = event.args.at(1) == QLatin1String("next") || event.args.at(1) == QLatin1String("on");
    if (event.name == QLatin1String("roomrefuse")) {
        // The room's conference refuses a mute, a dismissal or a lock; its chat room a promotion,
        // a demotion or a dismissal.
        for (const Models::CommsSessionParticipants* participants :
            {session->getParticipants(), session->getChat() ? session->getChat()->getParticipants() : nullptr}) {
            if (MyRoom::MeetMeVekActionsHandler* moderation
                = participants ? participants->getMeetMeVekActionsHandler() : nullptr)
                moderation->refuseNextRequest(on);
        }
        if (Controllers::XmppChatController* rooms = m_Session->xmppChatController())
            rooms->refuseNextModeration(session->address(), on);
    } else if (event.name == QLatin1String("roomjoin")) {
        // The member dials in to the room's audio conference, where a moderator may mute them.
        Models::CommsSessionParticipants* members
            = session->getChat() ? session->getChat()->getParticipants() : nullptr;
        if (members && !members->addCallParticipants({event.args.at(1)}).isEmpty())
            members->joinCall(event.args.at(1));
        else
            ORQ_LOG(3) << "No room chat with " << event.args.at(0);
    } else if (event.name == QLatin1String("sendfail")) {
        // The next message the user writes in the chat is lost on the way.
        if (Controllers::ChatInterface* chat = session->getChat())
            chat->failNextSend();
        else
            ORQ_LOG(3) << "No chat with " << event.args.at(0);
    } else if (event.name == QLatin1String("muteallveto")) {
        if (Controllers::ChatInterface* chat = session->getChat())
            chat->setMuteAllVetoed(on);
        else
            ORQ_LOG(3) << "No room chat with " << event.args.at(0);
    } else if (event.args.at(1) == QLatin1String("background")) {
        emit session->backgroundActiveChanged();
    } else {
        emit session->handleShareActivation();
    }
}

void EventPlayer::playShareTrouble(Webcollab::WebcollabNew* share, const QString& kind)
{
    if (kind == QLatin1String("fail")) {
        share->failRunningShare();
        return;
    }
    if (kind == QLatin1String("gone")) {
        share->loseSharedContent();
        return;
    }
    if (!share->hasRoom()) {
        ORQ_LOG(3) << "No share room to " << kind;
        return;
    }
    if (kind == QLatin1String("kick"))
        share->kick();
    else
        // The service's warning comes five minutes before it closes the room.
        share->warnRoomClosing(5 * 60);
}

} // namespace Simulation
} // namespace Orq
