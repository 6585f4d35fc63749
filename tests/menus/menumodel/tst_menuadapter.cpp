/*
 * Checks the bridge between the menu model and Qt's widget menus in both directions. MenuAdapter
 * takes a MenuModel or an entry and keeps a QMenu in step with it, while MenuItemAdapter and
 * createModelFromQMenu() fill entries and models from existing actions and menus. Many tests build
 * the Shown fixture, change one side and compare the other as a list of texts. Objects removed
 * along the way are often deleted later, so the tests flush those deletions by hand and watch the
 * objects through QPointer.
 */
#include "testmain.h"

#include "logwatch.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

using Utils::Menu::MenuAdapter;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuItemAdapter;
using Utils::Menu::MenuModel;
namespace MenuBar = Utils::MenuBar;

namespace {

// One window's bit in a context mask. Contexts combine with |, as the shortcut table below does.
const uint KAdapterMainWindow = MenuBar::WindowContext::EMainWindow;

// Writes a separator as "-", so one list comparison covers texts, order and separators. Hidden
// actions are listed too, since QWidget::actions() does not filter by visibility.
QStringList texts(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions())
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

// Uses the same notation as the overload for menus, so the two results can be compared with each
// other, as followsMoves() does.
QStringList texts(const MenuModel* model)
{
    QStringList result;
    for (const MenuItem* item : model->getItems())
        result << (item->isSeparator() ? QStringLiteral("-") : item->getText());
    return result;
}

// A model A, separator, Sub (with X and Y) shown in a popup menu.
struct Shown
{
    // The adapter comes last, so it has to pick up rows that are already there. Changes made by
    // the tests afterwards exercise its reaction to signals instead. The context -1 has all bits
    // set and so stands for every window.
    Shown()
        : model(new MenuModel(nullptr, KAdapterMainWindow))
        , menu(new QMenu)
    {
        a = model->addMenuItem(model->createMenuItem(QStringLiteral("A")));
        model->addSeparator();
        sub = model->createMenuItem(QStringLiteral("Sub"));
        MenuModel* subModel = sub->getCreateMenuModel(false);
        subModel->addMenuItem(subModel->createMenuItem(QStringLiteral("X")));
        subModel->addMenuItem(subModel->createMenuItem(QStringLiteral("Y")));
        model->addMenuItem(sub);
        adapter = new MenuAdapter(model.data(), menu.data(), -1);
    }
    ~Shown()
    {
        // Either object may already have been deleted by the test. The QPointer is null then, and
        // deleting null does nothing. The adapter is not deleted here, because it goes away with
        // the menu or the model.
        delete menu;
        delete model;
    }

    // value() gives null for a row that does not exist, where at() would assert.
    QAction* action(int row) const { return menu->actions().value(row); }

