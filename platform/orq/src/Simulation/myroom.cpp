/*
 * Holds the data of the user's personal conference room, opens rooms as group chats and reads room
 * details from contacts. setUpMyRoom() makes up a room for the simulated account, writes it to the
 * user's own contact and gives it to the session's MyRoom::Controller. The controller keeps the
 * room as the service sent it beside the room in force, into which typed settings are merged when
 * preferences change. Opening a room runs from startMyRoom() to createMyRoomSession(), which
 * reuses or makes the session; invitations follow from the event loop, because they need that
 * session to exist.
 */
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Services/Xmpp/XmppContactDataService.h>
#include <Orq/Services/Xmpp/XmppGuestHandler.h>
#include <Orq/Services/Xmpp/XmppJidValidator.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/MyRoom.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>

#include "orqlog.h"

#include <QPointer>
#include <QTimer>

namespace Orq {

namespace MyRoom {

// Read from the user settings alone, while the PINs below may also lie in the credentials store.
const char KManualDialInKey[] = "security/myRoomDialInNumber";
// How long an invited person takes to come into the user's room.
const int KInviteeJoinMs = 3000;
// The order matters: withTypedData() takes entry 0 as moderator PIN, entry 1 as conference ID and
// entry 2 as security PIN. Each word is the key both in the settings and in the credentials store.
const char* const KManualPinKeys[] = {"security/myRoomHostPin", "security/myRoomPin1", "security/myRoomPin2"};

Controller::Controller(Sessions::SessionManagerBase* session)
    : QObject(session)
    , m_Session(session)
{
}

// True for the user's own room on whatever domain, for a known chat and for every address on the
// simulated room domain.
bool Controller::isMyRoomChat(const QString& chat) const
{
    const QString address = chat.trimmed().toLower();
    // Without this, an empty address would match m_Room.chat while no room has been set.
    if (address.isEmpty())
        return false;
    return address == m_Room.chat.toLower() || m_KnownChats.contains(address)
        || address.endsWith(QLatin1Char('@') + QLatin1String(Simulation::KMyRoomChatDomain));
}

void Controller::setRoom(const RoomInfo& room)
{
    // Kept apart from m_Room so that preferencesChanged() can start again from the service's
    // values: a typed field that was emptied then falls back to them.
    m_ServiceRoom = room;
    // What the service sends now replaces what the user typed; the typed data stays stored.
    applyRoom(room);
}

// Lays the user's typed number and PINs over a copy of the room; fields with nothing typed keep
// the service's value.
RoomInfo Controller::withTypedData(const RoomInfo& room) const
{
    RoomInfo typed = room;
    const Configuration::Config* config = m_Session ? m_Session->configuration() : nullptr;
    // While the service keeps the PINs private, typed data does not count, even if some is still
    // stored.
    if (!m_Session || (config && config->value(Configuration::ConfigId::MyRoomPinsPrivate).toBool()))
        return typed;
    const Settings settings(Settings::UserSettings, m_Session->userLocalData());
    const Utils::Credentials::SessionCredentialsManager* credentials = m_Session->credentialsManager();
    Utils::Credentials::CredentialsManager* secrets = credentials ? credentials->store() : nullptr;
    const auto take = [&](QString& field, const char* key, bool pin) {
        QString value = settings.value(QLatin1String(key)).toString();
        // A PIN in the settings wins; the credentials store is asked only when the settings have
        // none.
        if (pin && value.isEmpty() && secrets)
            value = secrets->getSecret(m_Session->userName(), QLatin1String(key));
        // Blank input never replaces a value: " 1234 " becomes "1234", while a few spaces leave
        // the field as the service sent it.
        if (!value.trimmed().isEmpty())
            field = value.trimmed();
    };
    take(typed.dialInNumber, KManualDialInKey, false);
    take(typed.moderatorPin, KManualPinKeys[0], true);
    take(typed.conferenceId, KManualPinKeys[1], true);
    take(typed.securityPin, KManualPinKeys[2], true);
    return typed;
}

void Controller::applyRoom(const RoomInfo& room)
{
    // Must be worked out before m_Room is overwritten. Only the five values that
    // conferenceDataChanged carries count, so a new name, chat or guest link alone is not
    // announced here.
    const bool dialInChanged = room.dialInNumber != m_Room.dialInNumber || room.conferenceId != m_Room.conferenceId
        || room.moderatorPin != m_Room.moderatorPin || room.securityPin != m_Room.securityPin
        || room.roomCode != m_Room.roomCode;
    // Stored before the announcement, since requestConferenceData() sends what m_Room holds.
    m_Room = room;
    if (dialInChanged)
        requestConferenceData();
}

void Controller::preferencesChanged(bool)
{
    applyRoom(withTypedData(m_ServiceRoom));
}

// Announces the current values whether or not they changed, so a listener that connected late can
// ask for them.
void Controller::requestConferenceData()
{
    emit conferenceDataChanged(
        m_Room.roomCode, m_Room.dialInNumber, m_Room.conferenceId, m_Room.moderatorPin, m_Room.securityPin);
}

// Only the step from not ready to ready is announced; a repeated true and a return to false are
// silent.
void Controller::setReady(bool ready)
{
    if (ready == m_Ready)
        return;
    m_Ready = ready;
    if (ready)
        emit myRoomReady();
}

void Controller::startMyRoom()
{
    startMyRoom(QString());
}

// Takes contact ids separated by commas; empty parts are skipped, so "12,,7" invites 12 and 7.
void Controller::startMyRoom(QString ids)
{
    m_InvitedIds = ids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    ORQ_LOG(2) << "Starting My Room " << m_Room.chat << " inviting " << ids;
    Controllers::CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    if (!comms)
        return;
    // The room has to be opened first: inviteIntoRoom() looks for it among the open sessions.
    comms->createMyRoomSession(m_Room.dialInNumber, m_Room.chat, QString());
    inviteIntoRoom(comms);
}

// The people invited come into the room's chat once the room has opened for its owner.
void Controller::inviteIntoRoom(Controllers::CommsSessionController* comms)
{
    const Contacts::Contacts* contacts = m_Session->contactsManager().data();
    QStringList addresses;
    for (const QString& id : qAsConst(m_InvitedIds)) {
        // Ids that match no contact, or one without a chat address, are left out without a
        // message.
        const Contacts::IContact* contact = contacts ? contacts->getContact(id.toInt()) : nullptr;
        if (contact && !contact->imAddress().isEmpty())
            addresses << contact->imAddress();
    }
    if (addresses.isEmpty())
        return;
    // A guarded pointer, because the session may be deleted before either timer below fires.
    QPointer<Controllers::CommunicationSession> room;
    for (Controllers::CommunicationSession* session : comms->sessions()) {
        if (!session->hasEnded() && session->isMyRoomSession()
            && session->address().compare(m_Room.chat, Qt::CaseInsensitive) == 0)
            room = session;
    }
    // The room's people are those of its chat.
    const auto people = [](const Controllers::CommunicationSession* session) {
        // A session without a chat falls back to its own participants. The result is tested for
        // null at each use.
        return session->getChat() ? session->getChat()->getParticipants() : session->getParticipants();
    };
    // Waits for the next turn of the event loop, after the caller that opened the room has
    // returned. With the controller as context, the call is dropped if the controller goes first.
    QTimer::singleShot(0, this, [room, addresses, people] {
        if (!room || room->hasEnded() || !people(room))
            return;
        // Only the addresses this call returns join later, not all that were asked for.
        const QStringList invited = people(room)->inviteParticipants(addresses);
        // The people invited take the invitation a moment later, as a person at the other end would.
        QTimer::singleShot(KInviteeJoinMs, room.data(), [room, invited, people] {
            // The room may have ended during the three seconds, or may end while people join, so
            // it is checked again for each address.
            for (const QString& address : invited) {
                if (room && !room->hasEnded() && people(room))
                    people(room)->joinInvited(address);
            }
        });
    });
}

void Controller::retrieveInvitation()
{
    Services::Xmpp::XmppGuestHandler* guests = m_Session ? m_Session->guestHandler() : nullptr;
    if (!guests) {
        ORQ_LOG(3) << "No guest handler to answer the invitation request";
        return;
    }
    guests->generateInvitation(m_Room.chat, m_Room.guestLink);
}

void Controller::resetGuestLink()
{
    if (m_Room.guestLink.isEmpty())
        return;
    // The key after the last "k=" changes; guests holding the old link are refused.
    const int key = m_Room.guestLink.lastIndexOf(QLatin1String("k="));
    // Keeps everything up to and including "k=": with m_Resets going from 0 to 1,
    // "...?lang=en&k=0" becomes "...?lang=en&k=1". A link without a key gets "&k=" appended first.
    const QString base = key < 0 ? m_Room.guestLink + QLatin1String("&k=") : m_Room.guestLink.left(key + 2);
    m_Room.guestLink = base + QString::number(++m_Resets);
    ORQ_LOG(2) << "Guest link of " << m_Room.chat << " reset";
    emit guestLinkChanged(m_Room.guestLink);
}

} // namespace MyRoom

namespace Contacts {

// With dialIn set this is the outside number, otherwise the bridge's, with the outside number as
// fallback. For the contact filled by setUpMyRoom() that means "+1 555 0199" and "7999".
QString IContact::getMyRoomNumber(bool dialIn) const
{
    const QString outside = getContactProperty(Properties::ConferenceNumber).toString();
    if (dialIn)
        return outside;
    const QString bridge = getContactProperty(Properties::BridgeId).toString();
    return bridge.isEmpty() ? outside : bridge;
}

} // namespace Contacts

namespace Sessions {

// Null until addMyRoomController() has run, so callers have to check it.
MyRoom::Controller* SessionManagerBase::myroomController() const
{
    return m_MyRoomController;
}

// Makes the controller on the first call and returns the same one afterwards; the session owns it
// as its QObject parent.
MyRoom::Controller* SessionManagerBase::addMyRoomController()
{
    if (!m_MyRoomController)
        m_MyRoomController = new MyRoom::Controller(this);
    return m_MyRoomController;
}

Services::Xmpp::XmppContactDataService* SessionManagerBase::addXmppContactDataService()
{
    if (!m_XmppContactDataService)
        m_XmppContactDataService = new Services::Xmpp::XmppContactDataService(this);
    return m_XmppContactDataService;
}

// Leaves info untouched when it returns false, which happens without a contact or a conference
// number. Otherwise info is the number, followed on a second line by the conference ID and "#" if
// there is one.
bool SessionManagerBase::getMyRoomAudioInfo(const Contacts::IContact* contact, QString& info) const
{
    if (!contact)
        return false;
    const QString number = contact->getContactProperty(Contacts::Properties::ConferenceNumber).toString();
    if (number.isEmpty())
        return false;
    info = number;
    const QString conferenceId = contact->getContactProperty(Contacts::Properties::ConferenceId).toString();
    if (!conferenceId.isEmpty())
        info += QStringLiteral("\r\nConference ID: ") + conferenceId + QLatin1Char('#');
    return true;
}

void SessionManagerBase::notifyGuestJoinLinkReceived(const QString& link)
{
    emit guestJoinLinkReceived(link);
}

// Acts only under the setting that also makes withTypedData() ignore typed values; otherwise the
// user's entries stay.
void SessionManagerBase::clearManualMyRoomConfigIfOjt()
{
    const Configuration::Config* config = configuration();
    if (!config || !config->value(Configuration::ConfigId::MyRoomPinsPrivate).toBool())
        return;
    Settings settings(Settings::UserSettings, m_UserData);
    // Asked before the removal, after which the key would no longer be found.
    bool cleared = settings.contains(QLatin1String(MyRoom::KManualDialInKey));
    settings.remove(QLatin1String(MyRoom::KManualDialInKey));
    Utils::Credentials::CredentialsManager* secrets = m_CredentialsManager ? m_CredentialsManager->store() : nullptr;
    for (const char* key : MyRoom::KManualPinKeys) {
        // A PIN of an earlier version may still be in the settings.
        cleared = settings.contains(QLatin1String(key)) || cleared;
        settings.remove(QLatin1String(key));
        // Looked up first, so that only a stored secret is overwritten and counted as cleared.
        if (secrets && !secrets->getSecret(m_UserName, QLatin1String(key)).isEmpty()) {
            secrets->setSecret(m_UserName, QLatin1String(key), QString());
            cleared = true;
        }
    }
    if (cleared)
        ORQ_LOG(2) << "The service's rooms replace the My Room data typed in by hand";
}

void SessionManagerBase::createMyRoomSession(const QString& ids)
{
    if (!m_MyRoomController) {
        ORQ_LOG(3) << "No My Room to open";
        return;
    }
    m_MyRoomController->startMyRoom(ids);
}

} // namespace Sessions

namespace Controllers {

// A contact without a room chat ends in createMyRoomSession(), which logs that there is no room
// and opens nothing.
void CommsSessionController::createMyRoomSessionWith(Contacts::ContactPtr contact, const QString& ids)
{
    if (!contact) {
        ORQ_LOG(3) << "No contact whose room to join";
        return;
    }
    ORQ_LOG(2) << "Joining the room of " << contact->imAddress() << " with " << ids;
    createMyRoomSession(contact->getContactProperty(Contacts::Properties::ConferenceNumber).toString(),
        contact->getContactProperty(Contacts::Properties::MyRoomChat).toString(), QString());
}

void CommsSessionController::createMyRoomSession(const QString& call, const QString& chat, const QString& webcollab)
{
    const QString address = chat.trimmed();
    if (address.isEmpty()) {
        ORQ_LOG(3) << "No room to join";
        return;
    }
    // One open session per room: joining again, in whatever letter case, announces the existing
    // session as ready instead of making a second. An ended session does not count.
    for (CommunicationSession* session : qAsConst(m_Sessions)) {
        if (!session->hasEnded() && session->isMyRoomSession()
            && session->address().compare(address, Qt::CaseInsensitive) == 0) {
            emit sessionReady(session);
            return;
        }
    }
    CommunicationSession* session
        = newSession(CommunicationSession::Chat | CommunicationSession::Group, address, false);
    // Set before the session is announced, so listeners already see a My Room; the search above
    // and inviteIntoRoom() find the session by this mark.
    session->setMyRoomSession(true);
    ORQ_LOG(2) << "Joined My Room " << address << " call " << call << " sharing " << webcollab;
    recordChat(session, false);
    emit sessionCreated(session, false, Utils::ContactCardModes::None);
}

} // namespace Controllers

namespace Simulation {

// Must keep its "myroom." start, by which getRoomJidPart() recognises a room and derives its
// owner.
const char KMyRoomChatDomain[] = "myroom.demo.quorvandel.example";

namespace {

QString localPart(const QString& address)
{
    // An address without "@" comes back whole.
    return address.section(QLatin1Char('@'), 0, 0);
}

QString roomChatOf(const QString& address)
{
    return QStringLiteral("room-") + localPart(address) + QLatin1Char('@') + QLatin1String(KMyRoomChatDomain);
}

// A stable six-digit code per user and purpose.
QString codeOf(const QString& user, int salt)
{
    // Unsigned, so long names wrap around without harm. For user "a" and salt 1 the start is 8,
    // then 8 * 31 + 97 = 345, which gives "100345".
    uint value = 7u * uint(salt) + 1u;
    for (const QChar c : user)
        value = value * 31u + c.unicode();
    // The remainder lies between 0 and 899999, so the code runs from 100000 to 999999 and has six
    // digits without padding.
    return QString::number(100000 + value % 900000);
}

} // namespace

void setUpMyRoom(Sessions::SessionManagerBase& session, const Account& account)
{
    Contacts::Contacts* contacts = session.contactsManager().data();
    // Contact 0 is the user's own entry; without it no room is set up and no controller is added
    // here.
    Contacts::IContact* own = contacts ? contacts->getContact(0) : nullptr;
    if (!own)
        return;
    MyRoom::RoomInfo room;
    room.name = account.displayName + QStringLiteral("'s Room");
    room.chat = roomChatOf(account.userName);
    room.dialInNumber = QStringLiteral("+1 555 0199");
    room.conferenceId = codeOf(account.userName, 1);
    // A different salt keeps the codes apart: user "a" gets 100562 for salt 2 and 100779 for salt
    // 3, cut to "1005" and "1007".
    room.securityPin = codeOf(account.userName, 2).left(4);
    room.moderatorPin = codeOf(account.userName, 3).left(4);
    room.roomCode = room.conferenceId;
    room.participantCode = room.securityPin;
    // The "k=0" at the end is the part resetGuestLink() replaces.
    room.guestLink = QStringLiteral("https://meet.demo.quorvandel.example/guest/") + localPart(account.userName)
        + QStringLiteral("?lang=en&k=0");

    // The same values go onto the own contact, because getMyRoomAudioInfo() and getMyRoomNumber()
    // read contacts and not the controller.
    own->setContactProperty(Contacts::Properties::ConferenceNumber, room.dialInNumber);
    own->setContactProperty(Contacts::Properties::BridgeId, QStringLiteral("7999"));
    own->setContactProperty(Contacts::Properties::ConferenceId, room.conferenceId);
    own->setContactProperty(Contacts::Properties::SecurityPin, room.securityPin);
    own->setContactProperty(Contacts::Properties::ModeratorPin, room.moderatorPin);
    own->setContactProperty(Contacts::Properties::RoomId, room.roomCode);
    own->setContactProperty(Contacts::Properties::ParticipantCode, room.participantCode);
    own->setContactProperty(Contacts::Properties::MyRoomChat, room.chat);
    // Every person has a room of their own: the store derives its chat address, and the server's
    // vCards carry it too, for people the list does not know. Both are made when asked for, so that
    // a large directory keeps nothing per person for them.
    contacts->setPropertyRule(Contacts::Properties::MyRoomChat, [](const Contacts::IContact& contact) {
        // Without an address the result would be a room with no owner, "room-@...", so no value is
        // given.
        return contact.imAddress().isEmpty() ? QVariant() : QVariant(roomChatOf(contact.imAddress()));
    });
    // The vCard maker stays with the service after this function returns, so it checks that the
    // contacts still exist.
    const QPointer<Contacts::Contacts> people(contacts);
    session.addXmppContactDataService()->setVCardMaker([people](const QString& jid) {
        Contacts::IContact* contact = people ? people->getContactByJid(jid) : nullptr;
        // Unknown people get an empty vCard, and so does the user's own contact, whose id is 0.
        if (!contact || contact->getId() <= 0 || contact->imAddress().isEmpty())
            return QXmppVCardIq();
        QXmppVCardIq vcard(contact->imAddress());
        vcard.setFullName(contact->displayName());
        Services::Xmpp::setConfChat(vcard, QString::fromLatin1(roomChatOf(contact->imAddress()).toUtf8().toBase64()));
        return vcard;
    });

    // The room takes guests from the start: its join link can be copied and reset.
    session.addGuestHandler()->setFeatureActionsEnabled(true);
    MyRoom::Controller* controller = session.addMyRoomController();
    // The room comes before the ready signal, so that whoever hears myRoomReady finds its data in
    // place.
    controller->setRoom(room);
    controller->setReady(true);
}

} // namespace Simulation
} // namespace Orq

