/*
 * Exercises the menu entries and the list model that holds them through real Qt objects, comparing
 * properties, emitted signals, row contents and logged assertion texts with expected values. Tests
 * build their own model, usually filling it from a short row code, then change an entry or a row
 * and look at what reached the model, the entry above it or a spy. Enabled and visible states are
 * votes that take effect at once, whereas separator visibility is worked out later, so tests of it
 * must let the event loop settle first. Removed entries and replaced submenus are deleted through
 * deferred deletion, which the tests flush by hand before checking lifetimes.
 */
#include "testmain.h"

#include "eventturns.h"
#include "logwatch.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <QTimer>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <memory>

using Utils::AggregationVoter;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
namespace MenuBar = Utils::MenuBar;
namespace MenuKind = Utils::Menu;

namespace {

// The window context given to the models here. Layout items in fromLayoutItem() use other contexts
// on purpose, so the two can be told apart.
const uint MainWindow = MenuBar::WindowContext::EMainWindow;
const uint AllContexts = 0xFFFFFFFFu;

// Waits out the separator update of model: the visibility votes reach the model through queued calls, which
// start its timer; then wait until no timer of the model is pending.
void settleSeparators(const QObject& model)
{
    // This has to come first: until the queued calls have run the timer is not started, and
    // pending() would report false although the update is still to come. A failure here leaves
    // only this helper, so the calling test runs on with the failure recorded.
    QVERIFY(TestSupport::queuedCallsRan());
    // findChildren() searches recursively, so timers of submenus hanging below the model's entries
    // are waited for as well.
    const auto pending = [&model] {
        for (const QTimer* timer : model.findChildren<QTimer*>()) {
            if (timer->isActive())
                return true;
        }
        return false;
    };
    // The macro keeps the event loop running while it polls, which is what lets the timer fire. It
    // gives up after 5000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(!pending(), 5000);
}

// Rows from a short code, one letter each: 'A'..'K' an entry, 'd' a disabled one, 'h' a hidden
// one, 'L' a label, 'S' a separator. Hidden and disabled are votes of hider.
QList<MenuItem*> fill(MenuModel& model, const QString& rows, QObject* hider)
{
    // Items are collected in the order they are appended, so an index into the result equals the
    // model row only if the model was empty before and no row has moved since.
    QList<MenuItem*> items;
    for (const QChar c : rows) {
        MenuItem* item = nullptr;
        if (c == QLatin1Char('S')) {
            item = model.addSeparator();
        } else if (c == QLatin1Char('L')) {
            // A label can only be had from a layout item of type EText here, as createMenuItem()
            // gives a plain entry. fromLayoutItem() makes the model the parent but inserts no row,
            // hence the separate addMenuItem().
            item = MenuItem::fromLayoutItem(
                MenuBar::LayoutItem(MainWindow, MenuBar::ItemType::EText, MenuBar::TextId::ECallAs), &model);
            model.addMenuItem(item);
        } else {
            // The letter becomes the text, which lets tests read the row order back, as moveItem()
            // does with "BCA". The votes are cast after insertion, so the model must notice them
            // as later changes. To take a vote back, a test has to vote again with the same hider.
            item = model.addMenuItem(model.createMenuItem(QString(c)));
            if (c == QLatin1Char('d'))
                item->getAggregator()->setEnabledBySender(false, hider);
            if (c == QLatin1Char('h'))
                item->getAggregator()->setVisibleBySender(false, hider);
        }
        items << item;
    }
    return items;
}

// The visibility of each separator, in row order.
QList<bool> separatorVisibility(const MenuModel& model)
{
    // Other rows are skipped, so the result is indexed by separator and not by row: "ASB" gives
    // one value, "SASSBS" gives four.
    QList<bool> result;
    for (MenuItem* item : model.getItems()) {
        if (item->isSeparator())
            result << item->isVisible();
    }
    return result;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// slot ending in _data fills the table for the slot of the same name, which then runs once per
// table row. There are no members, so nothing is carried from one test to the next.
class TestMenuModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Entries
    void newItem();
    void itemTypeFollowsFlags_data();
    void itemTypeFollowsFlags();
    void shortcutAnnouncedOnlyByPlainEntries_data();
    void shortcutAnnouncedOnlyByPlainEntries();
    void settersAnnounceOnlyChanges();
    void trigger_data();
    void trigger();
    void deferredTriggerWaitsForEventLoop();
    void votersPerContext();
    void voterGoesWithItsContext();
    void fromLayoutItem_data();
    void fromLayoutItem();
    void fromLayoutItemRefusesTypes_data();
    void fromLayoutItemRefusesTypes();
    void replacingSubmenu();

    // Rows
    void newModel();
    void summaryVotes_data();
    void summaryVotes();
    void votesFollowEntries();
    void separators_data();
    void separators();
    void separatorsFollowLaterChanges();
    void addMenuItemRows_data();
    void addMenuItemRows();
    void moveItem_data();
    void moveItem();
    void sameItemTwice();
    void destroyedItemLeavesRows();
    void clear();
    void triggersForwarded();
    void shortcutsFoundAtAnyDepth();
    void rowsAndRoles();
    void findRowOfType();
    void badRowsAreLogged_data();
    void badRowsAreLogged();
    void modelIntegrity();
};

// Runs once before the other slots. Tests that read logged assertions depend on it, and if it
// fails Qt Test runs none of them.
void TestMenuModel::initTestCase()
{
    QVERIFY(TestSupport::startLog());
}

// Pins the defaults of an entry that was created but not added: it belongs to the model as a child
// object, yet takes no row. Several values are read as properties by name, so renaming a property
// breaks this test too.
void TestMenuModel::newItem()
{
    MenuModel model(nullptr, MainWindow);
    MenuItem* item = model.createMenuItem(QStringLiteral("&Call"));
    QCOMPARE(item->parent(), &model);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(item->property("itemType").toInt(), int(MenuKind::ItemType::EPlain));
    QCOMPARE(item->property("enabled").toBool(), true);
    QCOMPARE(item->property("visible").toBool(), true);
    QCOMPARE(item->property("windowContext").toUInt(), MainWindow);
    // 4294967295 is 0xFFFFFFFF, all 32 bits set, so a new entry is not limited to particular
    // window contexts.
    QCOMPARE(item->property("visibilityContext").toUInt(), 4294967295u);
    QCOMPARE(item->property("text").toString(), QStringLiteral("&Call"));
    // As a signed 32-bit number this is -2147483648, the smallest value the id can hold.
    QCOMPARE(item->getId(), qint32(0x80000000));
    QCOMPARE(item->getLayoutItemType(), MenuBar::ItemType::EInvalid);
    QCOMPARE(item->getContext(), MenuBar::Context::EInvalid);
    QCOMPARE(item->getAppearance(), MenuKind::Appearance::EEnabled);
    QVERIFY(!item->getMenuModel());
    QVERIFY(!item->getData().isValid());
}

// The table fixes the precedence when several flags hold: a submenu beats the separator flag, and
// the separator flag beats being a label.
void TestMenuModel::itemTypeFollowsFlags_data()
{
    QTest::addColumn<bool>("label");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<int>("type");

    QTest::newRow("plain") << false << false << false << int(MenuKind::ItemType::EPlain);
    QTest::newRow("label") << true << false << false << int(MenuKind::ItemType::ELabel);
    QTest::newRow("separator") << false << true << false << int(MenuKind::ItemType::ESeparator);
    QTest::newRow("label made separator") << true << true << false << int(MenuKind::ItemType::ESeparator);
    QTest::newRow("menu") << false << false << true << int(MenuKind::ItemType::EMenu);
    QTest::newRow("separator with submenu") << false << true << true << int(MenuKind::ItemType::EMenu);
}

void TestMenuModel::itemTypeFollowsFlags()
{
    QFETCH(bool, label);
    QFETCH(bool, separator);
    QFETCH(bool, menu);
    QFETCH(int, type);

    MenuModel model(nullptr, MainWindow);
    MenuItem* item = label ? MenuItem::fromLayoutItem(
                         MenuBar::LayoutItem(MainWindow, MenuBar::ItemType::EText, MenuBar::TextId::ECallAs), &model)
                           : model.createMenuItem(QStringLiteral("x"));
    // Read before the spy and the setters, since a label does not start as plain. In the "label"
    // row the type stays ELabel, so no signal is expected.
    const int before = item->itemType();
    QSignalSpy typeChanged(item, &MenuItem::itemTypeChanged);
    item->setIsSeparator(separator);
    if (menu)
        item->getCreateMenuModel(false);
    QCOMPARE(item->itemType(), type);
    // Announced whenever the drawn kind changed, last with the kind it has now.
    QCOMPARE(typeChanged.isEmpty(), type == before);
    // Only the last signal is compared because a row may pass through a kind in between:
    // "separator with submenu" goes from plain to separator to menu.
    if (!typeChanged.isEmpty())
        QCOMPARE(typeChanged.last().first().toInt(), type);

    // Back to what the flags give without a submenu.
    item->setMenuModel(nullptr);
    QCOMPARE(item->itemType() == int(MenuKind::ItemType::EMenu), false);
}

// In the "menu" row the text property stays empty although the sequence is stored. The label and
// separator rows show the text but send no signal.
void TestMenuModel::shortcutAnnouncedOnlyByPlainEntries_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<QString>("propertyValue");

