// The level bar's colour zones, and the new-group question of the signed-in main window, whose Ok
// waits for the chat connection that stores groups.
#include "../../common/demosession.h"
#include "../../common/testmain.h"

#include "Dialogs/group_name_input.h"
#include "Widgets/level_indicator_widget.h"
#include "application.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using TestSupport::Demo::app;

// Returns the first visible dialog of this type, or null when none is open. Checking visibility
// passes over a dialog that was already closed but still exists.
Widgets::GroupNameInput* openQuestion()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Widgets::GroupNameInput*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Needs a signed-in session, because the current session and its contacts manager are used without
// a null check.
bool hasGroup(const QString& name)
{
    for (Orq::Contacts::IGroup* group : app()->currentSession()->contactsManager()->groups()) {
        if (group->name() == name)
            return true;
    }
    return false;
}

// The colour of each segment column, as a letter: g(reen), y(ellow), r(ed) or . (none).
QString zones(const QImage& image)
{
    QString result;
    // Samples one pixel per 5-pixel segment at mid height, starting one pixel in: a 100-pixel
    // image is read at x = 1, 6, ... 96 and gives 20 letters. The colours must match exactly, so a
    // blended pixel reads as a dot.
    for (int x = 1; x < image.width(); x += 5) {
        const QColor c = image.pixelColor(x, image.height() / 2);
        result += c == QColor(Qt::darkGreen) ? QLatin1Char('g')
            : c == QColor(Qt::yellow)        ? QLatin1Char('y')
            : c == QColor(Qt::red)           ? QLatin1Char('r')
                                             : QLatin1Char('.');
    }
    return result;
}

} // namespace

class TestInputWidgets : public QObject
{
    Q_OBJECT

private slots:
    // A 100-pixel bar: one letter per segment of 5 pixels.
    void levelZones_data()
    {
        QTest::addColumn<long>("limit");
        QTest::addColumn<long>("level");
        QTest::addColumn<QString>("expected");
        // The L suffixes matter: QTest requires each value to have exactly the type of its column,
        // here long.
        QTest::newRow("silent") << 100L << 0L << "....................";
        QTest::newRow("half") << 100L << 50L << "gggggggggg..........";
        QTest::newRow("seventy per cent, all green") << 100L << 70L << "gggggggggggggg......";
        QTest::newRow("eighty per cent") << 100L << 80L << "ggggggggggggggyy....";
        // The zones of a full bar: 14 green segments up to 70 per cent, 4 yellow up to 90 and 2
        // red above.
        QTest::newRow("full") << 100L << 100L << "ggggggggggggggyyyyrr";
        QTest::newRow("above the limit, red to the edge") << 100L << 150L << "ggggggggggggggyyyyrr";
        // Only the ratio counts: 1000 of 2000 fills ten segments, just as 50 of 100 does.
        QTest::newRow("other limit") << 2000L << 1000L << "gggggggggg..........";
    }

    void levelZones()
    {
        QFETCH(long, limit);
        QFETCH(long, level);
        QFETCH(QString, expected);
        Widgets::LevelIndicatorWidget bar;
        bar.resize(100, 10);
        // The level arrives before its limit, so a level above the limit known so far must be kept
        // and drawn once the limit follows. grab() renders the bar without showing it.
        bar.onSignalLevelAbsChanged(level);
        bar.onSignalLimitAbsChanged(limit);
        QCOMPARE(zones(bar.grab().toImage()), expected);
    }

    // A limit of 0 leaves the bar as it was.
    void zeroLimitKeepsTheBar()
    {
        Widgets::LevelIndicatorWidget bar;
        bar.resize(100, 10);
        bar.onSignalLevelAbsChanged(50);
        bar.onSignalLimitAbsChanged(0);
        // The limit is still 0 here, so this level must not show either: the ten green segments
        // still stand for the earlier 50.
        bar.onSignalLevelAbsChanged(90);
        QCOMPARE(zones(bar.grab().toImage()), QStringLiteral("gggggggggg.........."));
    }

    // While chat is down the question keeps Ok off and Return makes nothing; back up, Ok works.
    void newGroupWaitsForChat()
    {
        QVERIFY(TestSupport::Demo::signIn());
        Orq::Simulation::Service* service = app()->client()->service();
        // The connection goes down before the question opens, so Ok has to be off from the start
        // and not just after a change.
        service->dropConnection();
        app()->getMainWindow()->displayAddGroup();
        QPointer<Widgets::GroupNameInput> question = openQuestion();
        QVERIFY(question);
        auto* edit = question->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
        auto* buttons = question->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(edit && buttons);
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        QTest::keyClicks(edit, QStringLiteral("Offline Crew"));
        QVERIFY(!ok->isEnabled());
        // Return in a line edit can trigger a dialog's default button, so this second way to
        // confirm is tried as well.
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(question->isVisible());
        QVERIFY(!hasGroup(QStringLiteral("Offline Crew")));

        service->restoreConnection();
        // Checked without running the event loop: the dialog must react to the connection within
        // restoreConnection() itself. The name typed while offline is still in the field and
        // becomes the group's name.
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(hasGroup(QStringLiteral("Offline Crew")));
        QTRY_VERIFY(!question);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestInputWidgets)
#include "tst_inputwidgets.moc"
