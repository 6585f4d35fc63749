#pragma once

// The signed-in main window that end-to-end tests work with the mouse and keys: sign-in of a demo
// user, the window's items by name, submenus opened with the mouse, and the calls a test leaves.

#include "demosession.h"
#include "logwatch.h"
#include "menuwalk.h"
#include "quickitems.h"

#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "libqml/components/communication_notification.h"
#include "libqml/window/communications_window.h"
#include "notificationmanager.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QGuiApplication>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QRectF>
#include <QStringList>
#include <QTest>
#include <QVariant>

namespace TestSupport {
namespace Road {

// What a test asks of its session, or-ed together.
enum Need {
    // The program's log is written, every level.
    Log = 1,
    // A far end answers a call only when the test makes it (the service's driver).
    PeersAnswerOnRequest = 2,
    // The main window is shown and in front, as after a user's sign-in.
    Shown = 4,
};

// Server configuration values set right after sign-in, by number.
using ConfigValues = QList<QPair<Orq::Configuration::ConfigId::Id, QVariant>>;

inline QML::MainWindow* mainWindow()
{
    return Demo::app()->getMainWindow();
}

inline QQuickItem* rootItem()
{
    QML::MainWindow* window = mainWindow();
    return window ? qobject_cast<QQuickItem*>(window->rootObject()) : nullptr;
}

// The item of that name in the main window's scene, popups included.
inline QQuickItem* item(const QString& name)
{
    QML::MainWindow* window = mainWindow();
    return window ? findItem(window->contentItem(), name) : nullptr;
}

// Signs the demo user in with what the test needs; false when a step did not happen.
inline bool signIn(int needs, const ConfigValues& config = {})
{
    if ((needs & Log) && !startLog())
        return false;
    if (!Demo::signIn())
        return false;
    if (needs & PeersAnswerOnRequest)
        Demo::comms()->setPeerAnswerDelay(-1);
    for (const auto& value : config)
        Demo::setConfig(value.first, value.second);
    if (needs & Shown) {
        mainWindow()->show();
        mainWindow()->requestActivate();
        return QTest::qWaitForWindowExposed(mainWindow(), Demo::KSlowStepMs);
    }
    return true;
}

// The program's WARN and ERROR records since the watch began, each after its level; empty while the
// log is quiet.
inline QStringList loudRecords(const LogWatch& log)
{
    QStringList records;
    const QStringList warnings = log.texts(3);
    for (const QString& text : warnings)
        records << QStringLiteral("WARN ") + text;
    const QStringList errors = log.texts(4);
    for (const QString& text : errors)
        records << QStringLiteral("ERROR ") + text;
    return records;
}

// A call out to the person, or to a number (starting with "+"), that the far end answered (the test
// set PeersAnswerOnRequest); its session once the session's UI object shows it connected, or null.
inline Orq::Controllers::CommunicationSession* answeredCall(const QString& person)
{
    Demo::comms()->createCall(person.startsWith(QLatin1Char('+')) ? person : Demo::address(person), false);
    const QPointer<Orq::Controllers::CommunicationSession> session = Demo::comms()->sessions().constLast();
    if (!Demo::comms()->simulatePeerAnswer(session))
        return nullptr;
    const bool connected = QTest::qWaitFor([session] {
        const Utils::CommunicationSessionUiData* uiData
            = session ? Demo::commsManager()->getCommsSessionUiData(session) : nullptr;
        return uiData && uiData->isConnected();
    });
    return connected ? session.data() : nullptr;
}

// A call out to the person (or number), answered and shown in the main window, which is brought to the front;
// the session's UI object, or null.
inline Utils::CommunicationSessionUiData* shownCall(
    const QString& person, QPointer<Orq::Controllers::CommunicationSession>& session)
{
    session = answeredCall(person);
    Utils::CommunicationSessionUiData* uiData
        = session ? Demo::commsManager()->getCommsSessionUiData(session) : nullptr;
    if (!uiData || !QTest::qWaitFor([uiData] { return uiData->isUiVisible(); }))
        return nullptr;
    mainWindow()->requestActivate();
    return QTest::qWaitForWindowActive(mainWindow()) ? uiData : nullptr;
}

// The session's toaster of the type once it is on the screen, or null.
inline QML::CommunicationNotification* shownToaster(
    Orq::Controllers::CommunicationSession* session, QML::CommunicationNotification::NotificationType type)
{
    auto* toaster = qobject_cast<QML::CommunicationNotification*>(Demo::toasters()->findNotification(session, type));
    return toaster && QTest::qWaitForWindowExposed(toaster) ? toaster : nullptr;
}

// The chat toaster of the session that came in, whose chat icon the user clicks to open the chat as
// the main window's tab; the session's UI object once it is that tab, or null.
inline Utils::CommunicationSessionUiData* openFromToaster(Orq::Controllers::CommunicationSession* session)
{
    QML::CommunicationNotification* toaster = shownToaster(session, QML::CommunicationNotification::ChatNotification);
    QQuickItem* icon
        = toaster ? findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("chatIcon")) : nullptr;
    if (!icon || !click(toaster, icon))
        return nullptr;
    Utils::CommunicationSessionUiData* uiData = Demo::commsManager()->getCommsSessionUiData(session);
    if (!uiData || !QTest::qWaitFor([uiData] { return uiData->getUiShowMode() == Utils::CommsUIDefs::ShownInTab; }))
        return nullptr;
    return uiData;
}

// A chat message from the person (a demo user's name, or a whole address) shows a toaster, whose chat icon the user
// clicks to open the chat as the main window's tab; the session's UI object once it is that tab, or null. The person
// writes nothing more unless the test makes it.
inline Utils::CommunicationSessionUiData* openChatFromToaster(
    const QString& person, const QString& text, QPointer<Orq::Controllers::CommunicationSession>& session)
{
    session
        = Demo::comms()->simulateIncomingChat(person.contains(QLatin1Char('@')) ? person : Demo::address(person), text);
    if (!session || !session->getChat())
        return nullptr;
    session->getChat()->setPeerAnswers(false);
    return openFromToaster(session);
}

// The session once the program has made its UI object, or null when it ended first.
inline Orq::Controllers::CommunicationSession* waitForUi(Orq::Controllers::CommunicationSession* session)
{
    const QPointer<Orq::Controllers::CommunicationSession> guard = session;
    const bool made = QTest::qWaitFor([guard] { return guard && Demo::commsManager()->getCommsSessionUiData(guard); });
    return made ? guard.data() : nullptr;
}

// The main window's shown tab of the session, or null.
inline QQuickItem* tabOf(const Utils::CommunicationSessionUiData* uiData)
{
    QList<QQuickItem*> tabs;
    collect(mainWindow()->contentItem(), QStringLiteral("communicationTab"), tabs);
    for (QQuickItem* tab : qAsConst(tabs)) {
        if (tab->isVisible() && tab->property("uiData").value<QObject*>() == uiData)
            return tab;
    }
    return nullptr;
}

// Ends every call and chat; true once their UI objects are gone.
inline bool endCommunications()
{
    Demo::comms()->endAllSessions();
    return QTest::qWaitFor([] { return Demo::commsManager()->getAllCommsSessionUiData().isEmpty(); });
}

// Brings the pointer to the middle of the item and keeps it there until the item stays put under it:
// a main window widening for a call moves what it shows, also while the pointer comes. The point
// under the pointer, or a null point when the item was never reached.
inline QPoint pointerOnItem(QQuickWindow* window, QQuickItem* item)
{
    const auto centre = [item] { return QPointF(item->width() / 2, item->height() / 2); };
    QPoint at;
    const bool settled = QTest::qWaitFor([&] {
        if (!reachable(window, item, centre()))
            return false;
        at = item->mapToScene(centre()).toPoint();
        QTest::mouseMove(window, at);
        return reachable(window, item, centre()) && item->mapToScene(centre()).toPoint() == at;
    });
    return settled ? at : QPoint();
}

// The drawn item of the entry at the row of an open menu, once it is on the screen; or null.
inline QQuickItem* drawnItem(QObject* menu, int row)
{
    return shownEntryVisual(menu, row);
}

// Clicks the drawn entry of an open menu that opens a submenu, and waits for the submenu; the drawn
// submenu, or null. A click that leaves the entry the menu's current one opens the submenu, at the
// release or a moment after the pointer came to rest there, and is not given again: a second click
// can close the submenu the first is opening. One that met another entry or none (the menu still
// moving into place) is; the entry is looked up afresh each time, as a menu that closed meanwhile
// took its drawn items along.
inline QObject* openSubmenu(QObject* menu, int row)
{
    const QPointer<QObject> parentMenu = menu;
    const QPointer<QObject> submenu = drawnEntries(menu).value(row);
    const auto open = [submenu] { return submenu && submenu->property("__popupVisible").toBool(); };
    for (int attempt = 0; attempt < 3 && parentMenu && submenu; ++attempt) {
        QQuickItem* visual = drawnItem(parentMenu, row);
        if (!visual)
            return nullptr;
        clickNow(visual->window(), visual);
        const bool landed = parentMenu && parentMenu->property("__currentIndex").toInt() == row;
        if (landed || open())
            return QTest::qWaitFor(open) ? submenu.data() : nullptr;
    }
    return nullptr;
}

// The drawn entry that reads text, clicked where the user sees it.
inline bool clickDrawnEntry(QObject* menu, const QString& text)
{
    QQmlListReference items(menu, "items");
    for (int i = 0; i < items.count(); ++i) {
        QObject* entry = items.at(i);
        if (entry->property("text").toString().remove(QLatin1Char('&')) != text)
            continue;
        QQuickItem* visual = shownEntryVisual(menu, i);
        if (!visual)
            return false;
        const auto centre = [visual] { return visual->mapToScene(QPointF(visual->width() / 2, visual->height() / 2)); };
        if (!QTest::qWaitFor([&] {
                return visual->window() && visual->isVisible() && visual->height() > 0
                    && QRectF(QPointF(0, 0), visual->window()->size()).contains(centre());
            }))
            return false;
        QTest::mouseClick(visual->window(), Qt::LeftButton, Qt::NoModifier, centre().toPoint());
        return true;
    }
    return false;
}

// Opens the bar's menu and the submenus down to the entry, as the user does with the mouse, and
// clicks the entry; true once every menu closed after the click.
inline bool clickNestedBarEntry(QQuickWindow* window, Utils::Menu::MenuItem* entry)
{
    using Utils::Menu::MenuItem;
    using Utils::Menu::MenuModel;
    // From the bar's own entry down to the entry.
    QList<MenuItem*> path;
    for (MenuItem* at = entry; at;) {
        path.prepend(at);
        auto* model = qobject_cast<MenuModel*>(at->parent());
        at = model ? qobject_cast<MenuItem*>(model->parent()) : nullptr;
    }
    if (path.size() < 2)
        return false;
    QObject* menu = openBarMenu(window, path.first());
    for (int i = 1; menu && i < path.size() - 1; ++i)
        menu = openSubmenu(menu, qobject_cast<MenuModel*>(path.at(i)->parent())->indexOf(path.at(i)));
    QQuickItem* visual = menu ? drawnItem(menu, qobject_cast<MenuModel*>(entry->parent())->indexOf(entry)) : nullptr;
    if (!visual)
        return false;
    clickNow(visual->window(), visual);
    return QTest::qWaitFor([] { return openPopups().isEmpty(); });
}

// The session's own window, or null while it shows nowhere else than in a tab.
inline QML::CommunicationsWindow* windowOf(const Utils::CommunicationSessionUiData* uiData)
{
    for (QML::CommunicationsWindow* window : Demo::commsManager()->getCommsWindows()) {
        if (window->getUiData() == uiData)
            return window;
    }
    return nullptr;
}

// The session's own window, shown, in front and drawn with its menu bar; or null.
inline QML::CommunicationsWindow* shownSessionWindow(Utils::CommunicationSessionUiData* uiData)
{
    // A ringing call or a new chat shows a toaster first; the user opens the session from
    // there or from the list of communications.
    if (uiData->getUiShowMode() == Utils::CommsUIDefs::NoUiShown && uiData->getSession())
        Demo::commsManager()->showCommsUi(uiData->getSession(), true);
    // Sessions open as tabs of the main window; the tab's own button detaches one.
    if (!QTest::qWaitFor([uiData] { return uiData->getUiShowMode() != Utils::CommsUIDefs::NoUiShown; }))
        return nullptr;
    if (uiData->getUiShowMode() == Utils::CommsUIDefs::ShownInTab)
        emit uiData->detachTab();
    QML::CommunicationsWindow* window = nullptr;
    if (!QTest::qWaitFor([&] { return (window = windowOf(uiData)) != nullptr; }))
        return nullptr;
    window->show();
    window->requestActivate();
    // A menu closes when another window comes in front, as the toaster of a call that was
    // just answered may still do.
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the session's window is not in front yet");
    QQuickItem* bar = menuBarOf(window);
    if (!bar || !QTest::qWaitFor([bar] { return bar->isVisible() && bar->height() > 0; }))
        return nullptr;
    return window;
}

// The shown scene of the session in the window (a window holds the scenes of all its tabs), or null. A scene
// still being built holds items not yet complete.
inline QQuickItem* shownScene(QQuickWindow* window, const Utils::CommunicationSessionUiData* uiData)
{
    if (!window || !uiData)
        return nullptr;
    QList<QQuickItem*> scenes;
    collect(window->contentItem(), QStringLiteral("communicationUi"), scenes);
    for (QQuickItem* scene : qAsConst(scenes)) {
        if (scene->isVisible() && scene->property("uiData").value<QObject*>() == uiData)
            return scene;
    }
    return nullptr;
}

// The shown item of that name in the shown scene of the session in the window, or null.
inline QQuickItem* shownSceneItem(
    QQuickWindow* window, const Utils::CommunicationSessionUiData* uiData, const QString& name)
{
    QQuickItem* item = findItem(shownScene(window, uiData), name);
    return item && item->isVisible() ? item : nullptr;
}

// The item of that name in the shown scene of the session, in whichever window holds it.
inline QQuickItem* sessionItem(Utils::CommunicationSessionUiData* uiData, const QString& name, QQuickWindow** host)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick || !quick->isVisible())
            continue;
        QList<QQuickItem*> scenes;
        collect(quick->contentItem(), QStringLiteral("communicationUi"), scenes);
        for (QQuickItem* scene : qAsConst(scenes)) {
            if (!scene->isVisible() || scene->property("uiData").value<QObject*>() != uiData)
                continue;
            if (QQuickItem* item = findItem(scene, name)) {
                *host = quick;
                return item;
            }
        }
    }
    return nullptr;
}

