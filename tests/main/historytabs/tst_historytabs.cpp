// The history's tabs as the configuration orders them, and the error boxes of failed voicemail
// operations: one per kind, raised again by a further failure.
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Models/timeline_tabs_model.h"
#include "Utils/MainWindow/timeline_ui_helper.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Models/TimelineFilter.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Models::TimeLineTabsModel;
using Orq::Models::TimelineFilter;

namespace {

// The model hands these paths out under DisplayRole, and tabs() picks the one to expect by tab
// type, so a change of either path in the model has to be made here too.
const QString CallIcon = QStringLiteral("qrc:/windows/MainWindow/History/timeline_call_tab");
const QString VoicemailIcon = QStringLiteral("qrc:/windows/MainWindow/History/timeline_vm_tab");

// Collects the types in row order, so one list comparison checks how many tabs there are, which
// ones, and their sequence.
QList<int> tabTypes(const TimeLineTabsModel& model)
{
    QList<int> types;
    for (int row = 0; row < model.rowCount(); ++row)
        types << model.index(row).data(TimeLineTabsModel::FilterTypeRole).toInt();
    return types;
}

// Reads the order numbers by role from C++, which works although roleNames() leaves OrderRole out,
// as rolesAndRows() checks.
QList<int> tabOrders(const TimeLineTabsModel& model)
{
    QList<int> orders;
    for (int row = 0; row < model.rowCount(); ++row)
        orders << model.index(row).data(TimeLineTabsModel::OrderRole).toInt();
    return orders;
}

} // namespace

// Each test builds its own configuration, model or helper on the stack and the class holds no
// state, so the tests need no session or main window and do not depend on each other's order.
class TestHistoryTabs : public QObject
{
    Q_OBJECT

private slots:
    void tabs_data()
    {
        // These three columns are QVariant rather than bool or int so that a row can also leave a
        // value unset, with QVariant(), or give it as text.
        QTest::addColumn<QVariant>("voicemail");
        QTest::addColumn<QVariant>("callsOrder");
        QTest::addColumn<QVariant>("voicemailOrder");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<int>>("orders");

        const QList<int> both{TimelineFilter::Call, TimelineFilter::VoiceMail};
        const QList<int> reversed{TimelineFilter::VoiceMail, TimelineFilter::Call};
        const QList<int> calls{TimelineFilter::Call};
        // With neither order set, calls get 1 and voicemail 2.
        QTest::newRow("no orders") << QVariant(true) << QVariant() << QVariant() << both << QList<int>{1, 2};
        // Calls hold 5 and voicemail, which has no order, is expected at 1, so voicemail comes
        // first and the orders read 1, 5.
        QTest::newRow("calls at 5, voicemail open")
            << QVariant(true) << QVariant(5) << QVariant() << reversed << QList<int>{1, 5};
        // Configured numbers are kept as they are and sorted upwards: voicemail's 3 goes before
        // the calls' 4.
        QTest::newRow("both configured") << QVariant(true) << QVariant(4) << QVariant(3) << reversed
                                         << QList<int>{3, 4};
        // The mirror case: calls without an order get 1 and stay ahead of voicemail at 7.
        QTest::newRow("voicemail configured, calls open")
            << QVariant(true) << QVariant() << QVariant(7) << both << QList<int>{1, 7};
        // The text "3" counts as the number 3, so voicemail, left open, takes 1 and leads.
        QTest::newRow("orders as text") << QVariant(true) << QVariant(QStringLiteral("3")) << QVariant() << reversed
                                        << QList<int>{1, 3};
        // With voicemail off its order of 1 plays no part, and the calls tab keeps its 5 even when
        // it stands alone.
        QTest::newRow("without voicemail") << QVariant(false) << QVariant(5) << QVariant(1) << calls << QList<int>{5};
        // An unset voicemail value counts as off, not on.
        QTest::newRow("voicemail unset") << QVariant() << QVariant() << QVariant() << calls << QList<int>{1};
    }

