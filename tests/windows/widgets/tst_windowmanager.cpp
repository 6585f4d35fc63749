/*
 * Checks how Utils::WindowManager centres, cascades, restores and closes windows, using real
 * QWindow and QWidget objects on a primary screen that must be 800 x 600. Table-driven tests come
 * in pairs: a function ending in _data fills rows with input and expected results, and the
 * function of the same name runs once for each row. initTestCase runs before them and measures the
 * frame margins from which some rows are computed. Small helper classes play a second monitor, the
 * main window and a widget that will not close. The extra monitor disappears with its object, so
 * the next test finds the single screen again.
 */
#include "testmain.h"

#include "Utils/Windows/windowmanager.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <memory>
#include <vector>

namespace {

// A monitor right of the primary one, with a task bar of 40 pixels at its bottom.
class SecondScreen : public QPlatformScreen
{
public:
    explicit SecondScreen(const QRect& geometry)
        : m_Geometry(geometry)
    {
    }
    QRect geometry() const override { return m_Geometry; }
    // Takes 40 rows off the bottom: of 1280 x 1024 there remain 1280 x 984, the area the tests
    // below expect.
    QRect availableGeometry() const override { return m_Geometry.adjusted(0, 0, 0, -40); }
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_ARGB32_Premultiplied; }

private:
    QRect m_Geometry;
};

// Plugs the second monitor in for the life of the object.
class AttachedSecondScreen
{
public:
    // Announcing the platform screen makes Qt create the QScreen that screen() returns. It is not
    // announced as primary, so the 800 x 600 screen keeps that role.
    AttachedSecondScreen()
        : m_Platform(new SecondScreen(QRect(1920, 0, 1280, 1024)))
    {
        QWindowSystemInterface::handleScreenAdded(m_Platform);
    }
    // Qt deletes the QScreen and the platform screen here, so m_Platform must not be deleted as
    // well. Tests declare this object before their windows, which are then destroyed before the
    // screen they are on.
    ~AttachedSecondScreen() { QWindowSystemInterface::handleScreenRemoved(m_Platform); }
    QScreen* screen() const { return m_Platform->screen(); }

private:
    SecondScreen* m_Platform;
};

// Answers class queries as the application's main window does.
class FakeMainWindow : public QWindow
{
public:
    // QObject::inherits() asks this function, so a check by class name succeeds without the real
    // main window class being linked in. Other names go to QWindow as usual.
    void* qt_metacast(const char* name) override
    {
        if (qstrcmp(name, "QML::MainWindow") == 0)
            return this;
        return QWindow::qt_metacast(name);
    }
};

// A widget window that refuses to close.
class StubbornWidget : public QWidget
{
protected:
    // An ignored close event leaves the widget visible. If it vanishes all the same, it was hidden
    // or deleted rather than closed.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

// Q_OBJECT gives this class its own name in Qt's type information. OtherKindWindow differs from it
// in that name alone, which lets the cascade test tell kinds apart.
class CascadeWindow : public QWindow
{
    Q_OBJECT
};

class OtherKindWindow : public QWindow
{
    Q_OBJECT
};

using Points = QList<QPoint>;

class TestWindowManager : public QObject
{
    Q_OBJECT

    static QRect primaryArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Written once by initTestCase and read by keepWindowOnScreen_data, because the thickness of
    // the decoration depends on the platform.
    QMargins m_Margins;

private slots:
    // QtTest runs this first and runs no test if a check here fails. The screen size is a
    // precondition: many rows hold numbers worked out from it, such as its centre (399, 299).
    void initTestCase()
    {
        QVERIFY(QGuiApplication::primaryScreen());
        QCOMPARE(primaryArea(), QRect(0, 0, 800, 600));
        QWindow decorated;
        decorated.show();
        QVERIFY(QTest::qWaitForWindowExposed(&decorated));
        // Read only after the window is exposed, since a window without a native counterpart
        // reports margins of zero.
        m_Margins = decorated.frameMargins();
        // Without a decoration, frame and client positions could not be told apart.
        QVERIFY(m_Margins.top() > 0 && m_Margins.left() > 0);
    }

