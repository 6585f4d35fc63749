// Another user of the machine floods a loopback port of the simulated provider with connections and
// holds them. Whatever that peer does, the program keeps its own descriptors few, a second start still
// hands its command line over meanwhile, and the server answers again once the peer lets go.
#include "httpexchange.h"
#include "qtsingleapplication.h"
#include "testmain.h"
#include "tst_signin_fixture.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

#include <poll.h>

using Orq::Configuration::ConfigId;
using TestSupport::httpExchange;
using TestSupport::SigninFixture;

namespace {

// As many as a desktop session usually lets a process hold descriptors.
const int KFloodConnections = 20000;
// Below the backlog of a listening socket, so that no handshake waits for the kernel to retry it.
const int KBatch = 32;
// Each process of the attacker holds this many, within a common descriptor limit.
const int KPerProcess = 4000;
// The program's own open descriptors stay below this, flooded or not.
const int KMostDescriptors = 200;
const int KFloodTimeoutMs = 120000;
const int KAnswerMs = 5000;

int ownDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
        .size();
}

// Whether connections wait in the kernel for the server to accept them.
bool backlogged(qintptr listener)
{
    pollfd entry{int(listener), POLLIN, 0};
    return ::poll(&entry, 1, 0) > 0;
}

// The other user: holds its connections in processes of its own, so that their descriptors are not
// the program's, and opens each batch once the server has accepted the last one. Counts the program's
// descriptors after every batch.
class Attacker
{
public:
    Attacker(quint16 port, qintptr listener, int total)
        : m_Port(port)
        , m_Listener(listener)
        , m_Total(total)
    {
    }
    ~Attacker() { release(); }

    // Runs once, when half the connections are held.
    std::function<void()> atHalfway;
    // Runs when all connections are held or the attack cannot go on.
    std::function<void()> whenFinished;

    void start() { startProcess(); }
    // Closes every connection.
    void release()
    {
        for (const auto& process : m_Processes) {
            process->closeWriteChannel();
            if (!process->waitForFinished(KAnswerMs))
                process->kill();
        }
        m_Processes.clear();
    }
    bool finished() const { return m_Held == m_Total || !m_Error.isEmpty(); }
    int held() const { return m_Held; }
    int failed() const { return m_Failed; }
    int mostDescriptors() const { return m_MostDescriptors; }
    QString error() const { return m_Error; }

private:
    void startProcess()
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcess* raw = process.get();
        QObject::connect(raw, &QProcess::readyReadStandardOutput, raw, [this, raw] { onOutput(raw); });
        QObject::connect(raw, &QProcess::errorOccurred, raw, [this] { fail(QStringLiteral("the attacker stopped")); });
        const int count = qMin(KPerProcess, m_Total - m_Held);
        raw->start(QStringLiteral(LOCALSERVER_FLOOD),
            {QString::number(m_Port), QString::number(count), QString::number(KBatch)});
        m_Base = m_Held;
        m_Processes.push_back(std::move(process));
    }

    void onOutput(QProcess* process)
    {
        while (process->canReadLine()) {
            const QList<QByteArray> words = process->readLine().trimmed().split(' ');
            if (words.value(0) == "LIMIT") {
                fail(QStringLiteral("the attacker may not hold %1 descriptors").arg(QString(words.value(1))));
                return;
            }
            const int before = m_Held;
            m_Held = m_Base + words.value(1).toInt();
            m_Failed = m_FailedBefore + words.value(2).toInt();
            m_MostDescriptors = qMax(m_MostDescriptors, ownDescriptors());
            if (m_MostDescriptors >= KMostDescriptors) {
                fail(QStringLiteral("the program holds %1 descriptors after %2 connections")
                         .arg(m_MostDescriptors)
                         .arg(m_Held));
                return;
            }
            if (before < m_Total / 2 && m_Held >= m_Total / 2 && atHalfway)
                atHalfway();
            if (words.value(0) != "HELD") {
                continueWhenAccepted(process);
                continue;
            }
            m_FailedBefore = m_Failed;
            if (m_Held < m_Total)
                startProcess();
            else if (whenFinished)
                whenFinished();
        }
    }

    void fail(const QString& error)
    {
        if (!m_Error.isEmpty())
            return;
        m_Error = error;
        if (whenFinished)
            whenFinished();
    }

    void continueWhenAccepted(QProcess* process)
    {
        if (!backlogged(m_Listener)) {
            process->write("next\n");
            return;
        }
        QTimer::singleShot(0, process, [this, process] { continueWhenAccepted(process); });
    }

    quint16 m_Port;
    qintptr m_Listener;
    int m_Total;
    int m_Base = 0;
    int m_Held = 0;
    int m_Failed = 0;
    int m_FailedBefore = 0;
    int m_MostDescriptors = 0;
    QString m_Error;
    std::vector<std::unique_ptr<QProcess>> m_Processes;
};

QtSingleApplication* singleApp()
{
    return static_cast<QtSingleApplication*>(QCoreApplication::instance());
}

