#pragma once

#include <Orq/Controllers/ChatInterface.h>

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <QXmppDataForm.h>

namespace Orq {
namespace Models {
class ChatRoomsFilter;
class ChatRoomsModel;
} // namespace Models
namespace Sessions {
class SessionManagerBase;
}
namespace Controllers {

// The chat of a room; in this service a room's chat is an ordinary chat interface.
using XmppChat = ChatInterface;

// The user's side of the service's room server: the rooms it lists, their configuration forms
// (XMPP data forms of type muc#roomconfig), members, and joining with the errors the server gives.
// Replies come on a later turn, as a server's would.
class XmppChatController : public QObject
{
    Q_OBJECT
public:
    // One room of the room server.
    struct Room
    {
        QString jid;
        QString name;
        QString owner;
        QString subject;
        // Empty: no password.
        QString password;
        bool membersOnly = false;
        // Messages shown to a newcomer; 0: history off.
        int maxHistory = 0;
        QStringList members;
        // Members the owner made moderators: they may dismiss participants.
        QStringList moderators;
    };

    explicit XmppChatController(Sessions::SessionManagerBase* session);
    ~XmppChatController() override;

    // The room server's address, the part after "@" of every room.
    QString mucServer() const { return m_MucServer; }
    // The listed rooms, filtered by the text the user types; owned by the controller.
    Models::ChatRoomsFilter* getChatRoomsFilter() const { return m_Filter; }
    // The configuration form the server sends for the room (form type muc#roomconfig).
    QXmppDataForm configurationForm(const QString& roomJid) const;
    // Joins the room in the session's chat; refusals come as the chat's authorizationFailed.
    void joinRoom(ChatInterface* chat, const QString& password = QString());
    // A new room of the user in the chat: the server sends its configuration form for creation.
    void createRoom(ChatInterface* chat);
    // Whether the user owns the room: only its owner may change or delete it.
    bool isOwner(const QString& roomJid) const;

    // Drivers of the simulated service.
    bool hasRoom(const QString& roomJid) const { return m_Rooms.contains(roomJid.toLower()); }
    Room room(const QString& roomJid) const { return m_Rooms.value(roomJid.toLower()); }
    QStringList roomJids() const;
    // Adds or replaces a room; listed at the next fetch of the room list.
    void addRoom(const Room& room);
    // The room goes away on the server (its owner destroyed it).
    void removeRoom(const QString& roomJid);
    // The address of a room of this server with the given user part.
    QString roomAddress(const QString& userPart) const;
    // The room server moves to another host; the lists of rooms are fetched again.
    void setMucServer(const QString& server);
    // The server refuses the next promotion, demotion, dismissal, edit or deletion of the room; false
    // takes it back.
    void refuseNextModeration(const QString& roomJid, bool refuse);
    // How often the user asked for the room list.
    int fetchCount() const { return m_FetchCount; }

public slots:
    void fetchChatRoomList();
    void requestRoomConfiguration(const QString& roomJid);
    void roomConfigured(const QString& roomJid, const QXmppDataForm& configuration);
    void requestRoomMembers(const QString& roomJid);
    void removeParticipantsFromChat(const QString& roomJid, const QStringList& jids);
    // The user invites people into a room they are in; in a members-only room only its owner may,
    // and the invited become members.
    void inviteToRoom(const QString& roomJid, const QStringList& jids);
    void destroyRoom(const QString& roomJid);
    // The owner makes a member a moderator or takes that back; the server tells the room with
    // the member's new rank.
    void promoteParticipant(const QString& roomJid, const QString& jid);
    void demoteParticipant(const QString& roomJid, const QString& jid);
    // The owner or a moderator dismisses someone of a lower rank from the room, membership and all.
    void kickParticipant(const QString& roomJid, const QString& jid);
    void passwordEntered(const QString& roomJid, const QString& password);
    void passwordEnterCanceled(const QString& roomJid);

signals:
    void xmppRoomConfigReceived(
        const QString& roomJid, const QXmppDataForm& configuration, Orq::Controllers::XmppChat* chat);
    void roomDestructionFailed(const QString& roomJid);
    void roomConfigurationForbidden();
    void memberListReceived(const QString& roomJid, const QStringList& members);
    // Room address to room name, after each fetch.
    void xmppRoomListFetched(QMap<QString, QString> rooms);
    void mucServerChanged(QString server);
    void roomDestroyed(const QString& roomJid);

private:
    QString ownAddress() const;
    // The rank (Data::CommsSessionParticipant::ChatAffiliation) the room gives the address.
    int rankIn(const Room& room, const QString& jid) const;
    void setModerator(const QString& roomJid, const QString& jid, bool moderator);
    bool mayInvite(const QString& roomJid) const;
    ChatInterface* chatOf(const QString& roomJid) const;
    void enterRoom(ChatInterface* chat, const Room& room);
    // The chat leaves the room and its session ends.
    void endChat(ChatInterface* chat);
    void refuse(ChatInterface* chat, const QString& roomJid, ChatError::ChatRoomJoinError error, bool close);
    // Uses up a refusal set for the room's next moderator request; true when there was one.
    bool moderationRefused(const QString& roomJid);

    Sessions::SessionManagerBase* m_Session;
    QString m_MucServer;
    QHash<QString, Room> m_Rooms;
    // Chats waiting for the server: joins refused for a password, rooms being created.
    QHash<QString, QPointer<ChatInterface>> m_Pending;
    Models::ChatRoomsModel* m_Model;
    Models::ChatRoomsFilter* m_Filter;
    int m_FetchCount = 0;
    QSet<QString> m_RefusedModeration;
    int m_LastCreated = 0;
};

} // namespace Controllers
} // namespace Orq

// Forms travel in signals and in test spies.
Q_DECLARE_METATYPE(QXmppDataForm)
