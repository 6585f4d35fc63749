/*
 * Keeps the list of the user's sessions, with their calls and chats, and acts as the telephone and
 * chat service behind them. A session is made by newSession, given a call by startCall or its past
 * by restoreConversation, and only then announced with sessionCreated, so that receivers find it
 * complete. What the far end does comes from timers or from the simulate functions. Sessions leave
 * through endSession, which takes them off the list before they are deleted, so many functions
 * check a pointer against m_Sessions first. The timeline, the chat store and the messages held for
 * closed chats outlive the sessions and are updated along the way.
 */
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/BlfController.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/ExecutiveHandler.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/ExecutiveContacts.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/Xmpp/XmppJidValidator.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Simulation/CommsStore.h>
#include <Orq/Simulation/Directory.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/PhoneNumberParser.h>
#include <Orq/Vek/VekCallController.h>
#include <ZQ/Sip/Uri.h>

#include <QAction>
#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <utility>

#include "Utils/numberdigits.h"
#include "orqlog.h"

namespace Orq {

namespace {
// The record mode in which the user starts, pauses and stops the recording.
const int KUserStartsAndStopsRecording = 5;
} // namespace

namespace Controllers {

namespace {

// Numbers this service cannot route to the emergency services.
bool isEmergencyNumber(const QString& address)
{
    // The whole trimmed text has to match: " 911 " is caught, 9115 is not.
    static const QStringList numbers{QStringLiteral("911"), QStringLiteral("112"), QStringLiteral("999")};
    return numbers.contains(address.trimmed());
}

// The From URI of a call with the address: a SIP or tel URI stays one; an IM address becomes a SIP
// URI; a number or a bare name becomes a user at the service's domain, a number marked user=phone as
// the service's gateway marks the telephone callers it vouches for.
ZQ::Sip::UriPtr remoteUriFor(const QString& address, const QString& displayName)
{
    const ZQ::Bytes name = displayName.isEmpty() ? ZQ::Bytes() : QSTB(displayName);
    QString text = address.trimmed();
    // A text that already parses as a URI keeps its form. Otherwise anna@host becomes
    // sip:anna@host, a valid phone number becomes its digits at the default domain with
    // user=phone, and a bare name such as "bob smith" is percent-encoded to bob%20smith before the
    // domain is added.
    if (!ZQ::Sip::Uri::parse(text)) {
        if (!text.contains(QLatin1Char('@'))) {
            const bool number = Utils::PhoneNumberParser::isValidPhoneNumber(text);
            const QString user = number ? Utils::numberDigits(text, true)
                                        : QString::fromLatin1(QUrl::toPercentEncoding(text, "+-_.!~*'()&=$,?/"));
            text = user + QLatin1Char('@') + Simulation::Service::KDefaultDomain
                + (number ? QStringLiteral(";user=phone") : QString());
        }
        text.prepend(QStringLiteral("sip:"));
    }
    // Parsed again because the text may have been rewritten above. Null is passed on when it still
    // is no URI, so callers must be ready for a null result.
    const ZQ::Sip::UriPtr parsed = ZQ::Sip::Uri::parse(text);
    if (!parsed)
        return parsed;
    // Built anew from the parts because the display name is not in the text that was parsed.
    return ZQ::Sip::UriPtr(
        new ZQ::Sip::Uri(parsed->scheme(), parsed->Username(), parsed->host(), name, parsed->isPhoneUser()));
}

// The service's page about the caller at the other end of a call, for accounts with web pop: its
// customer records know people by their numbers.
QString callerPage(const QString& address)
{
    QUrl page(QStringLiteral("https://crm.demo.quorvandel.example/caller"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("address"), address);
    page.setQuery(query);
    return page.toString(QUrl::FullyEncoded);
}

// The session's call when it is connected or held; null for any other session or state.
MediaEngine::CallBase* answeredCall(const QList<CommunicationSession*>& sessions, CommunicationSession* session)
{
    // The list is searched before the session is used, so a pointer to a session that has already
    // left is only compared, never followed.
    MediaEngine::CallBase* call = session && sessions.contains(session) ? session->getCall().data() : nullptr;
    const bool answered = call
        && (call->getCallState() == MediaEngine::CallBase::Connected
            || call->getCallState() == MediaEngine::CallBase::Held);
    return answered ? call : nullptr;
}

// What the service holds for closed chats is kept on this computer too; neither keeps more.
static_assert(Simulation::CommsStore::KKeptPerPeer == CommsSessionController::KHeldMessagesPerPeer
        && Simulation::CommsStore::KKeptMessages == CommsSessionController::KHeldMessages,
    "the chat store and the held messages have the same bounds");

} // namespace

CommsSessionController::CommsSessionController(Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_Session(session)
{
    // Registered so that the mode, an argument of sessionCreated, can travel through queued
    // connections.
    qRegisterMetaType<Utils::ContactCardModes::Mode>("Orq::Utils::ContactCardModes::Mode");
}

// Sessions are deleted here, while the controller still lists them for whoever asks during
// aboutToBeDestroyed.
CommsSessionController::~CommsSessionController()
{
    // A copy is walked because the loop takes sessions off the member list. Each one is announced
    // while still listed, then removed, then deleted directly; left to the base class as children,
    // they would go only after the controller's own members were gone.
    const QList<CommunicationSession*> sessions = m_Sessions;
    for (CommunicationSession* session : sessions) {
        session->announceDestruction();
        m_Sessions.removeOne(session);
        delete session;
    }
}

CommunicationSession* CommsSessionController::getSession(int contactId) const
{
    for (CommunicationSession* session : m_Sessions) {
        const Contacts::IContact* contact = session->hasEnded() ? nullptr : session->getContact();
        if (contact && contact->getId() == contactId)
            return session;
    }
    return nullptr;
}

bool CommsSessionController::hasActiveCall() const
{
    for (const CommunicationSession* session : m_Sessions) {
        if (session->callActive())
            return true;
    }
    return false;
}

// Only prepares and lists the session; the caller adds a call or history and emits sessionCreated.
// The address is set before the contacts are handed over. New sessions go to the end of the list,
// which createConsultationCall and the newest-first loops count on.
CommunicationSession* CommsSessionController::newSession(uint state, const QString& address, bool incoming)
{
    auto* session = new CommunicationSession(state, this);
    session->setAddress(address);
    session->setIncoming(incoming);
    session->setParticipantJoinDelay(m_PeerAnswerDelay);
    if (m_Session) {
        const Utils::SharedPointer<Contacts::Contacts> contacts = m_Session->contactsManager();
        session->setContacts(contacts);
        // A chat with someone the list does not hold still has a person to show and to write to.
        if (contacts && (state & CommunicationSession::Chat) && !(state & CommunicationSession::Group)
            && !address.isEmpty())
            contacts->getCreateContact(address, true, true);
    }
    m_Sessions.append(session);
    return session;
}

void CommsSessionController::showContactCard(Contacts::IContact* contact, bool edit)
{
    const Utils::SharedPointer<Contacts::Contacts> contacts
        = m_Session ? m_Session->contactsManager() : Utils::SharedPointer<Contacts::Contacts>();
    // A person who is not kept, or no contact at all, opens in AddMode whatever the edit argument
    // says. The edit argument only chooses between the other two modes.
    const bool kept = contact && contacts && (contact->getId() == 0 || contacts->isListed(contact));
    const Utils::ContactCardModes::Mode mode = !kept ? Utils::ContactCardModes::AddMode
        : edit                                       ? Utils::ContactCardModes::EditMode
                                                     : Utils::ContactCardModes::ViewMode;
    // A contact who already has an open session that is not a group gets the card there, through a
    // mode change, so no second session is made.
    if (contact) {
        for (CommunicationSession* session : qAsConst(m_Sessions)) {
            if (!session->hasEnded() && !session->isGroup() && session->getContact() == contact) {
                emit session->contactCardModeChanged(mode);
                return;
            }
        }
    }
    const QString address
        = contact ? (contact->imAddress().isEmpty() ? contact->callableAddress() : contact->imAddress()) : QString();
    // State 0 means neither call nor chat. viewHub skips such card sessions when it looks for one
    // to reuse.
    CommunicationSession* session = newSession(0, address, false);
    // A new person has no contact yet: the card makes one of its own.
    session->setCardContact(contact);
    ORQ_LOG(2) << "Contact card session for " << address << ", mode " << int(mode);
    emit sessionCreated(session, false, mode);
}

// Finds a session that is a call and not also a chat, ignoring the case of the address.
// simulateIncomingChat uses it to add a first message to a call in progress.
CommunicationSession* CommsSessionController::callWith(const QString& address) const
{
    for (CommunicationSession* session : m_Sessions) {
        if (!session->hasEnded() && (session->getState() & CommunicationSession::Call)
            && !(session->getState() & CommunicationSession::Chat)
            && session->address().compare(address, Qt::CaseInsensitive) == 0)
            return session;
    }
    return nullptr;
}

// The state has to be exactly Chat, so group chats and sessions that also hold a call are passed
// over.
CommunicationSession* CommsSessionController::chatWith(const QString& address) const
{
    for (CommunicationSession* session : m_Sessions) {
        if (!session->hasEnded() && session->getState() == CommunicationSession::Chat
            && session->address().compare(address, Qt::CaseInsensitive) == 0)
            return session;
    }
    return nullptr;
}

// Builds the call completely before the session's user interface hears of it: direction, number
// and remote URI first, then the link to the session, the history hook and the call controller.
// The direction is taken from the session, so the session's incoming flag must be right before
// this is called. Returns the new call's id, counted up from the last one.
int CommsSessionController::startCall(CommunicationSession* session, int state, bool video)
{
    const int callId = ++m_LastCallId;
    auto* call = new MediaEngine::CallBase(callId, state, video);
    call->setIncoming(session->isIncoming());
    // The number of the far end: the address when it is one, else the number its contact lists.
    QString number = session->address();
    if (!Utils::PhoneNumberParser::isValidPhoneNumber(number)) {
        const Contacts::IContact* contact = session->getContact();
        number = contact ? contact->phoneNumber() : QString();
    }
    call->setPhoneNumber(number);
    call->setRemoteUri(remoteUriFor(session->address(), QString()));
    const Configuration::Config* config = m_Session ? m_Session->configuration() : nullptr;
    // The page is offered only when the address itself is a number; one borrowed from the contact
    // above does not count.
    if (config && config->value(Configuration::ConfigId::WebPop).toBool()
        && Utils::PhoneNumberParser::isValidPhoneNumber(session->address()))
        call->setRemotePartyInfoUrl(callerPage(session->address()));
    session->setCall(call);
    // Taken now and carried to recordCall, so that the history dates the call from its beginning
    // and not from its end.
    const QDateTime begun = QDateTime::currentDateTime();
    // The call's signals may arrive after the session is gone, so the handlers reach it through a
    // guarded pointer.
    QPointer<CommunicationSession> guard(session);
    connect(call, &MediaEngine::CallBase::closed, this, [this, guard, call, begun] {
        if (guard)
            recordCall(guard, call, begun);
    });
    if (MediaEngine::CallController* controller = m_Session ? m_Session->callController() : nullptr) {
        call->setController(controller);
        controller->addCall(call);
    }
    // Accounts with conference moderation may grow a connected call into a conference; the
    // service records calls of accounts with call recording, started by the user.
    if (config && config->value(Configuration::ConfigId::CallRecording).toBool() && session->getCallRecordMode() == 0)
        session->setCallRecordMode(KUserStartsAndStopsRecording);
    // The configuration is read again at each state change, not captured, so the moderation
    // setting in force when the call connects is the one that counts.
    connect(call, &MediaEngine::CallBase::callStateChanged, this, [this, guard](MediaEngine::CallBase*, int callState) {
        const Configuration::Config* config = m_Session ? m_Session->configuration() : nullptr;
        if (guard && callState == MediaEngine::CallBase::Connected && config
            && config->value(Configuration::ConfigId::ConferenceModeration).toBool())
            guard->setAllowedToInvite(true);
        // What the user may do between sessions follows their calls' states.
        if (guard && !guard->hasEnded())
            emit sessionModified(guard);
    });
    return callId;
}

// The service's history keeps every call once it has ended: answered ones with their length,
// incoming ones that nobody answered as missed.
void CommsSessionController::recordCall(
    CommunicationSession* session, const MediaEngine::CallBase* call, const QDateTime& begun)
{
    Models::TimelineData* history = m_Session ? m_Session->timelineData() : nullptr;
    if (!history)
        return;
    // A valid start time is the sign that the call was answered. An incoming call without one
    // becomes Missed with length 0 and is the only kind flagged in the last argument; a call that
    // ran from 10:00:00 to 10:01:30 is kept with 90 seconds.
    const QDateTime start = call->getStartTime();
    const bool answered = start.isValid();
    const int direction = !call->isIncoming() ? Models::TimelineEntry::Outgoing
        : answered                            ? Models::TimelineEntry::Incoming
                                              : Models::TimelineEntry::Missed;
    const int duration = answered ? int(start.secsTo(QDateTime::currentDateTime())) : 0;
    const ZQ::Sip::UriPtr uri = call->getRemoteUri();
    const QString name = uri ? BTQS(uri->DisplayName()) : QString();
    history->addEntry(Models::TimelineEntry::Call, direction, begun, duration, session->getContact(), name,
        session->address(), direction == Models::TimelineEntry::Missed);
}

// A conversation is kept as one entry from its start; one the peer started, or wrote in again, is
// new to the user and comes to the top.
void CommsSessionController::recordChat(CommunicationSession* session, bool incoming)
{
    Models::TimelineData* history = m_Session ? m_Session->timelineData() : nullptr;
    if (!history)
        return;
    const int direction = incoming ? Models::TimelineEntry::Incoming : Models::TimelineEntry::Outgoing;
    // One entry per conversation: if the address has one, a message from the peer renews it with
    // the present time, while a chat the user opens again leaves it untouched.
    if (const Models::TimelineRecord* kept = history->conversation(session->address())) {
        if (incoming)
            history->renewEntry(kept, QDateTime::currentDateTime(), direction, true);
        return;
    }
    // A My Room chat is kept with the room's owner, none for the user's own room.
    Contacts::IContact* contact = session->getContact();
    if (session->isMyRoomSession()) {
        const QString owner = Services::Xmpp::XmppJidValidator::getRoomJidPart(
            session->address(), Services::Xmpp::XmppJidValidator::OwnerJid);
        Contacts::Contacts* contacts = m_Session ? m_Session->contactsManager().data() : nullptr;
        contact = contacts && !owner.isEmpty() ? contacts->getContactByJid(owner) : nullptr;
        // Only contacts with a positive id are written to the entry; otherwise it is kept without
        // a person.
        if (contact && contact->getId() <= 0)
            contact = nullptr;
    }
    history->addEntry(Models::TimelineEntry::Chat, direction, QDateTime::currentDateTime(), 0, contact, QString(),
        session->address(), incoming);
}

// A group chat the user starts with several people is kept with them, named after them.
void CommsSessionController::recordChatWithSeveral(CommunicationSession* session, const QStringList& addresses)
{
    Models::TimelineData* history = m_Session ? m_Session->timelineData() : nullptr;
    if (!history)
        return;
    Contacts::Contacts* contacts = m_Session->contactsManager().data();
    QList<Contacts::IContact*> people;
    QStringList names;
    for (const QString& address : addresses) {
        Contacts::IContact* contact = contacts ? contacts->getContactByJid(address) : nullptr;
        // A contact without a positive id is left out of the people but still lends its display
        // name; an address without a contact stands for itself in the entry's title.
        if (contact && contact->getId() > 0)
            people << contact;
        names << (contact ? contact->displayName() : address);
    }
    history->addChatWithSeveral(Models::TimelineEntry::Outgoing, QDateTime::currentDateTime(), people,
        names.join(QStringLiteral(", ")), session->address(), false);
}

// The server hands a new chat the conversation it keeps with the person, all of it read before;
// the messages held for the person follow, unread.
void CommsSessionController::restoreConversation(CommunicationSession* session)
{
    ChatInterface* chat = session->getChat();
    if (!chat)
        return;
    // The chats kept on this computer come back as the chat's earlier history, and the chat's
    // messages are kept in turn. A held message was kept when it came: it comes back once, as the
    // unread message it is, and is not kept again.
    Simulation::CommsStore* store = m_Session ? m_Session->commsStore() : nullptr;
    const QString address = session->address();
    Models::TimelineData* timeline = m_Session ? m_Session->timelineData() : nullptr;
    if (store || timeline) {
        QVector<Data::Message::Data> kept = store ? store->history(address) : QVector<Data::Message::Data>();
        // The server hands its made-up past over once; the chats after this one get it from here.
        QVector<Data::Message::Data>& fromServer = m_ServerKeptMessages[address.toLower()];
        // What the timeline hands over is added to the map under the lower-case address, so a
        // later chat with the same person finds it there although the timeline gives it only once.
        if (timeline)
            fromServer += Simulation::takeKeptChatMessages(*timeline, address);
        kept += fromServer;
        // Two sources are joined here, so the order has to be made anew. The sort is stable:
        // messages with equal times keep their order, the store's before the server's.
        std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.utcTime < b.utcTime; });
        // Copied and not taken, because deliverHeldMessages below still needs them. The copy
        // serves to strike the held messages from the history, where they would otherwise show a
        // second time as read.
        const QVector<Data::Message::Data> held = m_HeldMessages.value(address.toLower());
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                       [&held](const Data::Message::Data& message) {
                           return std::any_of(held.cbegin(), held.cend(), [&message](const Data::Message::Data& other) {
                               return Simulation::CommsStore::sameMessage(message, other);
                           });
                       }),
            kept.end());
        chat->getChatModel()->setHistory(kept);
    }
    if (m_RestoredChatLength > 0)
        chat->getChatModel()->restoreMessages(
            m_RestoredChatLength, Simulation::conversationMaker(address, m_RestoredChatLength));
    // Has to stay ahead of the connection to the store, which would otherwise record the held
    // messages again as they are added to the model.
    deliverHeldMessages(session);
    if (store)
        connect(chat->getChatModel(), &Models::ChatModel::messageAdded, store,
            [store, address](Data::Message::Data& message) { store->record(address, message); });
    followReading(session);
}

