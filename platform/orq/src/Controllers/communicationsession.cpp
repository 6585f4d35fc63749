/*
 * Keeps one conversation with a person or room and holds its chat, call, desktop share and waiting
 * guests together, with a bit mask recording which media are in use. Changes go out as signals,
 * and many of them also refresh the actions the session offers. The contact is looked up on demand
 * from a card contact or the address, so it can be null. Calls, shares and guest contacts that are
 * dropped go through deleteLater, because one of them may still be emitting. Closing is left to
 * the parent controller when there is one.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/FtController.h>
#include <Orq/Controllers/YrmHandler.h>

#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Services/Xmpp/XmppJidValidator.h>
#include <Orq/Webcollab/WebcollabNew.h>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "MediaEngine/callmetatypes.h"
#include "orqlog.h"

namespace Orq {
namespace Controllers {

// The initial state is stored directly, so no sessionStateChanged goes out for it.
CommunicationSession::CommunicationSession(uint state, QObject* parent)
    : Actions::Source(parent)
    , m_State(state)
{
    // What the session's actions may do follows its media.
    connect(this, &CommunicationSession::sessionStateChanged, this, &Source::actionsChanged);
    connect(this, &CommunicationSession::callStateChanged, this, &Source::actionsChanged);
    connect(this, &CommunicationSession::videoStateChanged, this, &Source::actionsChanged);
    connect(this, &CommunicationSession::callChanged, this, &Source::actionsChanged);
    connect(this, &CommunicationSession::chatActiveChanged, this, &Source::actionsChanged);
    connect(this, &CommunicationSession::hubShownChanged, this, &Source::actionsChanged);
    connect(this, &CommunicationSession::contactChanged, this, &Source::actionsChanged);
    // Once the end is announced, contacts() returns an empty list, so the actions must be worked
    // out again.
    connect(this, &CommunicationSession::aboutToBeDestroyed, this, &Source::actionsChanged);
    MediaEngine::registerCallMetaTypes();
    // Created before anything else can use it: setContacts() and the conference methods
    // dereference this list without a null check, unlike m_Chat, which may be missing.
    m_Participants = new Models::CommsSessionParticipants(this);
    connect(m_Participants, &Models::CommsSessionParticipants::participantUpdated, this,
        &CommunicationSession::participantUpdated);
    connect(m_Participants, &Models::CommsSessionParticipants::participantAdded, this,
        &CommunicationSession::participantUpdated);
    connect(m_Participants, &Models::CommsSessionParticipants::participantRemoved, this,
        &CommunicationSession::participantUpdated);
    // A session becomes a group with its state or when its call grows into a conference.
    connect(this, &CommunicationSession::sessionStateChanged, this, &CommunicationSession::isGroupChanged);
    connect(this, &CommunicationSession::callChanged, this, &CommunicationSession::isGroupChanged);
    // setState() does not run for the initial state, so a session born with the Chat bit gets its
    // chat here.
    if (m_State & Chat)
        ensureChat();
}

CommunicationSession::~CommunicationSession()
{
    // Does nothing if the end was announced earlier. Otherwise listeners hear of it here, when any
    // derived part of the object is already gone but the members of this class still exist.
    announceDestruction();
}

void CommunicationSession::announceDestruction()
{
    if (m_DestructionAnnounced)
        return;
    // Set before the signal, so that a listener calling contacts() already gets an empty list and
    // a nested call returns at once.
    m_DestructionAnnounced = true;
    emit aboutToBeDestroyed();
}

// The mask replaces the old one as a whole, so callers must pass every bit that is to stay.
// Clearing the Chat bit does not delete the chat object.
void CommunicationSession::setState(uint state, bool incoming, bool transferred)
{
    // Only the mask counts: a call that differs just in incoming or transferred is dropped without
    // a signal.
    if (state == m_State)
        return;
    const uint old = m_State;
    m_State = state;
    // The chat is made before sessionStateChanged goes out, so listeners that see the Chat bit
    // also find a chat.
    if (state & Chat)
        ensureChat();
    ORQ_LOG(2) << "communication session state " << old << " -> " << state;
    emit sessionStateChanged(this, old, state, incoming, transferred);
}

QList<Contacts::IContact*> CommunicationSession::contacts() const
{
    Contacts::IContact* contact = getContact();
    if (!contact || m_DestructionAnnounced)
        return {};
    return {contact};
}

// Repeated calls keep the first chat, which the session owns as its parent.
void CommunicationSession::ensureChat()
{
    if (m_Chat)
        return;
    m_Chat = new ChatInterface(this);
    Models::CommsSessionParticipants* participants = m_Chat->getParticipants();
    connect(participants, &Models::CommsSessionParticipants::participantAdded, this,
        &CommunicationSession::participantUpdated);
    connect(participants, &Models::CommsSessionParticipants::participantRemoved, this,
        &CommunicationSession::participantUpdated);
    connect(participants, &Models::CommsSessionParticipants::participantNameChanged, this,
        &CommunicationSession::participantUpdated);
    // The contact store may come before or after the chat. A store that is already set is handed
    // over here; a later one arrives through setContacts().
    if (m_Contacts)
        participants->setContacts(m_Contacts);
}

void CommunicationSession::setContacts(Utils::SharedPointer<Contacts::Contacts> contacts)
{
    m_Contacts = contacts;
    m_Participants->setContacts(contacts);
    // The people of a room are contacts too: their menus act on them.
    if (m_Chat)
        m_Chat->getParticipants()->setContacts(contacts);
}

// Tries three sources in order: the card contact, the store's entry for the address, and for a
// my-room session the owner named in the room's address. Callers must expect null.
Contacts::IContact* CommunicationSession::getContact() const
{
    if (m_CardContact)
        return m_CardContact;
    if (!m_Contacts || m_Address.isEmpty())
        return nullptr;
    // Someone the list does not hold has the temporary contact the store keeps for the address.
    Contacts::IContact* contact = m_Contacts->getCreateContact(m_Address, false, false);
    // A room is named after the person whose room it is.
    if (!contact && m_MyRoomSession) {
        const QString owner
            = Services::Xmpp::XmppJidValidator::getRoomJidPart(m_Address, Services::Xmpp::XmppJidValidator::OwnerJid);
        if (!owner.isEmpty())
            contact = m_Contacts->getContactByJid(owner);
    }
    return contact;
}

// Only a card contact with id 0 counts. A contact found through the address is not considered.
bool CommunicationSession::isOwnContactSession() const
{
    return m_CardContact && m_CardContact->getId() == 0;
}

// Takes ownership of the call; null just drops the current one. Setting the same call again does
// nothing, so its signals are not connected twice.
void CommunicationSession::setCall(MediaEngine::CallBase* call)
{
    if (call == m_Call.data())
        return;
    // The old call may be the sender of the signal that led here: it goes on a later turn.
    if (MediaEngine::CallBase* old = m_Call.data()) {
        // Cut off first, so that late signals of the old call no longer reach the session while it
        // waits for deletion.
        disconnect(old, nullptr, this, nullptr);
        old->deleteLater();
    }
    if (call) {
        call->setParent(this);
        connect(call, &MediaEngine::CallBase::callStateChanged, this, &CommunicationSession::onCallStateChanged);
        // The call's own signal carries only the state, so the lambda adds which call it came
        // from.
        connect(call, &MediaEngine::CallBase::videoStateChanged, this,
            [this, call](int state) { emit videoStateChanged(call, state); });
        connect(call, &MediaEngine::CallBase::opened, this, &CommunicationSession::opened);
        connect(call, &MediaEngine::CallBase::closed, this, &CommunicationSession::closed);
        connect(call, &MediaEngine::CallBase::callRecordingStateChanged, this,
            &CommunicationSession::callRecordingStateChanged);
    }
    // Stored before callChanged goes out, so that listeners asking for the call or for group
    // status see the new one.
    m_Call = call;
    emit callChanged();
    if (call && !call->isIncoming() && call->getCallState() == MediaEngine::CallBase::Calling) {
        // The far end is alerted once the call has left this machine.
        QPointer<MediaEngine::CallBase> guard(call);
        QTimer::singleShot(0, this, [this, guard] {
            // By the next turn the call may have been deleted, replaced by another or moved past
            // Calling; in each case ringing would be wrong.
            if (guard && guard == m_Call.data() && guard->getCallState() == MediaEngine::CallBase::Calling)
                emit ringing(m_Call);
        });
    }
}

bool CommunicationSession::callActive() const
{
    return m_Call && m_Call->isActive();
}

bool CommunicationSession::vekCallActive() const
{
    // Also proves that m_Call is not null before its type is read.
    if (!callActive())
        return false;
    const int type = m_Call->getCallType();
    return type == MediaEngine::CallBase::Vek || type == MediaEngine::CallBase::VekConference;
}

bool CommunicationSession::isOnlyAudioCall() const
{
    // The mask must be exactly Call. A voice call with a chat beside it, Call | Chat, gives false
    // although no video runs.
    return m_State == Call && m_Call && !m_Call->isVideo();
}

void CommunicationSession::setHasAssociatedFirstCall(bool associated)
{
    if (associated == m_HasAssociatedFirstCall)
        return;
    m_HasAssociatedFirstCall = associated;
    emit hasAssociatedFirstCallChanged();
}

void CommunicationSession::setChatActive(bool active)
{
    if (active == m_ChatActive)
        return;
    m_ChatActive = active;
    emit chatActiveChanged();
}

void CommunicationSession::setHubShown(bool shown)
{
    if (shown == m_HubShown)
        return;
    m_HubShown = shown;
    emit hubShownChanged();
}

// Has three outcomes: without the Chat bit only the active flag drops, a session with nothing but
// chat closes entirely, and one with other media closes just its chat.
void CommunicationSession::closeChat()
{
    setChatActive(false);
    if (!(m_State & Chat))
        return;
    // Group is not a medium of its own, so it is masked out too. Chat | Group leaves 0 and ends
    // the session; Chat | Call leaves Call and the session goes on.
    if ((m_State & ~uint(Chat | Group)) == 0) {
        ORQ_LOG(2) << "chat-only session closed with its chat";
        // Must come before close(), while the session is still there to hand over its unread
        // messages.
        if (auto* controller = qobject_cast<CommsSessionController*>(parent()))
            controller->holdUnreadMessages(this);
        close();
        return;
    }
    if (m_Chat)
        m_Chat->close();
    else
        setState(m_State & ~uint(Chat), m_Incoming);
}

QObject* CommunicationSession::getWebCollab() const
{
    return m_WebCollab;
}

// Every state but Idle and Ended counts as active, so a paused share and one the user only views
// do too.
bool CommunicationSession::webCollabActive() const
{
    return m_WebCollab && m_WebCollab->getState() != Webcollab::WebcollabNew::Idle
        && m_WebCollab->getState() != Webcollab::WebcollabNew::Ended;
}

// The session becomes the parent of the new share. Its handler is created before webCollabChanged
// goes out, so listeners find both.
void CommunicationSession::setWebCollab(Webcollab::WebcollabNew* webCollab)
{
    if (webCollab == m_WebCollab)
        return;
    if (m_WebCollab)
        m_WebCollab->deleteLater();
    m_WebCollab = webCollab;
    if (webCollab) {
        webCollab->setParent(this);
        m_YrmHandler = new YrmHandler(m_SessionOwner, webCollab);
    }
    emit webCollabChanged();
}

// Goes through setWebCollab(), so a share made here also gets its handler and is announced. The
// session keeps ownership of the returned object.
Webcollab::WebcollabNew* CommunicationSession::ensureWebCollab()
{
    if (!m_WebCollab) {
        setWebCollab(new Webcollab::WebcollabNew(this));
    }
    return m_WebCollab;
}

void CommunicationSession::openShareSelector()
{
    // The share and its handler must exist before the selector is requested, since receivers may
    // use them at once.
    ensureWebCollab();
    emit openYrmShareSelector();
}

QObject* CommunicationSession::getYrmHandler() const
{
    return m_YrmHandler;
}

void CommunicationSession::closeWebcollab()
{
    if (!m_WebCollab) {
        ORQ_LOG(1) << "no share to close";
        return;
    }
    // Only stops the share; the object stays with the session and ensureWebCollab() returns it
    // again.
    m_WebCollab->stop();
}

// Resumes a paused share, leaves a running one of the user alone, and otherwise opens the
// selector.
void CommunicationSession::startWebCollab()
{
    Webcollab::WebcollabNew* share = m_WebCollab;
    // Tested before the check for a running share, because a paused share is active too and would
    // be turned away there.
    if (share && share->getState() == Webcollab::WebcollabNew::SharePaused) {
        if (auto* handler = qobject_cast<YrmHandler*>(m_YrmHandler.data()))
            handler->start();
        return;
    }
    // Viewing is active but is someone else's share, so it does not keep the user from choosing
    // one to present.
    if (share && webCollabActive() && share->getState() != Webcollab::WebcollabNew::Viewing) {
        ORQ_LOG(2) << "A share of the user runs already in " << address();
        return;
    }
    ORQ_LOG(2) << "Desktop share added to the session with " << address();
    openShareSelector();
}

void CommunicationSession::setAllowedToInvite(bool allowed)
{
    if (allowed == m_AllowedToInvite)
        return;
    m_AllowedToInvite = allowed;
    emit allowedToInviteChanged();
}

void CommunicationSession::acceptChat()
{
    m_ChatAccepted = true;
}

void CommunicationSession::onCallStateChanged(MediaEngine::CallBase* call, int state)
{
    // Each state is passed on first, so listeners hear of Ended while the call is still attached
    // to the session.
    emit callStateChanged(call, state);
    if (state != MediaEngine::CallBase::Ended)
        return;
    // The call is still emitting; it goes on a later turn.
    QTimer::singleShot(0, this, &CommunicationSession::finishCall);
}

// A session that held nothing but the call ends with it; otherwise the session goes on without it.
void CommunicationSession::finishCall()
{
    // Checked again because a turn has passed: the session may be ending, or a new call may have
    // taken the place of the ended one.
    if (m_DestructionAnnounced || !m_Call || m_Call->getCallState() != MediaEngine::CallBase::Ended)
        return;
    // Call | Group leaves 0, so the session closes. Call | Chat leaves Chat, so only the call is
    // removed.
    if ((m_State & ~uint(Call | Group)) == 0) {
        close();
        return;
    }
    // The call goes before the state changes, so listeners of sessionStateChanged no longer find
    // the ended call.
    setCall(nullptr);
    setState(m_State & ~uint(Call), m_Incoming);
}

void CommunicationSession::setLastMessage(const QString& text, const QDateTime& sent)
{
    m_LastMessage = text;
    m_LastMessageTime = sent;
    emit lastMessageChanged();
}

void CommunicationSession::handleNewGuestRequestAccepted(const QString& jid)
{
    ORQ_LOG(2) << "guest let in: " << jid;
    // The answer is recorded even if the guest has no pending request any more.
    m_GuestAnswers.append({jid, true});
    const auto guest = std::find_if(m_PendingGuests.cbegin(), m_PendingGuests.cend(),
        [&jid](const Contacts::IContact* pending) { return pending->imAddress() == jid; });
    if (guest == m_PendingGuests.cend()) {
        ORQ_LOG(3) << "No request of the guest to let in: " << jid;
        return;
    }
    // The name is copied first, because settling takes the contact off the list, which invalidates
    // the iterator.
    const QString name = (*guest)->displayName();
    settleGuestRequest(jid);
    // The guest comes into the session's chat, whose people a room lists.
    if (Models::CommsSessionParticipants* people = m_Chat ? m_Chat->getParticipants() : m_Participants)
        people->guestAccepted(jid, name);
}

void CommunicationSession::handleNewGuestRequestRejected(const QString& jid)
{
    ORQ_LOG(2) << "guest turned away: " << jid;
    m_GuestAnswers.append({jid, false});
    // Unlike an accepted guest, a rejected one is not entered in any participant list.
    settleGuestRequest(jid);
}

// The session owns the contact made here, and settleGuestRequest() later releases it.
Contacts::IContact* CommunicationSession::simulateGuestRequest(const QString& displayName, const QString& jid)
{
    auto* guest = new Contacts::IContact(this);
    Contacts::ContactInfo info;
    info.displayName = displayName;
    info.imAddress = jid;
    guest->setInfo(info);
    // Listed before the notification, so that a receiver answering at once finds the request.
    m_PendingGuests.append(guest);
    ORQ_LOG(2) << "guest asks to join: " << jid;
    emit showGuestNotification(this, Contacts::ContactPtr(guest));
    return guest;
}

void CommunicationSession::withdrawGuestRequest(const QString& jid)
{
    ORQ_LOG(2) << "guest gave up asking: " << jid;
    settleGuestRequest(jid);
}

QList<Contacts::IContact*> CommunicationSession::pendingGuests() const
{
    return m_PendingGuests;
}

// The request is off the list at once; the guest's contact goes on a later turn, so that the
// receivers of the signal being delivered (the toaster that answered) still find it.
void CommunicationSession::settleGuestRequest(const QString& jid)
{
    for (int i = 0; i < m_PendingGuests.size(); ++i) {
        Contacts::IContact* guest = m_PendingGuests.at(i);
        if (guest->imAddress() != jid)
            continue;
        // Removing while looping by index is fine because the method returns right after. If two
        // requests share a jid, only the first is settled.
        m_PendingGuests.removeAt(i);
        emit hideGuestNotification(this, Contacts::ContactPtr(guest));
        guest->deleteLater();
        return;
    }
}

// Needs a parent controller, a known contact and an existing regular file. A URL that is not local
// gives an empty path and so fails the file check. The result is that of sendFile().
bool CommunicationSession::transferFile(const QUrl& url)
{
    auto* controller = qobject_cast<CommsSessionController*>(parent());
    FtController* transfers = controller ? FtController::forSession(controller->sessionManager()) : nullptr;
    Contacts::IContact* peer = getContact();
    const QString path = url.toLocalFile();
    if (!transfers || !peer || !QFileInfo(path).isFile()) {
        ORQ_LOG(3) << "file not sent: " << path;
        return false;
    }
    return transfers->sendFile(peer, path);
}

// A session without a controller as parent deletes itself on a later turn, so callers further up
// the stack can still finish.
void CommunicationSession::close()
{
    if (auto* controller = qobject_cast<CommsSessionController*>(parent()))
        controller->endSession(this);
    else
        deleteLater();
}

QObject* CommunicationSession::callObject() const
{
    return m_Call.data();
}

QObject* CommunicationSession::contactObject() const
{
    return getContact();
}

QObject* CommunicationSession::chatObject() const
{
    return m_Chat;
}

} // namespace Controllers
} // namespace Orq
