// The conference-room sizes as fractions of the screen: which names follow the width, the smaller
// side margins of a 4K display, truncation, and names out of range.
#include "../../common/testmain.h"

#include "Utils/Windows/conference_room_size_helper.h"

#include <QMetaEnum>
#include <QSize>
#include <QTest>

using Size = Utils::ConferenceRoomSizeHelper;

// A table checks chosen sizes on four screens, one test walks through the whole enum, and one asks
// for values just outside it.
class TestConfRoomSizes : public QObject
{
    Q_OBJECT
private slots:
    void sizeOfScreen_data();
    void sizeOfScreen();
    void everyNameHasASizeButTheSpacing();
    void unknownNameIsZero();
};

void TestConfRoomSizes::sizeOfScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("expected");

    const QSize hd(1920, 1080);
    // Sizes are cut to whole pixels, not rounded. The setup window below shows it: 0.64 of 1920 is
    // 1228.8, and 1228 is expected.
    QTest::newRow("content width truncated") << hd << int(Size::MainViewContentAreaWidth) << 649;
    QTest::newRow("medium margin truncated") << hd << int(Size::MediumMargin) << 21;
    // Both side margins are a fortieth of their own side: 1920 / 40 = 48 and 1080 / 40 = 27.
    QTest::newRow("side margin of the width") << hd << int(Size::HorizontalSideMargin) << 48;
    QTest::newRow("side margin of the height") << hd << int(Size::VerticalSideMargin) << 27;
    QTest::newRow("focus indicator") << hd << int(Size::FocusIndicatorWidth) << 3;
    QTest::newRow("spacing has no ratio") << hd << int(Size::ButtonSpacing) << 0;
    // 8 percent of the height is 86.4, cut to 86; the same share of the width would give 153.
    QTest::newRow("button width follows the height") << hd << int(Size::ButtonWidth) << 86;
    QTest::newRow("upload window follows the width") << hd << int(Size::UploadLogsDialogWidth) << 480;
    QTest::newRow("setup window width") << hd << int(Size::SetupWindowWidth) << 1228;
    QTest::newRow("setup window height") << hd << int(Size::SetupWindowHeight) << 691;

    const QSize uhd(3840, 2160);
    // On this screen the side margins shrink to a hundredth: 3840 / 100 = 38.4 gives 38, and 2160
    // / 100 = 21.6 gives 21. A fortieth would give 96 and 54.
    QTest::newRow("4K side margin of the width") << uhd << int(Size::HorizontalSideMargin) << 38;
    QTest::newRow("4K side margin of the height") << uhd << int(Size::VerticalSideMargin) << 21;
    QTest::newRow("4K other margins keep their ratio") << uhd << int(Size::MediumMargin) << 43;

    // As wide as the 4K screen but lower, so the width alone must not bring the smaller margins:
    // 3840 / 40 = 96 and 2000 / 40 = 50.
    const QSize shortWide(3840, 2000);
    QTest::newRow("not 4K by height: width margin") << shortWide << int(Size::HorizontalSideMargin) << 96;
    QTest::newRow("not 4K by height: height margin") << shortWide << int(Size::VerticalSideMargin) << 50;

    const QSize small(1366, 768);
    QTest::newRow("small screen left pane") << small << int(Size::LeftPaneWidth) << 273;
    QTest::newRow("small screen font") << small << int(Size::MainViewNormalTextFontSize) << 21;
}

void TestConfRoomSizes::sizeOfScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, name);
    QFETCH(int, expected);
    const Size sizes(screen);
    // The name travels through the table as an int and is turned back into the enum here.
    QCOMPARE(sizes.getSize(Size::SizeName(name)), expected);
}

void TestConfRoomSizes::everyNameHasASizeButTheSpacing()
{
    const Size sizes(QSize(1920, 1080));
    const QMetaEnum names = QMetaEnum::fromType<Size::SizeName>();
    // A new size name makes this fail on purpose. The count must then change here and in
    // unknownNameIsZero(), which uses 58 as the first value past the end.
    QCOMPARE(names.keyCount(), 58);
    for (int i = 0; i < names.keyCount(); ++i) {
        const auto name = Size::SizeName(names.value(i));
        // The values must run from 0 to 57 without a gap, or 58 would not be the first unknown
        // one.
        QCOMPARE(names.value(i), i);
        // ButtonSpacing has no ratio and gives 0, as the table above expects; for the others a 0
        // would mean a forgotten entry, and the message names it.
        if (name != Size::ButtonSpacing)
            QVERIFY2(sizes.getSize(name) > 0, names.key(i));
    }
}

void TestConfRoomSizes::unknownNameIsZero()
{
    const Size sizes(QSize(1920, 1080));
    // One value below the first name and one above the last, 57: both must give 0.
    QCOMPARE(sizes.getSize(Size::SizeName(-1)), 0);
    QCOMPARE(sizes.getSize(Size::SizeName(58)), 0);
}

SOFTPHONE_TEST_MAIN_CORE(TestConfRoomSizes)
#include "tst_confroomsizes.moc"