// The item of that name in the shown scene of the session, in whichever window holds it.
inline QQuickItem* sessionItem(Utils::CommunicationSessionUiData* uiData, const QString& name)
{
    QQuickWindow* host = nullptr;
    return sessionItem(uiData, name, &host);
}

// The row of the session's participant list that shows the name, or null.
inline QQuickItem* participantRow(Utils::CommunicationSessionUiData* uiData, const QString& name)
{
    QQuickItem* list = sessionItem(uiData, QStringLiteral("participants"));
    QList<QQuickItem*> rows;
    if (list)
        collect(list, QStringLiteral("participantRow"), rows);
    for (QQuickItem* row : qAsConst(rows)) {
        if (row->property("name").toString() == name)
            return row;
    }
    return nullptr;
}

// The contact picker's row of the contact with that name in the session's call view, or null.
inline QQuickItem* pickerRow(Utils::CommunicationSessionUiData* uiData, const QString& name)
{
    QQuickItem* list = sessionItem(uiData, QStringLiteral("pickerList"));
    QList<QQuickItem*> rows;
    if (list)
        collect(list, QStringLiteral("pickerRow"), rows);
    for (QQuickItem* row : qAsConst(rows)) {
        if (row->isVisible() && row->property("name").toString() == name)
            return row;
    }
    return nullptr;
}

} // namespace Road
} // namespace TestSupport
