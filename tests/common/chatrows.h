#pragma once

// What a chat view shows of its messages, as the user reads it.

#include "quickitems.h"

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QStringList>

#include <algorithm>

namespace TestSupport {

// The texts of the chat rows the view draws inside its list, top to bottom.
inline QStringList shownMessages(QQuickItem* list)
{
    QList<QQuickItem*> rows;
    collect(list, QStringLiteral("chatMessageDelegate"), rows);
    std::sort(rows.begin(), rows.end(),
        [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    QStringList texts;
    for (QQuickItem* row : qAsConst(rows)) {
        const QPointF top = row->mapToItem(list, QPointF());
        if (row->isVisible() && top.y() + row->height() > 0 && top.y() < list->height())
            texts << row->property("messageText").toString();
    }
    return texts;
}

} // namespace TestSupport
