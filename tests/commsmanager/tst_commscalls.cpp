// Calls of the simulated service: how their states move and when the library ends their sessions.
#include "../common/testmain.h"

#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using Orq::Controllers::CommsSessionController;
using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;

namespace {
const QString KPeer = QStringLiteral("peer@demo.quorvandel.example");
}

class TestCommsCalls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CommunicationSession*>(); }

    // The user's commands are accepted only where the call's state allows them.
    void userCommands_data()
    {
        QTest::addColumn<bool>("incoming");
        QTest::addColumn<QString>("commands");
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
        QTest::newRow("held twice") << true << "answer,hold,hold"
                                    << "110" << int(CallBase::Held);
        QTest::newRow("outgoing cannot be answered here") << false << "answer,decline"
                                                          << "00" << int(CallBase::Calling);
        QTest::newRow("hang up while calling") << false << "hangUp"
                                               << "1" << int(CallBase::Ended);
        QTest::newRow("ended is final") << true << "decline,answer,hangUp"
                                        << "100" << int(CallBase::Ended);
    }

    void userCommands()
    {
        QFETCH(bool, incoming);
        QFETCH(QString, commands);
        QFETCH(QString, accepted);
        QFETCH(int, finalState);

        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
        CommsSessionController* comms = session.commsSessionController();
        comms->setPeerAnswerDelay(-1);
        if (incoming)
            comms->simulateIncomingCall(KPeer);
        else
            comms->createCall(KPeer, false);
        CallBase* call = comms->sessions().constLast()->getCall().data();
        QSignalSpy states(call, &CallBase::callStateChanged);

        QString results;
        for (const QString& command : commands.split(QLatin1Char(','))) {
            bool ok = false;
            QVERIFY(QMetaObject::invokeMethod(call, command.toLatin1().constData(), Q_RETURN_ARG(bool, ok)));
            results += ok ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(results, accepted);
        QCOMPARE(call->getCallState(), finalState);
        QCOMPARE(states.count(), accepted.count(QLatin1Char('1')));
    }

    // The far end answers an outgoing call by itself after the delay, or when a driver says so.
    void peerAnswers()
    {
        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
        CommsSessionController* comms = session.commsSessionController();
        comms->setPeerAnswerDelay(30);
        comms->createCall(KPeer, false);
        CommunicationSession* outgoing = comms->sessions().constLast();
        QVERIFY(!outgoing->getHasAssociatedFirstCall()); // tied to the session a moment later
        QCOMPARE(outgoing->getCall()->getCallState(), int(CallBase::Calling));
        QTRY_VERIFY(outgoing->getHasAssociatedFirstCall());
        QTRY_COMPARE(outgoing->getCall()->getCallState(), int(CallBase::Connected));
        QVERIFY(!comms->simulatePeerAnswer(outgoing)); // already answered

        comms->setPeerAnswerDelay(-1);
        comms->createCall(QStringLiteral("+15550123"), true);
        CommunicationSession* second = comms->sessions().constLast();
        QTest::qWait(60);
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
        QPointer<CommunicationSession> incoming = comms->simulateIncomingCall(KPeer);
        QSignalSpy states(incoming.data(), &CommunicationSession::sessionStateChanged);
        if (withChat) {
            QCOMPARE(comms->simulateIncomingChat(KPeer, QStringLiteral("hello")), incoming.data());
            QCOMPARE(incoming->getState(), uint(CommunicationSession::Call | CommunicationSession::Chat));
            QVERIFY(incoming->getChat());
            QCOMPARE(states.takeFirst().mid(1), QVariantList({2u, 3u, true, false}));
        }
        QSignalSpy removed(comms, &CommsSessionController::sessionRemoved);
        QSignalSpy aboutToGo(incoming.data(), &CommunicationSession::aboutToBeDestroyed);
        QPointer<CallBase> call = incoming->getCall().data();
        QVERIFY(call->answer());
        QVERIFY(byPeer ? comms->simulatePeerHangUp(incoming) : call->hangUp());
        QCOMPARE(call->getCallState(), int(CallBase::Ended));
        // The call is still the session's while it announces its end.
        QVERIFY(incoming);
        QCOMPARE(incoming->getCall().data(), call.data());

        QTRY_VERIFY(call.isNull());
        if (withChat) {
            QVERIFY(incoming);
            QCOMPARE(incoming->getState(), uint(CommunicationSession::Chat));
            QCOMPARE(states.size(), 1);
            QCOMPARE(states.first().mid(1, 2), QVariantList({3u, 1u}));
            QVERIFY(!incoming->getCall());
            QCOMPARE(removed.size(), 0);
        } else {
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
                connect(created, &CommunicationSession::sessionStateChanged, this,
                    [&](CommunicationSession*, uint from, uint to) {
                        seen << QStringLiteral("%1->%2").arg(from).arg(to);
                    });
            });
        comms->simulateIncomingChat(KPeer, QStringLiteral("hi"));
        comms->createCall(QStringLiteral("bob@demo.quorvandel.example"), false);
        comms->simulateIncomingChat(QStringLiteral("bob@demo.quorvandel.example"), QStringLiteral("and"));
        QCOMPARE(seen, QStringList({"created 1 1 0", "created 2 0 0", "2->3"}));
        QVERIFY(comms->sessions().constFirst()->getChat());
        QCOMPARE(comms->sessions().constFirst()->getChat()->parent(), comms->sessions().constFirst());
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestCommsCalls)
#include "tst_commscalls.moc"
