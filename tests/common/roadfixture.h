#pragma once

// The signed-in main window that end-to-end tests work with the mouse and keys: sign-in of a demo
// user, the window's items by name, submenus opened with the mouse, and the calls a test leaves.

#include "demosession.h"
#include "logwatch.h"
#include "menuwalk.h"
#include "quickitems.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QQuickItem>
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
using ConfigValues = QList<QPair<int, QVariant>>;

// The configuration text that says when a communication opens in a window of its own: "always", or
// empty for a tab of the main window.
constexpr int KCommsWindowPolicy = 5;

inline QML::MainWindow* mainWindow()
{
    return Demo::app()->getMainWindow();
}

inline QQuickItem* rootItem()
{
    QML::MainWindow* window = mainWindow();
    return window ? qobject_cast<QQuickItem*>(window->rootObject()) : nullptr;
}

// The item of that name in the main window's scene.
inline QQuickItem* item(const QString& name)
{
    return findItem(rootItem(), name);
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
        return QTest::qWaitForWindowExposed(mainWindow());
    }
    return true;
}

// Ends every call and chat; true once their UI objects are gone.
inline bool endCommunications()
{
    Demo::comms()->endAllSessions();
    return QTest::qWaitFor([] { return Demo::commsManager()->getAllCommsSessionUiData().isEmpty(); });
}

// Clicks the drawn entry of an open menu that opens a submenu, and waits for the submenu; the drawn
// submenu, or null. A click that came while the menu still moved into place is given again.
inline QObject* openSubmenu(QObject* menu, int row)
{
    const QPointer<QObject> submenu = drawnEntries(menu).value(row);
    QQuickItem* visual = submenu ? submenu->property("__visualItem").value<QQuickItem*>() : nullptr;
    if (!visual || !visual->window()
        || !QTest::qWaitFor([visual] { return visual->isVisible() && visual->height() > 0; }))
        return nullptr;
    for (int attempt = 0; attempt < 3; ++attempt) {
        clickNow(visual->window(), visual);
        if (QTest::qWaitFor([submenu] { return submenu && submenu->property("__popupVisible").toBool(); }, 2000))
            return submenu.data();
    }
    return nullptr;
}

} // namespace Road
} // namespace TestSupport
