// The availability menu as a tree of menu entries: the four states with their icons and shortcuts,
// "Availability Rules" added once, and what choosing an entry publishes.
#include "../../common/testmain.h"

#include "Utils/MainWindow/presence_helper.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using Orq::Presence::PresenceData;
using Orq::Sessions::SessionManagerBase;
using Utils::PresenceHelper;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

namespace {

// The helper receives pointers to the session and the presence, so both are declared before it:
// they are built first and destroyed last. Each test makes its own Fixture, so no state passes
// between tests.
struct Fixture
{
    SessionManagerBase session{QStringLiteral("alice")};
    PresenceData presence;
    PresenceHelper helper{&session, &presence, nullptr};

    // Runs after the helper is built, so state 12 reaches it as a change of the presence. Every
    // test starts from this state, with the manual flag unset.
    Fixture() { presence.setState(12, QString()); }
    // The model is read through the property system; a missing property or another type gives
    // null.
    MenuModel* model() const { return helper.property("menuModel").value<MenuModel*>(); }
};

} // namespace

class TestPresenceHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariant, which needs these types registered
        // before the spy on connectItem is created.
        qRegisterMetaType<Utils::SessionStateWatcherEnabler::Type>();
        qRegisterMetaType<Utils::Menu::MenuItem*>();
    }
    void entriesCarryStateIconAndShortcut();
    void choosingAnEntryPublishesAManualState_data();
    void choosingAnEntryPublishesAManualState();
    void availabilityRulesAreAddedOnce();
    void votesEnableEveryEntryAtOnce();
    void statusMessageIsPublishedTrimmed();
};

void TestPresenceHelper::entriesCarryStateIconAndShortcut()
{
    Fixture f;
    MenuModel* model = f.model();
    QVERIFY(model);
    QCOMPARE(f.helper.availabilityMenuItem()->getMenuModel(), model);
    QCOMPARE(f.helper.availabilityMenuItem()->getText(), QStringLiteral("&Availability"));
    // The order matters as well as the values: the other tests address entries by row, with 12 in
    // row 0 and 19 in row 2.
    const QList<int> states{12, 7, 19, 2};
    QCOMPARE(model->rowCount(), states.size());
    for (int row = 0; row < states.size(); ++row) {
        MenuItem* item = model->getItemAt(row);
        QCOMPARE(item->getData().toInt(), states.at(row));
        QCOMPARE(item->getText(), f.helper.availabilityDisplayText(states.at(row)));
        // The icon source has no leading colon. Adding it makes a Qt resource path that QFile can
        // look up, so an icon left out of the resources fails here.
        QVERIFY2(QFile::exists(QLatin1Char(':') + item->getIconSource()), qPrintable(item->getIconSource()));
        QVERIFY(!item->getShortcut(true).isEmpty());
    }
    // The QMenu for the tray lists the same entries.
    QCOMPARE(f.helper.availabilityMenu()->actions().size(), states.size());
    QVERIFY(!f.helper.availabilityMenu()->actions().at(2)->icon().isNull());
}

void TestPresenceHelper::choosingAnEntryPublishesAManualState_data()
{
    // Row 0 is left out because its state 12 is already set by the Fixture, so choosing it would
    // show no change of state.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("state");
    QTest::newRow("away") << 1 << 7;
    QTest::newRow("busy") << 2 << 19;
    QTest::newRow("offline") << 3 << 2;
}

void TestPresenceHelper::choosingAnEntryPublishesAManualState()
{
    QFETCH(int, row);
    QFETCH(int, state);
    Fixture f;
    QVERIFY(!f.presence.isManual());
    // For "away", row 1 publishes 7, and the check mark moves from row 0 to row 1.
    f.model()->getItemAt(row)->trigger();
    QCOMPARE(f.presence.state(), state);
    QVERIFY(f.presence.isManual());
    QVERIFY(f.model()->getItemAt(row)->isChecked());
    QVERIFY(!f.model()->getItemAt(0)->isChecked());
    // The service's own change is no choice of the user.
    f.presence.setState(12, QString());
    // A plain setState() clears the manual flag, and the check mark follows the presence back to
    // row 0 without any entry being triggered.
    QVERIFY(!f.presence.isManual());
    QVERIFY(f.model()->getItemAt(0)->isChecked());
}

void TestPresenceHelper::availabilityRulesAreAddedOnce()
{
    Fixture f;
    QSignalSpy connectItem(&f.helper, &PresenceHelper::connectItem);
    QSignalSpy configure(&f.helper, &PresenceHelper::configureActionTriggered);
    f.helper.createConfigureAction();
    f.helper.createConfigureAction();
    MenuModel* model = f.model();
    // Four states, a separator and the rules entry make 6. Had the second call added its pair
    // again, there would be 8.
    QCOMPARE(model->rowCount(), 6);
    QVERIFY(model->getItemAt(4)->isSeparator());
    MenuItem* rules = model->getItemAt(5);
    QCOMPARE(rules->getText(), QStringLiteral("Availability Rules"));
    QCOMPARE(connectItem.count(), 1);
    QCOMPARE(connectItem.at(0).at(0).toInt(), int(Utils::SessionStateWatcherEnabler::EXmppSession));
    QCOMPARE(connectItem.at(0).at(1).value<MenuItem*>(), rules);

    rules->trigger();
    QCOMPARE(configure.count(), 1);
    // The rules entry stands in the same menu but is no state, so triggering it must leave the
    // presence at 12.
    QCOMPARE(f.presence.state(), 12);
    // The tray's menu shows it too, and its click reaches the same handler.
    QAction* action = f.helper.availabilityMenu()->actions().last();
    QCOMPARE(action->text(), QStringLiteral("Availability Rules"));
    action->trigger();
    // One signal came from the model's entry and one from the tray's action.
    QCOMPARE(configure.count(), 2);
}

void TestPresenceHelper::votesEnableEveryEntryAtOnce()
{
    Fixture f;
    // Added first so that the vote is checked on the rules entry too, not just on the four states.
    f.helper.createConfigureAction();
    f.helper.setAvailabilityMenuEnabled(false);
    for (MenuItem* item : f.model()->getItems()) {
        if (!item->isSeparator())
            QVERIFY2(!item->isEnabled(), qPrintable(item->getText()));
    }
    f.helper.setAvailabilityMenuEnabled(true);
    for (MenuItem* item : f.model()->getItems()) {
        if (!item->isSeparator())
            QVERIFY2(item->isEnabled(), qPrintable(item->getText()));
    }
}

void TestPresenceHelper::statusMessageIsPublishedTrimmed()
{
    Fixture f;
    QSignalSpy changed(&f.helper, &PresenceHelper::ownPresenceChanged);
    // Only the outer spaces and the line break go; the inner spaces and the markup stay as typed.
    f.helper.setOwnStatusText(QStringLiteral("  back at <b>three</b> \n"));
    QCOMPARE(f.presence.statusText(), QStringLiteral("back at <b>three</b>"));
    QCOMPARE(f.helper.ownStatusText(), f.presence.statusText());
    // One call gives one signal, although the text was also trimmed on the way.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.presence.state(), 12);
}

SOFTPHONE_TEST_MAIN_GUI(TestPresenceHelper)
#include "tst_presencehelper.moc"
