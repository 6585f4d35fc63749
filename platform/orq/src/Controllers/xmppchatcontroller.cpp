/*
 * Plays the chat room server inside the program: it keeps the rooms, decides on joins,
 * configuration, invitations and moderation, and reports through signals and the ChatInterface
 * objects. Many answers come from a zero timer, on a later turn of the event loop. A join runs
 * from joinRoom to enterRoom or refuse; a new room runs from createRoom through its form to
 * roomConfigured, which stores it. m_Rooms and m_Pending, the chats waiting for a password or a
 * configuration, are both keyed by lowercase address. The models at the end present the fetched
 * list to views.
 */
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/ChatRoomsFilter.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Services/Xmpp/XmppJidValidator.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Refusals.h>
#include <Orq/Simulation/Service.h>

#include <QTimer>

#include <QXmppDataForm.h>
#include <algorithm>
#include <optional>

#include "orqlog.h"

namespace Orq {
namespace Controllers {

namespace {

// The hidden FORM_TYPE field tells what a data form is for. The keys below are those of multi-user
// chat (XEP-0045); configurationForm writes them and roomConfigured looks for the same ones in the
// answer.
const QString KFormType = QStringLiteral("FORM_TYPE");
const QString KRoomConfigNamespace = QStringLiteral("http://jabber.org/protocol/muc#roomconfig");
const QString KRoomName = QStringLiteral("muc#roomconfig_roomname");
const QString KPublicRoom = QStringLiteral("muc#roomconfig_publicroom");
const QString KPersistentRoom = QStringLiteral("muc#roomconfig_persistentroom");
const QString KMembersOnly = QStringLiteral("muc#roomconfig_membersonly");
const QString KPasswordProtected = QStringLiteral("muc#roomconfig_passwordprotectedroom");
const QString KRoomSecret = QStringLiteral("muc#roomconfig_roomsecret");
const QString KMaxHistory = QStringLiteral("muc#maxhistoryfetch");
// What the server gives a newcomer when the owner turns history on without a number.
const int KDefaultHistory = 20;

QXmppDataForm::Field field(QXmppDataForm::Field::Type type, const QString& key, const QVariant& value)
{
    QXmppDataForm::Field result(type);
    result.setKey(key);
    result.setValue(value);
    return result;
}

QString demoAddress(const QString& name)
{
    return name + QLatin1Char('@') + Simulation::Service::KDefaultDomain;
}

// Compares without regard to case, so "BOB" also removes "bob". An address that is not in the list
// changes nothing.
void removeAddress(QStringList& addresses, const QString& address)
{
    addresses.erase(std::remove_if(addresses.begin(), addresses.end(),
                        [&address](const QString& entry) { return entry.compare(address, Qt::CaseInsensitive) == 0; }),
        addresses.end());
}

} // namespace

XmppChatController::XmppChatController(Sessions::SessionManagerBase* session)
    : QObject(session)
    , m_Session(session)
    , m_MucServer(QStringLiteral("rooms.") + Simulation::Service::KDefaultDomain)
    , m_Model(new Models::ChatRoomsModel(this))
    , m_Filter(new Models::ChatRoomsFilter(m_Model, this))
{
    // Registered so that signals with these types can pass through queued connections.
    qRegisterMetaType<XmppChat*>("Orq::Controllers::XmppChat*");
    qRegisterMetaType<QXmppDataForm>("QXmppDataForm");
    // The rooms every demo user meets: a private one of their own, one of a colleague they belong to, one
    // behind a password and one they are not a member of.
    const QString self = ownAddress();
    const QString bob = demoAddress(QStringLiteral("bob"));
    const QString dave = demoAddress(QStringLiteral("dave"));
    Room own;
    own.jid = roomAddress(QStringLiteral("design-review"));
    own.name = QStringLiteral("Design Review");
    own.owner = self;
    own.subject = QStringLiteral("Screens for the next release");
    own.membersOnly = true;
    own.maxHistory = KDefaultHistory;
    own.members = QStringList{self, bob};
    addRoom(own);
    Room falcon;
    falcon.jid = roomAddress(QStringLiteral("project-falcon"));
    falcon.name = QStringLiteral("Project Falcon");
    falcon.owner = bob;
    falcon.membersOnly = true;
    falcon.members = QStringList{bob, self};
    addRoom(falcon);
    Room board;
    board.jid = roomAddress(QStringLiteral("board-room"));
    board.name = QStringLiteral("Board Room");
    board.owner = bob;
    // joinRoom asks for this only from a user who is neither the owner nor a member.
    board.password = QStringLiteral("secret");
    board.members = QStringList{bob};
    addRoom(board);
    Room leads;
    leads.jid = roomAddress(QStringLiteral("team-leads"));
    leads.name = QStringLiteral("Team Leads");
    leads.owner = dave;
    leads.membersOnly = true;
    leads.members = QStringList{dave, bob};
    addRoom(leads);
    // The first fetch waits for the event loop, so the code that creates the controller can
    // connect to xmppRoomListFetched before it is sent.
    QTimer::singleShot(0, this, &XmppChatController::fetchChatRoomList);
}

XmppChatController::~XmppChatController() = default;

QString XmppChatController::ownAddress() const
{
    // A name that already holds an @ is taken as a full address; a plain one gets the demo domain.
    // Both come out in lowercase.
    const QString name = m_Session ? m_Session->userName() : QString();
    return name.contains(QLatin1Char('@')) ? name.toLower() : demoAddress(name).toLower();
}

QString XmppChatController::roomAddress(const QString& userPart) const
{
    return userPart + QLatin1Char('@') + m_MucServer;
}

QStringList XmppChatController::roomJids() const
{
    QStringList jids;
    for (const Room& room : m_Rooms)
        jids.append(room.jid);
    jids.sort();
    return jids;
}

void XmppChatController::addRoom(const Room& room)
{
    // The key is lowercase while room.jid keeps its spelling, so lookups in m_Rooms have to
    // lowercase the address too. A room under a known address replaces the old one, which is how
    // roomConfigured stores its changes.
    m_Rooms.insert(room.jid.toLower(), room);
}

void XmppChatController::removeRoom(const QString& roomJid)
{
    m_Rooms.remove(roomJid.toLower());
}

bool XmppChatController::isOwner(const QString& roomJid) const
{
    return room(roomJid).owner.compare(ownAddress(), Qt::CaseInsensitive) == 0;
}

int XmppChatController::rankIn(const Room& target, const QString& jid) const
{
    using Participant = Data::CommsSessionParticipant;
    // The owner is tested first, so an owner who is also listed as a moderator still ranks as
    // RoomOwner. An address that is not in the room at all ends with the plain rank.
    if (target.owner.compare(jid, Qt::CaseInsensitive) == 0)
        return Participant::RoomOwner;
    if (target.moderators.contains(jid, Qt::CaseInsensitive))
        return Participant::Moderator;
    // The server ranks the room's plain participants as a conference's.
    return Participant::ConferenceParticipant;
}

ChatInterface* XmppChatController::chatOf(const QString& roomJid) const
{
    CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    if (!comms)
        return nullptr;
    // Matches the session's address, not m_Rooms, so a chat is still found after its room was
    // removed. Ended sessions and one-to-one chats do not count; null means that the user has no
    // open chat in the room.
    for (CommunicationSession* session : comms->sessions()) {
        ChatInterface* chat = session->getChat();
        if (!session->hasEnded() && chat && chat->isGroupChat()
            && session->address().compare(roomJid, Qt::CaseInsensitive) == 0)
            return chat;
    }
    return nullptr;
}

QXmppDataForm XmppChatController::configurationForm(const QString& roomJid) const
{
    const Room current = room(roomJid);
    using Field = QXmppDataForm::Field;
    QList<Field> fields;
    // Protection is not stored by itself: it follows from a password that is not empty. The
    // history number travels as text, since its field is a text field.
    fields << field(Field::HiddenField, KFormType, KRoomConfigNamespace)
           << field(Field::TextSingleField, KRoomName, current.name) << field(Field::BooleanField, KPublicRoom, true)
           << field(Field::BooleanField, KPersistentRoom, true)
           << field(Field::BooleanField, KMembersOnly, current.membersOnly)
           << field(Field::BooleanField, KPasswordProtected, !current.password.isEmpty())
           << field(Field::TextPrivateField, KRoomSecret, current.password)
           << field(Field::TextSingleField, KMaxHistory, QString::number(current.maxHistory));
    QXmppDataForm form(QXmppDataForm::Form, fields, QStringLiteral("Configuration of ") + roomJid);
    return form;
}

void XmppChatController::setMucServer(const QString& server)
{
    // Trimmed and lowercased before the comparison, so the same host in another spelling sends no
    // signal.
    const QString host = server.trimmed().toLower();
    if (host.isEmpty() || host == m_MucServer)
        return;
    // Only addresses built from now on use the new host; rooms already stored keep theirs.
    m_MucServer = host;
    emit mucServerChanged(m_MucServer);
}

void XmppChatController::fetchChatRoomList()
{
    ++m_FetchCount;
    QVector<Models::ChatRoomsModel::Row> rows;
    QMap<QString, QString> names;
    const QString self = ownAddress();
    for (const Room& room : m_Rooms) {
        Models::ChatRoomsModel::Row row;
        row.jid = room.jid;
        // A room without a name is listed by the user part of its address, for example "room-3".
        row.name = room.name.isEmpty() ? Services::Xmpp::XmppJidValidator::jidToUser(room.jid) : room.name;
        row.subject = room.subject;
        row.membersOnly = room.membersOnly;
        // The model learns only that there is a password, not the password itself.
        row.passwordProtected = !room.password.isEmpty();
        row.owner = room.owner.compare(self, Qt::CaseInsensitive) == 0;
        rows.append(row);
        names.insert(room.jid, row.name);
    }
    // Filled before the signal, so a listener can already read the new rows.
    m_Model->setRows(rows);
    emit xmppRoomListFetched(names);
}

// The close flag decides what becomes of the chat. A final refusal drops the pending entry and
// ends the chat; one that a password can still mend keeps the chat in m_Pending, where
// passwordEntered finds it for the next try.
void XmppChatController::refuse(
    ChatInterface* chat, const QString& roomJid, ChatError::ChatRoomJoinError error, bool close)
{
    chat->failAuthorization(roomJid, error);
    if (close) {
        m_Pending.remove(roomJid.toLower());
        endChat(chat);
    } else {
        m_Pending.insert(roomJid.toLower(), chat);
    }
}

void XmppChatController::joinRoom(ChatInterface* chat, const QString& password)
{
    if (!chat)
        return;
    chat->setStatus(ChatInterface::Joining);
    // The room list already named the room and gave its subject: the chat carries them while the
    // server answers.
    if (hasRoom(chat->chatId())) {
        chat->setChatType(ChatType::Room);
        chat->setRoomName(room(chat->chatId()).name);
        chat->setSubject(room(chat->chatId()).subject);
    }
    // The chat may be deleted before the timer fires; the guard is then null and the answer is
    // dropped.
    QPointer<ChatInterface> guard(chat);
    // The server answers on a later turn, once the user interface holds the session.
    QTimer::singleShot(0, this, [this, guard, password] {
        if (!guard)
            return;
        const QString jid = guard->chatId();
        int refusal = ChatError::NoError;
        // A prepared refusal is taken before the room is looked at, so it decides the answer
        // whatever the room would allow.
        if (Simulation::Refusals::take(QStringLiteral("joinroom"), &refusal)) {
            // A password refusal leaves the join waiting for the password, as a real one does.
            const auto error = ChatError::ChatRoomJoinError(refusal);
            refuse(guard, jid, error, error != ChatError::PasswordRequired && error != ChatError::WrongPassword);
            return;
        }
        if (!hasRoom(jid)) {
            refuse(guard, jid, ChatError::RoomUnavailable, true);
            return;
        }
        const Room target = room(jid);
        const QString self = ownAddress();
        // The owner counts as a member even when the list does not name them.
        const bool member = target.owner.compare(self, Qt::CaseInsensitive) == 0
            || target.members.contains(self, Qt::CaseInsensitive);
        if (target.membersOnly && !member) {
            refuse(guard, jid, ChatError::MembersOnly, true);
            return;
        }
        // Members get in without the password. For others an empty entry gives PasswordRequired
        // and a wrong one WrongPassword; both leave the chat waiting instead of ending it.
        if (!target.password.isEmpty() && !member && password != target.password) {
            refuse(guard, jid, password.isEmpty() ? ChatError::PasswordRequired : ChatError::WrongPassword, false);
            return;
        }
        enterRoom(guard, target);
    });
}

void XmppChatController::enterRoom(ChatInterface* chat, const Room& target)
{
    m_Pending.remove(target.jid.toLower());
    const QString self = ownAddress();
    // The stored room, not the copy passed in, so that a new member is kept. The brackets would
    // add an empty room for an unknown address, so the room has to exist: joinRoom checks for it
    // and roomConfigured adds it before the call.
    Room& stored = m_Rooms[target.jid.toLower()];
    // A newcomer to an open room becomes a member, and so passes joinRoom without the password
    // next time. The list of a members-only room is not extended here.
    if (!stored.members.contains(self, Qt::CaseInsensitive) && !stored.membersOnly)
        stored.members.append(self);
    chat->setStatus(ChatInterface::Active);
    chat->setChatType(ChatType::Room);
    chat->setRoomName(stored.name);
    chat->setRoomOwner(stored.owner.compare(self, Qt::CaseInsensitive) == 0);
    chat->setSubject(stored.subject);
    QStringList others;
    // The participants are the other people only; the user's own rank goes through
    // setOwnAffiliation.
    for (const QString& member : stored.members) {
        if (member.compare(self, Qt::CaseInsensitive) != 0)
            others.append(member);
    }
    Models::CommsSessionParticipants* participants = chat->getParticipants();
    participants->setOwnAffiliation(rankIn(stored, self));
    if (!others.isEmpty())
        participants->setInitialParticipants(others);
    // Ranks can be set only now, since find needs the entries made by setInitialParticipants.
    for (const QString& member : others) {
        if (Data::CommsSessionParticipant* participant = participants->find(member))
            participant->setChatAffiliation(rankIn(stored, member));
    }
    if (auto* session = qobject_cast<CommunicationSession*>(chat->parent()))
        session->setAllowedToInvite(mayInvite(stored.jid));
    ORQ_LOG(2) << "Joined room " << target.jid;
}

void XmppChatController::createRoom(ChatInterface* chat)
{
    if (!chat)
        return;
    QString jid;
    // The number grows until the address is free: after room-4, a taken room-5 leads to room-6.
    // The room itself is not stored yet; until roomConfigured does so, only the entry in m_Pending
    // ties the address to the chat.
    do {
        jid = roomAddress(QStringLiteral("room-%1").arg(++m_LastCreated));
    } while (hasRoom(jid));
    // chatOf goes by the session's address, so the session has to carry the new one.
    if (auto* session = qobject_cast<CommunicationSession*>(chat->parent()))
        session->setAddress(jid);
    chat->setStatus(ChatInterface::Creating);
    chat->setChatType(ChatType::Room);
    m_Pending.insert(jid.toLower(), chat);
    QPointer<ChatInterface> guard(chat);
    // A room left before it was configured is never made.
    connect(chat, &ChatInterface::closed, this, [this, guard, jid] {
        // enterRoom removes the pending entry, so closing the chat of a room already configured
        // does nothing here.
        if (guard && m_Pending.value(jid.toLower()) == guard) {
            // Removed before endChat, which closes the chat: should that send closed again, the
            // test above fails and the handler does not repeat itself.
            m_Pending.remove(jid.toLower());
            endChat(guard);
        }
    });
    QTimer::singleShot(0, this, [this, guard, jid] {
        if (guard)
            emit xmppRoomConfigReceived(jid, configurationForm(jid), guard);
    });
}

void XmppChatController::requestRoomConfiguration(const QString& roomJid)
{
    if (!hasRoom(roomJid)) {
        ORQ_LOG(3) << "No room " << roomJid << " to configure";
        return;
    }
    // Ownership is settled at the time of the request, but the room is looked up again when the
    // timer fires, as it may be destroyed in between. The form then goes out without a chat, which
    // marks it as one for an existing room.
    const bool owner = isOwner(roomJid);
    QTimer::singleShot(0, this, [this, roomJid, owner] {
        if (!owner)
            emit roomConfigurationForbidden();
        else if (hasRoom(roomJid))
            emit xmppRoomConfigReceived(roomJid, configurationForm(roomJid), nullptr);
    });
}

void XmppChatController::roomConfigured(const QString& roomJid, const QXmppDataForm& configuration)
{
    const QString key = roomJid.toLower();
    // An address without a room means that one is being created, and then a chat from createRoom
    // must be waiting for it. Otherwise the form changes an existing room, which only its owner
    // may do.
    const bool creating = !hasRoom(roomJid);
    QPointer<ChatInterface> pending = m_Pending.value(key);
    if (creating && !pending) {
        ORQ_LOG(3) << "Configuration for unknown room " << roomJid;
        return;
    }
    // The ownership test comes first, so a refusal set by refuseNextModeration is used up only by
    // a request that would otherwise pass.
    if (!creating && (!isOwner(roomJid) || moderationRefused(roomJid))) {
        emit roomConfigurationForbidden();
        return;
    }
    Room target = creating ? Room() : room(roomJid);
    if (creating) {
        target.jid = roomJid;
        target.owner = ownAddress();
        target.members = QStringList{target.owner};
    }
    // Absent fields leave the room as it was; a secret counts only while the room is protected.
    std::optional<bool> protectedRoom;
    std::optional<QString> secret;
    // The protection flag and the secret are only collected here and applied after the loop,
    // because the form may list them in either order.
    for (const QXmppDataForm::Field& entry : configuration.fields()) {
        if (entry.key() == KRoomName)
            target.name = entry.value().toString();
        else if (entry.key() == KMembersOnly)
            target.membersOnly = entry.value().toBool();
        else if (entry.key() == KMaxHistory)
            target.maxHistory = entry.value().toInt();
        else if (entry.key() == KPasswordProtected)
            protectedRoom = entry.value().toBool();
        else if (entry.key() == KRoomSecret)
            secret = entry.value().toString();
    }
    // Turning protection off clears the password. With protection on, an empty secret keeps the
    // old password, so the owner can rename the room without typing it again.
    if (protectedRoom && !*protectedRoom)
        target.password.clear();
    else if (protectedRoom && secret && !secret->isEmpty())
        target.password = *secret;
    // Stored before the steps below, since enterRoom and fetchChatRoomList both read the room from
    // m_Rooms.
    addRoom(target);
    ORQ_LOG(2) << (creating ? "Created room " : "Configured room ") << roomJid;
    if (creating)
        enterRoom(pending, target);
    else if (ChatInterface* chat = chatOf(roomJid))
        chat->setRoomName(target.name);
    fetchChatRoomList();
}

void XmppChatController::requestRoomMembers(const QString& roomJid)
{
    QTimer::singleShot(0, this, [this, roomJid] {
        // Looked up when the timer fires, so the answer shows the members at that moment, without
        // the user. A room that is gone by then gets no answer.
        if (!hasRoom(roomJid))
            return;
        QStringList members;
        for (const QString& member : room(roomJid).members) {
            if (member.compare(ownAddress(), Qt::CaseInsensitive) != 0)
                members.append(member);
        }
        emit memberListReceived(roomJid, members);
    });
}

void XmppChatController::removeParticipantsFromChat(const QString& roomJid, const QStringList& jids)
{
    // A request for an unknown room, or from someone who is not its owner, ends here without a
    // signal.
    if (!hasRoom(roomJid) || !isOwner(roomJid))
        return;
    Room& target = m_Rooms[roomJid.toLower()];
    for (const QString& jid : jids) {
        target.members.removeAll(jid);
        ORQ_LOG(2) << "Removed " << jid << " from room " << roomJid;
    }
}

bool XmppChatController::mayInvite(const QString& roomJid) const
{
    // In an open room anyone may invite, in a members-only room the owner alone.
    return hasRoom(roomJid) && (isOwner(roomJid) || !room(roomJid).membersOnly);
}

void XmppChatController::inviteToRoom(const QString& roomJid, const QStringList& jids)
{
    ChatInterface* chat = chatOf(roomJid);
    if (!chat || !mayInvite(roomJid)) {
        ORQ_LOG(3) << "Not allowed to invite into room " << roomJid;
        return;
    }
    Room& target = m_Rooms[roomJid.toLower()];
    QStringList invited;
    for (const QString& jid : jids) {
        // Brought to one spelling before the test and appended at once, so an address given twice
        // is invited once.
        const QString address = jid.trimmed().toLower();
        if (address.isEmpty() || target.members.contains(address, Qt::CaseInsensitive))
            continue;
        target.members.append(address);
        invited.append(address);
    }
    if (invited.isEmpty())
        return;
    ORQ_LOG(2) << "Invited " << invited.join(QStringLiteral(", ")) << " into room " << roomJid;
    // The entries have to exist before find can return them for their rank.
    chat->getParticipants()->addParticipants(invited);
    for (const QString& address : qAsConst(invited)) {
        if (Data::CommsSessionParticipant* participant = chat->getParticipants()->find(address))
            participant->setChatAffiliation(rankIn(target, address));
    }
}

void XmppChatController::destroyRoom(const QString& roomJid)
{
    // moderationRefused uses up the refusal it finds, so it is asked last, once the request is
    // otherwise valid. Failure is reported on a later turn, while success is signalled before the
    // method returns.
    if (!hasRoom(roomJid) || !isOwner(roomJid) || moderationRefused(roomJid)) {
        QTimer::singleShot(0, this, [this, roomJid] { emit roomDestructionFailed(roomJid); });
        return;
    }
    // The room goes first, so the user's chat ends when the room is no longer listed; chatOf does
    // not need it.
    removeRoom(roomJid);
    ORQ_LOG(2) << "Destroyed room " << roomJid;
    if (ChatInterface* chat = chatOf(roomJid))
        endChat(chat);
    emit roomDestroyed(roomJid);
    fetchChatRoomList();
}

void XmppChatController::promoteParticipant(const QString& roomJid, const QString& jid)
{
    setModerator(roomJid, jid, true);
}

void XmppChatController::demoteParticipant(const QString& roomJid, const QString& jid)
{
    setModerator(roomJid, jid, false);
}

void XmppChatController::refuseNextModeration(const QString& roomJid, bool refuse)
{
    // Kept as a set of addresses, so setting the refusal twice still refuses one request only.
    if (refuse)
        m_RefusedModeration.insert(roomJid.toLower());
    else
        m_RefusedModeration.remove(roomJid.toLower());
}

bool XmppChatController::moderationRefused(const QString& roomJid)
{
    // The removal is also the test: it succeeds only if a refusal was set. The first request after
    // refuseNextModeration is refused and the next goes through, so a request must ask just once.
    if (!m_RefusedModeration.remove(roomJid.toLower()))
        return false;
    ORQ_LOG(2) << "The room server refused a moderator request in " << roomJid;
    return true;
}

void XmppChatController::setModerator(const QString& roomJid, const QString& jid, bool moderator)
{
    const Room target = room(roomJid);
    // The refusal is asked first here, so any attempt uses it up, even one that the later tests
    // would stop. Only members can change rank, and the owner's rank is fixed.
    if (moderationRefused(roomJid) || !hasRoom(roomJid) || !isOwner(roomJid)
        || !target.members.contains(jid, Qt::CaseInsensitive) || target.owner.compare(jid, Qt::CaseInsensitive) == 0) {
        ORQ_LOG(3) << "Role of " << jid << " in room " << roomJid << " not changed";
        return;
    }
    QStringList& moderators = m_Rooms[roomJid.toLower()].moderators;
    // Removed in both cases, so a second promotion does not list the address twice.
    removeAddress(moderators, jid);
    if (moderator)
        moderators.append(jid.toLower());
    ORQ_LOG(2) << (moderator ? "Promoted " : "Demoted ") << jid << " in room " << roomJid;
    // The room hears of the new role on a later turn, as from a server.
    QTimer::singleShot(0, this, [this, roomJid, jid] {
        ChatInterface* chat = chatOf(roomJid);
        Data::CommsSessionParticipant* participant = chat ? chat->getParticipants()->find(jid) : nullptr;
        // The rank is worked out again from the stored room, so after a promotion and a quick
        // demotion both timers set the final rank.
        if (participant && hasRoom(roomJid))
            participant->setChatAffiliation(rankIn(room(roomJid), jid));
    });
}

void XmppChatController::kickParticipant(const QString& roomJid, const QString& jid)
{
    if (moderationRefused(roomJid))
        return;
    if (!hasRoom(roomJid)) {
        ORQ_LOG(3) << "No room " << roomJid << " to dismiss " << jid << " from";
        return;
    }
    Room& target = m_Rooms[roomJid.toLower()];
    const int rank = rankIn(target, jid);
    // The user must be at least a moderator and rank above the person: an owner can dismiss
    // moderators, a moderator only plain participants, and nobody can dismiss themselves. This
    // needs rank values that rise from ConferenceParticipant through Moderator to RoomOwner.
    if (rankIn(target, ownAddress()) < Data::CommsSessionParticipant::Moderator
        || rank >= rankIn(target, ownAddress())) {
        ORQ_LOG(3) << "Not allowed to dismiss " << jid << " from room " << roomJid;
        return;
    }
    removeAddress(target.members, jid);
    // rankIn looks at this list without asking for membership, so an entry left here would still
    // give the person a moderator's rank on their return.
    removeAddress(target.moderators, jid);
    ORQ_LOG(2) << "Dismissed " << jid << " from room " << roomJid;
    // The server reports the person as one who was in the room, whatever their rank there.
    QTimer::singleShot(0, this, [this, roomJid, jid] {
        if (ChatInterface* chat = chatOf(roomJid))
            chat->getParticipants()->removeParticipant(
                jid, Data::CommsSessionParticipant::RoomParticipant, Data::CommsSessionParticipant::Dismissed);
    });
}

void XmppChatController::passwordEntered(const QString& roomJid, const QString& password)
{
    // The entry stays in place during the new try: enterRoom removes it on success, and refuse
    // drops it or stores it again.
    ChatInterface* chat = m_Pending.value(roomJid.toLower());
    if (!chat) {
        ORQ_LOG(3) << "No join of " << roomJid << " waits for a password";
        return;
    }
    joinRoom(chat, password);
}

void XmppChatController::passwordEnterCanceled(const QString& roomJid)
{
    // Taken out before the chat is closed, so the handler from createRoom no longer sees it as
    // pending.
    QPointer<ChatInterface> chat = m_Pending.take(roomJid.toLower());
    if (chat)
        endChat(chat);
}

void XmppChatController::endChat(ChatInterface* chat)
{
    chat->close();
    auto* session = qobject_cast<CommunicationSession*>(chat->parent());
    CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    // Tested after close, which may already have ended the session.
    if (session && comms && !session->hasEnded())
        comms->endSession(session);
}

} // namespace Controllers

namespace Models {

int ChatRoomsModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: rows have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : m_Rows.size();
}

QVariant ChatRoomsModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid indexes, rows outside the list and indexes below another row, so the access
    // by row stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Row& row = m_Rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case RoomNameRole:
        return row.name;
    case RoomJidRole:
        return row.jid;
    case MembersOnlyRole:
        return row.membersOnly;
    case PasswordProtectedRole:
        return row.passwordProtected;
    case IsOwnerRole:
        return row.owner;
    case SubjectRole:
        return row.subject;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ChatRoomsModel::roleNames() const
{
    return {{RoomJidRole, "roomJid"}, {RoomNameRole, "roomName"}, {MembersOnlyRole, "membersOnly"},
        {PasswordProtectedRole, "passwordProtected"}, {IsOwnerRole, "isOwner"}, {SubjectRole, "subject"}};
}

void ChatRoomsModel::setRows(const QVector<Row>& rows)
{
    // The rows are swapped as a whole, so views rebuild themselves and persistent indexes do not
    // outlive a fetch.
    beginResetModel();
    m_Rows = rows;
    endResetModel();
}

void ChatRoomsModel::clear()
{
    setRows({});
}

ChatRoomsFilter::ChatRoomsFilter(ChatRoomsModel* rooms, Controllers::XmppChatController* controller)
    : QSortFilterProxyModel(controller)
    , m_Rooms(rooms)
    , m_Controller(controller)
{
    setSourceModel(rooms);
    setFilterRole(ChatRoomsModel::RoomNameRole);
    setSortRole(ChatRoomsModel::RoomNameRole);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
    // A proxy keeps the source order until a column is sorted. With the dynamic flag above, this
    // one call also holds for rows fetched later.
    sort(0);
}

QString ChatRoomsFilter::roomJid(int row) const
{
    // The row is one of the filtered and sorted view, not of ChatRoomsModel. A row out of range
    // gives an invalid index and so an empty string.
    return index(row, 0).data(ChatRoomsModel::RoomJidRole).toString();
}

QString ChatRoomsFilter::roomName(int row) const
{
    return index(row, 0).data(ChatRoomsModel::RoomNameRole).toString();
}

void ChatRoomsFilter::clearAndFetchRooms()
{
    // Views see an empty list until the fetch on a later turn. With the controller as context, the
    // timer's call is dropped if the controller is deleted first.
    m_Rooms->clear();
    QTimer::singleShot(0, m_Controller, &Controllers::XmppChatController::fetchChatRoomList);
}

} // namespace Models

namespace Services {
namespace Xmpp {

QString XmppJidValidator::jidToUser(const QString& jid)
{
    // The part after the slash goes first, so an @ within it is not taken for the separator:
    // "user@host/a@b" gives "user". Without an @ the whole bare address is returned.
    const QString bare = jid.section(QLatin1Char('/'), 0, 0);
    const int at = bare.indexOf(QLatin1Char('@'));
    return at < 0 ? bare : bare.left(at);
}

int XmppJidValidator::getRoomType(const QString& jid)
{
    // Judged by the prefix of the user part alone, so the room does not have to exist.
    return jidToUser(jid).startsWith(adHocPrefix(), Qt::CaseInsensitive) ? AdHocRoom : PersistentRoom;
}

} // namespace Xmpp
} // namespace Services
} // namespace Orq