namespace Orq {
namespace Services {
namespace Xmpp {

// Returns an empty string whenever the asked part cannot be had, also for a value of part it does
// not know.
QString XmppJidValidator::getRoomJidPart(const QString& roomJid, int part)
{
    const int at = roomJid.indexOf(QLatin1Char('@'));
    // Covers both a missing "@" (-1) and an address that starts with one (0), which has no room
    // name.
    if (at <= 0)
        return QString();
    const QString name = roomJid.left(at);
    const QString domain = roomJid.mid(at + 1);
    switch (part) {
    case RoomName:
        return name;
    case RoomDomain:
        // The service's room servers: its chat rooms' and the My Room chats'.
        return domain.startsWith(QLatin1String("rooms."), Qt::CaseInsensitive)
                || domain.startsWith(QLatin1String("myroom."), Qt::CaseInsensitive)
            ? domain
            : QString();
    case OwnerJid: {
        // My Room chats are "room-<owner>@myroom.<owner's domain>".
        const QString prefix = QStringLiteral("room-");
        const QString myRoomDomain = QStringLiteral("myroom.");
        // The size test turns away "room-@myroom.x", which names no owner. Unlike the domain test
        // above, these comparisons respect letter case.
        if (!name.startsWith(prefix) || !domain.startsWith(myRoomDomain) || name.size() == prefix.size())
            return QString();
        return name.mid(prefix.size()) + QLatin1Char('@') + domain.mid(myRoomDomain.size());
    }
    default:
        return QString();
    }
}

} // namespace Xmpp
} // namespace Services
} // namespace Orq