    QPointer<MenuModel> model;
    QPointer<QMenu> menu;
    QPointer<MenuAdapter> adapter;
    // Plain pointers to entries of the model. Unlike the guarded ones above they are not cleared
    // when the model goes, so don't use them after that.
    MenuItem* a;
    MenuItem* sub;
};

void deleteLaterNow()
{
    // deleteLater() takes effect when control returns to the event loop, which does not happen
    // inside a test function. Sending the DeferredDelete events by hand with no receiver named
    // carries out all pending deletions now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The slots come in two groups, one for each direction. The class has no fields and each test
// builds its own menus, so tests can be run singly or reordered.
class TestMenuAdapter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Model to native menu
    void mirrorsRows();
    void followsEntryProperties();
    void shortcutOnlyInWindowContext_data();
    void shortcutOnlyInWindowContext();
    void iconFromResource();
    void triggeredActionTriggersEntry();
    void followsInsertAndRemove();
    void followsMoves_data();
    void followsMoves();
    void followsReset();
    void replacingSubmodel();
    void lifetimes();
    void entryOwnsTitleAction();
    void platformRoles_data();
    void platformRoles();

    // Native menu to model
    void itemFollowsAction();
    void itemShortcutFromAction();
    void createSubItems();
    void modelFromMenu();
};

void TestMenuAdapter::initTestCase()
{
    // Comes before the tests because createSubItems() and modelFromMenu() read logged messages
    // back.
    QVERIFY(TestSupport::startLog());
}

void TestMenuAdapter::mirrorsRows()
{
    Shown shown;
    QCOMPARE(texts(shown.menu), (QStringList{"A", "-", "Sub"}));
    QVERIFY(shown.action(1)->isSeparator());
    QMenu* submenu = shown.action(2)->menu();
    QVERIFY(submenu);
    // The submenu is a child of the shown menu, so Qt deletes it along with that menu at the
    // latest.
    QCOMPARE(submenu->parent(), shown.menu.data());
    QCOMPARE(texts(submenu), (QStringList{"X", "Y"}));
    QVERIFY(!shown.action(0)->menu());
}

void TestMenuAdapter::followsEntryProperties()
{
    Shown shown;
    QAction* action = shown.action(0);
    // Stands for one party with a say in an entry's state. A vote is kept under its sender, so the
    // same object has to be passed to take it back.
    QObject voter;
    shown.a->setText(QStringLiteral("A2"));
    QCOMPARE(action->text(), QStringLiteral("A2"));
    // Made checkable only after it is shown.
    shown.a->setIsCheckable(true);
    shown.a->setIsChecked(true);
    QVERIFY(action->isCheckable());
    QVERIFY(action->isChecked());
    shown.a->getAggregator()->setEnabledBySender(false, &voter);
    QVERIFY(!action->isEnabled());
    shown.a->getAggregator()->setEnabledBySender(true, &voter);
    QVERIFY(action->isEnabled());

    // The submenu follows its title action's enabled state.
    MenuItem* x = shown.sub->getMenuModel()->getItemAt(0);
    MenuItem* y = shown.sub->getMenuModel()->getItemAt(1);
    // Nothing is voted on Sub itself. It turns disabled because both of its rows are, and its
    // action and menu have to show that.
    x->getAggregator()->setEnabledBySender(false, &voter);
    y->getAggregator()->setEnabledBySender(false, &voter);
    QVERIFY(!shown.action(2)->isEnabled());
    QVERIFY(!shown.action(2)->menu()->isEnabled());

    // Hidden entries keep their actions.
    shown.a->getAggregator()->setVisibleBySender(false, &voter);
    x->getAggregator()->setVisibleBySender(false, &voter);
    y->getAggregator()->setVisibleBySender(false, &voter);
    // The counts stay at 3 and 2, so a row number of the model still finds the matching action in
    // the menu while entries are hidden.
    QCOMPARE(shown.menu->actions().size(), 3);
    QVERIFY(!shown.action(0)->isVisible());
    QCOMPARE(shown.action(2)->menu()->actions().size(), 2);
}

void TestMenuAdapter::shortcutOnlyInWindowContext_data()
{
    QTest::addColumn<uint>("itemContext");
    // Signed, so that -1 can be written for a mask with all bits set.
    QTest::addColumn<int>("adapterContext");
    QTest::addColumn<bool>("shows");

    // The rows fit one rule: the shortcut shows if the two masks share a bit. With -1 that holds
    // for every context except 0, which is why "no window" shows nothing even there.
    QTest::newRow("all windows") << KAdapterMainWindow << -1 << true;
    QTest::newRow("same window") << KAdapterMainWindow << int(KAdapterMainWindow | MenuBar::WindowContext::ECommsWindow)
                                 << true;
    QTest::newRow("other window") << KAdapterMainWindow << int(MenuBar::WindowContext::ECommsWindow) << false;
    QTest::newRow("no window") << 0u << -1 << false;
}

void TestMenuAdapter::shortcutOnlyInWindowContext()
{
    QFETCH(uint, itemContext);
    QFETCH(int, adapterContext);
    QFETCH(bool, shows);

    // Made without a parent and therefore deleted at the end. The menu is on the stack and
    // outlives it, so the adapter has to let go of the menu when the model dies.
    auto* model = new MenuModel(nullptr, itemContext);
    MenuItem* item = model->addMenuItem(model->createMenuItem(QStringLiteral("Quit")));
    item->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    QMenu menu;
    new MenuAdapter(model, &menu, adapterContext);
    QAction* action = menu.actions().first();
    QCOMPARE(action->shortcut(), shows ? QKeySequence(QStringLiteral("Ctrl+Q")) : QKeySequence());
    // A second key tests the path for later changes. The context has to be respected there as
    // well, not just when the adapter is built.
    item->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    QCOMPARE(action->shortcut(), shows ? QKeySequence(QStringLiteral("Ctrl+W")) : QKeySequence());
    delete model;
}

void TestMenuAdapter::iconFromResource()
{
    Shown shown;
    QAction* action = shown.action(0);
    QVERIFY(action->icon().isNull());
    shown.a->setIconSource(QStringLiteral("/icons/app_icon_16.png"));
    // The pixmap is asked for because an icon made from a missing file is not null; it merely has
    // nothing to draw.
    QVERIFY(!action->icon().pixmap(16, 16).isNull());
    // The cache key identifies the icon's content. The same key after the source is cleared shows
    // that the action keeps its last icon and is not left blank.
    const qint64 key = action->icon().cacheKey();
    shown.a->setIconSource(QString());
    QCOMPARE(action->icon().cacheKey(), key);
}

void TestMenuAdapter::triggeredActionTriggersEntry()
{
    Shown shown;
    QSignalSpy picked(shown.model.data(), &MenuModel::triggered);
    shown.a->setIsCheckable(true);
    // QAction::trigger() flips a checkable action by itself, and the entry flips its own mark too.
    // From unchecked, one pick must leave both checked; a mark passed on as a second flip would
    // end up unchecked.
    shown.action(0)->trigger();
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().first().value<MenuItem*>(), shown.a);
    // The entry's check mark decides, and the action shows it.
    QVERIFY(shown.a->isChecked());
    QVERIFY(shown.action(0)->isChecked());

