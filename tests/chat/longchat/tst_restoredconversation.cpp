// The conversation the simulated service restores into a new chat: its local times name the same
// instants as its UTC times, with the system's offset of each instant, on both sides of a
// daylight-saving change; and the chat's store, which makes a long one's older messages only as
// they are read, lists every message once in time order whatever is read or added first.
#include "../../common/testmain.h"

#include <Orq/Data/Message.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Simulation/Directory.h>

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <utility>

class TestRestoredConversation : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        qunsetenv("TZ");
        tzset();
    }

    void localTimesFollowTheSystemZone_data();
    void localTimesFollowTheSystemZone();
    void storeListsTheWholeConversation_data();
    void storeListsTheWholeConversation();
};

namespace {

const QString KRestoredPeer = QStringLiteral("ann@demo.example");

QString textAt(const Orq::Models::ChatModel& chat, int row)
{
    return chat.index(row).data(Orq::Models::ChatModel::PlainTextRole).toString();
}

QDateTime timeAt(const Orq::Models::ChatModel& chat, int row)
{
    return chat.index(row).data(Orq::Models::ChatModel::TimeRole).toDateTime();
}

} // namespace

void TestRestoredConversation::localTimesFollowTheSystemZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("changes");
    // A year and a bit of messages 55 seconds apart: two changes where the clocks change.
    QTest::newRow("clocks that change") << QByteArray("Europe/Berlin") << 2;
    QTest::newRow("clocks that do not") << QByteArray("Etc/UTC") << 0;
    QTest::newRow("an offset of its own") << QByteArray("XYZ-05:30") << 0;
}

void TestRestoredConversation::localTimesFollowTheSystemZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, changes);
    qputenv("TZ", zone);
    tzset();
    const int count = 600000;
    const QString peer = QStringLiteral("ann@demo.example");
    // The clock is read on both sides of the making, so that however long that takes the newest
    // message's time is checked against the moment the conversation was made.
    const qint64 madeFrom = QDateTime::currentMSecsSinceEpoch();
    const QVector<Orq::Data::Message::Data> messages = Orq::Simulation::restoredConversation(peer, count);
    const qint64 madeTo = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(messages.size(), count);
    // The newest came a minute ago (in whole seconds), the others 55 seconds apart before it.
    const qint64 newest = messages.constLast().utcTime.toMSecsSinceEpoch();
    const qint64 minute = 60 * 1000;
    QVERIFY2(newest >= madeFrom / 1000 * 1000 - minute && newest <= madeTo - minute,
        qPrintable(QStringLiteral("newest %1 made between %2 and %3").arg(newest).arg(madeFrom).arg(madeTo)));

    // Read the system's offset where it changes, on both sides, and every thousandth message.
    int seenChanges = 0;
    for (int i = 0; i < count; ++i) {
        const Orq::Data::Message::Data& message = messages.at(i);
        QCOMPARE(message.utcTime.timeSpec(), Qt::UTC);
        const bool changed = i > 0 && message.localTime.offsetFromUtc() != messages.at(i - 1).localTime.offsetFromUtc();
        if (changed)
            ++seenChanges;
        if (!changed && i % 1000 != 0 && i != count - 1)
            continue;
        for (int j : {i - 1, i}) {
            if (j < 0)
                continue;
            const Orq::Data::Message::Data& checked = messages.at(j);
            const qint64 sent = checked.utcTime.toMSecsSinceEpoch();
            QCOMPARE(sent, newest - qint64(count - 1 - j) * 55 * 1000);
            QCOMPARE(checked.localTime.toMSecsSinceEpoch(), sent);
            QCOMPARE(checked.localTime.offsetFromUtc(), QDateTime::fromMSecsSinceEpoch(sent).offsetFromUtc());
        }
    }
    QCOMPARE(seenChanges, changes);
}

void TestRestoredConversation::storeListsTheWholeConversation_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("readFirst");
    // Where a message sent by the user goes among the restored ones, -1 for none.
    QTest::addColumn<int>("sentAfter");
    // The messages from there on are all the user's own.
    QTest::addColumn<int>("ownFrom");
    const int none = 10000;
    QTest::newRow("newest rows read") << "rows" << 9990 << -1 << none;
    QTest::newRow("oldest row read first") << "rows" << 0 << -1 << none;
    QTest::newRow("a row in the middle read first") << "rows" << 4321 << -1 << none;
    QTest::newRow("a new message") << "rows" << 9990 << 9999 << none;
    QTest::newRow("a message older than those made") << "rows" << 9990 << 17 << none;
    QTest::newRow("every message asked for") << "messages" << 0 << -1 << none;
    QTest::newRow("older history shown") << "history" << 0 << -1 << none;
    QTest::newRow("restored into a chat with a message") << "nonempty" << 0 << -1 << none;
    QTest::newRow("the peer's newest message far back") << "messages" << 0 << -1 << 50;
}

