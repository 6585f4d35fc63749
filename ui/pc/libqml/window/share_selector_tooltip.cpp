/*
 * Shows an image preview beside the pointer in a window that takes no focus and hides itself
 * KHideAfterMs after the latest setPreviewTarget(). The QML reads the target and image address as
 * properties and reads them again on the change signals. The owner sets the position, with help
 * from placementOffset(), and shows the window.
 */
#include "share_selector_tooltip.h"

#include "Utils/Base/app_logging.h"

#include <YRMClient/ScrapingObject.h>
#include <YRMClient/WindowInformationObject.h>

namespace QML {

namespace {

const char* const KQmlUrl = "qrc:/windows/CommunicationsWindow/WebCollab/ShareSelectorTooltip.qml";
const int KPointerGap = 5;

} // namespace

ShareSelectorTooltip::ShareSelectorTooltip(bool stayOnTop, QWindow* parent)
    : Window(stayOnTop, true, parent)
{
    setResizeMode(QQuickView::SizeViewToRootObject);
    setFlags(Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
    m_HideTimer.setSingleShot(true);
    CHECKED_CONNECT(&m_HideTimer, &QTimer::timeout, this, &QWindow::hide);
    if (!loadQML(QString::fromLatin1(KQmlUrl), true))
        APP_LOG(4) << "loadQML(" << KQmlUrl << ") failed";
}

void ShareSelectorTooltip::setPreviewTarget(QObject* target)
{
    if (target != m_PreviewTarget) {
        m_PreviewTarget = target;
        // imageUrl is computed from the target on each read, so both signals must come after the
        // assignment.
        emit previewTargetChanged(target);
        emit imageUrlChanged();
    }
    m_HideTimer.start(KHideAfterMs);
}

void ShareSelectorTooltip::setAeroEnabled(bool enabled)
{
    if (enabled == m_IsAeroEnabled)
        return;
    m_IsAeroEnabled = enabled;
    emit aeroEnabledChanged();
}

QString ShareSelectorTooltip::imageUrlFor(const QObject* target)
{
    const QString pattern = QStringLiteral("image://previews/%1/%2");
    if (const auto* scraper = qobject_cast<const YRMClient::ScrapingObject*>(target)) {
        const bool application = scraper->getType() == YRMClient::ScrapingObject::Application;
        return pattern.arg(application ? QStringLiteral("applications") : QStringLiteral("displays"))
            .arg(scraper->getScrapingTarget());
    }
    if (const auto* window = qobject_cast<const YRMClient::WindowInformationObject*>(target))
        return pattern.arg(QStringLiteral("windows")).arg(window->getWindowId());
    return pattern;
}

QPoint ShareSelectorTooltip::placementOffset(QPoint pointer, const QRect& available, const QSize& tooltip)
{
    // Makes the pointer relative to the area: on a screen that starts at x = 1920, a pointer at
    // 2000 becomes 80.
    if (pointer.x() > available.x())
        pointer.rx() -= available.x();
    if (pointer.y() > available.y())
        pointer.ry() -= available.y();
    int dx = KPointerGap;
    int dy = 0;
    if (pointer.x() + KPointerGap + tooltip.width() > available.width()) {
        dx = -KPointerGap - tooltip.width();
        // No room on either side: the left edge is pinned 5 inside the area and the tooltip drops
        // below the pointer. With width 400, tooltip 300 and pointer 200, dx is 5 - 200 = -195.
        if (pointer.x() + dx < KPointerGap) {
            dx = KPointerGap - pointer.x();
            dy = KPointerGap;
        }
    }
    // Counting dy in keeps the gap after the flip: dy 5 and height 200 give -205.
    if (pointer.y() + tooltip.height() + dy > available.height())
        dy = -(dy + tooltip.height());
    return QPoint(dx, dy);
}

} // namespace QML