// The conversation's entry is new while its chat holds messages the user has not read.
void CommsSessionController::followReading(CommunicationSession* session)
{
    Models::ChatModel* messages = session->getChat()->getChatModel();
    const QString address = session->address();
    // The entry is looked up each time and not remembered, since it may not exist yet: createChat
    // restores the conversation first and records the chat afterwards.
    const auto update = [this, messages, address] {
        Models::TimelineData* history = m_Session ? m_Session->timelineData() : nullptr;
        if (const Models::TimelineRecord* entry = history ? history->conversation(address) : nullptr)
            history->setNew(entry, messages->getUnreadMessageCount() > 0);
    };
    connect(messages, &Models::ChatModel::unreadMessageCountChanged, this, update);
    // Run once by hand, as the held messages were delivered before the connection was made and
    // their count would otherwise go unnoticed.
    update();
}

bool CommsSessionController::isPhoneLineUp() const
{
    // Only an enabled SIP session that reports Disconnected counts as a lost line; any other state
    // lets calls through.
    const Sessions::SubSession* sip = m_Session ? m_Session->getSubSession(Sessions::SubSession::Sip) : nullptr;
    // A service without telephony has no line to lose.
    return !sip || !sip->isEnabled() || sip->getState() != Sessions::SubSession::Disconnected;
}