    // An empty "saved" rectangle means that no geometry was stored. "size" is the size the call
    // reports back, and "position" centres that size in the area.
    void centeredPosition_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position");
        const QRect fullHd(0, 0, 1920, 1040);
        // A third of 1920 x 1040 is 640 x 346, rounded down. QRect::center() gives (959, 519), so
        // the position is 959 - 320 = 639 and 519 - 173 = 346.
        QTest::newRow("small frame counts as a third")
            << QSize(200, 100) << fullHd << QRect() << QSize(640, 346) << QPoint(639, 346);
        QTest::newRow("large frame keeps its size")
            << QSize(1000, 800) << fullHd << QRect() << QSize(1000, 800) << QPoint(459, 119);
        QTest::newRow("larger saved size wins")
            << QSize(200, 100) << fullHd << QRect(50, 50, 900, 700) << QSize(900, 700) << QPoint(509, 169);
        QTest::newRow("smaller saved size loses")
            << QSize(1000, 800) << fullHd << QRect(50, 50, 300, 200) << QSize(1000, 800) << QPoint(459, 119);
        // The offset of the monitor counts: its centre is (2559, 491), and half of 426 x 328 taken
        // off gives (2346, 327).
        QTest::newRow("area of a second monitor")
            << QSize(100, 100) << QRect(1920, 0, 1280, 984) << QRect() << QSize(426, 328) << QPoint(2346, 327);
        // Negative results are expected, 399 - 450 = -51 and 299 - 350 = -51: centring alone does
        // not hold a window inside the area.
        QTest::newRow("larger than the area")
            << QSize(900, 700) << QRect(0, 0, 800, 600) << QRect() << QSize(900, 700) << QPoint(-51, -51);
    }

