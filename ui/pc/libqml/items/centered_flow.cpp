/*
 * Places children from the left edge first, then shifts each row once its full width is known.
 * Changes of the flow's own size start a base class pass, which calls positionChildren() with the
 * current children.
 */
#include "centered_flow.h"

#include <QPair>
#include <cmath>

CenteredFlow::CenteredFlow(QQuickItem* parent)
    : DeclarativeBasePositioner(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &CenteredFlow::graphicsWidgetGeometryChanged);
    connect(this, &QQuickItem::heightChanged, this, &CenteredFlow::graphicsWidgetGeometryChanged);
}

void CenteredFlow::positionChildren(QSizeF* contentSize)
{
    const qreal w = width();
    const int s = spacing();
    int rowX = 0;
    int rowY = 0;
    int rowHeight = 0;
    QVector<QPair<int, int>> pending;

    // Half the room left beside the row's children; rowX still holds one trailing spacing.
    const auto finishRow = [&]() {
        // Width 100, spacing 10 and two children of 30 leave rowX at 80: the offset is (10 + 100 -
        // 80) / 2 = 15, and the children land at 15 and 55.
        const int offset = int((s + w - rowX) * 0.5);
        for (const auto& entry : qAsConst(pending)) {
            QQuickItem* item = m_PositionedItems.at(entry.first).item;
            item->setX(qMax(0, entry.second + offset));
        }
        pending.clear();
    };

    for (int i = 0; i < m_PositionedItems.size(); ++i) {
        const PositionedChild& child = m_PositionedItems.at(i);
        if (!child.item || !child.visibleForLayout)
            continue;
        const QRectF bounds = child.item->boundingRect();
        const qreal cw = bounds.width();
        const qreal ch = bounds.height();
        // A child wider than the flow must not wrap out of an empty row; finishRow() then holds it
        // at x 0.
        if (widthValid() && rowX != 0 && rowX + cw > w) {
            finishRow();
            rowX = 0;
            rowY = rowY + rowHeight + s;
            rowHeight = 0;
        }
        pending.append(qMakePair(i, rowX));
        if (child.item->y() != rowY)
            child.item->setY(rowY);
        contentSize->setHeight(qMax(contentSize->height(), rowY + ch));
        rowX = int(rowX + cw) + s;
        // Rounded up so that rows do not overlap: a height of 20.4 reserves 21.
        rowHeight = qMax(rowHeight, int(std::ceil(ch)));
    }
    finishRow();
    contentSize->setWidth(w);
}
