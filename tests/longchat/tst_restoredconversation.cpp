// The conversation the simulated service restores into a new chat: its local times name the same
// instants as its UTC times, with the system's offset of each instant, on both sides of a
// daylight-saving change.
#include "../common/testmain.h"

#include <Orq/Data/Message.h>
#include <Orq/Simulation/Directory.h>

#include <QDateTime>
#include <QtTest>

#include <ctime>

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
};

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
    const QVector<Orq::Data::Message::Data> messages = Orq::Simulation::restoredConversation(peer, count);
    QCOMPARE(messages.size(), count);
    // The newest came a minute ago, the others 55 seconds apart before it.
    const qint64 newest = messages.constLast().utcTime.toMSecsSinceEpoch();
    QVERIFY(qAbs(QDateTime::currentMSecsSinceEpoch() - 60 * 1000 - newest) < 5000);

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

SOFTPHONE_TEST_MAIN_CORE(TestRestoredConversation)
#include "tst_restoredconversation.moc"
