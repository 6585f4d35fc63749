#include "qtsingleapplication.h"
#include "testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

namespace {

constexpr int kTimeoutMs = 5000;

QtSingleApplication* singleApp()
{
    return static_cast<QtSingleApplication*>(QCoreApplication::instance());
}

// Odd characters on purpose: the id ends up in socket and file names only through a hash.
QString uniqueAppId()
{
    return QStringLiteral("tst/single app:%1 %2")
        .arg(QString::fromLatin1(QTest::currentTestFunction()), QString::fromUtf8(QTest::currentDataTag()));
}

QByteArray header(quint32 length)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(length, bytes.data());
    return bytes;
}

QByteArray frame(const QByteArray& payload)
{
    return header(quint32(payload.size())) + payload;
}

QProcessEnvironment peerEnvironment(const QString& lockDir = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!lockDir.isEmpty())
        env.insert(QStringLiteral("QTSINGLEAPP_LOCK_DIR"), lockDir);
    return env;
}

// A singleapp_peer process, driven through the event loop so that several peers and the
// in-process server all make progress while the test waits.
class Peer
{
public:
    explicit Peer(const QProcessEnvironment& env)
    {
        m_Process.setProcessEnvironment(env);
        m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~Peer()
    {
        if (m_Process.state() != QProcess::NotRunning) {
            m_Process.kill();
            m_Process.waitForFinished();
        }
    }

    void startPrimary(const QString& appId)
    {
        m_Process.start(QStringLiteral(SINGLEAPP_PEER), {QStringLiteral("primary"), appId});
    }

    void startSend(const QString& appId, const QString& message)
    {
        const QByteArray encoded = message.toUtf8().toBase64();
        // Linux refuses a single argument over 128 KiB.
        const bool viaStdin = encoded.size() > 64 * 1024;
        m_Process.start(QStringLiteral(SINGLEAPP_PEER),
            {QStringLiteral("send"), appId, viaStdin ? QStringLiteral("-") : QString::fromLatin1(encoded)});
        if (viaStdin) {
            m_Process.write(encoded);
            m_Process.closeWriteChannel();
        }
    }

    // One line of output without its newline; null when none comes in time.
    QByteArray nextLine(int timeoutMs = kTimeoutMs)
    {
        (void)QTest::qWaitFor(
            [this] { return m_Process.canReadLine() || m_Process.state() == QProcess::NotRunning; }, timeoutMs);
        return m_Process.canReadLine() ? m_Process.readLine().chopped(1) : QByteArray();
    }

    bool finish(int timeoutMs = kTimeoutMs)
    {
        return QTest::qWaitFor([this] { return m_Process.state() == QProcess::NotRunning; }, timeoutMs);
    }

    // -1 when the process crashed or was killed.
    int exitCode() const { return m_Process.exitStatus() == QProcess::NormalExit ? m_Process.exitCode() : -1; }

    QProcess& process() { return m_Process; }

private:
    QProcess m_Process;
};

struct Delivery
{
    QByteArray received; // the primary's line
    QByteArray running;
    QByteArray sent;
    int exitCode = -2;
};

// Runs a sender peer for the message and collects what both sides report.
Delivery deliver(Peer& primary, const QString& appId, const QString& message, const QProcessEnvironment& env)
{
    Peer sender(env);
    sender.startSend(appId, message);
    Delivery result;
    result.received = primary.nextLine();
    if (!sender.finish())
        return result;
    result.running = sender.nextLine();
    result.sent = sender.nextLine();
    result.exitCode = sender.exitCode();
    return result;
}

QString decodeReceived(const QByteArray& line)
{
    const QByteArray utf8 = QByteArray::fromBase64(line.mid(4));
    // The QByteArray overload would stop at a NUL.
    return QString::fromUtf8(utf8.constData(), utf8.size());
}

} // namespace

