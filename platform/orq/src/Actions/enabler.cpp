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
            &CommsSessionWatcherEnabler::update);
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

void CommsSessionWatcherEnabler::update()
{
    const int count = m_Controller ? m_Controller->sessions().size() : 0;
    const bool allowed = count < m_Limit;
    const bool wasEnabled = isEnabled();
    setEnabled(allowed);
    if (wasEnabled && !allowed)
        emit commsSessionsLimitExceeded();
}

} // namespace Actions
} // namespace Orq
