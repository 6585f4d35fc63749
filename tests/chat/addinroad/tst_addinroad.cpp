// What an add-in asks of the signed-in client through the local API: bring a call's session to the
// front, and show the calls' controls itself.
#include "../../common/demosession.h"
#include "../../common/roadfixture.h"
#include "../../common/sceneturns.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Settings.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;

namespace {

Orq::ApiProvider::Controller* api()
{
    return app()->apiProviderController();
}

int callIdOf(const Orq::Controllers::CommunicationSession* session)
{
    const Orq::MediaEngine::CallBasePtr call = session ? session->getCall() : nullptr;
    return call ? call->getCallId() : -1;
}

} // namespace

class TestAddInRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        // The add-ins' API serves the session.
        Orq::Settings(Orq::Settings::ApplicationSettings)
            .setValue(QStringLiteral("settings/api_provider_enabled"), true);
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
        QVERIFY(api());
        QVERIFY(api()->session());
    }

    void cleanup()
    {
        api()->simulateSetCommunicationControls(false);
        QVERIFY(TestSupport::Road::endCommunications());
        mainWindow()->showNormal();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    }

    // The user put the call's window or the main window that holds its tab away; the add-in's
    // request brings the call back in front. A call the client does not know changes nothing.
    void addInActivatesTheSessionOfACall_data()
    {
        QTest::addColumn<bool>("ownWindow");

        QTest::newRow("call in its own window") << true;
        QTest::newRow("call in a tab of the main window") << false;
    }

    void addInActivatesTheSessionOfACall()
    {
        QFETCH(bool, ownWindow);

        QPointer<Orq::Controllers::CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("bob"), session);
        QVERIFY(uiData);
        QQuickWindow* callWindow = mainWindow();
        if (ownWindow) {
            callWindow = TestSupport::Road::shownSessionWindow(uiData);
            QVERIFY(callWindow);
        }
        // The answered call's own bringing forward is over before the user puts the window away:
        // what it queued has run, and the window has drawn the call.
        QCoreApplication::processEvents();
        QVERIFY(TestSupport::nextFrame(callWindow));
        callWindow->showMinimized();
        QTRY_VERIFY(callWindow->windowStates() & Qt::WindowMinimized);
        QCoreApplication::processEvents();
        QVERIFY2(callWindow->windowStates() & Qt::WindowMinimized, "the window came back by itself");

        QVERIFY(api()->simulateActivateSession(callIdOf(session) + 1000));
        QCoreApplication::processEvents();
        QVERIFY2(callWindow->windowStates() & Qt::WindowMinimized, "an unknown call brought a window forward");

        QVERIFY(api()->simulateActivateSession(callIdOf(session)));
        QTRY_VERIFY(!(callWindow->windowStates() & Qt::WindowMinimized));
        QTRY_VERIFY(callWindow->isActive());
        QVERIFY(uiData->isUiVisible());
        QCOMPARE(
            uiData->getUiShowMode(), ownWindow ? Utils::CommsUIDefs::ShownInWindow : Utils::CommsUIDefs::ShownInTab);
    }

    // A call starting while the add-in shows its own controls leaves the minimised main window
    // where the user put it; without them the client comes forward to show the call.
    void addInsOwnControlsKeepTheClientBack_data()
    {
        QTest::addColumn<bool>("addInControls");

        QTest::newRow("add-in shows the controls") << true;
        QTest::newRow("client shows the controls") << false;
    }

    void addInsOwnControlsKeepTheClientBack()
    {
        QFETCH(bool, addInControls);

        QVERIFY(api()->simulateSetCommunicationControls(addInControls));
        QCOMPARE(comms()->hasApiCommunicationControls(), addInControls);
        mainWindow()->showMinimized();
        QTRY_VERIFY(mainWindow()->windowStates() & Qt::WindowMinimized);

        // A call whose controls show nowhere yet.
        emit comms()->callStarting(4711);
        QCoreApplication::processEvents();
        QTRY_COMPARE(bool(mainWindow()->windowStates() & Qt::WindowMinimized), addInControls);
    }

    // The configuration says when a call starting brings up a dial pad: for calls an add-in starts
    // ("api") or for every call ("always"). The user gets the call's own keypad where the call shows,
    // else the main window's dial pad; an add-in that shows the call's controls itself takes the
    // program's place in front, not its dial pad.
    void callStartShowsADialPad_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<bool>("byAddIn");
        QTest::addColumn<bool>("addInControls");
        QTest::addColumn<bool>("shown");

        QTest::newRow("add-in's call, policy api") << QStringLiteral("api") << true << false << true;
        QTest::newRow("user's call, policy api") << QStringLiteral("api") << false << false << false;
        QTest::newRow("user's call, policy always") << QStringLiteral("always") << false << false << true;
        QTest::newRow("add-in's call, no policy") << QString() << true << false << false;
        QTest::newRow("add-in's call and controls, policy always") << QStringLiteral("always") << true << true << true;
        QTest::newRow("add-in's call and controls, policy api") << QStringLiteral("api") << true << true << true;
        QTest::newRow("add-in's call and controls, no policy") << QString() << true << true << false;
    }

    void callStartShowsADialPad()
    {
        QFETCH(QString, policy);
        QFETCH(bool, byAddIn);
        QFETCH(bool, addInControls);
        QFETCH(bool, shown);

        TestSupport::Demo::setConfig(Config::DialpadShowPolicy, policy);
        QVERIFY(api()->simulateSetCommunicationControls(addInControls));
        mainWindow()->showContactList();
        const QString bob = TestSupport::Demo::address(QStringLiteral("bob"));
        if (byAddIn)
            QVERIFY(api()->simulateCreateCall(bob, false));
        else
            comms()->createCall(bob, false);
        QTRY_COMPARE(TestSupport::Demo::commsManager()->getAllCommsSessionUiData().size(), 1);
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Demo::commsManager()->getAllCommsSessionUiData().first();
        const auto dialPadShown = [uiData] {
            if (mainWindow()->activeView() == QLatin1String("dialpadView"))
                return true;
            QQuickItem* keypad = TestSupport::Road::sessionItem(uiData, QStringLiteral("dialPad"));
            return uiData->dialpadVisible() && keypad && keypad->isVisible();
        };
        if (shown) {
            QTRY_VERIFY(dialPadShown());
        } else {
            // The call shows, and what its start queued has run and been drawn, without a dial pad.
            QTRY_VERIFY(uiData->isUiVisible());
            QCoreApplication::processEvents();
            QVERIFY(TestSupport::nextFrame(mainWindow()));
            QVERIFY(!dialPadShown());
        }
        TestSupport::Demo::setConfig(Config::DialpadShowPolicy, QString());
    }

    void requestsWithoutASessionAreRefused()
    {
        api()->Uninitialize();
        QVERIFY(!api()->simulateActivateSession(1));
        QVERIFY(!api()->simulateSetCommunicationControls(true));
        QVERIFY(!comms()->hasApiCommunicationControls());
        QVERIFY(api()->Initialize(app()->currentSession()->contactsManager(), app()->currentSession(),
            app()->currentSession()->configuration()));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestAddInRoad)
#include "tst_addinroad.moc"
