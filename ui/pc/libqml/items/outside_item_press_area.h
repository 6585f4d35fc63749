#pragma once

#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

namespace QML {

// Covers a window while a popup is open: reports presses outside the watched item and the
// deactivation of the window, so that the popup closes itself. Presses still reach the items below.
class OutsideItemPressArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
public:
    explicit OutsideItemPressArea(QQuickItem* parent = nullptr);
    ~OutsideItemPressArea() override;

    QQuickItem* item() const { return m_Item; }
    void setItem(QQuickItem* item);

signals:
    void pressOutsideItem(QPoint pos);
    void windowDeactivated();
    void itemChanged(QQuickItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void onWindowActiveChanged();
    void onWindowChanged(QQuickWindow* win);

private:
    QPointer<QQuickItem> m_Item;
};

} // namespace QML
