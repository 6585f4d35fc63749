#pragma once

// The items of a conference-room window by name, and its picture for a person to look at.

#include "../common/quickitems.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace TestSupport {
namespace ConfRoom {

inline QQuickItem* itemOf(QQuickWindow* window, const QString& name)
{
    return window ? findItem(qobject_cast<QQuickItem*>(window->rootObject()), name) : nullptr;
}

inline QString textOf(QQuickWindow* window, const QString& name)
{
    QQuickItem* item = itemOf(window, name);
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

inline bool clickItem(QQuickWindow* window, const QString& name)
{
    return click(window, itemOf(window, name));
}

// With QUORVANDEL_TEST_SHOTS naming a folder, the window's picture goes there to be looked at.
inline void saveShot(QQuickWindow* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUORVANDEL_TEST_SHOTS");
    if (!folder.isEmpty() && window)
        window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace ConfRoom
} // namespace TestSupport
