// The session limit's rules, on the service's own objects: which session gives way when one arrives
// at the limit, and what becomes of the messages of a chat the limit closes.
#include "../../common/testmain.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/Message.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using Orq::Actions::CommsSessionWatcherEnabler;
using Orq::Controllers::CommsSessionController;
using Orq::Controllers::CommunicationSession;
using Orq::Sessions::SessionManagerBase;

namespace {

const QDateTime KStart(QDate(2024, 3, 4), QTime(9, 0));
// No session was closed.
const int KNone = -1;

// A signed-in session with a few contacts, and a watcher that keeps its limit as the program does.
struct LimitFixture
{
    SessionManagerBase session{QStringLiteral("alice@demo.quorvandel.example")};
    CommsSessionWatcherEnabler watcher;
    CommsSessionController* comms = session.commsSessionController();

    LimitFixture()
    {
        for (int i = 0; i < 8; ++i) {
            Orq::Contacts::ContactInfo info;
            info.displayName = QStringLiteral("Contact %1").arg(i);
            info.imAddress = contact(i);
            session.contactsManager()->addContact(info, nullptr);
        }
        watcher.watch(comms);
        QObject::connect(&watcher, &CommsSessionWatcherEnabler::commsSessionsLimitExceeded, comms,
            &CommsSessionController::makeRoomFor);
    }

    static QString contact(int i) { return QStringLiteral("contact%1@demo.quorvandel.example").arg(i); }
    static QString stranger(int i) { return QStringLiteral("stranger%1@elsewhere.example").arg(i); }

    // The session a letter stands for, the i-th of its row: s a stranger's chat, c a contact's chat,
    // r a stranger's chat the user answered, o the user's own chat with a stranger, k a stranger's
    // call, g a chat room. Each one's message comes a minute after the one before.
    CommunicationSession* open(QChar kind, int i)
    {
        const QDateTime sent = KStart.addSecs(60 * i);
        switch (kind.unicode()) {
        case 's':
            return comms->simulateIncomingChat(stranger(i), QStringLiteral("hello"), sent);
        case 'c':
            return comms->simulateIncomingChat(contact(i), QStringLiteral("hello"), sent);
        case 'r': {
            CommunicationSession* session = comms->simulateIncomingChat(stranger(i), QStringLiteral("hello"), sent);
            session->getChat()->sendMessage(QStringLiteral("hi, who is it?"));
            return session;
        }
        case 'o':
            comms->createChat(stranger(i));
            return comms->sessions().constLast();
        case 'k':
            return comms->simulateIncomingCall(stranger(i));
        case 'g':
            return comms->simulateIncomingRoomChat(QStringLiteral("room%1@rooms.elsewhere.example").arg(i),
                QStringLiteral("Plans"), stranger(i), QStringLiteral("hello"));
        default:
            return nullptr;
        }
    }
};

} // namespace