// Returns whether the request was dealt with, not whether a call is up: an emergency number, and a
// feature code that finds no waiting call, also give true. False is left for an empty address and
// a lost phone line. Callers who need the session must look for it in the list, as
// createConsultationCall does.
bool CommsSessionController::createCall(const QString& dialled, bool video)
{
    if (dialled.trimmed().isEmpty()) {
        ORQ_LOG(3) << "No address to call";
        return false;
    }
    if (!isPhoneLineUp()) {
        ORQ_LOG(3) << "The phone line is down: no call to " << dialled.trimmed();
        emit callRefusedOffline(dialled.trimmed());
        return false;
    }
    // The pick-up code and a ringing team line's address take that line's caller to the user; the
    // park and pull codes a waiting call.
    Controllers::BlfController* blf = m_Session ? m_Session->getBlfController() : nullptr;
    bool serviceCode = false;
    // The line pick-up is tried first, and only if it finds no one are the park and pull codes
    // read. serviceCode therefore stays false for a caller picked up from a team line.
    QString caller = blf ? blf->pickUp(dialled) : QString();
    if (caller.isEmpty())
        caller = takeWaitingCall(dialled, serviceCode);
    // A conference comes back out of park with everyone who waited in it.
    const QStringList others = std::exchange(m_RetrievedOthers, QStringList());
    const bool pickedUp = !caller.isEmpty();
    const QString address = pickedUp ? caller : dialled;
    // Checked on the address finally called, after a code has been replaced by the caller it
    // stands for, and before any session is made.
    if (isEmergencyNumber(address)) {
        ORQ_LOG(3) << "Emergency call to " << address.trimmed() << " refused";
        emit emergencyCallNotification();
        return true;
    }
    CommunicationSession* session = newSession(CommunicationSession::Call, address.trimmed(), false);
    // After a pick-up this is the caller's address and not the code the user dialled.
    m_LastDialedNumber = session->address();
    m_LastCallHidNumber = callServiceActive(Services::CallSettingsObject::HideNumber) != nullptr;
    if (m_LastCallHidNumber)
        ORQ_LOG(2) << "The user's number is hidden from " << session->address();
    const int callId = startCall(session, MediaEngine::CallBase::Calling, video);
    // An assistant's call goes out on behalf of the executive the user calls as.
    const ExecutiveHandler* executives = m_Session ? m_Session->getExecutiveHandler() : nullptr;
    if (const Contacts::IContact* executive = executives ? executives->getExecutiveCallContact() : nullptr) {
        session->getCall()->setExecutiveCall(ZQ::Sip::Uri::parse(QStringLiteral("sip:") + executive->jid()));
        ORQ_LOG(2) << "call " << callId << " on behalf of " << executive->jid();
    }
    ORQ_LOG(2) << "Calling " << session->address() << ", call " << callId << (video ? " with video" : "");
    // Sent when the call is already in the session and in the history hooks. The id signals
    // follow, so that whoever reacts to callStarting can already find the session.
    emit sessionCreated(session, false, Utils::ContactCardModes::None);
    emit callStarting(callId);
    if (m_Session)
        emit m_Session->callStarting(callId, true);

    // An audio call, which a user interface may hold back until it is under way, is ready once it
    // has left this machine; the far end answers after ringing.
    QPointer<CommunicationSession> guard(session);
    // Runs once control is back in the event loop, after the receivers of sessionCreated have
    // finished. The session is the timer's context, so nothing fires if it is destroyed first.
    QTimer::singleShot(0, session, [this, guard] {
        if (guard && !guard->hasEnded() && guard->isOnlyAudioCall())
            emit sessionReady(guard);
    });
    // A feature code that finds no waiting call leads nowhere: the service ends the call.
    if (serviceCode && !pickedUp) {
        // The session is still made and announced for such a code, and its call ends one turn of
        // the event loop later, as a real service would accept the code and then hang up.
        ORQ_LOG(2) << "No call waits for " << session->address();
        QTimer::singleShot(0, session, [guard] {
            if (guard && guard->getCall())
                guard->getCall()->setCallState(MediaEngine::CallBase::Ended);
        });
        return true;
    }
    // A picked-up caller is waiting already.
    const int answerDelay = pickedUp ? 0 : m_PeerAnswerDelay;
    // A negative delay means that nobody answers by themselves, and the call stays in Calling
    // until simulatePeerAnswer or an end. A delay of 0 answers in the next turn of the event loop.
    if (answerDelay >= 0) {
        QTimer::singleShot(answerDelay, session, [this, guard, others] {
            // During the wait the user may have hung up, or a test may have answered the call
            // already; only a call that is still calling is connected.
            if (!guard || !guard->getCall() || guard->getCall()->getCallState() != MediaEngine::CallBase::Calling)
                return;
            simulatePeerAnswer(guard);
            // The others from the parked conference are added only now, once the call has been
            // connected.
            for (const QString& other : others)
                guard->addParticipants(QString(), other);
        });
    }
    return true;
}