    QTest::newRow("plain") << "plain" << true << "Ctrl+K";
    QTest::newRow("label") << "label" << false << "Ctrl+K";
    QTest::newRow("separator") << "separator" << false << "Ctrl+K";
    QTest::newRow("menu") << "menu" << false << "";
}

void TestMenuModel::shortcutAnnouncedOnlyByPlainEntries()
{
    QFETCH(QString, kind);
    QFETCH(bool, announced);
    QFETCH(QString, propertyValue);

    MenuModel model(nullptr, MainWindow);
    MenuItem* item = kind == "label" ? MenuItem::fromLayoutItem(
                         MenuBar::LayoutItem(MainWindow, MenuBar::ItemType::EText, MenuBar::TextId::ECallAs), &model)
                                     : model.createMenuItem(QStringLiteral("x"));
    if (kind == "separator")
        item->setIsSeparator(true);
    if (kind == "menu")
        item->getCreateMenuModel(false);

    // The spies are attached after the kind is set up, so only signals caused by setShortcut() are
    // counted.
    QSignalSpy shortcut(item, &MenuItem::shortcutChanged);
    QSignalSpy shortcutText(item, &MenuItem::shortcutTextChanged);
    item->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    QCOMPARE(shortcut.count(), announced ? 1 : 0);
    QCOMPARE(shortcutText.count(), announced ? 1 : 0);
    if (announced)
        QCOMPARE(shortcutText.first().first().toString(), QStringLiteral("Ctrl+K"));
    // Stored in any case.
    QCOMPARE(item->getShortcut(true), QKeySequence(QStringLiteral("Ctrl+K")));
    QCOMPARE(item->property("shortcutText").toString(), propertyValue);
    // The same sequence again is no change.
    item->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    QCOMPARE(shortcut.count(), announced ? 1 : 0);
}

// All signals write into one list, so the test checks their order and values along with their
// number. Booleans are written as 1 or 0.
void TestMenuModel::settersAnnounceOnlyChanges()
{
    MenuModel model(nullptr, MainWindow);
    MenuItem* item = model.createMenuItem(QStringLiteral("a"));
    QStringList log;
    connect(item, &MenuItem::textChanged, [&](const QString& v) { log << "text:" + v; });
    connect(item, &MenuItem::iconSourceChanged, [&](const QString& v) { log << "icon:" + v; });
    connect(item, &MenuItem::isSeparatorChanged, [&](bool v) { log << QString("separator:%1").arg(v); });
    connect(item, &MenuItem::isCheckableChanged, [&](bool v) { log << QString("checkable:%1").arg(v); });
    connect(item, &MenuItem::isCheckedChanged, [&](bool v) { log << QString("checked:%1").arg(v); });

    // These are the values a new entry already has, so each setter must return without a signal.
    item->setText(QStringLiteral("a"));
    item->setIconSource(QString());
    item->setIsSeparator(false);
    item->setIsCheckable(false);
    item->setIsChecked(false);
    QVERIFY(log.isEmpty());

    item->setText(QStringLiteral("b"));
    item->setIconSource(QStringLiteral("/i.png"));
    item->setIsSeparator(true);
    item->setIsCheckable(true);
    item->setIsChecked(true);
    // Data has no line in the log: the expected list ends with "checked:1", and the value is
    // checked through getData() instead.
    item->setData(42);
    QCOMPARE(log, (QStringList{"text:b", "icon:/i.png", "separator:1", "checkable:1", "checked:1"}));
    QCOMPARE(item->getData(), QVariant(42));
}