    // The model lists the tabs in the configured order; the main window's proxy sorts by it too.
    void tabs()
    {
        QFETCH(QVariant, voicemail);
        QFETCH(QVariant, callsOrder);
        QFETCH(QVariant, voicemailOrder);
        QFETCH(QList<int>, types);
        QFETCH(QList<int>, orders);

        Orq::Configuration::Config config;
        // The values go in before the model is built, so this covers the configuration as the
        // model finds it at construction, not later changes.
        config.setValues({{Config::Voicemail, voicemail}, {Config::CallsTabOrder, callsOrder},
            {Config::VoicemailTabOrder, voicemailOrder}});
        TimeLineTabsModel model(&config, nullptr);
        QCOMPARE(tabTypes(model), types);
        QCOMPARE(tabOrders(model), orders);
        // A failed QCOMPARE leaves the function, so here the model has as many rows as the
        // expected list and types.at(row) stays in range.
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            QCOMPARE(index.data(Qt::DisplayRole).toString(),
                types.at(row) == TimelineFilter::Call ? CallIcon : VoicemailIcon);
            QCOMPARE(model.tabTypeAt(row), types.at(row));
        }
    }

    void withoutConfiguration()
    {
        // Without a configuration there is no tab at all, not even calls. The index lookups still
        // have to answer, and with no first tab to fall back to they answer with calls.
        TimeLineTabsModel model(nullptr, nullptr);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.tabTypeAt(0), int(TimelineFilter::Call));
        QCOMPARE(model.getToolTip(0), QStringLiteral("Calls"));
    }

    void toolTips_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<int>("type");

        // Voicemail first: an index out of range falls back to the first tab, not to calls.
        QTest::newRow("first") << 0 << "VoiceMail" << int(TimelineFilter::VoiceMail);
        QTest::newRow("second") << 1 << "Calls" << int(TimelineFilter::Call);
        // Two tabs fill the indexes 0 and 1, so 2 is the first one past the end.
        QTest::newRow("beyond the list") << 2 << "VoiceMail" << int(TimelineFilter::VoiceMail);
        QTest::newRow("negative") << -1 << "VoiceMail" << int(TimelineFilter::VoiceMail);
    }

    void toolTips()
    {
        QFETCH(int, index);
        QFETCH(QString, toolTip);
        QFETCH(int, type);

        Orq::Configuration::Config config;
        // Calls at 5 leave voicemail at 1, which puts it in row 0. The rows of toolTips_data()
        // count on this order.
        config.setValues({{Config::Voicemail, true}, {Config::CallsTabOrder, 5}});
        TimeLineTabsModel model(&config, nullptr);
        QCOMPARE(model.getToolTip(index), toolTip);
        QCOMPARE(model.tabTypeAt(index), type);
    }

    void rolesAndRows()
    {
        Orq::Configuration::Config config;
        config.setValues({{Config::Voicemail, true}});
        TimeLineTabsModel model(&config, nullptr);
        QCOMPARE(model.roleNames().value(TimeLineTabsModel::FilterTypeRole), QByteArray("filterType"));
        // A role without a name cannot be read by QML delegates, so the order number stays a
        // matter for C++ code.
        QVERIFY(!model.roleNames().contains(TimeLineTabsModel::OrderRole));
        // Rows 0 and 1 exist here; asking for row 2 has to give an invalid value.
        QVERIFY(!model.index(2).data(Qt::DisplayRole).isValid());
        // Tool tips come from getToolTip() and not from the model's data, so the standard role
        // stays empty.
        QVERIFY(!model.index(0).data(Qt::ToolTipRole).isValid());
        QCOMPARE(model.activeFilterType(), int(TimelineFilter::Call));
        // The active filter starts at calls and changes only the stored type here; no view takes
        // part.
        model.setActiveFilterType(TimelineFilter::VoiceMail);
        QCOMPARE(model.activeFilterType(), int(TimelineFilter::VoiceMail));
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

    // A burst of failures of one kind makes one box; once it is closed the next failure opens another.
    void errorBoxes()
    {
        QFETCH(bool, deleting);
        QFETCH(QString, text);

        Utils::TimelineUiHelper helper(nullptr);
        // These lambdas let one test body serve both kinds: box() is the window of the kind that
        // fails, otherBox() the one that must stay absent.
        const auto fail = [&] { deleting ? helper.showDeleteError(false) : helper.showReadStatusError(false); };
        const auto box = [&] { return deleting ? helper.deleteErrorWindow() : helper.readStatusErrorWindow(); };
        const auto otherBox = [&] { return deleting ? helper.readStatusErrorWindow() : helper.deleteErrorWindow(); };

        fail();
        // The box is deleted once closed, so a QPointer is needed: it turns null then, where a
        // plain pointer would dangle.
        QPointer<Dialogs::MessageWindow> first = box();
        QVERIFY(first);
        QVERIFY(!otherBox());
        QCOMPARE(first->windowTitle(), QStringLiteral("Action failed"));
        QCOMPARE(first->text(), text);
        // Still waiting for its delay: a second failure leaves it as it is.
        fail();
        // The window exists before it is visible, so the repeat is checked by comparing pointers,
        // first during the delay and again below once the box shows.
        QCOMPARE(box(), first.data());
        QTRY_VERIFY(first->isVisible());
        fail();
        QCOMPARE(box(), first.data());
        QVERIFY(first->isVisible());

        first->close();
        // Deletion may need a turn of the event loop after close(), hence the wait. Only when the
        // old box is gone can the next failure be expected to make a new one.
        QTRY_VERIFY(!first);
        QVERIFY(!box());
        fail();
        QVERIFY(box());
        QVERIFY(box() != first.data());
        // The second box is deleted directly, without waiting for it to show, so that it is not
        // left over for the next data row.
        delete box();
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestHistoryTabs)

#include "tst_historytabs.moc"
