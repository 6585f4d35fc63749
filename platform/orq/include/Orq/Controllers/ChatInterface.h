#pragma once

#include <Orq/Controllers/ChatError.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTimer;

namespace Orq {
namespace Models {
class ChatModel;
class CommsSessionParticipants;
} // namespace Models
namespace Controllers {

class CommunicationSession;

// What kind of chat a session holds; a group session's title depends on it.
namespace ChatType {
enum Type : int {
    OneToOne = 0,
    // A persistent room with a subject that its members set.
    Room = 1,
    // A broadcast to the members of one contact group.
    GroupBroadcast = 2,
    // A broadcast to the people chosen for it.
    Broadcast = 3,
    // A group chat of the people invited into it.
    AdHoc = 4
};
using Value = Type;
} // namespace ChatType

// The chat of one communication session: its messages, its participants and what the user sends.
// A child of the session. In a one-to-one chat the simulated peer answers every message the user
// sends (typing first), unless a driver switches that off.
class ChatInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString chatId READ chatId CONSTANT)
    Q_PROPERTY(bool isTyping READ isTyping WRITE setIsTyping NOTIFY isTypingChanged)
    Q_PROPERTY(bool groupChat READ isGroupChat CONSTANT)
    Q_PROPERTY(bool broadcast READ isBroadcast CONSTANT)
    // What the inviter wrote when asking the user into the chat; empty for none.
    Q_PROPERTY(QString reason READ reason CONSTANT)
    Q_PROPERTY(int ownAffiliation READ ownAffiliation NOTIFY ownAffiliationChanged)
public:
    // Values of status().
    enum Status : int { Inactive = 0, Joining = 1, Active = 2, Closed = 3, Creating = 4 };
    Q_ENUM(Status)

    explicit ChatInterface(CommunicationSession* session);
    ~ChatInterface() override;

    Models::ChatModel* getChatModel() const { return m_ChatModel; }
    Models::CommsSessionParticipants* getParticipants() const { return m_Participants; }
    bool isGroupChat() const;
    // The peer's address for a one-to-one chat, the room's for a group chat.
    QString chatId() const;
    // The newest incoming message text; empty before any.
    QString lastIncomingMessage() const { return m_LastIncoming; }
    int status() const { return m_Status; }
    bool isTyping() const { return m_Typing; }
    QStringList typers() const { return m_Typers; }
    // A chat that only the sender writes in, to many readers; only a driver makes one.
    bool isBroadcast() const { return m_Broadcast; }
    // The room's moderators may not silence everyone at once (a room setting of the service).
    bool isMuteAllVetoed() const { return m_MuteAllVetoed; }
    // The platform's kind of chat (ChatType): OneToOne for a one-to-one chat and AdHoc for a group
    // chat unless a driver says otherwise. The client never accepts a Room on the user's behalf.
    int getChatType() const;
    QString reason() const { return m_Reason; }
    // A chat of several people (a group chat or a room) rather than one with a single peer.
    bool isMultiUserChat() const { return isGroupChat(); }
    QString subject() const { return m_Subject; }
    // The room's own name; empty when the room has none.
    QString roomName() const { return m_RoomName; }
    QString roomJid() const { return isGroupChat() ? chatId() : QString(); }
    bool isRoomOwner() const { return m_RoomOwner; }
    // The user's own rank in the chat (Data::CommsSessionParticipant::ChatAffiliation).
    int ownAffiliation() const;
    // The user's own presence goes to the chat's peer, so that each sees the other while they chat.
    void sendDirectedPresence();

public slots:
    void sendMessage(const QString& text);
    void setIsTyping(bool typing);
    // Ends the chat part of the session.
    void close();

public:
    // Drivers of the simulated service.
    void receiveMessage(const QString& sender, const QString& text, const QDateTime& localTime = QDateTime());
    void setTypers(const QStringList& typers);
    // The peer answers after delayMs (typing from the start of that time); off: it stays silent.
    void setPeerAnswers(bool answers, int delayMs = 1200);
    // The next message the user sends is lost on the way.
    void failNextSend() { m_FailNextSend = true; }
    void failAuthorization(const QString& roomJid, ChatError::ChatRoomJoinError error);
    void rejectFileByExtension();
    void setStatus(int status) { m_Status = status; }
    void setBroadcast(bool broadcast) { m_Broadcast = broadcast; }
    void setMuteAllVetoed(bool vetoed) { m_MuteAllVetoed = vetoed; }
    void setChatType(int type) { m_ChatType = type; }
    void setReason(const QString& reason) { m_Reason = reason; }
    // roomNameChanged when it changed.
    void setRoomName(const QString& name);
    // roomOwnerChanged when it changed.
    void setRoomOwner(bool owner);
    // A member changes the subject; subjectChanged when it changed.
    void setSubject(const QString& subject);
    // The kicker dismisses the user from the chat.
    void kick(const QString& kickerName);
    // How often the user's presence went to the peer.
    int directedPresenceCount() const { return m_DirectedPresence; }

signals:
    void typersChanged(QStringList typers);
    void ftRejectedByExtension();
    void authorizationFailed(const QString& roomJid, Orq::Controllers::ChatError::ChatRoomJoinError error);
    void messageSendingFailed();
    void closed();
    void isTypingChanged();
    // The user sent a message (it is in the chat model by then).
    void messageSent(QString text);
    void subjectChanged(QString subject);
    void roomNameChanged(QString name);
    // The user became the room's owner or stopped being it.
    void roomOwnerChanged();
    void ownAffiliationChanged();
    // The user was dismissed from the chat by the named member.
    void kicked(QString kickerName);

private:
    void answer();

    QPointer<CommunicationSession> m_Session;
    Models::ChatModel* m_ChatModel;
    Models::CommsSessionParticipants* m_Participants;
    QString m_LastIncoming;
    QStringList m_Typers;
    QStringList m_PendingAnswers;
    QTimer* m_AnswerTimer;
    int m_Status = Active;
    bool m_Typing = false;
    bool m_PeerAnswers = true;
    bool m_FailNextSend = false;
    bool m_Broadcast = false;
    bool m_MuteAllVetoed = false;
    int m_ChatType = -1;
    QString m_Reason;
    QString m_Subject;
    QString m_RoomName;
    bool m_RoomOwner = false;
    int m_DirectedPresence = 0;
};

} // namespace Controllers
} // namespace Orq
