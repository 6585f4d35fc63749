/*
 * Checks how the actions of a provider follow the selected contacts, the running sessions and the
 * configuration. All tests but the group one build a Fixture, where a factory over a session
 * manager creates the provider and a contact source feeds it. A triggered action runs from the
 * provider to a new session in the controller, and Recorder copies the signals sent on the way; a
 * call requested during another call stops at a confirmation first. Separate tests cover the
 * model, filter and source built over running sessions, and the rules for groups, which need only
 * a configuration.
 */
#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionsProviderFactory.h>
#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Helper.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/ActiveCommsFilter.h>
#include <Orq/Models/ActiveCommsModel.h>
#include <Orq/Models/Roles.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModelTester>
#include <QScopedPointer>

#include "testmain.h"

using namespace Orq;

namespace {

// Makes a broken model contract fail the running test instead of only being logged.
constexpr auto kReportToQtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

// A session with one stored contact (chat and call addresses) and a provider over a contact source.
struct Fixture
{
    // The contact is stored before the provider exists, and the source is attached last and still
    // empty, so a test starts with nothing selected. The six accepted actions are the only ones
    // that getActionById is asked for without a null check in the tests that keep this list.
    Fixture()
        : session(QStringLiteral("tester"))
        , factory(&session, nullptr)
        , source(nullptr, nullptr)
    {
        Contacts::ContactInfo info;
        info.displayName = QStringLiteral("Ann Lee");
        info.imAddress = QStringLiteral("ann.lee@xyz.de");
        info.phoneNumber = QStringLiteral("+1 555 0120");
        ann = session.contactsManager()->addContact(info, nullptr);
        provider = factory.createActionsProvider(&factory, true);
        provider->setAcceptedActions(
            {Actions::Action::Chat, Actions::Action::Call, Actions::Action::VekCall, Actions::Action::VideoCall,
                Actions::Action::ViewProfile, Actions::Action::EditProfile},
            false);
        provider->setActionSource(&source);
    }
    Controllers::CommsSessionController* controller() const { return session.commsSessionController(); }

    // The declaration order matters: the factory is built from the address of the session, so the
    // session must come first. Members are destroyed in reverse, so the source and the factory go
    // before it.
    Sessions::SessionManagerBase session;
    Actions::ActionsProviderFactory factory;
    Actions::ContactSourceComposite source;
    // Set in the constructor body, as is the contact below; the fixture deletes neither of them.
    Actions::Provider* provider;
    Contacts::IContact* ann;
};

// The signals of a provider carry references, which QSignalSpy cannot hold.
struct Recorder
{
    // Both lambdas capture this and no context object limits the connections, so a Recorder must
    // stay at its address and the provider must not emit once it is gone.
    explicit Recorder(Actions::Provider* provider)
    {
        // Appending stores a copy, so the record stays readable after the referenced data has
        // ended or changed.
        QObject::connect(provider, &Actions::Provider::actionTriggered,
            [this](Actions::ActionData& data, Actions::Source&) { triggered.append(data); });
        QObject::connect(provider, &Actions::Provider::actionConfirmationRequired,
            [this](Actions::Action& action, Actions::ActionData& data) {
                // Keeps the address rather than a copy, so that a test can compare it with the
                // provider's own action and trigger that same object later.
                askedAction = &action;
                asked.append(data);
            });
    }
    QVector<Actions::ActionData> triggered;
    QVector<Actions::ActionData> asked;
    // Stays null until a confirmation is asked for.
    Actions::Action* askedAction = nullptr;
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, each time with fresh local objects.
class TestOrqActions : public QObject
{
    Q_OBJECT

private slots:
    void acceptedActions_data();
    void acceptedActions();
    void enabledFollowsSource();
    void notOfferedForSelection_data();
    void notOfferedForSelection();
    void triggerPerforms_data();
    void triggerPerforms();
    void confirmationWhileCallActive_data();
    void confirmationWhileCallActive();
    void activeCommsModel();
    void enabledForGroup_data();
    void enabledForGroup();
};

void TestOrqActions::acceptedActions_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<bool>("appendDefaults");
    QTest::addColumn<QList<int>>("expected");