// A checkable entry flips first and then reports the new state, so an unchecked one gives
// "checked:1" before "triggered:1". An entry that is not checkable keeps its mark and reports 0
// even when it is marked checked.
void TestMenuModel::trigger_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QStringList>("emitted");

    QTest::newRow("checkable, unchecked") << true << false << QStringList{"checked:1", "triggered:1"};
    QTest::newRow("checkable, checked") << true << true << QStringList{"checked:0", "triggered:0"};
    QTest::newRow("plain") << false << false << QStringList{"triggered:0"};
    QTest::newRow("plain marked checked") << false << true << QStringList{"triggered:0"};
}

void TestMenuModel::trigger()
{
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(QStringList, emitted);

    MenuModel model(nullptr, MainWindow);
    MenuItem* item = model.createMenuItem(QStringLiteral("a"));
    item->setIsCheckable(checkable);
    item->setIsChecked(checked);
    // Connected after the flags are set, otherwise setIsChecked() would put its own "checked:1" in
    // front of the expected signals.
    QStringList log;
    connect(item, &MenuItem::isCheckedChanged, [&](bool v) { log << QString("checked:%1").arg(v); });
    connect(item, &MenuItem::triggered, [&](bool v) { log << QString("triggered:%1").arg(v); });
    item->trigger();
    QCOMPARE(log, emitted);
}

// deferredTrigger is itself a signal, emitted from outside the entry. It leads to trigger()
// through the event queue, so triggered comes one pass of the event loop later and never inside
// the emit.
void TestMenuModel::deferredTriggerWaitsForEventLoop()
{
    MenuModel model(nullptr, MainWindow);
    MenuItem* item = model.createMenuItem(QStringLiteral("a"));
    QSignalSpy triggered(item, &MenuItem::triggered);
    emit item->deferredTrigger();
    QCOMPARE(triggered.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(triggered.count(), 1);

    // An entry that goes before the event loop runs is simply not triggered.
    QPointer<MenuItem> doomed = model.createMenuItem(QStringLiteral("b"));
    bool ran = false;
    // The lambda writes to a local flag instead of using a spy, so the result can still be read
    // after the entry is gone.
    connect(doomed, &MenuItem::triggered, [&ran] { ran = true; });
    emit doomed->deferredTrigger();
    // Deleting the receiver makes Qt drop the calls still queued for it, which is why the
    // following processEvents() has nothing to run.
    delete doomed;
    QCoreApplication::processEvents();
    QVERIFY(!ran);
}

// A voter is kept per context object: asking again with the same object returns the same voter,
// another object gets its own. The entry is enabled or visible only while no voter objects.
void TestMenuModel::votersPerContext()
{
    MenuModel model(nullptr, MainWindow);
    MenuItem* item = model.createMenuItem(QStringLiteral("a"));
    QObject window;
    QObject other;
    AggregationVoter* voter = item->getCreateVoter(&window);
    QVERIFY(voter);
    QCOMPARE(item->getCreateVoter(&window), voter);
    AggregationVoter* otherVoter = item->getCreateVoter(&other);
    QVERIFY(otherVoter && otherVoter != voter);

    // As QML votes: through the voter's properties. Every voter must agree.
    QVERIFY(voter->setProperty("enabled", false));
    QVERIFY(!item->isEnabled());
    otherVoter->setProperty("visible", false);
    // The first voter takes back its objection to enabled, but the second still objects to
    // visible. The entry is therefore enabled and hidden, showing that the two properties are
    // counted apart.
    voter->setProperty("enabled", true);
    QVERIFY(item->isEnabled());
    QVERIFY(!item->isVisible());

    // Created just before the failing call so that it catches that call's assertion text. Without
    // a context object there is nothing to tie a voter to, and null comes back.
    const TestSupport::LogWatch log;
    QVERIFY(!item->getCreateVoter(nullptr));
    QVERIFY(log.texts(4).contains(QStringLiteral("context failed. Returning from failed assertion with return value")));
}

// Ties the lifetime of a voter to its context object. If votes outlived the window that cast them,
// an entry could stay disabled or hidden with nobody left to undo it.
void TestMenuModel::voterGoesWithItsContext()
{
    MenuModel model(nullptr, MainWindow);
    MenuItem* item = model.createMenuItem(QStringLiteral("a"));
    auto window = std::make_unique<QObject>();
    // Held in a QPointer because destroying the window deletes the voter, and the pointer must
    // turn null to show that.
    QPointer<AggregationVoter> voter = item->getCreateVoter(window.get());
    QVERIFY(voter);
    voter->setProperty("enabled", false);
    voter->setProperty("visible", false);
    QVERIFY(!item->isEnabled());
    QVERIFY(!item->isVisible());

    // The window that voted closes: its votes leave with it.
    window.reset();
    // No event loop runs between the reset and these checks, so the voter and its votes have to go
    // at once, not through a deferred deletion.
    QVERIFY(!voter);
    QVERIFY(item->isEnabled());
    QVERIFY(item->isVisible());

    // The next window starts from a voter of its own that has not voted.
    QObject next;
    AggregationVoter* fresh = item->getCreateVoter(&next);
    QVERIFY(fresh);
    QVERIFY(fresh->isEnabled() && fresh->isVisible());
    QVERIFY(item->isEnabled());
}

// Appearance decides how far an empty submenu reaches up: EUntouched ignores it, EEnabled only
// disables the entry, EVisible disables and hides it.
void TestMenuModel::fromLayoutItem_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("appearance");
    QTest::addColumn<bool>("hasSubmenu");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");

    using T = MenuBar::ItemType;
    using M = MenuBar::MenuId;
    using A = MenuKind::Appearance;
    using K = MenuKind::ItemType;
    // An empty submenu: untouched entries stay as they are, "enabled" ones are disabled, the
    // others hidden too.
    QTest::newRow("Contacts menu") << int(T::EMenu) << int(M::EContacts) << int(K::EMenu) << int(A::EUntouched) << true
                                   << true << true;
    QTest::newRow("Call Security menu") << int(T::EMenu) << int(M::ECallSecurity) << int(K::EMenu) << int(A::EUntouched)
                                        << true << true << true;
    QTest::newRow("Groups menu") << int(T::EMenu) << int(M::EGroups) << int(K::EMenu) << int(A::EEnabled) << true
                                 << false << true;
    QTest::newRow("Remove From Group menu")
        << int(T::EMenu) << int(M::ERemoveFromGroup) << int(K::EMenu) << int(A::EEnabled) << true << false << true;
    QTest::newRow("Profile menu") << int(T::EMenu) << int(M::EProfile) << int(K::EMenu) << int(A::EVisible) << true
                                  << false << false;
    // A label is disabled without having a submenu, so this comes from its kind and not from the
    // appearance rule. The separator and the command have the same appearance and no submenu, and
    // stay enabled.
    QTest::newRow("label") << int(T::EText) << int(MenuBar::TextId::ECallAs) << int(K::ELabel) << int(A::EVisible)
                           << false << false << true;
    QTest::newRow("separator") << int(T::ESeparator) << int(MenuBar::LayoutItem::SeparatorId) << int(K::ESeparator)
                               << int(A::EVisible) << false << true << true;
    QTest::newRow("window command") << int(T::EMenuBarAction) << int(MenuBar::ActionId::EQuit) << int(K::EPlain)
                                    << int(A::EVisible) << false << true << true;
}