// Turns a feature code into the address of the caller waiting behind it and takes that caller out
// of the queue. isCode tells the two kinds of empty result apart: false when the text was no code,
// true when it was one but nobody waits. For a parked conference the other people are left in
// m_RetrievedOthers, which the caller has to collect or clear.
QString CommsSessionController::takeWaitingCall(const QString& dialled, bool& isCode)
{
    // Blanks are dropped as parkCall drops them from the extension, so a code typed in groups
    // still matches.
    const QString code = QString(dialled).remove(QLatin1Char(' '));
    isCode = false;
    if (code == callPullCode()) {
        isCode = true;
        Vek::VekCallController* deskPhone = m_Session ? m_Session->vekCallController() : nullptr;
        return deskPhone ? deskPhone->handOverConnectedCall() : QString();
    }
    // A prefix test, because the extension follows the code directly: the code with 204 after it
    // asks for the call parked at 204, and the code alone for one parked without an extension.
    if (!code.startsWith(retrieveParkedCallCode()))
        return QString();
    isCode = true;
    const QString extension = code.mid(retrieveParkedCallCode().size());
    for (int i = 0; i < m_ParkedCalls.size(); ++i) {
        // The list is in order of parking, so among several calls at one extension the one parked
        // first comes out first.
        if (m_ParkedCalls.at(i).extension == extension) {
            // Copied out of the list, so the address stays good after the entry is gone and while
            // receivers of parkedCallsChanged run.
            const ParkedCall parked = m_ParkedCalls.takeAt(i);
            const QString& address = parked.address;
            m_RetrievedOthers = parked.others;
            ORQ_LOG(2) << address << " taken out of park" << (extension.isEmpty() ? "" : " at ") << extension;
            emit parkedCallsChanged();
            return address;
        }
    }
    return QString();
}

bool CommsSessionController::retrieveParkedCallOnPhone()
{
    Vek::VekCallController* deskPhone = m_Session ? m_Session->vekCallController() : nullptr;
    bool isCode = false;
    // The bare code is used, so only a call parked without an extension can come back to the desk
    // phone. Without a desk phone the queue is not touched.
    const QString address = deskPhone ? takeWaitingCall(retrieveParkedCallCode(), isCode) : QString();
    // The desk phone takes back the caller alone; the others of a parked conference are left to it.
    m_RetrievedOthers.clear();
    if (address.isEmpty()) {
        ORQ_LOG(3) << "No parked call for the desk phone to take back";
        return false;
    }
    deskPhone->simulateConnectedCall(address);
    return true;
}

// Only a connected or held call can be parked. What is needed to bring the far end back is written
// down first, then the user's side is ended.
bool CommsSessionController::parkCall(CommunicationSession* session, const QString& extension)
{
    MediaEngine::CallBase* call = answeredCall(m_Sessions, session);
    if (!call) {
        ORQ_LOG(3) << "No call to park";
        return false;
    }
    const QString at = QString(extension).remove(QLatin1Char(' '));
    // A conference waits in park whole, with the others still in it.
    QStringList others;
    if (session->isConference()) {
        for (const Data::CommsSessionParticipant* participant : session->getParticipants()->getParticipants()) {
            // The session's own address is skipped because it is stored as the parked caller; it
            // would come back twice.
            if (participant->isInCall() && participant->address() != session->address())
                others << participant->address();
        }
    }
    m_ParkedCalls.append(ParkedCall{at, session->address(), others});
    ORQ_LOG(2) << "call " << call->getCallId() << " parked" << (at.isEmpty() ? "" : " at ") << at;
    emit parkedCallsChanged();
    // The far end waits in park; the user's part of the call is over.
    call->end(true);
    return true;
}

// Puts a call into a session that is already open, for example a chat. The session must be listed,
// have an address and have no call yet. It has been announced before, so sessionCreated is not
// sent again.
bool CommsSessionController::addCall(CommunicationSession* session, bool video)
{
    if (!session || session->hasEnded() || session->getCall() || session->address().isEmpty()
        || !m_Sessions.contains(session)) {
        ORQ_LOG(3) << "No call can be added to the session";
        return false;
    }
    // The peer may have started the chat, but this call is the user's, and startCall copies the
    // direction from the session.
    session->setIncoming(false);
    // The Call bit is added to the state, so a chat in the session stays.
    session->setState(session->getState() | CommunicationSession::Call);
    m_LastDialedNumber = session->address();
    const int callId = startCall(session, MediaEngine::CallBase::Calling, video);
    ORQ_LOG(2) << "Calling " << session->address() << " in its session, call " << callId;
    emit callStarting(callId);
    if (m_Session)
        emit m_Session->callStarting(callId, true);
    QPointer<CommunicationSession> guard(session);
    if (m_PeerAnswerDelay >= 0) {
        QTimer::singleShot(m_PeerAnswerDelay, session, [this, guard] {
            // The session may have lost this call during the wait, or its state may have moved on;
            // then there is nothing to answer.
            if (guard && guard->getCall() && guard->getCall()->getCallState() == MediaEngine::CallBase::Calling)
                simulatePeerAnswer(guard);
        });
    }
    return true;
}

void CommsSessionController::createChat(const QString& address)
{
    if (address.trimmed().isEmpty()) {
        ORQ_LOG(3) << "No address to chat with";
        return;
    }
    // The conversation already open comes forward.
    if (CommunicationSession* open = chatWith(address.trimmed())) {
        emit sessionReady(open);
        return;
    }
    CommunicationSession* session = newSession(CommunicationSession::Chat, address.trimmed(), false);
    // The past is in the chat before the session is announced, so a view made on sessionCreated
    // opens with it. The timeline entry is written afterwards, and only if the address has none.
    restoreConversation(session);
    ORQ_LOG(2) << "Chat with " << session->address();
    recordChat(session, false);
    emit sessionCreated(session, false, Utils::ContactCardModes::None);
}

void CommsSessionController::createChat()
{
    Controllers::XmppChatController* rooms = m_Session ? m_Session->xmppChatController() : nullptr;
    if (!rooms)
        return;
    // The room has no address yet. createRoom gets the chat before the announcement, and the log
    // line below already reads the address from the session.
    CommunicationSession* session
        = newSession(CommunicationSession::Chat | CommunicationSession::Group, QString(), false);
    rooms->createRoom(session->getChat());
    ORQ_LOG(2) << "Creating room " << session->address();
    emit sessionCreated(session, false, Utils::ContactCardModes::None);
}

void CommsSessionController::createChat(const QList<Contacts::IContact*>& contacts, bool privateChat)
{
    Controllers::XmppChatController* rooms = m_Session ? m_Session->xmppChatController() : nullptr;
    QStringList addresses;
    for (const Contacts::IContact* contact : contacts) {
        // People without an IM address cannot be invited and are left out; if no one remains, no
        // room is made.
        if (contact && !contact->imAddress().isEmpty())
            addresses << contact->imAddress();
    }
    if (!rooms || addresses.isEmpty()) {
        ORQ_LOG(3) << "No one to start a group chat with";
        return;
    }
    createAdHocChat(addresses, privateChat);
}

CommunicationSession* CommsSessionController::createAdHocChat(const QStringList& addresses, bool privateChat)
{
    Controllers::XmppChatController* rooms = m_Session ? m_Session->xmppChatController() : nullptr;
    if (!rooms)
        return nullptr;
    // The counter goes up with each ad hoc chat, so every room made by this controller gets its
    // own name: after one ending in 2 comes one ending in 3.
    const QString address
        = rooms->roomAddress(Services::Xmpp::XmppJidValidator::adHocPrefix() + QString::number(++m_LastGroupChat));
    CommunicationSession* session
        = newSession(CommunicationSession::Chat | CommunicationSession::Group, address, false);
    // The user started the chat and so owns it. Owner, type and participants are all set before
    // sessionCreated goes out.
    session->setSessionOwner(true);
    session->getChat()->setChatType(ChatType::AdHoc);
    session->getChat()->getParticipants()->setInitialParticipants(addresses);
    ORQ_LOG(2) << (privateChat ? "Private group chat " : "Group chat ") << address << " with "
               << addresses.join(QStringLiteral(", "));
    recordChatWithSeveral(session, addresses);
    emit sessionCreated(session, false, Utils::ContactCardModes::None);
    return session;
}

