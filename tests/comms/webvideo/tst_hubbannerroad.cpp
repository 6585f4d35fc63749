// frank's hub shows a banner above his lists whose links are hub commands: one opens the main window's
// hub view, the other a page in the browser.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Simulation/HubServer.h>

#include <QDesktopServices>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

namespace {

// A web view's first page starts the browser engine: far slower than a frame.
const int KPageTimeout = 60000;

QString title(QQuickItem* web)
{
    return web ? web->property("title").toString() : QString();
}

// The user clicks the page's link of that id with the mouse: a page may not start a command of
// another scheme by itself. The page tells where the link is in its title, then gets its own back.
bool clickLink(QQuickWindow* window, QQuickItem* web, const QString& id)
{
    const QString own = title(web);
    const QString ask = QStringLiteral("var r = document.getElementById('%1').getBoundingClientRect();"
                                       "document.title = 'at ' + Math.round(r.left + r.width / 2) + ' '"
                                       " + Math.round(r.top + r.height / 2);")
                            .arg(id);
    if (!QMetaObject::invokeMethod(web, "runJavaScript", Q_ARG(QString, ask))
        || !QTest::qWaitFor([web] { return title(web).startsWith(QLatin1String("at ")); }, KPageTimeout))
        return false;
    const QStringList at = title(web).split(QLatin1Char(' '));
    const QPointF point = web->mapToScene(QPointF(at.value(1).toDouble(), at.value(2).toDouble()));
    const QString restore = QStringLiteral("document.title = '%1';").arg(own);
    if (!QMetaObject::invokeMethod(web, "runJavaScript", Q_ARG(QString, restore))
        || !QTest::qWaitFor([web, own] { return title(web) == own; }, KPageTimeout))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    return true;
}

QString activeView()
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
};

void TestHubBannerRoad::hubLinksAreCarriedOut()
{
    HubBannerBrowser browser;
    TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
    QVERIFY(TestSupport::Demo::signInAgain(QStringLiteral("frank")));
    mainWindow()->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));

    QQuickItem* banner = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((banner = item(QStringLiteral("bannerWebView"))), KPageTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(title(banner), QStringLiteral("hub banner"), KPageTimeout);
    const QUrl bannerPage = banner->property("url").toUrl();
    QVERIFY(Orq::Simulation::HubServer::signedIn(bannerPage.path() + QLatin1Char('?') + bannerPage.query()));

    QVERIFY(clickLink(mainWindow(), banner, QStringLiteral("showhub")));
    QTRY_COMPARE(activeView(), QStringLiteral("hubView"));
    QQuickItem* hub = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((hub = item(QStringLiteral("hubWebView"))), KPageTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(title(hub), QStringLiteral("hub ready"), KPageTimeout);

    QVERIFY(clickLink(mainWindow(), banner, QStringLiteral("openurl")));
    QTRY_COMPARE(
        browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://intranet.demo.quorvandel.example/hub/news"))});
    // Neither view left its page for a command.
    QCOMPARE(title(banner), QStringLiteral("hub banner"));
    QCOMPARE(title(hub), QStringLiteral("hub ready"));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestHubBannerRoad)
#include "tst_hubbannerroad.moc"
