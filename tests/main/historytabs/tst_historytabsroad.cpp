// The history's tabs in the signed-in main window: clicking or keying a tab narrows the history to
// calls or voicemail, the badges count what is new, and a failed voicemail operation reported by
// the service opens its error box once.
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Utils/MainWindow/timeline_ui_helper.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Models/Roles.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QQuickItem>
#include <QSet>
#include <QTest>

namespace {

using Orq::Models::TimelineEntry;
using Orq::Models::TimelineFilter;
using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

// Tabs are found by filter type and not by position, so the tests keep working if the configured
// order changes.
QQuickItem* tab(int filterType)
{
    return item(QStringLiteral("historyTab%1").arg(filterType));
}

// The entry types the history view lists.
QSet<int> shownTypes()
{
    // A set drops the number of entries and keeps only their kinds. Comparing it with a set of one
    // type fails both for a foreign entry and for an empty list.
    QSet<int> types;
    const QAbstractItemModel* model = mainWindow()->proxyTimelineModel();
    for (int row = 0; row < model->rowCount(); ++row)
        types << model->index(row, 0).data(Orq::Models::EntryTypeRole).toInt();
    return types;
}

int shownRows()
{
    // Asks the drawn view for its count while shownTypes() asks the proxy model, so together they
    // cover both sides. A missing view gives -1, which fails a "greater than 0" check just as an
    // empty one does.
    QQuickItem* list = item(QStringLiteral("historyView"));
    return list ? list->property("count").toInt() : -1;
}

int newOfType(int type)
{
    int count = 0;
    // Counts in the session's own records, independent of any filter or view, which makes it the
    // yardstick for the badges. Each match adds 1, since the condition converts to 0 or 1.
    for (const Orq::Models::TimelineRecord* entry : app()->currentSession()->timelineData()->records())
        count += entry->type == type && entry->isNew;
    return count;
}

QString badgeOf(QQuickItem* tabItem)
{
    // A missing or hidden badge reads as an empty string, so "no badge" differs from a badge
    // showing "0". Otherwise the text is that of the first child that has a text property.
    QQuickItem* badge = findItem(tabItem, QStringLiteral("historyTabBadge"));
    if (!badge || !badge->isVisible())
        return QString();
    for (QQuickItem* child : badge->childItems()) {
        const QVariant text = child->property("text");
        if (text.isValid())
            return text.toString();
    }
    return QString();
}

int openBoxes(const QString& text)
{
    int count = 0;
    // Boxes are top-level widgets, so they are searched for in the whole application. One that
    // still waits to be shown is not counted, nor is one with the other kind's text.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<Dialogs::MessageWindow*>(widget);
        count += box && box->isVisible() && box->text() == text;
    }
    return count;
}

} // namespace