void CommsSessionController::createWebCollabSession(const QStringList& addresses)
{
    QStringList people;
    for (const QString& address : addresses) {
        // Blank entries are skipped, and an address that differs only in case counts as the same
        // person, which can turn a list of two into a one-to-one chat.
        if (!address.trimmed().isEmpty() && !people.contains(address.trimmed(), Qt::CaseInsensitive))
            people << address.trimmed();
    }
    CommunicationSession* session = nullptr;
    if (people.size() == 1) {
        // createChat returns nothing and may only have brought an open chat forward, so the
        // session is fetched by its address in both cases.
        createChat(people.first());
        session = chatWith(people.first());
    } else if (!people.isEmpty()) {
        session = createAdHocChat(people, false);
    }
    if (!session) {
        ORQ_LOG(3) << "No one to share with";
        return;
    }
    // The user interface of a new session is made on its announcement; the question what to
    // share comes after it.
    QTimer::singleShot(0, session, &CommunicationSession::startWebCollab);
}

void CommsSessionController::setHubVisible(CommunicationSession* session, bool visible)
{
    if (!session || session->hasEnded() || !m_Sessions.contains(session))
        return;
    emit changeHubVisibility(session, visible);
}

void CommsSessionController::viewHub(const QString& address)
{
    const QString person = address.trimmed();
    CommunicationSession* session = nullptr;
    for (CommunicationSession* open : qAsConst(m_Sessions)) {
        // The first open session with the person is enough, be it a call or a chat. Groups and
        // contact card sessions are passed over.
        if (!session && !open->hasEnded() && open->getState() != 0 && !open->isGroup()
            && open->address().compare(person, Qt::CaseInsensitive) == 0)
            session = open;
    }
    // With nothing open a chat is started for the hub. A blank address starts none, and the second
    // check then catches the null.
    if (!session) {
        createChat(person);
        session = chatWith(person);
    }
    if (!session) {
        ORQ_LOG(3) << "No one to show the hub about";
        return;
    }
    setHubVisible(session, true);
}

void CommsSessionController::createGroupChat(const QString& roomJid, ChatType::Value type)
{
    Controllers::XmppChatController* rooms = m_Session ? m_Session->xmppChatController() : nullptr;
    const QString address = roomJid.trimmed();
    if (!rooms || address.isEmpty())
        return;
    for (CommunicationSession* session : m_Sessions) {
        if (!session->hasEnded() && session->isGroup() && (session->getState() & CommunicationSession::Chat)
            && session->address().compare(address, Qt::CaseInsensitive) == 0) {
            // A room that is already open comes forward; joining again would put the user into it
            // twice.
            emit sessionReady(session);
            return;
        }
    }
    CommunicationSession* session
        = newSession(CommunicationSession::Chat | CommunicationSession::Group, address, false);
    session->getChat()->setChatType(type);
    ORQ_LOG(2) << "Joining room " << address;
    // The type is set before the room is joined, and both happen before the session is announced.
    rooms->joinRoom(session->getChat());
    recordChat(session, false);
    emit sessionCreated(session, false, Utils::ContactCardModes::None);
}

CommunicationSession* CommsSessionController::simulateIncomingCall(const QString& address)
{
    Contacts::ContactPtr contact;
    if (m_Session)
        contact = m_Session->contactsManager()->lookupContact(address, false, true);
    // Like a real service, it names a caller of the company from its directory.
    return simulateIncomingCall(
        address, contact ? contact->displayName() : Simulation::companyDirectoryName(address), false, false);
}

// Gives the settings object only while the service is switched on, so a null result covers a
// missing session, an unknown service and one that is off.
Services::CallSettingsObject* CommsSessionController::callServiceActive(int type) const
{
    Services::CallSettingsHandler* handler = m_Session ? m_Session->getCallSettingsHandler() : nullptr;
    Services::CallSettingsObject* service = handler ? handler->getCallSettingsObject(type) : nullptr;
    return service && service->getActive() ? service : nullptr;
}

// Lets the user's call services judge the call before any session exists, and returns null when
// one of them refuses or forwards it, so callers have to test the result. The first match decides:
// with do not disturb and forwarding both on, the call is refused and not forwarded.
CommunicationSession* CommsSessionController::simulateIncomingCall(const QString& address, const QString& displayName,
    bool anonymous, bool video, const std::function<void(MediaEngine::CallBase*)>& prepare)
{
    if (callServiceActive(Services::CallSettingsObject::DoNotDisturb)) {
        ORQ_LOG(2) << "Incoming call from " << address << " refused: do not disturb";
        emit incomingCallRefused(address);
        return nullptr;
    }
    if (anonymous && callServiceActive(Services::CallSettingsObject::AnonymousCallRejection)) {
        ORQ_LOG(2) << "Incoming call from " << address << " refused: anonymous";
        emit incomingCallRefused(address);
        return nullptr;
    }
    if (Services::CallSettingsObject* always = callServiceActive(Services::CallSettingsObject::CallForwardingAlways)) {
        // Forwarding that is on but has no number is passed over, and the call rings here.
        if (!always->getForwardToPhoneNumber().isEmpty()) {
            ORQ_LOG(2) << "Incoming call from " << address << " forwarded to " << always->getForwardToPhoneNumber();
            emit incomingCallForwarded(address, always->getForwardToPhoneNumber());
            return nullptr;
        }
    }
    CommunicationSession* session = newSession(CommunicationSession::Call, address, true);
    const int callId = startCall(session, MediaEngine::CallBase::Ringing, video);
    MediaEngine::CallBase* call = session->getCall().data();
    call->setAnonymous(anonymous);
    // Replaces the URI that startCall made from the address alone, adding the display name, or
    // hiding the caller altogether when the call is anonymous.
    call->setRemoteUri(
        remoteUriFor(anonymous ? QStringLiteral("sip:anonymous@anonymous.invalid") : address, displayName));
    // The caller's last chance to shape the call before it is announced;
    // simulateIncomingConferenceCall marks it as a conference here.
    if (prepare)
        prepare(call);
    ORQ_LOG(2) << "Incoming call " << callId << " from " << address;
    emit sessionCreated(session, true, Utils::ContactCardModes::None);
    if (m_Session)
        emit m_Session->callStarting(callId, false);
    return session;
}

// Gives the caller of a session a name as if it had just arrived from a synchronized address book.
// Fails without a listed session, a call in it and a session manager.
bool CommsSessionController::simulateCallContactSynchronized(CommunicationSession* session, const QString& name)
{
    if (!session || !m_Sessions.contains(session) || !session->getCall() || !m_Session)
        return false;
    Contacts::IContact* contact = session->getContact();
    if (!contact) {
        const Utils::SharedPointer<Contacts::Contacts> contacts = m_Session->contactsManager();
        contact = contacts ? contacts->createContact(-1) : nullptr;
        if (!contact)
            return false;
        // A caller unknown to the list gets a contact of their own, owned by the session and
        // destroyed with it. It carries the session's address as its number.
        contact->setParent(session);
        contact->setContactProperty(Contacts::IContact::CallableNumber, session->address());
        session->setCardContact(contact);
    }
    ORQ_LOG(2) << "Caller " << session->address() << " synchronized as " << name;
    // The name is set before the two signals, whose receivers read it from the contact.
    contact->setSynchronizedName(name);
    emit session->contactChanged();
    if (MediaEngine::CallController* calls = m_Session->callController())
        emit calls->callContactSynchronized(contact);
    return true;
}

