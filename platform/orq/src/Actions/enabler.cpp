#include <Orq/Actions/Enabler.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>

namespace Orq {
namespace Actions {

Enabler::Enabler(bool enabled, QObject* parent)
    : QObject(parent)
    , m_Enabled(enabled)
{
}

void Enabler::setEnabled(bool enabled)
{
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    emit enable(this);
}

CommsSessionWatcherEnabler::CommsSessionWatcherEnabler(QObject* parent)
    : Enabler(true, parent)
{
}

void CommsSessionWatcherEnabler::watch(Controllers::CommsSessionController* controller)
{
    if (m_Controller)
        disconnect(m_Controller, nullptr, this, nullptr);
    m_Controller = controller;
    if (controller) {
        connect(controller, &Controllers::CommsSessionController::sessionCreated, this,
            &CommsSessionWatcherEnabler::onSessionCreated);
        connect(controller, &Controllers::CommsSessionController::sessionRemoved, this,
            &CommsSessionWatcherEnabler::update);
    }
    update();
}

void CommsSessionWatcherEnabler::setLimit(int limit)
{
    m_Limit = qMax(1, limit);
    update();
}

int CommsSessionWatcherEnabler::count() const
{
    return m_Controller ? m_Controller->sessions().size() : 0;
}

// At the limit no new session may start, and the banner says so for as long as it lasts.
void CommsSessionWatcherEnabler::update()
{
    setEnabled(count() < m_Limit);
}

// The limit itself holds: only a session that takes the count beyond it asks for room.
void CommsSessionWatcherEnabler::onSessionCreated(Controllers::CommunicationSession* session)
{
    update();
    if (session && !session->hasEnded() && count() > m_Limit)
        emit commsSessionsLimitExceeded(session);
}

} // namespace Actions
} // namespace Orq
