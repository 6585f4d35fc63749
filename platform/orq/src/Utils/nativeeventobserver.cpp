/*
 * Counts the application's native events and announces changes of a desktop visibility flag that
 * callers set.
 */
#include <Orq/Utils/NativeEventObserver.h>

#include <QCoreApplication>

namespace Orq {
namespace Utils {

NativeEventObserver::NativeEventObserver(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

NativeEventObserver::~NativeEventObserver()
{
    // instance() is null once the application object is gone; there is no filter to remove then.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool NativeEventObserver::nativeEventFilter(const QByteArray&, void*, long*)
{
    ++m_ObservedEvents;
    // False lets the event go on to Qt; true would swallow it.
    return false;
}

void NativeEventObserver::setDesktopVisible(bool visible)
{
    if (visible == m_DesktopVisible)
        return;
    m_DesktopVisible = visible;
    emit desktopVisibleChanged(visible);
}

} // namespace Utils
} // namespace Orq
