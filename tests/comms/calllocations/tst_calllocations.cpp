// The user's own phones in the quick call-settings menu: the anywhere locations, each switched on
// its own, and the simultaneous-ring numbers behind one switch; their entries, check marks,
// tooltip lines and preference pages, and the road through the menu with the keys.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Calls/call_settings_toolbar_helper.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/MorvessantAnywhereController.h>
#include <Orq/Controllers/SimultaneousRingController.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::MorvessantAnywhereController;
using Orq::Controllers::QYRLocation;
using Orq::Controllers::SimultaneousRingController;
using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;
using Utils::CallSettingsToolbarHelper;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

namespace {

// A session of its own whose configuration offers the anywhere and simultaneous-ring entries.
struct Session
{
    // The configuration is filled before the session gets it. The session is handed the address of
    // the config member, so later changes belong in that same object.
    Session()
    {
        config.setValues(
            {{Config::QuickCallSettings, true}, {Config::QuickAnywhere, true}, {Config::QuickSimultaneousRing, true}});
        session.setConfiguration(&config);
        session.getCallSettingsHandler()->setProvisionedTypes({});
    }

    // Both controllers are looked up by session, so what a test adds here reaches the menu of a
    // helper built on the same session.
    MorvessantAnywhereController* anywhere() { return MorvessantAnywhereController::ofSession(&session); }
    SimultaneousRingController* ring() { return SimultaneousRingController::ofSession(&session); }

    // The server answers the request for the services.
    bool servicesReady()
    {
        // The spy must exist before the request goes out. wait() counts only signals that arrive
        // while it runs the event loop, and returns false if none comes before its timeout.
        QSignalSpy ready(session.getCallSettingsHandler(), &Orq::Services::CallSettingsHandler::servicesReady);
        session.getCallSettingsHandler()->requestServices();
        return ready.wait();
    }

    Orq::Sessions::SessionManagerBase session{QStringLiteral("alice")};
    Orq::Configuration::Config config;
};

// Returns the first entry with exactly this text, hidden or disabled ones included, and null for a
// null model or no match. A null model is accepted so that the result of submenu() can be passed
// straight in.
MenuItem* entryNamed(const MenuModel* model, const QString& text)
{
    if (!model)
        return nullptr;
    for (MenuItem* entry : model->getItems()) {
        if (entry->getText() == text)
            return entry;
    }
    return nullptr;
}

// The entries of a menu as "text" or "text [disabled]"; separators as "-".
QStringList drawnMenuTexts(const MenuModel* model)
{
    QStringList texts;
    if (!model)
        return texts;
    for (MenuItem* entry : model->getItems()) {
        if (entry->isSeparator())
            texts << QStringLiteral("-");
        else if (entry->isVisible())
            texts << entry->getText() + (entry->isEnabled() ? QString() : QStringLiteral(" [disabled]"));
    }
    return texts;
}

// A hidden entry counts as no submenu, since the user could not open it; the callers then get
// null, just as for a missing entry.
const MenuModel* submenu(const CallSettingsToolbarHelper& helper, const QString& text)
{
    MenuItem* entry = entryNamed(helper.getMenuModel(), text);
    return entry && entry->isVisible() ? entry->getMenuModel() : nullptr;
}

// A key as the user presses it, to the window that has the keys.
void pressKey(int key)
{
    QWindow* target = QGuiApplication::focusWindow();
    QVERIFY(target);
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key), QString(), Qt::NoModifier);
    // The focus window is asked for again because the press may have opened or closed a popup. The
    // release goes to whichever window has the keys now, or nowhere if none has.
    if (QWindow* front = QGuiApplication::focusWindow())
        QTest::sendKeyEvent(QTest::Release, front, Qt::Key(key), QString(), Qt::NoModifier);
}

// Polls until exactly depth popups are open and the last of them has the focus. Depth must be at
// least 1, because constLast() needs a non-empty list; the size is compared first, so it is not
// reached while the count differs.
bool menuHasTheKeys(int depth)
{
    return QTest::qWaitFor([depth] {
        const QList<QWindow*> popups = TestSupport::openPopups();
        return popups.size() == depth && QGuiApplication::focusWindow() == popups.constLast();
    });
}

} // namespace

