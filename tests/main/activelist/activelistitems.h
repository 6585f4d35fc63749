#pragma once

// The main window's list of running communications as a road test finds it: its rows, a point on a
// row that stays put for a click, and the context menu a row opens.
#include "../../common/roadfixture.h"

#include <Orq/Controllers/CommunicationSession.h>

#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QQmlListReference>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTest>

namespace TestSupport {
namespace ActiveList {

using Road::item;
using Road::mainWindow;

inline QQuickItem* activeList()
{
    return item(QStringLiteral("activeCommsList"));
}

// The list's row of the session once it is shown, or null.
inline QQuickItem* rowOf(Orq::Controllers::CommunicationSession* session)
{
    QQuickItem* row = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        QQuickItem* list = activeList();
        if (!list || !list->isVisible())
            return false;
        const int count = list->property("count").toInt();
        for (int index = 0; index < count; ++index) {
            QQuickItem* candidate = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, candidate), Q_ARG(int, index));
            if (candidate && candidate->property("session").value<QObject*>() == session && candidate->height() > 0)
                row = candidate;
        }
        return row != nullptr;
    });
    return shown ? row : nullptr;
}

// A point on the row's name, once the row stays where it is: a row that a new row pushes down moves
// while the list lays itself out.
inline QPoint settledPointOn(QQuickItem* row)
{
    const QPointF local(row->width() / 3, 12);
    QPoint at;
    const bool settled = QTest::qWaitFor([&] {
        if (!TestSupport::reachable(mainWindow(), row, local))
            return false;
        const QPoint before = row->mapToScene(local).toPoint();
        if (before != at) {
            at = before;
            return false;
        }
        return true;
    });
    return settled ? at : QPoint();
}

inline QString stateTextOf(QQuickItem* row)
{
    QQuickItem* state = TestSupport::findItem(row, QStringLiteral("activeCommState"));
    return state ? state->property("text").toString() : QString();
}

inline QObject* drawnMenu()
{
    QQuickItem* host = item(QStringLiteral("contextMenuHost"));
    return host ? host->property("menu").value<QObject*>() : nullptr;
}

inline bool popupVisible(QObject* menu)
{
    return menu && menu->property("__popupVisible").toBool();
}

// The drawn context menu once it is open, or null.
inline QObject* openedMenu()
{
    QObject* menu = nullptr;
    return QTest::qWaitFor([&] { return popupVisible(menu = drawnMenu()); }) ? menu : nullptr;
}

// What the entries of an open menu read, mnemonics dropped.
inline QStringList entryTexts(QObject* menu)
{
    QStringList texts;
    QQmlListReference items(menu, "items");
    for (int i = 0; i < items.count(); ++i)
        texts << items.at(i)->property("text").toString().remove(QLatin1Char('&'));
    return texts;
}

} // namespace ActiveList
} // namespace TestSupport
