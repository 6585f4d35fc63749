/*
 * Supplies application icons by process id and announces which of the requested ones exist.
 */
#include <Orq/Webcollab/ApplicationIcons.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

namespace Orq {
namespace Webcollab {

namespace {

const int KIconSize = 32;

} // namespace

ApplicationIcons::ApplicationIcons(QObject* parent)
    : QObject(parent)
{
}

QImage ApplicationIcons::getApplicationIcon(qint64 pid) const
{
    // Only this process's own icon is known on this platform.
    if (pid != QCoreApplication::applicationPid())
        return QImage();
    // An application without a window icon yields a null image, which load takes as no icon.
    const QIcon icon = QGuiApplication::windowIcon();
    return icon.isNull() ? QImage() : icon.pixmap(KIconSize, KIconSize).toImage();
}

// The signals are emitted before load returns and carry just the pid; a receiver gets the image
// from getApplicationIcon.
void ApplicationIcons::load(const QList<qint64>& pids)
{
    for (qint64 pid : pids) {
        if (!getApplicationIcon(pid).isNull())
            emit iconLoaded(pid);
    }
}

} // namespace Webcollab
} // namespace Orq
