// The conference calls, transfers and recording of a session's call in the simulated service.
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAction>
#include <QPointer>
#include <QTimer>

#include "orqlog.h"

namespace Orq {
namespace Controllers {

using MediaEngine::CallBase;

namespace {
// Null gives false, so callers can pass m_Call.data() unchecked and use the call once this returns
// true.
bool connectedOrHeld(const CallBase* call)
{
    return call && (call->getCallState() == CallBase::Connected || call->getCallState() == CallBase::Held);
}
} // namespace

// Adds no behaviour of its own here; its type alone is what isOjtSession() tests for.
OjtCommunicationSession::OjtCommunicationSession(uint state, QObject* parent)
    : CommunicationSession(state, parent)
{
}

bool CommunicationSession::isOjtSession() const
{
    // Depends on the object's runtime type, so it still gives false while the base constructor
    // runs.
    return qobject_cast<const OjtCommunicationSession*>(this) != nullptr;
}

bool CommunicationSession::isConference() const
{
    return m_Call && m_Call->isConferenceCall();
}

bool CommunicationSession::getMeetMeConferenceStarted() const
{
    // The conference counts as started once the participant list has a handler for its actions.
    return isConference() && m_Participants->getMeetMeVekActionsHandler();
}

bool CommunicationSession::getMeetMeConferenceLocked() const
{
    const MyRoom::MeetMeVekActionsHandler* handler = m_Participants->getMeetMeVekActionsHandler();
    // Without a handler the conference is reported as unlocked.
    return handler && handler->isConferenceLocked();
}

// Turns ids into addresses, then either invites them to the room or adds them to the call, which
// first becomes a conference if it is not one yet.
void CommunicationSession::addParticipants(const QString& contactIds, const QString& uri)
{
    // A connected or held call takes precedence: the room is considered only when there is no such
    // call.
    const bool toCall = connectedOrHeld(m_Call.data());
    // Without a call, the people go into the session's room, when it is one.
    XmppChatController* rooms = nullptr;
    if (!toCall && m_Chat && m_Chat->getChatType() == ChatType::Room) {
        auto* comms = qobject_cast<CommsSessionController*>(parent());
        rooms = comms && comms->sessionManager() ? comms->sessionManager()->xmppChatController() : nullptr;
    }
    if (!toCall && !rooms) {
        ORQ_LOG(3) << "No connected call or room to add participants to";
        return;
    }
    QStringList addresses;
    for (const QString& id : contactIds.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Entries that are not numbers or have no contact are skipped, so "12, x,,15" looks up
        // only 12 and 15.
        const int contactId = id.trimmed().toInt(&ok);
        Contacts::IContact* contact = ok && m_Contacts ? m_Contacts->getContact(contactId) : nullptr;
        // A room takes people by their chat address, a call by the address it rings.
        const QString address = !contact ? QString() : rooms ? contact->imAddress() : contact->callableAddress();
        if (!address.isEmpty())
            addresses << address;
    }
    // The uri is a fallback, used only when no id gave an address.
    if (addresses.isEmpty() && !uri.trimmed().isEmpty())
        addresses << uri.trimmed();
    // The session's own party is already present. Since this comes after the fallback, a list
    // holding just that party ends up empty and the uri is not tried.
    addresses.removeAll(m_Address);
    if (addresses.isEmpty()) {
        ORQ_LOG(3) << "Nobody to add to session " << m_Address;
        return;
    }
    if (rooms) {
        rooms->inviteToRoom(m_Chat->roomJid(), addresses);
        return;
    }
    if (!m_Call->isConferenceCall()) {
        // The party of the call so far is the conference's first participant, already in it.
        m_Participants->addCallParticipants({m_Address});
        // The first party is joined at once, without the delay used for new people, and before
        // callChanged tells listeners that the call is a conference.
        m_Participants->joinCall(m_Address);
        m_Participants->becomeModerator();
        m_Call->setConferenceCall(true);
        ORQ_LOG(2) << "call " << m_Call->getCallId() << " becomes a conference";
        // The call object is the same, but group status depends on it and is announced through
        // this signal.
        emit callChanged();
    }
    ORQ_LOG(2) << "Adding " << addresses.join(QStringLiteral(", ")) << " to call " << m_Call->getCallId();
    m_Participants->addCallParticipants(addresses);
    // With a negative delay the people stay added but are not joined here. A delay of 0 joins them
    // on the next event loop turn.
    if (m_ParticipantJoinDelay < 0)
        return;
    QPointer<Models::CommsSessionParticipants> participants(m_Participants);
    QTimer::singleShot(m_ParticipantJoinDelay, this, [participants, addresses] {
        for (const QString& address : addresses) {
            // Checked before each join, as the list may disappear while the loop runs.
            if (participants)
                participants->joinCall(address);
        }
    });
}

// Both calls must be connected or held, and the other session must be a one-to-one with an
// address, since that address becomes the transfer target.
bool CommunicationSession::canTransferWith(const CommunicationSession* other, const QString& identity) const
{
    Q_UNUSED(identity)
    return other && other != this && !other->hasEnded() && !hasEnded() && connectedOrHeld(m_Call.data())
        && connectedOrHeld(other->m_Call.data()) && !other->isGroup() && !other->m_Address.isEmpty();
}

// Returns 1 if the other call can be merged into this one, else 0. Only the Group bit rules this
// session out, so a call that has grown into a conference can still take in another; the other
// call must not be a conference.
int CommunicationSession::getConferencingOptions(const CommunicationSession* other, const QString& identity) const
{
    Q_UNUSED(identity)
    const bool allowed = other && other != this && !other->hasEnded() && !hasEnded() && connectedOrHeld(m_Call.data())
        && connectedOrHeld(other->m_Call.data()) && !other->isConference() && !(m_State & Group)
        && !other->m_Address.isEmpty();
    return allowed ? 1 : 0;
}

// Remembers the session whose party transferCall() uses when it is given no address.
void CommunicationSession::setCallTransferAssociatedSession(CommunicationSession* other, bool transferred)
{
    Q_UNUSED(transferred)
    m_TransferAssociated = other;
}

bool CommunicationSession::transferCall(const QString& address)
{
    // An explicit address wins. The associated session is then ignored and its call stays
    // untouched.
    CommunicationSession* associated = address.trimmed().isEmpty() ? m_TransferAssociated.data() : nullptr;
    const QString target = associated ? associated->address() : address.trimmed();
    if (!connectedOrHeld(m_Call.data()) || target.isEmpty()) {
        ORQ_LOG(3) << "No call to transfer, or no one to transfer it to";
        return false;
    }
    m_LastTransferTarget = target;
    ORQ_LOG(2) << "call " << m_Call->getCallId() << " transferred to " << m_LastTransferTarget;
    // The other call ends only if this one did, so a failed transfer leaves both calls in place.
    const bool ended = m_Call->end(true);
    // The two far ends now talk to each other; the user leaves the other call too.
    if (ended && associated && associated->m_Call)
        associated->m_Call->end(true);
    return ended;
}

QString CommunicationSession::uri() const
{
    // An address of 100 gives "sip:100"; an empty address stays empty instead of becoming a bare
    // scheme.
    return m_Address.isEmpty() ? QString() : QStringLiteral("sip:") + m_Address;
}

QString CommunicationSession::jid() const
{
    // An address without an @, such as a plain number, is not a chat address and gives an empty
    // string.
    return m_Address.contains(QLatin1Char('@')) ? m_Address : QString();
}

void CommunicationSession::transferToExecutive()
{
    // sender() is set only while a signal is being delivered, so this must be connected to an
    // action and not called directly. The action's data holds the target address.
    const auto* action = qobject_cast<const QAction*>(sender());
    if (!action) {
        ORQ_LOG(3) << "No action names the team member";
        return;
    }
    transferCall(action->data().toString());
}

void CommunicationSession::setCurrentCallSecurityClassification(const QString& classification)
{
    // The service confirms every request, also one for the level already in force.
    ORQ_LOG(2) << "call security classification: " << classification;
    m_SecurityClassification = classification;
    emit securityClassificationChanged();
}

// One button starts, pauses and resumes. A held call is not enough, and mode 0 rules recording
// out.
void CommunicationSession::callRecordClicked()
{
    if (!m_Call || m_Call->getCallState() != CallBase::Connected || m_CallRecordMode == 0) {
        ORQ_LOG(3) << "No connected call to record";
        return;
    }
    // States of the recording: -1 none, 0 set up, 1 running, 2 paused.
    switch (m_Call->getCallRecordingState()) {
    case 1:
        m_Call->setCallRecordingState(2);
        break;
    case 2:
        m_Call->setCallRecordingState(1);
        break;
    default:
        // Mode 3 records from the call's start: the button pauses it.
        m_Call->setCallRecordingState(m_CallRecordMode == 3 ? 2 : 1);
        break;
    }
}

void CommunicationSession::callRecordStopClicked()
{
    // Looks at the recording state and not the call state, so a recording can also be stopped
    // while the call is held. With none present it does nothing.
    if (!m_Call || m_Call->getCallRecordingState() < 0)
        return;
    m_Call->setCallRecordingState(-1);
}

} // namespace Controllers
} // namespace Orq
