// Peers of the loopback ports of the simulated provider. A process of the user's own floods a port
// with connections and holds them: the program keeps its own descriptors few, a second start still
// hands its command line over meanwhile, and the server answers again once the peer lets go. Another
// user of the machine is closed out unread, however fast it reconnects, while the user is served.
#include "httpexchange.h"
#include "logwatch.h"
#include "qtsingleapplication.h"
#include "testmain.h"
#include "tst_signin_fixture.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Simulation/AddressVerification.h>
#include <Orq/Simulation/HubServer.h>
#include <Orq/Simulation/LocalHttpServer.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

#include <poll.h>
#include <unistd.h>

using Orq::Configuration::ConfigId;
using Orq::Simulation::LocalHttpServer;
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
// The user's own requests made while another user floods the port.
const int KOwnRequests = 20;
// The user id the stranger runs as (nobody).
const char KStrangerUid[] = "65534";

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

QByteArray sessionAuthorization(const QString& user, const QString& password)
{
    return "Authorization: Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64() + "\r\n";
}

// Each local server with what another user sends it and what the user's own request gets there.
void strangerTable()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("strangerRequest");
    QTest::addColumn<QByteArray>("ownRequest");
    QTest::addColumn<QByteArray>("ownAnswer");
    const QByteArray head = " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    QTest::newRow("banner") << QStringLiteral("erin") << int(ConfigId::ConfiguredBannerUrl)
                            << QByteArray("GET /banner" + head + "\r\n") << QByteArray("GET /banner" + head + "\r\n")
                            << QByteArray("HTTP/1.1 200 ");
    QTest::newRow("rooms page") << QStringLiteral("erin") << int(ConfigId::ConfiguredBannerUrl)
                                << QByteArray("GET /rooms" + head + "\r\n") << QByteArray("GET /rooms" + head + "\r\n")
                                << QByteArray("HTTP/1.1 200 ");
    QTest::newRow("hub") << QStringLiteral("erin") << int(ConfigId::HubUrl)
                         << QByteArray(
                                "GET /hub?" + QByteArray(LocalHttpServer::KMaxRequestBytes - 64, 'x') + head + "\r\n")
                         << QByteArray("GET /hub" + head + "\r\n") << QByteArray("HTTP/1.1 401 ");
    // A stranger's guesses must not hold back the user's own sign-in to the service.
    QTest::newRow("emergency address") << QStringLiteral("dave") << int(ConfigId::EmergencyAddressServiceUrl)
                                       << QByteArray(
                                              "GET /session" + head + sessionAuthorization("dave", "guess") + "\r\n")
                                       << QByteArray(
                                              "GET /session" + head + sessionAuthorization("dave", "dave") + "\r\n")
                                       << QByteArray("HTTP/1.1 200 ");
}

// The local server listening on the port.
LocalHttpServer* serverAt(Orq::Simulation::Service* service, quint16 port)
{
    for (const QTcpServer* server : service->findChildren<QTcpServer*>()) {
        if (server->isListening() && server->serverPort() == port)
            return qobject_cast<LocalHttpServer*>(server->parent());
    }
    return nullptr;
}

