// The hub panel of a session and the context document its page receives.
#include "Utils/Base/app_logging.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/contact_card_data.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Utils/JsonBuilder.h>
#include <Orq/Webcollab/WebcollabNew.h>

namespace Utils {

using Orq::Contacts::IContact;
using Orq::Controllers::CommunicationSession;

namespace {

// These keys also steer setProfile, which picks its naming rule by comparing the profile with
// KUserProfile.
const QString KUserProfile = QStringLiteral("user_profile");
const QString KBuddyProfile = QStringLiteral("buddy_profile");

// A held call, one being held or resumed, and one resumed.
enum HubCallState { HeldA = 7, HeldB = 8, HeldC = 9, Resumed = 10 };

// The hiragana name is used only if both parts are there, joined as "first,last" without a space;
// with just one part the display name is taken.
QString nameOf(const IContact* contact)
{
    const QString first = contact->hiraganaFirstName();
    const QString last = contact->hiraganaLastName();
    if (!first.isEmpty() && !last.isEmpty())
        return QStringLiteral("%1,%2").arg(first, last);
    return contact->displayName();
}

// The first number that is not empty wins, in the order of the list, so a contact with only a
// mobile and a home number yields the mobile one. Empty if there is none.
QString firstNumberOf(const IContact* contact)
{
    const QString numbers[]
        = {contact->phoneNumber(), contact->workPhone(), contact->mobilePhone(), contact->homePhone()};
    for (const QString& number : numbers)
        if (!number.isEmpty())
            return number;
    return QString();
}

// Identifies the contact by the first value it has: IM address, then vq user ID, then email, then
// a phone number. The result is empty if the contact has none of these.
QString contextIdOf(const IContact* contact)
{
    if (!contact->imAddress().isEmpty())
        return contact->imAddress();
    if (!contact->vqUserID().isEmpty())
        return contact->vqUserID();
    if (!contact->email().isEmpty())
        return contact->email();
    return firstNumberOf(contact);
}

QString sipOf(const IContact* contact)
{
    return contact->getContactProperty(IContact::LineAddress).toString();
}

// The numbers by type; a type the contact lacks leaves its key as it was.
void setNumbers(Orq::Utils::JsonBuilder& builder, const QString& prefix, const IContact* contact)
{
    const struct
    {
        const char* key;
        QString number;
    } numbers[] = {{"_phone_work", contact->workPhone()}, {"_phone_mobile", contact->mobilePhone()},
        {"_phone_personal", contact->homePhone()}};
    for (const auto& number : numbers)
        if (!number.number.isEmpty())
            builder.set(prefix + QLatin1String(number.key), number.number);
}

// shownName: the name the session's other views give the person, where it differs from the contact's.
void setProfile(Orq::Utils::JsonBuilder& builder, const QString& profile, const IContact* contact, bool withName,
    const QString& shownName = QString())
{
    builder.set(QStringList{profile, QStringLiteral("jid")}, contact->imAddress());
    // The user's own profile goes by nameOf. The other person's shows shownName if given, else the
    // display name, and never the hiragana form.
    if (withName)
        builder.set(QStringList{profile, QStringLiteral("name")},
            profile == KUserProfile   ? nameOf(contact)
                : shownName.isEmpty() ? contact->displayName()
                                      : shownName);
    builder.set(QStringList{profile, QStringLiteral("email")}, contact->email());
}

} // namespace

// Contact 0 is the user. The result is null without a session manager or its contacts, so callers
// check it or require it.
const IContact* CommunicationSessionUiData::ownContact() const
{
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
        = m_SessionManager ? m_SessionManager->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    return contacts ? contacts->getContact(0) : nullptr;
}

// The hub is for a session with one known contact. Groups are ruled out by the session's own
// answer and by its state bit, and personal rooms and calls to bridges are ruled out too.
bool CommunicationSessionUiData::hubPossible() const
{
    return m_Session && m_Session->getContact() && !m_Session->isGroup() && !m_Session->isMyRoomSession()
        && !(m_Session->getState() & CommunicationSession::Group) && !isBridgeSession();
}

// A root that is not empty marks the document as built, so a further call at most announces it
// again. sessionChangedHubJsonNotNeeded empties the root, after which this method builds it anew.
void CommunicationSessionUiData::initializeHubJson(bool notify)
{
    if (!m_HubJsonRoot.isEmpty()) {
        if (notify)
            emit contextualJsonChanged();
        return;
    }
    APP_LOG(2) << "Initializing hub json for " << static_cast<const void*>(this);
    if (m_Session) {
        // The document can be released and built again during one session, and the earlier
        // connections survive that; the unique type keeps each slot from running twice for a
        // signal.
        CHECKED_CONNECT(m_Session, &CommunicationSession::contactChanged, this,
            &CommunicationSessionUiData::onHubJsonModified, Qt::UniqueConnection);
        CHECKED_CONNECT(m_Session, &CommunicationSession::callStateChanged, this,
            &CommunicationSessionUiData::onHubCallStateChanged, Qt::UniqueConnection);
    }
    if (const IContact* own = ownContact())
        CHECKED_CONNECT(
            own, &IContact::changed, this, &CommunicationSessionUiData::onHubJsonModified, Qt::UniqueConnection);

    Orq::Utils::JsonBuilder builder(m_HubJsonRoot);
    builder.set(QStringLiteral("type"), QStringLiteral("gadget"));
    builder.set(QStringLiteral("subType"), QStringLiteral("expanded"));
    // Lays down empty fields so that the page finds the keys even where no value follows. The
    // buddy gets no empty name here because setProfile supplies it.
    for (const QString& profile : {KUserProfile, KBuddyProfile}) {
        if (profile == KUserProfile)
            builder.set(QStringList{profile, QStringLiteral("name")}, QString());
        builder.set(QStringList{profile, QStringLiteral("phone")}, QString());
        builder.set(QStringList{profile, QStringLiteral("avatar")}, QString());
        for (const char* part : {"street", "city", "state", "country", "postal"})
            builder.set(QStringList{profile, QStringLiteral("address"), QLatin1String(part)}, QString());
    }
    // Has to come after the fields above, since it requires a root that is not empty. It also
    // replaces the "gadget" type, which the chat, call and share steps set afresh.
    onHubJsonModified();
}

// Refills the whole document from the contacts and the current session state. It runs as a slot
// when a contact changes and directly from initializeHubJson, and the two cases can end in
// different signals.
void CommunicationSessionUiData::onHubJsonModified()
{
    APP_ASSERT(m_Session);
    // While a new contact is being entered in a session with no activity, the document is left as
    // it is.
    if (m_Session->getState() == 0 && m_ContactCardData
        && m_ContactCardData->getMode() == Orq::Utils::ContactCardModes::AddMode)
        return;
    const IContact* contact = m_Session->getContact();
    // A session that has lost its contact or become a group gives up the document and the hub with
    // it.
    if (!contact || !hubPossible()) {
        sessionChangedHubJsonNotNeeded();
        return;
    }
    APP_CHECK(!m_HubJsonRoot.isEmpty());
    const IContact* own = ownContact();
    APP_ASSERT(own);

    Orq::Utils::JsonBuilder builder(m_HubJsonRoot);
    builder.set(QStringLiteral("vqId"), own->vqUserID());
    builder.set(QStringLiteral("contextId"), contextIdOf(contact));
    builder.set(QStringList{KUserProfile, QStringLiteral("email")}, own->email());
    builder.set(QStringList{KUserProfile, QStringLiteral("jid")}, own->imAddress());
    setProfile(builder, KBuddyProfile, contact, true, m_PeerName);
    const uint state = m_Session->getState();
    // With 0 as the old state, whatever is active counts as just begun: a running share gives
    // "shareStarted", never "shareUpdate", and a held call gives its direction instead of
    // "callHold".
    updateJsonForChatCtx(builder, 0, state, own, contact);
    updateJsonForCallCtx(builder, 0, state, own, contact);
    updateJsonForShareCtx(builder, 0, state, false, own, contact);

    // sender() is set while a signal is being handled. In that case a visible hub reloads its
    // component, even if no value changed; otherwise the new document is announced only when
    // something in it differs.
    if (sender() && m_HubVisible)
        emit reloadComponent();
    else if (builder.hasChanges())
        emit contextualJsonChanged();
}

// An empty root means that no document is in use, so the change is ignored. The state is passed as
// both old and new, which makes the call count as continuing; only then does updateJsonForCallCtx
// look at hold and resume.
void CommunicationSessionUiData::onHubCallStateChanged()
{
    if (m_HubJsonRoot.isEmpty() || !m_Session)
        return;
    const uint state = m_Session->getState();
    if ((state & CommunicationSession::Call)
        && updateJsonFromSessionStateChanged(m_Session, state, state, m_Session->isIncoming()))
        emit contextualJsonChanged();
}

// Returns whether the document changed and sends no signal itself; that is left to the caller.
// False also covers the case where the document was released because the hub no longer fits the
// session.
bool CommunicationSessionUiData::updateJsonFromSessionStateChanged(
    CommunicationSession* session, uint oldState, uint newState, bool incoming)
{
    APP_LOG(0) << "Old: " << oldState << " New: " << newState << " Incoming: " << incoming;
    const IContact* contact = session ? session->getContact() : nullptr;
    // newState comes from the caller and need not match the session's present state, so its group
    // bit is tested here as well as in hubPossible.
    if (!contact || (newState & CommunicationSession::Group) || !hubPossible()) {
        sessionChangedHubJsonNotNeeded();
        return false;
    }
    const IContact* own = ownContact();
    APP_ASSERT_RETURN(own, false);
    Orq::Utils::JsonBuilder builder(m_HubJsonRoot);
    // The order matters: all three steps write "type", and the last active one wins. A session
    // with chat, call and share ends as "share". Without a chat the first step blanks the type, so
    // running it later would wipe out what the call or share had set.
    updateJsonForChatCtx(builder, oldState, newState, own, contact);
    updateJsonForCallCtx(builder, oldState, newState, own, contact);
    updateJsonForShareCtx(builder, oldState, newState, incoming, own, contact);
    return builder.hasChanges();
}

void CommunicationSessionUiData::updateJsonForChatCtx(
    Orq::Utils::JsonBuilder& builder, uint oldState, uint newState, const IContact* own, const IContact* contact) const
{
    // A chat in either state counts, so one that has just ended still describes itself as a chat.
    if (!((oldState | newState) & CommunicationSession::Chat)) {
        APP_LOG(0) << "No chat.";
        builder.set(QStringLiteral("type"), QString());
        return;
    }
    APP_LOG(0) << "Chat";
    builder.set(QStringLiteral("type"), QStringLiteral("chat"));
    builder.set(QStringLiteral("subtype"), QString());
    builder.set(QStringLiteral("vqId"), own->vqUserID());
    builder.set(QStringLiteral("contextId"), contextIdOf(contact));
    setProfile(builder, KUserProfile, own, true);
    setProfile(builder, KBuddyProfile, contact, true, m_PeerName);
}

// Writes the numbers and the stage of the call. A call present in either state counts, which lets
// the end of a call be reported with the details of both sides.
void CommunicationSessionUiData::updateJsonForCallCtx(
    Orq::Utils::JsonBuilder& builder, uint oldState, uint newState, const IContact* own, const IContact* contact) const
{
    const bool hadCall = oldState & CommunicationSession::Call;
    const bool hasCall = newState & CommunicationSession::Call;
    const Orq::MediaEngine::CallBasePtr call = m_Session ? m_Session->getCall() : Orq::MediaEngine::CallBasePtr();
    if (!hadCall && !hasCall) {
        APP_LOG(0) << "No call.";
        // Blanks the values of an earlier call. Nothing else would clear the typed numbers,
        // because setNumbers skips the ones a contact lacks.
        for (const char* key :
            {"user_Number", "user_phone_work", "user_phone_mobile", "user_phone_personal", "user_sip", "remote_Number",
                "remote_phone_work", "remote_phone_mobile", "remote_phone_personal", "remote_sip", "callerId"})
            builder.set(QLatin1String(key), QString());
        return;
    }
    APP_LOG(0) << "Call";
    builder.set(QStringLiteral("type"), QStringLiteral("call"));
    builder.set(QStringLiteral("vqId"), own->vqUserID());
    const QString direction
        = call && call->isIncoming() ? QStringLiteral("callIncoming") : QStringLiteral("callOutgoing");
    // The direction stands unless a later stage applies. A call only in the old state gives
    // "callEnded"; one in both states gives "callHold" for call states 7 to 9 and "callUnHold" for
    // 10, and any other call state keeps the direction.
    QString subtype = direction;
    if (hadCall && !hasCall) {
        subtype = QStringLiteral("callEnded");
    } else if (hadCall && hasCall && call) {
        const int callState = call->getCallState();
        if (callState == HeldA || callState == HeldB || callState == HeldC)
            subtype = QStringLiteral("callHold");
        else if (callState == Resumed)
            subtype = QStringLiteral("callUnHold");
    }
    builder.set(QStringLiteral("subtype"), subtype);
    const QString ownNumber = firstNumberOf(own);
    // An own contact without any number leaves the key as it was.
    if (!ownNumber.isEmpty())
        builder.set(QStringLiteral("user_Number"), ownNumber);
    setNumbers(builder, QStringLiteral("user"), own);
    builder.set(QStringLiteral("user_sip"), sipOf(own));
    // Once the session has dropped its call, the remote number and the caller ID become empty.
    builder.set(QStringLiteral("remote_Number"), call ? call->getPhoneNumber() : QString());
    setNumbers(builder, QStringLiteral("remote"), contact);
    builder.set(QStringLiteral("remote_sip"), sipOf(contact));
    builder.set(QStringLiteral("callerId"), call ? call->getCallerName() : QString());
}

// The subtype follows from the two states: old and new give "shareUpdate", only old gives
// "shareEnd", and only new gives "shareReceived" or "shareStarted" depending on incoming, which
// matters in this last case alone.
void CommunicationSessionUiData::updateJsonForShareCtx(Orq::Utils::JsonBuilder& builder, uint oldState, uint newState,
    bool incoming, const IContact* own, const IContact* contact) const
{
    const bool hadShare = oldState & CommunicationSession::Webcollab;
    const bool hasShare = newState & CommunicationSession::Webcollab;
    if (!hadShare && !hasShare) {
        APP_LOG(0) << "No share.";
        for (const char* key : {"userJid", "userName", "srcId", "srcName", "shareRoomId"})
            builder.set(QLatin1String(key), QString());
        return;
    }
    APP_LOG(0) << "Share";
    builder.set(QStringLiteral("type"), QStringLiteral("share"));
    builder.set(QStringLiteral("vqId"), own->vqUserID());
    QString subtype;
    if (hadShare)
        subtype = hasShare ? QStringLiteral("shareUpdate") : QStringLiteral("shareEnd");
    else
        subtype = incoming ? QStringLiteral("shareReceived") : QStringLiteral("shareStarted");
    builder.set(QStringLiteral("subtype"), subtype);
    builder.set(QStringLiteral("userJid"), own->imAddress());
    builder.set(QStringLiteral("userName"), nameOf(own));
    builder.set(QStringLiteral("srcId"), contact->imAddress());
    builder.set(QStringLiteral("srcName"), nameOf(contact));
    // Participants and room ID are written only while the session still holds a share of this
    // class. After it is gone they keep their earlier values until the no-share branch above
    // blanks the room ID.
    if (auto* share = qobject_cast<Orq::Webcollab::WebcollabNew*>(m_Session ? m_Session->getWebCollab() : nullptr)) {
        builder.set(QStringLiteral("participants"), contact->displayName());
        builder.set(QStringLiteral("shareRoomId"), share->getShareId());
    }
}

// Clearing the root does more than free the data: it stops onHubCallStateChanged from acting and
// lets initializeHubJson build a new document later.
void CommunicationSessionUiData::sessionChangedHubJsonNotNeeded()
{
    APP_LOG(2) << "releasing hub json root for " << static_cast<const void*>(this);
    m_HubJsonRoot.clear();
    setHubEnabled(false);
}

// Without a session or contact the page gets an empty string instead of a document.
QString CommunicationSessionUiData::getContextualJson() const
{
    if (!m_Session || !m_Session->getContact())
        return QString();
    const QString json = Orq::Utils::JsonBuilder::toString(m_HubJsonRoot, true);
    APP_LOG(2) << "Returning JSON for Hub webview: " << json;
    return json;
}

// Recognises a bridge by the number of the current call, so a session without a call or number is
// never one. hubPossible relies on this to keep the hub away from such calls.
bool CommunicationSessionUiData::isBridgeSession() const
{
    if (!m_Session || !m_Session->getCall())
        return false;
    const QString number = m_Session->getCall()->getPhoneNumber();
    if (number.isEmpty())
        return false;
    APP_LOG(0) << "Check: " << number;
    Orq::Sessions::VekSession* vekSess = m_SessionManager ? m_SessionManager->vekSession() : nullptr;
    APP_ASSERT_RETURN(vekSess, false);
    const bool bridge = vekSess->isKnownDirectDialBridge(number) || vekSess->isKnownOjtBridge(number);
    APP_LOG(1) << "Session is with bridge: " << bridge;
    return bridge;
}

} // namespace Utils
