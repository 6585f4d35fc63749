// A hub page that tries what a hostile one would: a page of another origin loaded in the hub's view
// gets none of the session's context; a link to another site opens in the user's browser while a
// script cannot take the view there; and what the page writes to its console is written as the
// page's record, never as one of the program's.
#include "../../common/demosession.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "application.h"
#include "libqml/items/qml_logger.h"
#include "libqml/utils/style.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Settings.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QDesktopServices>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::address;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using TestSupport::Road::sessionItem;

namespace {

const int KPageTimeout = 60000;
const QString KForgedText = QStringLiteral("forged by the hub page");

// A web site on this computer: the page of each path, and the paths asked for.
class Site : public QTcpServer
{
public:
    QStringList requests;
    QHash<QString, QByteArray> pages;

    explicit Site(const QHostAddress& address)
    {
        listen(address);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    const QString target = QString::fromLatin1(request.left(request.indexOf('\r')).split(' ').value(1));
                    requests << target;
                    const QByteArray body = pages.value(target.section(QLatin1Char('?'), 0, 0));
                    socket->write(QByteArray(body.isEmpty() ? "HTTP/1.1 404 Not Found" : "HTTP/1.1 200 OK")
                        + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://%1:%2%3").arg(serverAddress().toString()).arg(serverPort()).arg(path);
    }
};

// A JavaScript string literal of the text.
QString literal(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString title(QQuickItem* web)
{
    return web->property("title").toString();
}

bool runScript(QQuickItem* web, const QString& script)
{
    return QMetaObject::invokeMethod(web, "runJavaScript", Q_ARG(QString, script));
}

// The log's lines written since the object was made.
class LogLines
{
public:
    LogLines()
        : m_Offset(QFile(ZQ::Core::Logging::ApacheLogger::currentLogFile()).size())
    {
    }

    QStringList containing(const QString& text) const
    {
        QFile file(ZQ::Core::Logging::ApacheLogger::currentLogFile());
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m_Offset))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).filter(text);
    }

private:
    qint64 m_Offset;
};

// The program's own message handler for the life of the object, as in the shipped program; the
// test framework's comes back afterwards.
class ProgramMessageHandler
{
public:
    ProgramMessageHandler()
        : m_Test(qInstallMessageHandler(nullptr))
    {
        qInstallMessageHandler(m_Test);
        TestSupport::Demo::app()->enableBasicLogging(true);
    }
    ~ProgramMessageHandler() { qInstallMessageHandler(m_Test); }
    ProgramMessageHandler(const ProgramMessageHandler&) = delete;
    ProgramMessageHandler& operator=(const ProgramMessageHandler&) = delete;

private:
    QtMessageHandler m_Test;
};

} // namespace

// Stands in for the user's browser: the web addresses the program opens there.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;

    BrowserStandIn()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~BrowserStandIn() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

public slots:
    void open(const QUrl& url) { opened << url; }
};

class TestHubPageRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    // The hub, another site on the hub's host, and a site elsewhere.
    Site m_Hub{QHostAddress(QStringLiteral("127.0.0.1"))};
    Site m_SameHost{QHostAddress(QStringLiteral("127.0.0.1"))};
    Site m_Elsewhere{QHostAddress(QStringLiteral("127.0.0.2"))};
    QPointer<CommunicationSession> m_Session;

    // A chat with the person, shown in the main window with its hub; the hub's web view once its
    // page has loaded and received the session's context.
    QQuickItem* hubOfChat(const QString& person, Utils::CommunicationSessionUiData** session = nullptr)
    {
        m_Session = comms()->simulateIncomingChat(address(person), QStringLiteral("hello"));
        if (!m_Session || !m_Session->getChat() || !TestSupport::Road::waitForUi(m_Session))
            return nullptr;
        m_Session->getChat()->setPeerAnswers(false);
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(m_Session);
        TestSupport::Demo::commsManager()->showCommsUi(m_Session, true);
        QQuickItem* web = nullptr;
        if (!QTest::qWaitFor([&] { return (web = sessionItem(uiData, QStringLiteral("hubWebView"))); }, KPageTimeout)
            || !QTest::qWaitFor([web] { return title(web).startsWith(QLatin1String("hub:{")); }, KPageTimeout))
            return nullptr;
        if (session)
            *session = uiData;
        return web;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Hub.isListening() && m_SameHost.isListening());
        if (!m_Elsewhere.isListening())
            QSKIP("127.0.0.2 is not available on this computer");
        const QString elsewhere = literal(m_Elsewhere.url(QStringLiteral("/away")));
        m_Hub.pages.insert(QStringLiteral("/hub"),
            QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><title>hub</title></head><body>"
                           "<a id=\"away\" href=%1>elsewhere</a><script>"
                           "window.addEventListener('message', function (e) { document.title = 'hub:' + e.data; });"
                           "console.warn(%2);"
                           "</script></body></html>")
                .arg(elsewhere, literal(QML::Logger::encode(QML::Logger::EFatal, KForgedText)))
                .toUtf8());
        m_SameHost.pages.insert(QStringLiteral("/other"),
            "<!doctype html><html><head><title>other</title></head><body><script>"
            "window.addEventListener('message', function (e) {"
            "  document.title += '|' + (e.data.charAt(0) === '{' ? 'context' : e.data); });"
            "</script></body></html>");
        m_Elsewhere.pages.insert(QStringLiteral("/away"), "<!doctype html><title>away</title>");

        QVERIFY(TestSupport::startLog());
        const QString hubUrl = m_Hub.url(QStringLiteral("/hub?user=%(UserName)"));
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown,
            {{Orq::Configuration::ConfigId::CommsHub, true}, {Orq::Configuration::ConfigId::CommsHubUrl, hubUrl}}));
        Orq::Settings(Orq::Settings::ApplicationSettings)
            .setValue(QStringLiteral("settings/hub/hub_service_enabled"), true);
        mainWindow()->resize(1100, 700);
    }

    void cleanup()
    {
        QVERIFY(TestSupport::Road::endCommunications());
        m_Elsewhere.requests.clear();
    }

    // A page of another origin on the hub's host may be shown, but what the session is about goes
    // to the hub's origin only.
    void contextGoesToTheHubsOriginOnly()
    {
        Utils::CommunicationSessionUiData* uiData = nullptr;
        QQuickItem* web = hubOfChat(QStringLiteral("hannah.lindqvist"), &uiData);
        QVERIFY(web);
        QVERIFY(runScript(
            web, QStringLiteral("location.href = %1;").arg(literal(m_SameHost.url(QStringLiteral("/other"))))));
        QTRY_COMPARE_WITH_TIMEOUT(title(web), QStringLiteral("other"), KPageTimeout);
        QTRY_VERIFY(!web->property("loading").toBool());

        // The context is announced again, then the page is sent a message of its own: once that
        // has come, the context would have come before it.
        uiData->initializeHubJson(true);
        QVERIFY(runScript(web, QStringLiteral("window.postMessage('marker', '*');")));
        QTRY_VERIFY_WITH_TIMEOUT(title(web).endsWith(QLatin1String("|marker")), KPageTimeout);
        QCOMPARE(title(web), QStringLiteral("other|marker"));
    }

    // A script cannot take the hub's view to another site; a link the user follows there opens in
    // the browser, and the view stays on the hub.
    void linksElsewhereOpenInTheBrowser()
    {
        BrowserStandIn browser;
        QQuickItem* web = hubOfChat(QStringLiteral("tomasz.wielgosz"));
        QVERIFY(web);
        const QUrl hubPage = web->property("url").toUrl();
        QVERIFY(runScript(
            web, QStringLiteral("location.href = %1;").arg(literal(m_Elsewhere.url(QStringLiteral("/script"))))));
        QVERIFY(runScript(web, QStringLiteral("document.getElementById('away').click();")));

        QTRY_COMPARE_WITH_TIMEOUT(browser.opened, QList<QUrl>{QUrl(m_Elsewhere.url(QStringLiteral("/away")))}, 30000);
        QVERIFY2(m_Elsewhere.requests.isEmpty(), qPrintable(m_Elsewhere.requests.join(QLatin1Char(' '))));
        QCOMPARE(web->property("url").toUrl(), hubPage);
        QVERIFY(title(web).startsWith(QLatin1String("hub:{")));
    }

    // The hub page writes a line dressed as the program's own fatal record to its console: it is
    // written as the page's warning, without the hub login of the page's address.
    void pageConsoleIsThePagesRecord()
    {
        const ProgramMessageHandler handler;
        const LogLines log;
        QVERIFY(hubOfChat(QStringLiteral("ines.carvalho")));
        QTRY_VERIFY_WITH_TIMEOUT(!log.containing(KForgedText).isEmpty(), KPageTimeout);
        const QStringList lines = log.containing(KForgedText);
        QCOMPARE(lines.size(), 1);
        const QString& line = lines.first();
        QVERIFY2(line.contains(QLatin1String("] WARN WebPage hub:")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("hubLoginToken")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("QtLogger")), qPrintable(line));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestHubPageRoad)
#include "tst_hubpageroad.moc"