    // The spy sits on the top model, so this also shows that a submodel passes its picks upwards.
    // The signal names Y, the entry picked, and not Sub, which leads to it.
    shown.action(2)->menu()->actions().at(1)->trigger();
    QCOMPARE(picked.count(), 2);
    QCOMPARE(picked.last().first().value<MenuItem*>(), shown.sub->getMenuModel()->getItemAt(1));
}

void TestMenuAdapter::followsInsertAndRemove()
{
    Shown shown;
    // Starting from A, -, Sub: B at 1 gives A, B, -, Sub; Z without a position goes to the end;
    // the separator at 0 pushes all down by one. Sub is therefore at row 4 below.
    shown.model->addMenuItem(shown.model->createMenuItem(QStringLiteral("B")), 1);
    shown.model->addMenuItem(shown.model->createMenuItem(QStringLiteral("Z")));
    shown.model->addSeparator(0);
    QCOMPARE(texts(shown.menu), (QStringList{"-", "A", "B", "-", "Sub", "Z"}));
    MenuModel* subModel = shown.sub->getMenuModel();
    subModel->addMenuItem(subModel->createMenuItem(QStringLiteral("W")), 0);
    QCOMPARE(texts(shown.action(4)->menu()), (QStringList{"W", "X", "Y"}));

    // A removed row's action leaves at once, deaf to its key, and is deleted later.
    shown.a->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    // Row 1 is A, since the separator was put in front of it.
    QPointer<QAction> removed = shown.action(1);
    QCOMPARE(removed->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    shown.model->removeMenuItem(1);
    QCOMPARE(texts(shown.menu), (QStringList{"-", "B", "-", "Sub", "Z"}));
    // Out of the menu but still alive: the deletion is merely scheduled, so code that is running
    // on behalf of the action can finish.
    QVERIFY(removed);
    QVERIFY(removed->shortcut().isEmpty());
    deleteLaterNow();
    QVERIFY(!removed);

    // Removing an entry with a submenu takes its menu along.
    QPointer<QMenu> submenu = shown.action(3)->menu();
    shown.model->removeMenuItem(3);
    deleteLaterNow();
    QVERIFY(!submenu);
    QCOMPARE(texts(shown.menu), (QStringList{"-", "B", "-", "Z"}));
}

void TestMenuAdapter::followsMoves_data()
{
    QTest::addColumn<int>("from");
    // The row the entry ends up at, counted after the move. In a model of three rows "first to
    // end" is 0 to 2, whereas QAbstractItemModel::beginMoveRows() counts before the move and would
    // want 3.
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("first to end") << 0 << 2 << QStringList{"-", "Sub", "A"};
    QTest::newRow("last to first") << 2 << 0 << QStringList{"Sub", "A", "-"};
    QTest::newRow("down one") << 0 << 1 << QStringList{"-", "A", "Sub"};
    QTest::newRow("up one") << 2 << 1 << QStringList{"A", "Sub", "-"};
}

void TestMenuAdapter::followsMoves()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, order);

    Shown shown;
    shown.model->moveItem(from, to);
    QCOMPARE(texts(shown.menu), order);
    // Checks the model's own order too. The comparison above would also pass if just the menu had
    // been reordered correctly.
    QCOMPARE(texts(shown.menu), texts(shown.model));
}

