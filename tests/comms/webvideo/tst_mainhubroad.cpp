// The main window's hub view as a user meets it: the Hub button of the left pane shows the service
// provider's page, loaded with the session's hub login; a hub link's "showhublinks" command comes
// back to it; with the user's switch off the button goes and the view says the hub is not there.
#include "../../common/demosession.h"
#include "../../common/hubserver.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "shots.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>

#include <QQuickItem>
#include <QRect>
#include <QRectF>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using TestSupport::click;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

namespace {

const char KHubServiceEnabledKey[] = "settings/hub/hub_service_enabled";

QString activeView()
{
    QQuickItem* view = item(QStringLiteral("activeView"));
    return view ? view->state() : QString();
}

// Whether the window shows the web view's page: its text makes more than one colour there.
bool pageDrawn(QQuickWindow* window, QQuickItem* web)
{
    const QImage shot = windowShot(window);
    const QRect area = web->mapRectToScene(QRectF(0, 0, web->width(), web->height())).toAlignedRect() & shot.rect();
    if (area.isEmpty())
        return false;
    const QRgb first = shot.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shot.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

} // namespace

class TestMainHubRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    TestSupport::HubServer m_Server;

private slots:
    void initTestCase()
    {
        QVERIFY(m_Server.listen(QHostAddress::LocalHost));
        // The main window reads the hub's configuration when it is made, at sign-in.
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("alice"),
            {{Orq::Configuration::ConfigId::Hub, true},
                {Orq::Configuration::ConfigId::HubUrl,
                    QStringLiteral("http://127.0.0.1:%1/hub?user=%(UserName)").arg(m_Server.serverPort())}}));
        mainWindow()->resize(700, 700);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void init()
    {
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QString::fromLatin1(KHubServiceEnabledKey), true);
        mainWindow()->setHubEnabled(true);
    }

    // The road: the Hub button shows the hub's page, asked for with the user's address and the
    // session's own hub login.
    void hubButtonShowsTheHubPage()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QQuickItem* button = nullptr;
        QTRY_VERIFY((button = item(QStringLiteral("leftPaneButton7"))) && button->isVisible());
        QVERIFY(click(mainWindow(), button));
        QTRY_COMPARE(activeView(), QStringLiteral("hubView"));
        QTRY_VERIFY(item(QStringLiteral("hubView")) && item(QStringLiteral("hubView"))->isVisible());
        QCOMPARE(item(QStringLiteral("emptyViewText"))->isVisible(), false);

        QQuickItem* web = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((web = item(QStringLiteral("hubWebView"))), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(web->property("title").toString(), QStringLiteral("hub ready"), 60000);
        QVERIFY(web->width() > 100 && web->height() > 100);
        // The page's first frame follows its load: the shot waits until the page's text shows.
        if (!qEnvironmentVariableIsEmpty("WEBVIDEO_SHOTS"))
            QTRY_VERIFY_WITH_TIMEOUT(pageDrawn(mainWindow(), web), 60000);
        saveShot(mainWindow(), QStringLiteral("mainhub"));

        QVERIFY(!m_Server.requests().isEmpty());
        const QUrlQuery query(QUrl(QStringLiteral("http://host") + m_Server.requests().first()));
        QCOMPARE(query.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded),
            TestSupport::Demo::address(QStringLiteral("alice")));
        for (const QString& request : qAsConst(m_Server.requests())) {
            if (request.startsWith(QStringLiteral("/hub?")))
                QVERIFY2(TestSupport::HubServer::signedIn(request), qPrintable(request));
        }
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A hub link's commands: "showhublinks" shows the hub view, an unknown one changes nothing.
    void hubLinkShowsTheHubView_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("view");

        QTest::newRow("show hub links") << "zorvhub://showhublinks"
                                        << "hubView";
        QTest::newRow("unknown command") << "zorvhub://somethingelse"
                                         << "contactsView";
    }

    void hubLinkShowsTheHubView()
    {
        QFETCH(QString, url);
        QFETCH(QString, view);

        mainWindow()->showContactList();
        QTRY_COMPARE(activeView(), QStringLiteral("contactsView"));
        mainWindow()->customHubUrlClicked(url);
        QTRY_COMPARE(activeView(), view);
    }

    // The user switches the hub off: its button goes, and a view left showing says so.
    void hubSwitchedOffIsNotShown()
    {
        mainWindow()->showHub();
        QTRY_VERIFY(item(QStringLiteral("hubView"))->isVisible());
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QString::fromLatin1(KHubServiceEnabledKey), false);
        mainWindow()->setHubEnabled(false);
        QTRY_VERIFY(!item(QStringLiteral("leftPaneButton7")) || !item(QStringLiteral("leftPaneButton7"))->isVisible());
        QVERIFY(!item(QStringLiteral("hubView"))->isVisible());
        QQuickItem* text = item(QStringLiteral("emptyViewText"));
        QVERIFY(text && text->isVisible());
        QCOMPARE(text->property("text").toString(), QStringLiteral("The hub is not available."));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestMainHubRoad)
#include "tst_mainhubroad.moc"
