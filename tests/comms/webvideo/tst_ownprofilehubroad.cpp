// A hub whose address carries the user's own name: signed in before the server has sent the
// user's profile, a chat's hub waits for it and then asks the hub for the filled-in address,
// never for one with the user's fields empty.
#include "../../common/demosession.h"
#include "../../common/hubserver.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/sceneturns.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Network/hub_url_loader.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "notificationmanager.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Directory.h>
#include <Orq/Simulation/Service.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using Orq::Controllers::CommunicationSession;
using TestSupport::click;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using TestSupport::Road::sessionItem;

namespace {

QUrlQuery queryOf(const QString& path)
{
    return QUrlQuery(QUrl(QStringLiteral("http://hub") + path));
}

// Contact 0 stands for the user's own contact here. The current session is dereferenced without a
// check, so call this only after initTestCase has signed in.
Orq::Contacts::IContact* ownContact()
{
    return app()->currentSession()->contactsManager()->getContact(0);
}

} // namespace

// One sign-in and one server serve the whole class, and the single test depends on both being
// untouched: it first needs an empty request log and an unloaded profile, then delivers the
// profile itself. A second test added here would find the profile already loaded.
class TestOwnProfileHubRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    // Its request log is the evidence for both halves of the test: empty while the profile is
    // missing, filled in afterwards.
    TestSupport::HubServer m_Server;

private slots:
    void initTestCase()
    {
        // Listening comes first because the hub address below needs the port, which is read back
        // with serverPort().
        QVERIFY(m_Server.listen(QHostAddress::LocalHost));
        Orq::Settings(Orq::Settings::ApplicationSettings)
            .setValue(QStringLiteral("settings/hub/hub_service_enabled"), true);
        QVERIFY(app()->initialize());
        // The test hands the profile over itself, once the hub has been opened.
        app()->client()->service()->setOwnProfileDelay(24 * 3600 * 1000);
        // The profile delay must be set before this sign-in to hold for it. 24 * 3600 * 1000 is
        // 86,400,000, a day in milliseconds, so the profile cannot turn up during the test.
        QVERIFY(TestSupport::Demo::signInAgain());
        TestSupport::Demo::setConfig(Orq::Configuration::ConfigId::CommsHub, true);
        // QString::arg() fills only the numbered "%1" with the port; "%(UserName)" and
        // "%(DisplayName)" pass through untouched for the loader to resolve.
        TestSupport::Demo::setConfig(Orq::Configuration::ConfigId::CommsHubUrl,
            QStringLiteral("http://127.0.0.1:%1/hub?user=%(UserName)&name=%(DisplayName)").arg(m_Server.serverPort()));
        mainWindow()->resize(1100, 700);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void chatHubWaitsForTheProfile()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // These two checks guard the starting point: with the profile already loaded, the waiting
        // tested below would never take place.
        QVERIFY(!ownContact()->getContactProperty(Orq::Contacts::IContact::ProfileLoaded).toBool());
        QVERIFY(ownContact()->displayName() != QStringLiteral("Alice Marsh"));

        // A message comes in; the user opens the chat from its toaster.
        QPointer<CommunicationSession> session
            = comms()->simulateIncomingChat(address(QStringLiteral("hannah.lindqvist")), QStringLiteral("Hello"));
        QVERIFY(session && session->getChat());
        session->getChat()->setPeerAnswers(false);
        // The cast gives null when no chat toaster was found for the session, which the check
        // after it turns into a test failure.
        auto* toaster = qobject_cast<QML::CommunicationNotification*>(
            TestSupport::Demo::toasters()->findNotification(session, QML::CommunicationNotification::ChatNotification));
        QVERIFY(toaster && QTest::qWaitForWindowExposed(toaster));
        QQuickItem* icon
            = TestSupport::findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("chatIcon"));
        QVERIFY(icon && click(toaster, icon));
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData && uiData->isHubEnabled());
        // The pane is looked up on every poll, because it may not exist yet right after the click;
        // the null test must stay in front of isVisible().
        QTRY_VERIFY(sessionItem(uiData, QStringLiteral("hubPane"))
            && sessionItem(uiData, QStringLiteral("hubPane"))->isVisible());

        // Without the profile the hub is held back: no address, nothing asked of the hub, also once the
        // session's scene is built and drawn.
        Utils::HubUrlLoader* loader = uiData->getHubUrlLoader();
        QVERIFY(loader);
        QQuickWindow* host = nullptr;
        QVERIFY(sessionItem(uiData, QStringLiteral("hubPane"), &host) && host);
        // An empty request log means little if it is read too early, so the scene gets time to
        // settle before the checks that nothing was sent.
        QVERIFY(TestSupport::sceneSettled(host));
        // ELoading together with an empty address is the waiting state: the load has been asked
        // for but nothing is published yet.
        QCOMPARE(loader->state(), Utils::UrlLoader::ELoading);
        QVERIFY(loader->url().isEmpty());
        QVERIFY2(m_Server.requests().isEmpty(), qPrintable(m_Server.requests().join(QLatin1Char('\n'))));

        // The server sends the profile; the hub loads the address with the user's fields.
        Orq::Simulation::loadOwnProfile(*app()->currentSession()->contactsManager(),
            app()->client()->service()->account(app()->currentSession()->userName()));
        QCOMPARE(ownContact()->displayName(), QStringLiteral("Alice Marsh"));
        QTRY_COMPARE(loader->state(), Utils::UrlLoader::ESuccess);
        // The loader's success only means that the address is complete. The request is made later
        // by the web view, so it has its own, longer wait.
        QTRY_VERIFY_WITH_TIMEOUT(!m_Server.requests().isEmpty(), 60000);
        for (const QString& request : qAsConst(m_Server.requests())) {
            // Other paths the web view may ask for do not come from the template and carry no user
            // fields.
            if (!request.startsWith(QStringLiteral("/hub?")))
                continue;
            const QUrlQuery query = queryOf(request);
            // Checked for each hub request rather than the last one, so a single early request
            // with an empty name fails the test.
            QCOMPARE(query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("Alice Marsh"));
            QCOMPARE(
                query.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded), address(QStringLiteral("alice")));
        }
        QQuickItem* web = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((web = sessionItem(uiData, QStringLiteral("hubWebView"))), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(web->property("url").toUrl(), loader->url(), 30000);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The chat opened by the test is still running at this point and is ended here.
    void cleanupTestCase() { QVERIFY(TestSupport::Road::endCommunications()); }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestOwnProfileHubRoad)
#include "tst_ownprofilehubroad.moc"