void TestMenuAdapter::followsReset()
{
    Shown shown;
    QPointer<QMenu> submenu = shown.action(2)->menu();
    shown.model->clear();
    // The actions are out of the menu as soon as clear() returns, while the submenu is checked
    // after the deferred deletions have run.
    QVERIFY(shown.menu->actions().isEmpty());
    deleteLaterNow();
    QVERIFY(!submenu);
    // A reset empties the adapter but does not end it, so rows added later must show up again.
    QVERIFY(shown.adapter);
    shown.model->addMenuItem(shown.model->createMenuItem(QStringLiteral("again")));
    QCOMPARE(texts(shown.menu), QStringList{"again"});
}

void TestMenuAdapter::replacingSubmodel()
{
    Shown shown;
    QPointer<QMenu> oldMenu = shown.action(2)->menu();
    QPointer<MenuModel> oldModel = shown.sub->getMenuModel();
    // Parented to the entry it is meant for, as modelFromMenu() expects of submodels made from
    // widget menus.
    auto* replacement = new MenuModel(shown.sub, KAdapterMainWindow);
    replacement->addMenuItem(replacement->createMenuItem(QStringLiteral("R")));
    // The new menu has to be in place as soon as this returns. The old menu and the old model need
    // to be gone only after the deferred deletions.
    shown.sub->setMenuModel(replacement);
    QVERIFY(shown.action(2)->menu());
    QCOMPARE(texts(shown.action(2)->menu()), QStringList{"R"});
    deleteLaterNow();
    QVERIFY(!oldMenu);
    QVERIFY(!oldModel);

    // The old model's later rows reach nothing; the new one's do.
    replacement->addMenuItem(replacement->createMenuItem(QStringLiteral("S")));
    QCOMPARE(texts(shown.action(2)->menu()), (QStringList{"R", "S"}));

    // Null takes the submenu off: the entry and its action stay, and the action just has no menu
    // any more.
    shown.sub->setMenuModel(nullptr);
    QVERIFY(!shown.action(2)->menu());

    // An entry that gains a submenu gets a menu.
    MenuModel* fresh = shown.a->getCreateMenuModel(false);
    fresh->addMenuItem(fresh->createMenuItem(QStringLiteral("F")));
    QCOMPARE(texts(shown.action(0)->menu()), QStringList{"F"});
}

void TestMenuAdapter::lifetimes()
{
    {
        Shown shown;
        delete shown.menu;
        // When the menu dies first, the adapter is merely scheduled for deletion and survives
        // until the events are flushed. In the block below the model dies first and the adapter is
        // gone at once.
        QVERIFY(shown.adapter);
        deleteLaterNow();
        QVERIFY(!shown.adapter);
        // The model goes on without it.
        shown.model->addMenuItem(shown.model->createMenuItem(QStringLiteral("B")));
        shown.model->clear();
    }
    {
        Shown shown;
        QPointer<QAction> action = shown.action(0);
        delete shown.model;
        QVERIFY(!shown.adapter);
        // The actions belong to the menu; picking one reaches no dead entry.
        QVERIFY(action);
        // Would crash if the action were still connected to the entry that was deleted together
        // with the model.
        action->trigger();
        shown.a = nullptr;
    }
}

