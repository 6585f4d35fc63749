/*
 * Checks how SessionStateWatcherEnabler turns the state of one kind of sub-session, together with
 * the session's reconnecting flag, into a single enabled value. The cases first read that value
 * right after construction, then follow it through changes reported by the session's signals, and
 * then through the two ways of passing it on, to an aggregator or directly to an object. Each test
 * builds its own session before the watcher, so no state carries over between cases.
 */
#include "testmain.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Menu/session_state_watcher_enabler.h"

#include <Orq/Sessions/SessionManagerBase.h>

#include <QAction>

using Orq::Sessions::SessionManagerBase;
using Orq::Sessions::SubSession;
using Utils::SessionStateWatcherEnabler;

namespace {
// Sub-session setup of a case: -1 for none, else the state the sub-session starts in.
const int None = -1;
} // namespace

class TestSessionWatcher : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row of the _data slot with the same name, so the two names
    // must stay paired.
    void stateAtConstruction_data();
    void stateAtConstruction();
    void followsSession_data();
    void followsSession();
    void connectAggregator();
    void connectObject();
    void nullSession();
};

void TestSessionWatcher::stateAtConstruction_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subSessionState");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("sip connected") << 0 << int(SubSession::Connected) << true << true;
    QTest::newRow("sip connecting") << 0 << int(SubSession::Connecting) << true << false;
    QTest::newRow("sip connected, reconnecting") << 0 << int(SubSession::Connected) << false << false;
    // An absent sub-session counts as enabled for this kind, whereas the row below with one
    // present but disconnected expects disabled.
    QTest::newRow("xmpp absent") << 1 << None << true << true;
    QTest::newRow("xmpp absent, reconnecting") << 1 << None << false << false;
    QTest::newRow("xmpp disconnected") << 1 << int(SubSession::Disconnected) << true << false;
    QTest::newRow("vek connected") << 2 << int(SubSession::Connected) << true << true;
}

void TestSessionWatcher::stateAtConstruction()
{
    QFETCH(int, type);
    QFETCH(int, subSessionState);
    QFETCH(bool, online);
    QFETCH(bool, enabled);

    SessionManagerBase session(QStringLiteral("alice"));
    // Connections of the other kinds are up, so that only the watched one decides.
    for (int other = 0; other < 3; ++other) {
        if (other != type)
            session.addSubSession(SubSession::Type(other), SubSession::Connected);
    }
    // With None nothing is added for the watched kind, so the watcher meets a session that lacks
    // it.
    if (subSessionState != None)
        session.addSubSession(SubSession::Type(type), SubSession::State(subSessionState));
    session.setReconnecting(!online);

    // Built only after the session is fully set up, so the value must come from reading the
    // current state, not from a signal.
    SessionStateWatcherEnabler watcher(&session, SessionStateWatcherEnabler::Type(type), nullptr);
    QCOMPARE(watcher.isSessionEnabled(), enabled);
}

void TestSessionWatcher::followsSession_data()
{
    // Steps: "s<type><state>" moves a sub-session, "r1"/"r0" starts/ends reconnecting.
    // Expected: the sessionEnabled values emitted, in order.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QVariantList>("emitted");
    QTest::addColumn<bool>("finalState");

    // Starting disabled, s01 changes nothing, the first s03 emits true and the repeated s03 emits
    // nothing.
    QTest::newRow("watched connects") << QStringList{"s01", "s03", "s03"} << QVariantList{true} << true;
    QTest::newRow("watched drops") << QStringList{"s03", "s04", "s01"} << QVariantList{true, false} << false;
    QTest::newRow("other kind connects") << QStringList{"s13", "s23"} << QVariantList{} << false;
    QTest::newRow("reconnecting while connected")
        << QStringList{"s03", "r1", "r0", "r0"} << QVariantList{true, false, true} << true;
    // While r1 holds, s03 alone emits nothing; true comes only once r0 ends the reconnecting.
    QTest::newRow("connects while reconnecting") << QStringList{"r1", "s03", "r0"} << QVariantList{true} << true;
    QTest::newRow("state between idle states") << QStringList{"s01", "s02", "s04"} << QVariantList{} << false;
}