    // The ids are deliberately not in ascending order (6 before 5), so a provider that sorted them
    // would fail.
    QTest::newRow("only the given, in order")
        << QList<int>{3, 4, 6, 5, 18, 19} << false << QList<int>{3, 4, 6, 5, 18, 19};
    // Given 18 and 4, these stay in front and the defaults follow; neither of the two turns up
    // again in the appended part.
    QTest::newRow("defaults appended without repeats")
        << QList<int>{18, 4} << true << (QList<int>{18, 4} + QList<int>{3, 5, 12, 15, 16, 17, 23});
    // 999 yields no row at all rather than an empty one, so two requested ids leave one row.
    QTest::newRow("unknown ids left out") << QList<int>{4, 999} << false << QList<int>{4};
    // The sets every selection popup of the program asks for.
    const QList<int> popupCommon{4, 3, 5, 18, 19, 20, 29, 30, 8, 31, 32, 9, 13, 14};
    const QList<int> popupContacts{6, 10, 15, 12, 16, 17, 21, 22, 23, 1, 2};
    // 14 common and 11 contact ids must give 25 rows; an id the provider does not know would be
    // dropped and make the lists differ.
    QTest::newRow("contact popup") << popupCommon + popupContacts << false << popupCommon + popupContacts;
    QTest::newRow("active communications popup") << popupCommon + QList<int>{7} << false << popupCommon + QList<int>{7};
    // Relies on the ids being contiguous from AnswerCall to OpenUrl. An id added after OpenUrl is
    // not covered until the upper bound is moved.
    QList<int> everyId;
    for (int id = Actions::ActionIds::AnswerCall; id <= Actions::ActionIds::OpenUrl; ++id)
        everyId << id;
    QTest::newRow("every platform id") << everyId << false << everyId;
}

void TestOrqActions::acceptedActions()
{
    QFETCH(QList<int>, ids);
    QFETCH(bool, appendDefaults);
    QFETCH(QList<int>, expected);

    Fixture f;
    // Attached while the provider still holds the fixture's six actions, so replacing that list
    // with the row's ids is checked for correct model signals too.
    QAbstractItemModelTester tester(f.provider, kReportToQtTest);
    f.provider->setAcceptedActions(ids, appendDefaults);
    QCOMPARE(f.provider->acceptedActions(), expected);
    QCOMPARE(f.provider->rowCount(), expected.size());
    for (int row = 0; row < expected.size(); ++row) {
        const QModelIndex index = f.provider->index(row, 0);
        QCOMPARE(index.data(Actions::Provider::ActionIdRole).toInt(), expected.at(row));
        // Compares pointers: the view's row and the lookup by id must lead to the same action
        // object, not to equal copies.
        QCOMPARE(
            index.data(Actions::Provider::ActionRole).value<QObject*>(), f.provider->getActionById(expected.at(row)));
        QVERIFY(!index.data(Actions::Provider::TextRole).toString().isEmpty());
    }
    // An unknown id gives null, even in the row that asked for 999 to be accepted.
    QVERIFY(!f.provider->getActionById(999));
}

void TestOrqActions::notOfferedForSelection_data()
{
    QTest::addColumn<int>("id");
    for (int id :
        {Actions::ActionIds::AnswerCallFromPhone, Actions::ActionIds::JoinHangout, Actions::ActionIds::EndAllCalls,
            Actions::ActionIds::EndAllChats, Actions::ActionIds::Conference, Actions::ActionIds::Transfer})
        QTest::addRow("%d", id) << id;
}

// Known to the provider, but a selection of contacts never gets them from this service.
void TestOrqActions::notOfferedForSelection()
{
    QFETCH(int, id);
    Fixture f;
    // Call is accepted as a control. It must become enabled for the same contact, which shows that
    // the other action is off by its own rule and not because the selection had no effect.
    f.provider->setAcceptedActions({Actions::Action::Call, id}, false);
    f.source.setContacts({f.ann});
    const Actions::Action* action = f.provider->getActionById(id);
    // Ends the test on null, before the pointer is used below.
    QVERIFY(action);
    QVERIFY(f.provider->getActionById(Actions::Action::Call)->isEnabled());
    QVERIFY(!action->isEnabled());
    QVERIFY(!action->isVisible());
}

void TestOrqActions::enabledFollowsSource()
{
    Fixture f;
    // Looks the action up on every call, so each check reads the current state. The id must be
    // among the accepted ones, as the result is used without a null check.
    auto enabled = [&f](int id) { return f.provider->getActionById(id)->isEnabled(); };
    QVERIFY(!enabled(Actions::Action::Call));

    // A free-standing contact with a typed number can be called, not chatted with.
    QScopedPointer<Contacts::IContact> typed(f.session.contactsManager()->createContact(-1));
    // The id -1 marks a contact that is not in the stored list; the test owns it through the
    // scoped pointer.
    QCOMPARE(typed->getId(), -1);
    f.source.addContact(typed.data());
    // Being selected is not enough: the contact has no number yet.
    QVERIFY(!enabled(Actions::Action::Call));
    // The contact is already in the source and the source is not touched again, so the change of
    // the property alone has to reach the action.
    typed->setContactProperty(Contacts::IContact::CallableNumber, QStringLiteral("+1 555 0177"));
    QVERIFY(enabled(Actions::Action::Call));
    QVERIFY(!enabled(Actions::Action::Chat));
    QVERIFY(!enabled(Actions::Action::EditProfile));

    f.source.setContacts({f.ann});
    QVERIFY(enabled(Actions::Action::Chat));
    QVERIFY(enabled(Actions::Action::VideoCall));
    QVERIFY(!f.provider->getActionById(Actions::Action::VekCall)->isVisible());
    // A kept contact's profile opens for viewing and editing; a read-only list takes no edits.
    QVERIFY(f.provider->getActionById(Actions::Action::ViewProfile)->isVisible());
    QVERIFY(enabled(Actions::Action::ViewProfile));
    QVERIFY(enabled(Actions::Action::EditProfile));
    // The same contact is set again after each switch of the read-only state, so the actions are
    // evaluated anew and the test does not depend on the switch being noticed by itself.
    f.session.contactsManager()->setReadOnly(true);
    f.source.setContacts({f.ann});
    QVERIFY(enabled(Actions::Action::ViewProfile));
    QVERIFY(!enabled(Actions::Action::EditProfile));
    f.session.contactsManager()->setReadOnly(false);
    f.source.setContacts({f.ann});

    // Too many sessions: no action may start another.
    f.factory.getCommsSessionWatcherEnabler()->setLimit(1);
    // One chat reaches the limit of 1. The selection stays as it was, so Chat and Call, enabled
    // until now, must turn off because of the session count alone.
    f.controller()->createChat(QStringLiteral("someone@xyz.de"));
    QVERIFY(!enabled(Actions::Action::Chat));
    QVERIFY(!enabled(Actions::Action::Call));
}

void TestOrqActions::triggerPerforms_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<uint>("state");
    QTest::addColumn<QString>("address");

