#pragma once

// The items of a conference-room window by name, and its picture for a person to look at.

#include "../../common/quickitems.h"

#include <QQuickItem>
#include <QQuickView>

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

using TestSupport::saveShot;

} // namespace ConfRoom
} // namespace TestSupport
