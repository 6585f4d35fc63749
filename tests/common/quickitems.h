#pragma once

// Finding Qt Quick items by object name, and waiting for a window to draw them where a click will
// find them. Items made by repeaters and loaders are visual children only, so the search follows
// the item tree rather than the object tree.

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QString>
#include <QTest>

namespace TestSupport {

inline QQuickItem* findItem(QQuickItem* parent, const QString& name)
{
    if (!parent)
        return nullptr;
    if (parent->objectName() == name)
        return parent;
    const QList<QQuickItem*> children = parent->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Lets the window draw what it holds now. Rows, columns and layouts place their items only when a
// frame is made, so a point taken before that may be where another item is drawn; false when no
// frame came.
inline bool waitForFrame(QQuickWindow* window)
{
    if (!window)
        return false;
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    return QTest::qWaitFor([&swapped] { return !swapped.isEmpty(); });
}

} // namespace TestSupport
