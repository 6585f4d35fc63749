#pragma once
// With WEBVIDEO_SHOTS set to a folder, a window as a road reached it, saved for a look.
#include <QImage>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>
#include <QString>

// What the screen shows of the window.
inline QImage windowShot(QQuickWindow* window)
{
    return window->screen()->grabWindow(window->winId()).toImage();
}

inline void saveShot(QQuickWindow* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("WEBVIDEO_SHOTS");
    if (!folder.isEmpty() && window)
        windowShot(window).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
