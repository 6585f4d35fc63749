// The search as a signed-in user works it: a name typed into the main window's search field shows,
// after the pause, the matching contacts and then the directories' groups in their order; the
// enterprise directory view lists, sorts and filters the whole directory; a directory that is not
// there or fails leaves the rest of the results.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Search/search_manager.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/Search.h>
#include <Orq/Controllers/Search/SearchController.h>
#include <Orq/Models/Roles.h>

#include <QAbstractItemModel>
#include <QPointF>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;
using namespace Orq::Contacts::Search;

// Looked up afresh through the current session on each call, so it needs a signed-in session;
// initTestCase() signs in before any test uses it.
Orq::Controllers::Search::SearchController* controller()
{
    return app()->currentSession()->searchController();
}

// What the contact list shows, row by row: "# name" for a group header, the name for a contact.
QStringList shownRows()
{
    // Reads the model, not the items on screen, so rows scrolled out of sight count as well.
    const QAbstractItemModel* model = mainWindow()->contactModel();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString name = index.data(Orq::Models::DisplayNameRole).toString();
        // The "# " prefix is what groupRows() and headersOf() later use to tell headers from
        // contacts, so all three must change together.
        rows << (index.data(Orq::Models::IsGroupHeaderRole).toBool() ? QStringLiteral("# ") + name : name);
    }
    return rows;
}

// The rows between the header and the next one.
QStringList groupRows(const QStringList& rows, const QString& header)
{
    // A missing header gives -1, which ends the loop below before its first step, so a group that
    // is absent and a group without members both come back empty.
    const int start = rows.indexOf(QStringLiteral("# ") + header);
    QStringList members;
    // With the rows "# My Contacts", "Priya Raman", "# Directory" and the header "My Contacts",
    // start is 0, row 1 is taken and row 2 ends the loop.
    for (int row = start + 1; start >= 0 && row < rows.size() && !rows.at(row).startsWith(QLatin1String("# ")); ++row)
        members << rows.at(row);
    return members;
}

// Keeps the order of the rows, so comparing the result with a list also checks the order of the
// groups.
QStringList headersOf(const QStringList& rows)
{
    return rows.filter(QRegularExpression(QStringLiteral("^# ")));
}

// A click in the middle of the item, as the user gives it.
void clickCentre(QQuickItem* item)
{
    // The click is sent to the window, so the item's centre has to be turned from the item's own
    // coordinates into the scene's.
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Also true before a search has begun, as nothing is running then. Callers therefore first wait
// for the search view, or afterwards for rows that only a finished search can bring.
bool directoriesDone()
{
    Utils::Search::SearchManager* manager = mainWindow()->searchManager();
    return !manager->isSearching(Vek) && !manager->isSearching(Ldap) && controller()->runningRequests() == 0;
}

} // namespace

// All tests share one sign-in and one main window, and run in the order they are declared. Each
// one therefore chooses its view at the start and empties the search field before it ends.
class TestSearchRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // Types the text into the search field, key by key, after emptying it with Escape.
    void type(const QString& text)
    {
        QQuickItem* field = item("searchField");
        QVERIFY(field);
        clickCentre(field);
        QTRY_VERIFY(field->hasActiveFocus());
        // The field must be seen empty before the first key, or the new text would be added to
        // what an earlier call typed.
        QTest::keyClick(mainWindow(), Qt::Key_Escape);
        QTRY_VERIFY(field->property("text").toString().isEmpty());
        // Each character is sent as a Latin-1 key, so only texts within Latin-1 can be typed this
        // way.
        for (const QChar c : text)
            QTest::keyClick(mainWindow(), c.toLatin1());
        QCOMPARE(field->property("text").toString(), text);
    }

    // Sends Escape without clicking the field first, so it relies on the focus that type() left
    // there. It waits for the empty text only; a test that needs the view to have changed back
    // waits for that itself.
    void clearSearch()
    {
        QQuickItem* field = item("searchField");
        QTest::keyClick(mainWindow(), Qt::Key_Escape);
        QTRY_VERIFY(field->property("text").toString().isEmpty());
    }

