/*
 * Presents the sessions of a controller as rows and asks for a session to be shown when its call
 * is connected. Sessions that exist at construction are taken over at once, later ones arrive
 * through the controller's signals, and each is watched until removeSession() drops its row.
 * data() reads the session afresh on every call and stores nothing, so views stay current through
 * the signals that watch() connects.
 */
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/ActiveCommsModel.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/Roles.h>

#include <algorithm>

namespace Orq {
namespace Models {

namespace {

// A conference goes by the people in it.
QString conferenceName(const Controllers::CommunicationSession* session)
{
    QStringList names;
    for (const Data::CommsSessionParticipant* participant : session->getParticipants()->getParticipants()) {
        if (participant->isInCall())
            names << participant->name();
    }
    // Sorted so that the name does not depend on the order of the participants: Bob and Ann in the
    // call give "Ann, Bob" whoever came first.
    std::sort(names.begin(), names.end());
    return names.join(QStringLiteral(", "));
}

} // namespace

ActiveCommsModel::ActiveCommsModel(Controllers::CommsSessionController* controller, QObject* parent)
    : QAbstractListModel(parent)
    , m_Controller(controller)
{
    if (!controller)
        return;
    // No insert signals are needed here, unlike in addSession(), because no view can be attached
    // to a model still under construction.
    for (Controllers::CommunicationSession* session : controller->sessions()) {
        m_Sessions.append(session);
        watch(session);
    }
    connect(controller, &Controllers::CommsSessionController::sessionCreated, this, &ActiveCommsModel::addSession);
    connect(controller, &Controllers::CommsSessionController::sessionRemoved, this, &ActiveCommsModel::removeSession);
}

int ActiveCommsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Sessions.size();
}

QVariant ActiveCommsModel::data(const QModelIndex& index, int role) const
{
    // Turns away rows out of range and indexes of other models, which makes the unchecked look-up
    // by row below valid.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    Controllers::CommunicationSession* session = m_Sessions.at(index.row());
    // May be null for a party without a contact; the name and the initials then come from the
    // session's address.
    Contacts::IContact* contact = session->getContact();
    switch (role) {
    case ItemKindRole:
        return int(KindActiveComm);
    case SessionRole:
        return QVariant::fromValue(static_cast<QObject*>(session));
    case ContactRole:
        return QVariant::fromValue(static_cast<QObject*>(contact));
    case Qt::DisplayRole:
    case DisplayNameRole:
        if (session->isConference())
            return conferenceName(session);
        return contact ? contact->displayName() : session->address();
    case InitialsRole:
        return contact ? contact->initials() : Contacts::IContact::initialsOf(QString(), QString(), session->address());
    case StateRole:
        return session->getState();
    default:
        return {};
    }
}

QHash<int, QByteArray> ActiveCommsModel::roleNames() const
{
    return {{ItemKindRole, "itemKind"}, {SessionRole, "session"}, {ContactRole, "contact"},
        {DisplayNameRole, "displayName"}, {InitialsRole, "initials"}, {StateRole, "state"}};
}

void ActiveCommsModel::addSession(Controllers::CommunicationSession* session)
{
    // A session ended by an earlier receiver of its announcement is no longer active.
    if (!session || session->hasEnded() || m_Sessions.contains(session))
        return;
    // The row goes at the end, so its number is the count before the append: with two sessions
    // listed, both arguments are 2.
    beginInsertRows(QModelIndex(), m_Sessions.size(), m_Sessions.size());
    m_Sessions.append(session);
    endInsertRows();
    // Has to come before the signals below, so that changes their receivers make to the session
    // are not missed.
    watch(session);
    emit countChanged();
    // A new session with a connected call is the one to show.
    if (session->callActive())
        emit selectActiveSession();
}

void ActiveCommsModel::watch(Controllers::CommunicationSession* session)
{
    connect(session, &Controllers::CommunicationSession::sessionStateChanged, this, &ActiveCommsModel::sessionChanged);
    // The row is looked up at each signal and not captured, since rows shift: when the first of
    // three sessions goes, the last moves from row 2 to row 1.
    const auto renamed = [this, session] {
        const int row = m_Sessions.indexOf(session);
        if (row >= 0)
            emit dataChanged(index(row), index(row), {DisplayNameRole});
    };
    connect(session, &Controllers::CommunicationSession::callChanged, this, renamed);
    // A call handed on to a new party names that party.
    connect(session, &Controllers::CommunicationSession::contactChanged, this, renamed);
    connect(session->getParticipants(), &CommsSessionParticipants::participantUpdated, this, renamed);
    connect(session->getParticipants(), &CommsSessionParticipants::participantAdded, this, renamed);
    // Also covers sessions that go without the controller announcing their removal.
    connect(session, &Controllers::CommunicationSession::aboutToBeDestroyed, this,
        [this, session] { removeSession(session); });
}

// Reached both from the controller's signal and from the session's own aboutToBeDestroyed().
// Whichever comes second finds no row or is already disconnected, so a session is removed and
// counted once.
void ActiveCommsModel::removeSession(Controllers::CommunicationSession* session)
{
    const int row = m_Sessions.indexOf(session);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_Sessions.remove(row);
    endRemoveRows();
    // Both objects are still used after the row is gone, so this must run while the session and
    // its participants exist. The participants are a separate sender and need a disconnect of
    // their own.
    disconnect(session, nullptr, this, nullptr);
    disconnect(session->getParticipants(), nullptr, this, nullptr);
    emit countChanged();
}

void ActiveCommsModel::sessionChanged(Controllers::CommunicationSession* session)
{
    const int row = m_Sessions.indexOf(session);
    if (row < 0)
        return;
    emit dataChanged(index(row), index(row), {StateRole});
    // Any state change during a connected call emits this again, so receivers must cope with
    // repeats for a session already shown.
    if (session->callActive() && session->getCall()
        && session->getCall()->getCallState() == MediaEngine::CallBase::Connected)
        emit selectActiveSession();
}

} // namespace Models
} // namespace Orq
