// The hub's links are hub commands: one opens the main window's hub view, the other a page in the
// browser. frank's hub shows them on a banner above his lists, erin's on the hub view itself.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "../../common/weblinks.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Simulation/HubServer.h>

#include <QDesktopServices>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

using TestSupport::clickPageLink;
using TestSupport::KWebPageTimeout;
using TestSupport::pageTitle;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

namespace {

QString shownView()
{
    QQuickItem* view = item(QStringLiteral("activeView"));
    return view ? view->state() : QString();
}

} // namespace

// Stands in for the user's browser: the web addresses the program opens there.
class HubBannerBrowser : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;

    HubBannerBrowser() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~HubBannerBrowser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

public slots:
    void open(const QUrl& url) { opened << url; }
};

class TestHubBannerRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase() { QVERIFY(app()->initialize()); }
    void hubLinksAreCarriedOut();
    void hubViewLinkIsCarriedOut();
};

void TestHubBannerRoad::hubLinksAreCarriedOut()
{
    HubBannerBrowser browser;
    TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
    QVERIFY(TestSupport::Demo::signInAgain(QStringLiteral("frank")));
    mainWindow()->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));

    QQuickItem* banner = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((banner = item(QStringLiteral("bannerWebView"))), KWebPageTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(pageTitle(banner), QStringLiteral("hub banner"), KWebPageTimeout);
    const QUrl bannerPage = banner->property("url").toUrl();
    QVERIFY(Orq::Simulation::HubServer::signedIn(bannerPage.path() + QLatin1Char('?') + bannerPage.query()));

    QVERIFY(clickPageLink(mainWindow(), banner, QStringLiteral("showhub")));
    QTRY_COMPARE(shownView(), QStringLiteral("hubView"));
    QQuickItem* hub = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((hub = item(QStringLiteral("hubWebView"))), KWebPageTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(pageTitle(hub), QStringLiteral("hub ready"), KWebPageTimeout);

    QVERIFY(clickPageLink(mainWindow(), banner, QStringLiteral("openurl")));
    QTRY_COMPARE(
        browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://intranet.demo.quorvandel.example/hub/news"))});
    // Neither view left its page for a command.
    QCOMPARE(pageTitle(banner), QStringLiteral("hub banner"));
    QCOMPARE(pageTitle(hub), QStringLiteral("hub ready"));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// The link on the page of the hub view: the left pane's Hub button shows the page, whose News opens in
// the browser while the view keeps its page.
void TestHubBannerRoad::hubViewLinkIsCarriedOut()
{
    HubBannerBrowser browser;
    TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
    QVERIFY(TestSupport::Demo::signInAgain(QStringLiteral("erin")));
    // Tall enough for every button of the left pane below her banner.
    mainWindow()->resize(700, 760);
    mainWindow()->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));

    QQuickItem* button = nullptr;
    QTRY_VERIFY((button = item(QStringLiteral("leftPaneButton7"))) && button->isVisible());
    QVERIFY(TestSupport::click(mainWindow(), button));
    QTRY_COMPARE(activeView(), QStringLiteral("hubView"));
    QQuickItem* hub = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((hub = item(QStringLiteral("hubWebView"))), KWebPageTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(pageTitle(hub), QStringLiteral("hub ready"), KWebPageTimeout);

    QVERIFY(clickPageLink(mainWindow(), hub, QStringLiteral("openurl")));
    QTRY_COMPARE(
        browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://intranet.demo.quorvandel.example/hub/news"))});
    QCOMPARE(activeView(), QStringLiteral("hubView"));
    QCOMPARE(pageTitle(hub), QStringLiteral("hub ready"));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestHubBannerRoad)
#include "tst_hubbannerroad.moc"
