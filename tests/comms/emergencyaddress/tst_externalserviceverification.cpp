// The verification exchange against a scripted web service: the page address handed to the
// browser, the session response's checks, the renewal of a failed session request and the
// service that could not be reached, the status stream however its bytes arrive, the renewal of
// the stream, and the waiting box's Cancel.
#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"
#include "urlcatcher.h"
#include "verificationboxes.h"

#include "Dialogs/message_window.h"
#include "Utils/Shell/external_service_verification.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

using TestSupport::Verification::boxTitled;
using Utils::ExternalServiceVerification;

namespace {

// A web server whose answer to each path a test writes; requests are counted by path.
class ScriptedServer : public QObject
{
public:
    using Handler = std::function<void(QTcpSocket*)>;

    ScriptedServer()
    {
        m_Server.listen(QHostAddress::LocalHost);
        connect(&m_Server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_Server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRead(socket); });
            }
        });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_Server.serverPort()).arg(path);
    }
    void on(const QString& path, Handler handler) { m_Handlers.insert(path, std::move(handler)); }
    int requests(const QString& path) const { return m_Requests.value(path); }
    // A session whose status stream says "waiting" and stays open; stream receives it.
    void holdStatusOpen(QPointer<QTcpSocket>* stream);

    static void head(QTcpSocket* socket, int code = 200)
    {
        socket->write("HTTP/1.1 " + QByteArray::number(code)
            + " X\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
    }
    static void answer(QTcpSocket* socket, const QByteArray& body, int code = 200)
    {
        socket->write("HTTP/1.1 " + QByteArray::number(code)
            + " X\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

private:
    void onRead(QTcpSocket* socket)
    {
        const QByteArray request = socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QString path = QString::fromLatin1(request.split(' ').value(1)).section(QLatin1Char('?'), 0, 0);
        ++m_Requests[path];
        const auto handler = m_Handlers.constFind(path);
        if (handler != m_Handlers.constEnd())
            (*handler)(socket);
        else
            answer(socket, "{}", 404);
    }

    QTcpServer m_Server;
    QHash<QString, Handler> m_Handlers;
    QHash<QString, int> m_Requests;
};

QByteArray sessionBody(const ScriptedServer& server, const QString& statusUrl = QString());

void ScriptedServer::holdStatusOpen(QPointer<QTcpSocket>* stream)
{
    on(QStringLiteral("/session"), [this](QTcpSocket* socket) { answer(socket, sessionBody(*this)); });
    on(QStringLiteral("/status"), [stream](QTcpSocket* socket) {
        head(socket);
        socket->write("{\"statusCode\":2}");
        *stream = socket;
    });
}

QByteArray sessionBody(const ScriptedServer& server, const QString& statusUrl)
{
    return QJsonDocument(
        QJsonObject{{QStringLiteral("redirect_url"), server.url(QStringLiteral("/page"))},
            {QStringLiteral("status_url"), statusUrl.isNull() ? server.url(QStringLiteral("/status")) : statusUrl},
            {QStringLiteral("token"), QStringLiteral("t1")}})
        .toJson(QJsonDocument::Compact);
}

// How a request for the session fails.
enum class SessionFailure { Refused, Closed, ServerError, NotFound, NoAnswer };

ScriptedServer::Handler failing(SessionFailure failure)
{
    switch (failure) {
    case SessionFailure::Closed:
        return [](QTcpSocket* socket) { socket->disconnectFromHost(); };
    case SessionFailure::ServerError:
        return [](QTcpSocket* socket) { ScriptedServer::answer(socket, "{\"error\":\"maintenance\"}", 500); };
    case SessionFailure::NotFound:
        return [](QTcpSocket* socket) { ScriptedServer::answer(socket, "{}", 404); };
    case SessionFailure::NoAnswer:
    case SessionFailure::Refused:
        break;
    }
    // The connection stays open and nothing is sent.
    return [](QTcpSocket*) {};
}

// An address where nothing listens.
QString refusingUrl()
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    return QStringLiteral("http://127.0.0.1:%1/session").arg(closed.serverPort());
}

} // namespace

Q_DECLARE_METATYPE(SessionFailure)

