// Calls of the simulated service: how their states move, when the library ends their sessions, and
// that nothing it ends is deleted while one of its signals is still being delivered.
#include "../../common/testmain.h"

#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/FTAdapter.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/FTModel.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QMetaObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using Orq::Controllers::CommsSessionController;
using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;

namespace {
// Several tests use this address for both a call and a chat, because an incoming chat from a peer
// who already has a session joins that session. A test that needs a second session uses another
// address.
const QString KPeer = QStringLiteral("peer@demo.quorvandel.example");
}

// The tests share no state beyond the registered meta type: each builds its own session manager or
// model on the stack. Many follow one pattern: a QPointer watches an object, the checks right
// after the triggering call prove that it is still there, and a QTRY_VERIFY then lets the event
// loop run until it is deleted. Moving a check across that wait changes what it proves.
class TestCommsCalls : public QObject
{
    Q_OBJECT

private slots:
    // Signal spies store arguments through the meta-type system, so the session pointer type is
    // registered before the first spy is made. endedAgainWhileEnding reads such a pointer back out
    // of a spy.
    void initTestCase() { qRegisterMetaType<CommunicationSession*>(); }

    // The user's commands are accepted only where the call's state allows them.
    void userCommands_data()
    {
        QTest::addColumn<bool>("incoming");
        QTest::addColumn<QString>("commands");
        // One digit for each command, in the same order: 1 where the call returned true, 0 where
        // it refused.
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<int>("finalState");

        QTest::newRow("answer incoming") << true << "answer"
                                         << "1" << int(CallBase::Connected);
        QTest::newRow("decline incoming") << true << "decline"
                                          << "1" << int(CallBase::Ended);
        QTest::newRow("hold and resume") << true << "answer,hold,resume"
                                         << "111" << int(CallBase::Connected);
        QTest::newRow("nothing to hold while ringing") << true << "hold,resume"
                                                       << "00" << int(CallBase::Ringing);
        // The second hold is refused and leaves the call held. The expected "110" therefore also
        // stands for two state changes, not three.
        QTest::newRow("held twice") << true << "answer,hold,hold"
                                    << "110" << int(CallBase::Held);
        QTest::newRow("outgoing cannot be answered here") << false << "answer,decline"
                                                          << "00" << int(CallBase::Calling);
        QTest::newRow("hang up while calling") << false << "hangUp"
                                               << "1" << int(CallBase::Ended);
        QTest::newRow("ended is final") << true << "decline,answer,hangUp"
                                        << "100" << int(CallBase::Ended);
    }

