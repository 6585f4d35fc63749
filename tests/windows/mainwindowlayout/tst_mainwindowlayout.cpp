// The main window's width rules: its narrowest and widest, the width it takes when the first tab
// comes, and how the contacts' area shares the window with the tabs.
#include "../../common/testmain.h"

#include "libqml/window/main_window_internal.h"
#include "libqml/window/main_window_layout.h"

#include <QTest>

using QML::MainWindowLayout;

namespace {

// Plain int copies, because QTest takes a value's column type from its argument and the columns
// below are int. Expected widths built on them follow the layout's constants when those change.
const int KLeftMinimum = MainWindowLayout::KLeftAreaMinimumWidth;
const int KCommsMinimum = MainWindowLayout::KCommunicationAreaMinimumWidth;
const int KBothMinimum = KLeftMinimum + KCommsMinimum;
const int KNoScreenLimit = QML::MainWindowInternal::KNoLimit;

} // namespace

// Each test pairs a table of plain numbers with one static function of the layout, so the rules
// are checked without creating a window.
class TestMainWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void minimumWidth_data()
    {
        QTest::addColumn<bool>("withTabs");
        QTest::addColumn<int>("usableScreenWidth");
        QTest::addColumn<int>("expected");
        QTest::newRow("no tabs, wide screen") << false << 1536 << KLeftMinimum;
        // Without tabs the screen does not count: the minimum stays even on a screen of 200 that
        // cannot hold it.
        QTest::newRow("no tabs, screen narrower than the area") << false << 200 << KLeftMinimum;
        QTest::newRow("tabs, wide screen: both areas") << true << 1536 << KBothMinimum;
        // With tabs the minimum gives way to the screen: 60 pixels less than both areas need
        // yields exactly the usable width.
        QTest::newRow("tabs, narrow screen: the usable part") << true << KBothMinimum - 60 << KBothMinimum - 60;
    }
    void minimumWidth()
    {
        QFETCH(bool, withTabs);
        QFETCH(int, usableScreenWidth);
        QFETCH(int, expected);
        QCOMPARE(MainWindowLayout::minimumWidth(withTabs, usableScreenWidth), expected);
    }

    void maximumWidth_data()
    {
        QTest::addColumn<bool>("withTabs");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("expected");
        QTest::newRow("no tabs") << false << 1920 << int(MainWindowLayout::KMaxWidthWithoutTabs);
        QTest::newRow("no tabs, no screen limit")
            << false << KNoScreenLimit << int(MainWindowLayout::KMaxWidthWithoutTabs);
        QTest::newRow("tabs: the screen") << true << 1920 << 1920;
        // The no-limit value is handed through like any other screen width, with no special result
        // of its own.
        QTest::newRow("tabs, no screen limit") << true << KNoScreenLimit << KNoScreenLimit;
    }
    void maximumWidth()
    {
        QFETCH(bool, withTabs);
        QFETCH(int, screenWidth);
        QFETCH(int, expected);
        QCOMPARE(MainWindowLayout::maximumWidth(withTabs, screenWidth), expected);
    }

    void widthWithTabs_data()
    {
        QTest::addColumn<int>("leftAreaWidth");
        QTest::addColumn<int>("communicationAreaWidth");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("usableScreenWidth");
        QTest::addColumn<int>("expected");
        QTest::newRow("both areas as left") << 300 << 603 << 1920 << 1536 << 903;
        // The areas add up to 2200 and are cut to the screen's 1920.
        QTest::newRow("wider than the screen") << 1000 << 1200 << 1920 << 1536 << 1920;
        // The sum of 300 is raised to the minimum for both areas, which fits into the usable 1536.
        QTest::newRow("narrower than both minimums") << 100 << 200 << 1920 << 1536 << KBothMinimum;
        // The sum of 903 is cut to 800. The minimum cannot exceed the usable 640 here, so 800
        // stands.
        QTest::newRow("small screen: its width") << 300 << 603 << 800 << 640 << 800;
        // Shows the order of the two bounds: 903 is first cut to 600, then raised to the minimum
        // of 640. The minimum is applied last and wins.
        QTest::newRow("minimum over the screen's width") << 300 << 603 << 600 << 640 << 640;
    }
    void widthWithTabs()
    {
        QFETCH(int, leftAreaWidth);
        QFETCH(int, communicationAreaWidth);
        QFETCH(int, screenWidth);
        QFETCH(int, usableScreenWidth);
        QFETCH(int, expected);
        QCOMPARE(MainWindowLayout::widthWithTabs(leftAreaWidth, communicationAreaWidth, screenWidth, usableScreenWidth),
            expected);
    }

    void leftAreaWidth_data()
    {
        QTest::addColumn<bool>("withTabs");
        QTest::addColumn<int>("storedLeftAreaWidth");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("expected");
        // The stored 300 is ignored while there are no tabs to share the window with.
        QTest::newRow("no tabs: the whole window") << false << 300 << 340 << 340;
        QTest::newRow("tabs: as the user left it") << true << 300 << 903 << 300;
        // The stored 600 would leave the sessions 303, which is under their minimum, so the left
        // area gives up the difference.
        QTest::newRow("tabs: the sessions keep their minimum") << true << 600 << 903 << 903 - KCommsMinimum;
        QTest::newRow("tabs: never below its own minimum") << true << 120 << 903 << KLeftMinimum;
        // The window is 50 pixels short of both minimums. The left area keeps its whole minimum
        // and the sessions lose the 50.
        QTest::newRow("tabs, narrow window: own minimum first") << true << 300 << KBothMinimum - 50 << KLeftMinimum;
    }
    void leftAreaWidth()
    {
        QFETCH(bool, withTabs);
        QFETCH(int, storedLeftAreaWidth);
        QFETCH(int, windowWidth);
        QFETCH(int, expected);
        QCOMPARE(MainWindowLayout::leftAreaWidthFor(withTabs, storedLeftAreaWidth, windowWidth), expected);
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestMainWindowLayout)
#include "tst_mainwindowlayout.moc"