class TestExternalServiceVerification : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // A box shows on the next turn of the event loop: one made but not shown yet goes too, so that
        // it cannot turn up in the next test.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<Dialogs::MessageWindow*>(widget))
                delete box;
        }
    }

    void pageCarriesNoPassword_data()
    {
        QTest::addColumn<bool>("inQuery");
        QTest::addColumn<QString>("password");

        QTest::newRow("query, plain") << true << "S3cret-pw";
        QTest::newRow("query, form characters") << true << "p&s+w=d #1%";
        // The session's token in the page's address stands for the password.
        QTest::newRow("user information, plain") << false << "dave";
        QTest::newRow("user information, delimiters") << false << "p@ss:w/d?#";
    }

    void pageCarriesNoPassword()
    {
        QFETCH(bool, inQuery);
        QFETCH(QString, password);
        ExternalServiceVerification verification(nullptr);
        verification.setCredentials(QStringLiteral("dave@demo.quorvandel.example"), password);
        verification.setCredentialsInQuery(inQuery);

        const QUrl page = verification.pageUrl(QUrl(QStringLiteral("https://e911.example/verify?session=a1")));
        QVERIFY(page.isValid());
        // Read back as the service reads it.
        const QUrl received = QUrl::fromEncoded(page.toEncoded());
        if (inQuery) {
            QUrlQuery query(received);
            QCOMPARE(query.queryItemValue(QStringLiteral("session")), QStringLiteral("a1"));
            QCOMPARE(query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded),
                QStringLiteral("dave@demo.quorvandel.example"));
            // The session's token stands for the password, which no address carries.
            QVERIFY2(!query.hasQueryItem(QStringLiteral("pwd")), qPrintable(received.toString()));
            QVERIFY2(!received.toString(QUrl::FullyDecoded).contains(password), qPrintable(received.toString()));
            QVERIFY(received.userInfo().isEmpty());
        } else {
            QCOMPARE(received.userName(), QStringLiteral("dave@demo.quorvandel.example"));
            QVERIFY2(received.password().isEmpty(), qPrintable(received.toString()));
            QCOMPARE(QUrlQuery(received).queryItemValue(QStringLiteral("session")), QStringLiteral("a1"));
            QCOMPARE(received.host(), QStringLiteral("e911.example"));
            QCOMPARE(received.path(), QStringLiteral("/verify"));
        }
    }

    // How the status objects arrive must not change the outcome.
    void statusStream_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<bool>("closeAfter");
        QTest::addColumn<int>("successes");
        QTest::addColumn<int>("failures");

        using Chunks = QList<QByteArray>;
        QTest::newRow("waiting, then verified")
            << Chunks{"{\"statusCode\":2}", "{\"statusCode\":0}"} << false << 1 << 0;
        QTest::newRow("waiting and verified in one piece")
            << Chunks{"{\"statusCode\":2}\n{\"statusCode\":0}\n"} << false << 1 << 0;
        QTest::newRow("object split over two pieces") << Chunks{"{\"status", "Code\":0}"} << false << 1 << 0;
        QTest::newRow("braces inside a text") << Chunks{"{\"note\":\"}{\",\"statusCode\":0}"} << false << 1 << 0;
        QTest::newRow("garbage before the status") << Chunks{"not json\n", "{\"statusCode\":0}"} << false << 1 << 0;
        QTest::newRow("verified with the end of the response") << Chunks{"{\"statusCode\":0}"} << true << 1 << 0;
        QTest::newRow("failed 1") << Chunks{"{\"statusCode\":1}"} << false << 0 << 1;
        QTest::newRow("failed 3") << Chunks{"{\"statusCode\":3}"} << false << 0 << 1;
        QTest::newRow("failed 5") << Chunks{"{\"statusCode\":5}"} << false << 0 << 1;
        QTest::newRow("failed 30") << Chunks{"{\"statusCode\":30}"} << false << 0 << 1;
        // The stream ends after these, so that the renewal says when they have all been read.
        QTest::newRow("unknown code keeps waiting") << Chunks{"{\"statusCode\":7}"} << true << 0 << 0;
        QTest::newRow("not a status") << Chunks{"[0]", "{\"other\":0}"} << true << 0 << 0;
    }

    void statusStream()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(bool, closeAfter);
        QFETCH(int, successes);
        QFETCH(int, failures);

        UrlCatcher browser;
        ScriptedServer server;
        server.on(QStringLiteral("/session"),
            [&server](QTcpSocket* socket) { ScriptedServer::answer(socket, sessionBody(server)); });
        server.on(QStringLiteral("/status"), [chunks, closeAfter](QTcpSocket* socket) {
            ScriptedServer::head(socket);
            int delay = 0;
            for (const QByteArray& chunk : chunks) {
                QTimer::singleShot(delay, socket, [socket, chunk] {
                    socket->write(chunk);
                    socket->flush();
                });
                delay += 80;
            }
            if (closeAfter)
                QTimer::singleShot(delay, socket, [socket] { socket->disconnectFromHost(); });
        });

        ExternalServiceVerification verification(nullptr);
        verification.setUrl(server.url(QStringLiteral("/session")));
        QSignalSpy succeeded(&verification, &ExternalServiceVerification::verificationSuccessful);
        QSignalSpy failed(&verification, &ExternalServiceVerification::verificationFailed);
        verification.update();
        QVERIFY(verification.waitingWindow());

        QTRY_COMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.opened.first().path(), QStringLiteral("/page"));
        QTRY_VERIFY(server.requests(QStringLiteral("/status")) >= 1);
        if (successes + failures > 0) {
            QTRY_COMPARE(succeeded.count() + failed.count(), 1);
            QTRY_VERIFY(!verification.waitingWindow());
        } else {
            // The stream was read to its end without a result: the flow asks for the next one.
            QTRY_VERIFY(server.requests(QStringLiteral("/status")) >= 2);
            QVERIFY(verification.waitingWindow());
        }
        QCOMPARE(succeeded.count(), successes);
        QCOMPARE(failed.count(), failures);
    }

    // A response the flow cannot go on with fails it, and the browser opens nothing.
    void sessionResponse_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("opensPage");

        QTest::newRow("not JSON") << QByteArray("<html>maintenance</html>") << false;
        QTest::newRow("JSON array") << QByteArray("[]") << false;
        QTest::newRow("page of another scheme")
            << QByteArray("{\"redirect_url\":\"file:///etc/passwd\",\"status_url\":\"/status\"}") << false;
        QTest::newRow("no page") << QByteArray("{\"status_url\":\"/status\"}") << false;
        QTest::newRow("no status address")
            << QByteArray("{\"redirect_url\":\"http://127.0.0.1:1/page\",\"token\":\"t\"}") << false;
        QTest::newRow("status address relative to the service")
            << QByteArray("{\"redirect_url\":\"http://127.0.0.1:1/page\",\"status_url\":\"/status\"}") << true;
    }

    void sessionResponse()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, opensPage);

        UrlCatcher browser;
        ScriptedServer server;
        server.on(QStringLiteral("/session"), [body](QTcpSocket* socket) { ScriptedServer::answer(socket, body); });
        server.on(QStringLiteral("/status"), [](QTcpSocket* socket) {
            ScriptedServer::head(socket);
            socket->write("{\"statusCode\":0}");
        });
        ExternalServiceVerification verification(nullptr);
        verification.setUrl(server.url(QStringLiteral("/session")));
        QSignalSpy succeeded(&verification, &ExternalServiceVerification::verificationSuccessful);
        QSignalSpy failed(&verification, &ExternalServiceVerification::verificationFailed);
        verification.update();

        QTRY_COMPARE(succeeded.count() + failed.count(), 1);
        QCOMPARE(succeeded.count(), opensPage ? 1 : 0);
        QCOMPARE(browser.opened.size(), opensPage ? 1 : 0);
        QTRY_VERIFY(!verification.waitingWindow());
    }

    // However the request for a session fails, it is renewed after the pauses of the status
    // renewal; after the last one the waiting box says that the service could not be reached and
    // offers Try Again, and its Cancel still ends the verification.
    void unreachableSessionIsTold_data()
    {
        QTest::addColumn<SessionFailure>("failure");
        // Whether each request reaches the server once: Qt sends one again by itself on a connection
        // closed without an answer.
        QTest::addColumn<bool>("counted");

        QTest::newRow("connection refused") << SessionFailure::Refused << false;
        QTest::newRow("closed without an answer") << SessionFailure::Closed << false;
        QTest::newRow("server error") << SessionFailure::ServerError << true;
        QTest::newRow("not found") << SessionFailure::NotFound << true;
        QTest::newRow("held without an answer") << SessionFailure::NoAnswer << true;
    }

    void unreachableSessionIsTold()
    {
        QFETCH(SessionFailure, failure);
        QFETCH(bool, counted);
        const int KMaxRequests = 3;
        UrlCatcher browser;
        ScriptedServer server;
        ExternalServiceVerification verification(nullptr);
        // The pause that led to each request after the first.
        QList<int> pauses;
        const ScriptedServer::Handler fail = failing(failure);
        server.on(QStringLiteral("/session"), [&](QTcpSocket* socket) {
            if (server.requests(QStringLiteral("/session")) > 1)
                pauses << verification.renewalPauseMs();
            fail(socket);
        });
        verification.setUrl(
            failure == SessionFailure::Refused ? refusingUrl() : server.url(QStringLiteral("/session")));
        verification.setRenewalLimits(1, 8, 40);
        verification.setSessionLimits(100, KMaxRequests);
        QSignalSpy succeeded(&verification, &ExternalServiceVerification::verificationSuccessful);
        QSignalSpy failed(&verification, &ExternalServiceVerification::verificationFailed);
        verification.update();

        QPointer<Dialogs::MessageWindow> box = verification.waitingWindow();
        QVERIFY(box);
        QPointer<QPushButton> tryAgain;
        QTRY_VERIFY((tryAgain = box->findChild<QPushButton*>(QStringLiteral("tryAgainButton"))));
        QVERIFY2(box->text().contains(QStringLiteral("could not be reached")), qPrintable(box->text()));
        QTRY_VERIFY(tryAgain->isVisible());
        QCOMPARE(tryAgain->text(), QStringLiteral("Try Again"));
        QCOMPARE(verification.state(), ExternalServiceVerification::Unreachable);
        QVERIFY(!verification.renewalPending());
        if (counted) {
            QCOMPARE(server.requests(QStringLiteral("/session")), KMaxRequests);
            QCOMPARE(pauses, (QList<int>{1, 2}));
        }
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(failed.count(), 0);
        QVERIFY(browser.opened.isEmpty());

        QTest::mouseClick(box->buttonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(verification.state(), ExternalServiceVerification::None);
        QTRY_VERIFY(!box);
        QVERIFY(!boxTitled(QStringLiteral("Address Verification")));
    }

    // A session that comes on a later request goes on as if it had come at once.
    void sessionOnALaterRequest()
    {
        UrlCatcher browser;
        ScriptedServer server;
        QPointer<QTcpSocket> stream;
        server.holdStatusOpen(&stream);
        server.on(QStringLiteral("/session"), [&server](QTcpSocket* socket) {
            if (server.requests(QStringLiteral("/session")) == 1)
                socket->disconnectFromHost();
            else if (server.requests(QStringLiteral("/session")) == 2)
                ScriptedServer::answer(socket, "{}", 503);
            else
                ScriptedServer::answer(socket, sessionBody(server));
        });
        ExternalServiceVerification verification(nullptr);
        verification.setUrl(server.url(QStringLiteral("/session")));
        verification.setRenewalLimits(1, 1, 40);
        QSignalSpy failed(&verification, &ExternalServiceVerification::verificationFailed);
        verification.update();

        QTRY_VERIFY(stream);
        QTRY_COMPARE(browser.opened.size(), 1);
        QCOMPARE(server.requests(QStringLiteral("/session")), 3);
        QCOMPARE(verification.state(), ExternalServiceVerification::WaitingStatus);
        QVERIFY(verification.waitingWindow());
        QCOMPARE(verification.waitingWindow()->text(),
            QStringLiteral("After your address has been updated you will be able to proceed."));
        QVERIFY(!verification.waitingWindow()->findChild<QPushButton*>(QStringLiteral("tryAgainButton")));
        QCOMPARE(failed.count(), 0);
    }

    // Try Again asks as many times again; once the service answers, the page opens in the same box.
    void tryAgainAfterTheLastRequest()
    {
        const int KMaxRequests = 2;
        UrlCatcher browser;
        ScriptedServer server;
        QPointer<QTcpSocket> stream;
        server.holdStatusOpen(&stream);
        bool down = true;
        server.on(QStringLiteral("/session"), [&server, &down](QTcpSocket* socket) {
            if (down)
                ScriptedServer::answer(socket, "{}", 500);
            else
                ScriptedServer::answer(socket, sessionBody(server));
        });
        ExternalServiceVerification verification(nullptr);
        verification.setUrl(server.url(QStringLiteral("/session")));
        verification.setRenewalLimits(1, 1, 40);
        verification.setSessionLimits(ExternalServiceVerification::KSessionTimeoutMs, KMaxRequests);
        QSignalSpy failed(&verification, &ExternalServiceVerification::verificationFailed);
        verification.update();
        const QPointer<Dialogs::MessageWindow> box = verification.waitingWindow();
        QVERIFY(box);
        QPointer<QPushButton> tryAgain;
        QTRY_VERIFY((tryAgain = box->findChild<QPushButton*>(QStringLiteral("tryAgainButton"))));
        QTRY_VERIFY(tryAgain->isVisible());

        // Still down: the key on the button asks again, and the box says so again.
        QTest::keyClick(tryAgain, Qt::Key_Space);
        QTRY_COMPARE(server.requests(QStringLiteral("/session")), 2 * KMaxRequests);
        QTRY_COMPARE(verification.state(), ExternalServiceVerification::Unreachable);
        QVERIFY(tryAgain->isVisible());
        QVERIFY2(box->text().contains(QStringLiteral("could not be reached")), qPrintable(box->text()));

        down = false;
        QTest::mouseClick(tryAgain, Qt::LeftButton);
        QVERIFY(!tryAgain->isVisible());
        QCOMPARE(box->text(), QStringLiteral("After your address has been updated you will be able to proceed."));
        QTRY_COMPARE(browser.opened.size(), 1);
        QTRY_VERIFY(stream);
        QCOMPARE(server.requests(QStringLiteral("/session")), 2 * KMaxRequests + 1);
        QCOMPARE(verification.state(), ExternalServiceVerification::WaitingStatus);
        QCOMPARE(verification.waitingWindow(), box.data());
        QCOMPARE(failed.count(), 0);
    }

    // Where no browser opens, the box gains the address and its Copy Address button; Try Again, which
    // has nothing left to do, must not come back with it.
    void tryAgainLeavesWithTheAddressShown()
    {
        QTemporaryDir noPrograms;
        QVERIFY(noPrograms.isValid());
        const QByteArray path = qgetenv("PATH");
        const QByteArray browserVariable = qgetenv("BROWSER");
        qputenv("PATH", noPrograms.path().toLocal8Bit());
        qunsetenv("BROWSER");
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", path);
            if (!browserVariable.isNull())
                qputenv("BROWSER", browserVariable);
        });
        ScriptedServer server;
        QPointer<QTcpSocket> stream;
        server.holdStatusOpen(&stream);
        bool down = true;
        server.on(QStringLiteral("/session"), [&server, &down](QTcpSocket* socket) {
            if (down)
                ScriptedServer::answer(socket, "{}", 500);
            else
                ScriptedServer::answer(socket, sessionBody(server));
        });
        ExternalServiceVerification verification(nullptr);
        verification.setUrl(server.url(QStringLiteral("/session")));
        verification.setRenewalLimits(1, 1, 40);
        verification.setSessionLimits(ExternalServiceVerification::KSessionTimeoutMs, 1);
        verification.update();
        const QPointer<Dialogs::MessageWindow> box = verification.waitingWindow();
        QVERIFY(box);
        QPointer<QPushButton> tryAgain;
        QTRY_VERIFY((tryAgain = box->findChild<QPushButton*>(QStringLiteral("tryAgainButton"))));
        QTRY_VERIFY(tryAgain->isVisible());

        down = false;
        QTest::mouseClick(tryAgain, Qt::LeftButton);
        QTRY_VERIFY(box->findChild<QPushButton*>(QStringLiteral("copyAddressButton")));
        QVERIFY2(box->text().contains(QStringLiteral("No browser opened")), qPrintable(box->text()));
        const QPushButton* shown = box->findChild<QPushButton*>(QStringLiteral("tryAgainButton"));
        QVERIFY2(!shown || !shown->isVisible(), "Try Again came back beside the address");
    }

    // A service that is not there is asked again, but not in a tight loop.
    void unreachableStatusIsRenewedWithPause()
    {
        UrlCatcher browser;
        ScriptedServer server;
        server.on(QStringLiteral("/session"), [&server](QTcpSocket* socket) {
            ScriptedServer::answer(socket, sessionBody(server, server.url(QStringLiteral("/missing"))));
        });
        // When each request for the status was answered. The flow hears of the failure only after
        // the answer, so the pause lies wholly between two of them however busy the machine is.
        QElapsedTimer clock;
        clock.start();
        QList<qint64> answered;
        server.on(QStringLiteral("/missing"), [&clock, &answered](QTcpSocket* socket) {
            answered << clock.elapsed();
            ScriptedServer::answer(socket, "{}", 404);
        });
        ExternalServiceVerification verification(nullptr);
        verification.setUrl(server.url(QStringLiteral("/session")));
        verification.update();

        // Waits for the second answer however slow the machine; only the pause's lower bound is checked.
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 2, ExternalServiceVerification::KFirstRenewalPauseMs + 30000);
        // Default timers may run out up to a twentieth early.
        const qint64 KShortestPause = ExternalServiceVerification::KFirstRenewalPauseMs * 19 / 20;
        const qint64 pause = answered.at(1) - answered.at(0);
        QVERIFY2(pause >= KShortestPause, qPrintable(QString::number(pause)));
        QCOMPARE(verification.state(), ExternalServiceVerification::WaitingStatus);
    }

    // A stream that ends without a final status is asked for again.
    void streamEndingWithoutStatusIsRenewed()
    {
        UrlCatcher browser;
        ScriptedServer server;
        server.on(QStringLiteral("/session"),
            [&server](QTcpSocket* socket) { ScriptedServer::answer(socket, sessionBody(server)); });
        server.on(QStringLiteral("/status"), [&server](QTcpSocket* socket) {
            if (server.requests(QStringLiteral("/status")) < 3)
                ScriptedServer::answer(socket, "{\"statusCode\":2}");
            else
                ScriptedServer::answer(socket, "{\"statusCode\":0}");
        });
        ExternalServiceVerification verification(nullptr);
        verification.setUrl(server.url(QStringLiteral("/session")));
        verification.setRenewalLimits(1, 1, 10);
        QSignalSpy succeeded(&verification, &ExternalServiceVerification::verificationSuccessful);
        verification.update();

        QTRY_COMPARE(succeeded.count(), 1);
        QCOMPARE(server.requests(QStringLiteral("/status")), 3);
    }

    // A service that never gives a final status is asked again after growing pauses, a bounded
    // number of times, and then the user is told that the verification failed.
    void statusWithoutResultIsGivenUp_data()
    {
        QTest::addColumn<QByteArray>("response");

        QTest::newRow("empty 200") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        QTest::newRow("waiting, then the end")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 16\r\n\r\n{\"statusCode\":2}");
        QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        QTest::newRow("server error") << QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n");
    }

    void statusWithoutResultIsGivenUp()
    {
        QFETCH(QByteArray, response);
        const int KMaxRequests = 6;
        UrlCatcher browser;
        ScriptedServer server;
        ExternalServiceVerification verification(nullptr);
        server.on(QStringLiteral("/session"),
            [&server](QTcpSocket* socket) { ScriptedServer::answer(socket, sessionBody(server)); });
        // The pause that led to each request after the first.
        QList<int> pauses;
        server.on(QStringLiteral("/status"), [&](QTcpSocket* socket) {
            if (server.requests(QStringLiteral("/status")) > 1)
                pauses << verification.renewalPauseMs();
            socket->write(response);
            socket->disconnectFromHost();
        });
        verification.setUrl(server.url(QStringLiteral("/session")));
        verification.setRenewalLimits(1, 8, KMaxRequests);
        QSignalSpy succeeded(&verification, &ExternalServiceVerification::verificationSuccessful);
        QSignalSpy failed(&verification, &ExternalServiceVerification::verificationFailed);
        verification.update();

        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(server.requests(QStringLiteral("/status")), KMaxRequests);
        QCOMPARE(pauses, (QList<int>{1, 2, 4, 8, 8}));
        QVERIFY(!verification.renewalPending());
        QCOMPARE(verification.state(), ExternalServiceVerification::None);
        QTRY_VERIFY(!verification.waitingWindow());
        Dialogs::MessageWindow* box = nullptr;
        QTRY_VERIFY((box = boxTitled(QStringLiteral("Address Verification"))));
        QVERIFY2(box->text().contains(QStringLiteral("could not be verified")), qPrintable(box->text()));
    }

    // Cancel during the pause before a renewal asks the service nothing more.
    void cancelDuringThePauseStopsTheRenewal()
    {
        UrlCatcher browser;
        ScriptedServer server;
        server.on(QStringLiteral("/session"),
            [&server](QTcpSocket* socket) { ScriptedServer::answer(socket, sessionBody(server)); });
        server.on(QStringLiteral("/status"), [](QTcpSocket* socket) { ScriptedServer::answer(socket, QByteArray()); });
        ExternalServiceVerification verification(nullptr);
        verification.setUrl(server.url(QStringLiteral("/session")));
        // Longer than any test: the renewal can only have been stopped, never have run.
        verification.setRenewalLimits(10 * 60 * 1000, 10 * 60 * 1000, 3);
        QSignalSpy failed(&verification, &ExternalServiceVerification::verificationFailed);
        verification.update();
        QTRY_VERIFY(verification.renewalPending());
        QCOMPARE(server.requests(QStringLiteral("/status")), 1);

        QPointer<Dialogs::MessageWindow> box;
        QTRY_VERIFY((box = boxTitled(QStringLiteral("Waiting..."))));
        QTest::mouseClick(box->buttonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);

        QCOMPARE(failed.count(), 1);
        QVERIFY(!verification.renewalPending());
        QCOMPARE(verification.state(), ExternalServiceVerification::None);
        QTRY_VERIFY(!box);
        // A cancel is the user's own: no failure box follows it.
        QVERIFY(!boxTitled(QStringLiteral("Address Verification")));
    }

    // Cancel ends the wait: the stream is dropped and the failure reported once.
    void cancelEndsTheWait()
    {
        UrlCatcher browser;
        ScriptedServer server;
        QPointer<QTcpSocket> stream;
        server.holdStatusOpen(&stream);
        ExternalServiceVerification verification(nullptr);
        verification.setUrl(server.url(QStringLiteral("/session")));
        QSignalSpy succeeded(&verification, &ExternalServiceVerification::verificationSuccessful);
        QSignalSpy failed(&verification, &ExternalServiceVerification::verificationFailed);
        verification.update();
        QTRY_VERIFY(stream);

        QPointer<Dialogs::MessageWindow> box;
        QTRY_VERIFY((box = boxTitled(QStringLiteral("Waiting..."))));
        QCOMPARE(box->text(), QStringLiteral("After your address has been updated you will be able to proceed."));
        QPushButton* cancel = box->buttonBox()->button(QDialogButtonBox::Cancel);
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);

        QCOMPARE(failed.count(), 1);
        QCOMPARE(verification.state(), ExternalServiceVerification::None);
        QTRY_VERIFY(!box);
        // What the service sends now reaches nobody: the stream is dropped.
        QVERIFY(stream);
        stream->write("{\"statusCode\":0}");
        QTRY_VERIFY(!stream || stream->state() == QAbstractSocket::UnconnectedState);
        QCoreApplication::processEvents();
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(failed.count(), 1);
    }

    // Asking again abandons the earlier round: its late result changes nothing.
    void askingAgainAbandonsTheEarlierRound()
    {
        UrlCatcher browser;
        ScriptedServer server;
        QPointer<QTcpSocket> stream;
        server.holdStatusOpen(&stream);
        ExternalServiceVerification verification(nullptr);
        verification.setUrl(server.url(QStringLiteral("/session")));
        QSignalSpy succeeded(&verification, &ExternalServiceVerification::verificationSuccessful);
        QSignalSpy failed(&verification, &ExternalServiceVerification::verificationFailed);
        verification.update();
        QTRY_VERIFY(stream);

        verification.start();
        QVERIFY(verification.questionWindow());
        QVERIFY(!verification.waitingWindow());
        QCOMPARE(verification.questionWindow()->windowTitle(), QStringLiteral("Address Verification"));
        QCOMPARE(verification.questionWindow()->text(), QStringLiteral("Do you need to update your address?"));
        QVERIFY(stream);
        stream->write("{\"statusCode\":0}");
        // The earlier round's stream is dropped.
        QTRY_VERIFY(!stream || stream->state() == QAbstractSocket::UnconnectedState);
        QCoreApplication::processEvents();
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(verification.state(), ExternalServiceVerification::None);

        // The question holds the update back until it is answered.
        verification.update();
        QVERIFY(!verification.waitingWindow());
    }

    void emptyAddressAsksNothing()
    {
        ExternalServiceVerification verification(nullptr);
        verification.start();
        QVERIFY(!verification.questionWindow());
        QVERIFY(TestSupport::openMessageBoxes().isEmpty());
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestExternalServiceVerification)
#include "tst_externalserviceverification.moc"
