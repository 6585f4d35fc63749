/*
 * Keeps the list of children in step with the item tree and turns each trigger, be it a child
 * added, removed or changed, or a new spacing, into one call of prePositioning(). That rebuilds
 * the list, lets the subclass place the children through positionChildren() and publishes the size
 * it reports. Nothing is laid out before the component is complete.
 */
#include "declarative_base_positioner.h"

#include <algorithm>

DeclarativeBasePositioner::DeclarativeBasePositioner(QQuickItem* parent)
    : QQuickItem(parent)
{
}

DeclarativeBasePositioner::~DeclarativeBasePositioner()
{
    for (const PositionedChild& child : qAsConst(m_PositionedItems))
        unwatch(child.item);
    m_PositionedItems.clear();
}

void DeclarativeBasePositioner::setSpacing(int spacing)
{
    if (spacing == m_Spacing)
        return;
    m_Spacing = spacing;
    // Before completion this returns at once; componentComplete() then lays out with the stored
    // spacing.
    prePositioning();
    emit spacingChanged();
}

void DeclarativeBasePositioner::graphicsWidgetGeometryChanged()
{
    prePositioning();
}

void DeclarativeBasePositioner::watch(QQuickItem* child)
{
    connect(child, &QQuickItem::widthChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
    connect(child, &QQuickItem::heightChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
    connect(child, &QQuickItem::opacityChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
    connect(child, &QQuickItem::visibleChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
}

void DeclarativeBasePositioner::unwatch(QQuickItem* child)
{
    if (!child)
        return;
    // Mirrors watch() signal for signal. A connection added there needs its counterpart here, or a
    // removed child would go on starting passes.
    disconnect(child, &QQuickItem::widthChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
    disconnect(child, &QQuickItem::heightChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
    disconnect(child, &QQuickItem::opacityChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
    disconnect(child, &QQuickItem::visibleChanged, this, &DeclarativeBasePositioner::graphicsWidgetGeometryChanged);
}

void DeclarativeBasePositioner::componentComplete()
{
    // Must come first: it makes isComponentComplete() true, without which the pass below would
    // return early.
    QQuickItem::componentComplete();
    m_PositionedItems.reserve(childItems().size());
    prePositioning();
}

void DeclarativeBasePositioner::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemChildAddedChange && data.item) {
        prePositioning();
    } else if (change == ItemChildRemovedChange && data.item) {
        // Unwatch before the pass: the rebuilt list no longer holds this child, so its connections
        // could not be found through it afterwards.
        for (int i = 0; i < m_PositionedItems.size(); ++i) {
            if (m_PositionedItems.at(i).item == data.item) {
                unwatch(data.item);
                m_PositionedItems.remove(i);
                break;
            }
        }
        prePositioning();
    }
    QQuickItem::itemChange(change, data);
}

void DeclarativeBasePositioner::prePositioning()
{
    // Placing children moves them, which must not start another pass.
    if (!isComponentComplete() || m_Positioning)
        return;
    m_Positioning = true;
    // The old list tells children already watched from new ones. Connecting a known child again
    // would run several passes for one change.
    const QVector<PositionedChild> old = m_PositionedItems;
    m_PositionedItems.clear();
    for (QQuickItem* item : childItems()) {
        auto known
            = std::find_if(old.begin(), old.end(), [item](const PositionedChild& child) { return child.item == item; });
        PositionedChild child;
        if (known != old.end())
            child = *known;
        else {
            watch(item);
            child.item = item;
        }
        const QRectF bounds = item->boundingRect();
        // A child that takes no place stays in the list and stays watched, so it returns to the
        // layout when its size or opacity changes.
        child.visibleForLayout = item->opacity() > 0 && bounds.width() != 0 && bounds.height() != 0;
        m_PositionedItems.append(child);
    }
    QSizeF contentSize(-1, -1);
    positionChildren(&contentSize);
    // Set while m_Positioning is still true, because a new implicit size can change the item's own
    // width or height and so call back into this method.
    setImplicitHeight(contentSize.height());
    setImplicitWidth(contentSize.width());
    m_Positioning = false;
}
