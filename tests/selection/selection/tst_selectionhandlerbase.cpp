/*
 * Tests the click, keyboard and page rules of the shared selection handler on a small list model.
 * Fixture ties a QStandardItemModel, a QItemSelectionModel and a handler that seeks rows of kind 1
 * together; tests drive the handler and read the outcome back from both the handler and the
 * selection model. Fixture::setUp writes a starting state straight into the selection model, while
 * tests that also check the last modifiers start with a click through the handler. Each case
 * builds its own Fixture, so no selection carries over from one data row to the next.
 */
#include "testmain.h"

#include "Utils/Selection/selection_handler_base.h"

#include <Orq/Models/Roles.h>

#include <QItemSelectionModel>
#include <QStandardItemModel>

#include <algorithm>
#include <memory>

namespace {

// Fixture stores the row objects under this role and the handler reads it through itemRole(); if
// the two differed, selection() would find no objects.
const int ObjectRole = Orq::Models::ContactRole;

// Lands only on rows of kind 1, like the handlers that single out one kind of row.
class KindOneHandler : public Utils::SelectionHandlerBase
{
public:
    using SelectionHandlerBase::SelectionHandlerBase;
    QString selectionAsString() const override { return QString(); }
    int itemRole() const override { return ObjectRole; }
    // Moves obey this filter, but a click through select() does not: the moveSelection case that
    // starts on row 7 clicks a row of kind 0 and stays current there.
    bool isSelectable(const QModelIndex& index) const override { return kindOf(index) == 1; }
};

// A list model as the platform gives it: a kind per row and an item object per row.
struct Fixture
{
    explicit Fixture(const QList<int>& kinds)
    {
        for (int i = 0; i < kinds.size(); ++i) {
            // The model keeps only a raw pointer to this object, so the vector has to own it for
            // as long as rows refer to it.
            objects.push_back(std::make_unique<QObject>());
            objects.back()->setObjectName(QString::number(i));
            auto* item = new QStandardItem;
            item->setData(kinds.at(i), Orq::Models::ItemKindRole);
            item->setData(QVariant::fromValue<QObject*>(objects.back().get()), ObjectRole);
            model.appendRow(item);
        }
    }
    // A count, not a list: Fixture(5) gives five rows that are all of kind 1, while Fixture({1,
    // 0}) gives two rows of the listed kinds.
    explicit Fixture(int rows)
        : Fixture(QList<int>(QVector<int>(rows, 1).toList()))
    {
    }

    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : selectionModel.selectedIndexes())
            rows.append(index.row());
        // The selection model returns indexes in the order of its internal ranges, so they are
        // sorted to compare with ascending lists.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    void setUp(const QList<int>& selected, int current)
    {
        // Select adds to what is there, so the starting selection may have gaps, such as {0, 2,
        // 8}.
        for (int row : selected)
            selectionModel.select(model.index(row, 0), QItemSelectionModel::Select);
        // NoUpdate moves the current index without touching the selection just made; a negative
        // row leaves no current index.
        if (current >= 0)
            selectionModel.setCurrentIndex(model.index(current, 0), QItemSelectionModel::NoUpdate);
    }
    QObject* object(int row) const { return objects.at(row).get(); }

    // Declared first and so destroyed last, after the model whose items point to these objects.
    std::vector<std::unique_ptr<QObject>> objects;
    QStandardItemModel model;
    // The selection model and the handler take the address of members above them, so this order of
    // declaration must stay.
    QItemSelectionModel selectionModel{&model};
    KindOneHandler handler{&model, &selectionModel, nullptr};
};

// Both ends are included: range(2, 4) is {2, 3, 4}.
QList<int> range(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

} // namespace

// Each slot ending in _data fills the table for the slot named before that suffix; the column
// names and types must match its QFETCH lines.
class TestSelectionHandlerBase : public QObject
{
    Q_OBJECT

private slots:
    void select_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("expectedSelected");
        QTest::addColumn<int>("expectedCurrent");