void TestSessionWatcher::followsSession()
{
    QFETCH(QStringList, steps);
    QFETCH(QVariantList, emitted);
    QFETCH(bool, finalState);

    SessionManagerBase session(QStringLiteral("alice"));
    // Steps look up sub-sessions by their type digit, so all three kinds must exist before any
    // step runs.
    for (int type = 0; type < 3; ++type)
        session.addSubSession(SubSession::Type(type), SubSession::Idle);
    SessionStateWatcherEnabler watcher(&session, SessionStateWatcherEnabler::ESipSession, nullptr);
    QVERIFY(!watcher.isSessionEnabled());

    QVariantList seen;
    // A failed QCOMPARE in here leaves only the lambda, so the remaining steps still run.
    connect(&watcher, &SessionStateWatcherEnabler::sessionEnabled, [&](bool value) {
        seen << value;
        // The announced state is already the watcher's own.
        QCOMPARE(watcher.isSessionEnabled(), value);
    });
    // Reported as the platform reports them, repeats included.
    for (const QString& step : qAsConst(steps)) {
        if (step.startsWith(QLatin1Char('s'))) {
            // Emitting the signal directly lets a repeated state through; "s13" reports state 3
            // for type 1.
            emit session.subSessionStateChanged(
                &session, session.getSubSession(step.mid(1, 1).toInt()), SubSession::State(step.mid(2, 1).toInt()));
        } else {
            emit session.reconnectionStateChanged(&session, step == QLatin1String("r1"));
        }
    }
    // Comparing whole lists catches a surplus, missing or misordered emission, which the final
    // state alone would not show.
    QCOMPARE(seen, emitted);
    QCOMPARE(watcher.isSessionEnabled(), finalState);
}

void TestSessionWatcher::connectAggregator()
{
    SessionManagerBase session(QStringLiteral("alice"));
    SubSession* sip = session.addSubSession(SubSession::Sip, SubSession::Connecting);
    SessionStateWatcherEnabler watcher(&session, SessionStateWatcherEnabler::ESipSession, nullptr);

    QAction action(nullptr);
    auto* aggregator = new Utils::AggregationEnabler(&action, true);
    QObject otherVoter;
    // This second vote stays true throughout, so the action going disabled below shows that the
    // watcher's false alone is enough.
    aggregator->setEnabledBySender(true, &otherVoter);
    QVERIFY(action.isEnabled());

    QVERIFY(watcher.connectAggregator(aggregator));
    // Follows at once, before the watcher announces anything.
    QVERIFY(!action.isEnabled());
    sip->setState(SubSession::Connected);
    QVERIFY(action.isEnabled());
    // The sub-session is still connected here, so reconnecting by itself must withdraw the vote.
    session.setReconnecting(true);
    QVERIFY(!action.isEnabled());

    QVERIFY(!watcher.connectAggregator(nullptr));
}

void TestSessionWatcher::connectObject()
{
    SessionManagerBase session(QStringLiteral("alice"));
    SubSession* sip = session.addSubSession(SubSession::Sip, SubSession::Connecting);
    SessionStateWatcherEnabler watcher(&session, SessionStateWatcherEnabler::ESipSession, nullptr);

    QAction action(nullptr);
    QVERIFY(watcher.connectObject(&action));
    // No initial value: the target keeps its state until the next change.
    QVERIFY(action.isEnabled());
    // The action was enabled already, so this step cannot prove delivery; the change to disabled
    // below does.
    sip->setState(SubSession::Connected);
    QVERIFY(action.isEnabled());
    sip->setState(SubSession::Disconnected);
    QVERIFY(!action.isEnabled());

    QVERIFY(!watcher.connectObject(nullptr));
}

void TestSessionWatcher::nullSession()
{
    QObject parent;
    // Uses the kind that counts as enabled when its sub-session is absent, showing that a missing
    // session is treated differently and gives disabled.
    auto* watcher = new SessionStateWatcherEnabler(nullptr, SessionStateWatcherEnabler::EXmppSession, &parent);
    QVERIFY(!watcher->isSessionEnabled());
}

SOFTPHONE_TEST_MAIN_GUI(TestSessionWatcher)
#include "tst_sessionwatcher.moc"