void TestMenuAdapter::entryOwnsTitleAction()
{
    MenuModel top(nullptr, KAdapterMainWindow);
    MenuItem* availability = top.addMenuItem(top.createMenuItem(QStringLiteral("Availability")));
    auto* menu = new QMenu;
    // Built on an entry instead of a model, the adapter creates the missing submodel and ties the
    // menu's own title action to the entry. Rows go to the menu, and the entry's text goes to the
    // title.
    new MenuAdapter(availability, menu, -1);
    QVERIFY(availability->getMenuModel());
    QCOMPARE(menu->menuAction()->text(), QStringLiteral("Availability"));
    availability->getMenuModel()->addMenuItem(availability->getMenuModel()->createMenuItem(QStringLiteral("Busy")));
    QCOMPARE(texts(menu), QStringList{"Busy"});
    availability->setText(QStringLiteral("Status"));
    QCOMPARE(menu->menuAction()->text(), QStringLiteral("Status"));
    // The menu has no parent, so nothing else deletes it. It goes while the entry still exists, so
    // the adapter is taken down from the menu's side.
    delete menu;
}

void TestMenuAdapter::platformRoles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<int>("shortcutContext");

    // The type decides how the id is read: plain numbers for provider actions, MenuBar::ActionId
    // values for commands of the bar.
    const int provider = MenuBar::ItemType::EProviderAction;
    const int command = MenuBar::ItemType::EMenuBarAction;
    const QKeySequence none;
    // WindowShortcut and TextHeuristicRole are QAction's defaults, so rows that expect them say
    // that the adapter leaves the action as Qt made it.
    const int window = Qt::WindowShortcut;
    // On macOS the role decides whether Qt moves an entry into the application menu.
    // TextHeuristicRole lets Qt guess from the text, so entries with a fixed place need an
    // explicit role.
    QTest::newRow("About") << provider << 0 << int(QAction::ApplicationSpecificRole) << false << none << window;
    // The standard key may be empty on some platforms. The expected value is built in the same way
    // on the machine running the test, so the row holds on each of them.
    QTest::newRow("Options") << provider << 1 << int(QAction::PreferencesRole) << false
                             << QKeySequence(QKeySequence::Preferences) << int(Qt::ApplicationShortcut);
    QTest::newRow("sort toggle") << provider << 10 << int(QAction::TextHeuristicRole) << true << none << window;
    QTest::newRow("view toggle") << provider << 13 << int(QAction::TextHeuristicRole) << true << none << window;
    QTest::newRow("Help") << provider << 16 << int(QAction::TextHeuristicRole) << false
                          << QKeySequence(QKeySequence::HelpContents) << int(Qt::WidgetShortcut);
    QTest::newRow("Update Emergency Address")
        << provider << 17 << int(QAction::ApplicationSpecificRole) << false << none << window;
    QTest::newRow("other provider action")
        << provider << 5 << int(QAction::TextHeuristicRole) << false << none << window;
    // WidgetShortcut is the narrowest context: a key then works just while the action's own widget
    // has the focus. Here it is expected even though the action has no shortcut.
    QTest::newRow("Quit") << command << int(MenuBar::ActionId::EQuit) << int(QAction::QuitRole) << false << none
                          << int(Qt::WidgetShortcut);
    QTest::newRow("Sign Out") << command << int(MenuBar::ActionId::ESignOut) << int(QAction::ApplicationSpecificRole)
                              << false << none << int(Qt::WidgetShortcut);
    QTest::newRow("Sign In") << command << int(MenuBar::ActionId::ESignIn) << int(QAction::ApplicationSpecificRole)
                             << false << none << window;
    QTest::newRow("Cancel Sign In") << command << int(MenuBar::ActionId::ECancelSignIn)
                                    << int(QAction::ApplicationSpecificRole) << false << none << window;
    QTest::newRow("other command") << command << int(MenuBar::ActionId::ECopy) << int(QAction::TextHeuristicRole)
                                   << false << none << window;
}

void TestMenuAdapter::platformRoles()
{
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(int, role);
    QFETCH(bool, checkable);
    QFETCH(QKeySequence, shortcut);
    QFETCH(int, shortcutContext);

    auto* model = new MenuModel(nullptr, KAdapterMainWindow);
    // Seen from the login window, so that the entry's own shortcut stays out of it.
    model->addMenuItem(
        MenuItem::fromLayoutItem(MenuBar::LayoutItem(KAdapterMainWindow, MenuBar::ItemType::Value(type), id), model));
    QMenu menu;
    new MenuAdapter(model, &menu, MenuBar::WindowContext::ELoginWindow);
    QAction* action = menu.actions().first();
    QCOMPARE(int(action->menuRole()), role);
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(int(action->shortcutContext()), shortcutContext);
    delete model;
}