    QTest::newRow("chat") << int(Actions::Action::Chat) << uint(Controllers::CommunicationSession::Chat)
                          << QStringLiteral("ann.lee@xyz.de");
    // The contact also has a phone number, yet the expected address is the chat address: the call
    // prefers it.
    QTest::newRow("call") << int(Actions::Action::Call) << uint(Controllers::CommunicationSession::Call)
                          << QStringLiteral("ann.lee@xyz.de");
    QTest::newRow("video call") << int(Actions::Action::VideoCall) << uint(Controllers::CommunicationSession::Call)
                                << QStringLiteral("ann.lee@xyz.de");
}

// Covers the direct path: with no call active, the action runs at once, reports confirm state 0
// and never asks.
void TestOrqActions::triggerPerforms()
{
    QFETCH(int, id);
    QFETCH(uint, state);
    QFETCH(QString, address);

    Fixture f;
    f.source.setContacts({f.ann});
    Recorder recorder(f.provider);
    f.provider->triggerAction(id);
    QCOMPARE(recorder.asked.size(), 0);
    QCOMPARE(recorder.triggered.size(), 1);
    QCOMPARE(recorder.triggered.at(0).getId(), id);
    QCOMPARE(recorder.triggered.at(0).getConfirmState(), 0);
    // Must hold before first() is used, which is not allowed on an empty list.
    QCOMPARE(f.controller()->sessions().size(), 1);
    Controllers::CommunicationSession* session = f.controller()->sessions().first();
    // Tests only the expected bits, so a session may carry further state flags.
    QCOMPARE(session->getState() & state, state);
    QCOMPARE(session->address(), address);
    // Call and video call expect the same state flag, so only this check tells them apart.
    if (id == Actions::Action::VideoCall)
        QVERIFY(session->getCall()->isVideo());

    // A disabled action does nothing.
    f.source.setContacts({});
    f.provider->triggerAction(id);
    // Both counts stay at 1: the ignored trigger neither opens a session nor sends a signal.
    QCOMPARE(f.controller()->sessions().size(), 1);
    QCOMPARE(recorder.triggered.size(), 1);
}