    // Runs the comma-separated commands on a fresh call and builds a string of their results, so
    // one comparison shows which command was wrongly accepted or refused.
    void userCommands()
    {
        QFETCH(bool, incoming);
        QFETCH(QString, commands);
        QFETCH(QString, accepted);
        QFETCH(int, finalState);

        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
        CommsSessionController* comms = session.commsSessionController();
        // With -1 the far end does not answer by itself, so an outgoing call stays in Calling
        // while the commands run.
        comms->setPeerAnswerDelay(-1);
        if (incoming)
            comms->simulateIncomingCall(KPeer);
        else
            comms->createCall(KPeer, false);
        CallBase* call = comms->sessions().constLast()->getCall().data();
        // The spy is made after the call exists, so it counts the changes caused by the commands
        // and not those of the call's creation.
        QSignalSpy states(call, &CallBase::callStateChanged);

        QString results;
        for (const QString& command : commands.split(QLatin1Char(','))) {
            bool ok = false;
            // The commands are called by name, so each must be an invokable method of CallBase
            // that returns bool. QVERIFY fails on a misspelt name or another return type, whereas
            // a refused command merely leaves ok false.
            QVERIFY(QMetaObject::invokeMethod(call, command.toLatin1().constData(), Q_RETURN_ARG(bool, ok)));
            results += ok ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(results, accepted);
        QCOMPARE(call->getCallState(), finalState);
        // An accepted command announces exactly one state change and a refused one announces none:
        // "answer,hold,resume" with "111" must give three signals, "hold,resume" with "00" none.
        QCOMPARE(states.count(), accepted.count(QLatin1Char('1')));
    }

    // The far end answers an outgoing call by itself after the delay, or when a driver says so.
    void peerAnswers()
    {
        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
        CommsSessionController* comms = session.commsSessionController();
        const int answerDelay = 30;
        comms->setPeerAnswerDelay(answerDelay);
        comms->createCall(KPeer, false);
        CommunicationSession* outgoing = comms->sessions().constLast();
        // No event has been processed since the call was placed, so this shows that the answer
        // does not come from inside createCall().
        QCOMPARE(outgoing->getCall()->getCallState(), int(CallBase::Calling));
        QTRY_COMPARE(outgoing->getCall()->getCallState(), int(CallBase::Connected));
        QVERIFY(!comms->simulatePeerAnswer(outgoing)); // already answered

        comms->setPeerAnswerDelay(-1);
        comms->createCall(QStringLiteral("+15550123"), true);
        CommunicationSession* second = comms->sessions().constLast();
        QSignalSpy secondStates(second->getCall().data(), &CallBase::callStateChanged);
        // A far end answering by itself with the delay of before would do so before a call placed
        // after it with that delay is answered.
        comms->setPeerAnswerDelay(answerDelay);
        // The delay that counts is the one set when a call is placed: the second call was placed
        // under -1 and must stay unanswered although the delay is now 30. The third call serves as
        // the clock for that check.
        comms->createCall(QStringLiteral("+15550124"), false);
        CommunicationSession* third = comms->sessions().constLast();
        QTRY_COMPARE(third->getCall()->getCallState(), int(CallBase::Connected));
        QVERIFY(secondStates.isEmpty());
        QCOMPARE(second->getCall()->getCallState(), int(CallBase::Calling));
        QVERIFY(comms->simulatePeerAnswer(second));
        QCOMPARE(second->getCall()->getCallState(), int(CallBase::Connected));
    }

    // A call that ends takes a call-only session with it; a session with a chat goes on without it.
    void endOfCall_data()
    {
        QTest::addColumn<bool>("withChat");
        QTest::addColumn<bool>("byPeer");
        QTest::newRow("call only, user hangs up") << false << false;
        QTest::newRow("call only, peer hangs up") << false << true;
        QTest::newRow("with chat, user hangs up") << true << false;
        QTest::newRow("with chat, peer hangs up") << true << true;
    }

    void endOfCall()
    {
        QFETCH(bool, withChat);
        QFETCH(bool, byPeer);

        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
        CommsSessionController* comms = session.commsSessionController();
        // Held by a QPointer because the session itself is deleted in the call-only rows.
        QPointer<CommunicationSession> incoming = comms->simulateIncomingCall(KPeer);
        QSignalSpy states(incoming.data(), &CommunicationSession::sessionStateChanged);
        if (withChat) {
            // The chat comes from the caller's own address, so the controller must return the
            // existing session instead of creating another.
            QCOMPARE(comms->simulateIncomingChat(KPeer, QStringLiteral("hello")), incoming.data());
            QCOMPARE(incoming->getState(), uint(CommunicationSession::Call | CommunicationSession::Chat));
            QVERIFY(incoming->getChat());
            // mid(1) drops the session pointer, leaving the old state 2 (call), the new state 3
            // (call and chat) and two flags. takeFirst() also empties the spy, so that the size
            // check further down counts just the change made by the call's end.
            QCOMPARE(states.takeFirst().mid(1), QVariantList({2u, 3u, true, false}));
        }
        QSignalSpy removed(comms, &CommsSessionController::sessionRemoved);
        QSignalSpy aboutToGo(incoming.data(), &CommunicationSession::aboutToBeDestroyed);
        QPointer<CallBase> call = incoming->getCall().data();
        QVERIFY(call->answer());
        // Both ways of ending must return true and lead to the same result; the expectations below
        // depend on withChat alone.
        QVERIFY(byPeer ? comms->simulatePeerHangUp(incoming) : call->hangUp());
        QCOMPARE(call->getCallState(), int(CallBase::Ended));
        // The call is still the session's while it announces its end.
        QVERIFY(incoming);
        // Still the same turn of the event loop: receivers of the call's end can reach the call
        // through its session, so the session may not drop it before the announcement is over.
        QCOMPARE(incoming->getCall().data(), call.data());

        QTRY_VERIFY(call.isNull());
        if (withChat) {
            QVERIFY(incoming);
            QCOMPARE(incoming->getState(), uint(CommunicationSession::Chat));
            QCOMPARE(states.size(), 1);
            // The session moves once, from 3 (call and chat) to 1 (chat). Only these two arguments
            // are compared.
            QCOMPARE(states.first().mid(1, 2), QVariantList({3u, 1u}));
            QVERIFY(!incoming->getCall());
            QCOMPARE(removed.size(), 0);
        } else {
            // Checked without a further wait: a call-only session must be gone by the time its
            // call is seen to be gone.
            QVERIFY(incoming.isNull());
            QCOMPARE(aboutToGo.size(), 1);
            QCOMPARE(removed.size(), 1);
            QVERIFY(comms->sessions().isEmpty());
        }
    }

    // A session is announced before its state moves, and a chat made for it is its child.
    void creationComesFirst()
    {
        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
        CommsSessionController* comms = session.commsSessionController();
        QStringList seen;
        connect(comms, &CommsSessionController::sessionCreated, this,
            [&](CommunicationSession* created, bool incoming, Orq::Utils::ContactCardModes::Mode mode) {
                seen << QStringLiteral("created %1 %2 %3").arg(created->getState()).arg(incoming).arg(int(mode));
                // Connected from inside the announcement, so any state change that follows it
                // lands in the same list and the order of the two can be compared.
                connect(created, &CommunicationSession::sessionStateChanged, this,
                    [&](CommunicationSession*, uint from, uint to) {
                        seen << QStringLiteral("%1->%2").arg(from).arg(to);
                    });
            });
        comms->simulateIncomingChat(KPeer, QStringLiteral("hi"));
        comms->createCall(QStringLiteral("bob@demo.quorvandel.example"), false);
        comms->simulateIncomingChat(QStringLiteral("bob@demo.quorvandel.example"), QStringLiteral("and"));
        // The first chat is created with state 1, incoming, mode 0. The call to bob is created
        // with state 2, not incoming. Bob's chat then joins that call's session, which gives
        // "2->3" and no third "created" entry.
        QCOMPARE(seen, QStringList({"created 1 1 0", "created 2 0 0", "2->3"}));
        QVERIFY(comms->sessions().constFirst()->getChat());
        // As a child in Qt's object tree, the chat is deleted together with its session.
        QCOMPARE(comms->sessions().constFirst()->getChat()->parent(), comms->sessions().constFirst());
    }

    // A receiver of sessionCreated ends the new session (as the session limit does): the receivers
    // after it still find the session, ended, and it goes on the next turn.
    void endedWhileAnnounced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("incoming chat") << "incoming chat";
        QTest::newRow("outgoing chat") << "outgoing chat";
        QTest::newRow("outgoing call") << "outgoing call";
        QTest::newRow("incoming call") << "incoming call";
    }

