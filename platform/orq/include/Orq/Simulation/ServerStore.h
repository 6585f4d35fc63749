#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Simulation {

class Service;

// What the simulated server keeps of each account between sessions: the call services, the
// voicemail settings and the presence rules the user set. It lives as long as the service and
// writes each account's state to a small file of its own in the data folder, so that a later start
// finds it; a missing or unreadable file is an account that set nothing yet.
class ServerStore : public QObject
{
    Q_OBJECT
public:
    // The service's store, made as its child on first use.
    static ServerStore* of(Service* service);

    // The file of the account's state.
    static QString fileOf(const QString& userName);

    // Puts what the account set earlier into the session's services, then keeps every change the
    // server accepts from then on.
    void attach(Sessions::SessionManagerBase& session);

private:
    explicit ServerStore(QObject* parent);

    QJsonObject stateOf(const QString& userName);
    void keep(Sessions::SessionManagerBase* session);

    QHash<QString, QJsonObject> m_States;
};

} // namespace Simulation
} // namespace Orq
