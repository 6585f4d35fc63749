// The simulated emergency-address service as another local user meets it: every user of the machine can
// reach its loopback port. Hostile clients (idle, half-sent, oversized, another account's password)
// must not hold the program's descriptors, nor verify anybody's address but the signed-in user's, nor
// learn whether a password they guessed is right, and the port is closed once the user signs out.
#include "../../common/testmain.h"
#include "tst_signin_fixture.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Simulation/AddressVerification.h>
#include <Orq/Simulation/LocalHttpServer.h>

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

using Orq::Simulation::AddressVerification;
using Orq::Simulation::LocalHttpServer;
using TestSupport::SigninFixture;

namespace {

// Long enough that no connection of a test that counts them times out on a slow machine.
const int KNeverMs = 10 * 60 * 1000;
// Short, for the tests that wait for the bound (on the disconnection, never on the clock).
const int KShortMs = 100;
// A ceiling for what a healthy server does at once.
const int KAnswerMs = 5000;

QByteArray basicAuthorization(const QString& user, const QString& password)
{
    return "Authorization: Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64() + "\r\n";
}

QByteArray sessionRequest(const QByteArray& authorization)
{
    return "GET /session HTTP/1.1\r\nHost: 127.0.0.1\r\n" + authorization + "\r\n";
}

QByteArray bodyOf(const QByteArray& answer)
{
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

// The value of the cookie the answer sets, "name=value"; empty when it sets none.
QByteArray cookieSetBy(const QByteArray& answer)
{
    for (const QByteArray& line : answer.left(answer.indexOf("\r\n\r\n")).split('\n')) {
        if (line.toLower().startsWith("set-cookie:"))
            return line.mid(int(qstrlen("set-cookie:"))).split(';').value(0).trimmed();
    }
    return QByteArray();
}

QByteArray addressForm(const QByteArray& extraHeaders, const QByteArray& extraFields)
{
    const QByteArray body = extraFields + "street=12+Harbour+Road&city=Springfield&postcode=12345";
    return "POST /address HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        + extraHeaders + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A client of its own: connects, sends what it is given, and keeps what comes back.
class Client
{
public:
    explicit Client(quint16 port)
        : m_Disconnected(&m_Socket, &QTcpSocket::disconnected)
    {
        QObject::connect(&m_Socket, &QTcpSocket::readyRead, &m_Socket, [this] { m_Answer += m_Socket.readAll(); });
        m_Socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    }
    bool waitConnected() { return m_Socket.waitForConnected(KAnswerMs); }
    // False when the connection did not open.
    bool send(const QByteArray& data)
    {
        if (!waitConnected())
            return false;
        m_Socket.write(data);
        m_Socket.flush();
        return true;
    }
    // True once the server has closed the connection (or the kernel refused it).
    bool closed() const { return m_Disconnected.count() > 0 || m_Socket.state() == QAbstractSocket::UnconnectedState; }
    bool waitClosed(int ms = KAnswerMs)
    {
        return QTest::qWaitFor([this] { return closed(); }, ms);
    }
    QByteArray answer() const { return m_Answer; }
    // The status code of the answer's first line; 0 when nothing came.
    int status() const { return m_Answer.split(' ').value(1).toInt(); }
    QTcpSocket& socket() { return m_Socket; }

private:
    QTcpSocket m_Socket;
    QSignalSpy m_Disconnected;
    QByteArray m_Answer;
};

} // namespace

class TestAddressVerification : public QObject
{
    Q_OBJECT

    std::unique_ptr<SigninFixture> m_Fixture;

    AddressVerification* service() const { return m_Fixture->client->service()->addressVerification(); }
    quint16 port() const
    {
        return quint16(QUrl(m_Fixture->client->configuration()
                                ->value(Orq::Configuration::ConfigId::EmergencyAddressServiceUrl)
                                .toString())
                           .port());
    }
    // One request on a connection of its own, answered and closed by the server.
    std::unique_ptr<Client> exchange(const QByteArray& request)
    {
        auto client = std::make_unique<Client>(port());
        if (client->send(request))
            client->waitClosed();
        return client;
    }

private slots:
    void init()
    {
        m_Fixture = std::make_unique<SigninFixture>();
        // dave's account must verify its address: the service runs for him.
        QVERIFY(m_Fixture->signedIn(QStringLiteral("dave"), QStringLiteral("dave")));
        QVERIFY(service()->isListening());
        QVERIFY(port() != 0);
    }
    void cleanup() { m_Fixture.reset(); }

    void sessionOnlyForTheSignedInAccount_data()
    {
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<int>("status");
        // clang-format off
        QTest::newRow("signed-in user") << basicAuthorization("dave", "dave") << 200;
        QTest::newRow("signed-in user with domain") << basicAuthorization("dave@demo.quorvandel.example", "dave") << 200;
        QTest::newRow("wrong password") << basicAuthorization("dave", "alice") << 401;
        QTest::newRow("another account") << basicAuthorization("alice", "alice") << 401;
        QTest::newRow("another account with domain") << basicAuthorization("bob@demo.quorvandel.example", "bob") << 401;
        QTest::newRow("another account, wrong password") << basicAuthorization("alice", "dave") << 401;
        QTest::newRow("no such account") << basicAuthorization("mallory", "mallory") << 401;
        QTest::newRow("no credentials") << QByteArray() << 401;
        QTest::newRow("no colon") << QByteArray("Authorization: Basic " + QByteArray("davedave").toBase64() + "\r\n")
                                  << 401;
        // clang-format on
    }
    void sessionOnlyForTheSignedInAccount()
    {
        QFETCH(QByteArray, authorization);
        QFETCH(int, status);
        service()->setFailurePause(1, 1);
        const std::unique_ptr<Client> client = exchange(sessionRequest(authorization));
        QVERIFY2(client->closed(), client->answer().constData());
        QCOMPARE(client->status(), status);
        const QJsonObject answer
            = QJsonDocument::fromJson(client->answer().mid(client->answer().indexOf("\r\n\r\n") + 4)).object();
        QCOMPARE(answer.contains(QStringLiteral("token")), status == 200);
        // Every refusal reads as a wrong password: nothing tells a guesser which part was wrong.
        if (status != 200)
            QCOMPARE(client->answer(), exchange(sessionRequest(basicAuthorization("dave", "wrong")))->answer());
    }

    // Each failed sign-in makes the peer's next answer wait twice as long, up to a bound; a success
    // starts afresh.
    void failedSignInsWaitLonger()
    {
        service()->setFailurePause(1, 8);
        const qint64 peer = qint64(::geteuid());
        QCOMPARE(service()->failurePause(peer), 0);
        QList<int> pauses;
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(exchange(sessionRequest(basicAuthorization("dave", "wrong")))->status(), 401);
            pauses << service()->failurePause(peer);
        }
        QCOMPARE(pauses, (QList<int>{1, 2, 4, 8, 8}));
        QCOMPARE(exchange(sessionRequest(basicAuthorization("dave", "dave")))->status(), 200);
        QCOMPARE(service()->failurePause(peer), 0);
        QCOMPARE(exchange(sessionRequest(basicAuthorization("alice", "alice")))->status(), 401);
        QCOMPARE(service()->failurePause(peer), 1);
    }

    // While the pause lasts, the failure's answer and every further sign-in of the peer wait, the right
    // password too, so guesses sent side by side gain nothing; the server answers everything else.
    void pauseHoldsSignInsBack_data()
    {
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("right password") << basicAuthorization("dave", "dave");
        QTest::newRow("another account") << basicAuthorization("alice", "alice");
        QTest::newRow("wrong password") << basicAuthorization("dave", "wrong");
    }
    void pauseHoldsSignInsBack()
    {
        QFETCH(QByteArray, authorization);
        service()->setRequestTimeout(KNeverMs);
        service()->setFailurePause(KNeverMs, KNeverMs);
        Client failed(port());
        QVERIFY(failed.send(sessionRequest(basicAuthorization("dave", "wrong"))));
        QTRY_COMPARE(service()->heldAnswers(), 1);
        Client next(port());
        QVERIFY(next.send(sessionRequest(authorization)));
        QTRY_COMPARE(service()->heldAnswers(), 2);

        QCOMPARE(exchange("GET /elsewhere HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")->status(), 404);
        for (Client* waiting : {&failed, &next}) {
            QVERIFY(!waiting->closed());
            QCOMPARE(waiting->answer(), QByteArray());
        }
    }

    // Connections beyond the bound are closed as they come; those within it stay until their time is up.
    void connectionsBeyondTheBoundClosed()
    {
        service()->setRequestTimeout(KNeverMs);
        const int extra = 24;
        std::vector<std::unique_ptr<Client>> clients;
        for (int i = 0; i < LocalHttpServer::KMaxConnections + extra; ++i)
            clients.push_back(std::make_unique<Client>(port()));
        const auto closedCount = [&clients] {
            return int(std::count_if(clients.begin(), clients.end(), [](const auto& c) { return c->closed(); }));
        };
        QTRY_COMPARE_WITH_TIMEOUT(closedCount(), extra, KAnswerMs);
        QCOMPARE(service()->openConnections(), LocalHttpServer::KMaxConnections);
        for (const auto& client : clients)
            QVERIFY(client->answer().isEmpty());
    }

    // Idle or half-sent, a request that is not complete in its time is closed unanswered.
    void incompleteRequestClosed_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("request line only") << QByteArray("GET /session HTTP/1.1\r\n");
        QTest::newRow("head without its end") << QByteArray("GET /session HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        QTest::newRow("body shorter than its length")
            << QByteArray("POST /address HTTP/1.1\r\nContent-Length: 100\r\n\r\nsession=");
    }
    void incompleteRequestClosed()
    {
        QFETCH(QByteArray, sent);
        service()->setRequestTimeout(KShortMs);
        Client client(port());
        QVERIFY(client.send(sent));
        QVERIFY(client.waitClosed());
        QCOMPARE(client.answer(), QByteArray());
        QTRY_COMPARE(service()->openConnections(), 0);
    }

    // Once the idle connections have had their time, the user's own request is answered again.
    void idleConnectionsGiveWayToTheUser()
    {
        service()->setRequestTimeout(KShortMs);
        std::vector<std::unique_ptr<Client>> idle;
        for (int i = 0; i < LocalHttpServer::KMaxConnections * 2; ++i)
            idle.push_back(std::make_unique<Client>(port()));
        for (const auto& client : idle)
            QVERIFY(client->waitClosed());
        QTRY_COMPARE(service()->openConnections(), 0);

        service()->setRequestTimeout(KNeverMs);
        const std::unique_ptr<Client> user = exchange(sessionRequest(basicAuthorization("dave", "dave")));
        QCOMPARE(user->status(), 200);
    }

    // An oversized request is refused as soon as it shows, without waiting for the rest.
    void oversizedOrMalformedRequestRefused_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("status");
        const QByteArray longHead
            = "GET /session HTTP/1.1\r\nX-Filler: " + QByteArray(LocalHttpServer::KMaxRequestBytes, 'x');
        QTest::newRow("declared body too large")
            << QByteArray("POST /address HTTP/1.1\r\nContent-Length: 100000\r\n\r\n") << 413;
        QTest::newRow("declared length beyond int")
            << QByteArray("POST /address HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n") << 400;
        QTest::newRow("negative length") << QByteArray("POST /address HTTP/1.1\r\nContent-Length: -5\r\n\r\n") << 400;
        QTest::newRow("length not a number")
            << QByteArray("POST /address HTTP/1.1\r\nContent-Length: ten\r\n\r\n") << 400;
        QTest::newRow("head without end beyond the bound") << longHead << 413;
    }
    void oversizedOrMalformedRequestRefused()
    {
        QFETCH(QByteArray, sent);
        QFETCH(int, status);
        service()->setRequestTimeout(KNeverMs);
        const std::unique_ptr<Client> client = exchange(sent);
        QVERIFY2(client->closed(), "the server waits for more");
        QCOMPARE(client->status(), status);
        QTRY_COMPARE(service()->openConnections(), 0);
    }