void TestMenuModel::fromLayoutItem()
{
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(int, itemType);
    QFETCH(int, appearance);
    QFETCH(bool, hasSubmenu);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);

    MenuModel model(nullptr, MainWindow);
    // The two window contexts differ from each other and from the model's, so a mix-up of layout
    // context, visibility context and model context would show in the checks below.
    const MenuBar::LayoutItem layoutItem(MenuBar::WindowContext::ECommsWindow, MenuBar::ItemType::Value(type), id,
        Utils::KeyboardShortcuts::sQuit, MenuBar::WindowContext::ELoginWindow,
        MenuBar::Context::ESelectedContactsActions);
    MenuItem* entry = MenuItem::fromLayoutItem(layoutItem, &model);
    QVERIFY(entry);
    QCOMPARE(entry->parent(), &model);
    // The entry is only parented to the model. The caller has to add it as a row.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(entry->getText(), QString());
    QCOMPARE(int(entry->getLayoutItemType()), type);
    QCOMPARE(entry->getId(), id);
    QCOMPARE(entry->itemType(), itemType);
    QCOMPARE(int(entry->getAppearance()), appearance);
    // The model's window context, not the layout item's.
    QCOMPARE(entry->getWindowContext(), MainWindow);
    QCOMPARE(entry->getVisibilityContext(), uint(MenuBar::WindowContext::ELoginWindow));
    QCOMPARE(entry->getContext(), MenuBar::Context::ESelectedContactsActions);
    QCOMPARE(entry->getShortcut(true), Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sQuit));
    QCOMPARE(entry->getMenuModel() != nullptr, hasSubmenu);
    if (hasSubmenu) {
        // The submenu belongs to the entry, so it goes when the entry goes. It takes over the
        // window context of the model above.
        QCOMPARE(entry->getMenuModel()->parent(), entry);
        QCOMPARE(entry->getMenuModel()->getWindowContext(), MainWindow);
    }
    QCOMPARE(entry->isEnabled(), enabled);
    QCOMPARE(entry->isVisible(), visible);

    if (hasSubmenu) {
        // One enabled, visible entry in the submenu wakes the entry up.
        MenuModel* submenu = entry->getMenuModel();
        submenu->addMenuItem(submenu->createMenuItem(QStringLiteral("child")));
        QVERIFY(entry->isEnabled());
        QVERIFY(entry->isVisible());
    }
}

// Types that cannot become one entry of a menu.
void TestMenuModel::fromLayoutItemRefusesTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("action group") << int(MenuBar::ItemType::EActionGroup);
    QTest::newRow("layout") << int(MenuBar::ItemType::ELayout);
    QTest::newRow("invalid") << int(MenuBar::ItemType::EInvalid);
}

void TestMenuModel::fromLayoutItemRefusesTypes()
{
    QFETCH(int, type);
    MenuModel model(nullptr, MainWindow);
    const TestSupport::LogWatch log;
    QVERIFY(!MenuItem::fromLayoutItem(MenuBar::LayoutItem(MainWindow, MenuBar::ItemType::Value(type), 1), &model));
    // A refused type must be turned away before an entry is created, otherwise the model would
    // keep a child that nobody uses.
    QVERIFY(model.children().size() == 2); // its voter and timer only
    // Comparing with a whole list demands exactly one message.
    QCOMPARE(log.texts(4),
        QStringList{
            "!unallowedTypes.contains( item.getType() ) failed. Returning from failed assertion with return value"});
}