// Rings the assistant about a call meant for an executive. It builds the session itself, so the
// user's do not disturb, anonymous rejection and forwarding settings play no part here.
CommunicationSession* CommsSessionController::simulateIncomingExecutiveCall(
    const QString& address, const QString& executiveAddress, bool deskPhone)
{
    CommunicationSession* session = newSession(CommunicationSession::Call, address, true);
    const int callId = startCall(session, MediaEngine::CallBase::Ringing, false);
    MediaEngine::CallBase* call = session->getCall().data();
    call->setExecutiveCall(ZQ::Sip::Uri::parse(QStringLiteral("sip:") + executiveAddress));
    // The From header names the caller as the company's directory knows them.
    call->setRemoteUri(remoteUriFor(address, Simulation::companyDirectoryName(address)));
    if (deskPhone) {
        // On the desk phone the call is marked as that phone's and moved from Ringing to Idle
        // before the session is announced.
        call->setVekCall(true);
        call->setCallState(MediaEngine::CallBase::Idle);
    }
    QPointer<CommunicationSession> guard(session);
    // The executive is looked up when the push is asked for and not now, so contacts loaded while
    // the call rings are found as well.
    connect(call, &MediaEngine::CallBase::pushToExecutiveRequested, this, [this, guard, executiveAddress] {
        const Utils::SharedPointer<Contacts::Contacts> contacts = m_Session ? m_Session->contactsManager() : nullptr;
        auto* executives = contacts
            ? qobject_cast<Models::ExecutiveContacts*>(contacts->getModel(Contacts::Contacts::Executives))
            : nullptr;
        const Utils::SharedPointer<Contacts::IContact> executive
            = contacts ? contacts->lookupContact(executiveAddress, false, true) : nullptr;
        if (!guard || !executives || !executives->pushCallToExecutive(guard, executive.data()))
            ORQ_LOG(3) << "The call cannot go back to " << executiveAddress;
    });
    ORQ_LOG(2) << "Incoming call " << callId << " from " << address << " for executive " << executiveAddress
               << (deskPhone ? " on the desk phone" : "");
    emit sessionCreated(session, true, Utils::ContactCardModes::None);
    if (m_Session)
        emit m_Session->callStarting(callId, false);
    return session;
}

CommunicationSession* CommsSessionController::simulateIncomingConferenceCall(
    const QString& address, const QStringList& participants)
{
    // The address can be captured by reference because the function is run before
    // simulateIncomingCall returns and is not kept.
    CommunicationSession* session
        = simulateIncomingCall(address, QString(), false, false, [&address](MediaEngine::CallBase* call) {
              call->setConferenceCall(true);
              const ZQ::Sip::UriPtr conference = remoteUriFor(address, QString());
              call->setConferenceUri(conference ? UTQS(conference, false) : address);
          });
    // Do not disturb or forwarding may have stopped the call, and then there is no session to
    // fill.
    if (!session)
        return nullptr;
    Models::CommsSessionParticipants* people = session->getParticipants();
    // People are added to the call first and then joined one by one, as joinCall names them by
    // address.
    people->addCallParticipants(participants);
    for (const QString& participant : participants)
        people->joinCall(participant);
    return session;
}

bool CommsSessionController::simulateCallTransferredByPeer(CommunicationSession* session, const QString& newParty)
{
    MediaEngine::CallBase* call = answeredCall(m_Sessions, session);
    if (!call) {
        ORQ_LOG(3) << "No connected call to be transferred";
        return false;
    }
    // Read before setAddress below overwrites it; the call keeps both ends of the transfer.
    const QString from = session->address();
    Contacts::ContactPtr contact;
    if (m_Session)
        contact = m_Session->contactsManager()->lookupContact(newParty, false, true);
    call->setTransferredUri(
        remoteUriFor(newParty, contact ? contact->displayName() : Simulation::companyDirectoryName(newParty)));
    call->setTransferredFrom(from);
    call->setTransferredTo(newParty);
    // The new party is the far end from now on.
    session->setAddress(newParty);
    ORQ_LOG(2) << "call " << call->getCallId() << " transferred by " << from << " to " << newParty;
    // The session stays the same while its person changes, so views are told to read the contact
    // again before callTransferred is announced.
    emit session->contactChanged();
    emit callTransferred(session);
    return true;
}

// Starts a second call while the first one waits, as a step towards transferring it. The first
// must be a listed session with a connected or held call.
CommunicationSession* CommsSessionController::createConsultationCall(
    CommunicationSession* first, const QString& address)
{
    MediaEngine::CallBase* firstCall = first && m_Sessions.contains(first) ? first->getCall().data() : nullptr;
    if (!firstCall
        || (firstCall->getCallState() != MediaEngine::CallBase::Connected
            && firstCall->getCallState() != MediaEngine::CallBase::Held)) {
        ORQ_LOG(3) << "No call to transfer";
        return nullptr;
    }
    firstCall->hold();
    // createCall also returns true when it made no session, so the size of the list is the test: 2
    // before and 3 after means there is a consultation, which newSession has put at the end.
    const int before = m_Sessions.size();
    createCall(address, false);
    if (m_Sessions.size() == before)
        return nullptr;
    CommunicationSession* consultation = m_Sessions.constLast();
    // Each session is told of the other, and the flag tells the first call from the consultation.
    first->setCallTransferAssociatedSession(consultation, true);
    consultation->setCallTransferAssociatedSession(first, false);
    // The service ties the consultation to the call it is to hand on a moment later.
    QPointer<CommunicationSession> guard(consultation);
    QTimer::singleShot(0, consultation, [guard] {
        if (guard && !guard->hasEnded())
            guard->setHasAssociatedFirstCall(true);
    });
    return consultation;
}

CommunicationSession* CommsSessionController::simulateIncomingChat(const QString& address, const QString& text)
{
    return simulateIncomingChat(address, text, QDateTime::currentDateTime());
}

// Delivers a message in one of three ways: into the open chat with the sender, into a call with
// them that has no chat yet, or in a new session. The order of announcement and delivery differs
// between these cases, so they have to be kept apart below.
CommunicationSession* CommsSessionController::simulateIncomingChat(
    const QString& address, const QString& text, const QDateTime& sent)
{
    CommunicationSession* session = chatWith(address);
    CommunicationSession* joined = session ? nullptr : callWith(address);
    const bool created = !session && !joined;
    if (joined)
        session = joined;
    else if (created) {
        // Marked as incoming, which is what later allows the chat to be closed at the session
        // limit.
        session = newSession(CommunicationSession::Chat, address, true);
        restoreConversation(session);
        // Replies are followed only for chats the peer began, as only those can be made to give
        // way.
        followReplies(session);
    }
    session->setLastMessage(text, sent);
    ORQ_LOG(2) << "Incoming chat message from " << address;
    // A new chat is announced with its first message in it, as the toaster shows that message.
    ChatInterface* chat = session->getChat();
    if (created && chat)
        chat->receiveMessage(address, text, sent);
    // A chat that was already open is left out: it has its entry, and followReading flags that
    // entry by the unread count.
    if (created || joined)
        recordChat(session, true);
    if (created)
        emit sessionCreated(session, true, Utils::ContactCardModes::None);
    // The Chat bit is added beside the call's. The chat is then asked for again below, since the
    // pointer read earlier dates from when the session was only a call.
    if (joined)
        session->setState(session->getState() | CommunicationSession::Chat, true);
    // Otherwise the message arrives in the open chat, where its views read it.
    chat = session->getChat();
    if (!created && chat)
        chat->receiveMessage(address, text, sent);
    emit chatActivityChanged();
    return session;
}

// Opens a session for a room someone brings the user into; it does not look for one already open.
// The sender, the subject and the first message are in place before the announcement.
CommunicationSession* CommsSessionController::simulateIncomingRoomChat(
    const QString& roomJid, const QString& subject, const QString& sender, const QString& text)
{
    CommunicationSession* session = newSession(CommunicationSession::Chat | CommunicationSession::Group, roomJid, true);
    // A member who comes into a My Room brings the user into it; the user's own is the user's to run.
    if (const MyRoom::Controller* myRoom = m_Session ? m_Session->myroomController() : nullptr) {
        session->setMyRoomSession(myRoom->isMyRoomChat(roomJid));
        session->setSessionOwner(roomJid.compare(myRoom->room().chat, Qt::CaseInsensitive) == 0);
    }
    ChatInterface* chat = session->getChat();
    // In the own room the user becomes moderator before the first member is added.
    if (session->isOwnMyRoomSession())
        chat->getParticipants()->becomeModerator();
    session->setLastMessage(text, QDateTime::currentDateTime());
    chat->setChatType(ChatType::Room);
    chat->setSubject(subject);
    // Added before find() is asked for the same address, and before the message that names this
    // person as its sender.
    chat->getParticipants()->addParticipants({sender});
    // The user runs the own room: whoever comes in is a participant there, as in a conference.
    Data::CommsSessionParticipant* member = chat->getParticipants()->find(sender);
    if (member && session->isOwnMyRoomSession())
        member->setChatAffiliation(Data::CommsSessionParticipant::ConferenceParticipant);
    chat->receiveMessage(sender, text);
    ORQ_LOG(2) << "Brought into chat room " << roomJid;
    recordChat(session, true);
    emit sessionCreated(session, true, Utils::ContactCardModes::None);
    emit chatActivityChanged();
    return session;
}

