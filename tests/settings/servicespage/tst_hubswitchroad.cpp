// End to end: alice, in a call beside which the hub is open, switches the hub off on the Services
// page and back on; the hub beside the call follows, and the page's link leads to the main
// window's hub.
#include "servicesroad.h"

#include "../../common/hubserver.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "../../comms/webvideo/shots.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Settings.h>

#include <QPointer>
#include <QTest>

using namespace ServicesRoad;
using Id = Utils::Settings::SettingsItemTextId;
using TestSupport::Road::sessionItem;

namespace {

const QString KServiceKey = QStringLiteral("settings/hub/hub_service_enabled");

bool hubShown(Utils::CommunicationSessionUiData* uiData)
{
    QQuickItem* pane = sessionItem(uiData, QStringLiteral("hubPane"));
    return pane && pane->isVisible() && pane->width() > 0;
}

// Back to the call's tab, as a user clicks it.
bool backToCall(Utils::CommunicationSessionUiData* uiData)
{
    QQuickItem* tab = nullptr;
    if (!QTest::qWaitFor([&] { return (tab = TestSupport::Road::tabOf(uiData)) != nullptr; }))
        return false;
    return clickOn(tab) && QTest::qWaitFor([uiData] { return sessionItem(uiData, QStringLiteral("hubToggleButton")); });
}

} // namespace

class TestHubSwitchRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    TestSupport::HubServer m_Server;

private slots:
    void initTestCase()
    {
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue(KServiceKey, true);
        QVERIFY(m_Server.listen(QHostAddress::LocalHost));
        const QString hubUrl = QStringLiteral("http://127.0.0.1:%1/hub").arg(m_Server.serverPort());
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown,
            {{Orq::Configuration::ConfigId::Hub, true}, {Orq::Configuration::ConfigId::CommsHub, true},
                {Orq::Configuration::ConfigId::CommsHubUrl, hubUrl}}));
        // At a real sign-in the configuration comes before the preferences are built; these are
        // built again for the hub the test configured.
        TestSupport::Demo::app()->settingsModel()->configure(TestSupport::Demo::app()->currentSession());
        mainWindow()->resize(1100, 760);
    }

    void switchTheHubOffAndOn()
    {
        TestSupport::QmlMessages qml(TestSupport::Demo::app()->getMainWindow()->engine());
        QPointer<Orq::Controllers::CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("ines.carvalho"), session);
        QVERIFY(uiData);
        QTRY_VERIFY(hubShown(uiData));

        QVERIFY(openServices());
        QQuickItem* toggle = shown(QStringLiteral("settingsSwitch"), Id::EnableHub);
        QVERIFY(toggle);
        QCOMPARE(toggle->property("text").toString(), QStringLiteral("Enable Hub"));
        QVERIFY(toggle->property("checked").toBool());
        QVERIFY(shown(QStringLiteral("settingsLink"), Id::LinkHub));
        QVERIFY(clickOn(toggle));
        QTRY_VERIFY(!toggle->property("checked").toBool());
        QCOMPARE(Orq::Settings(Orq::Settings::ApplicationSettings).value(KServiceKey).toBool(), false);
        // The link goes with the switch.
        QTRY_VERIFY(!control(QStringLiteral("settingsLink"), Id::LinkHub));

        QVERIFY(backToCall(uiData));
        QTRY_VERIFY(!hubShown(uiData));
        QVERIFY(!uiData->isHubEnabled());

        QVERIFY(openServices());
        toggle = shown(QStringLiteral("settingsSwitch"), Id::EnableHub);
        QVERIFY(clickOn(toggle));
        QTRY_VERIFY(toggle->property("checked").toBool());
        QQuickItem* link = shown(QStringLiteral("settingsLink"), Id::LinkHub);
        QVERIFY(link);
        QCOMPARE(link->property("text").toString(), QStringLiteral("Hub Settings"));
        QVERIFY(link->isEnabled());
        QVERIFY(shown(QStringLiteral("settingsLabel"), Id::LinkHubDesc));
        saveShot(mainWindow(), QStringLiteral("serviceshub"));

        QVERIFY(backToCall(uiData));
        // Hidden by the switch, the hub comes back with it.
        QTRY_VERIFY(hubShown(uiData));

        // The link leads to the main window's hub.
        QVERIFY(openServices());
        QVERIFY(clickOn(shown(QStringLiteral("settingsLink"), Id::LinkHub)));
        QObject* activeView = TestSupport::Road::item(QStringLiteral("activeView"));
        QVERIFY(activeView);
        QTRY_COMPARE(activeView->property("state").toString(), QStringLiteral("hubView"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
        QVERIFY(TestSupport::Road::endCommunications());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestHubSwitchRoad)
#include "tst_hubswitchroad.moc"
