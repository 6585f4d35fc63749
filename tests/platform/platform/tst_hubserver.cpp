// The simulated provider's hub as another local user meets it: every user of the machine can reach
// its loopback port, so it serves the hub page only to a request with a hub login the service
// issued, refuses oversized requests, serves only the accounts that have a hub and closes the port
// once the user signs out.
#include "../../common/testmain.h"
#include "httpexchange.h"
#include "tst_signin_fixture.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Simulation/HubServer.h>
#include <Orq/Simulation/LocalHttpServer.h>
#include <Orq/Simulation/TokenIssuer.h>

#include <QTcpSocket>
#include <QUrl>

#include <memory>

using Orq::Configuration::ConfigId;
using Orq::Simulation::HubServer;
using Orq::Simulation::LocalHttpServer;
using Orq::Simulation::TokenIssuer;
using TestSupport::httpExchange;
using TestSupport::SigninFixture;

namespace {

const int KHubAnswerMs = 5000;
const QString KErin = QStringLiteral("erin@demo.quorvandel.example");

int statusOf(const QByteArray& answer)
{
    return answer.split(' ').value(1).toInt();
}

} // namespace

class TestHubServer : public QObject
{
    Q_OBJECT

    std::unique_ptr<SigninFixture> m_Fixture;

    HubServer* server() const { return HubServer::of(m_Fixture->client->service()); }
    QUrl configured(ConfigId::Id id) const { return QUrl(m_Fixture->client->configuration()->value(id).toString()); }

private slots:
    void init()
    {
        m_Fixture = std::make_unique<SigninFixture>();
        QVERIFY(m_Fixture->signedIn(QStringLiteral("erin"), QStringLiteral("erin")));
        QVERIFY(server()->isListening());
    }
    void cleanup() { m_Fixture.reset(); }

    // Both of erin's hubs are the service's page; an account without a hub is given no address.
    void onlyTheAccountWithAHubIsServed()
    {
        const QUrl page = server()->pageUrl();
        QCOMPARE(configured(ConfigId::HubUrl), page);
        QCOMPARE(configured(ConfigId::CommsHubUrl), page);
        QCOMPARE(page.host(), QStringLiteral("127.0.0.1"));

        m_Fixture->signOut.trigger();
        QTRY_VERIFY(m_Fixture->record.contains(QStringLiteral("closed")));
        QVERIFY(m_Fixture->signedIn(QStringLiteral("alice"), QStringLiteral("alice")));
        QVERIFY(configured(ConfigId::HubUrl).isEmpty());
        QVERIFY(configured(ConfigId::CommsHubUrl).isEmpty());
        QVERIFY(!server()->isListening());
    }

    void onlySignedInRequestsGetThePage_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("status");