    // The page's address is seen by others (the browser's command line, an address copied by hand).
    // Its code opens the page once, trading itself for a cookie; whoever comes with the address, the
    // code or the session's token later gets neither the page nor a verified address.
    void pageAddressOpensOnce_data()
    {
        QTest::addColumn<QString>("replay");
        QTest::newRow("the address again") << QStringLiteral("address");
        QTest::newRow("the form with the session's token") << QStringLiteral("session form");
        QTest::newRow("the form with the code") << QStringLiteral("code form");
        QTest::newRow("the form with a cookie of its own") << QStringLiteral("forged cookie");
    }
    void pageAddressOpensOnce()
    {
        QFETCH(QString, replay);
        const std::unique_ptr<Client> session = exchange(sessionRequest(basicAuthorization("dave", "dave")));
        QCOMPARE(session->status(), 200);
        const QJsonObject answer = QJsonDocument::fromJson(bodyOf(session->answer())).object();
        const QUrl page(answer.value(QStringLiteral("redirect_url")).toString());
        const QByteArray token = answer.value(QStringLiteral("token")).toString().toLatin1();
        QVERIFY(!token.isEmpty());
        const QByteArray target = page.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        QVERIFY2(!target.contains(token), target.constData());
        const QByteArray code = QUrlQuery(page).queryItems().value(0).second.toLatin1();
        QVERIFY(!code.isEmpty());

        // The user's browser comes first.
        const std::unique_ptr<Client> browser = exchange("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QCOMPARE(browser->status(), 200);
        QVERIFY(browser->answer().contains("name=\"street\""));
        QVERIFY(!bodyOf(browser->answer()).contains(token));
        const QByteArray cookie = cookieSetBy(browser->answer());
        QVERIFY2(!cookie.isEmpty(), browser->answer().constData());

        std::unique_ptr<Client> stranger;
        if (replay == QLatin1String("address"))
            stranger = exchange("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        else if (replay == QLatin1String("session form"))
            stranger = exchange(addressForm(QByteArray(), "session=" + token + '&'));
        else if (replay == QLatin1String("code form"))
            stranger = exchange(addressForm(QByteArray(), "code=" + code + '&'));
        else
            stranger = exchange(addressForm("Cookie: verification=" + code + "\r\n", QByteArray()));
        QCOMPARE(stranger->status(), 404);
        QVERIFY(!stranger->answer().contains("name=\"street\""));
        QVERIFY(service()->verifiedAddress(QStringLiteral("dave@demo.quorvandel.example")).isEmpty());

        // The browser that took the code goes on: it reloads the page and sends the form.
        const std::unique_ptr<Client> reload
            = exchange("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + cookie + "\r\n\r\n");
        QCOMPARE(reload->status(), 200);
        const std::unique_ptr<Client> sent = exchange(addressForm("Cookie: " + cookie + "\r\n", QByteArray()));
        QCOMPARE(sent->status(), 200);
        QVERIFY2(sent->answer().contains("has been verified"), sent->answer().constData());
        QCOMPARE(service()->verifiedAddress(QStringLiteral("dave@demo.quorvandel.example")),
            QStringLiteral("12 Harbour Road\nSpringfield\n12345"));
    }

    // After sign-out the port refuses, open connections are closed, and a verification opened before
    // is unknown when the user signs in again.
    void signOutClosesThePort()
    {
        const std::unique_ptr<Client> session = exchange(sessionRequest(basicAuthorization("dave", "dave")));
        QCOMPARE(session->status(), 200);
        const QString token = QJsonDocument::fromJson(session->answer().mid(session->answer().indexOf("\r\n\r\n") + 4))
                                  .object()
                                  .value(QStringLiteral("token"))
                                  .toString();
        QVERIFY(!token.isEmpty());
        const quint16 oldPort = port();
        service()->setRequestTimeout(KNeverMs);
        Client idle(oldPort);
        QVERIFY(idle.waitConnected());
        QTRY_COMPARE(service()->openConnections(), 1);

        m_Fixture->signOut.trigger();
        QTRY_VERIFY(m_Fixture->record.contains(QStringLiteral("closed")));
        QVERIFY(idle.waitClosed());
        QVERIFY(!service()->isListening());
        QCOMPARE(service()->openConnections(), 0);
        Client late(oldPort);
        QVERIFY(late.waitClosed());
        QCOMPARE(late.socket().error(), QAbstractSocket::ConnectionRefusedError);

        QVERIFY(m_Fixture->signedIn(QStringLiteral("dave"), QStringLiteral("dave")));
        const std::unique_ptr<Client> page
            = exchange("GET /address?session=" + token.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QCOMPARE(page->status(), 404);
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestAddressVerification)
#include "tst_addressverification.moc"
