/*
 * Runs QML::Window through Qt Test, covering scene loading, size limits, shortcuts, closing,
 * window flags, menus and text fitting. Tests build their own windows, but share the application
 * settings and one style object set up before the first test. A test that changes a setting puts
 * it back, because later windows depend on the baseline. Much of the window's work happens on a
 * later event-loop turn, so checks either wait for queued calls or poll with the QTRY macros.
 */
#include "testmain.h"

#include "eventturns.h"
#include "qmlwarnings.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Base/functor.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/qml_window.h"

#include <Orq/Settings.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSize>

namespace {

using TestSupport::QmlWarnings;

// Starts out refusing to close until a test flips allowClose. Its 320x240 minimum gives the size
// test a limit larger than the size it requests.
class VetoWindow : public QML::Window
{
public:
    bool allowClose = false;
    bool handleClose() override { return allowClose; }
    QSize minimumWindowSize() const override { return QSize(320, 240); }
};

// Changes state shared by the whole run, so set the value before building the window that should
// see it and restore it afterwards.
void setAppSetting(const QString& key, const QVariant& value)
{
    Orq::Settings(Orq::Settings::ApplicationSettings).setValue(key, value);
}

} // namespace

class TestQmlWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The style must exist before a scene loads, as the colour seen from QML is compared with
        // this object's.
        m_Style = new QML::Style;
        setAppSetting("window/alwaysontop", false);
        setAppSetting("settings/use_qml_menus", true);
    }

    void cleanupTestCase() { delete m_Style; }

    void globalNamesLoadWithoutWarnings()
    {
        QObject named;
        named.setObjectName("fromTheWindowContext");
        QML::Window window;
        // Collecting starts before the load so that warnings raised while the scene is being
        // created are caught too.
        QmlWarnings warnings(window.engine());
        window.setContextProperty("ownProperty", &named);

        QVERIFY(window.loadQML("qrc:/test/globals.qml", true));

        QCOMPARE(warnings.seen, QStringList());
        QObject* root = window.rootObject();
        QVERIFY(root);
        // The property name doubles as the failure message, which shows which lookup failed.
        for (const char* property : {"hasHelper", "hasView", "hasModel", "hasHandler"})
            QVERIFY2(root->property(property).toBool(), property);
        QCOMPARE(root->property("fromContext").toString(), QString("fromTheWindowContext"));
        QCOMPARE(root->property("color").value<QColor>(), m_Style->getColor("PrimaryBackground"));
        QCOMPARE(window.languageChangeProperty(), QString());
        // The root item's size, truncated, becomes the window's.
        QCOMPARE(window.size(), QSize(300, 200));
    }

    // Both windows are alive at once and load the same scene, so a property leaking through shared
    // state would show up in the second one.
    void contextPropertiesStayInTheirWindow()
    {
        QObject named;
        named.setObjectName("onlyFirst");
        QML::Window first;
        QML::Window second;
        first.setContextProperty("ownProperty", &named);
        QVERIFY(first.loadQML("qrc:/test/globals.qml", false));
        QVERIFY(second.loadQML("qrc:/test/globals.qml", false));
        QCOMPARE(first.rootObject()->property("fromContext").toString(), QString("onlyFirst"));
        // A null QString compares equal to an empty one, so this accepts an unset value as well as
        // an empty string.
        QCOMPARE(second.rootObject()->property("fromContext").toString(), QString());
    }

    void loadingAgainReplacesTheScene()
    {
        QML::Window window;
        QVERIFY(window.loadQML("qrc:/test/globals.qml", true));
        QPointer<QObject> first = window.rootObject();
        QVERIFY(window.loadQML("qrc:/test/globals.qml", true));
        // The QPointer clears itself on destruction, so the old root must already be gone when the
        // second load returns, without an event-loop turn in between.
        QVERIFY(!first);
        QCOMPARE(window.contentItem()->childItems().size(), 1);
    }

    void missingQmlLeavesTheWindowEmpty()
    {
        QML::Window window;
        QVERIFY(!window.loadQML("qrc:/test/missing.qml", true));
        QVERIFY(!window.rootObject());
    }

    void sizeLimits()
    {
        VetoWindow window;
        // Deliberately below the minimum: 100x100 has to grow to 320x240, while the position stays
        // at 0,0. A base constructor cannot reach the derived minimumWindowSize(), hence the wait
        // for queued calls.
        window.resize(100, 100);
        window.setPosition(0, 0);
        QVERIFY(TestSupport::queuedCallsRan()); // the limits apply after construction
        QCOMPARE(window.minimumSize(), QSize(320, 240));
        QCOMPARE(window.size(), QSize(320, 240));
        QCOMPARE(window.position(), QPoint(0, 0));
    }

    void shortcutsDispatchAfterTheKey()
    {
        QML::Window window;
        QVERIFY(window.loadQML("qrc:/test/globals.qml", true));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int first = 0;
        int second = 0;
        // Both handlers claim the same keys; the one registered first wins and the second must
        // stay at zero.
        window.addShortcut(QKeySequence("Ctrl+K"), new Utils::Functor([&first] { ++first; }, &window));
        window.addShortcut(QKeySequence("Ctrl+K"), new Utils::Functor([&second] { ++second; }, &window));

        // The extra Shift makes this a different combination, so only the plain Ctrl+K click that
        // follows should count.
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        QTRY_COMPARE(first, 1);
        QCOMPARE(second, 0);
    }

    void standardShortcutsTriggerTheApplicationActions_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("action");
        // The enums are cast because QFETCH needs exactly the type declared for the column.
        QTest::newRow("quit") << int(Qt::Key_Q) << int(Providers::ActionQuit);
        QTest::newRow("sign out") << int(Qt::Key_O) << int(Providers::ActionSignOut);
    }

    void standardShortcutsTriggerTheApplicationActions()
    {
        QFETCH(int, key);
        QFETCH(int, action);
        QML::Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The action belongs to the application's provider, and the window has no shortcut added
        // here, so a trigger shows the built-in handling.
        QSignalSpy triggered(Application::instance()->getMenuActionProvider()->getAction(action), &QAction::triggered);
        QTest::keyClick(&window, Qt::Key(key), Qt::ControlModifier);
        QTRY_COMPARE(triggered.count(), 1);
    }

    void closeShortcutAndVeto()
    {
        // Allocated on the heap because an accepted close deletes the window; the guard reveals
        // when that happens.
        auto* vetoing = new VetoWindow;
        QPointer<VetoWindow> guard(vetoing);
        vetoing->show();
        QVERIFY(QTest::qWaitForWindowExposed(vetoing));
        QTest::keyClick(vetoing, Qt::Key_W, Qt::ControlModifier);
        // Shortcuts run from a queued call; a window let go would be deleted on a later turn.
        QVERIFY(TestSupport::queuedCallsRan());
        QVERIFY(guard);
        QVERIFY(vetoing->isVisible());

        vetoing->allowClose = true;
        // Only the press: the window may be gone before a release could reach it.
        QTest::keyPress(vetoing, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!guard);
    }

    void alwaysOnTopFromTheSetting()
    {
        // The setting is read during construction: it is already false again when the checks run,
        // yet this window stays on top.
        setAppSetting("window/alwaysontop", true);
        QML::Window fromSetting(false);
        setAppSetting("window/alwaysontop", false);
        QVERIFY(fromSetting.alwaysOnTop());
        QVERIFY(fromSetting.flags().testFlag(Qt::WindowStaysOnTopHint));

        QML::Window plain;
        QVERIFY(!plain.alwaysOnTop());
        QSignalSpy changed(&plain, &QML::Window::alwaysOnTopChanged);
        QVERIFY(plain.setAlwaysOnTop());
        // Repeating the request still returns true but emits nothing, so two calls give one change
        // signal.
        QVERIFY(plain.setAlwaysOnTop(true));
        QCOMPARE(changed.count(), 1);
        QVERIFY(plain.flags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void fullScreenRequestsSettleOnTheLast()
    {
        QML::Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy toggled(&window, &QML::Window::isFullscreenChanged);

        // Both requests land in the same turn and the last one matches the current state, so no
        // toggle is signalled.
        QVERIFY(TestSupport::singleShotsFiredAfter([&window] {
            window.setFullscreen(true);
            window.setFullscreen(false);
        }));
        QVERIFY(!window.isFullscreen());
        QCOMPARE(toggled.count(), 0);

        window.setFullscreen(true);
        // The request is deferred, so the state is still unchanged right after the call.
        QVERIFY(!window.isFullscreen());
        QTRY_VERIFY(window.isFullscreen());
        QCOMPARE(toggled.count(), 1);
        QVERIFY(TestSupport::singleShotsFiredAfter([&window] { window.setFullscreen(true); }));
        QCOMPARE(toggled.count(), 1);
    }

    void languageChangeReachesQml()
    {
        QML::Window window;
        QSignalSpy changed(&window, &QML::Window::languageChanged);
        QEvent event(QEvent::LanguageChange);
        // sendEvent delivers synchronously and does not take ownership, so a stack event works and
        // the count can be checked at once.
        QCoreApplication::sendEvent(&window, &event);
        QCOMPARE(changed.count(), 1);
    }

    void qmlModeMenus()
    {
        QML::Window window;
        QSignalSpy opened(&window, &QML::Window::openQmlMenu);
        QSignalSpy modelChanged(&window, &QML::Window::menuModelChanged);

        QPointer<QMenu> first = new QMenu;
        first->addAction("One");
        window.openMenu(first, QPoint(5, 6));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().toPoint(), QPoint(5, 6));
        QPointer<Utils::Menu::MenuModel> firstModel = window.menuModel();
        QVERIFY(firstModel);
        QCOMPARE(firstModel->rowCount(), 1);

        // The next menu of the same window disposes of the previous one and its model.
        QPointer<QMenu> second = new QMenu;
        second->addAction("Two");
        window.openMenu(second, QPoint(1, 1));
        // Deferred deletions normally wait for the event loop; this flushes them for every
        // receiver so the pointers can be checked now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!firstModel);
        QVERIFY(!first);
        QVERIFY(second);
        // A lower bound: each opened menu brings a new model, and further change signals are
        // tolerated.
        QVERIFY(modelChanged.count() >= 2);
    }

    void emptyMenusOpenNothing()
    {
        QML::Window window;
        QSignalSpy opened(&window, &QML::Window::openQmlMenu);
        QPointer<QMenu> empty = new QMenu;
        // Nothing is shown for a menu without actions, yet the window still disposes of it, as the
        // cleared pointer confirms below.
        window.openMenu(empty, QPoint(0, 0), true);
        Utils::Menu::MenuModel noItems(nullptr, 0);
        window.openMenu(nullptr, QPoint(0, 0), false, &noItems);
        QCOMPARE(opened.count(), 0);
        QVERIFY(!empty);
    }

    void widgetModeMenuClosesWhenTheWindowMoves()
    {
        // With QML menus off, openMenu shows the QMenu itself as a widget. The last line restores
        // the baseline for later tests.
        setAppSetting("settings/use_qml_menus", false);
        QML::Window window;
        window.setPosition(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<QMenu> menu = new QMenu;
        menu->addAction("One");
        window.openMenu(menu, QPoint(10, 10));
        QTRY_VERIFY(menu->isVisible());
        window.setPosition(150, 150);
        // Moving the window must destroy the menu, not merely hide it.
        QTRY_VERIFY(!menu);
        setAppSetting("settings/use_qml_menus", true);
    }

    void textMeasuring_data()
    {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSize>("limit");
        QTest::addColumn<QSize>("bounded");
        // The smaller of the two ratios scales both sides: 200/400 = 0.5 beats 200/300, so 400x300
        // becomes 200x150. In the next row 4 beats 8, so 100x50 grows to 400x200.
        QTest::newRow("shrinks") << QSize(400, 300) << QSize(200, 200) << QSize(200, 150);
        QTest::newRow("grows") << QSize(100, 50) << QSize(400, 400) << QSize(400, 200);
    }

    void textMeasuring()
    {
        QFETCH(QSize, original);
        QFETCH(QSize, limit);
        QFETCH(QSize, bounded);
        QML::Window window;
        QCOMPARE(window.boundSizeToLimit(original, limit), bounded);
    }

    void elisionLeavesRoomForTheOtherText()
    {
        QML::Window window;
        const QFont font;
        const QString name = "A rather long display name for a contact";
        const QString suffix = " (Mobile)";
        // The total is the suffix width plus 60 pixels, leaving exactly 60 for the name. The name
        // must be wider than that, or no ellipsis would appear.
        const int total = QFontMetrics(font).horizontalAdvance(suffix) + 60;
        const QString elided = window.elideToFitWithOtherText(name, font, Qt::ElideRight, suffix, font, total);
        QVERIFY(elided.endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(font).horizontalAdvance(elided) <= 60);
    }

private:
    QML::Style* m_Style = nullptr;
};

// Application is the application class for the run, which the action test relies on. The moc
// output is included after it because the Q_OBJECT class is defined in a source file.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestQmlWindow)
#include "tst_qmlwindow.moc"