// Each local server of the simulated provider, by the account whose configuration has it and the
// configuration item that gives its address.
void serverTable()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("address");
    // erin's configuration has the banner and the hub, dave's the emergency address.
    QTest::newRow("banner") << QStringLiteral("erin") << int(ConfigId::ConfiguredBannerUrl);
    QTest::newRow("hub") << QStringLiteral("erin") << int(ConfigId::HubUrl);
    QTest::newRow("emergency address") << QStringLiteral("dave") << int(ConfigId::EmergencyAddressServiceUrl);
}

} // namespace

class TestLocalServers : public QObject
{
    Q_OBJECT

    std::unique_ptr<SigninFixture> m_Fixture;

    // The port of the row's server, once its user has signed in; 0 when there is none.
    quint16 signedInPort()
    {
        QFETCH(QString, user);
        QFETCH(int, address);
        if (!m_Fixture->signedIn(user, user))
            return 0;
        return quint16(QUrl(m_Fixture->client->configuration()->value(ConfigId::Id(address)).toString()).port());
    }

private slots:
    void initTestCase() { QVERIFY2(!singleApp()->isRunning(), "the test must be the primary instance"); }
    void init() { m_Fixture = std::make_unique<SigninFixture>(); }
    void cleanup() { m_Fixture.reset(); }

    void floodLeavesTheProgramItsDescriptors_data() { serverTable(); }
    void floodLeavesTheProgramItsDescriptors()
    {
        const quint16 port = signedInPort();
        QVERIFY(port != 0);
        qintptr listener = -1;
        for (const QTcpServer* server : m_Fixture->client->service()->findChildren<QTcpServer*>()) {
            if (server->isListening() && server->serverPort() == port)
                listener = server->socketDescriptor();
        }
        QVERIFY(listener >= 0);

        QSignalSpy received(singleApp(), &QtSingleApplication::messageReceived);
        QProcess secondStart;
        secondStart.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        secondStart.setProcessEnvironment(environment);
        const QString message = QStringLiteral("--zorv:flooded");

        Attacker attacker(port, listener, KFloodConnections);
        attacker.atHalfway = [&] {
            secondStart.start(QStringLiteral(SINGLEAPP_PEER),
                {QStringLiteral("send"), singleApp()->id(), QString::fromLatin1(message.toUtf8().toBase64())});
        };
        // Woken by each of the attacker's batches, not polled: a turn per batch is all it takes.
        QEventLoop flooding;
        attacker.whenFinished = [&flooding] { flooding.quit(); };
        QTimer::singleShot(KFloodTimeoutMs, &flooding, &QEventLoop::quit);
        attacker.start();
        flooding.exec();
        QVERIFY2(attacker.finished(), "the attack did not end in time");
        QVERIFY2(attacker.error().isEmpty(), qPrintable(attacker.error()));
        // Every connection reached the server.
        QCOMPARE(attacker.held(), KFloodConnections);
        QCOMPARE(attacker.failed(), 0);
        QVERIFY2(
            attacker.mostDescriptors() < KMostDescriptors, qPrintable(QString::number(attacker.mostDescriptors())));

        // The hand-over of a second start, while the connections are held.
        QVERIFY(QTest::qWaitFor([&secondStart] { return secondStart.state() == QProcess::NotRunning; }, KAnswerMs * 2));
        QCOMPARE(secondStart.readAllStandardOutput(), QByteArray("RUNNING:1\nSENT:1\n"));
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), message);
        QVERIFY2(ownDescriptors() < KMostDescriptors, qPrintable(QString::number(ownDescriptors())));

        // Once the connections it kept are gone, the server answers again.
        attacker.release();
        QVERIFY(QTest::qWaitFor(
            [port] {
                return httpExchange(port, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").startsWith("HTTP/1.1 404 ");
            },
            KAnswerMs));
    }

    // After sign-out the port refuses and a connection held open is closed.
    void signOutClosesThePort_data() { serverTable(); }
    void signOutClosesThePort()
    {
        const quint16 port = signedInPort();
        QVERIFY(port != 0);
        QTcpSocket idle;
        idle.connectToHost(QStringLiteral("127.0.0.1"), port);
        QVERIFY(idle.waitForConnected(KAnswerMs));

        m_Fixture->signOut.trigger();
        QTRY_VERIFY(m_Fixture->record.contains(QStringLiteral("closed")));
        QTRY_COMPARE(idle.state(), QAbstractSocket::UnconnectedState);
        QTcpSocket late;
        late.connectToHost(QStringLiteral("127.0.0.1"), port);
        QVERIFY(!late.waitForConnected(KAnswerMs));
        QCOMPARE(late.error(), QAbstractSocket::ConnectionRefusedError);
    }
};

SOFTPHONE_TEST_ENTRY(argc, argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    QtSingleApplication app(QStringLiteral("tst_localservers"), argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestLocalServers tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_localservers.moc"