void TestMenuAdapter::itemFollowsAction()
{
    MenuModel model(nullptr, KAdapterMainWindow);
    MenuItem* item = model.addMenuItem(model.createMenuItem(QString()));
    auto* action = new QAction(QStringLiteral("Show Offline Contacts"));
    action->setCheckable(true);
    action->setEnabled(false);
    // The action is made checkable and disabled beforehand, so the checks that follow show that
    // its present state is copied when the adapter is built. Later changes are covered further
    // down.
    new MenuItemAdapter(item, action);
    QCOMPARE(item->getText(), QStringLiteral("Show Offline Contacts"));
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isEnabled());

    action->setEnabled(true);
    QVERIFY(item->isEnabled());
    QObject other;
    // The action is one voter and this object is another. The action going off and on again must
    // not override the other's no, so the entry stays disabled until that vote is withdrawn as
    // well.
    item->getAggregator()->setEnabledBySender(false, &other);
    action->setEnabled(false);
    action->setEnabled(true);
    QVERIFY(!item->isEnabled());
    item->getAggregator()->setEnabledBySender(true, &other);
    QVERIFY(item->isEnabled());

    action->setChecked(true);
    QVERIFY(item->isChecked());
    action->setVisible(false);
    QVERIFY(!item->isVisible());
    action->setVisible(true);
    // An empty action text leaves the entry's text alone.
    action->setText(QString());
    QCOMPARE(item->getText(), QStringLiteral("Show Offline Contacts"));

    // Picking the entry reaches the action's listeners once, with the check mark the entry now
    // shows, which the action takes too, as a pick in a widget menu would do.
    QSignalSpy triggered(action, &QAction::triggered);
    QSignalSpy toggled(action, &QAction::toggled);
    // Both marks are on before the pick, so one pick must turn both off: triggered carries false
    // and toggled fires once. If the adapter set the action's mark and then let trigger() flip it
    // too, toggled would count 2 and the marks would differ.
    item->trigger();
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(triggered.first().first().toBool(), false);
    QCOMPARE(toggled.count(), 1);
    QVERIFY(!action->isChecked());
    QVERIFY(!item->isChecked());

    // A gone action takes its votes along.
    action->setEnabled(false);
    delete action;
    QVERIFY(item->isEnabled());
}