    void endedWhileAnnounced()
    {
        QFETCH(QString, kind);
        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
        CommsSessionController* comms = session.commsSessionController();
        // A delay of 0 makes the far end's answer due as early as possible, so an answer that was
        // not cancelled would have its chance during the wait at the end.
        comms->setPeerAnswerDelay(0);
        // This connection must come before the next one: Qt calls directly connected receivers in
        // the order they were connected, so the session has already ended when the recording
        // receiver sees it.
        connect(comms, &CommsSessionController::sessionCreated, comms, &CommsSessionController::endSession);
        QStringList later;
        QPointer<CommunicationSession> created;
        connect(comms, &CommsSessionController::sessionCreated, this, [&](CommunicationSession* announced) {
            created = announced;
            // The record reads address, "ended" or "open", then 1 or 0 for whether the controller
            // still lists the session. The expected "ended 0" means that it is already off the
            // list while its creation is still being announced.
            later << QStringLiteral("%1 %2 %3")
                         .arg(announced->address(), announced->hasEnded() ? "ended" : "open")
                         .arg(comms->sessions().contains(announced));
        });
        QSignalSpy removed(comms, &CommsSessionController::sessionRemoved);

        if (kind == QLatin1String("incoming chat"))
            comms->simulateIncomingChat(KPeer, QStringLiteral("hi"));
        else if (kind == QLatin1String("outgoing chat"))
            comms->createChat(KPeer);
        else if (kind == QLatin1String("outgoing call"))
            comms->createCall(KPeer, false);
        else
            comms->simulateIncomingCall(KPeer);

        QCOMPARE(later, QStringList({KPeer + QStringLiteral(" ended 0")}));
        QCOMPARE(removed.size(), 1);
        QVERIFY(comms->sessions().isEmpty());
        // The QPointer still being set shows that the ended session outlives the call that created
        // it. Deleting it at once would leave the later receivers, and the creating method itself,
        // with a dangling pointer.
        QVERIFY(created);
        if (created->getCall())
            QCOMPARE(created->getCall()->getCallState(), int(CallBase::Ended));
        // Nothing the service had planned for it (telling it ready, the peer's answer) happens.
        QSignalSpy ready(comms, &CommsSessionController::sessionReady);
        QTRY_VERIFY(created.isNull());
        QCOMPARE(ready.size(), 0);
        // The deletion on the later turn must not announce the removal a second time.
        QCOMPARE(removed.size(), 1);
    }

