/*
 * Holds the state of the chat in one session and moves its messages: sendMessage puts outgoing
 * ones into the chat model, receiveMessage puts in incoming ones and tells the session of the
 * latest. When the peer is set to answer, a sent message is also queued and starts a timer, whose
 * timeout sends a made-up reply through receiveMessage like any other. The property setters emit
 * their signal only when the value really changes.
 */
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/CommsSessionParticipants.h>

#include "orqlog.h"

#include <QTimer>

namespace Orq {
namespace Controllers {

ChatInterface::ChatInterface(CommunicationSession* session)
    : QObject(session)
    , m_Session(session)
    , m_ChatModel(new Models::ChatModel(this))
    , m_Participants(new Models::CommsSessionParticipants(this))
    , m_AnswerTimer(new QTimer(this))
{
    // Single shot, so one run gives one reply; each further message restarts the 1200 ms, or
    // whatever delay setPeerAnswers has set since.
    m_AnswerTimer->setSingleShot(true);
    m_AnswerTimer->setInterval(1200);
    connect(m_AnswerTimer, &QTimer::timeout, this, &ChatInterface::answer);
    connect(m_Participants, &Models::CommsSessionParticipants::ownAffiliationChanged, this,
        &ChatInterface::ownAffiliationChanged);
}

ChatInterface::~ChatInterface() = default;

bool ChatInterface::isGroupChat() const
{
    return m_Session && (m_Session->getState() & CommunicationSession::Group);
}

int ChatInterface::ownAffiliation() const
{
    return m_Participants->ownAffiliation();
}

int ChatInterface::getChatType() const
{
    // A negative type means none was set, and the session's state decides between group and
    // one-to-one.
    if (m_ChatType >= 0)
        return m_ChatType;
    return isGroupChat() ? ChatType::AdHoc : ChatType::OneToOne;
}

void ChatInterface::setSubject(const QString& subject)
{
    if (subject == m_Subject)
        return;
    m_Subject = subject;
    emit subjectChanged(subject);
}

void ChatInterface::setRoomName(const QString& name)
{
    if (name == m_RoomName)
        return;
    m_RoomName = name;
    emit roomNameChanged(name);
}

void ChatInterface::setRoomOwner(bool owner)
{
    if (owner == m_RoomOwner)
        return;
    m_RoomOwner = owner;
    emit roomOwnerChanged();
}

void ChatInterface::kick(const QString& kickerName)
{
    ORQ_LOG(2) << "Dismissed from chat " << chatId() << " by " << kickerName;
    emit kicked(kickerName);
}

void ChatInterface::sendDirectedPresence()
{
    ++m_DirectedPresence;
}

QString ChatInterface::chatId() const
{
    return m_Session ? m_Session->address() : QString();
}

void ChatInterface::sendMessage(const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    // Typing ends with the attempt to send, even one that fails below.
    setIsTyping(false);
    // The flag fails a single message and clears itself. That message is neither added to the
    // model nor queued for an answer.
    if (m_FailNextSend) {
        m_FailNextSend = false;
        ORQ_LOG(3) << "Chat message not delivered";
        emit messageSendingFailed();
        return;
    }
    Data::Message::Data message;
    message.text = text;
    message.direction = Data::Message::Outgoing;
    m_ChatModel->addMessage(message);
    emit messageSent(text);
    if (m_PeerAnswers && !isGroupChat()) {
        m_PendingAnswers << text;
        setTypers({chatId()});
        // start() on a running timer begins the wait anew, so messages sent in quick succession
        // gather in m_PendingAnswers and get one reply together.
        m_AnswerTimer->start();
    }
}

void ChatInterface::answer()
{
    // The queue is emptied before the reply goes out, so a message sent by a receiver of that
    // reply belongs to the next round. One pending message is quoted, cut to 200 characters; three
    // give "Got your 3 messages, thanks!".
    const QStringList asked = m_PendingAnswers;
    m_PendingAnswers.clear();
    setTypers({});
    if (asked.isEmpty())
        return;
    const QString text = asked.size() == 1 ? QStringLiteral("Got your message: \"%1\"").arg(asked.first().left(200))
                                           : QStringLiteral("Got your %1 messages, thanks!").arg(asked.size());
    receiveMessage(chatId(), text);
}

void ChatInterface::setIsTyping(bool typing)
{
    if (typing == m_Typing)
        return;
    m_Typing = typing;
    emit isTypingChanged();
}

void ChatInterface::close()
{
    ORQ_LOG(2) << "Chat closed: " << chatId();
    m_AnswerTimer->stop();
    m_Status = Closed;
    emit closed();
    // Only the Chat bit is cleared, so a session that also has a call goes on as a call.
    if (m_Session && (m_Session->getState() & CommunicationSession::Chat))
        m_Session->setState(m_Session->getState() & ~uint(CommunicationSession::Chat));
}

void ChatInterface::receiveMessage(const QString& sender, const QString& text, const QDateTime& localTime)
{
    Data::Message::Data message;
    message.sender = sender;
    message.text = text;
    message.direction = Data::Message::Incoming;
    message.localTime = localTime;
    m_LastIncoming = text;
    if (m_Typers.contains(sender, Qt::CaseInsensitive)) {
        QStringList typers = m_Typers;
        typers.removeAll(sender);
        setTypers(typers);
    }
    m_ChatModel->addMessage(message);
    // A message that came without a valid time counts as arriving now for the session, whose last
    // message time decides which idle chat gives way at the session limit.
    if (m_Session)
        m_Session->setLastMessage(text, localTime.isValid() ? localTime : QDateTime::currentDateTime());
}

void ChatInterface::setTypers(const QStringList& typers)
{
    if (typers == m_Typers)
        return;
    m_Typers = typers;
    emit typersChanged(typers);
}

// Switching the answers off also stops the timer and forgets the queued messages, so no late reply
// arrives.
void ChatInterface::setPeerAnswers(bool answers, int delayMs)
{
    m_PeerAnswers = answers;
    m_AnswerTimer->setInterval(delayMs);
    if (!answers) {
        m_AnswerTimer->stop();
        m_PendingAnswers.clear();
    }
}

void ChatInterface::failAuthorization(const QString& roomJid, ChatError::ChatRoomJoinError error)
{
    ORQ_LOG(3) << "Joining " << roomJid << " refused: " << int(error);
    emit authorizationFailed(roomJid, error);
}

void ChatInterface::rejectFileByExtension()
{
    emit ftRejectedByExtension();
}

} // namespace Controllers
} // namespace Orq