void TestOrqActions::confirmationWhileCallActive_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("asks");

    QTest::newRow("call asks") << int(Actions::Action::Call) << true;
    QTest::newRow("video call asks") << int(Actions::Action::VideoCall) << true;
    // A chat does not put the call on hold.
    QTest::newRow("chat does not") << int(Actions::Action::Chat) << false;
}

// Follows the confirm state through a request: 1 while the question is open, 2 once the answer has
// run. The session count shows the same, staying at 1 until the answer and then going to 2.
void TestOrqActions::confirmationWhileCallActive()
{
    QFETCH(int, id);
    QFETCH(bool, asks);

    Fixture f;
    f.controller()->createCall(QStringLiteral("+1 555 0199"), false);
    // Without an active call no question would be due, so this guards the meaning of the rest.
    QVERIFY(f.controller()->hasActiveCall());
    f.source.setContacts({f.ann});

    Recorder recorder(f.provider);
    f.provider->triggerAction(id);
    if (!asks) {
        QVERIFY(recorder.asked.isEmpty());
        // The running call plus the new chat, opened without a question.
        QCOMPARE(f.controller()->sessions().size(), 2);
        return;
    }
    // Also proves that the signal arrived, since the recorded pointer starts as null and is used
    // below.
    QCOMPARE(recorder.askedAction, f.provider->getActionById(id));
    QCOMPARE(recorder.asked.size(), 1);
    QCOMPARE(recorder.asked.at(0).getConfirmState(), 1);
    // The request is announced as pending, so that the window keeps its search text.
    QCOMPARE(recorder.triggered.size(), 1);
    QCOMPARE(recorder.triggered.at(0).getConfirmState(), 1);
    QCOMPARE(f.controller()->sessions().size(), 1);

    // The answer comes later, after the selection moved on: the request's data is what runs.
    f.source.setContacts({});
    // Goes to the action itself with the stored data, because the provider's selection is now
    // empty and a trigger by id would do nothing. The data is passed on still in state 1; the
    // action moves it to 2.
    recorder.askedAction->trigger(recorder.asked.at(0));
    QCOMPARE(f.controller()->sessions().size(), 2);
    QCOMPARE(f.controller()->sessions().last()->address(), QStringLiteral("ann.lee@xyz.de"));
    QCOMPARE(recorder.triggered.size(), 2);
    QCOMPARE(recorder.triggered.at(1).getConfirmState(), 2);
}

