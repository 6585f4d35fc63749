// The menu bars of a signed-in user's windows, worked with the mouse and the keyboard: every menu
// of every bar opens, and no entry that is shown and enabled is without something that runs it,
// whether the user is idle, a call rings, a call runs or a chat is open; Escape closes a menu and
// leaves no header lit; a disabled entry does nothing when clicked; the sort marks follow the
// user's own store.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAbstractProxyModel>
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QRectF>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSize>
#include <QTest>

#include <functional>

using Orq::Controllers::CommunicationSession;
using TestSupport::clickNow;
using TestSupport::drawnEntries;
using TestSupport::findItem;
using TestSupport::openPopups;
using TestSupport::shownIn;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
namespace MenuBar = Utils::MenuBar;
using TestSupport::Demo::commsManager;

namespace {

} // namespace

// The slots share one process and one signed-in session: initTestCase signs in and shows the main
// window, and cleanup closes the menus and ends the sessions after each test so that the next one
// starts idle. The tests work on two sides of a menu at once. An entry is looked up by id in a
// window's menu bar handler and found again by its row among the drawn entries, and the mouse goes
// to the drawn item while the checks read the entry, the session's UI data or the settings.
class TestMenuBarRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

    // The windows a signed-in user has open, with their menu bars.
    QList<QQuickWindow*> windowsWithBars() const
    {
        // The list is built anew on each call, because the manager's windows change as calls and
        // chats start and end. The main window comes first and is there even with no session.
        QList<QQuickWindow*> windows{mainWindow()};
        for (QML::CommunicationsWindow* window : commsManager()->getCommsWindows())
            windows << window;
        return windows;
    }

    // The states argument is a set of flags handed on to the walk; a caller that leaves it out has
    // the bars judged for a signed-in user without a call.
    void auditAllBars(const QString& state, unsigned states = TestSupport::Walk::SignedIn)
    {
        // A failed check inside walkMenuBar returns only from that function, so the loop asks Qt
        // Test after each window and stops at the first failure instead of walking the remaining
        // bars.
        for (QQuickWindow* window : windowsWithBars()) {
            TestSupport::walkMenuBar(window, state, states);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The entry of the main window's bar with the id, and the header of the top menu holding it.
    MenuItem* mainEntry(int id) const
    {
        // Menu ids and action ids both go through this lookup as plain ints. The cast gives null
        // when the handler's result is null or of another type, so callers can test the pointer.
        return qobject_cast<MenuItem*>(mainWindow()->getMenuBarHandler()->getMenuItem(id));
    }

    QQuickItem* mainBar() const { return findItem(mainWindow()->contentItem(), QStringLiteral("menuBar")); }

    // Opens the top menu of the main window's bar whose entry is menuId; its drawn menu, or null.
    QObject* openMainMenu(MenuBar::MenuId::Value menuId)
    {
        // An id the handler doesn't resolve comes back as a null menu, which the caller's own
        // QVERIFY then reports at the place where the menu was needed.
        MenuItem* top = mainEntry(menuId);
        return top ? TestSupport::openBarMenu(mainWindow(), top) : nullptr;
    }

    // Whether every sorted contact list of the main window sorts by last name (or by first name).
    static bool listSortsByLastName(bool byLastName)
    {
        // The search goes through the whole object tree under the window. Not every proxy model
        // sorts contacts: one without the sortByLastName property yields an invalid QVariant and
        // is passed over, not counted as sorting by first name.
        const QList<QAbstractProxyModel*> proxies = mainWindow()->findChildren<QAbstractProxyModel*>();
        int sorted = 0;
        for (QAbstractProxyModel* proxy : proxies) {
            const QVariant value = proxy->property("sortByLastName");
            if (!value.isValid())
                continue;
            ++sorted;
            if (value.toBool() != byLastName)
                return false;
        }
        // With no sorted list found the answer is false for either order, so a check can't pass
        // merely because there was nothing to compare.
        return sorted > 0;
    }

    // Opens the top menu that holds the entry and clicks the entry, as the user picks it.
    bool clickEntry(MenuItem* entry) { return TestSupport::clickBarEntry(mainWindow(), entry); }

    // QVERIFY returns from this wrapper only. A menu that stays open marks the test as failed, but
    // the caller carries on with its next line.
    void closeMenus() { QVERIFY(TestSupport::closeMenus()); }

    // Simulates an incoming call and waits until its UI data reports ringing. Returns null when no
    // session is made or the ringing doesn't start within the wait, so callers check the result
    // before using it.
    Utils::CommunicationSessionUiData* ringingCall()
    {
        // The wait below runs the event loop, in which the session may be deleted. The QPointer
        // then turns null and the lambda stops asking the manager about it.
        QPointer<CommunicationSession> session = comms()->simulateIncomingCall(address("hannah.lindqvist"));
        if (!session)
            return nullptr;
        Utils::CommunicationSessionUiData* uiData = nullptr;
        const bool rings = QTest::qWaitFor([&] {
            uiData = session ? commsManager()->getCommsSessionUiData(session) : nullptr;
            return uiData && uiData->isRinging();
        });
        // On a timeout uiData may still point to a call that exists but doesn't ring, so the
        // outcome of the wait decides what is returned, not the pointer.
        return rings ? uiData : nullptr;
    }

private slots:
    // When a check fails here, Qt Test runs none of the test functions, so they may rely on a
    // signed-in session and an exposed main window. Tests that need the window active ask for that
    // themselves.
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void cleanup()
    {
        // Menus go first, while the sessions whose entries they may show still exist. The UI data
        // is then waited for, since a leftover call or chat would change which entries the next
        // test finds enabled.
        closeMenus();
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    void noDeadEntriesIdle()
    {
        // The collector is made before the walk, so that messages raised while the menus are
        // opened are among those checked at the end.
        TestSupport::QmlMessages qml(mainWindow()->engine());
        auditAllBars(QStringLiteral("idle"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void noDeadEntriesWhileACallRings()
    {
        // The ringing call isn't answered, so the walk keeps its default flags and the bars aren't
        // judged as being in a call.
        QVERIFY(ringingCall());
        auditAllBars(QStringLiteral("ringing"));
    }

    void noDeadEntriesDuringACall()
    {
        Utils::CommunicationSessionUiData* uiData = ringingCall();
        QVERIFY(uiData);
        // Answering takes effect through the event loop. Walking before the call is connected
        // would judge the bars by the in-call flag while the entries still followed the ringing
        // state.
        uiData->answerCall();
        QTRY_VERIFY(uiData->isConnected());
        auditAllBars(QStringLiteral("in a call"), TestSupport::Walk::SignedIn | TestSupport::Walk::InACall);
    }

    void noDeadEntriesWithAChat()
    {
        QPointer<CommunicationSession> session
            = comms()->simulateIncomingChat(address("hannah.lindqvist"), QStringLiteral("Lunch?"));
        QVERIFY(session);
        // The session exists before the manager necessarily has UI data for it. Waiting for the
        // data makes sure the walk sees the bars with the chat in place.
        QTRY_VERIFY(commsManager()->getCommsSessionUiData(session));
        auditAllBars(QStringLiteral("chat"));
    }

    void conversationOpensOnHover_data()
    {
        // The state doubles as the row's name, so a failure tells which kind of communication was
        // open. Cleanup runs between rows, and each row therefore starts its own session.
        QTest::addColumn<QString>("state");
        QTest::newRow("ringing") << "ringing";
        QTest::newRow("in a call") << "in a call";
        QTest::newRow("chat") << "chat";
    }

    // The pointer resting on a communication in the Conversations menu opens its submenu.
    void conversationOpensOnHover()
    {
        QFETCH(QString, state);
        Utils::CommunicationSessionUiData* uiData = nullptr;
        if (state == QLatin1String("chat")) {
            QPointer<CommunicationSession> session
                = comms()->simulateIncomingChat(address("hannah.lindqvist"), QStringLiteral("Lunch?"));
            QVERIFY(session);
            // The assignment is part of the waited-for condition and is repeated on each try, so
            // uiData ends up holding the first non-null result and stays usable after the session
            // pointer's block ends.
            QTRY_VERIFY((uiData = commsManager()->getCommsSessionUiData(session)) != nullptr);
        } else {
            uiData = ringingCall();
            QVERIFY(uiData);
            if (state == QLatin1String("in a call")) {
                uiData->answerCall();
                QTRY_VERIFY(uiData->isConnected());
            }
        }
        // A communication has a menu bar handler of its own, separate from the main window's, and
        // its ECommunication entry owns the model that the Conversations menu shows as a submenu.
        auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
        QVERIFY(store);
        MenuItem* communication = store->getMenuItem(MenuBar::MenuId::ECommunication);
        QVERIFY(communication);
        MenuModel* conversations = mainEntry(MenuBar::MenuId::EConversations)->getMenuModel();
        int row = -1;
        for (int i = 0; i < conversations->rowCount(); ++i) {
            // The row is found by the identity of the shared submenu model, which holds whatever
            // text or position the entry has. If no entry shares it, row stays -1 and the check
            // below fails.
            if (conversations->getItemAt(i)->getMenuModel() == communication->getMenuModel())
                row = i;
        }
        QVERIFY(row >= 0);
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QObject* menu = openMainMenu(MenuBar::MenuId::EConversations);
        QVERIFY(menu);
        // Drawn entries are in the same order as the model's rows, so the model row serves as the
        // index. QList::value gives null for a row out of range, where at() would assert.
        QObject* submenu = drawnEntries(menu).value(row);
        QVERIFY(submenu);
        QQuickItem* visual = submenu->property("__visualItem").value<QQuickItem*>();
        QVERIFY(visual && visual->window());
        QTRY_VERIFY(visual->isVisible() && visual->height() > 0);
        // Scene coordinates are those of the window the item is drawn in, which needn't be the
        // main window, so the moves go to visual->window(). An item at (4, 30) that is 200 wide
        // and 24 high has its centre at (104, 42); the pointer goes to (2, 42) and then to (104,
        // 42).
        const QPoint centre = visual->mapToScene(QPointF(visual->width() / 2, visual->height() / 2)).toPoint();
        QTest::mouseMove(visual->window(), QPoint(2, centre.y()));
        QTest::mouseMove(visual->window(), centre);
        // No button is pressed in this test after the menu is opened, so only the resting pointer
        // can have opened the submenu.
        QTRY_VERIFY2(submenu->property("__popupVisible").toBool(), "the pointer rests on the entry");
    }

    // Conversations › <a call shown as a tab> › Show Window brings the call up where it is shown: the
    // main window, with the call's tab the selected one.
    void showWindowBringsUpTheCallsTab()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> callSession;
        Utils::CommunicationSessionUiData* call
            = TestSupport::Road::shownCall(QStringLiteral("hannah.lindqvist"), callSession);
        QVERIFY(call);
        QTRY_VERIFY(TestSupport::Road::tabOf(call));
        QPointer<CommunicationSession> chatSession;
        Utils::CommunicationSessionUiData* chat = TestSupport::Road::openChatFromToaster(
            QStringLiteral("tomasz.wielgosz"), QStringLiteral("Lunch?"), chatSession);
        QVERIFY(chat);
        // The chat has to take the selection from the call first. If the call's tab were still the
        // active one, the final check would hold without the menu entry having done anything.
        QTRY_VERIFY(chat->isActiveTab() && !call->isActiveTab());

        auto* store = qobject_cast<Utils::MenuBarHandler*>(call->getMenuBarHandler());
        QVERIFY(store);
        MenuItem* communication = store->getMenuItem(MenuBar::MenuId::ECommunication);
        // Show Window is taken from the call's own handler, not the main window's, so that it acts
        // on this call and not on the chat that is open beside it.
        MenuItem* show = store->getMenuItem(MenuBar::ActionId::EShowCommsWindow);
        QVERIFY(communication && show);
        MenuModel* conversations = mainEntry(MenuBar::MenuId::EConversations)->getMenuModel();
        int row = -1;
        for (int i = 0; i < conversations->rowCount(); ++i) {
            if (conversations->getItemAt(i)->getMenuModel() == communication->getMenuModel())
                row = i;
        }
        QVERIFY(row >= 0);
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QObject* menu = openMainMenu(MenuBar::MenuId::EConversations);
        QVERIFY(menu);
        QObject* submenu = TestSupport::Road::openSubmenu(menu, row);
        QVERIFY(submenu);
        QVERIFY(show->isVisible() && show->isEnabled());
        // The row inside the submenu comes from the communication's model, a different one from
        // the Conversations model that gave the row of the submenu itself.
        QQuickItem* visual = TestSupport::Road::drawnItem(submenu, communication->getMenuModel()->indexOf(show));
        QVERIFY(visual);
        clickNow(visual->window(), visual);

        // Both tabs are checked, so the selection must have moved from the chat to the call and
        // not merely been added to it.
        QTRY_VERIFY(call->isActiveTab() && !chat->isActiveTab());
        QTRY_VERIFY(mainWindow()->isActive());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Answer and Decline are offered exactly while one call rings, and picking Answer through the
    // Calls menu answers it.
    void answerFromTheCallsMenu()
    {
        // The three entries are looked up once and kept: they are the same objects throughout, and
        // only their enabled and visible states change as the call rings and is answered.
        MenuItem* answer = mainEntry(MenuBar::ActionId::EAnswerIncomingCallWithAudio);
        MenuItem* decline = mainEntry(MenuBar::ActionId::EDeclineIncomingCall);
        MenuItem* accept = mainEntry(MenuBar::ActionId::EAcceptIncomingVekCall);
        QVERIFY(answer && decline && accept);
        QVERIFY(!answer->isEnabled() && !answer->isVisible());
        QVERIFY(!decline->isEnabled());

        Utils::CommunicationSessionUiData* uiData = ringingCall();
        QVERIFY(uiData);
        // These checks don't wait. By the time ringingCall returns, the entries must already agree
        // with the ringing state.
        QVERIFY(answer->isEnabled() && answer->isVisible());
        QVERIFY(decline->isEnabled() && decline->isVisible());
        QVERIFY(!accept->isEnabled() && !accept->isVisible());

        QObject* menu = openMainMenu(MenuBar::MenuId::ECalls);
        QVERIFY(menu);
        const QList<QObject*> drawn = drawnEntries(menu);
        // The row is taken from the model and then used on the drawn list, so it is checked
        // against both ends: -1 would mean that the entry isn't directly in the Calls menu.
        const int row = mainEntry(MenuBar::MenuId::ECalls)->getMenuModel()->indexOf(answer);
        QVERIFY(row >= 0 && row < drawn.size());
        QQuickItem* visual = drawn.at(row)->property("__visualItem").value<QQuickItem*>();
        QVERIFY(visual && visual->window());
        QTRY_VERIFY(visual->isVisible() && visual->height() > 0);
        clickNow(visual->window(), visual);
        QTRY_VERIFY(uiData->isConnected());
        QVERIFY(!answer->isEnabled() && !decline->isEnabled());
    }

    // A disabled entry is drawn greyed, and a click on it neither runs it nor closes the menu.
    void disabledEntryDoesNothing()
    {
        MenuItem* top = mainEntry(MenuBar::MenuId::EContacts);
        QVERIFY(top);
        MenuItem* disabled = nullptr;
        int row = -1;
        const QList<MenuItem*> entries = top->getMenuModel()->getItems();
        // The loop ends at the first match, which keeps row and disabled in step: with rows 0 to 2
        // enabled and row 3 disabled, row stays 3. Only plain entries count, as a submenu would
        // react to the click differently.
        for (int i = 0; i < entries.size() && !disabled; ++i) {
            MenuItem* entry = entries.at(i);
            if (entry->itemType() == Utils::Menu::ItemType::EPlain && entry->isVisible() && !entry->isEnabled()) {
                disabled = entry;
                row = i;
            }
        }
        QVERIFY2(disabled, "the Contacts menu shows a disabled entry while nothing is selected");
        QSignalSpy picked(disabled, &MenuItem::triggered);

        QObject* menu = openMainMenu(MenuBar::MenuId::EContacts);
        QVERIFY(menu);
        QObject* drawn = drawnEntries(menu).value(row);
        QVERIFY(drawn);
        QVERIFY(!drawn->property("enabled").toBool());
        QQuickItem* visual = drawn->property("__visualItem").value<QQuickItem*>();
        QVERIFY(visual && visual->window());
        QTRY_VERIFY(visual->isVisible() && visual->height() > 0);
        clickNow(visual->window(), visual);
        // Nothing is expected to happen, so there is no condition to wait for. Events already
        // queued are delivered here, which gives a wrongly triggered entry the chance to show up
        // in the spy's count.
        QCoreApplication::processEvents();
        QCOMPARE(picked.count(), 0);
        QVERIFY(menu->property("__popupVisible").toBool());
    }

    // At the narrowest the main window allows, every menu of its bar is still reached with the
    // mouse: by its header, or through the overflow button at the bar's end.
    void narrowestWindowReachesEveryMenu()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const QSize before = mainWindow()->size();
        // The guard restores the size also when a check returns early, so the tests that follow
        // don't run in the narrowest window. The old size is captured by value.
        const auto restore = qScopeGuard([before] { mainWindow()->resize(before); });
        mainWindow()->resize(mainWindow()->minimumWidth(), before.height());
        QTRY_COMPARE(mainWindow()->width(), mainWindow()->minimumWidth());

        QQuickItem* bar = mainBar();
        QVERIFY(bar);
        // The bar takes its new width from the layout some time after the window does. Header
        // visibility means something only once the two agree.
        QTRY_COMPARE(bar->width(), qreal(mainWindow()->width()));
        MenuModel* model = mainWindow()->getMenuBarHandler()->getMenuModel();
        const uint context = mainWindow()->getMenuBarHandler()->getWindowContext();
        QQuickItem* overflow = findItem(bar, QStringLiteral("menuBarOverflow"));
        QVERIFY(overflow);
        int throughOverflow = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            MenuItem* entry = model->getItemAt(row);
            if (!shownIn(entry, context) || entry->itemType() != Utils::Menu::ItemType::EMenu)
                continue;
            // Headers are named by model row, skipped rows included: if row 2 is hidden in this
            // window, the header of row 3 is still menuBarHeader3.
            QQuickItem* header = findItem(bar, QStringLiteral("menuBarHeader%1").arg(row));
            QVERIFY(header);
            if (header->isVisible()) {
                // A header shown lies wholly inside the bar, clear of the overflow button.
                const QRectF inBar = header->mapRectToItem(bar, QRectF(0, 0, header->width(), header->height()));
                // The limit is the overflow button's left edge while it shows, else the bar's full
                // width. In a bar 600 wide with the button at 560, a header may end at 560 at
                // most; without the button, at 600.
                QVERIFY2(inBar.right() <= (overflow->isVisible() ? overflow->x() : bar->width()),
                    qPrintable(entry->getText()));
                QVERIFY(openMainMenu(static_cast<MenuBar::MenuId::Value>(entry->getId())));
                closeMenus();
                continue;
            }
            ++throughOverflow;
            QVERIFY2(overflow->isVisible(), qPrintable(entry->getText()));
            // The point is given as a function, so the button's centre is worked out from its
            // current size whenever it is asked for, not fixed before the layout has settled.
            QVERIFY(TestSupport::waitUntilReachable(
                mainWindow(), overflow, [overflow] { return QPointF(overflow->width() / 2, overflow->height() / 2); }));
            clickNow(mainWindow(), overflow);
            auto* overflowMenu = findItem(bar, QStringLiteral("menuBarOverflow"))
                                     ->findChild<QObject*>(QStringLiteral("menuBarOverflowMenu"));
            QVERIFY(overflowMenu);
            QTRY_VERIFY(overflowMenu->property("__popupVisible").toBool());
            // The overflow menu is indexed by the same model row as the bar. The visibility and
            // title checks below confirm that this row is shown there and belongs to the expected
            // menu.
            QObject* submenu = drawnEntries(overflowMenu).value(row);
            QVERIFY(submenu);
            QVERIFY2(submenu->property("visible").toBool(), qPrintable(entry->getText()));
            QCOMPARE(submenu->property("title").toString(), entry->getText());
            QQuickItem* visual = submenu->property("__visualItem").value<QQuickItem*>();
            QVERIFY(visual && visual->window());
            QTRY_VERIFY(visual->isVisible() && visual->height() > 0);
            clickNow(visual->window(), visual);
            QTRY_VERIFY2(submenu->property("__popupVisible").toBool(), qPrintable(entry->getText()));
            closeMenus();
        }
        // Without this count the test could pass with every header fitting, and the way through
        // the overflow button would never have been tried.
        QVERIFY2(throughOverflow > 0, "the narrowest window is too narrow for every header");
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The sort marks read and write the user's own store, and the checked one is the order the
    // list shows.
    void sortMarksFollowTheUsersStore()
    {
        // These settings are opened on the signed-in user's own data, so the values compared below
        // are read from the store and not from the menu's state.
        Orq::Settings store(Orq::Settings::UserSettings, app()->currentSession()->userLocalData());
        const QString key = QStringLiteral("contactlist/sort");
        MenuItem* byFirst = nullptr;
        MenuItem* byLast = nullptr;
        // The actions serve as identities: an entry is recognised as a sort entry by the action
        // its adapter holds, not by its text or place in the menus.
        QAction* firstAction = app()->getMenuActionProvider()->getAction(Providers::ActionSortByFirstName);
        QAction* lastAction = app()->getMenuActionProvider()->getAction(Providers::ActionSortByLastName);
        QVERIFY(firstAction && lastAction);
        // The sort entries mirror the provider's actions.
        const std::function<void(MenuModel*)> find = [&](MenuModel* model) {
            // Goes depth first through the submenus; std::function lets the lambda call itself by
            // name. Only adapters directly under an entry count, so one deeper in the object tree
            // isn't taken for the entry's own.
            for (MenuItem* entry : model->getItems()) {
                if (entry->getMenuModel())
                    find(entry->getMenuModel());
                const auto* adapter
                    = entry->findChild<Utils::Menu::MenuItemAdapter*>(QString(), Qt::FindDirectChildrenOnly);
                if (adapter && adapter->action() == firstAction)
                    byFirst = entry;
                if (adapter && adapter->action() == lastAction)
                    byLast = entry;
            }
        };
        find(mainWindow()->getMenuBarHandler()->getMenuModel());
        QVERIFY(byFirst && byLast);

        // Nothing stored yet: by last name, and the list sorts so.
        QVERIFY(!store.contains(key));
        // This relies on no earlier test having picked a sort order, since the default shows only
        // while the key is absent.
        QVERIFY(!byFirst->isChecked());
        QVERIFY(byLast->isChecked());
        QVERIFY(listSortsByLastName(true));

        // Picked through the menu as the user does, the already checked entry included.
        struct Pick
        {
            MenuItem* entry;
            const char* stored;
        };
        // The list starts by last name. The first pick changes the order, the second clicks an
        // entry already checked, which must stay checked and not toggle off, and the third returns
        // to the starting order, now as a stored value.
        const Pick picks[] = {{byFirst, "first name"}, {byFirst, "first name"}, {byLast, "last name"}};
        for (const Pick& pick : picks) {
            QVERIFY(clickEntry(pick.entry));
            QTRY_COMPARE(store.value(key).toString(), QString::fromLatin1(pick.stored));
            // For "first name" this is true, so byFirst must be checked, byLast unchecked and the
            // list not sorted by last name; for "last name" all three are reversed. Only the store
            // and the first mark are waited for, so the other mark and the list must have changed
            // by then.
            const bool first = qstrcmp(pick.stored, "first name") == 0;
            QTRY_COMPARE(byFirst->isChecked(), first);
            QCOMPARE(byLast->isChecked(), !first);
            QVERIFY(listSortsByLastName(!first));
        }
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output is included after this line, where
// the full class definition is already known.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestMenuBarRoad)
#include "tst_menubarroad.moc"
