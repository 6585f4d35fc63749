// The call buttons under the dial pad: which actions they show, in which order, which one is default.
#include "../../common/logwatch.h"
#include "../../common/testmain.h"

#include "Models/dialpad_buttons_model.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/Provider.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>
#include <vector>

using Models::DialpadButtonsModel;
using Orq::Actions::Action;

namespace {

// The role under which the source rows carry their action, as the platform's action models name it.
const int KActionRole = 333;

// Rows of actions, as the platform's action models hand them out.
class ActionRows
{
public:
    // idAt finds the action role by the name "action", so the name has to be set here. The display
    // role is listed beside it because setItemRoleNames replaces the whole set of names.
    ActionRows() { m_Model.setItemRoleNames({{Qt::DisplayRole, "display"}, {KActionRole, "action"}}); }

    QStandardItemModel* model() { return &m_Model; }

    // The Action belongs to m_Actions and the item carries only a bare pointer to it. Removing a
    // row from the model therefore leaves the Action alive until the whole ActionRows goes.
    void append(int id)
    {
        m_Actions.push_back(std::make_unique<Action>(id, QStringLiteral("action %1").arg(id), QString(), nullptr));
        auto* item = new QStandardItem(m_Actions.back()->text());
        item->setData(QVariant::fromValue(static_cast<QObject*>(m_Actions.back().get())), KActionRole);
        m_Model.appendRow(item);
    }

    // The row of the first action with that id.
    int rowOf(int id) const
    {
        // Row numbers shift when a row is removed, so the row is searched for at the moment of
        // use. With rows 6, 5, 4 the id 4 is at row 2, and at row 1 once 5 is gone. An unknown id
        // gives -1.
        for (int row = 0; row < m_Model.rowCount(); ++row) {
            auto* action = qobject_cast<Action*>(m_Model.index(row, 0).data(KActionRole).value<QObject*>());
            if (action && action->getId() == id)
                return row;
        }
        return -1;
    }

private:
    // Growing the vector moves the unique_ptrs but not the Actions, so the pointers held by the
    // items stay valid. Members are destroyed in reverse order: the model goes first, then the
    // actions its rows point to.
    std::vector<std::unique_ptr<Action>> m_Actions;
    QStandardItemModel m_Model;
};

int idAt(const QAbstractItemModel& model, int row)
{
    // The role is looked up by name and not taken from KActionRole, so the same helper reads
    // ActionRows and the platform's provider alike. A row without an Action object yields -1,
    // which would show up in the compared list.
    const int role = model.roleNames().key("action", -1);
    auto* action = qobject_cast<Action*>(model.index(row, 0).data(role).value<QObject*>());
    return action ? action->getId() : -1;
}

QList<int> ids(const QAbstractItemModel& model)
{
    QList<int> found;
    for (int row = 0; row < model.rowCount(); ++row)
        found << idAt(model, row);
    return found;
}

QList<bool> defaults(const QAbstractItemModel& model)
{
    // Entry n belongs to the button at row n, as in ids(). A missing flag reads as false.
    QList<bool> found;
    for (int row = 0; row < model.rowCount(); ++row)
        found << model.index(row, 0).data(DialpadButtonsModel::IsDefaultActionRole).toBool();
    return found;
}

} // namespace

