#pragma once

// Finding Qt Quick items by object name, and waiting for a window to draw them where a click will
// find them. Items made by repeaters and loaders are visual children only, so the search follows
// the item tree rather than the object tree.

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QString>
#include <QTest>

#include <algorithm>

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

// The item a left click at the scene point goes to, as Qt Quick delivers it: the topmost visible,
// enabled item there that takes the button. Items that take no clicks (drop areas, plain
// rectangles, the popups' outside-press area) let it through to what lies below them.
inline QQuickItem* clickReceiver(QQuickItem* item, const QPointF& scene)
{
    if (!item || !item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF local = item->mapFromScene(scene);
    if (item->clip() && !item->contains(local))
        return nullptr;
    // Children painted last are on top; among equal z the later child is.
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(
        children.begin(), children.end(), [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* found = clickReceiver(*child, scene))
            return found;
    }
    // The area that closes popups only watches presses and hands them on.
    const bool takesClicks
        = (item->acceptedMouseButtons() & Qt::LeftButton) && !item->inherits("QML::OutsideItemPressArea");
    return takesClicks && item->contains(local) ? item : nullptr;
}

// Whether a click at the item's own point reaches it: the item or an item inside it takes it.
inline bool reachable(QQuickWindow* window, QQuickItem* item, const QPointF& local)
{
    if (!window || !item || !item->isVisible())
        return false;
    QQuickItem* receiver = clickReceiver(window->contentItem(), item->mapToScene(local));
    return receiver && (receiver == item || item->isAncestorOf(receiver));
}

// Waits until a click at the item's own point reaches it, the point asked for anew each time (an
// item may still be growing to its size). Rows, columns and layouts place their items only as the
// window makes its frames, so a point taken before that may be where another item is; false when
// the item never got there.
template <typename LocalPoint> inline bool waitUntilReachable(QQuickWindow* window, QQuickItem* item, LocalPoint local)
{
    return QTest::qWaitFor([&] { return reachable(window, item, local()); });
}

// Every item of that name in the item tree under item.
inline void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
{
    if (!item)
        return;
    if (item->objectName() == name)
        found << item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collect(child, name, found);
}

// A click in the middle of the item, once a click there reaches it.
inline bool click(QQuickWindow* window, QQuickItem* item)
{
    if (!item)
        return false;
    const auto centre = [item] { return QPointF(item->width() / 2, item->height() / 2); };
    if (!waitUntilReachable(window, item, centre))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(centre()).toPoint());
    return true;
}

// Types the text into the window, one key per character (plain ASCII).
inline void typeText(QWindow* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Types the text over what the focused field holds and leaves the field with Tab, which finishes
// the editing.
inline void retypeAndLeave(QWindow* window, const QString& text)
{
    QTest::keySequence(window, QKeySequence::SelectAll);
    QTest::keyClick(window, Qt::Key_Delete);
    typeText(window, text);
    QTest::keyClick(window, Qt::Key_Tab);
}

// With QUORVANDEL_TEST_SHOTS naming a folder, the window's picture goes there to be looked at.
inline void saveShot(QQuickWindow* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUORVANDEL_TEST_SHOTS");
    if (folder.isEmpty() || !window)
        return;
    // The software scene graph draws into the window's backing store, which the screen can read.
    const QImage picture = window->screen()->grabWindow(window->winId()).toImage();
    if (!picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")))
        qWarning("No picture of %s (%dx%d)", qPrintable(name), picture.width(), picture.height());
}

} // namespace TestSupport