// Uses a menu whose entry is hidden while its submenu is empty, so the entry's visibility shows
// which submenu's votes count at each step.
void TestMenuModel::replacingSubmenu()
{
    MenuModel model(nullptr, MainWindow);
    MenuItem* entry = MenuItem::fromLayoutItem(
        MenuBar::LayoutItem(MainWindow, MenuBar::ItemType::EMenu, MenuBar::MenuId::EProfile), &model);
    QPointer<MenuModel> first = entry->getMenuModel();
    QVERIFY(!entry->isVisible());

    // Created without a parent, so the entry does not own it and must not delete it. The test
    // deletes it by hand further down.
    auto* second = new MenuModel(nullptr, MainWindow);
    second->addMenuItem(second->createMenuItem(QStringLiteral("x")));
    QStringList log;
    // Both models are passed so that listeners can let go of the old one while it still exists.
    // The comparisons give "about:1,1" only if the old model is first and the new one is second.
    connect(entry, &MenuItem::menuModelAboutToChange, [&](MenuModel* o, MenuModel* n) {
        log << QString("about:%1,%2").arg(o == first).arg(n == second);
        // Still the old one while the change is announced.
        QCOMPARE(entry->getMenuModel(), o);
    });
    connect(entry, &MenuItem::menuModelChanged, [&](MenuModel* n) { log << QString("changed:%1").arg(n == second); });
    entry->setMenuModel(second);
    QCOMPARE(log, (QStringList{"about:1,1", "changed:1"}));
    // The old submenu's votes went with it, the new one's count.
    QVERIFY(entry->isVisible());
    QVERIFY(entry->isEnabled());
    QVERIFY(first); // owned by the entry, deleted later
    // Deferred deletions are sent explicitly because processEvents() does not carry them out.
    // Before this call first is still alive, after it the pointer is null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    // A submenu owned elsewhere is not deleted; the same model again is no change.
    entry->setMenuModel(second);
    QCOMPARE(log.size(), 2);
    QSignalSpy typeChanged(entry, &MenuItem::itemTypeChanged);
    entry->setMenuModel(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Losing the submenu changes the kind from menu to plain, which is announced once.
    QCOMPARE(typeChanged.count(), 1);
    QCOMPARE(typeChanged.first().first().toInt(), int(MenuKind::ItemType::EPlain));
    // This shows two things: second is still alive after the deferred deletions were flushed, and
    // emptying it no longer hides the entry.
    second->removeMenuItem(0);
    // Left without votes from that submenu, though it went empty.
    QVERIFY(entry->isVisible());
    delete second;

    // force always makes a new one.
    MenuModel* made = entry->getCreateMenuModel(false);
    QCOMPARE(entry->getCreateMenuModel(false), made);
    QVERIFY(entry->getCreateMenuModel(true) != made);
}

// A model without rows votes neither enabled nor visible. This is why an entry over an empty
// submenu can start out disabled or hidden.
void TestMenuModel::newModel()
{
    MenuModel model(nullptr, MainWindow);
    QCOMPARE(model.property("count").toInt(), 0);
    QVERIFY(!model.getVoter()->isEnabled());
    QVERIFY(!model.getVoter()->isVisible());
    QVERIFY(model.isEmpty(false));
    QVERIFY(model.isEmpty(true));
}

// isEmpty(false) skips labels and separators, isEmpty(true) counts them, and neither looks at
// visibility: "h" is not empty. The visible vote needs one visible entry, the enabled vote one
// that is both enabled and visible. In "Sdh" the enabled entry is hidden and the visible one
// disabled, so the votes are false and true.
void TestMenuModel::summaryVotes_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("emptyWithoutLabels");
    QTest::addColumn<bool>("emptyWithLabels");
    QTest::addColumn<bool>("votesEnabled");
    QTest::addColumn<bool>("votesVisible");

    QTest::newRow("nothing") << "" << true << true << false << false;
    QTest::newRow("only a label") << "L" << true << false << false << false;
    QTest::newRow("only separators") << "SS" << true << false << false << false;
    QTest::newRow("label and entry") << "LA" << false << false << true << true;
    QTest::newRow("hidden entry") << "h" << false << false << false << false;
    QTest::newRow("disabled entry") << "d" << false << false << false << true;
    // The deciding entry comes last, so a search that stops at the first entry would fail here.
    QTest::newRow("disabled, hidden, then entry") << "dhA" << false << false << true << true;
    QTest::newRow("disabled and hidden") << "Sdh" << false << false << false << true;
}

void TestMenuModel::summaryVotes()
{
    QFETCH(QString, rows);
    QFETCH(bool, emptyWithoutLabels);
    QFETCH(bool, emptyWithLabels);
    QFETCH(bool, votesEnabled);
    QFETCH(bool, votesVisible);

    QObject hider;
    MenuModel model(nullptr, MainWindow);
    fill(model, rows, &hider);
    QCOMPARE(model.isEmpty(false), emptyWithoutLabels);
    QCOMPARE(model.isEmpty(true), emptyWithLabels);
    // Read straight after fill() with no event loop pass: the votes must already include the
    // changes made after the entries were added.
    QCOMPARE(model.getVoter()->isEnabled(), votesEnabled);
    QCOMPARE(model.getVoter()->isVisible(), votesVisible);
}

// Follows the votes from a row through the submenu's voter to the entry above. Nothing is waited
// for, so each change must arrive before the call returns.
void TestMenuModel::votesFollowEntries()
{
    // An entry over the model follows its entries as they change.
    MenuModel top(nullptr, MainWindow);
    MenuItem* entry = MenuItem::fromLayoutItem(
        MenuBar::LayoutItem(MainWindow, MenuBar::ItemType::EMenu, MenuBar::MenuId::EProfile), &top);
    MenuModel* submenu = entry->getMenuModel();
    QObject hider;
    const QList<MenuItem*> rows = fill(*submenu, QStringLiteral("AB"), &hider);
    QVERIFY(entry->isEnabled() && entry->isVisible());

    rows[0]->getAggregator()->setEnabledBySender(false, &hider);
    // The other row is still enabled, and one is enough.
    QVERIFY(entry->isEnabled());
    rows[1]->getAggregator()->setEnabledBySender(false, &hider);
    QVERIFY(!entry->isEnabled());
    QVERIFY(entry->isVisible());
    rows[0]->getAggregator()->setVisibleBySender(false, &hider);
    rows[1]->getAggregator()->setVisibleBySender(false, &hider);
    QVERIFY(!entry->isVisible());
    // This row is visible again but still disabled, which is enough for the entry to be visible.
    // Removing it leaves only the hidden first row, so removal has to count the votes again.
    rows[1]->getAggregator()->setVisibleBySender(true, &hider);
    QVERIFY(entry->isVisible());
    submenu->removeMenuItem(1);
    QVERIFY(!entry->isVisible());
}

// A separator is shown if a visible row that is not a separator lies between it and the previous
// shown one, or the start, and another such row follows. In "SASSBS" the first has nothing before
// it, the second stands between A and B, the third repeats the second and the last has nothing
// after it.
void TestMenuModel::separators_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QList<bool>>("shown");

    QTest::newRow("ends and runs") << "SASSBS" << QList<bool>{false, true, false, false};
    // The hidden row does not part the two separators, so they count as a run and only the first
    // is shown.
    QTest::newRow("hidden entry between") << "AShSB" << QList<bool>{true, false};
    QTest::newRow("between two entries") << "ASB" << QList<bool>{true};
    QTest::newRow("alone") << "S" << QList<bool>{false};
    QTest::newRow("last") << "AS" << QList<bool>{false};
    QTest::newRow("hidden entry last") << "ASh" << QList<bool>{false};
    QTest::newRow("label counts as entry") << "LSA" << QList<bool>{true};
    QTest::newRow("long run") << "ASSSBSSC" << QList<bool>{true, false, false, true, false};
}

void TestMenuModel::separators()
{
    QFETCH(QString, rows);
    QFETCH(QList<bool>, shown);

    QObject hider;
    MenuModel model(nullptr, MainWindow);
    fill(model, rows, &hider);
    // Nothing happens before the changes have settled.
    QCOMPARE(separatorVisibility(model).count(false), 0);
    settleSeparators(model);
    QCOMPARE(separatorVisibility(model), shown);
}