    // The session is ended again from inside its own end (the call's end, its announcement):
    // it is announced and removed once, and nothing reads it after it went.
    void endedAgainWhileEnding_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("the call's end") << "closed";
        QTest::newRow("its announcement") << "aboutToBeDestroyed";
        QTest::newRow("its removal") << "sessionRemoved";
    }

    void endedAgainWhileEnding()
    {
        QFETCH(QString, from);
        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
        CommsSessionController* comms = session.commsSessionController();
        QPointer<CommunicationSession> incoming = comms->simulateIncomingCall(KPeer);
        comms->simulateIncomingChat(QStringLiteral("other@demo.quorvandel.example"), QStringLiteral("hi"));
        // The lambda holds its own QPointer copy, which turns null if the session is deleted, so
        // it can run at any stage of the end. It ends the same session again and then all others,
        // which also changes the controller's list while the outer endSession() is still running.
        auto again = [comms, incoming] {
            if (incoming)
                comms->endSession(incoming);
            comms->endAllSessions();
        };
        if (from == QLatin1String("closed"))
            connect(incoming->getCall().data(), &CallBase::closed, this, again);
        else if (from == QLatin1String("aboutToBeDestroyed"))
            connect(incoming.data(), &CommunicationSession::aboutToBeDestroyed, this, again);
        else
            connect(comms, &CommsSessionController::sessionRemoved, this, again);
        QSignalSpy aboutToGo(incoming.data(), &CommunicationSession::aboutToBeDestroyed);
        QSignalSpy removed(comms, &CommsSessionController::sessionRemoved);
        // Kept for comparing addresses with the spy's records, without reading the session.
        CommunicationSession* const ending = incoming.data();

        comms->endSession(incoming);
        QCOMPARE(aboutToGo.size(), 1);
        // Two removals: the session under test, and the chat with the other peer that
        // endAllSessions() takes along.
        QCOMPARE(removed.size(), 2);
        int removals = 0;
        // Counted by pointer, since a total of two could also come from one session removed twice.
        // The order is left open: when the hook is sessionRemoved, the nested removal reaches this
        // spy before the outer one does.
        for (const QList<QVariant>& args : qAsConst(removed))
            removals += args.at(0).value<CommunicationSession*>() == ending ? 1 : 0;
        QCOMPARE(removals, 1);
        QVERIFY(comms->sessions().isEmpty());
        QTRY_VERIFY(incoming.isNull());
    }

    // A receiver of the call's own state change replaces the session's call: the call lives until
    // its signals are delivered, the session no longer hears it, and it goes on the next turn.
    void callReplacedWhileItSignals()
    {
        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
        CommsSessionController* comms = session.commsSessionController();
        CommunicationSession* incoming = comms->simulateIncomingCall(KPeer);
        QPointer<CallBase> call = incoming->getCall().data();
        // Runs inside answer(), between the call's state change and its opened signal. If
        // setCall() deleted the old call directly, answer() would go on in a destroyed object.
        connect(call.data(), &CallBase::callStateChanged, incoming, [incoming] { incoming->setCall(nullptr); });
        QSignalSpy opened(call.data(), &CallBase::opened);
        QSignalSpy sessionOpened(incoming, &CommunicationSession::opened);

        QVERIFY(call->answer());
        QCOMPARE(opened.size(), 1);
        // The call still emits opened, but the session must not pass it on, as setCall(nullptr)
        // has already cut the link between them.
        QCOMPARE(sessionOpened.size(), 0);
        QVERIFY(!incoming->getCall());
        QCOMPARE(call->getCallState(), int(CallBase::Connected));
        QTRY_VERIFY(call.isNull());
        // Taking the call away with setCall() does not end the session, unlike the end of the call
        // itself in a call-only session.
        QCOMPARE(comms->sessions(), QList<CommunicationSession*>({incoming}));
    }

    // A participant that leaves is no longer listed, but whoever holds it may still read it until
    // the turn is over.
    void participantLeavesAfterTheTurn()
    {
        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
        CommunicationSession* chat = session.commsSessionController()->simulateIncomingChat(KPeer, "hi");
        Orq::Models::CommsSessionParticipants* members = chat->getChat()->getParticipants();
        members->addParticipants({KPeer, QStringLiteral("bob@demo.quorvandel.example")});
        // A copy of the list, holding plain pointers: removing a participant from the model does
        // not shorten it, and it does not keep the participants alive.
        const QList<Orq::Data::CommsSessionParticipant*> held = members->getParticipants();
        QCOMPARE(held.size(), 2);
        // The later checks count on KPeer being the first of the two, and bob the one that
        // remains.
        QPointer<Orq::Data::CommsSessionParticipant> leaving = held.first();
        QStringList seen;
        connect(members, &Orq::Models::CommsSessionParticipants::participantRemoved, this, [&](const QString& name) {
            // The list this receiver was handed before still reads.
            for (const Orq::Data::CommsSessionParticipant* participant : held)
                seen << participant->address();
            seen << name;
        });

        members->removeParticipant(
            KPeer, Orq::Data::CommsSessionParticipant::Member, Orq::Data::CommsSessionParticipant::LeftByThemselves);
        QVERIFY(leaving);
        // The receiver first walks the old list, giving KPeer and bob, and then adds the name from
        // the signal, KPeer again. Had the participant been deleted before the signal, the first
        // read would touch freed memory.
        QCOMPARE(seen, QStringList({KPeer, QStringLiteral("bob@demo.quorvandel.example"), KPeer}));
        QCOMPARE(members->getParticipants(), QList<Orq::Data::CommsSessionParticipant*>({held.last()}));
        QVERIFY(!members->find(KPeer));
        QTRY_VERIFY(leaving.isNull());
    }

    // The transfers' history is deleted from inside a transfer's own state change: the transfer
    // still announces what follows, and goes on the next turn.
    void transfersClearedWhileOneSignals()
    {
        Orq::Models::FTModel model;
        QPointer<Orq::Data::FTAdapter> ft = new Orq::Data::FTAdapter(
            QStringLiteral("1"), QStringLiteral("notes.txt"), 10, Orq::Data::FTAdapter::Incoming, KPeer);
        model.addTransfer(ft);
        // Being a direct connection, this clears the history in the middle of reject(), before the
        // transfer has emitted transferRejected.
        connect(ft.data(), &Orq::Data::FTAdapter::stateChanged, &model, &Orq::Models::FTModel::deleteHistory);
        QSignalSpy rejected(ft.data(), &Orq::Data::FTAdapter::transferRejected);

        ft->reject(Orq::Data::FTAdapter::RejectDeclined);
        QCOMPARE(rejected.size(), 1);
        // The model is empty at once, and getLastFt() no longer hands out the transfer; only the
        // object's deletion waits for the event loop.
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.getLastFt());
        QTRY_VERIFY(ft.isNull());
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestCommsCalls)
#include "tst_commscalls.moc"