class TestSessionLimitRule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CommunicationSession*>(); }

    // The row's sessions fill the limit; one more arrives. closed names which one the limit closed
    // (by its place, the arriving one last), or none.
    void whoGivesWay_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QChar>("arriving");
        QTest::addColumn<QString>("later");
        QTest::addColumn<int>("closed");

        QTest::newRow("stranger's chat among strangers") << "ss" << QChar('s') << "" << 2;
        QTest::newRow("stranger's chat among contacts") << "cc" << QChar('s') << "" << 2;
        QTest::newRow("contact's chat: oldest idle stranger") << "css" << QChar('c') << "" << 1;
        QTest::newRow("contact's chat: quiet longest, not opened first") << "css" << QChar('c') << "1" << 2;
        QTest::newRow("contact's chat: an answered stranger stays") << "rs" << QChar('c') << "" << 1;
        QTest::newRow("contact's chat: only answered strangers") << "rr" << QChar('c') << "" << 2;
        QTest::newRow("contact's chat: only contacts") << "cc" << QChar('c') << "" << 2;
        QTest::newRow("contact's chat: rooms are not closed") << "g" << QChar('c') << "" << 1;
        QTest::newRow("call: idle stranger makes room") << "cs" << QChar('k') << "" << 1;
        QTest::newRow("call rings over the limit") << "cc" << QChar('k') << "" << KNone;
        QTest::newRow("call: the user's own chat stays") << "o" << QChar('k') << "" << KNone;
        QTest::newRow("call: another call stays") << "k" << QChar('k') << "" << KNone;
        QTest::newRow("user's own chat: idle stranger makes room") << "cs" << QChar('o') << "" << 1;
    }

    void whoGivesWay()
    {
        QFETCH(QString, open);
        QFETCH(QChar, arriving);
        QFETCH(QString, later);
        QFETCH(int, closed);
        LimitFixture f;
        f.watcher.setLimit(open.size());

        QList<QPointer<CommunicationSession>> sessions;
        for (int i = 0; i < open.size(); ++i)
            sessions << f.open(open.at(i), i);
        // The sessions at these places hear from their peers again, after all the others.
        for (const QChar place : later) {
            const int i = place.digitValue();
            f.comms->simulateIncomingChat(
                sessions.at(i)->address(), QStringLiteral("still there?"), KStart.addSecs(60 * (open.size() + 1 + i)));
        }
        QCOMPARE(f.comms->sessions().size(), open.size());
        QVERIFY(!f.watcher.isEnabled());

        QSignalSpy turnedAway(f.comms, &CommsSessionController::chatTurnedAway);
        sessions << f.open(arriving, open.size());
        for (int i = 0; i < sessions.size(); ++i) {
            QVERIFY2(sessions.at(i), qPrintable(QString::number(i)));
            QVERIFY2(sessions.at(i)->hasEnded() == (i == closed), qPrintable(QString::number(i)));
        }
        QCOMPARE(f.comms->sessions().size(), closed == KNone ? open.size() + 1 : open.size());
        QCOMPARE(turnedAway.size(), closed == KNone ? 0 : 1);
        if (closed != KNone)
            QCOMPARE(turnedAway.at(0).at(0).toString(), sessions.at(closed)->address());
        // The limit still holds: nothing new may start, and the banner that says so stays.
        QVERIFY(!f.watcher.isEnabled());
    }

    // Strangers flood the user past the limit, each writing twice: each chat closes as it arrives,
    // the limit never lifts, and what each wrote waits, unread and in order, for the next chat with
    // that stranger, whether the user opens it or the stranger writes again.
    void turnedAwayMessagesWait_data()
    {
        QTest::addColumn<bool>("userOpens");
        QTest::newRow("the user opens the chat") << true;
        QTest::newRow("the stranger writes again") << false;
    }

    void turnedAwayMessagesWait()
    {
        QFETCH(bool, userOpens);
        LimitFixture f;
        const int limit = 3;
        const int strangers = 40;
        const int flooder = 7;
        f.watcher.setLimit(limit);
        for (int i = 0; i < limit; ++i)
            f.open('c', i);
        QSignalSpy limitLifted(&f.watcher, &Orq::Actions::Enabler::enable);
        QSignalSpy turnedAway(f.comms, &CommsSessionController::chatTurnedAway);

        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < strangers; ++i)
                f.comms->simulateIncomingChat(LimitFixture::stranger(i),
                    QStringLiteral("message %1 of %2").arg(round).arg(i), KStart.addSecs(60 * (round * strangers + i)));
        }
        QCOMPARE(f.comms->sessions().size(), limit);
        for (const CommunicationSession* session : f.comms->sessions())
            QVERIFY2(session->address().startsWith(QLatin1String("contact")), qPrintable(session->address()));
        QCOMPARE(turnedAway.size(), 2 * strangers);
        QCOMPARE(turnedAway.constLast().at(1).toString(), LimitFixture::stranger(strangers - 1));
        QCOMPARE(limitLifted.size(), 0);

        f.comms->endSession(f.comms->sessions().constFirst());
        QVERIFY(f.watcher.isEnabled());
        QStringList expected{QStringLiteral("message 0 of 7"), QStringLiteral("message 1 of 7")};
        if (userOpens) {
            f.comms->createChat(LimitFixture::stranger(flooder));
        } else {
            f.comms->simulateIncomingChat(LimitFixture::stranger(flooder), QStringLiteral("anyone?"));
            expected << QStringLiteral("anyone?");
        }
        CommunicationSession* reopened = f.comms->sessions().constLast();
        QCOMPARE(reopened->address(), LimitFixture::stranger(flooder));
        QCOMPARE(f.comms->sessions().size(), limit);
        QCOMPARE(f.watcher.isEnabled(), false);
        QStringList unread;
        for (const Orq::Data::Message::Data& message : reopened->getChat()->getChatModel()->getUnreadMessages())
            unread << message.text;
        QCOMPARE(unread, expected);
        QCOMPARE(
            reopened->getChat()->getChatModel()->getMessages().constFirst().localTime, KStart.addSecs(60 * flooder));

        // Delivered once: the next chat with the stranger starts without them.
        f.comms->endSession(reopened);
        f.comms->createChat(LimitFixture::stranger(flooder));
        QCOMPARE(f.comms->sessions().constLast()->getChat()->getChatModel()->getUnreadMessageCount(), 0);
    }

    // One stranger writes on and on while the limit turns each chat away: the service holds the
    // newest messages only, so a flood cannot grow its store without end.
    void heldMessagesAreBounded()
    {
        LimitFixture f;
        f.watcher.setLimit(1);
        f.open('c', 0);
        const int extra = 20;
        const int sent = CommsSessionController::KHeldMessagesPerPeer + extra;
        for (int i = 0; i < sent; ++i)
            f.comms->simulateIncomingChat(
                LimitFixture::stranger(1), QStringLiteral("flood %1").arg(i), KStart.addSecs(i));
        QCOMPARE(f.comms->sessions().size(), 1);

        f.comms->endSession(f.comms->sessions().constFirst());
        f.comms->createChat(LimitFixture::stranger(1));
        const QVector<Orq::Data::Message::Data> unread
            = f.comms->sessions().constLast()->getChat()->getChatModel()->getUnreadMessages();
        QCOMPARE(unread.size(), CommsSessionController::KHeldMessagesPerPeer);
        QCOMPARE(unread.constFirst().text, QStringLiteral("flood %1").arg(extra));
        QCOMPARE(unread.constLast().text, QStringLiteral("flood %1").arg(sent - 1));
    }

    // Strangers flood the user past the limit, writing round after round: the service holds no more
    // than its bounds per peer, in peers and in all, and reports each peer's messages it lets go, so
    // that what it reports and what it delivers add up to what the strangers wrote.
    void floodIsBoundedAndCounted_data()
    {
        QTest::addColumn<int>("strangers");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("droppedMessages");
        QTest::addColumn<int>("droppedPeople");

        QTest::newRow("1000 strangers, once each") << 1000 << 1 << 500 << 500;
        QTest::newRow("one stranger over the peer's bound") << 1 << 120 << 20 << 1;
        QTest::newRow("60 strangers over the whole bound") << 60 << 90 << 429 << 5;
    }

    void floodIsBoundedAndCounted()
    {
        QFETCH(int, strangers);
        QFETCH(int, rounds);
        QFETCH(int, droppedMessages);
        QFETCH(int, droppedPeople);
        LimitFixture f;
        f.watcher.setLimit(1);
        f.open('c', 0);
        QSignalSpy dropped(f.comms, &CommsSessionController::heldMessagesDropped);

        for (int round = 0; round < rounds; ++round) {
            for (int i = 0; i < strangers; ++i)
                f.comms->simulateIncomingChat(LimitFixture::stranger(i), QStringLiteral("message %1").arg(round));
        }
        QCOMPARE(f.comms->sessions().size(), 1);
        int reported = 0;
        QSet<QString> people;
        for (const QList<QVariant>& report : qAsConst(dropped)) {
            reported += report.at(1).toInt();
            people.insert(report.at(0).toString());
        }
        QCOMPARE(reported, droppedMessages);
        QCOMPARE(people.size(), droppedPeople);

        f.comms->endSession(f.comms->sessions().constFirst());
        int delivered = 0;
        int heldPeers = 0;
        for (int i = 0; i < strangers; ++i) {
            f.comms->createChat(LimitFixture::stranger(i));
            CommunicationSession* session = f.comms->sessions().constLast();
            QCOMPARE(session->address(), LimitFixture::stranger(i));
            const int unread = session->getChat()->getChatModel()->getUnreadMessageCount();
            QVERIFY(unread <= CommsSessionController::KHeldMessagesPerPeer);
            delivered += unread;
            heldPeers += unread > 0 ? 1 : 0;
            f.comms->endSession(session);
        }
        QVERIFY(delivered <= CommsSessionController::KHeldMessages);
        QVERIFY(heldPeers <= CommsSessionController::KHeldPeers);
        QCOMPARE(delivered + reported, strangers * rounds);
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestSessionLimitRule)
#include "tst_sessionlimitrule.moc"
