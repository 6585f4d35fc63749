/*
 * Keeps the people of one session as a flat list model and carries out what happens to them:
 * joining, calling, muting, leaving. A participant holds two bit sets, a state with Chat and Call
 * and a call state with Joining, Muted and Speaking. The model's methods find a participant by
 * address and use its setters, whose participantUpdated signal comes back through changed() as
 * dataChanged for the row. The handler at the end turns a moderator's requests into calls on the
 * same model, after failed() has had the chance to turn them down.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/CommsSessionParticipants.h>

#include "orqlog.h"

namespace Orq {
namespace Data {

namespace {
int nextParticipantId()
{
    // The count only goes up, so the first participant gets id 1 and the id of someone removed is
    // not given out again. The increment has no lock, so participants have to be created on one
    // thread.
    static int lastId = 0;
    return ++lastId;
}
} // namespace

CommsSessionParticipant::CommsSessionParticipant(
    const QString& address, const QString& name, Contacts::IContact* contact, QObject* parent)
    : QObject(parent)
    , m_Id(nextParticipantId())
    , m_Address(address)
    , m_Name(name)
    , m_Contact(contact)
{
}

Contacts::IContact* CommsSessionParticipant::getContact() const
{
    return m_Contact.data();
}

void CommsSessionParticipant::setName(const QString& name)
{
    // Returning on an equal value, here and in the other setters, keeps the model from announcing
    // a row that did not change.
    if (name == m_Name)
        return;
    m_Name = name;
    emit participantUpdated();
}

void CommsSessionParticipant::setState(int state)
{
    if (state == m_State)
        return;
    // Compared before m_State is overwritten. Going from Chat and Call to Chat alone counts as
    // leaving the call; losing Chat alone does not. The signal for it follows participantUpdated,
    // when the new state can already be read.
    const bool leftCall = (m_State & Call) && !(state & Call);
    m_State = state;
    emit participantUpdated();
    if (leftCall)
        emit participantCallClosed();
}

void CommsSessionParticipant::setParticipantCallState(int callState)
{
    if (callState == m_CallState)
        return;
    // Looks at the Muted bit alone, so clearing Joining or setting Speaking updates the row
    // without reporting a mute change.
    const bool muteChanged = (callState & Muted) != (m_CallState & Muted);
    m_CallState = callState;
    emit participantUpdated();
    if (muteChanged)
        emit participantMuteChanged();
}

void CommsSessionParticipant::setChatAffiliation(int affiliation)
{
    if (affiliation == m_Affiliation)
        return;
    m_Affiliation = affiliation;
    emit participantUpdated();
}

} // namespace Data

namespace Models {

using Data::CommsSessionParticipant;

namespace {
// Takes the first letters of the first two words that begin with a letter: "Ada van Berg" gives
// "AV", "Ada (Work) Berg" gives "AB", and a name of digits gives an empty string. Skipping empty
// parts is what makes word.at(0) valid when a name has double spaces.
QString initialsOf(const QString& name)
{
    QString initials;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (initials.size() == 2)
            break;
        if (word.at(0).isLetter())
            initials += word.at(0).toUpper();
    }
    return initials;
}
} // namespace

CommsSessionParticipants::CommsSessionParticipants(QObject* parent)
    : QAbstractListModel(parent)
{
}

CommsSessionParticipants::~CommsSessionParticipants() = default;

int CommsSessionParticipants::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Participants.size();
}

QVariant CommsSessionParticipants::data(const QModelIndex& index, int role) const
{
    // Also refuses an index that belongs to another model or lies past the end, which at() below
    // must not be given.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const CommsSessionParticipant* participant = m_Participants.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case DisplayNameRole:
        return participant->name();
    case InitialsRole:
        return initialsOf(participant->name());
    case AddressRole:
        return participant->address();
    case ParticipantRole:
        // Stored as a plain QObject pointer, so whoever reads the role from C++ has to ask for a
        // QObject* and cast it. The model still owns the participant.
        return QVariant::fromValue(const_cast<QObject*>(static_cast<const QObject*>(participant)));
    case IdRole:
        return participant->getId();
    case InCallRole:
        return participant->isInCall();
    case JoiningRole:
        return bool(participant->getParticipantCallState() & CommsSessionParticipant::Joining);
    case MutedRole:
        return participant->isMuted();
    case SpeakingRole:
        return bool(participant->getParticipantCallState() & CommsSessionParticipant::Speaking);
    case RoomOwnerRole:
        return participant->getChatAffiliation() == CommsSessionParticipant::RoomOwner;
    case ModeratorRole:
        return participant->getChatAffiliation() == CommsSessionParticipant::Moderator;
    case AvatarRole:
        return participant->getContact() ? participant->getContact()->avatar() : QString();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CommsSessionParticipants::roleNames() const
{
    return {{DisplayNameRole, "displayName"}, {InitialsRole, "initials"}, {AddressRole, "address"},
        {ParticipantRole, "participant"}, {IdRole, "participantId"}, {InCallRole, "inCall"}, {JoiningRole, "joining"},
        {MutedRole, "muted"}, {SpeakingRole, "speaking"}, {RoomOwnerRole, "roomOwner"}, {ModeratorRole, "moderator"},
        {AvatarRole, "avatar"}};
}

void CommsSessionParticipants::setContacts(Utils::SharedPointer<Contacts::Contacts> contacts)
{
    // Counts for later additions only: add() looks contacts up, and participants already listed
    // keep the one they were created with.
    m_Contacts = contacts;
}

// The result follows the order of the ids, not of the rows. An unknown id is left out, and an id
// given twice yields its participant twice.
QList<CommsSessionParticipant*> CommsSessionParticipants::getParticipants(const QList<int>& ids) const
{
    QList<CommsSessionParticipant*> found;
    for (int id : ids) {
        for (CommsSessionParticipant* participant : m_Participants) {
            if (participant->getId() == id)
                found << participant;
        }
    }
    return found;
}

// Decides who counts as the same person: "Bob" and "BOB" are one participant. The methods below
// that take an address rely on it, and get nullptr for someone who is not listed.
CommsSessionParticipant* CommsSessionParticipants::find(const QString& address) const
{
    for (CommsSessionParticipant* participant : m_Participants) {
        if (participant->address().compare(address, Qt::CaseInsensitive) == 0)
            return participant;
    }
    return nullptr;
}

// Shared by the methods that bring people in. It returns the names of those really added and
// leaves participantAdded to the caller, because an invited person or a guest is announced
// differently. A repeated address is skipped, as its first occurrence is already in the list when
// the second is looked up.
QStringList CommsSessionParticipants::add(const QStringList& addresses, int state)
{
    QStringList names;
    for (const QString& address : addresses) {
        if (address.isEmpty() || find(address))
            continue;
        // As at the service, everyone present has a contact: one of the user's list, or a temporary
        // one for a person the user keeps no contact of.
        Contacts::IContact* contact = m_Contacts ? m_Contacts->getCreateContact(address, true, true) : nullptr;
        const QString name = contact && !contact->displayName().isEmpty() ? contact->displayName() : address;
        auto* participant = new CommsSessionParticipant(address, name, contact, this);
        participant->setState(state);
        // Someone brought straight into the call counts as Joining until joinCall() clears the
        // bit.
        if (state & CommsSessionParticipant::Call) {
            participant->setChatAffiliation(CommsSessionParticipant::ConferenceParticipant);
            participant->setParticipantCallState(CommsSessionParticipant::Joining);
        }
        // Connected after the setters above, so the starting values cause no update signals and
        // the row first appears with them in place. The lambda holds a bare pointer;
        // removeParticipant() cuts the connection before the participant is deleted.
        connect(participant, &CommsSessionParticipant::participantUpdated, this,
            [this, participant] { changed(participant); });
        // The new row goes to the end, so its number is the size before the append: with three
        // participants it is row 3.
        beginInsertRows(QModelIndex(), m_Participants.size(), m_Participants.size());
        m_Participants.append(participant);
        endInsertRows();
        names << name;
    }
    return names;
}

void CommsSessionParticipants::changed(CommsSessionParticipant* participant)
{
    // The row is looked up on each update because removals shift the rows behind them, so a number
    // kept from the time of adding would go stale.
    const int row = m_Participants.indexOf(participant);
    if (row < 0)
        return;
    emit dataChanged(index(row), index(row),
        {DisplayNameRole, InitialsRole, InCallRole, JoiningRole, MutedRole, SpeakingRole, RoomOwnerRole,
            ModeratorRole});
    emit participantUpdated(participant);
}

void CommsSessionParticipants::setInitialParticipants(const QStringList& addresses)
{
    // Differs from addParticipants() only in the flag passed with the signal, which tells those
    // present at the start from those who came later. If nobody was new, nothing is emitted.
    const QStringList names = add(addresses, CommsSessionParticipant::Chat);
    if (!names.isEmpty())
        emit participantAdded(names, true);
}

void CommsSessionParticipants::addParticipants(const QStringList& addresses)
{
    const QStringList names = add(addresses, CommsSessionParticipant::Chat);
    if (!names.isEmpty())
        emit participantAdded(names, false);
}

QStringList CommsSessionParticipants::inviteParticipants(const QStringList& addresses)
{
    // Someone already present is not invited again.
    QStringList invited;
    // People collected here are not in the model yet, so find() cannot see them; checking invited
    // as well keeps "Bob" and "BOB" in one request from being returned as two invitations.
    for (const QString& address : addresses) {
        if (!address.isEmpty() && !find(address) && !invited.contains(address, Qt::CaseInsensitive))
            invited << address;
    }
    // The returned names are dropped on purpose: an invitation is not announced as an arrival,
    // which joinInvited() does later.
    add(invited, CommsSessionParticipant::Chat);
    // find() cannot return null here, since add() has just listed each of these addresses. Joining
    // is set separately because add() sets it for call participants only.
    for (const QString& address : qAsConst(invited))
        find(address)->setParticipantCallState(CommsSessionParticipant::Joining);
    return invited;
}

// Completes an invitation to the chat; someone in the call goes through joinCall() instead.
// Clearing Joining makes a second call return false, so the arrival is announced once.
bool CommsSessionParticipants::joinInvited(const QString& address)
{
    CommsSessionParticipant* participant = find(address);
    if (!participant || participant->isInCall()
        || !(participant->getParticipantCallState() & CommsSessionParticipant::Joining))
        return false;
    participant->setParticipantCallState(
        participant->getParticipantCallState() & ~int(CommsSessionParticipant::Joining));
    emit participantAdded({participant->name()}, false);
    return true;
}

// The returned list and the announcement differ: the list holds whoever was found for the
// addresses, including people present before, while participantAdded names only the new ones.
QList<CommsSessionParticipant*> CommsSessionParticipants::addCallParticipants(const QStringList& addresses)
{
    QList<CommsSessionParticipant*> added;
    const QStringList names = add(addresses, CommsSessionParticipant::Call);
    for (const QString& address : addresses) {
        CommsSessionParticipant* participant = find(address);
        if (participant && !participant->isInCall()) {
            // Someone of the chat is called into the call too.
            participant->setState(participant->getState() | CommsSessionParticipant::Call);
            // This replaces the whole call state, where the line above only adds Call and keeps
            // Chat. Keeping Chat is what lets the person stay listed after leaveCall().
            participant->setParticipantCallState(CommsSessionParticipant::Joining);
        }
        if (participant)
            added << participant;
    }
    if (!names.isEmpty())
        emit participantAdded(names, false);
    return added;
}

bool CommsSessionParticipants::joinCall(const QString& address)
{
    CommsSessionParticipant* participant = find(address);
    if (!participant || !participant->isInCall())
        return false;
    // Only Joining is cleared, so a mute set while the person was joining survives. For someone
    // who has joined already the value is unchanged, no signal goes out and the result is still
    // true.
    participant->setParticipantCallState(
        participant->getParticipantCallState() & ~int(CommsSessionParticipant::Joining));
    return true;
}

bool CommsSessionParticipants::leaveCall(const QString& address, CommsSessionParticipant::ParticipantLeaveReason reason)
{
    CommsSessionParticipant* participant = find(address);
    if (!participant || !participant->isInCall())
        return false;
    // Stored before the setters below emit, so that a slot asking for the reason gets the new one.
    participant->setParticipantLeaveReason(reason);
    // Muted goes with the other bits, so a muted person also causes participantMuteChanged on
    // leaving.
    participant->setParticipantCallState(0);
    // With Chat and Call, Chat remains and the row stays. With Call alone the result is 0 and the
    // participant is removed; listeners then hear participantRemoved instead of
    // participantCallClosed.
    const int state = participant->getState() & ~int(CommsSessionParticipant::Call);
    if (state == 0) {
        removeParticipant(address, CommsSessionParticipant::ChatAffiliation(participant->getChatAffiliation()), reason);
        return true;
    }
    participant->setState(state);
    return true;
}

bool CommsSessionParticipants::setMuted(const QString& address, bool muted)
{
    CommsSessionParticipant* participant = find(address);
    if (!participant || !participant->isInCall())
        return false;
    int callState = participant->getParticipantCallState();
    // Muting also ends speaking, and unmuting does not bring it back. Together with the check in
    // setSpeaking() this keeps Muted and Speaking from being set at once through these two
    // methods.
    callState = muted ? (callState | CommsSessionParticipant::Muted) & ~int(CommsSessionParticipant::Speaking)
                      : callState & ~int(CommsSessionParticipant::Muted);
    participant->setParticipantCallState(callState);
    return true;
}

bool CommsSessionParticipants::setSpeaking(const QString& address, bool speaking)
{
    CommsSessionParticipant* participant = find(address);
    // Only a start of speaking is refused for a muted person; an end of speaking is accepted
    // either way.
    if (!participant || !participant->isInCall() || (speaking && participant->isMuted()))
        return false;
    const int callState = participant->getParticipantCallState();
    participant->setParticipantCallState(
        speaking ? callState | CommsSessionParticipant::Speaking : callState & ~int(CommsSessionParticipant::Speaking));
    return true;
}

void CommsSessionParticipants::setOwnAffiliation(int affiliation)
{
    if (affiliation == m_OwnAffiliation)
        return;
    m_OwnAffiliation = affiliation;
    emit ownAffiliationChanged();
}

void CommsSessionParticipants::becomeModerator()
{
    m_OwnAffiliation = CommsSessionParticipant::RoomOwner;
    // The handler is made once and kept on later calls, so a pointer received through
    // vekActionsHandlerChanged stays the current one. The model is its parent and deletes it.
    if (m_VekActionsHandler)
        return;
    m_VekActionsHandler = new MyRoom::MeetMeVekActionsHandler(this);
    emit vekActionsHandlerChanged(m_VekActionsHandler);
}

// The affiliation and the reason are not looked at here, only passed on with the signal.
void CommsSessionParticipants::removeParticipant(const QString& address,
    CommsSessionParticipant::ChatAffiliation affiliation, CommsSessionParticipant::ParticipantLeaveReason reason)
{
    CommsSessionParticipant* participant = find(address);
    if (!participant) {
        ORQ_LOG(3) << "Not a participant: " << address;
        return;
    }
    const QString name = participant->name();
    const int row = m_Participants.indexOf(participant);
    beginRemoveRows(QModelIndex(), row, row);
    m_Participants.removeAt(row);
    endRemoveRows();
    // The participant lives on until the event loop deletes it; without this its late signals
    // would still reach the model.
    disconnect(participant, nullptr, this, nullptr);
    // Whoever asked may still hold it (a list taken from getParticipants()): it goes on a later turn.
    participant->deleteLater();
    // Sent once the row is gone, so a slot that reads the model no longer finds the person.
    emit participantRemoved(name, affiliation, reason);
}

void CommsSessionParticipants::renameParticipant(const QString& address, const QString& name)
{
    CommsSessionParticipant* participant = find(address);
    if (!participant)
        return;
    // This updates the row through participantUpdated. The signal below is addressed by contact
    // id, so it goes out only for a participant with a contact.
    participant->setName(name);
    if (Contacts::IContact* contact = participant->getContact())
        emit participantNameChanged(contact->getId(), name);
}

void CommsSessionParticipants::guestPending(const QString& name)
{
    // A waiting guest gets no row; that comes with guestAccepted().
    emit participantGuestPending(name);
}

void CommsSessionParticipants::guestAccepted(const QString& address, const QString& name)
{
    // The guest is announced as a guest let in, not as someone who joined the chat.
    if (add({address}, CommsSessionParticipant::Chat).isEmpty())
        return;
    // Not null, because add() has just reported this address as new. The given name replaces the
    // one add() took from the contact, and the signal waits until name and affiliation are set.
    CommsSessionParticipant* guest = find(address);
    guest->setName(name.isEmpty() ? address : name);
    guest->setChatAffiliation(CommsSessionParticipant::RoomParticipant);
    emit guestParticipantAccepted(guest->name());
}

} // namespace Models

namespace MyRoom {

using Data::CommsSessionParticipant;

MeetMeVekActionsHandler::MeetMeVekActionsHandler(Models::CommsSessionParticipants* participants)
    : QObject(participants)
    , m_Participants(participants)
{
}

// Asked before a request is carried out; true means the error has been reported and the caller
// must stop. A value of 0 or more in m_FailNext is the error to report and wins over m_RefuseNext,
// which reports the request's own error. Both are reset, so one setting fails one request.
bool MeetMeVekActionsHandler::failed(MeetMeErrorType error)
{
    if (m_FailNext < 0 && !m_RefuseNext)
        return false;
    // The service answers with the error the driver chose, whatever the request was.
    const int reported = m_FailNext >= 0 ? m_FailNext : int(error);
    m_FailNext = -1;
    m_RefuseNext = false;
    ORQ_LOG(3) << "Moderator request " << int(error) << " failed with " << reported;
    if (m_Participants)
        emit m_Participants->errorReceived(MeetMeErrorType(reported));
    return true;
}

void MeetMeVekActionsHandler::muteParticipant(CommsSessionParticipant* participant)
{
    // contains() compares pointers without following them, so a participant no longer in the list
    // is turned away before it is used.
    if (!participant || !m_Participants || !m_Participants->getParticipants().contains(participant))
        return;
    // The request is a toggle. Its direction is settled first because the error to report depends
    // on it.
    const bool mute = !participant->isMuted();
    if (failed(mute ? MuteParticipantFailed : UnmuteParticipantFailed))
        return;
    m_Participants->setMuted(participant->address(), mute);
}

void MeetMeVekActionsHandler::setParticipantsMute(const QList<CommsSessionParticipant*>& participants, bool unmute)
{
    // The whole group is one request: failed() is asked once, and a failure leaves them all as
    // they were.
    if (!m_Participants || failed(unmute ? UnmuteParticipantFailed : MuteParticipantFailed))
        return;
    for (CommsSessionParticipant* participant : participants) {
        if (participant && m_Participants->getParticipants().contains(participant))
            m_Participants->setMuted(participant->address(), !unmute);
    }
}

void MeetMeVekActionsHandler::dismiss(const QList<CommsSessionParticipant*>& participants)
{
    if (!m_Participants || failed(DismissParticipantFailed))
        return;
    // Addresses are gathered first because leaveCall() can take people out of the model. Someone
    // who is only in the chat is not affected, since leaveCall() refuses them.
    QStringList addresses;
    for (CommsSessionParticipant* participant : participants) {
        if (participant && m_Participants->getParticipants().contains(participant))
            addresses << participant->address();
    }
    for (const QString& address : addresses)
        m_Participants->leaveCall(address, CommsSessionParticipant::Dismissed);
}

void MeetMeVekActionsHandler::lockConference(bool lock)
{
    // failed() comes first, so a failure that was set up is used even by a request that would
    // change nothing.
    if (failed(lock ? LockConferenceFailed : UnlockConferenceFailed) || lock == m_Locked)
        return;
    m_Locked = lock;
    emit conferenceLockedChanged(lock);
}

} // namespace MyRoom
} // namespace Orq
