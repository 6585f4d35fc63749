#pragma once

// Waits that stand for painted frames and built scenes of Qt Quick windows.

#include "eventturns.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace TestSupport {

// Returns once the window has painted a frame asked for now, so that what was changed before is drawn.
inline bool nextFrame(QQuickWindow* window)
{
    if (!window)
        return false;
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    return swapped.wait(KEventCeilingMs);
}

// Whether a Loader under item (or item itself) is still building its content.
inline bool loading(const QQuickItem* item)
{
    // Loader.Loading; the Loader's own type is private to Qt.
    constexpr int KLoaderLoading = 2;
    if (item->inherits("QQuickLoader") && item->property("status").toInt() == KLoaderLoading)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), [](const QQuickItem* child) { return loading(child); });
}

// Returns once the window's scene is built, asynchronous loaders included, its queued calls have run and
// the result is painted.
inline bool sceneSettled(QQuickWindow* window)
{
    if (!window || !QTest::qWaitFor([window] { return !loading(window->contentItem()); }, KEventCeilingMs))
        return false;
    return queuedCallsRan() && nextFrame(window);
}

} // namespace TestSupport
