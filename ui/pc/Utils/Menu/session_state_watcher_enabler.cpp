/*
 * Folds two session signals, the state of one sub-session and the reconnection state, into a
 * single enabled flag. Both callbacks end in a setter that compares the combined flag before and
 * after and emits only on a difference. Listeners attach through connectAggregator, which also
 * passes on the present state, or connectObject, which does not.
 */
#include "Utils/Menu/session_state_watcher_enabler.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"

#include <Orq/Sessions/SessionManagerBase.h>

namespace Utils {

namespace {
const Orq::Sessions::SubSession::State ActiveState = Orq::Sessions::SubSession::Connected;
}

SessionStateWatcherEnabler::SessionStateWatcherEnabler(
    Orq::Sessions::SessionManagerBase* session, Type type, QObject* parent)
    : QObject(parent)
    , m_Type(type)
{
    // Without a session nothing can be served: the watcher stays disabled.
    APP_ASSERT(session);
    CHECKED_CONNECT(session, &Orq::Sessions::SessionManagerBase::subSessionStateChanged, this,
        &SessionStateWatcherEnabler::cbSubSessionStateChanged);
    CHECKED_CONNECT(session, &Orq::Sessions::SessionManagerBase::reconnectionStateChanged, this,
        &SessionStateWatcherEnabler::cbReconnectionStateChanged);

    // The members start as inactive and reconnecting. With a connected sub-session, setActive
    // alone leaves the flag false; setReconnecting(false) below then turns it true.
    if (const Orq::Sessions::SubSession* subSession = session->getSubSession(type))
        setActive(subSession->getState() == ActiveState);
    else
        m_Active = true; // a session without that connection does not hold the feature back
    setReconnecting(!session->isOnline());
}

bool SessionStateWatcherEnabler::connectAggregator(Utils::AggregationEnabler* aggregator)
{
    if (!aggregator)
        return false;
    // A connection delivers only later changes, so the present state is voted here, with this
    // object named as the voter.
    aggregator->setEnabledBySender(isSessionEnabled(), this);
    return connect(
        this, &SessionStateWatcherEnabler::sessionEnabled, aggregator, &Utils::AggregationEnabler::setEnabled);
}

bool SessionStateWatcherEnabler::connectObject(QObject* target)
{
    if (!target)
        return false;
    // The slot is looked up by name at run time, so a target without setEnabled(bool) makes this
    // return false.
    return connect(this, SIGNAL(sessionEnabled(bool)), target, SLOT(setEnabled(bool)));
}

void SessionStateWatcherEnabler::cbSubSessionStateChanged(Orq::Sessions::SessionManagerBase* /*session*/,
    const Orq::Sessions::SubSession* subSession, Orq::Sessions::SubSession::State state)
{
    // The signal also reports other sub-sessions; their states must not alter the flag.
    if (subSession && subSession->getType() == int(m_Type))
        setActive(state == ActiveState);
}

void SessionStateWatcherEnabler::cbReconnectionStateChanged(
    Orq::Sessions::SessionManagerBase* /*session*/, bool reconnecting)
{
    setReconnecting(reconnecting);
}

void SessionStateWatcherEnabler::setActive(bool active)
{
    // A sub-session that connects during a reconnection goes from false to false here and stays
    // silent.
    const bool before = isSessionEnabled();
    m_Active = active;
    if (isSessionEnabled() != before)
        emit sessionEnabled(isSessionEnabled());
}

void SessionStateWatcherEnabler::setReconnecting(bool reconnecting)
{
    const bool before = isSessionEnabled();
    m_Reconnecting = reconnecting;
    if (isSessionEnabled() != before)
        emit sessionEnabled(isSessionEnabled());
}

} // namespace Utils