// The log's text written since offset, the records held back included.
QString serverLogSince(qint64 offset)
{
    ZQ::Core::Logging::ApacheLogger::flush();
    QFile file(ZQ::Core::Logging::ApacheLogger::currentLogFile());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return QString();
    return QString::fromUtf8(file.readAll());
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
    void initTestCase()
    {
        QVERIFY2(!singleApp()->isRunning(), "the test must be the primary instance");
        QVERIFY(TestSupport::startLog());
    }
    void init() { m_Fixture = std::make_unique<SigninFixture>(); }
    void cleanup()
    {
        LocalHttpServer::setPeerUidLookup({});
        m_Fixture.reset();
    }

    // The kernel names the user at the other end of a loopback connection: here, the test's own.
    void peerOfOwnConnectionIsTheUser()
    {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        QTcpSocket client;
        client.connectToHost(QStringLiteral("127.0.0.1"), listener.serverPort());
        QVERIFY(client.waitForConnected(KAnswerMs));
        QVERIFY(listener.waitForNewConnection(KAnswerMs));
        QTcpSocket* accepted = listener.nextPendingConnection();
        QVERIFY(accepted);
        QCOMPARE(LocalHttpServer::systemPeerUid(accepted->socketDescriptor()), qint64(::geteuid()));
        // The listening socket has no peer.
        QCOMPARE(LocalHttpServer::systemPeerUid(listener.socketDescriptor()), qint64(-1));
    }

    // Another user id, started as root under nobody, sends its requests as fast as the server closes
    // the connections: none is answered, the server counts each, and the user's own requests are
    // answered all the while.
    void strangerClosedWhileTheUserIsServed_data() { strangerTable(); }
    void strangerClosedWhileTheUserIsServed()
    {
        QFETCH(QByteArray, strangerRequest);
        QFETCH(QByteArray, ownRequest);
        QFETCH(QByteArray, ownAnswer);
        if (::geteuid() != 0)
            QSKIP("only root can start the other user's process; strangerByLookupClosed stands in for it");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("no setpriv to start the other user's process with; strangerByLookupClosed stands in for it");
        const quint16 port = signedInPort();
        QVERIFY(port != 0);
        LocalHttpServer* server = serverAt(m_Fixture->client->service(), port);
        QVERIFY(server);
        const int refusedBefore = server->strangersRefused();
        // The hub counts what it is handed: the stranger's oversized requests must not reach it.
        auto* hub = qobject_cast<Orq::Simulation::HubServer*>(server->parent());
        const int handedBefore = hub ? hub->requestCount() : 0;

        QProcess stranger;
        stranger.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        stranger.start(setpriv,
            {QStringLiteral("--reuid=%1").arg(QLatin1String(KStrangerUid)),
                QStringLiteral("--regid=%1").arg(QLatin1String(KStrangerUid)), QStringLiteral("--clear-groups"),
                QStringLiteral(LOCALSERVER_STRANGER), QString::number(port),
                QString::fromLatin1(strangerRequest.toBase64()), QStringLiteral("0")});
        QVERIFY2(stranger.waitForStarted(KAnswerMs), qPrintable(stranger.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(stranger.canReadLine() || stranger.state() == QProcess::NotRunning, KFloodTimeoutMs);
        if (!stranger.canReadLine())
            QSKIP("the other user may not run the test's helper program (a folder above it is closed to them)");
        QCOMPARE(stranger.readLine().trimmed(), QByteArray("STARTED"));

        for (int i = 0; i < KOwnRequests; ++i) {
            const QByteArray answer = httpExchange(port, ownRequest);
            QVERIFY2(answer.startsWith(ownAnswer), answer.left(200).constData());
        }
        // The requests above met the flood: it ran until now.
        QCOMPARE(stranger.state(), QProcess::Running);
        // The server takes the stranger's last connection in while the test waits.
        stranger.closeWriteChannel();
        QTRY_COMPARE_WITH_TIMEOUT(stranger.state(), QProcess::NotRunning, KFloodTimeoutMs);
        const QList<QByteArray> done = stranger.readAll().trimmed().split(' ');
        QCOMPARE(done.value(0), QByteArray("DONE"));
        const int connections = done.value(1).toInt();
        QVERIFY2(connections > 0, done.join(' ').constData());
        QCOMPARE(done.value(2).toInt(), 0);
        QTRY_VERIFY2(server->strangersRefused() - refusedBefore >= connections,
            qPrintable(QStringLiteral("%1 of %2").arg(server->strangersRefused() - refusedBefore).arg(connections)));
        if (auto* verification = qobject_cast<Orq::Simulation::AddressVerification*>(server->parent()))
            QCOMPARE(verification->failurePause(qint64(::geteuid())), 0);
        if (hub)
            QCOMPARE(hub->requestCount() - handedBefore, KOwnRequests);
    }

    // The same with the peer's user id looked up by a stand-in, where the test may not start a process
    // under another user: the connection is closed unanswered, counted, and named in the log once at
    // sign-out; the user's own connections are served as before.
    void strangerByLookupClosed_data() { strangerTable(); }
    void strangerByLookupClosed()
    {
        QFETCH(QByteArray, strangerRequest);
        QFETCH(QByteArray, ownRequest);
        QFETCH(QByteArray, ownAnswer);
        const quint16 port = signedInPort();
        QVERIFY(port != 0);
        LocalHttpServer* server = serverAt(m_Fixture->client->service(), port);
        QVERIFY(server);
        const qint64 logStart = QFile(ZQ::Core::Logging::ApacheLogger::currentLogFile()).size();
        const int refusedBefore = server->strangersRefused();
        // The hub counts what it is handed: the stranger's oversized requests must not reach it.
        auto* hub = qobject_cast<Orq::Simulation::HubServer*>(server->parent());
        const int handedBefore = hub ? hub->requestCount() : 0;

        const qint64 other = qint64(::geteuid()) + 1;
        LocalHttpServer::setPeerUidLookup([other](qintptr) { return other; });
        const int strangers = 22;
        for (int i = 0; i < strangers; ++i)
            QCOMPARE(httpExchange(port, strangerRequest), QByteArray());
        QCOMPARE(server->strangersRefused() - refusedBefore, strangers);
        QCOMPARE(server->openConnections(), 0);

        LocalHttpServer::setPeerUidLookup({});
        const QByteArray answer = httpExchange(port, ownRequest);
        QVERIFY2(answer.startsWith(ownAnswer), answer.left(200).constData());
        if (hub)
            QCOMPARE(hub->requestCount() - handedBefore, 1);

        m_Fixture->signOut.trigger();
        QTRY_VERIFY(m_Fixture->record.contains(QStringLiteral("closed")));
        const QString log = serverLogSince(logStart);
        QCOMPARE(log.count(QStringLiteral("connections of other users of the computer")), 1);
        QVERIFY2(log.contains(QStringLiteral(" closed %1 connections of other users").arg(strangers)), qPrintable(log));
    }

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
