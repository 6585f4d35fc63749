/*
 * Shows a session manager's connections as a flat list for a view. The rows are a cached list of
 * pointers, rebuilt with a model reset when the manager adds or removes a connection. A state
 * change leaves the rows alone and only announces changed roles, as data() works out its values
 * from the connection at each call.
 */
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Sessions/SubSessionModel.h>

namespace Orq {
namespace Sessions {

SubSessionModel::SubSessionModel(SessionManagerBase* session)
    : QAbstractListModel(session)
    , m_Session(session)
{
    connect(session, &SessionManagerBase::subSessionsChanged, this, &SubSessionModel::reload);
    connect(session, &SessionManagerBase::subSessionStateChanged, this,
        [this](SessionManagerBase*, const SubSession* subSession, SubSession::State) { onStateChanged(subSession); });
    // The text of a disconnected row depends on whether the session is online, so all rows are
    // announced, but for the state text alone.
    connect(session, &SessionManagerBase::reconnectionStateChanged, this, [this] {
        // Without rows the last index would be row -1, which is no valid range.
        if (!m_Rows.isEmpty())
            emit dataChanged(index(0), index(m_Rows.size() - 1), {StateRole});
    });
    reload();
}

int SubSessionModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : m_Rows.size();
}

QVariant SubSessionModel::data(const QModelIndex& index, int role) const
{
    // Rejects foreign, stale or out-of-range indexes before at(), which requires a row within the
    // list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const SubSession* subSession = m_Rows.at(index.row());
    if (!subSession)
        return QVariant();
    switch (role) {
    case SubSessionRole:
        // The variant holds a plain QObject pointer, which needs the const taken off.
        return QVariant::fromValue(const_cast<QObject*>(static_cast<const QObject*>(subSession)));
    case KindRole:
        return kindText(subSession->getType());
    case StateRole:
        return stateText(*subSession);
    case CurrentHostRole:
        return subSession->currentHost();
    case RunningRole: {
        const SubSession::State state = subSession->getState();
        // The same three states in which currentHost() returns a host.
        return state == SubSession::Connecting || state == SubSession::Authenticating || state == SubSession::Connected;
    }
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SubSessionModel::roleNames() const
{
    return {{SubSessionRole, "subSession"}, {KindRole, "kind"}, {StateRole, "stateText"},
        {CurrentHostRole, "currentHost"}, {RunningRole, "running"}};
}

QString SubSessionModel::kindText(int type)
{
    switch (type) {
    case SubSession::Sip:
        return QStringLiteral("SIP");
    case SubSession::Vek:
        return QStringLiteral("VEK");
    case SubSession::Xmpp:
        return QStringLiteral("XMPP");
    default:
        return QStringLiteral("Other");
    }
}

QString SubSessionModel::stateText(const SubSession& subSession)
{
    switch (subSession.getState()) {
    case SubSession::Idle:
        return QStringLiteral("None");
    case SubSession::Connecting:
    case SubSession::Authenticating:
        return QStringLiteral("Connecting");
    case SubSession::Connected:
        return QStringLiteral("Connected");
    case SubSession::Disconnected:
        // A lost connection reads "Reconnecting" while the session is offline, and "None" if it
        // was stopped with the session online.
        return subSession.reconnectionActive() ? QStringLiteral("Reconnecting") : QStringLiteral("None");
    }
    // Reached only by a value outside the enum.
    return QStringLiteral("Unknown");
}

void SubSessionModel::reload()
{
    beginResetModel();
    m_Rows.clear();
    // Fixes the row order. Empty slots take no row, so without SIP the XMPP connection is row 0.
    for (int type : {SubSession::Sip, SubSession::Xmpp, SubSession::Vek}) {
        if (SubSession* subSession = m_Session->getSubSession(type))
            m_Rows << subSession;
    }
    endResetModel();
}

void SubSessionModel::onStateChanged(const SubSession* subSession)
{
    // A connection that is not in the list matches no row and is ignored. The three roles are
    // those that depend on the state; the kind and the object stay the same.
    for (int row = 0; row < m_Rows.size(); ++row) {
        if (m_Rows.at(row) == subSession)
            emit dataChanged(index(row), index(row), {StateRole, CurrentHostRole, RunningRole});
    }
}

} // namespace Sessions
} // namespace Orq