#define VERIFY_DELIVERED(delivery, message)                                                                            \
    do {                                                                                                               \
        QCOMPARE((delivery).running, QByteArray("RUNNING:1"));                                                         \
        QCOMPARE((delivery).sent, QByteArray("SENT:1"));                                                               \
        QCOMPARE((delivery).exitCode, 0);                                                                              \
        QVERIFY2((delivery).received.startsWith("MSG:"), (delivery).received.left(80).constData());                    \
        QCOMPARE(decodeReceived((delivery).received), (message));                                                      \
    } while (false)

#define STOP_PRIMARY(primary, appId, env)                                                                              \
    do {                                                                                                               \
        const Delivery quit = deliver((primary), (appId), QStringLiteral("quit!"), (env));                             \
        VERIFY_DELIVERED(quit, QStringLiteral("quit!"));                                                               \
        QVERIFY((primary).finish());                                                                                   \
        QCOMPARE((primary).exitCode(), 0);                                                                             \
    } while (false)

class TestSingleApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The malformed-client tests talk to this process's own server.
        QVERIFY(!singleApp()->isRunning());
    }

    void secondInstanceDeliversToPrimary_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("word") << QStringLiteral("activate!");
        QTest::newRow("options") << QStringLiteral("--zorv:abc --ZORV:def");
        QTest::newRow("empty") << QString(QLatin1String(""));
        QTest::newRow("1 MB") << QString(1024 * 1024, QLatin1Char('m'));
        QTest::newRow("embedded NUL") << QString(QLatin1String("a\0b", 3));
        QTest::newRow("non-ASCII") << QString::fromUtf8(u8"Grüße — 日本語 ✓ 🎧 \u00a0end");
    }

    void secondInstanceDeliversToPrimary()
    {
        QFETCH(QString, message);
        const QString appId = uniqueAppId();
        const QProcessEnvironment env = peerEnvironment();

        Peer primary(env);
        primary.startPrimary(appId);
        QCOMPARE(primary.nextLine(), QByteArray("PRIMARY"));

        const Delivery delivery = deliver(primary, appId, message, env);
        VERIFY_DELIVERED(delivery, message);
        STOP_PRIMARY(primary, appId, env);
    }

    void nextStartBecomesPrimaryAfterPrimaryEnds_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("clean exit") << false;
        QTest::newRow("killed") << true;
    }

    void nextStartBecomesPrimaryAfterPrimaryEnds()
    {
        QFETCH(bool, killed);
        QTemporaryDir lockDir;
        QVERIFY(lockDir.isValid());
        const QString appId = uniqueAppId();
        const QProcessEnvironment env = peerEnvironment(lockDir.path());
        const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::System;

        {
            Peer first(env);
            first.startPrimary(appId);
            QCOMPARE(first.nextLine(), QByteArray("PRIMARY"));
            if (killed) {
                first.process().kill();
                QVERIFY(first.finish());
                // Left behind, so the next start has to recognise it as stale.
                QVERIFY(!QDir(lockDir.path()).entryList(files).isEmpty());
            } else {
                STOP_PRIMARY(first, appId, env);
                QCOMPARE(QDir(lockDir.path()).entryList(files), QStringList());
            }
        }

        Peer next(env);
        next.startPrimary(appId);
        QCOMPARE(next.nextLine(), QByteArray("PRIMARY"));
        const Delivery delivery = deliver(next, appId, QStringLiteral("after restart"), env);
        VERIFY_DELIVERED(delivery, QStringLiteral("after restart"));
        STOP_PRIMARY(next, appId, env);
    }

    void sendWithoutPrimaryFailsQuickly()
    {
        Peer sender(peerEnvironment());
        QElapsedTimer timer;
        timer.start();
        sender.startSend(uniqueAppId(), QStringLiteral("anyone?"));
        QVERIFY(sender.finish());
        // Well below the 5 s the sender would wait for an acknowledgement.
        QVERIFY2(timer.elapsed() < 2500, QByteArray::number(timer.elapsed()).constData());
        QCOMPARE(sender.nextLine(), QByteArray("RUNNING:0"));
        QCOMPARE(sender.nextLine(), QByteArray("SENT:0"));
        QCOMPARE(sender.exitCode(), 1);
    }

    void serverSurvivesMalformedClients_data()
    {
        QTest::addColumn<QByteArrayList>("chunks");
        QTest::addColumn<bool>("closeAfter");
        QTest::addColumn<bool>("expectDropped");
        QTest::addColumn<QStringList>("expected");

        const QByteArray invalidUtf8("\xff\xfe\xc3\x00\x80zz", 7);
        QByteArrayList bytewise;
        for (const char c : frame("split"))
            bytewise << QByteArray(1, c);

        QTest::newRow("connect and leave") << QByteArrayList() << true << false << QStringList();
        QTest::newRow("partial header") << QByteArrayList{QByteArray("\x00\x00", 2)} << true << false << QStringList();
        QTest::newRow("partial body, closed")
            << QByteArrayList{header(100) + "0123456789"} << true << false << QStringList();
        QTest::newRow("partial body, left open")
            << QByteArrayList{header(100) + "0123456789"} << false << false << QStringList();
        QTest::newRow("oversized length")
            << QByteArrayList{header(0x7fffffffu) + "x"} << false << true << QStringList();
        QTest::newRow("invalid UTF-8") << QByteArrayList{frame(invalidUtf8)} << true << false
                                       << QStringList{QString::fromUtf8(invalidUtf8.constData(), invalidUtf8.size())};
        QTest::newRow("null length marker")
            << QByteArrayList{header(0xffffffffu)} << true << false << QStringList{QString(QLatin1String(""))};
        QTest::newRow("two frames in one write") << QByteArrayList{frame("one") + frame("two")} << true << false
                                                 << QStringList{QStringLiteral("one"), QStringLiteral("two")};
        QTest::newRow("frame byte by byte") << bytewise << true << false << QStringList{QStringLiteral("split")};
    }

    void serverSurvivesMalformedClients()
    {
        QFETCH(QByteArrayList, chunks);
        QFETCH(bool, closeAfter);
        QFETCH(bool, expectDropped);
        QFETCH(QStringList, expected);
        QSignalSpy received(singleApp(), &QtSingleApplication::messageReceived);

        QLocalSocket bad;
        bad.connectToServer(singleApp()->serverName());
        QVERIFY(bad.waitForConnected(kTimeoutMs));
        for (const QByteArray& chunk : chunks) {
            bad.write(chunk);
            bad.flush();
            // Lets the server see each chunk as a read of its own.
            QTest::qWait(1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), expected.size(), kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(bad.bytesAvailable(), qint64(expected.size()), kTimeoutMs);
        if (expectDropped)
            QTRY_COMPARE_WITH_TIMEOUT(bad.state(), QLocalSocket::UnconnectedState, kTimeoutMs);
        if (closeAfter)
            bad.disconnectFromServer();

        QLocalSocket good;
        good.connectToServer(singleApp()->serverName());
        QVERIFY(good.waitForConnected(kTimeoutMs));
        good.write(frame("still alive"));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), expected.size() + 1, kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(good.bytesAvailable(), qint64(1), kTimeoutMs);

        QStringList messages;
        for (const QList<QVariant>& arguments : qAsConst(received))
            messages << arguments.at(0).toString();
        QCOMPARE(messages, expected + QStringList{QStringLiteral("still alive")});
    }
};

int main(int argc, char** argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    // Declared before the application so the lock is released before the folder goes.
    QTemporaryDir lockDir;
    qputenv("QTSINGLEAPP_LOCK_DIR", QFile::encodeName(lockDir.path()));
    QtSingleApplication app(QStringLiteral("tst_singleapplication"), argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSingleApplication tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_singleapplication.moc"