void TestMenuAdapter::itemShortcutFromAction()
{
    MenuModel model(nullptr, KAdapterMainWindow);
    QAction action(QStringLiteral("Copy"));
    action.setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));

    // The entries are never added as rows. The adapter works on an entry by itself, so no menu is
    // needed here.
    MenuItem* plain = model.createMenuItem(QString());
    new MenuItemAdapter(plain, &action);
    MenuItem* own = model.createMenuItem(QString());
    // Set before the adapter is attached: an entry that already has a key keeps it, and one
    // without takes the action's. The change to Ctrl+Insert below must therefore reach plain but
    // not own.
    own->setShortcut(QKeySequence(QStringLiteral("Ctrl+Y")));
    new MenuItemAdapter(own, &action);
    QCOMPARE(plain->getShortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    QCOMPARE(own->getShortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    action.setShortcut(QKeySequence(QStringLiteral("Ctrl+Insert")));
    QCOMPARE(plain->getShortcut(), QKeySequence(QStringLiteral("Ctrl+Insert")));
    QCOMPARE(own->getShortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
}

void TestMenuAdapter::createSubItems()
{
    QMenu edit;
    edit.addAction(QStringLiteral("Cut"));
    edit.addAction(QStringLiteral("Copy"));
    edit.addSeparator();
    QAction* selectAll = edit.addAction(QStringLiteral("Select All"));
    QMenu more;
    // Must not turn up in any model below; it is there to show that the walk stops at the first
    // level.
    more.addAction(QStringLiteral("inner"));
    selectAll->setMenu(&more);

    MenuModel model(nullptr, KAdapterMainWindow);
    MenuItemAdapter::createSubItems(&model, &edit);
    QCOMPARE(texts(&model), (QStringList{"Cut", "Copy", "-", "Select All"}));
    // Submenus are not walked.
    QVERIFY(!model.getItemAt(3)->getMenuModel());

    const TestSupport::LogWatch log;
    // A null menu is answered with a logged message and an early return. The message quotes the
    // checked condition, so rewording that condition changes the expected text.
    MenuItemAdapter::createSubItems(&model, nullptr);
    QCOMPARE(log.texts(4), QStringList{"menu && menuModel failed. Returning from failed assertion"});

    // Whole widget: the adapter belongs to the model it fills.
    MenuModel whole(nullptr, KAdapterMainWindow);
    // Parented to the model, the adapter needs no deletion of its own. The separator counts as a
    // row, which makes 4 with Cut, Copy and Select All.
    auto* adapter = new MenuItemAdapter(&whole, &edit);
    QCOMPARE(adapter->parent(), &whole);
    QCOMPARE(whole.rowCount(), 4);

    // An entry over a menu: its title and its actions.
    MenuModel top(nullptr, KAdapterMainWindow);
    MenuItem* entry = top.createMenuItem(QString());
    edit.setTitle(QStringLiteral("Edit"));
    // The counterpart of entryOwnsTitleAction(): here the menu's title becomes the entry's text,
    // and a submodel is made for its actions.
    new MenuItemAdapter(entry, &edit);
    QCOMPARE(entry->getText(), QStringLiteral("Edit"));
    QCOMPARE(texts(entry->getMenuModel()), (QStringList{"Cut", "Copy", "-", "Select All"}));
}

void TestMenuAdapter::modelFromMenu()
{
    QMenu file;
    QAction* open = file.addAction(QStringLiteral("Open"));
    // Disabled before the conversion, to show that state is carried over along with the texts.
    open->setEnabled(false);
    file.addSeparator();
    QMenu* recent = file.addMenu(QStringLiteral("Recent"));
    QAction* first = recent->addAction(QStringLiteral("first"));

    QObject owner;
    // Unlike createSubItems(), this goes down into submenus. The model belongs to the owner, which
    // is declared after the menu and so destroyed before it, taking the model along while the
    // widget actions still exist.
    MenuModel* model = MenuModel::createModelFromQMenu(&file, &owner);
    QVERIFY(model);
    QCOMPARE(model->parent(), &owner);
    // All bits set, so the entries count as belonging to every window.
    QCOMPARE(model->getWindowContext(), 0xFFFFFFFFu);
    QCOMPARE(texts(model), (QStringList{"Open", "-", "Recent"}));
    QVERIFY(!model->getItemAt(0)->isEnabled());
    MenuItem* recentEntry = model->getItemAt(2);
    QVERIFY(recentEntry->getMenuModel());
    // Ownership runs from the owner to the model, its entry and the entry's submodel, so deleting
    // the owner frees the whole tree.
    QCOMPARE(recentEntry->getMenuModel()->parent(), recentEntry);
    QCOMPARE(texts(recentEntry->getMenuModel()), QStringList{"first"});

    // Picks deep down reach the top model and the widget action's listeners.
    QSignalSpy picked(model, &MenuModel::triggered);
    QSignalSpy firstTriggered(first, &QAction::triggered);
    // One pick has to travel two ways, each exactly once: up through the submodel to the top
    // model's signal, and across to the widget action the entry was made from.
    recentEntry->getMenuModel()->getItemAt(0)->trigger();
    QCOMPARE(picked.count(), 1);
    QCOMPARE(firstTriggered.count(), 1);

    const TestSupport::LogWatch log;
    // A null menu yields a null model, so callers have to check the result. The message differs
    // from the one in createSubItems() because this function returns a value.
    QVERIFY(!MenuModel::createModelFromQMenu(nullptr, &owner));
    QCOMPARE(log.texts(4), QStringList{"menu failed. Returning from failed assertion with return value"});
}

// The tests create QMenu objects, and Qt requires a QApplication for any widget, so the main
// function made here has to provide one.
SOFTPHONE_TEST_MAIN_GUI(TestMenuAdapter)
#include "tst_menuadapter.moc"
