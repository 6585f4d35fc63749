// The main window's rooms view as a user works it: a room's row, its right-click menu, the Add
// menu, and the room windows and sessions that come of them.
#pragma once

#include "../../common/roadfixture.h"

#include "application.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/XmppChatController.h>

#include <QApplication>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QWidget>

namespace RoomsView {

using TestSupport::Road::mainWindow;

inline Orq::Controllers::XmppChatController* rooms()
{
    return TestSupport::Demo::app()->currentSession()->xmppChatController();
}

// The room's address on the server by its name; empty when there is no such room.
inline QString jidOf(const QString& name)
{
    for (const QString& jid : rooms()->roomJids()) {
        if (rooms()->room(jid).name == name)
            return jid;
    }
    return QString();
}

// Shows the rooms view of the main window with its button; false when it never filled.
inline bool showRooms()
{
    mainWindow()->requestActivate();
    if (!QTest::qWaitForWindowActive(mainWindow()))
        return false;
    QQuickItem* button = TestSupport::Road::item(QStringLiteral("leftPaneRoomsButton"));
    if (!button || !TestSupport::click(mainWindow(), button))
        return false;
    return QTest::qWaitFor([] {
        QQuickItem* view = TestSupport::Road::item(QStringLiteral("roomsView"));
        return view && view->isVisible() && view->property("count").toInt() > 0;
    });
}

inline QQuickItem* roomRow(const QString& name)
{
    QList<QQuickItem*> rows;
    TestSupport::collect(mainWindow()->contentItem(), QStringLiteral("roomRow"), rows);
    for (QQuickItem* row : qAsConst(rows)) {
        if (row->isVisible() && row->property("roomName").toString() == name)
            return row;
    }
    return nullptr;
}

// The main window's drawn context menu once it is open, or null.
inline QObject* openContextMenu()
{
    QObject* menu = nullptr;
    (void)QTest::qWaitFor([&menu] {
        QQuickItem* host = TestSupport::Road::item(QStringLiteral("contextMenuHost"));
        menu = host ? host->property("menu").value<QObject*>() : nullptr;
        return menu && menu->property("__popupVisible").toBool();
    });
    return menu && menu->property("__popupVisible").toBool() ? menu : nullptr;
}

// A right click on the room's row, then the entry of its menu.
inline bool pickRoomEntry(const QString& room, const QString& entry)
{
    QQuickItem* row = nullptr;
    const auto corner = [] { return QPointF(20, 10); };
    if (!QTest::qWaitFor(
            [&] { return (row = roomRow(room)) && TestSupport::waitUntilReachable(mainWindow(), row, corner); }))
        return false;
    QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, row->mapToScene(corner()).toPoint());
    QObject* menu = openContextMenu();
    return menu && TestSupport::Road::clickDrawnEntry(menu, entry);
}

// The Add button of the rooms view, then Add Room.
inline bool pickAddRoom()
{
    QQuickItem* add = TestSupport::Road::item(QStringLiteral("addRoomButton"));
    if (!add || !TestSupport::click(mainWindow(), add))
        return false;
    QObject* menu = openContextMenu();
    return menu && TestSupport::Road::clickDrawnEntry(menu, QStringLiteral("Add Room"));
}

template <typename T> T* shownWindow()
{
    T* found = nullptr;
    (void)QTest::qWaitFor([&found] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<T*>(widget);
            if (window && window->isVisible())
                found = window;
        }
        return found != nullptr;
    });
    return found;
}

template <typename T> T* child(QWidget* window, const char* name)
{
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

inline Orq::Controllers::CommunicationSession* roomSession(const QString& jid)
{
    for (Orq::Controllers::CommunicationSession* session : TestSupport::Demo::comms()->sessions()) {
        if (!session->hasEnded() && session->isGroup() && session->getChat()
            && session->address().compare(jid, Qt::CaseInsensitive) == 0)
            return session;
    }
    return nullptr;
}

// The room's session once its window or tab shows it, or null.
inline Utils::CommunicationSessionUiData* shownRoom(const QString& jid)
{
    Utils::CommunicationSessionUiData* uiData = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        Orq::Controllers::CommunicationSession* session = roomSession(jid);
        uiData = session ? TestSupport::Demo::commsManager()->getCommsSessionUiData(session) : nullptr;
        return uiData && uiData->isUiVisible();
    });
    return shown ? uiData : nullptr;
}

// Closes every widget window a test left open: dialogs and message boxes.
inline void closeWidgetWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            widget->close();
    }
}

} // namespace RoomsView