private slots:
    // Runs once before the tests; if a check fails here, Qt Test runs none of them.
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Log | TestSupport::Road::Shown));
        QVERIFY(controller());
        QVERIFY(mainWindow()->searchManager());
    }

    void nameShowsLocalAndDirectoryGroupsAfterPause()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->showContactList();
        type(QStringLiteral("pri"));
        // Checked once, without retrying: the pause has to outlast the typing of three keys, and
        // the contact list must be the view at the start.
        QVERIFY2(!mainWindow()->isSearchView(), "nothing is searched before the pause");
        QTRY_VERIFY(mainWindow()->isSearchView());
        QTRY_VERIFY(directoriesDone());
        QStringList rows;
        // The assignment inside the condition keeps the very rows that passed, so the comparisons
        // below all look at one snapshot. The extra parentheses stop the macro from splitting at
        // the comma.
        QTRY_VERIFY((rows = shownRows(), groupRows(rows, QStringLiteral("Corporate Directory")).size() == 1));
        QCOMPARE(headersOf(rows), (QStringList{"# My Contacts", "# Directory", "# Corporate Directory"}));
        QCOMPARE(groupRows(rows, QStringLiteral("My Contacts")), QStringList{"Priya Raman"});
        // Priya Raman is expected here as well as under My Contacts, so a person found in two
        // places is not merged across groups.
        QCOMPARE(groupRows(rows, QStringLiteral("Directory")), (QStringList{"Priyanka Das", "Priya Raman"}));
        QCOMPARE(groupRows(rows, QStringLiteral("Corporate Directory")), QStringList{"Priscilla Moore"});
        // The list shows them, headers included.
        QQuickItem* list = item("contactList");
        QTRY_COMPARE(list->property("count").toInt(), rows.size());
        const QList<Orq::Controllers::Search::SearchController::Made> made = controller()->requestsMade();
        QVERIFY(!made.isEmpty());
        // The directories are asked with a wildcard added to the typed text: "pri" goes out as
        // "pri*".
        QCOMPARE(made.last().text, QStringLiteral("pri*"));

        clearSearch();
        QTRY_VERIFY(!mainWindow()->isSearchView());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A directory that is still answering says so in its group's header, until it has answered.
    void runningSearchShowsInItsGroup()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->showContactList();
        // A longer delay keeps the directories running while the busy headers are counted; it is
        // set to 250 at the end for the tests that follow.
        controller()->setDelay(1500);
        type(QStringLiteral("pri"));
        const auto busyHeaders = [] {
            QList<QQuickItem*> found;
            TestSupport::collect(
                qobject_cast<QQuickItem*>(mainWindow()->rootObject()), QStringLiteral("groupSearching"), found);
            int visible = 0;
            // Items that exist but are hidden are found too, so only the visible ones are counted.
            for (QQuickItem* busy : found)
                visible += busy->isVisible() ? 1 : 0;
            return visible;
        };
        QTRY_VERIFY(mainWindow()->isSearchView());
        // Two at the same time, matching the two directories that directoriesDone() asks about;
        // the local contacts show none.
        QTRY_COMPARE(busyHeaders(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(directoriesDone(), 10000);
        QTRY_COMPARE(busyHeaders(), 0);
        controller()->setDelay(250);
        clearSearch();
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Outlook is not on this computer; a directory that fails empties its own group only.
    void unavailableAndFailingDirectoriesLeaveTheRest()
    {
        mainWindow()->showContactList();
        // Has to be set before typing. It applies to the next search only, which is why the search
        // after the Backspace below can succeed.
        controller()->failNextSearch(Vek, Orq::Controllers::Search::SearchController::Failed, QStringLiteral("down"));
        type(QStringLiteral("pri"));
        QTRY_VERIFY(mainWindow()->isSearchView());
        QTRY_VERIFY(directoriesDone());
        QStringList rows;
        QTRY_VERIFY((rows = shownRows(), groupRows(rows, QStringLiteral("Corporate Directory")).size() == 1));
        QVERIFY2(!rows.contains(QStringLiteral("# Outlook")), qPrintable(rows.join(QLatin1String(", "))));
        QCOMPARE(groupRows(rows, QStringLiteral("My Contacts")), QStringList{"Priya Raman"});
        QCOMPARE(groupRows(rows, QStringLiteral("Directory")), QStringList());
        for (const auto& made : controller()->requestsMade())
            QVERIFY(made.type != Outlook);

        // The next text searches the directory again.
        QTest::keyClick(mainWindow(), Qt::Key_Backspace);
        // This may pass at once, before the pause has ended. The wait on the next line is the one
        // that proves a new search, since the failed one left this group empty.
        QTRY_VERIFY(directoriesDone());
        QTRY_VERIFY(groupRows(shownRows(), QStringLiteral("Directory")).size() >= 2);
        clearSearch();
    }

    void directoryViewListsSortsAndFilters()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->showContactList();
        QQuickItem* button = item("leftPaneButton5");
        QVERIFY2(button && button->isVisible(), "the left pane offers the directory");
        clickCentre(button);
        QTRY_VERIFY(!mainWindow()->enterpriseSearching());
        const int entries = controller()->entryCount(VekEnterprise);
        QVERIFY(entries > 10);
        QStringList rows;
        // One row more than the directory has entries, for the single group header.
        QTRY_COMPARE((rows = shownRows()).size(), entries + 1);
        QCOMPARE(rows.first(), QStringLiteral("# Directory"));
        QVERIFY2(!mainWindow()->isSearchView(), "the directory without text is no search");

        // A text filters the directory and sorts it by the name the user chose.
        type(QStringLiteral("ar"));
        QTRY_VERIFY(mainWindow()->isSearchView());
        QCOMPARE(item("activeView")->property("state").toString(), QStringLiteral("directoryView"));
        // The upper bound shows that the filter has taken effect, as the whole directory fills
        // entries + 1 rows. The lower bound leaves enough names for the sorting checks to mean
        // something.
        QTRY_VERIFY(shownRows().size() > 5 && shownRows().size() < entries + 1);
        const auto column = [](int role) {
            QStringList made;
            const QAbstractItemModel* model = mainWindow()->contactModel();
            // Starts at 1 to leave out the header row, which would upset the sorting check.
            for (int row = 1; row < model->rowCount(); ++row)
                made << model->index(row, 0).data(role).toString();
            return made;
        };
        // Equal neighbours count as sorted, and upper and lower case are treated alike.
        const auto isSorted = [](const QStringList& names) {
            return std::is_sorted(names.cbegin(), names.cend(),
                [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        };
        // Each order is checked both ways: sorted by the chosen name and not by the other. If the
        // rows happened to be sorted by both, the test could not tell the two choices apart.
        // Nothing waits here, so the model must be sorted by the time the call returns.
        mainWindow()->contactSortByLastNameTriggered();
        QVERIFY2(isSorted(column(Orq::Models::LastNameRole)), qPrintable(shownRows().join(QLatin1String(", "))));
        QVERIFY(!isSorted(column(Orq::Models::FirstNameRole)));
        mainWindow()->contactSortByFirstNameTriggered();
        QVERIFY2(isSorted(column(Orq::Models::FirstNameRole)), qPrintable(shownRows().join(QLatin1String(", "))));
        QVERIFY(!isSorted(column(Orq::Models::LastNameRole)));

        // The typed text filters the directory in its view, taken as it is.
        type(QStringLiteral("+49"));
        QTRY_COMPARE(shownRows(), (QStringList{"# Directory", "Hana Kobayashi", "Henrik Lund"}));
        // As a regular expression this text would be invalid because of its open bracket, so
        // finding a row shows that it is matched literally.
        type(QStringLiteral("(030"));
        QTRY_COMPARE(shownRows(), (QStringList{"# Directory", "Ines Schulz"}));
        clearSearch();
        QTRY_COMPARE(shownRows().size(), entries + 1);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
        // Leaves the directory view, so that the next test starts from the contact list.
        mainWindow()->showContactList();
    }

    // The local filter takes texts with pattern characters as they are typed.
    void patternCharactersFindContacts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        QTest::newRow("+1 555 0110") << "+1 555 0110"
                                     << "Priya Raman";
        QTest::newRow("O'D") << "O'D"
                             << "Grace O'Donnell";
        // An empty second column means that no contact of the user's own may be found.
        QTest::newRow("(") << "("
                           << "";
        QTest::newRow("[a") << "[a"
                            << "";
        // Read as a pattern, the dot would stand for any character between "a" and "c"; typed as
        // text it has to match a dot.
        QTest::newRow("a.c") << "a.c"
                             << "";
    }
    void patternCharactersFindContacts()
    {
        QFETCH(QString, text);
        QFETCH(QString, found);
        mainWindow()->showContactList();
        type(text);
        QTRY_VERIFY(mainWindow()->isSearchView());
        QTRY_VERIFY(directoriesDone());
        const QStringList mine = groupRows(shownRows(), QStringLiteral("My Contacts"));
        // An empty expectation becomes a list without elements, not a list holding one empty name,
        // which would never equal an empty group.
        QCOMPARE(mine, found.isEmpty() ? QStringList() : QStringList{found});
        clearSearch();
    }
};

// The test class is defined in this source file, so its moc output has to be included below for
// the Q_OBJECT code to be built.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestSearchRoad)
#include "tst_searchroad.moc"