// Works only on a call that is still in Calling, so a late timer or a second answer is turned down
// with false. Connecting sets off the state handler from startCall, which may allow invitations
// and reports the session as modified.
bool CommsSessionController::simulatePeerAnswer(CommunicationSession* session)
{
    MediaEngine::CallBase* call = session && m_Sessions.contains(session) ? session->getCall().data() : nullptr;
    if (!call || call->getCallState() != MediaEngine::CallBase::Calling) {
        ORQ_LOG(3) << "No outgoing call to answer";
        return false;
    }
    ORQ_LOG(2) << session->address() << " answers call " << call->getCallId();
    call->setCallState(MediaEngine::CallBase::Connected);
    return true;
}

// Ends the call only; this function does not take the session off the list itself.
bool CommsSessionController::simulatePeerHangUp(CommunicationSession* session)
{
    MediaEngine::CallBase* call = session && m_Sessions.contains(session) ? session->getCall().data() : nullptr;
    if (!call || !call->isActive()) {
        ORQ_LOG(3) << "No call to hang up";
        return false;
    }
    ORQ_LOG(2) << session->address() << " hangs up call " << call->getCallId();
    call->setCallState(MediaEngine::CallBase::Ended);
    return true;
}

void CommsSessionController::updateSession(CommunicationSession* session)
{
    if (!session || !m_Sessions.contains(session))
        ORQ_LOG(3) << "Not a session of this controller";
}

void CommsSessionController::endSession(CommunicationSession* session)
{
    // The pointer is looked up in the list before anything is read from it, so a second request
    // for a session that has already gone ends here.
    if (!session || !m_Sessions.contains(session)) {
        ORQ_LOG(3) << "Not a session of this controller";
        return;
    }
    // Already announcing its end (a receiver of aboutToBeDestroyed asks again).
    if (session->hasEnded())
        return;
    // The call ends first, while the session is still listed and whole, so that the handlers of
    // its end can read the address and contact for the history.
    if (MediaEngine::CallBase* call = session->getCall().data())
        call->setCallState(MediaEngine::CallBase::Ended);
    // A receiver of the call's end may have ended the session meanwhile.
    if (session->hasEnded())
        return;
    // Receivers of the announcement still find the session in the list; those of sessionRemoved no
    // longer do.
    session->announceDestruction();
    m_Sessions.removeOne(session);
    // The set holds bare pointers. An entry left behind could match a later session created at the
    // same place in memory and shield it from the session limit.
    m_Replied.remove(session);
    emit sessionRemoved(session);
    // This may run inside the delivery of a signal that carries the session (sessionCreated to a
    // session watcher, a call's end): the receivers still to come find it, ended.
    session->deleteLater();
}

void CommsSessionController::endAllSessions()
{
    // Newest first; one already announcing its end is on its way out.
    for (;;) {
        // The search starts over in each round, because receivers of the signals may add or end
        // sessions and would upset a running index.
        CommunicationSession* next = nullptr;
        for (int i = m_Sessions.size() - 1; i >= 0 && !next; --i) {
            if (!m_Sessions.at(i)->hasEnded())
                next = m_Sessions.at(i);
        }
        if (!next)
            return;
        endSession(next);
    }
}

void CommsSessionController::closeLastSessionWithChatOnly()
{
    // Goes from the newest back and ends one session at most. One that also has a call or is a
    // group does not count as chat only.
    for (int i = m_Sessions.size() - 1; i >= 0; --i) {
        if (m_Sessions.at(i)->getState() == CommunicationSession::Chat && !m_Sessions.at(i)->hasEnded()) {
            endSession(m_Sessions.at(i));
            return;
        }
    }
}

// To be called for a session that is already listed and has gone over the limit. It closes one
// chat at most, which can be the arriving one itself, and if none may be closed the session simply
// stays.
void CommsSessionController::makeRoomFor(CommunicationSession* arriving)
{
    if (!arriving || arriving->hasEnded() || !m_Sessions.contains(arriving))
        return;
    if (CommunicationSession* leaving = sessionGivingWay(arriving))
        turnAway(leaving);
    else
        ORQ_LOG(2) << "Session limit: " << arriving->address() << " goes over it, no chat can give way";
}

bool CommsSessionController::isContactsSession(const CommunicationSession* session) const
{
    const Utils::SharedPointer<Contacts::Contacts> contacts
        = m_Session ? m_Session->contactsManager() : Utils::SharedPointer<Contacts::Contacts>();
    const Contacts::IContact* contact = session->getContact();
    return contact && contacts && contacts->isListed(contact);
}

// Only a plain one-to-one chat begun by the peer may be closed without asking. Calls, groups and
// anything the user opened are exempt.
bool CommsSessionController::isClosableChat(const CommunicationSession* session) const
{
    return !session->hasEnded() && session->isIncoming() && session->getState() == CommunicationSession::Chat;
}

// Picks who leaves, in three steps. A chat arriving from someone outside the contact list goes
// itself. Otherwise the longest idle chat goes. If there is none, even a contact's arriving chat
// is closed, and null is left for arrivals that may not be closed, such as calls.
CommunicationSession* CommsSessionController::sessionGivingWay(CommunicationSession* arriving) const
{
    const bool closable = isClosableChat(arriving);
    if (closable && !isContactsSession(arriving))
        return arriving;
    if (CommunicationSession* idle = idleChat(arriving))
        return idle;
    return closable ? arriving : nullptr;
}

// Looks for a chat from someone not in the contact list that the user has never replied to, and
// takes the one whose last message is oldest. With last messages at 9:00 and 9:30 the first is
// chosen; on a tie the one earlier in the list stays chosen.
CommunicationSession* CommsSessionController::idleChat(const CommunicationSession* except) const
{
    CommunicationSession* idle = nullptr;
    for (CommunicationSession* session : m_Sessions) {
        if (session == except || !isClosableChat(session) || m_Replied.contains(session) || isContactsSession(session))
            continue;
        if (!idle || session->lastMessageTime() < idle->lastMessageTime())
            idle = session;
    }
    return idle;
}

// An open chat with the person needs no new place, and otherwise an idle one must be there to give
// up its own.
bool CommsSessionController::canOpenChatAtLimit(const QString& address) const
{
    return chatWith(address.trimmed()) || idleChat(nullptr);
}

// Groups are left out because held messages are filed under a single peer's address.
void CommsSessionController::holdUnreadMessages(CommunicationSession* session)
{
    ChatInterface* chat = session && !session->isGroup() ? session->getChat() : nullptr;
    if (chat && m_Sessions.contains(session))
        holdMessages(session->address(), chat->getChatModel()->getUnreadMessages());
}

// The messages must be collected before the session ends, since they live in its chat. The address
// and name are copied at the start for the signal sent after the end.
void CommsSessionController::turnAway(CommunicationSession* session)
{
    const QString address = session->address();
    const Contacts::IContact* contact = session->getContact();
    const QString name = contact && !contact->displayName().isEmpty() ? contact->displayName() : address;
    holdUnreadMessages(session);
    ORQ_LOG(2) << "Session limit: chat with " << address << " closed, its unread messages held";
    endSession(session);
    emit chatTurnedAway(address, name);
}

