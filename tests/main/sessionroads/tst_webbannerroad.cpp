// The web banner above the main window's lists: erin's configuration shows the provider's page there,
// asked for in the program's name, a user without a banner keeps the room for the lists, and the session's
// configuration flags decide when a banner shows. The web engine loads with the first web page, not with the main
// window.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Providers/config_xml.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/BannerServer.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/System.h>

#include <QAction>
#include <QFile>
#include <QQuickItem>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

namespace {

using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

// The demo banner's page, as its title reads.
const QString KBannerTitle = QStringLiteral("Company news");
// The demo banner's height in erin's configuration.
const int KDemoBannerHeight = 36;
// A web view's first page starts the browser engine: far slower than a frame.
const int KPageTimeoutMs = 60000;

// Whether the process has loaded the QML plugin of the web engine, which the first QML file that
// imports the engine loads.
bool webEnginePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/QtWebEngine/libqtwebengineplugin");
}

} // namespace

class TestWebBannerRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // Signs the user in with the main window on screen; false when a step did not happen.
    static bool showSignedIn(const QString& user)
    {
        if (!TestSupport::Demo::signInAgain(user))
            return false;
        mainWindow()->show();
        return QTest::qWaitForWindowExposed(mainWindow());
    }

private slots:
    void initTestCase() { QVERIFY(app()->initialize()); }

    // Alice has neither a banner nor a hub: her main window shows without loading the web engine,
    // whose plugin alone touches thousands of fresh pages at the first sign-in.
    void mainWindowWithoutPageLeavesWebEngineUnloaded()
    {
        QVERIFY(showSignedIn(QStringLiteral("alice")));
        QVERIFY(item(QStringLiteral("bannerView")));
        QVERIFY(!item(QStringLiteral("bannerWebView")));
        QVERIFY2(!webEnginePluginLoaded(), "the main window loaded the web engine without a page to show");
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->currentSession());
    }

    // Erin's banner shows the provider's page in its configured height, above her own header.
    void configuredBannerShowsItsPage()
    {
        TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
        QVERIFY(showSignedIn(QStringLiteral("erin")));
        QQuickItem* banner = item(QStringLiteral("bannerView"));
        QVERIFY(banner);
        QTRY_VERIFY(banner->isVisible());
        QCOMPARE(int(banner->height()), KDemoBannerHeight);
        QQuickItem* web = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((web = item(QStringLiteral("bannerWebView"))), KPageTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(web->property("title").toString(), KBannerTitle, KPageTimeoutMs);
        QTRY_VERIFY(banner->property("pageLoaded").toBool());
        QVERIFY(webEnginePluginLoaded());
        QVERIFY(Orq::Simulation::BannerServer::of(app()->client()->service())->pagesServed() >= 1);
        // The browser's own agent, with the program's once.
        const QByteArray agent = Orq::Simulation::BannerServer::of(app()->client()->service())->lastUserAgent();
        QVERIFY2(agent.startsWith("Mozilla/") && agent.count(Orq::Utils::userAgent().toUtf8()) == 1, agent.constData());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
        QQuickItem* header = item(QStringLiteral("ownContactHeader"));
        QVERIFY(header);
        QCOMPARE(header->mapToScene(QPointF()).y(), banner->mapToScene(QPointF(0, banner->height())).y());
    }

    // A user whose configuration has no banner sees none, and no web view is made for it.
    void noBannerWithoutOne()
    {
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->currentSession());
        TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
        QVERIFY(showSignedIn(QStringLiteral("alice")));
        QQuickItem* banner = item(QStringLiteral("bannerView"));
        QVERIFY(banner);
        QVERIFY(!banner->isVisible());
        QCOMPARE(banner->height(), 0.0);
        QVERIFY(!item(QStringLiteral("bannerWebView")));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void bannerRule_data()
    {
        QTest::addColumn<bool>("hub");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("hubEnabled");
        QTest::addColumn<bool>("shown");

        const QString page = QStringLiteral("https://banner.example/news");
        QTest::newRow("configured banner") << false << true << 40 << page << false << true;
        QTest::newRow("configured banner without address") << false << true << 40 << QString() << false << false;
        QTest::newRow("configured banner without height") << false << true << 0 << page << false << false;
        QTest::newRow("no banner") << false << false << 40 << page << true << false;
        QTest::newRow("hub banner, hub on") << true << false << 40 << page << true << true;
        QTest::newRow("hub banner, hub off") << true << false << 40 << page << false << false;
        QTest::newRow("both: the hub's wins") << true << true << 40 << page << false << false;
    }

    void bannerRule()
    {
        QFETCH(bool, hub);
        QFETCH(bool, configured);
        QFETCH(int, height);
        QFETCH(QString, url);
        QFETCH(bool, hubEnabled);
        QFETCH(bool, shown);

        Orq::Configuration::Config config;
        config.setValue(Config::HubBanner, hub);
        config.setValue(Config::HubBannerHeight, height);
        config.setValue(Config::ConfiguredBanner, configured);
        config.setValue(Config::ConfiguredBannerHeight, height);
        Orq::Sessions::SessionManagerBase session(QStringLiteral("frank"));
        session.setConfiguration(&config);
        Providers::ConfigXML flags(&session, nullptr);
        QCOMPARE(flags.showsBanner(QUrl(url), hubEnabled), shown);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestWebBannerRoad)
#include "tst_webbannerroad.moc"
