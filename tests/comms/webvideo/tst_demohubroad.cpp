// The demo's own hub, as a person trying the program meets it: erin's account has one, served by the
// simulated service with no help from the test. A chat shows the hub beside it, whose page learns
// whom the chat is with; the Communication menu hides and shows it; the left pane's Hub button shows
// the same server's page; and the page is no longer served once erin signs out.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "shots.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Client.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Simulation/HubServer.h>
#include <Orq/Simulation/Service.h>

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using Orq::Simulation::HubServer;
using TestSupport::click;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using TestSupport::Road::sessionItem;

namespace {

// A web view's first page starts the browser engine: far slower than a frame.
const int KPageTimeout = 60000;
// A window that leaves a call beside the hub less room than its controls take in one row.
const QSize KNarrowWindow(1100, 700);

HubServer* demoHub()
{
    return HubServer::of(app()->client()->service());
}

// What the drawn menu shows, as the user reads it.
using TestSupport::shownEntryTexts;

} // namespace

class TestDemoHubRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QPointer<CommunicationSession> m_Session;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("erin")));
        mainWindow()->resize(1100, 700);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QVERIFY(demoHub()->isListening());
    }

    // The road: a message from a person opens the chat from its toaster; the hub beside it shows
    // the person, and the Communication menu hides it and shows it again.
    void chatShowsTheDemoHub()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        m_Session = comms()->simulateIncomingChat(address("hannah.lindqvist"), QStringLiteral("Seen the figures?"));
        QVERIFY(m_Session && m_Session->getChat());
        m_Session->getChat()->setPeerAnswers(false);
        auto* toaster = qobject_cast<QML::CommunicationNotification*>(TestSupport::Demo::toasters()->findNotification(
            m_Session, QML::CommunicationNotification::ChatNotification));
        QVERIFY(toaster && QTest::qWaitForWindowExposed(toaster));
        QQuickItem* icon
            = TestSupport::findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("chatIcon"));
        QVERIFY(icon && click(toaster, icon));
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(m_Session);
        QVERIFY(uiData);
        QTRY_VERIFY_WITH_TIMEOUT(sessionItem(uiData, QStringLiteral("messageField")), KPageTimeout);
        QVERIFY(uiData->isHubEnabled() && uiData->isHubVisible());

        QQuickItem* web = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((web = sessionItem(uiData, QStringLiteral("hubWebView"))), KPageTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(web->property("title").toString().startsWith(QLatin1Char('{')), KPageTimeout);
        const QJsonObject received = QJsonDocument::fromJson(web->property("title").toString().toUtf8()).object();
        QCOMPARE(received.value("type").toString(), QStringLiteral("chat"));
        QCOMPARE(
            received.value("buddy_profile").toObject().value("name").toString(), QStringLiteral("Hannah Lindqvist"));
        QCOMPARE(received.value("buddy_profile").toObject().value("jid").toString(), address("hannah.lindqvist"));
        // The page came from the service's own hub server, with the session's hub login.
        QVERIFY(!demoHub()->requests().isEmpty());
        QVERIFY2(HubServer::signedIn(demoHub()->requests().first()), qPrintable(demoHub()->requests().first()));

        QML::CommunicationsWindow* window = TestSupport::Road::shownSessionWindow(uiData);
        QVERIFY(window);
        auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
        QVERIFY(store);
        Utils::Menu::MenuItem* communication = store->getMenuItem(Utils::MenuBar::MenuId::ECommunication);
        QVERIFY(communication);
        struct Step
        {
            QString offered;
            QString withdrawn;
            bool hubShownAfter;
        };
        const Step steps[] = {{QStringLiteral("Hide Hub"), QStringLiteral("View Hub"), false},
            {QStringLiteral("View Hub"), QStringLiteral("Hide Hub"), true}};
        for (const Step& step : steps) {
            const QPointer<QObject> menu = TestSupport::openBarMenu(window, communication);
            QVERIFY(menu);
            QTRY_VERIFY2(shownEntryTexts(menu).contains(step.offered), qPrintable(shownEntryTexts(menu).join(", ")));
            QVERIFY2(!shownEntryTexts(menu).contains(step.withdrawn), qPrintable(shownEntryTexts(menu).join(", ")));
            QVERIFY(TestSupport::Road::clickDrawnEntry(menu, step.offered));
            QTRY_COMPARE(uiData->isHubVisible(), step.hubShownAfter);
            QTRY_VERIFY(sessionItem(uiData, QStringLiteral("hubPane"))
                && sessionItem(uiData, QStringLiteral("hubPane"))->isVisible() == step.hubShownAfter);
            QVERIFY(TestSupport::closeMenus());
        }
        // Shown again, the page learns the person again.
        QTRY_VERIFY_WITH_TIMEOUT((web = sessionItem(uiData, QStringLiteral("hubWebView"))), KPageTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(QJsonDocument::fromJson(web->property("title").toString().toUtf8())
                                      .object()
                                      .value("buddy_profile")
                                      .toObject()
                                      .value("name")
                                      .toString(),
            QStringLiteral("Hannah Lindqvist"), KPageTimeout);
        QVERIFY(TestSupport::Road::endCommunications());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A call with the hub opened beside it keeps every control at its own size, inside the call's
    // view, where its caption can be read.
    void callControlsKeepTheirSizeBesideTheHub()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        comms()->setPeerAnswerDelay(-1);
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("kwame.asante"), session);
        QVERIFY(uiData);
        QQuickWindow* host = nullptr;
        QQuickItem* toggle = nullptr;
        QTRY_VERIFY((toggle = sessionItem(uiData, QStringLiteral("hubToggleButton"), &host)) && toggle->isVisible());
        const QSize before = host->size();
        host->resize(KNarrowWindow);
        if (!uiData->isHubVisible())
            QVERIFY(click(host, toggle));
        QQuickItem* pane = nullptr;
        QTRY_VERIFY((pane = sessionItem(uiData, QStringLiteral("hubPane"))) && pane->isVisible() && pane->width() > 0);
        QQuickItem* controls = sessionItem(uiData, QStringLiteral("callControls"));
        QVERIFY(controls);
        const QRectF paneArea = pane->mapRectToScene(QRectF(0, 0, pane->width(), pane->height()));
        QList<QQuickItem*> captions;
        TestSupport::collect(controls, QStringLiteral("callControlCaption"), captions);
        int shown = 0;
        for (QQuickItem* caption : qAsConst(captions)) {
            QQuickItem* button = caption->parentItem();
            if (!button->isVisible())
                continue;
            ++shown;
            const QString label = button->property("label").toString();
            QTRY_VERIFY2(qFuzzyCompare(button->mapRectToScene(QRectF(0, 0, button->width(), button->height())).width(),
                             button->width()),
                qPrintable(label + " is drawn smaller"));
            const QRectF drawn = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            QVERIFY2(
                drawn.left() >= 0 && drawn.right() <= paneArea.left(), qPrintable(label + " is not beside the hub"));
        }
        QVERIFY(shown >= 4);
        saveShot(host, QStringLiteral("call-beside-hub"));
        host->resize(before);
        QVERIFY(TestSupport::Road::endCommunications());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The left pane's Hub button shows the same server's page, waiting for a conversation.
    void hubButtonShowsTheDemoHub()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QQuickItem* button = nullptr;
        QTRY_VERIFY((button = TestSupport::Road::item(QStringLiteral("leftPaneButton7"))) && button->isVisible());
        QVERIFY(click(mainWindow(), button));
        QQuickItem* web = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((web = TestSupport::Road::item(QStringLiteral("hubWebView"))), KPageTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(web->property("title").toString(), QStringLiteral("hub ready"), KPageTimeout);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Nobody is served erin's hub once she has gone.
    void signOutStopsTheHub()
    {
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->currentSession());
        QVERIFY(!demoHub()->isListening());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestDemoHubRoad)
#include "tst_demohubroad.moc"