        // Held as int because the column is int, and a data row rejects a value of another type.
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("plain replaces") << QList<int>{1, 2} << 2 << 5 << 0 << QList<int>{5} << 5;
        QTest::newRow("plain, other bits ignored")
            << QList<int>{1, 2} << 2 << 5 << int(Qt::AltModifier) << QList<int>{5} << 5;
        // The current index moves to the clicked row even when the click deselects it, so the
        // current row need not be selected.
        QTest::newRow("ctrl deselects a selected row") << QList<int>{1, 2} << 1 << 2 << ctrl << QList<int>{1} << 2;
        QTest::newRow("ctrl adds an unselected row") << QList<int>{1} << 1 << 4 << ctrl << QList<int>{1, 4} << 4;
        // The current row serves as the anchor: a click on 6 selects 2 to 6 while the current
        // index remains 2.
        QTest::newRow("shift down keeps anchor") << QList<int>{2} << 2 << 6 << shift << range(2, 6) << 2;
        QTest::newRow("shift up keeps anchor") << QList<int>{6} << 6 << 2 << shift << range(2, 6) << 6;
        QTest::newRow("shift replaces others") << QList<int>{0, 2, 8} << 2 << 4 << shift << range(2, 4) << 2;
        // Ctrl keeps row 0, and the range from anchor 8 back to 6 is added to it.
        QTest::newRow("shift+ctrl adds range")
            << QList<int>{0, 8} << 8 << 6 << (shift | ctrl) << QList<int>{0, 6, 7, 8} << 8;
        // Without a current row the range starts at row 0 and the current index stays -1; a shift
        // click on row 0 itself makes that row current.
        QTest::newRow("shift without current") << QList<int>() << -1 << 3 << shift << range(0, 3) << -1;
        QTest::newRow("shift without current on row 0") << QList<int>() << -1 << 0 << shift << QList<int>{0} << 0;
        QTest::newRow("shift on current row") << QList<int>{1, 4} << 4 << 4 << shift << QList<int>{4} << 4;
        // Row 99 of 10 clears both the selection and the current index instead of being ignored.
        QTest::newRow("row outside the model") << QList<int>{1} << 1 << 99 << 0 << QList<int>() << -1;
    }

    void select()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, current);
        QFETCH(int, row);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, expectedSelected);
        QFETCH(int, expectedCurrent);

        Fixture f(10);
        f.setUp(selected, current);
        f.handler.select(row, modifiers);

        QCOMPARE(f.selectedRows(), expectedSelected);
        QCOMPARE(f.handler.currentIndex(), expectedCurrent);
        // The modifiers are reported as passed in, including the Alt bit that has no effect and
        // those of a click outside the model.
        QCOMPARE(f.handler.getLastModifiers(), modifiers);
    }

    // Had the first shift click moved the anchor to 6, the second would select 4 to 6 instead of 2
    // to 4.
    void secondShiftClickRangesFromSameRow()
    {
        Fixture f(10);
        f.handler.select(2, 0);
        f.handler.select(6, Qt::ShiftModifier);
        f.handler.select(4, Qt::ShiftModifier);
        QCOMPARE(f.selectedRows(), range(2, 4));
        QCOMPARE(f.handler.currentIndex(), 2);
    }

    void currentIndexChangedFollowsSelectionModel()
    {
        Fixture f(5);
        QSignalSpy spy(&f.handler, &Utils::SelectionHandlerBase::currentIndexChanged);
        f.handler.select(3, 0);
        QCOMPARE(spy.count(), 1);
        f.handler.clearSelection();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(f.handler.currentIndex(), -1);
        QVERIFY(f.selectedRows().isEmpty());
    }

    void writeCurrentIndex_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<int>("expectedCurrent");
        QTest::addColumn<QList<int>>("expectedSelected");

        // Start: rows 1 and 2 selected, row 1 current.
        QTest::newRow("valid row") << 3 << true << 3 << QList<int>{3};
        // The selection shrinks from {1, 2} to {1} although the current index does not change, so
        // no signal is expected.
        QTest::newRow("current row again") << 1 << true << 1 << QList<int>{1};
        QTest::newRow("-1") << -1 << true << 1 << QList<int>{1, 2};
        // Row 5 is one past the end of five rows. Unlike a click outside the model, such a write
        // leaves selection and current index alone.
        QTest::newRow("row count") << 5 << true << 1 << QList<int>{1, 2};
        QTest::newRow("not selectable") << 3 << false << 1 << QList<int>{1, 2};
    }

    void writeCurrentIndex()
    {
        QFETCH(int, row);
        QFETCH(bool, selectable);
        QFETCH(int, expectedCurrent);
        QFETCH(QList<int>, expectedSelected);

        Fixture f(5);
        // The row is still of kind 1, so it is the item flag that makes the write fail here, not
        // isSelectable().
        if (!selectable) {
            QStandardItem* item = f.model.item(row);
            item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        }
        f.setUp({1, 2}, 1);
        // Created after setUp() so that the change to the starting row is not counted.
        QSignalSpy spy(&f.handler, &Utils::SelectionHandlerBase::currentIndexChanged);

        // True means only that the property exists and accepts an int; whether the row was taken
        // shows in the checks below.
        QVERIFY(f.handler.setProperty("currentIndex", row));

        QCOMPARE(f.handler.property("currentIndex").toInt(), expectedCurrent);
        QCOMPARE(f.selectedRows(), expectedSelected);
        QCOMPARE(spy.count(), expectedCurrent != 1 ? 1 : 0);
    }

    void moveSelection_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expectedCurrent");

        // Rows 0, 2, 3 and 6 can be landed on; a step down from 3 passes 4 and 5 and reaches 6.
        const QList<int> kinds{1, 0, 1, 1, 0, 0, 1, 0};
        QTest::newRow("down steps over a row") << kinds << 0 << false << 2;
        QTest::newRow("down steps over rows") << kinds << 3 << false << 6;
        QTest::newRow("up steps over a row") << kinds << 2 << true << 0;
        QTest::newRow("up from row 0 stays") << kinds << 0 << true << 0;
        QTest::newRow("down from last selectable stays") << kinds << 6 << false << 6;
        QTest::newRow("down from last row stays") << kinds << 7 << false << 7;
        // No current row counts as row 0, so the search starts at row 1 and finds row 2, not row
        // 0.
        QTest::newRow("down without current") << kinds << -1 << false << 2;
        QTest::newRow("down without current, row 1 selectable") << QList<int>{1, 1} << -1 << false << 1;
        QTest::newRow("up without current") << kinds << -1 << true << -1;
        QTest::newRow("empty model") << QList<int>() << -1 << false << -1;
    }

    void moveSelection()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(int, current);
        QFETCH(bool, up);
        QFETCH(int, expectedCurrent);

        Fixture f(kinds);
        if (!kinds.isEmpty()) {
            // A plain click whose ignored Alt bit shows whether the move clicks without modifiers.
            f.handler.select(qMax(current, 0), Qt::AltModifier);
            // Clearing after the click gives a start without a current row while Alt is still the
            // last modifier.
            if (current < 0)
                f.handler.clearSelection();
        }

        f.handler.moveSelection(up);

        QCOMPARE(f.handler.currentIndex(), expectedCurrent);
        // When the move finds no other row, only the unchanged current index is checked.
        if (expectedCurrent != current) {
            QCOMPARE(f.selectedRows(), QList<int>{expectedCurrent});
            QCOMPARE(f.handler.getLastModifiers(), 0);
        }
    }

    void selectFirst_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<int>("expectedCurrent");

        QTest::newRow("row 0") << QList<int>{1, 1} << 0;
        QTest::newRow("steps over rows") << QList<int>{0, 0, 1, 1} << 2;
        QTest::newRow("none selectable") << QList<int>{0, 0} << -1;
        QTest::newRow("empty model") << QList<int>() << -1;
    }

    void selectFirst()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(int, expectedCurrent);

        Fixture f(kinds);
        f.handler.selectFirst();
        QCOMPARE(f.handler.currentIndex(), expectedCurrent);
        QCOMPARE(f.selectedRows(), expectedCurrent < 0 ? QList<int>() : QList<int>{expectedCurrent});
    }

    void moveSelectionBy_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("expectedCurrent");

        // Rows 0, 2, 3, 6, 8 and 9 can be landed on.
        const QList<int> kinds{1, 0, 1, 1, 0, 0, 1, 0, 1, 1};
        QTest::newRow("down lands a page away") << kinds << 0 << 3 << 3;
        // The target 2 + 3 = 5 is of kind 0, and so is 4, so the search turns back towards the
        // start and settles on 3.
        QTest::newRow("down stops short of a row that cannot be landed on") << kinds << 2 << 3 << 3;
        // The target is 3 + 2 = 5, but no row between 3 and 5 qualifies, so the move goes on past
        // the target to 6.
        QTest::newRow("down past a page of such rows") << kinds << 3 << 2 << 6;
        QTest::newRow("down beyond the end lands on the last row") << kinds << 3 << 40 << 9;
        QTest::newRow("down from the last row stays") << kinds << 9 << 3 << 9;
        QTest::newRow("up lands a page away") << kinds << 9 << -3 << 6;
        QTest::newRow("up beyond the start lands on row 0") << kinds << 6 << -40 << 0;
        QTest::newRow("up from row 0 stays") << kinds << 0 << -3 << 0;
        // Counting from row 0 gives 3; counting from -1 would give row 2, which could be landed on
        // as well.
        QTest::newRow("down without current") << kinds << -1 << 3 << 3;
        QTest::newRow("trailing rows that cannot be landed on") << QList<int>{1, 1, 0, 0} << 0 << 3 << 1;
        QTest::newRow("empty model") << QList<int>() << -1 << 3 << -1;
    }

    void moveSelectionBy()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(int, current);
        QFETCH(int, rows);
        QFETCH(int, expectedCurrent);

        Fixture f(kinds);
        if (!kinds.isEmpty()) {
            f.handler.select(qMax(current, 0), Qt::AltModifier);
            if (current < 0)
                f.handler.clearSelection();
        }

        f.handler.moveSelectionBy(rows);

        QCOMPARE(f.handler.currentIndex(), expectedCurrent);
        if (expectedCurrent != current) {
            QCOMPARE(f.selectedRows(), QList<int>{expectedCurrent});
            QCOMPARE(f.handler.getLastModifiers(), 0);
        }
    }

    void selectLast_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<int>("expectedCurrent");

        // Row 0 starts selected and current: a row found replaces it.
        QTest::newRow("last row") << QList<int>{1, 1} << 1;
        QTest::newRow("steps over rows") << QList<int>{1, 1, 0, 0} << 1;
        // setUp() can select row 0 despite its kind, and a search that finds nothing must not
        // clear it.
        QTest::newRow("none selectable keeps the selection") << QList<int>{0, 0} << 0;
        QTest::newRow("empty model") << QList<int>() << -1;
    }

    void selectLast()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(int, expectedCurrent);

        Fixture f(kinds);
        if (!kinds.isEmpty())
            f.setUp({0}, 0);
        f.handler.selectLast();
        QCOMPARE(f.handler.currentIndex(), expectedCurrent);
        QCOMPARE(f.selectedRows(), expectedCurrent < 0 ? QList<int>() : QList<int>{expectedCurrent});
    }

    // The range covers rows 1 to 4. Row 2 is of kind 0 and row 4 has no object, so both drop out,
    // and the result follows row order: object 1, then object 0 from row 3.
    void selectionReportsEachObjectOnce()
    {
        Fixture f({1, 1, 0, 1, 1});
        // Row 3 holds the object of row 0 again, as a contact in two groups does; row 4 holds none.
        f.model.item(3)->setData(QVariant::fromValue<QObject*>(f.object(0)), ObjectRole);
        f.model.item(4)->setData(QVariant::fromValue<QObject*>(nullptr), ObjectRole);
        f.handler.select(1, 0);
        f.handler.select(4, Qt::ShiftModifier);

        const QList<QObject*> expected{f.object(1), f.object(0)};
        QCOMPARE(f.handler.selection(), expected);
        QCOMPARE(f.handler.property("selection").value<QList<QObject*>>(), expected);
    }

    // The removed row 5 lies outside the selected rows 1 to 4, yet the whole selection is dropped.
    void removingRowsClearsSelection()
    {
        Fixture f(6);
        f.handler.select(1, 0);
        f.handler.select(4, Qt::ShiftModifier);
        QCOMPARE(f.handler.selection().size(), 4);

        f.model.removeRow(5);

        QVERIFY(f.selectedRows().isEmpty());
        QVERIFY(f.handler.selection().isEmpty());
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestSelectionHandlerBase)
#include "tst_selectionhandlerbase.moc"