class TestDialpad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TestSupport::startLog()); }

    void orderAndDefault_data()
    {
        // The source column holds ids in the order they are appended. isDefault runs parallel to
        // shown, not to source.
        QTest::addColumn<QList<int>>("source");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<bool>>("isDefault");

        // A button that stands alone is the default, whichever action it is.
        QTest::newRow("only the call") << QList<int>{4} << QList<int>{4} << QList<bool>{true};
        QTest::newRow("only the video call") << QList<int>{5} << QList<int>{5} << QList<bool>{true};
        // Of two buttons with the call (4) among them, the call comes first and is the default:
        // both {6, 4} and {5, 4} are turned round.
        QTest::newRow("desk phone, then call") << QList<int>{6, 4} << QList<int>{4, 6} << QList<bool>{true, false};
        QTest::newRow("video, then call") << QList<int>{5, 4} << QList<int>{4, 5} << QList<bool>{true, false};
        // Two buttons without the call keep the order of the source and neither is the default,
        // hence one row for each direction.
        QTest::newRow("desk phone, then video: source order")
            << QList<int>{6, 5} << QList<int>{6, 5} << QList<bool>{false, false};
        QTest::newRow("video, then desk phone: source order")
            << QList<int>{5, 6} << QList<int>{5, 6} << QList<bool>{false, false};
        // With all three the call sits in the middle and stays the default. {4, 6, 5} and {6, 5,
        // 4} both end as {5, 4, 6}, so the source order plays no part.
        QTest::newRow("all three, provider order")
            << QList<int>{4, 6, 5} << QList<int>{5, 4, 6} << QList<bool>{false, true, false};
        QTest::newRow("all three, reversed")
            << QList<int>{6, 5, 4} << QList<int>{5, 4, 6} << QList<bool>{false, true, false};
        // Only 4 and 5 of the eight ids pass, and the rule for two buttons then applies to what is
        // left, not to the eight source rows.
        QTest::newRow("other actions never appear")
            << QList<int>{3, 18, 4, 19, 24, 5, 36, 7} << QList<int>{4, 5} << QList<bool>{true, false};
        QTest::newRow("no call action at all") << QList<int>{3, 18, 19} << QList<int>{} << QList<bool>{};
    }

    void orderAndDefault()
    {
        QFETCH(QList<int>, source);
        QFETCH(QList<int>, shown);
        QFETCH(QList<bool>, isDefault);

        // The rows are declared before the model, so the model is destroyed while its source still
        // exists.
        ActionRows rows;
        for (int id : source)
            rows.append(id);
        DialpadButtonsModel model(nullptr);
        model.setSourceModel(rows.model());
        model.sort(0, Qt::AscendingOrder);

        QCOMPARE(ids(model), shown);
        QCOMPARE(defaults(model), isDefault);
    }

    // QML reads the source's roles by name beside the default flag.
    void rolesOfTheSource()
    {
        ActionRows rows;
        rows.append(5);
        rows.append(4);
        DialpadButtonsModel model(nullptr);
        model.setSourceModel(rows.model());
        model.sort(0, Qt::AscendingOrder);

        const QHash<int, QByteArray> names = model.roleNames();
        QCOMPARE(names.value(DialpadButtonsModel::IsDefaultActionRole), QByteArray("isDefaultAction"));
        QCOMPARE(names.value(KActionRole), QByteArray("action"));
        // The source has 5 before 4, so finding the text of 4 in row 0 shows that the other roles
        // move with the sorted row.
        QCOMPARE(model.index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("action 4"));
        QCOMPARE(model.index(1, 0).data(Qt::DisplayRole).toString(), QStringLiteral("action 5"));
    }

    // A source whose rows name no action gives no buttons, and says why.
    void sourceWithoutActionRole()
    {
        QStandardItemModel plain;
        plain.appendRow(new QStandardItem(QStringLiteral("Call")));
        // The watch starts before setSourceModel, because the message is expected from the moment
        // the source is attached.
        TestSupport::LogWatch log;
        DialpadButtonsModel model(nullptr);
        model.setSourceModel(&plain);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(log.texts(4).contains(
            QStringLiteral("role >= 0 failed. Returning from failed assertion with return value")));
    }

    // Order and default follow when actions come and go.
    void followsChangingActions()
    {
        ActionRows rows;
        rows.append(6);
        rows.append(5);
        DialpadButtonsModel model(nullptr);
        model.setSourceModel(rows.model());
        model.sort(0, Qt::AscendingOrder);
        QCOMPARE(ids(model), (QList<int>{6, 5}));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        rows.append(4);
        // The new action changes the place of the old ones too: {6, 5} becomes {5, 4, 6}. The
        // comparison is retried because the model recounts its buttons in a queued step.
        QTRY_COMPARE(ids(model), (QList<int>{5, 4, 6}));
        QCOMPARE(defaults(model), (QList<bool>{false, true, false}));

        rows.model()->removeRow(rows.rowOf(5));
        QTRY_COMPARE(ids(model), (QList<int>{4, 6}));
        // The recount queued by the removal has run: what follows is the next removal's alone.
        QCoreApplication::processEvents();
        // Signals from the earlier steps would satisfy told() as well, so they are dropped before
        // the removal under test.
        changed.clear();
        rows.model()->removeRow(rows.rowOf(4));
        QTRY_COMPARE(defaults(model), (QList<bool>{true}));
        // Views learn that the remaining button became the default.
        const auto told = [&changed] {
            // The third argument of dataChanged is the list of changed roles. The flag has to be
            // named in it: a signal with an empty list, which Qt reads as a change of every role,
            // does not count here.
            for (const QList<QVariant>& signal : qAsConst(changed)) {
                if (signal.at(2).value<QVector<int>>().contains(DialpadButtonsModel::IsDefaultActionRole))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(told());
    }

    // Over the platform's provider: the desk-phone action, which this service hides, gets no button.
    void platformProvider()
    {
        Orq::Actions::Provider provider(nullptr, true, nullptr);
        provider.setAcceptedActions({3, 4, 6, 5, 18, 19}, false);
        // The provider does hold action 6, so its absence from the buttons below comes from being
        // hidden and not from being unknown.
        QVERIFY(provider.getActionById(6));
        DialpadButtonsModel model(nullptr);
        model.setSourceModel(&provider);
        model.sort(0, Qt::AscendingOrder);
        QCOMPARE(ids(model), (QList<int>{4, 5}));
        QCOMPARE(defaults(model), (QList<bool>{true, false}));

        // Here the hidden 6 must not be counted. If it were, 6 and 5 would be two buttons without
        // a call and neither would be the default; as it is, 5 stands alone and gets the flag. The
        // checks are not retried, so the model has to be up to date when setAcceptedActions
        // returns.
        provider.setAcceptedActions({3, 6, 5}, false);
        QCOMPARE(ids(model), (QList<int>{5}));
        QCOMPARE(defaults(model), (QList<bool>{true}));
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestDialpad)
#include "tst_dialpad.moc"