void TestOrqActions::activeCommsModel()
{
    Fixture f;
    Models::ActiveCommsModel model(f.controller(), nullptr);
    // Both testers are attached while there are no sessions, so the insertions and the later
    // removal are checked as they happen.
    QAbstractItemModelTester tester(&model, kReportToQtTest);
    Models::ActiveCommsFilter filter(nullptr);
    filter.setSourceModel(&model);
    QAbstractItemModelTester filterTester(&filter, kReportToQtTest);
    QSignalSpy count(&model, &Models::ActiveCommsModel::countChanged);

    // The chat uses the stored contact's address, so its row can be matched to a contact, while
    // the call comes from 0199, which is not the stored number 0120.
    f.controller()->createChat(QStringLiteral("ann.lee@xyz.de"));
    Controllers::CommunicationSession* call = f.controller()->simulateIncomingCall(QStringLiteral("+1 555 0199"));
    QCOMPARE(model.count(), 2);
    // One signal for each session added.
    QCOMPARE(count.count(), 2);
    const QModelIndex first = model.index(0, 0);
    QCOMPARE(first.data(Models::ItemKindRole).toInt(), int(Models::KindActiveComm));
    QCOMPARE(first.data(Models::ContactRole).value<QObject*>(), f.ann);
    QCOMPARE(first.data(Models::DisplayNameRole).toString(), QStringLiteral("Ann Lee"));
    // Rows follow the order of creation: the chat is row 0 and the call row 1.
    QCOMPARE(model.index(1, 0).data(Models::SessionRole).value<QObject*>(), call);
    QCOMPARE(filter.rowCount(), 2);

    Actions::ActiveCommsSourceComposite source(nullptr, 0, nullptr);
    source.setSessions(f.controller()->sessions());
    // Two sessions give one contact, as the unknown caller adds none.
    QCOMPARE(source.contacts(), QList<Contacts::IContact*>{f.ann});

    // The source was handed its list once and gets no new one, so it has to drop the ended session
    // by itself, just as the model and the filter do.
    f.controller()->endSession(call);
    QCOMPARE(model.count(), 1);
    QCOMPARE(filter.rowCount(), 1);
    QCOMPARE(source.sessions().size(), 1);
}

// Each row lists the settings switched on; the others keep their defaults. Rows come largely in
// pairs that differ in one setting, to show which one the action depends on.
void TestOrqActions::enabledForGroup_data()
{
    using Config = Orq::Configuration::ConfigId;
    using Ids = Orq::Actions::ActionIds;
    QTest::addColumn<int>("actionId");
    QTest::addColumn<QList<int>>("trueValues");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("group chat") << int(Ids::Chat) << QList<int>{Config::Chat} << true;
    QTest::newRow("group chat without chat") << int(Ids::Chat) << QList<int>{Config::SoftphoneCalls} << false;
    QTest::newRow("conference") << int(Ids::Call) << QList<int>{Config::SoftphoneCalls} << true;
    // Desk phone calls do not stand in for softphone calls: Call stays off here, while the same
    // setting enables VekCall below.
    QTest::newRow("conference without calls here") << int(Ids::Call) << QList<int>{Config::DeskPhoneCalls} << false;
    QTest::newRow("video conference") << int(Ids::VideoCall) << QList<int>{Config::SoftphoneCalls, Config::VideoCalls}
                                      << true;
    // Softphone calls alone are not enough; the row above adds VideoCalls and gets the action.
    QTest::newRow("video conference without video")
        << int(Ids::VideoCall) << QList<int>{Config::SoftphoneCalls} << false;
    QTest::newRow("desk phone conference") << int(Ids::VekCall) << QList<int>{Config::DeskPhoneCalls} << true;
    // Off even with both chat and calls switched on, so it is the group that rules it out.
    QTest::newRow("profile of a group") << int(Ids::ViewProfile) << QList<int>{Config::Chat, Config::SoftphoneCalls}
                                        << false;
}

void TestOrqActions::enabledForGroup()
{
    QFETCH(int, actionId);
    QFETCH(QList<int>, trueValues);
    QFETCH(bool, enabled);
    Orq::Configuration::Config config;
    for (int id : trueValues)
        config.setValue(id, true);
    QCOMPARE(Orq::Actions::Helper(&config).isEnabledForGroup(actionId, true, false, false), enabled);
    // Without a configuration nothing works on a group.
    QVERIFY(!Orq::Actions::Helper(nullptr).isEnabledForGroup(actionId));
}

// The moc file is included after the class because the Q_OBJECT class is declared in this source
// file and not in a header; without it the meta-object code would be missing at link time.
SOFTPHONE_TEST_MAIN_CORE(TestOrqActions)
#include "tst_orqactions.moc"