// Keeps unread messages for a chat to come, within three bounds: so many per peer, so many peers,
// so many in all. m_HeldMessages, m_HeldPeers and m_HeldMessageCount describe the same messages
// and must change together; deliverHeldMessages undoes all three.
void CommsSessionController::holdMessages(const QString& address, const QVector<Data::Message::Data>& messages)
{
    if (messages.isEmpty())
        return;
    const QString key = address.toLower();
    // Taken out and put back at the end, so the list runs from the peer who has been silent
    // longest to the latest writer.
    m_HeldPeers.removeOne(key);
    m_HeldPeers.append(key);
    QVector<Data::Message::Data>& held = m_HeldMessages[key];
    held += messages;
    m_HeldMessageCount += messages.size();
    // The oldest messages are at the front and go first: three over the bound means dropped is 3
    // and the first three leave. They are handed to forgetKept before they are removed here.
    if (held.size() > KHeldMessagesPerPeer) {
        const int dropped = held.size() - KHeldMessagesPerPeer;
        forgetKept(key, held.mid(0, dropped));
        held.remove(0, dropped);
        m_HeldMessageCount -= dropped;
        ORQ_LOG(3) << dropped << " held messages of " << key << " dropped: too many from one peer";
        emit heldMessagesDropped(key, dropped);
    }
    // The peer who wrote last stays: one peer's share is far below the whole.
    while (m_HeldPeers.size() > KHeldPeers || m_HeldMessageCount > KHeldMessages) {
        // Here a whole peer goes at once, the one silent longest, until both remaining bounds
        // hold.
        const QString peer = m_HeldPeers.takeFirst();
        const QVector<Data::Message::Data> gone = m_HeldMessages.take(peer);
        forgetKept(peer, gone);
        const int dropped = gone.size();
        m_HeldMessageCount -= dropped;
        ORQ_LOG(3) << dropped << " held messages of " << peer << " dropped: too many waiting";
        emit heldMessagesDropped(peer, dropped);
    }
}

// A message the service lets go of is not kept on this computer either, where the chat kept it
// when it came.
void CommsSessionController::forgetKept(const QString& address, const QVector<Data::Message::Data>& messages)
{
    if (Simulation::CommsStore* store = m_Session ? m_Session->commsStore() : nullptr)
        store->forget(address, messages);
}

// The held messages arrive unread, with the times they were sent.
void CommsSessionController::deliverHeldMessages(CommunicationSession* session)
{
    const QString key = session->address().toLower();
    // Taken out before delivery, so the messages are handed over once, and the count and the peer
    // list are brought into line straight away.
    const QVector<Data::Message::Data> held = m_HeldMessages.take(key);
    m_HeldMessageCount -= held.size();
    m_HeldPeers.removeOne(key);
    ChatInterface* chat = session->getChat();
    if (held.isEmpty() || !chat)
        return;
    ORQ_LOG(2) << held.size() << " held messages of " << session->address() << " delivered";
    // Goes through the normal path for incoming messages, so the session's last message time
    // becomes the time of the last held message and not that of the delivery.
    for (const Data::Message::Data& message : held)
        chat->receiveMessage(message.sender, message.text, message.localTime);
}

void CommsSessionController::followReplies(CommunicationSession* session)
{
    // One reply is enough to keep the chat from being chosen as idle until endSession forgets it.
    // The bare pointer can be captured because the chat is a child of the session and cannot send
    // after it.
    if (ChatInterface* chat = session->getChat())
        connect(chat, &ChatInterface::messageSent, this, [this, session] { m_Replied.insert(session); });
}

void CommsSessionController::handleActivateSessionOfCall(int callId)
{
    // The id is matched against open sessions only, so a call whose session is ending cannot be
    // brought forward.
    for (CommunicationSession* session : qAsConst(m_Sessions)) {
        const MediaEngine::CallBasePtr call = session->getCall();
        if (!session->hasEnded() && call && call->getCallId() == callId) {
            emit sessionReady(session);
            return;
        }
    }
    ORQ_LOG(3) << "No open session with call " << callId << " to activate";
}

void CommsSessionController::setApiCommunicationControls(bool shown)
{
    ORQ_LOG(2) << "An add-in " << (shown ? "shows" : "no longer shows") << " the call controls";
    m_ApiCommunicationControls = shown;
}

void CommsSessionController::preferencesChanged()
{
    ORQ_LOG(1) << "Preferences changed";
}

// Joins two sessions by transfer or conference. Both must be listed and different; in either case
// the target's own call is ended once its peer has been passed to the first session.
void CommsSessionController::handleAction(int action, CommunicationSession* session, CommunicationSession* target)
{
    if (!session || !target || session == target || !m_Sessions.contains(session) || !m_Sessions.contains(target)) {
        ORQ_LOG(3) << "No two sessions of this user for action " << action;
        return;
    }
    const QString identity;
    switch (action) {
    case TransferTo:
        // Asked before anything is changed, so a refusal leaves both calls as they are.
        if (!session->canTransferWith(target, identity)) {
            ORQ_LOG(3) << "Transfer refused";
            return;
        }
        // The two far ends are joined; the user leaves both calls.
        if (session->transferCall(target->address()))
            target->getCall()->end(true);
        return;
    case ConferenceWith: {
        // No option at all, a result of 0, means that the two cannot be brought together.
        if (session->getConferencingOptions(target, identity) == 0) {
            ORQ_LOG(3) << "Conference refused";
            return;
        }
        const Contacts::IContact* contact = target->getContact();
        // The peer is named by contact id where there is one, and by address in any case, so
        // someone outside the contact list can join too.
        session->addParticipants(contact ? QString::number(contact->getId()) : QString(), target->address());
        // The target's peer now talks in the conference; its own call ends.
        target->getCall()->end(true);
        return;
    }
    default:
        ORQ_LOG(3) << "Unknown session action " << action;
        return;
    }
}

// An empty uri matches nothing; otherwise an action without the property would hit any session
// that has no uri either.
CommunicationSession* CommsSessionController::sessionWithUri(
    const QString& uri, const CommunicationSession* except) const
{
    for (CommunicationSession* session : m_Sessions) {
        if (session != except && !session->hasEnded() && !uri.isEmpty() && session->uri() == uri)
            return session;
    }
    return nullptr;
}

void CommsSessionController::handleCommsCustomActions()
{
    // Works only as a slot of a QAction: the two sessions are named by uris in its properties, and
    // the kind of action is the number in its data. A direct call has no sender and is ignored.
    const auto* action = qobject_cast<const QAction*>(sender());
    if (!action) {
        ORQ_LOG(3) << "No action to handle";
        return;
    }
    // Two calls with one peer share a uri: the originator is the first of them, the target the other.
    CommunicationSession* session
        = sessionWithUri(action->property(getOriginatorKey().toLatin1().constData()).toString(), nullptr);
    CommunicationSession* target
        = sessionWithUri(action->property(getDestinationKey().toLatin1().constData()).toString(), session);
    handleAction(action->data().toInt(), session, target);
}

void CommsSessionController::pushCallToExecutive()
{
    // The action may be missing here, unlike in handleCommsCustomActions; then the executive comes
    // from the call itself.
    const auto* action = qobject_cast<const QAction*>(sender());
    const Utils::SharedPointer<Contacts::Contacts> contacts = m_Session ? m_Session->contactsManager() : nullptr;
    auto* executives = contacts
        ? qobject_cast<Models::ExecutiveContacts*>(contacts->getModel(Contacts::Contacts::Executives))
        : nullptr;
    if (!executives) {
        ORQ_LOG(3) << "No executive to push a call to";
        return;
    }
    // An action names the executive; without one the first executive call goes back to its own.
    const Utils::SharedPointer<Contacts::IContact> named
        = action ? contacts->lookupContact(action->data().toString(), false, true) : nullptr;
    // Takes the first session that fits and stops, so one request pushes one call at most.
    for (CommunicationSession* session : qAsConst(m_Sessions)) {
        const MediaEngine::CallBasePtr call = session->hasEnded() ? MediaEngine::CallBasePtr() : session->getCall();
        // A desk-phone call is the desk phone's to push (the call's own pushToExecutive).
        if (!call || !call->isExecutiveCall() || call->getCallType() == MediaEngine::CallBase::Vek)
            continue;
        const Utils::SharedPointer<Contacts::IContact> executive
            = contacts->lookupContact(UTQS(call->getExecutiveUri(), false), false, true);
        // With an action, the call must belong to the executive it names. A name that finds no
        // contact leaves null, which equals no executive found here, so nothing is pushed.
        if (executive && (!action || executive == named)) {
            executives->pushCallToExecutive(session, executive.data());
            return;
        }
    }
    ORQ_LOG(3) << "No executive call to push";
}

} // namespace Controllers
} // namespace Orq
