#pragma once

#include <QQuickItem>
#include <QVector>

// The base of positioners that lay out their child items: keeps the children of the last layout
// pass, watches their size, opacity and visibility, runs a pass when any of them changes and
// reports the content size as the implicit size.
class DeclarativeBasePositioner : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
public:
    explicit DeclarativeBasePositioner(QQuickItem* parent = nullptr);
    ~DeclarativeBasePositioner() override;

    int spacing() const { return m_Spacing; }
    void setSpacing(int spacing);

signals:
    void spacingChanged();

protected:
    struct PositionedChild
    {
        QQuickItem* item = nullptr;
        // Whether the child takes a place: not transparent and not empty.
        bool visibleForLayout = false;
    };

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void componentComplete() override;
    // Places the children of m_PositionedItems; contentSize starts as (-1, -1).
    virtual void positionChildren(QSizeF* contentSize) = 0;

    QVector<PositionedChild> m_PositionedItems;

protected slots:
    void prePositioning();
    void graphicsWidgetGeometryChanged();

private:
    void watch(QQuickItem* child);
    void unwatch(QQuickItem* child);

    int m_Spacing = 0;
    bool m_Positioning = false;
};