// Walks through the kinds of change that must start a new update: visibility, move, insertion and
// removal. Each step settles first, as the check would otherwise see the previous result.
void TestMenuModel::separatorsFollowLaterChanges()
{
    QObject hider;
    MenuModel model(nullptr, MainWindow);
    const QList<MenuItem*> rows = fill(model, QStringLiteral("ASB"), &hider);
    settleSeparators(model);
    QCOMPARE(separatorVisibility(model), QList<bool>{true});

    rows[2]->getAggregator()->setVisibleBySender(false, &hider);
    settleSeparators(model);
    QCOMPARE(separatorVisibility(model), QList<bool>{false});

    // B is back, but the move turns ASB into SAB, so the separator is now first and stays hidden
    // for a different reason than before.
    rows[2]->getAggregator()->setVisibleBySender(true, &hider);
    model.moveItem(1, 0);
    settleSeparators(model);
    QCOMPARE(separatorVisibility(model), QList<bool>{false});

    // The move restores ASB and the insertion makes it SASB: the new separator leads and is
    // hidden, the old one stands between A and B and is shown.
    model.moveItem(0, 1);
    model.addSeparator(0);
    settleSeparators(model);
    QCOMPARE(separatorVisibility(model), (QList<bool>{false, true}));

    // Removes A, leaving SSB. Neither separator has an entry before it any more.
    model.removeMenuItem(1);
    settleSeparators(model);
    QCOMPARE(separatorVisibility(model), (QList<bool>{false, false}));
}

// Rows outside the range 0 to 3 append instead of failing, unlike removeMenuItem() and moveItem(),
// which log an assertion for a bad row.
void TestMenuModel::addMenuItemRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("landed");

    QTest::newRow("beyond the end") << 99 << 3;
    QTest::newRow("negative") << -1 << 3;
    QTest::newRow("end") << 3 << 3;
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("middle") << 1 << 1;
}

void TestMenuModel::addMenuItemRows()
{
    QFETCH(int, row);
    QFETCH(int, landed);

    QObject hider;
    MenuModel model(nullptr, MainWindow);
    fill(model, QStringLiteral("ABC"), &hider);
    // Attached after fill(), so the three insertions made there are not counted.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy count(&model, &MenuModel::countChanged);
    MenuItem* item = model.createMenuItem(QStringLiteral("new"));
    QCOMPARE(model.addMenuItem(item, row), item);
    QCOMPARE(model.indexOf(item), landed);
    QCOMPARE(inserted.count(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last new row. They must name the row
    // where the item landed, not the one asked for: asking for 99 reports 3.
    QCOMPARE(inserted.first().at(1).toInt(), landed);
    QCOMPARE(inserted.first().at(2).toInt(), landed);
    QCOMPARE(count.count(), 1);
    QCOMPARE(count.first().first().toInt(), 4);
}

// The target is the row where the entry ends up, while Qt's move signal counts the destination
// with the moved row still in place. Moving down therefore announces one more: 0 to 2 announces 3.
// Moving up announces the target itself: 2 to 0 announces 0.
void TestMenuModel::moveItem_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("order");

    QTest::newRow("first to last") << 0 << 2 << 3 << "BCA";
    QTest::newRow("last to first") << 2 << 0 << 0 << "CAB";
    QTest::newRow("down one") << 0 << 1 << 2 << "BAC";
    QTest::newRow("up one") << 2 << 1 << 1 << "ACB";
}

void TestMenuModel::moveItem()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, destination);
    QFETCH(QString, order);

    QObject hider;
    MenuModel model(nullptr, MainWindow);
    fill(model, QStringLiteral("ABC"), &hider);
    QSignalSpy aboutToMove(&model, &QAbstractItemModel::rowsAboutToBeMoved);
    QSignalSpy count(&model, &MenuModel::countChanged);
    model.moveItem(from, to);
    QCOMPARE(aboutToMove.count(), 1);
    QCOMPARE(aboutToMove.first().at(1).toInt(), from);
    // Argument 4 of rowsAboutToBeMoved is the destination row, after the source parent, start, end
    // and destination parent.
    QCOMPARE(aboutToMove.first().at(4).toInt(), destination);
    QString texts;
    for (MenuItem* item : model.getItems())
        texts += item->getText();
    QCOMPARE(texts, order);
    // A move changes the order only, so the count must not be announced.
    QCOMPARE(count.count(), 0);
}

// An entry may stand in several rows. The connection to it and its lifetime depend on whether any
// row is left, not on a single removal.
void TestMenuModel::sameItemTwice()
{
    QObject hider;
    MenuModel model(nullptr, MainWindow);
    QPointer<MenuItem> item = model.createMenuItem(QStringLiteral("twice"));
    model.addMenuItem(item);
    model.addMenuItem(item);
    QCOMPARE(model.rowCount(), 2);
    QSignalSpy triggered(&model, &MenuModel::triggered);
    item->trigger();
    // Connected once.
    QCOMPARE(triggered.count(), 1);

    model.removeMenuItem(0);
    // Flushed to show that no deletion was scheduled: the entry still has a row, so it must stay
    // alive and connected.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(item);
    item->trigger();
    QCOMPARE(triggered.count(), 2);

    model.removeMenuItem(item);
    QCOMPARE(model.rowCount(), 0);
    // The entry still exists here, as its deletion is only scheduled, but the model must already
    // have stopped listening. The following flush then deletes it because the model is its parent.
    item->trigger();
    QCOMPARE(triggered.count(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!item);

    // An entry owned elsewhere leaves alive.
    MenuItem foreign(QStringLiteral("foreign"), nullptr, MainWindow);
    model.addMenuItem(&foreign);
    model.removeMenuItem(&foreign);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Reading the text after the flush shows that the model did not delete an entry it is not the
    // parent of.
    QCOMPARE(foreign.getText(), QStringLiteral("foreign"));
}

// The rows are x, A, x, B before the deletion. Both x rows must go while the entry is being
// destroyed, since a row left behind would hold a dangling pointer.
void TestMenuModel::destroyedItemLeavesRows()
{
    MenuModel model(nullptr, MainWindow);
    QObject hider;
    fill(model, QStringLiteral("AB"), &hider);
    auto* item = model.createMenuItem(QStringLiteral("x"));
    model.addMenuItem(item, 0);
    model.addMenuItem(item, 2);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    delete item;
    // The rows are not adjacent, so they need two separate removals. Afterwards A and B have moved
    // up to rows 0 and 1.
    QCOMPARE(removed.count(), 2);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.getItemAt(0)->getText(), QStringLiteral("A"));
    QCOMPARE(model.getItemAt(1)->getText(), QStringLiteral("B"));
}