        const QString hub = TokenIssuer::issue(TokenIssuer::HubToken, KErin);
        const QString revoked = TokenIssuer::issue(TokenIssuer::HubToken, KErin);
        TokenIssuer::revoke(revoked);
        const QString server = TokenIssuer::issue(TokenIssuer::ServerToken, KErin);
        QTest::newRow("hub login") << QByteArray("GET") << QByteArray("/hub") << hub << 200;
        QTest::newRow("no login") << QByteArray("GET") << QByteArray("/hub") << QString() << 401;
        QTest::newRow("forged login") << QByteArray("GET") << QByteArray("/hub") << QStringLiteral("abc123") << 401;
        QTest::newRow("revoked login") << QByteArray("GET") << QByteArray("/hub") << revoked << 401;
        QTest::newRow("server token") << QByteArray("GET") << QByteArray("/hub") << server << 401;
        QTest::newRow("another path") << QByteArray("GET") << QByteArray("/admin") << hub << 404;
        QTest::newRow("another method") << QByteArray("POST") << QByteArray("/hub") << hub << 404;
    }
    void onlySignedInRequestsGetThePage()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QString, token);
        QFETCH(int, status);
        const QByteArray query = token.isNull() ? QByteArray() : "?hubLoginToken=" + QUrl::toPercentEncoding(token);
        const QByteArray answer = httpExchange(
            quint16(server()->pageUrl().port()), method + ' ' + path + query + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QCOMPARE(statusOf(answer), status);
        // Only the page reads the document the program posts it.
        QCOMPARE(answer.contains("addEventListener('message'"), status == 200);
        QCOMPARE(server()->requests().constLast(), QString::fromLatin1(path + query));
    }

    // Peers send requests with targets as long as the bound allows, each refused: the server keeps
    // only a count and a few of the latest, shortened, and forgets them when it stops.
    void refusedRequestsKeptWithinBounds()
    {
        const quint16 port = quint16(server()->pageUrl().port());
        const int sent = HubServer::KKeptRequests * 3;
        const QByteArray head = " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        for (int i = 0; i < sent; ++i) {
            const QByteArray number = QByteArray::number(i).rightJustified(4, '0');
            const QByteArray target
                = "/hub?n=" + number + '&' + QByteArray(LocalHttpServer::KMaxRequestBytes - 16 - head.size() - 16, 'x');
            QCOMPARE(statusOf(httpExchange(port, "GET " + target + head)), 401);
        }
        QCOMPARE(server()->requestCount(), sent);
        QCOMPARE(server()->requests().size(), HubServer::KKeptRequests);
        for (const QString& kept : server()->requests())
            QVERIFY2(kept.size() <= HubServer::KKeptRequestChars, qPrintable(QString::number(kept.size())));
        // The latest are the ones kept.
        QVERIFY(server()->requests().constLast().startsWith(
            QStringLiteral("/hub?n=%1&").arg(sent - 1, 4, 10, QLatin1Char('0'))));

        m_Fixture->signOut.trigger();
        QTRY_VERIFY(m_Fixture->record.contains(QStringLiteral("closed")));
        QCOMPARE(server()->requestCount(), 0);
        QVERIFY(server()->requests().isEmpty());
    }

    // Every page load asks for a token and none is handed back: the oldest expire, so the service
    // keeps a bounded number, and the newest stay good.
    void issuedTokensBounded_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("server token") << int(TokenIssuer::ServerToken);
        QTest::newRow("hub login") << int(TokenIssuer::HubToken);
    }
    void issuedTokensBounded()
    {
        QFETCH(int, kind);
        const auto tokenKind = TokenIssuer::Kind(kind);
        QStringList tokens;
        for (int i = 0; i < TokenIssuer::KMaxLiveTokens * 3; ++i)
            tokens << TokenIssuer::issue(tokenKind, KErin);
        QCOMPARE(TokenIssuer::liveTokens(tokenKind), TokenIssuer::KMaxLiveTokens);
        QVERIFY(!TokenIssuer::isValid(tokenKind, tokens.first()));
        QVERIFY(TokenIssuer::isValid(tokenKind, tokens.constLast()));
        TokenIssuer::revoke(tokens.constLast());
        QCOMPARE(TokenIssuer::liveTokens(tokenKind), TokenIssuer::KMaxLiveTokens - 1);
    }

    // A request larger than the bound is refused without waiting for its end.
    void oversizedRequestRefused()
    {
        const QByteArray longHead
            = "GET /hub HTTP/1.1\r\nX-Filler: " + QByteArray(LocalHttpServer::KMaxRequestBytes, 'x');
        QCOMPARE(statusOf(httpExchange(quint16(server()->pageUrl().port()), longHead)), 413);
        QTRY_COMPARE(server()->openConnections(), 0);
    }

    // After sign-out the port refuses and the open connections are closed.
    void signOutClosesThePort()
    {
        const quint16 port = quint16(server()->pageUrl().port());
        QTcpSocket idle;
        idle.connectToHost(QStringLiteral("127.0.0.1"), port);
        QVERIFY(idle.waitForConnected(KHubAnswerMs));
        QTRY_COMPARE(server()->openConnections(), 1);

        m_Fixture->signOut.trigger();
        QTRY_VERIFY(m_Fixture->record.contains(QStringLiteral("closed")));
        QTRY_COMPARE(idle.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(!server()->isListening());
        QCOMPARE(server()->openConnections(), 0);
        QTcpSocket late;
        late.connectToHost(QStringLiteral("127.0.0.1"), port);
        QVERIFY(!late.waitForConnected(KHubAnswerMs));
        QCOMPARE(late.error(), QAbstractSocket::ConnectionRefusedError);
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestHubServer)
#include "tst_hubserver.moc"
