#pragma once

// Waiting for what a Qt Quick window draws rather than for a time: bindings, layouts and polish
// settle as the window makes its next frame.

#include <QQuickWindow>
#include <QSignalSpy>

namespace TestSupport {

// Waits for a frame the window paints after this call; what the scene makes of the changes made so
// far (bindings, positioners, loaders' polish) has been drawn by then. False when no frame comes,
// as for a window that is not exposed.
inline bool waitForNextFrame(QQuickWindow* window)
{
    if (!window)
        return false;
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    return swapped.wait();
}

} // namespace TestSupport
