/*
 * Turns the screensaver on once no input has arrived for the idle time, and off again at the next
 * input.
 */
#include <Orq/Utils/ScreensaverHandler.h>

#include <QTimer>

namespace Orq {
namespace Utils {

ScreensaverHandler::ScreensaverHandler(QObject* parent)
    : QObject(parent)
    , m_IdleTimer(new QTimer(this))
{
    m_IdleTimer->setSingleShot(true);
    m_IdleTimer->setInterval(KDefaultIdleMs);
    connect(m_IdleTimer, &QTimer::timeout, this, [this] { setActive(true); });
    m_IdleTimer->start();
}

int ScreensaverHandler::idleTime() const
{
    return m_IdleTimer->interval();
}

void ScreensaverHandler::setIdleTime(int milliseconds)
{
    // Starting with a new interval also begins the count again; an active screensaver stays on.
    m_IdleTimer->start(milliseconds);
}

void ScreensaverHandler::onInputEvent()
{
    setActive(false);
    m_IdleTimer->start();
}

void ScreensaverHandler::setActive(bool active)
{
    // Input arrives far more often than the state changes, so only a real change is signalled.
    if (m_Active == active)
        return;
    m_Active = active;
    emit screensaverActiveChanged();
}

} // namespace Utils
} // namespace Orq
