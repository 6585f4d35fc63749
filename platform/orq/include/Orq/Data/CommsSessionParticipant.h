#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace Orq {
namespace Contacts {
class IContact;
}
namespace Data {

// One person taking part in a communication session.
class CommsSessionParticipant : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ getId CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY participantUpdated)
    Q_PROPERTY(int state READ getState NOTIFY participantUpdated)
    Q_PROPERTY(int participantCallState READ getParticipantCallState NOTIFY participantUpdated)
    Q_PROPERTY(bool inCall READ isInCall NOTIFY participantUpdated)
    Q_PROPERTY(bool muted READ isMuted NOTIFY participantUpdated)
    Q_PROPERTY(int chatAffiliation READ getChatAffiliation NOTIFY participantUpdated)
public:
    // The person's standing in a chat room or conference; a higher rank may act on a lower one.
    enum ChatAffiliation : int {
        NoAffiliation = 0,
        Owner = 1,
        PendingGuest = 2,
        Member = 3,
        RoomParticipant = 4,
        // Someone in a conference that another person set up.
        ConferenceParticipant = 5,
        Moderator = 6,
        RoomOwner = 7
    };
    Q_ENUM(ChatAffiliation)
    enum ParticipantLeaveReason : int { LeftByThemselves = 0, Dismissed = 1, ConnectionLost = 2 };
    Q_ENUM(ParticipantLeaveReason)
    // Bits of getState(): where the person takes part.
    enum State : int { Chat = 1, Call = 2 };
    Q_ENUM(State)
    // Bits of getParticipantCallState(): the person's side of the call. Joining: the service is
    // still calling them in.
    enum CallState : int { Joining = 1, Muted = 2, Speaking = 4 };
    Q_ENUM(CallState)

    CommsSessionParticipant(
        const QString& address, const QString& name, Contacts::IContact* contact, QObject* parent = nullptr);

    // Unique among the participants of the service, stable for the participant's life.
    int getId() const { return m_Id; }
    QString address() const { return m_Address; }
    QString name() const { return m_Name; }
    void setName(const QString& name);
    // Null when the address belongs to no contact.
    Contacts::IContact* getContact() const;
    // The participant's address in the chat room; empty outside a room.
    QString getChatUserId() const { return QString(); }

    int getState() const { return m_State; }
    int getParticipantCallState() const { return m_CallState; }
    bool isInCall() const { return m_State & Call; }
    bool isMuted() const { return m_CallState & Muted; }
    int getChatAffiliation() const { return m_Affiliation; }
    int getParticipantLeaveReason() const { return m_LeaveReason; }
    void setParticipantLeaveReason(int reason) { m_LeaveReason = reason; }

    // Drivers of the simulated service; each announces a change with participantUpdated.
    void setState(int state);
    void setParticipantCallState(int callState);
    void setChatAffiliation(int affiliation);

signals:
    void participantUpdated();
    void participantMuteChanged();
    // The person left the call (the participant may stay in the chat).
    void participantCallClosed();

private:
    int m_Id;
    QString m_Address;
    QString m_Name;
    QPointer<Contacts::IContact> m_Contact;
    int m_State = Chat;
    int m_CallState = 0;
    int m_Affiliation = Member;
    int m_LeaveReason = LeftByThemselves;
};

} // namespace Data
} // namespace Orq
