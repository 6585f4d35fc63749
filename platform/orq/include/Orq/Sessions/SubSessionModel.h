#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace Orq {
namespace Sessions {

class SessionManagerBase;
class SubSession;

// The session's server connections, one row each in the order SIP, XMPP, Vek, for the developers'
// session window: their kind and state as text, the server and whether the connection is running.
class SubSessionModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        SubSessionRole = Qt::UserRole + 1,
        KindRole,
        StateRole,
        CurrentHostRole,
        RunningRole,
    };

    explicit SubSessionModel(SessionManagerBase* session);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    static QString kindText(int type);
    // The state as the window names it; running connections count as connected or connecting,
    // and a lost connection as reconnecting while the session reconnects.
    static QString stateText(const SubSession& subSession);

private:
    void reload();
    void onStateChanged(const SubSession* subSession);

    SessionManagerBase* m_Session;
    QList<QPointer<SubSession>> m_Rows;
};

} // namespace Sessions
} // namespace Orq