// Most tests read the menu model of a helper built on a Session of their own, with no window
// involved. The last one drives the real menu of the signed-in demo application, whose state is
// shared by the whole run.
class TestCallLocations : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    Orq::Sessions::SessionManagerBase* demoSession() const { return app()->currentSession(); }

    // The quick menu as the user opens it: a right click on the call-settings button.
    bool openQuickMenu()
    {
        QQuickItem* button = TestSupport::findItem(mainWindow()->contentItem(), QStringLiteral("callSettingsButton"));
        // The button may not be laid out yet. Without a height the centre worked out below would
        // not be a point inside it.
        if (!button || !QTest::qWaitFor([button] { return button->isVisible() && button->height() > 0; }))
            return false;
        // Scene coordinates are what the mouse functions expect for the window: a 24 by 20 button
        // at (100, 10) is clicked at (112, 20).
        const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseMove(mainWindow(), centre);
        QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, centre);
        return menuHasTheKeys(1);
    }

private slots:
    void initTestCase()
    {
        // The setting is written before initialize(), so it is already in place when the
        // application starts up.
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QStringLiteral("settings/use_qml_menus"), true);
        QVERIFY(app()->initialize());
        QVERIFY(TestSupport::Demo::signIn());
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    // Runs after every test and every data row, failed ones too. A popup left open would upset the
    // count in menuHasTheKeys().
    void cleanup() { QVERIFY(TestSupport::closeMenus()); }

    // The anywhere submenu: one checkable entry per location, named by its description and number.
    void anywhereEntries_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("description and number") << "Home"
                                                << "+15550142"
                                                << "Home (+15550142)";
        QTest::newRow("number only") << ""
                                     << "+15550142"
                                     << "+15550142";
        // The number decides: without one the description is not shown either, yet the entry stays
        // in the menu with an empty text. The expected list is then an empty string, "-" and
        // "Configure".
        QTest::newRow("description without number") << "Home"
                                                    << ""
                                                    << "";
    }

    void anywhereEntries()
    {
        QFETCH(QString, description);
        QFETCH(QString, number);
        QFETCH(QString, text);
        Session s;
        // addLocation() takes the number first, the reverse of the column order above.
        s.anywhere()->addLocation(number, description, false);
        // The helper is declared after the Session it points into, so it is destroyed first. Keep
        // this order in the other tests as well.
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        QVERIFY(s.servicesReady());
        QCOMPARE(drawnMenuTexts(submenu(helper, QStringLiteral("Morvessant Anywhere"))),
            (QStringList{text, QStringLiteral("-"), QStringLiteral("Configure")}));
        // Dereferencing the submenu and taking its first entry relies on the comparison above,
        // which ends the test if the menu is missing or empty.
        const MenuItem* location = submenu(helper, QStringLiteral("Morvessant Anywhere"))->getItems().first();
        QVERIFY(location->isCheckable());
        QVERIFY(!location->isChecked());
    }

    // Picking a location switches that location alone; its mark, the menu's and the tooltip follow
    // the server.
    void anywhereLocationSwitched()
    {
        Session s;
        QYRLocation* home = s.anywhere()->addLocation(QStringLiteral("+15550142"), QStringLiteral("Home"), false);
        // Two locations are needed: the first shows that triggering the second leaves its
        // neighbour alone.
        QYRLocation* desk = s.anywhere()->addLocation(QStringLiteral("+15550143"), QStringLiteral("Desk"), false);
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        QVERIFY(s.servicesReady());
        MenuItem* top = entryNamed(helper.getMenuModel(), QStringLiteral("Morvessant Anywhere"));
        MenuItem* deskEntry = entryNamed(top->getMenuModel(), QStringLiteral("Desk (+15550143)"));
        QVERIFY(deskEntry);

        QSignalSpy changed(desk, &QYRLocation::locationChanged);
        deskEntry->trigger();
        // The location reads as active straight after the trigger, before the event loop has run.
        // The marks and the tooltip are checked only after the change signal.
        QVERIFY(desk->getActive());
        QVERIFY(!home->getActive());
        QVERIFY(changed.wait());
        QVERIFY(deskEntry->isChecked());
        QVERIFY(top->isChecked());
        QCOMPARE(helper.getCallSettingsTooltip(), QStringLiteral("Morvessant Anywhere enabled"));

        deskEntry->trigger();
        // The same spy serves again, as wait() looks for a further signal beyond those already
        // recorded.
        QVERIFY(changed.wait());
        QVERIFY(!desk->getActive());
        QVERIFY(!deskEntry->isChecked());
        QVERIFY(!top->isChecked());
        QCOMPARE(helper.getCallSettingsTooltip(), QString());
    }

    // A location added or removed on the server shows in the menu at once.
    void locationListFollowed()
    {
        Session s;
        // Here the helper is built before any location exists, so the entries below can come only
        // from its following the controllers.
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        QVERIFY(s.servicesReady());
        QCOMPARE(drawnMenuTexts(submenu(helper, QStringLiteral("Morvessant Anywhere"))),
            (QStringList{QStringLiteral("-"), QStringLiteral("Configure")}));
        s.anywhere()->addLocation(QStringLiteral("+15550142"), QString(), true);
        // No event loop runs between adding the location and this comparison, so the menu must be
        // rebuilt within the call itself.
        QCOMPARE(drawnMenuTexts(submenu(helper, QStringLiteral("Morvessant Anywhere"))),
            (QStringList{QStringLiteral("+15550142"), QStringLiteral("-"), QStringLiteral("Configure")}));
        // The location was added as active, so the menu's mark is expected without anyone
        // triggering an entry.
        QVERIFY(entryNamed(helper.getMenuModel(), QStringLiteral("Morvessant Anywhere"))->isChecked());
        s.ring()->addNumber(QStringLiteral("+15550177"));
        QCOMPARE(drawnMenuTexts(submenu(helper, QStringLiteral("Simultaneous Ring"))),
            (QStringList{QStringLiteral("Enable"), QStringLiteral("+15550177 [disabled]"), QStringLiteral("-"),
                QStringLiteral("Configure")}));
        // Removing the only active location must also clear the menu's mark, not just drop the
        // entry.
        s.anywhere()->removeLocation(0);
        QCOMPARE(drawnMenuTexts(submenu(helper, QStringLiteral("Morvessant Anywhere"))),
            (QStringList{QStringLiteral("-"), QStringLiteral("Configure")}));
        QVERIFY(!entryNamed(helper.getMenuModel(), QStringLiteral("Morvessant Anywhere"))->isChecked());
    }

    // The simultaneous-ring submenu: the switch, then the numbers, which only inform.
    void simultaneousRingEntries_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("two numbers") << QStringList{"+15550177",
            "+15550178"} << QStringList{"Enable", "+15550177 [disabled]", "+15550178 [disabled]", "-", "Configure"};
        QTest::newRow("a number left empty is not listed")
            << QStringList{"", "+15550178"} << QStringList{"Enable", "+15550178 [disabled]", "-", "Configure"};
        // One number is present but empty, which counts as none: it is not listed and the switch
        // is disabled.
        QTest::newRow("no number: nothing to switch on")
            << QStringList{""} << QStringList{"Enable [disabled]", "-", "Configure"};
    }

    void simultaneousRingEntries()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, texts);
        Session s;
        for (const QString& number : numbers)
            s.ring()->addNumber(number);
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        QVERIFY(s.servicesReady());
        QCOMPARE(drawnMenuTexts(submenu(helper, QStringLiteral("Simultaneous Ring"))), texts);
    }

    // The switch turns the service on and off; its text, the menu's mark and the tooltip follow.
    void simultaneousRingSwitched()
    {
        Session s;
        // With no number the switch would be disabled, as the last row above shows.
        s.ring()->addNumber(QStringLiteral("+15550177"));
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        QVERIFY(s.servicesReady());
        MenuItem* top = entryNamed(helper.getMenuModel(), QStringLiteral("Simultaneous Ring"));
        QSignalSpy status(s.ring(), &SimultaneousRingController::serviceStatusReady);

        entryNamed(top->getMenuModel(), QStringLiteral("Enable"))->trigger();
        QVERIFY(s.ring()->getActive());
        QVERIFY(status.wait());
        QVERIFY(top->isChecked());
        QCOMPARE(drawnMenuTexts(top->getMenuModel()).first(), QStringLiteral("Disable"));
        QCOMPARE(helper.getCallSettingsTooltip(), QStringLiteral("Simultaneous Ring enabled"));

        // The switch is looked up by its new text; the comparison above has made sure that
        // "Disable" is there, so the lookup cannot give null.
        entryNamed(top->getMenuModel(), QStringLiteral("Disable"))->trigger();
        QVERIFY(status.wait());
        QVERIFY(!s.ring()->getActive());
        QVERIFY(!top->isChecked());
        QCOMPARE(drawnMenuTexts(top->getMenuModel()).first(), QStringLiteral("Enable"));
        QCOMPARE(helper.getCallSettingsTooltip(), QString());
    }

    // Configure opens the preferences on the service's item.
    void configureOpensPreferences_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("item");
        QTest::newRow("anywhere") << "Morvessant Anywhere" << 44;
        QTest::newRow("simultaneous ring") << "Simultaneous Ring" << 36;
    }

    void configureOpensPreferences()
    {
        QFETCH(QString, menu);
        QFETCH(int, item);
        Session s;
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        QVERIFY(s.servicesReady());
        // No location or number was added: Configure must be reachable even when the service has
        // nothing set up.
        MenuItem* configure = entryNamed(submenu(helper, menu), QStringLiteral("Configure"));
        QVERIFY(configure);
        QSignalSpy requests(&helper, &CallSettingsToolbarHelper::openCallSettings);
        configure->trigger();
        QCOMPARE(requests.count(), 1);
        // The first two arguments are the same for both services; only the third tells their pages
        // apart.
        QCOMPARE(requests.first().at(0).toInt(), 2);
        QCOMPARE(requests.first().at(1).toInt(), 8);
        QCOMPARE(requests.first().at(2).toInt(), item);
    }

    // End to end: the demo user turns simultaneous ring on, then an anywhere location, with the
    // keys in the quick menu opened by a right click; the service keeps both.
    void switchedFromTheQuickMenu()
    {
        // Collecting starts before the first menu opens, so that the check at the end covers
        // everything done in between.
        TestSupport::QmlMessages qml(mainWindow()->engine());
        SimultaneousRingController* ring = SimultaneousRingController::ofSession(demoSession());
        QAbstractItemModel* locations = MorvessantAnywhereController::ofSession(demoSession())->getLocations();
        QVERIFY(locations->rowCount() > 0);
        auto* firstLocation = qobject_cast<QYRLocation*>(
            locations->data(locations->index(0, 0), MorvessantAnywhereController::KLocationRole).value<QObject*>());
        QVERIFY(firstLocation);
        // Both must start switched off: Return toggles, so a service already on would be turned
        // off instead.
        QVERIFY(!ring->getActive());
        QVERIFY(!firstLocation->getActive());

        // Do Not Disturb, Call Forwarding, Remote Office, Morvessant Anywhere, Simultaneous Ring.
        QVERIFY(openQuickMenu());
        // Nothing is highlighted when the menu opens, so the first Down lands on the first entry
        // and the fifth on Simultaneous Ring.
        for (int i = 0; i < 5; ++i)
            pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Right);
        // Return must wait until the submenu has the keys; sent earlier, it would go to the top
        // menu. Once there, the submenu's first entry, the switch, is the current one.
        QVERIFY(menuHasTheKeys(2));
        pressKey(Qt::Key_Return);
        QTRY_VERIFY(ring->getActive());
        QVERIFY(TestSupport::closeMenus());

        QVERIFY(openQuickMenu());
        // One step fewer than before stops at Morvessant Anywhere, whose first entry is the first
        // location.
        for (int i = 0; i < 4; ++i)
            pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Right);
        QVERIFY(menuHasTheKeys(2));
        pressKey(Qt::Key_Return);
        QTRY_VERIFY(firstLocation->getActive());
        // The lines follow the order of the menu, not of switching: simultaneous ring was turned
        // on first but stands second.
        QTRY_COMPARE(mainWindow()->getCallSettingsToolbarHelper()->getCallSettingsTooltip(),
            QStringLiteral("Morvessant Anywhere enabled\nSimultaneous Ring enabled"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

// The test class uses Q_OBJECT inside a .cpp file, so the generated .moc has to be included after
// the class.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallLocations)
#include "tst_calllocations.moc"
