#include "outside_item_press_area.h"

#include "Utils/Base/app_logging.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace QML {

OutsideItemPressArea::OutsideItemPressArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    // Above every ordinary item of the window.
    setZ(10001);
    CHECKED_CONNECT(this, &QQuickItem::windowChanged, this, &OutsideItemPressArea::onWindowChanged);
}

OutsideItemPressArea::~OutsideItemPressArea()
{
    // The item base announces the window going away while it is destroyed, when this part is gone.
    disconnect(this, &QQuickItem::windowChanged, this, &OutsideItemPressArea::onWindowChanged);
}

void OutsideItemPressArea::setItem(QQuickItem* item)
{
    if (item == m_Item)
        return;
    m_Item = item;
    emit itemChanged(item);
}

void OutsideItemPressArea::mousePressEvent(QMouseEvent* event)
{
    if (m_Item) {
        const QPointF inItem = mapToItem(m_Item, event->localPos());
        if (!m_Item->contains(inItem))
            emit pressOutsideItem(event->localPos().toPoint());
    }
    // Left unaccepted, so the press also acts where it landed.
    QQuickItem::mousePressEvent(event);
}

void OutsideItemPressArea::onWindowChanged(QQuickWindow* win)
{
    if (win)
        connect(win, &QWindow::activeChanged, this, &OutsideItemPressArea::onWindowActiveChanged, Qt::UniqueConnection);
}

void OutsideItemPressArea::onWindowActiveChanged()
{
    const auto* win = qobject_cast<QQuickWindow*>(sender());
    if (win && !win->isActive())
        emit windowDeactivated();
}

} // namespace QML
