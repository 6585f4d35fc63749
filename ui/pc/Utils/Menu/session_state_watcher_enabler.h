#pragma once

#include <Orq/Sessions/SubSession.h>

#include <QObject>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {

class AggregationEnabler;

// Whether the session can serve a feature now: the watched sub-session is connected and the
// session is not reconnecting. Announced with sessionEnabled only when it changes.
class SessionStateWatcherEnabler : public QObject
{
    Q_OBJECT
public:
    // The sub-session watched; the numbers are the sub-sessions' own type numbers.
    enum Type : int { ESipSession = 0, EXmppSession = 1, EVekSession = 2 };
    Q_ENUM(Type)

    SessionStateWatcherEnabler(Orq::Sessions::SessionManagerBase* session, Type type, QObject* parent);

    bool isSessionEnabled() const { return m_Active && !m_Reconnecting; }

    // Votes the current state on the aggregator now and on every change.
    bool connectAggregator(Utils::AggregationEnabler* aggregator);
    // Drives the target's setEnabled(bool) on every change; the target keeps its state until then.
    bool connectObject(QObject* target);

signals:
    void sessionEnabled(bool enabled);

protected slots:
    void cbSubSessionStateChanged(Orq::Sessions::SessionManagerBase* session,
        const Orq::Sessions::SubSession* subSession, Orq::Sessions::SubSession::State state);
    void cbReconnectionStateChanged(Orq::Sessions::SessionManagerBase* session, bool reconnecting);

private:
    void setActive(bool active);
    void setReconnecting(bool reconnecting);

    Type m_Type;
    bool m_Active = false;
    bool m_Reconnecting = true;
};

} // namespace Utils