    void centeredPosition()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, area);
        QFETCH(QRect, saved);
        QSize size;
        // The call returns the position and fills in size, so both are compared with the row.
        const QPoint position = Utils::WindowManager::centeredPosition(size, area, frame, saved);
        QTEST(size, "size");
        QTEST(position, "position");
    }

    void availableGeometryFollowsTheMainWindow()
    {
        AttachedSecondScreen second;
        QScreen* chosen = nullptr;
        QCOMPARE(Utils::WindowManager::availableGeometry(&chosen), primaryArea());
        QCOMPARE(chosen, QGuiApplication::primaryScreen());

        {
            // The inner block ends the life of this window before the last check of the test.
            FakeMainWindow main;
            main.setScreen(second.screen());
            QCOMPARE(Utils::WindowManager::availableGeometry(&chosen), QRect(1920, 0, 1280, 984));
            QCOMPARE(chosen, second.screen());
        }
        // With the main window gone the primary screen is the answer again. The pointer for the
        // chosen screen may be left out.
        QCOMPARE(Utils::WindowManager::availableGeometry(), primaryArea());
    }

    void keepWindowOnScreen_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("newSize");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QPoint>("framePosition");
        // Client geometries; what is placed is the frame, decoration included.
        const int l = m_Margins.left();
        const int t = m_Margins.top();
        const int r = m_Margins.right();
        const int b = m_Margins.bottom();
        QTest::newRow("fits inside") << QRect(100, 100, 200, 100) << QSize(300, 200) << true
                                     << QPoint(100 - l, 100 - t);
        // The frame ends 5 pixels short of the last column, 799. With side margins of 4, for
        // example, it is 308 wide, starts at 799 - 307 - 5 = 487 and ends at 794.
        QTest::newRow("crosses the right edge")
            << QRect(600, 100, 100, 100) << QSize(300, 100) << true << QPoint(799 - (300 + l + r - 1) - 5, 100 - t);
        QTest::newRow("crosses the left edge")
            << QRect(-50, 100, 100, 100) << QSize(100, 100) << true << QPoint(5, 100 - t);
        QTest::newRow("crosses the bottom edge")
            << QRect(100, 500, 100, 100) << QSize(100, 200) << true << QPoint(100 - l, 599 - (200 + t + b - 1) - 5);
        QTest::newRow("crosses two edges") << QRect(650, 450, 100, 100) << QSize(200, 200) << true
                                           << QPoint(799 - (200 + l + r - 1) - 5, 599 - (200 + t + b - 1) - 5);
        QTest::newRow("title bar above the screen")
            << QRect(300, -30, 100, 100) << QSize(100, 100) << true << QPoint(300 - l, 5);
        // Lifting 700 pixels clear of the bottom would push the title bar off the top, so only the
        // horizontal position changes.
        QTest::newRow("taller than the screen keeps its title bar")
            << QRect(600, 100, 100, 100) << QSize(300, 700) << true << QPoint(799 - (300 + l + r - 1) - 5, 100 - t);
        // The test compares the client position for a hidden window, hence no margins are taken
        // off here.
        QTest::newRow("hidden window stays")
            << QRect(600, 100, 100, 100) << QSize(300, 100) << false << QPoint(600, 100);
    }

    void keepWindowOnScreen()
    {
        QFETCH(QRect, geometry);
        QFETCH(QSize, newSize);
        QFETCH(bool, visible);
        QWindow window;
        window.setGeometry(geometry);
        if (visible) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.frameMargins(), m_Margins);
        }
        // The size is the one to make room for, not the present one: at x = 600 a client width of
        // 100 fits on the screen, but 300 does not.
        Utils::WindowManager::keepWindowOnScreen(&window, newSize.width(), newSize.height());
        QTEST(visible ? window.frameGeometry().topLeft() : window.position(), "framePosition");
        // A null window has to be tolerated; a crash here would end the test run.
        Utils::WindowManager::keepWindowOnScreen(nullptr, 10, 10);
    }

    void positionCascadingWindow_data()
    {
        QTest::addColumn<QSize>("size");
        // "sameKind" counts the windows placed one after another, "otherKind" those already
        // standing where the first one should go.
        QTest::addColumn<int>("sameKind");
        QTest::addColumn<int>("otherKind");
        QTest::addColumn<Points>("positions");
        // A third of 800 x 600 is 266 x 200, centred at (399, 299): (266, 199); the probe's centre
        // is one pixel up and left of that.
        QTest::newRow("alone") << QSize(100, 100) << 1 << 0 << Points{{265, 198}};
        QTest::newRow("others of another kind do not count") << QSize(100, 100) << 1 << 2 << Points{{265, 198}};
        // Each further window goes 20 pixels right and down. In the wrapping row the fourth would
        // stand at (108, 108), where 700 x 500 ends at 807 and 607, past the last pixels 799 and
        // 599.
        QTest::newRow("cascade") << QSize(100, 100) << 3 << 0 << Points{{265, 198}, {285, 218}, {305, 238}};
        // A 700 x 500 window centred at (48, 48) meets the right and bottom edges on its fourth
        // step and starts again near the top-left corner.
        QTest::newRow("wraps at the edge")
            << QSize(700, 500) << 4 << 0 << Points{{48, 48}, {68, 68}, {88, 88}, {19, 39}};
        // Centred, it would start above and left of the screen: its title bar stays on it.
        QTest::newRow("larger than the screen") << QSize(900, 700) << 1 << 0 << Points{{0, 0}};
    }

    void positionCascadingWindow()
    {
        QFETCH(QSize, size);
        QFETCH(int, sameKind);
        QFETCH(int, otherKind);
        std::vector<std::unique_ptr<QWindow>> others;
        for (int i = 0; i < otherKind; ++i) {
            others.emplace_back(new OtherKindWindow);
            others.back()->setGeometry(QRect(QPoint(265, 198), size));
        }
        // Earlier windows must stay alive until the loop ends, because the next position depends
        // on the windows that exist. None of them is shown, so hidden windows count too.
        std::vector<std::unique_ptr<QWindow>> windows;
        Points positions;
        for (int i = 0; i < sameKind; ++i) {
            windows.emplace_back(new CascadeWindow);
            windows.back()->resize(size);
            Utils::WindowManager::positionCascadingWindow(windows.back().get());
            positions << windows.back()->position();
        }
        QTEST(positions, "positions");
    }

    void cascadeIgnoresOtherScreensAndTheMainWindow()
    {
        AttachedSecondScreen second;
        // Same class and same coordinates as the expected result, but assigned to the other
        // screen. The main window below has the coordinates and the primary screen, but another
        // class. Counting either would shift the result by a step.
        CascadeWindow elsewhere;
        elsewhere.setScreen(second.screen());
        elsewhere.setPosition(265, 198);
        FakeMainWindow main;
        main.setPosition(265, 198);
        CascadeWindow window;
        window.resize(100, 100);
        Utils::WindowManager::positionCascadingWindow(&window);
        QCOMPARE(window.position(), QPoint(265, 198));
    }

    void restoreWindowGeometry_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        // The row with the title bar above the screen saves a top of 10, so the bar must be higher
        // than that. With a height of 30, for example, the top moves from 10 to 30 and the height
        // shrinks from 200 to 180, leaving the last row at 209.
        const int titleBar = Utils::WindowManager::titleBarHeight();
        QVERIFY(titleBar > 10);
        QTest::newRow("on the primary screen") << QRect(100, 100, 300, 200) << QPoint(100, 100) << QSize(300, 200);
        // The bottom edge stays where it was.
        QTest::newRow("title bar above the screen")
            << QRect(100, 10, 300, 200) << QPoint(100, titleBar) << QSize(300, 200 - (titleBar - 10));
        // x = 2000 lies on no attached screen, so the saved size is centred on the primary one, at
        // (249, 199).
        QTest::newRow("monitor detached, saved size fits")
            << QRect(2000, 100, 300, 200) << QPoint(399 - 150, 299 - 100) << QSize(300, 200);
        // 900 x 700 does not fit into 800 x 600. The position is still centred for the saved size,
        // at (-51, -51), while the window keeps the 100 x 100 it had.
        QTest::newRow("monitor detached, saved size too large")
            << QRect(2000, 100, 900, 700) << QPoint(399 - 450, 299 - 350) << QSize(100, 100);
        // A third of the screen, 266 x 200, is centred in place of a saved size; the window itself
        // is not resized.
        QTest::newRow("nothing saved") << QRect() << QPoint(399 - 133, 299 - 100) << QSize(100, 100);
        // Edges no desktop has, from a damaged settings file: as if nothing was saved.
        QTest::newRow("edges at the ends of the number range")
            << QRect(QPoint(INT_MIN, 0), QPoint(INT_MAX, 10)) << QPoint(399 - 133, 299 - 100) << QSize(100, 100);
        // The width of 648 looks ordinary, but x plus width is one more than INT_MAX and would
        // overflow an int.
        QTest::newRow("far beyond the right edge") << QRect(QPoint(INT_MAX - 647, 100), QPoint(INT_MAX, 300))
                                                   << QPoint(399 - 133, 299 - 100) << QSize(100, 100);
    }

    // The columns are 64 bits wide so that sums near the ends of the int range can be formed
    // without overflow.
    void storedGeometry_data()
    {
        QTest::addColumn<qint64>("x");
        QTest::addColumn<qint64>("y");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<bool>("usable");
        const qint64 limit = Utils::WindowManager::KMaxStoredCoordinate;
        // QtTest wants each value in exactly the type of its column, hence the qint64 around plain
        // numbers.
        QTest::newRow("on a screen") << qint64(40) << qint64(30) << qint64(320) << qint64(560) << true;
        QTest::newRow("left of and above the primary screen")
            << qint64(-1920) << qint64(-1080) << qint64(300) << qint64(200) << true;
        QTest::newRow("largest x") << qint64(INT_MAX) << qint64(0) << qint64(320) << qint64(560) << false;
        QTest::newRow("smallest y") << qint64(0) << qint64(INT_MIN) << qint64(320) << qint64(560) << false;
        // x alone is within the limit; 320 pixels from there end 310 beyond it.
        QTest::newRow("size reaching past the limit") << limit - 10 << qint64(0) << qint64(320) << qint64(560) << false;
        QTest::newRow("negative size") << qint64(0) << qint64(0) << qint64(-5) << qint64(560) << false;
    }

    void storedGeometry()
    {
        QFETCH(qint64, x);
        QFETCH(qint64, y);
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(bool, usable);
        const std::optional<QRect> geometry = Utils::WindowManager::storedGeometry(x, y, width, height);
        QCOMPARE(geometry.has_value(), usable);
        // For an unusable row the optional is empty and must not be dereferenced.
        if (usable)
            QCOMPARE(*geometry, QRect(int(x), int(y), int(width), int(height)));
    }

    void restoreWindowGeometry()
    {
        QFETCH(QRect, saved);
        QWindow window;
        // Rows that expect 100 x 100 rely on this starting size: there the call must move the
        // window without resizing it.
        window.setGeometry(5, 5, 100, 100);
        Utils::WindowManager::restoreWindowGeometry(&window, saved);
        QTEST(window.position(), "position");
        QTEST(window.size(), "size");
    }

    void restoreOnASecondMonitor()
    {
        AttachedSecondScreen second;
        QWindow window;
        window.resize(100, 100);
        // The same rectangle as in the rows for a detached monitor. With the monitor present it is
        // restored unchanged.
        Utils::WindowManager::restoreWindowGeometry(&window, QRect(2000, 100, 300, 200));
        QCOMPARE(window.geometry(), QRect(2000, 100, 300, 200));
    }

    void wholeInside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("place");
        // In the primary screen's 800 x 600.
        QTest::newRow("inside stays") << QRect(100, 100, 200, 100) << QPoint(100, 100);
        QTest::newRow("touching the corner stays") << QRect(600, 500, 200, 100) << QPoint(600, 500);
        // 800 - 200 = 600, so the frame then covers columns 600 to 799. The vertical position
        // already fits and stays.
        QTest::newRow("past the right edge") << QRect(700, 100, 200, 100) << QPoint(600, 100);
        QTest::newRow("past the bottom") << QRect(100, 550, 200, 100) << QPoint(100, 500);
        QTest::newRow("far off to the bottom right") << QRect(5000, 5000, 200, 100) << QPoint(600, 500);
        QTest::newRow("above and left") << QRect(-300, -50, 200, 100) << QPoint(0, 0);
        // Aligning the right edge would give 800 - 900 = -100. The left edge takes precedence, so
        // x is 0.
        QTest::newRow("wider than the screen keeps its left edge") << QRect(300, 100, 900, 100) << QPoint(0, 100);
        QTest::newRow("taller than the screen keeps its title bar") << QRect(100, 200, 100, 900) << QPoint(100, 0);
    }

    void wholeInside()
    {
        QFETCH(QRect, frame);
        QTEST(Utils::WindowManager::wholeInside(frame, primaryArea()), "place");
        // An empty area offers nothing to fit into, and the frame keeps its place.
        QCOMPARE(Utils::WindowManager::wholeInside(frame, QRect()), frame.topLeft());
    }

    // A window asked to open off screen, or on another screen, lands wholly on the screen that
    // shows the main window, decoration included.
    void windowsOpenWhollyOnTheMainWindowsScreen()
    {
        AttachedSecondScreen second;
        FakeMainWindow main;
        main.setScreen(second.screen());
        main.setGeometry(2000, 100, 400, 300);
        const QRect area(1920, 0, 1280, 984);
        QCOMPARE(Utils::WindowManager::availableGeometry(), area);

        // The first point is on no screen and the second on the primary one. The third is on the
        // right screen, but 300 x 200 from there passes its right and bottom edges.
        for (const QPoint& asked : {QPoint(5000, 5000), QPoint(100, 100), QPoint(3100, 900)}) {
            QWindow window;
            window.setGeometry(QRect(asked, QSize(300, 200)));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            Utils::WindowManager::keepWholeOnMainScreen(&window);
            QVERIFY2(area.contains(window.frameGeometry()),
                qPrintable(QStringLiteral("asked at %1,%2").arg(asked.x()).arg(asked.y())));
        }

        // A top-level widget, such as a message box, centred over the main window.
        QWidget box;
        box.resize(200, 100);
        // Without a window to centre over, the manager has to find the main window itself.
        Utils::WindowManager::centerOver(&box, nullptr);
        QCOMPARE(box.frameGeometry().center(), main.frameGeometry().center());
        box.move(5000, -400);
        Utils::WindowManager::keepWholeOnMainScreen(&box);
        QVERIFY(area.contains(box.frameGeometry()));

        // Over a main window near the edge, a large box still stays wholly on its screen.
        main.setGeometry(3100, 800, 100, 100);
        box.resize(600, 400);
        // The main window's centre is near (3149, 849). Half the box's width of 600 would reach
        // about 3449, past the last column 3199, so exact centring has to give way.
        Utils::WindowManager::centerOver(&box, &main);
        QVERIFY(area.contains(box.frameGeometry()));
    }

    // Signing out asks the registered windows to close, which a window may refuse. The end of the
    // session hides and deletes them regardless. The QPointers turn null on deletion and so show
    // which widgets are gone.
    void signOutClosesAndSessionEndDeletes()
    {
        Utils::WindowManager manager;
        QPointer<QWidget> willing = new QWidget;
        QPointer<QWidget> stubborn = new StubbornWidget;
        QWidget parent;
        QPointer<QWidget> child = new QWidget(&parent);
        for (QWidget* widget : {willing.data(), stubborn.data(), child.data()}) {
            widget->show();
            manager.registerWindow(widget);
        }
        // A child widget is visible only while its parent is, so the last check needs the parent
        // shown.
        parent.show();

        manager.cbSigningOut();
        QVERIFY(!willing->isVisible());
        QVERIFY(stubborn->isVisible());

        manager.cbSessionClosed();
        QVERIFY(!stubborn->isVisible());
        // Deferred deletions wait for an event loop, which does not run here, so they are
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!stubborn);
        QVERIFY(!willing);
        // Not a window: the manager leaves it alone.
        QVERIFY(child);
        QVERIFY(child->isVisible());
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestWindowManager)
#include "tst_windowmanager.moc"