// Each row's message is the conversation's own, in time order, and the restored ones are read
// without one counted unread.
void TestRestoredConversation::storeListsTheWholeConversation()
{
    QFETCH(QString, what);
    QFETCH(int, readFirst);
    QFETCH(int, sentAfter);
    QFETCH(int, ownFrom);
    const int count = 10000;
    const Orq::Models::ChatModel::MessageMaker restored = Orq::Simulation::conversationMaker(KRestoredPeer, count);
    auto conversation = [restored, ownFrom](int i) {
        Orq::Data::Message::Data message = restored(i);
        if (i >= ownFrom) {
            message.direction = Orq::Data::Message::Outgoing;
            message.sender.clear();
        }
        return message;
    };
    QVector<Orq::Data::Message::Data> expected;
    for (int i = 0; i < count; ++i)
        expected.append(conversation(i));
    int made = 0;
    auto counted = [&made, conversation](int i) {
        ++made;
        return conversation(i);
    };

    Orq::Models::ChatModel chat;
    if (what == QLatin1String("nonempty")) {
        Orq::Data::Message::Data first = expected.constFirst();
        first.text = QStringLiteral("before the restored ones");
        first.utcTime = first.utcTime.addSecs(-1);
        first.localTime = first.localTime.addSecs(-1);
        chat.addMessage(first);
        expected.prepend(first);
    }
    QSignalSpy inserted(&chat, &Orq::Models::ChatModel::rowsInserted);
    QSignalSpy received(&chat, &Orq::Models::ChatModel::lastMessageReceivedChanged);
    chat.restoreMessages(count, counted);
    QCOMPARE(chat.rowCount(), expected.size());
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(received.count(), 1);
    auto peers = std::find_if(expected.crbegin(), expected.crend(),
        [](const Orq::Data::Message::Data& message) { return message.direction == Orq::Data::Message::Incoming; });
    QVERIFY(peers != expected.crend());
    QCOMPARE(chat.getLastMessageReceived(), peers->localTime);
    QCOMPARE(chat.getUnreadMessageCount(), 0);
    if (what == QLatin1String("rows")) {
        QVERIFY2(made < count / 2, qPrintable(QStringLiteral("%1 messages made on restoring").arg(made)));
        QCOMPARE(textAt(chat, readFirst), expected.at(readFirst).text);
        QCOMPARE(timeAt(chat, readFirst), expected.at(readFirst).utcTime);
    }
    // From here on every change is checked; the tester reads every row at once.
    QAbstractItemModelTester tester(&chat, QAbstractItemModelTester::FailureReportingMode::QtTest);
    if (sentAfter >= 0) {
        Orq::Data::Message::Data sent;
        sent.text = QStringLiteral("sent by the user");
        sent.utcTime = expected.at(sentAfter).utcTime.addSecs(1);
        chat.addMessage(sent);
        expected.insert(sentAfter + 1, sent);
        QCOMPARE(textAt(chat, sentAfter + 1), sent.text);
    }
    if (what == QLatin1String("messages")) {
        const QVector<Orq::Data::Message::Data> messages = chat.getMessages();
        QCOMPARE(messages.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(messages.at(i).text, expected.at(i).text);
            QCOMPARE(messages.at(i).utcTime, expected.at(i).utcTime);
        }
    }
    if (what == QLatin1String("history")) {
        Orq::Data::Message::Data old = expected.constFirst();
        old.text = QStringLiteral("from an earlier session");
        old.utcTime = old.utcTime.addDays(-1);
        old.localTime = old.localTime.addDays(-1);
        chat.setHistory({old});
        chat.getMessagesFrom(Orq::Models::ChatModel::AllHistory);
        expected.prepend(old);
    }
    QCOMPARE(chat.rowCount(), expected.size());
    for (int row = 0; row < expected.size(); ++row) {
        QCOMPARE(textAt(chat, row), expected.at(row).text);
        QCOMPARE(timeAt(chat, row), expected.at(row).utcTime);
    }
    QCOMPARE(chat.getUnreadMessageCount(), 0);
}

SOFTPHONE_TEST_MAIN_CORE(TestRestoredConversation)
#include "tst_restoredconversation.moc"
