#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace Orq {
namespace Controllers {
class CommsSessionController;
}
namespace Sessions {
class SessionManagerBase;
}
namespace MyRoom {

// What the service keeps of a user's personal meeting room.
struct RoomInfo
{
    QString name;
    // The room's chat address; the service recognises it as a My Room chat.
    QString chat;
    // Dial-in data: number, conference ID, security PIN, moderator PIN.
    QString dialInNumber, conferenceId, securityPin, moderatorPin;
    // The codes a call into the room dials after the number (room and participant code).
    QString roomCode, participantCode;
    QString guestLink;
};

// The user's My Room: the room data, the guest join link and the start of the room session.
class Controller : public QObject
{
    Q_OBJECT
public:
    explicit Controller(Sessions::SessionManagerBase* session);

    bool isReady() const { return m_Ready; }
    // Whether the address is the chat of a My Room, the user's own or one the service knows.
    bool isMyRoomChat(const QString& chat) const;
    const RoomInfo& room() const { return m_Room; }
    // The contact ids that the last start of the room invited, for the drivers.
    const QStringList& invitedIds() const { return m_InvitedIds; }

    // Drivers of the simulated service. A change of the dial-in data is announced.
    void setRoom(const RoomInfo& room);
    void setReady(bool ready);
    void addKnownRoomChat(const QString& chat) { m_KnownChats.insert(chat.toLower()); }

public slots:
    // Opens the user's own room session.
    void startMyRoom();
    // The same, inviting the contacts of the comma-separated ids.
    void startMyRoom(QString ids);
    // The guest handler answers with invitationGenerated.
    void retrieveInvitation();
    // A new guest link replaces the old one; guests with the old one can no longer join.
    void resetGuestLink();
    // Asks the service for the room's dial-in data; answered with conferenceDataChanged.
    void requestConferenceData();
    // The dial-in number and PINs the user typed into the preferences replace the service's,
    // until the service sends its room again; a field left empty keeps the service's. Not where
    // the service's own rooms serve the user.
    void preferencesChanged(bool changedByUser);

signals:
    void myRoomReady();
    void guestLinkChanged(QString link);
    // The room's dial-in data as the service has it: the bridge, its number, the conference ID
    // (the participants' PIN), the moderator's PIN and the security PIN.
    void conferenceDataChanged(
        QString bridgeId, QString dialinNumber, QString conferenceId, QString moderatorCode, QString securityPin);

private:
    // The service's room with what the user typed in laid over it.
    RoomInfo withTypedData(const RoomInfo& room) const;
    // Takes the room as it now is; a change of the dial-in data is announced.
    void applyRoom(const RoomInfo& room);
    void inviteIntoRoom(Controllers::CommsSessionController* comms);

    Sessions::SessionManagerBase* m_Session;
    RoomInfo m_Room;
    // The room as the service gave it, under what the user typed.
    RoomInfo m_ServiceRoom;
    QSet<QString> m_KnownChats;
    QStringList m_InvitedIds;
    bool m_Ready = false;
    int m_Resets = 0;
};

} // namespace MyRoom
} // namespace Orq