// The rows are A, S, B, the foreign entry and A again, so clear() meets an entry it does not own
// and one that stands in two rows.
void TestMenuModel::clear()
{
    QObject hider;
    MenuModel model(nullptr, MainWindow);
    const QList<MenuItem*> rows = fill(model, QStringLiteral("ASB"), &hider);
    MenuItem foreign(QStringLiteral("foreign"), nullptr, MainWindow);
    model.addMenuItem(&foreign);
    model.addMenuItem(rows[0]);
    QPointer<MenuItem> owned = rows[0];
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&model, &MenuModel::countChanged);
    model.clear();
    // Clearing is announced as one model reset and one count change to 0, however many rows there
    // were.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(count.count(), 1);
    QCOMPARE(count.first().first().toInt(), 0);
    QVERIFY(!model.getVoter()->isEnabled());
    QVERIFY(!model.getVoter()->isVisible());
    QSignalSpy triggered(&model, &MenuModel::triggered);
    // The foreign entry outlives the clear, so a connection left in place would still be heard
    // here.
    foreign.trigger();
    QCOMPARE(triggered.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!owned);
}

// Three levels deep, a shortcut on the lowest entry must be known at the top. The spy watches the
// top model through the whole test, so every step adds to the total checked at the end.
void TestMenuModel::shortcutsFoundAtAnyDepth()
{
    MenuModel top(nullptr, MainWindow);
    MenuItem* file = top.addMenuItem(top.createMenuItem(QStringLiteral("File")));
    MenuModel* fileMenu = file->getCreateMenuModel(false);
    MenuItem* recent = fileMenu->addMenuItem(fileMenu->createMenuItem(QStringLiteral("Recent")));
    MenuModel* recentMenu = recent->getCreateMenuModel(false);
    MenuItem* deep = recentMenu->addMenuItem(recentMenu->createMenuItem(QStringLiteral("deep")));
    QSignalSpy changed(&top, &MenuModel::hasShortcutsChanged);
    QVERIFY(!top.hasShortcuts());

    deep->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    QVERIFY(recentMenu->hasShortcuts());
    QVERIFY(fileMenu->hasShortcuts());
    QVERIFY(top.hasShortcuts());
    QCOMPARE(changed.count(), 1);

    // A submenu's own entry announces no shortcut, so it counts only through its entries.
    file->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    // Only the shortcut of File is left, and File has a submenu, so the top model goes back to
    // having none.
    deep->setShortcut(QKeySequence());
    QVERIFY(!top.hasShortcuts());

    MenuItem* plain = top.addMenuItem(top.createMenuItem(QStringLiteral("plain")));
    plain->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    QVERIFY(top.hasShortcuts());
    // Removing the row must count again, although the entry itself still exists and keeps its
    // shortcut.
    top.removeMenuItem(plain);
    QVERIFY(!top.hasShortcuts());

    // A submenu given later, and one taken away, count from then on.
    deep->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    QVERIFY(top.hasShortcuts());
    recent->setMenuModel(nullptr);
    QVERIFY(!fileMenu->hasShortcuts());
    QVERIFY(!top.hasShortcuts());
    auto* other = new MenuModel(recent, MainWindow);
    MenuItem* otherEntry = other->addMenuItem(other->createMenuItem(QStringLiteral("other")));
    // Set before the submenu is attached, so no signal will come later: setMenuModel() has to lead
    // to a fresh look at what the new submenu holds.
    otherEntry->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    recent->setMenuModel(other);
    QVERIFY(top.hasShortcuts());

    top.clear();
    QVERIFY(!top.hasShortcuts());
    // The answer flips eight times: on and off with deep, on and off with plain, on with deep, off
    // without the submenu, on with the new one and off with clear(). Setting the shortcut of File
    // adds nothing.
    QCOMPARE(changed.count(), 8);
}

// Triggers climb through the models by connections made when an entry is added, so the order of
// building matters. Each submenu has to be in its entry before that entry becomes a row.
void TestMenuModel::triggersForwarded()
{
    // Built as the menus are: submenus filled before their entries go in.
    MenuModel built(nullptr, MainWindow);
    MenuItem* file = built.createMenuItem(QStringLiteral("File"));
    MenuModel* fileMenu = file->getCreateMenuModel(false);
    MenuItem* recent = fileMenu->createMenuItem(QStringLiteral("Recent"));
    MenuModel* recentMenu = recent->getCreateMenuModel(false);
    MenuItem* deep = recentMenu->addMenuItem(recentMenu->createMenuItem(QStringLiteral("deep")));
    fileMenu->addMenuItem(recent);
    built.addMenuItem(file);
    MenuItem* plain = built.addMenuItem(built.createMenuItem(QStringLiteral("plain")));

    QSignalSpy triggered(&built, &MenuModel::triggered);
    deep->trigger();
    plain->trigger();
    QCOMPARE(triggered.count(), 2);
    // The signal carries the entry that was triggered at the bottom, not the File entry it passed
    // on its way up.
    QCOMPARE(triggered.at(0).first().value<MenuItem*>(), deep);
    QCOMPARE(triggered.at(1).first().value<MenuItem*>(), plain);

    // A submenu given after the entry went in is not heard.
    MenuModel* late = plain->getCreateMenuModel(false);
    MenuItem* lateEntry = late->addMenuItem(late->createMenuItem(QStringLiteral("late")));
    lateEntry->trigger();
    QCOMPARE(triggered.count(), 2);

    // Nor is the submenu of an entry that left.
    built.removeMenuItem(file);
    // The removed entry is only scheduled for deletion and nothing has flushed it, so its submenu
    // and deep can still be used here.
    deep->trigger();
    QCOMPARE(triggered.count(), 2);
}