// All tests share the window and session that initTestCase() signs in, and Qt Test runs them in
// declaration order. What one changes stays changed: leaving the calls tab clears the new calls,
// which tabsShown() needs, so that test has to stay first. The later ones open the history
// themselves and measure counts afresh.
class TestHistoryTabsRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    // When this fails, Qt Test runs none of the tests, so they can use the main window and session
    // without checking for them.
    void initTestCase() { QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Log | TestSupport::Road::Shown)); }

    // The call history opens on the calls tab, with both tabs shown and the new entries counted.
    void tabsShown()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // Both counts must be above zero for the badge checks below to mean anything: a hidden
        // badge reads as an empty string, which would never equal "0".
        QVERIFY(newOfType(TimelineEntry::Call) > 0);
        QVERIFY(newOfType(TimelineEntry::Voicemail) > 0);
        QVERIFY(TestSupport::click(mainWindow(), item(QStringLiteral("leftPaneButton2"))));
        QQuickItem* bar = item(QStringLiteral("historyTabs"));
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        // An item can be visible in Qt Quick and still have no height, so visibility alone would
        // not show that the bar takes up room.
        QVERIFY(bar->height() > 0);
        QCOMPARE(bar->property("count").toInt(), 2);
        QCOMPARE(mainWindow()->timelineFilterFlag(), int(TimelineFilter::Call));
        QVERIFY(tab(TimelineFilter::Call)->property("active").toBool());
        QVERIFY(!tab(TimelineFilter::VoiceMail)->property("active").toBool());
        QCOMPARE(badgeOf(tab(TimelineFilter::Call)), QString::number(newOfType(TimelineEntry::Call)));
        QCOMPARE(badgeOf(tab(TimelineFilter::VoiceMail)), QString::number(newOfType(TimelineEntry::Voicemail)));
        QCOMPARE(tab(TimelineFilter::VoiceMail)->property("toolTip").toString(), QStringLiteral("VoiceMail"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void clickFilters_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("entryType");

        // The calls tab is active after tabsShown(), so in this sequence each row really switches
        // the filter, and the last one returns to a tab already visited.
        QTest::newRow("voicemail") << int(TimelineFilter::VoiceMail) << int(TimelineEntry::Voicemail);
        QTest::newRow("calls") << int(TimelineFilter::Call) << int(TimelineEntry::Call);
        QTest::newRow("voicemail again") << int(TimelineFilter::VoiceMail) << int(TimelineEntry::Voicemail);
    }

    // A click on a tab lists only the entries of its kind.
    void clickFilters()
    {
        QFETCH(int, filter);
        QFETCH(int, entryType);

        TestSupport::QmlMessages qml(mainWindow()->engine());
        // Brings the history up first, so a row also works when it is run on its own.
        mainWindow()->showCallHistory();
        QQuickItem* target = tab(filter);
        QVERIFY(target);
        QTRY_VERIFY(target->isVisible());
        QVERIFY(TestSupport::click(mainWindow(), target));
        QTRY_COMPARE(mainWindow()->timelineFilterFlag(), filter);
        QVERIFY(target->property("active").toBool());
        // The view may fill after the flag has changed, so the rows are waited for before their
        // types are compared.
        QTRY_VERIFY(shownRows() > 0);
        QCOMPARE(shownTypes(), QSet<int>{entryType});
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Left and Right move between the tabs once the bar has the focus; the ends hold.
    void keyboard()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->showCallHistory();
        // The click does two jobs: it sets calls as the starting point for the steps and gives the
        // bar the focus, without which the keys would go to another item.
        QVERIFY(TestSupport::click(mainWindow(), tab(TimelineFilter::Call)));
        QQuickItem* bar = item(QStringLiteral("historyTabs"));
        QTRY_VERIFY(bar->hasActiveFocus());
        QCOMPARE(mainWindow()->timelineFilterFlag(), int(TimelineFilter::Call));

        // Each step starts where the one before ended. The second Right stays on voicemail and the
        // second Left on calls, which shows that the ends do not wrap around; End and Home then
        // jump to the last and first tab.
        const struct
        {
            Qt::Key key;
            int filter;
        } steps[] = {{Qt::Key_Right, TimelineFilter::VoiceMail}, {Qt::Key_Right, TimelineFilter::VoiceMail},
            {Qt::Key_Left, TimelineFilter::Call}, {Qt::Key_Left, TimelineFilter::Call},
            {Qt::Key_End, TimelineFilter::VoiceMail}, {Qt::Key_Home, TimelineFilter::Call}};
        for (const auto& step : steps) {
            QTest::keyClick(mainWindow(), step.key);
            // There is no waiting here: the filter and the list have to follow within the key
            // event itself.
            QCOMPARE(mainWindow()->timelineFilterFlag(), step.filter);
            // Filter types and entry types are separate enums, so the expected entry type is
            // mapped and not cast from the filter.
            QCOMPARE(shownTypes(),
                QSet<int>{
                    step.filter == TimelineFilter::Call ? int(TimelineEntry::Call) : int(TimelineEntry::Voicemail)});
        }
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Leaving the calls list marks its missed calls seen; the badge goes with them.
    void leavingCallsClearsMissed()
    {
        mainWindow()->showCallHistory();
        // Starts on the calls tab, since only a move away from it is meant to clear the new calls.
        QVERIFY(TestSupport::click(mainWindow(), tab(TimelineFilter::Call)));
        QTRY_COMPARE(mainWindow()->timelineFilterFlag(), int(TimelineFilter::Call));
        // A call missed while the list is open counts at once.
        const int missed = newOfType(TimelineEntry::Call);
        // Earlier tests may have cleared the calls already, so the checks are relative to the
        // count just taken: from 0 the badge has to become "1", from 3 it would be "4".
        app()->currentSession()->timelineData()->addEntry(TimelineEntry::Call, TimelineEntry::Missed,
            QDateTime::currentDateTime(), 0, nullptr, QStringLiteral("Ann Lee"), QStringLiteral("+15550177"), true);
        QCOMPARE(newOfType(TimelineEntry::Call), missed + 1);
        // The record counts at once, but the badge is drawn from it through QML and gets time to
        // catch up.
        QTRY_COMPARE(badgeOf(tab(TimelineFilter::Call)), QString::number(missed + 1));
        // Taken before the switch to prove that leaving calls touches only calls: opening the
        // voicemail tab leaves its new messages new.
        const int voicemails = newOfType(TimelineEntry::Voicemail);
        QVERIFY(TestSupport::click(mainWindow(), tab(TimelineFilter::VoiceMail)));
        QTRY_COMPARE(mainWindow()->timelineFilterFlag(), int(TimelineFilter::VoiceMail));
        QCOMPARE(newOfType(TimelineEntry::Call), 0);
        QCOMPARE(newOfType(TimelineEntry::Voicemail), voicemails);
        QVERIFY(mainWindow()->getTimelineModel()->lastCallLogsVisitedTime().isValid());
        // Expects the badge to be hidden, which badgeOf() reports as an empty string, and not to
        // show "0".
        QTRY_COMPARE(badgeOf(tab(TimelineFilter::Call)), QString());
    }

    void errorBoxes_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QString>("text");

        QTest::newRow("delete") << true
                                << "Unable to delete selected message(s). Please try again later or contact your "
                                   "administrator.";
        QTest::newRow("read status") << false
                                     << "Unable to set selected state for message(s). Please try again later or "
                                        "contact your administrator.";
    }

    // The service refuses twice in a row: one box appears, and Ok closes it.
    void errorBoxes()
    {
        QFETCH(bool, deleting);
        QFETCH(QString, text);

        Orq::Models::TimelineData* data = app()->currentSession()->timelineData();
        // The failure is raised in the session's data and not on the helper, so the path from
        // there to the box is tested as well.
        const auto fail = [&] { deleting ? data->failVoicemailDelete() : data->failVoicemailReadStatus(); };
        fail();
        fail();
        // Both failures come before any box is visible. The wait covers the delay before it shows,
        // and a count of 1 means the second failure added none.
        QTRY_COMPARE(openBoxes(text), 1);
        // This one arrives with the box already open and must not stack another on top.
        fail();
        QCOMPARE(openBoxes(text), 1);

        // Created only now because it presses Ok on the box; any earlier and the box could be gone
        // before it was counted.
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Action failed"));
        QCOMPARE(answerer.seen().first().text, text);
        // Waits until the box has closed, so the next data row starts without one.
        QTRY_COMPARE(openBoxes(text), 0);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestHistoryTabsRoad)
#include "tst_historytabsroad.moc"
