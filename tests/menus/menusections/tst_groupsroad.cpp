// The user's contact groups in the main window's Contacts menu, worked with the mouse: the Groups
// submenu lists them in the store's order, and a group's command picked there reaches the store.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using TestSupport::clickNow;
using TestSupport::drawnEntries;
using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;
using TestSupport::Road::openSubmenu;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
namespace MenuBar = Utils::MenuBar;

// Compares the Groups submenu with the contact store in both directions: groups added to or
// removed from the store must show in the menu, and a command clicked in the menu must change the
// store. storeOrder() supplies the group names that both tests measure against. The store is
// shared and keeps its changes from one test to the next, so each test reads the current order and
// assumes no particular group names.
class TestGroupsRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    static Orq::Contacts::Contacts* store() { return app()->currentSession()->contactsManager().data(); }

    static QStringList storeOrder()
    {
        QStringList names;
        for (Orq::Contacts::IGroup* group : store()->groups())
            names << group->name();
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Log | TestSupport::Road::Shown));
        // Two groups at least, so that the first one can move down.
        while (store()->groups().size() < 2)
            store()->addGroup(QStringLiteral("Group %1").arg(store()->groups().size() + 1));
    }

    void cleanup() { QVERIFY(TestSupport::closeMenus()); }

    void groupsSubmenuListsTheStoresGroups()
    {
        auto* groups
            = qobject_cast<MenuItem*>(mainWindow()->getMenuBarHandler()->getMenuItem(MenuBar::MenuId::EGroups));
        QVERIFY(groups && groups->getMenuModel());
        QStringList shown;
        for (MenuItem* entry : groups->getMenuModel()->getItems())
            shown << entry->getText();
        // Compares names and positions together, so a group in the wrong place fails as a missing
        // one does.
        QCOMPARE(shown, storeOrder());

        // A group that another device adds in the middle comes in at its place, with its commands.
        store()->addGroup(QStringLiteral("Neighbours"), 1);
        // Read without waiting: the submenu must have taken in the group by the time addGroup()
        // returns. Row 1 matches the position given to addGroup().
        MenuItem* added = groups->getMenuModel()->getItemAt(1);
        QVERIFY(added);
        QCOMPARE(added->getText(), QStringLiteral("Neighbours"));
        QVERIFY(added->getMenuModel() && !added->getMenuModel()->isEmpty(false));
        // Position 1 still holds the group just added, so this takes it out again and leaves the
        // store's groups as they were.
        store()->removeGroup(store()->groups().at(1));
        QTRY_COMPARE(groups->getMenuModel()->rowCount(), store()->groups().size());
    }

    void moveDownThroughTheMenu()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        auto* contacts
            = qobject_cast<MenuItem*>(mainWindow()->getMenuBarHandler()->getMenuItem(MenuBar::MenuId::EContacts));
        auto* groups
            = qobject_cast<MenuItem*>(mainWindow()->getMenuBarHandler()->getMenuItem(MenuBar::MenuId::EGroups));
        QVERIFY(contacts && groups);
        // Taken before the click, as the expected order is worked out from it.
        const QStringList before = storeOrder();
        MenuModel* firstCommands = groups->getMenuModel()->getItemAt(0)->getMenuModel();
        QVERIFY(firstCommands);
        // The command is found by its text, so it may sit at any row; -1 means that it was not
        // found.
        int downRow = -1;
        for (int row = 0; row < firstCommands->rowCount(); ++row) {
            if (firstCommands->getItemAt(row)->getText() == QLatin1String("Move Down"))
                downRow = row;
        }
        QVERIFY(downRow >= 0);

        QObject* contactsMenu = TestSupport::openBarMenu(mainWindow(), contacts);
        QVERIFY(contactsMenu);
        QObject* groupsMenu = openSubmenu(contactsMenu, contacts->getMenuModel()->indexOf(groups));
        QVERIFY(groupsMenu);
        // Row 0 is the first group, the same one whose commands were searched above.
        QObject* groupMenu = openSubmenu(groupsMenu, 0);
        QVERIFY(groupMenu);
        // A row of the model serves as an index into the drawn entries, so the two must line up
        // one to one. An index past the end gives null, which the check below catches.
        QObject* down = drawnEntries(groupMenu).value(downRow);
        QQuickItem* visual = down ? down->property("__visualItem").value<QQuickItem*>() : nullptr;
        QVERIFY(visual && visual->window());
        QTRY_VERIFY(visual->isVisible() && visual->height() > 0);
        clickNow(visual->window(), visual);

        QStringList expected = before;
        // Moving the first of Team, Sales, Support down gives Sales, Team, Support. This needs at
        // least two groups, which initTestCase() provides.
        expected.move(0, 1);
        // The store is polled because the click takes effect through the event loop. The move is
        // not undone, so a test added after this one finds the changed order.
        QTRY_COMPARE(storeOrder(), expected);
        // The menu follows the store.
        QTRY_COMPARE(groups->getMenuModel()->getItemAt(1)->getText(), expected.at(1));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestGroupsRoad)
#include "tst_groupsroad.moc"
