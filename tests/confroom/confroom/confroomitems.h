#pragma once

// The items of a conference-room window by name, and its picture for a person to look at.

#include "../../common/quickitems.h"

#include <QImage>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

namespace TestSupport {
namespace ConfRoom {

inline QQuickItem* itemOf(QQuickView* window, const QString& name)
{
    return window ? findItem(qobject_cast<QQuickItem*>(window->rootObject()), name) : nullptr;
}

inline QString textOf(QQuickView* window, const QString& name)
{
    QQuickItem* item = itemOf(window, name);
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

inline bool shown(QQuickView* window, const char* name)
{
    QQuickItem* item = itemOf(window, QString::fromLatin1(name));
    return item && item->isVisible();
}

inline bool clickItem(QQuickView* window, const QString& name)
{
    return click(window, itemOf(window, name));
}

// With QUORVANDEL_TEST_SHOTS naming a folder, the window's picture goes there to be looked at.
inline void saveShot(QQuickView* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUORVANDEL_TEST_SHOTS");
    if (folder.isEmpty() || !window)
        return;
    // The software scene graph draws into the window's backing store, which the screen can read.
    const QImage picture = window->screen()->grabWindow(window->winId()).toImage();
    if (!picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")))
        qWarning("No picture of %s (%dx%d)", qPrintable(name), picture.width(), picture.height());
}

} // namespace ConfRoom
} // namespace TestSupport