void TestMenuModel::rowsAndRoles()
{
    QObject hider;
    MenuModel model(nullptr, MainWindow);
    const QList<MenuItem*> rows = fill(model, QStringLiteral("AB"), &hider);
    // The model offers one role, Qt::UserRole + 1, which is 257. QML delegates reach the entry
    // under the name "menuItem", so number and name are both fixed here.
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "menuItem"}}));
    const QVariant value = model.data(model.index(1), 257);
    // The variant must hold the pointer under its full name with namespaces, and not as a plain
    // QObject pointer.
    QCOMPARE(value.typeName(), "Utils::Menu::MenuItem*");
    QCOMPARE(value.value<MenuItem*>(), rows[1]);
    QVERIFY(!model.data(model.index(1), Qt::DisplayRole).isValid());

    const TestSupport::LogWatch log;
    // Asking for a row outside the model is an ordinary question here: null comes back and nothing
    // is logged, unlike data(), which logs a failed assertion.
    QVERIFY(!model.getItemAt(-1));
    QVERIFY(!model.getItemAt(2));
    QVERIFY(log.texts().isEmpty());
    // As QML walks it.
    MenuItem* fromQml = nullptr;
    // Called by name through the meta-object, so this fails if the method can no longer be invoked
    // that way. The return type is written out in full because it is matched by its name.
    QVERIFY(
        QMetaObject::invokeMethod(&model, "getItemAt", Q_RETURN_ARG(Utils::Menu::MenuItem*, fromQml), Q_ARG(int, 1)));
    QCOMPARE(fromQml, rows[1]);
}

// The rows are a separator from addSeparator(), a plain entry and two separators from layout
// items. The last argument is the row where the search starts, and that row is included.
void TestMenuModel::findRowOfType()
{
    MenuModel model(nullptr, MainWindow);
    model.addSeparator();
    model.addMenuItem(model.createMenuItem(QStringLiteral("A")));
    MenuItem* layoutSeparator = MenuItem::fromLayoutItem(
        MenuBar::LayoutItem(MainWindow, MenuBar::ItemType::ESeparator, MenuBar::LayoutItem::SeparatorId), &model);
    model.addMenuItem(layoutSeparator);
    model.addMenuItem(MenuItem::fromLayoutItem(
        MenuBar::LayoutItem(MainWindow, MenuBar::ItemType::ESeparator, MenuBar::LayoutItem::SeparatorId), &model));

    // Only separators made from layout items carry the type; the id is not compared.
    QCOMPARE(model.findRowOfType(MenuBar::ItemType::ESeparator, 12345, 0), 2);
    QCOMPARE(model.findRowOfType(MenuBar::ItemType::ESeparator, 0, 3), 3);
    QCOMPARE(model.findRowOfType(MenuBar::ItemType::ESeparator, 0, 4), -1);
    // The separator in row 0 did not come from a layout item, so its type is EInvalid and a search
    // for that type finds it at once.
    QCOMPARE(model.findRowOfType(MenuBar::ItemType::EInvalid, 0, 0), 0);
    QCOMPARE(model.findRowOfType(MenuBar::ItemType::EMenu, 0, 0), -1);
}

// An operation is written as a name followed by its rows, split at the colons, so "move:0:2" means
// from row 0 to row 2. With two rows, 2 is the first row out of range. The expected texts repeat
// the checked expressions, so renaming a variable in such a check changes them.
void TestMenuModel::badRowsAreLogged_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("logged");

    const QString returning = QStringLiteral(" failed. Returning from failed assertion");
    QTest::newRow("remove -1") << "remove:-1"
                               << "index >= 0 && index < rowCount()" + returning;
    QTest::newRow("remove past end") << "remove:2"
                                     << "index >= 0 && index < rowCount()" + returning;
    // Removing by pointer ends in the same row check as removing by number, so an entry that is
    // not in the model logs the same text.
    QTest::newRow("remove absent item") << "removeAbsent"
                                        << "index >= 0 && index < rowCount()" + returning;
    QTest::newRow("move from") << "move:2:0"
                               << "fromIndex >= 0 && fromIndex < rowCount()" + returning;
    QTest::newRow("move to") << "move:0:2"
                             << "toIndex >= 0 && toIndex < rowCount()" + returning;
    // Functions that return a value log a longer ending than those that return nothing.
    QTest::newRow("data") << "data"
                          << "index >= 0 && index < rowCount()" + returning + " with return value";
    QTest::newRow("null item") << "addNull"
                               << "item" + returning + " with return value";
}

void TestMenuModel::badRowsAreLogged()
{
    QFETCH(QString, operation);
    QFETCH(QString, logged);

    QObject hider;
    MenuModel model(nullptr, MainWindow);
    fill(model, QStringLiteral("AB"), &hider);
    MenuItem absent(nullptr, MainWindow);
    // The signals sent before a change are watched because a bad row has to be refused before the
    // change is announced to views.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsAboutToBeMoved);
    // Started after the model is filled, so only the tested operation can add to it.
    const TestSupport::LogWatch log;
    const QStringList parts = operation.split(QLatin1Char(':'));
    if (parts[0] == "remove")
        model.removeMenuItem(parts[1].toInt());
    else if (parts[0] == "removeAbsent")
        model.removeMenuItem(&absent);
    else if (parts[0] == "move")
        model.moveItem(parts[1].toInt(), parts[2].toInt());
    else if (parts[0] == "data")
        QVERIFY(!model.data(QModelIndex(), 257).isValid());
    else if (parts[0] == "addNull")
        QVERIFY(!model.addMenuItem(nullptr));
    // Exactly one message is allowed, and the two rows must still be there afterwards.
    QCOMPARE(log.texts(4), QStringList{logged});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(removed.count() + moved.count() + inserted.count(), 0);
}

// Runs the row operations one after another under Qt's model tester, which follows the model's
// signals and reports any that do not fit the rows as a test failure.
void TestMenuModel::modelIntegrity()
{
    QObject hider;
    MenuModel model(nullptr, MainWindow);
    // Attached while the model is still empty, so it also checks the insertions made by fill().
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QList<MenuItem*> rows = fill(model, QStringLiteral("ASBC"), &hider);
    // From ASBC the moves give SBCA and then ASBC again. Removing row 1 leaves ABC, deleting B
    // leaves AC, and adding C once more at the front gives CAC, so clear() starts with an entry in
    // two rows.
    model.moveItem(0, 3);
    model.moveItem(3, 0);
    model.removeMenuItem(1);
    delete rows[2];
    model.addMenuItem(rows[3], 0);
    model.clear();
    // A cleared model must take new rows like a fresh one, with the tester still attached.
    fill(model, QStringLiteral("AB"), &hider);
    QCOMPARE(model.rowCount(), 2);
}

// The .moc include below belongs at the end because the class with Q_OBJECT is declared in this
// .cpp and must be known before it. Without it the test does not link.
SOFTPHONE_TEST_MAIN_GUI(TestMenuModel)
#include "tst_menumodel.moc"
