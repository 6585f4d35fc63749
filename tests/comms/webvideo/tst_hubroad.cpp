// The hub beside a session, as a user meets it: a chat opened from its toaster shows the hub's
// page, loaded from the configured address with the hub's query items, and the page receives what
// the session is about; the Hub button closes and opens it. Beside the road, the context document
// for calls, the sessions that get no hub, and the user's switch.
#include "../../common/demosession.h"
#include "../../common/hoverpointer.h"
#include "../../common/hubserver.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "shots.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "notificationmanager.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Settings.h>

#include <QBasicTimer>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QRectF>
#include <QSignalSpy>
#include <QSize>
#include <QTest>
#include <QTimerEvent>
#include <QUrl>
#include <QUrlQuery>

using Orq::Controllers::CommunicationSession;
using TestSupport::click;
using TestSupport::Demo::address;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using TestSupport::Road::sessionItem;

namespace {

// The most a scene may take to be built, step by step or in the windows' own time.
const int KSceneTimeout = 60000;

QJsonObject documentOf(const Utils::CommunicationSessionUiData* uiData)
{
    return QJsonDocument::fromJson(uiData->getContextualJson().toUtf8()).object();
}

QString hubVisibleSetting()
{
    return Orq::Settings(Orq::Settings::UserSettings, TestSupport::Demo::app()->currentSession()->userLocalData())
        .value(QStringLiteral("settings/hub/hub_view_visible"))
        .toString();
}

void setHubVisibleSetting(bool visible)
{
    Orq::Settings(Orq::Settings::UserSettings, TestSupport::Demo::app()->currentSession()->userLocalData())
        .setValue(QStringLiteral("settings/hub/hub_view_visible"), visible);
}

// What the drawn menu shows, as the user reads it.
using TestSupport::shownEntryTexts;

// Builds the engine's asynchronous QML in the test's own steps while paused, and as the windows
// would otherwise: so that a test can act between two steps of a scene being built.
class SteppedIncubation : public QObject, public QQmlIncubationController
{
public:
    explicit SteppedIncubation(QQmlEngine* engine)
        : m_Engine(engine)
        , m_Previous(engine->incubationController())
    {
        engine->setIncubationController(this);
    }

    ~SteppedIncubation() override
    {
        // The windows' own controller starts only on new work: what is left is built here.
        m_Paused = false;
        for (int round = 0; round < KMaxRounds && incubatingObjectCount() > 0; ++round)
            incubateFor(KSlice);
        if (m_Engine)
            m_Engine->setIncubationController(m_Previous);
    }

    SteppedIncubation(const SteppedIncubation&) = delete;
    SteppedIncubation& operator=(const SteppedIncubation&) = delete;

    void pause() { m_Paused = true; }

    void resume()
    {
        m_Paused = false;
        incubatingObjectCountChanged(incubatingObjectCount());
    }

    // The smallest step: one piece of one object's making.
    void step() { incubateFor(0); }

protected:
    void incubatingObjectCountChanged(int count) override
    {
        if (count > 0 && !m_Paused && !m_Timer.isActive())
            m_Timer.start(0, this);
    }

    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != m_Timer.timerId())
            return;
        m_Timer.stop();
        if (m_Paused)
            return;
        incubateFor(KSlice);
        incubatingObjectCountChanged(incubatingObjectCount());
    }

private:
    static constexpr int KSlice = 5;
    static constexpr int KMaxRounds = 10000;
    QPointer<QQmlEngine> m_Engine;
    QQmlIncubationController* m_Previous = nullptr;
    QBasicTimer m_Timer;
    bool m_Paused = false;
};

// Every hub web view of the main window's scenes, whether built yet or not.
QList<QPointer<QQuickItem>> hubWebViews()
{
    QList<QQuickItem*> found;
    TestSupport::collect(mainWindow()->contentItem(), QStringLiteral("hubWebView"), found);
    QList<QPointer<QQuickItem>> views;
    for (QQuickItem* view : qAsConst(found))
        views << view;
    return views;
}

} // namespace

class TestHubRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    TestSupport::HubServer m_Server;
    QPointer<CommunicationSession> m_Session;

    // A message from the person opens the chat from its toaster as the main window's tab.
    Utils::CommunicationSessionUiData* chatFromToaster(const QString& person, const QString& text)
    {
        m_Session = comms()->simulateIncomingChat(address(person), text);
        if (!m_Session || !m_Session->getChat())
            return nullptr;
        m_Session->getChat()->setPeerAnswers(false);
        auto* toaster = qobject_cast<QML::CommunicationNotification*>(TestSupport::Demo::toasters()->findNotification(
            m_Session, QML::CommunicationNotification::ChatNotification));
        if (!toaster || !QTest::qWaitForWindowExposed(toaster))
            return nullptr;
        QQuickItem* icon
            = TestSupport::findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("chatIcon"));
        if (!icon || !click(toaster, icon))
            return nullptr;
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(m_Session);
        // The tab builds its scene over frames of its own: a loaded machine takes its time.
        if (!uiData
            || !QTest::qWaitFor(
                [uiData] { return sessionItem(uiData, QStringLiteral("messageField")); }, KSceneTimeout))
            return nullptr;
        return uiData;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Server.listen(QHostAddress::LocalHost));
        const QString hubUrl = QStringLiteral("http://127.0.0.1:%1/hub?user=%(UserName)").arg(m_Server.serverPort());
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown,
            {{Orq::Configuration::ConfigId::CommsHub, true}, {Orq::Configuration::ConfigId::CommsHubUrl, hubUrl}}));
        mainWindow()->resize(1100, 700);
    }

    void init()
    {
        Orq::Settings(Orq::Settings::ApplicationSettings)
            .setValue(QStringLiteral("settings/hub/hub_service_enabled"), true);
    }

    void cleanup() { QVERIFY(TestSupport::Road::endCommunications()); }

    // The road: the chat's hub loads and learns whom the chat is with; the Hub button closes and
    // opens it again, and the choice is kept.
    void chatShowsItsHub()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Utils::CommunicationSessionUiData* uiData
            = chatFromToaster(QStringLiteral("hannah.lindqvist"), QStringLiteral("Have you seen the figures?"));
        QVERIFY(uiData);
        QVERIFY(uiData->isHubEnabled());
        QTRY_VERIFY(sessionItem(uiData, QStringLiteral("hubPane"))
            && sessionItem(uiData, QStringLiteral("hubPane"))->isVisible());

        QQuickItem* web = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((web = sessionItem(uiData, QStringLiteral("hubWebView"))), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(web->property("title").toString().startsWith(QLatin1Char('{')), 60000);
        const QJsonObject received = QJsonDocument::fromJson(web->property("title").toString().toUtf8()).object();
        QCOMPARE(received.value("type").toString(), QStringLiteral("chat"));
        QCOMPARE(received.value("subType").toString(), QStringLiteral("expanded"));
        QCOMPARE(
            received.value("buddy_profile").toObject().value("name").toString(), QStringLiteral("Hannah Lindqvist"));
        QCOMPARE(received.value("buddy_profile").toObject().value("jid").toString(), address("hannah.lindqvist"));

        saveShot(mainWindow(), QStringLiteral("hubchat"));
        // The server was asked for the filled-in address with the hub's items.
        QVERIFY(!m_Server.requests().isEmpty());
        const QUrlQuery query(QUrl(QStringLiteral("http://host") + m_Server.requests().first()));
        QCOMPARE(query.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded), address("alice"));
        QCOMPARE(query.queryItemValue(QStringLiteral("nohubmetrics")), QStringLiteral("yes"));
        QCOMPARE(query.queryItemValue(QStringLiteral("app_name")), QCoreApplication::applicationName());
        // The page was opened with the session's own hub login, every time.
        for (const QString& request : qAsConst(m_Server.requests())) {
            if (request.startsWith(QStringLiteral("/hub?")))
                QVERIFY2(TestSupport::HubServer::signedIn(request), qPrintable(request));
        }

        // The button hides the hub and the choice is stored; it brings it back.
        QQuickItem* toggle = sessionItem(uiData, QStringLiteral("hubToggleButton"));
        QVERIFY(toggle && toggle->isVisible());
        QVERIFY(click(mainWindow(), toggle));
        QTRY_VERIFY(!sessionItem(uiData, QStringLiteral("hubPane"))->isVisible());
        QVERIFY(!uiData->isHubVisible());
        QCOMPARE(hubVisibleSetting(), QStringLiteral("false"));
        QVERIFY(click(mainWindow(), toggle));
        QTRY_VERIFY(sessionItem(uiData, QStringLiteral("hubPane"))->isVisible());
        QCOMPARE(hubVisibleSetting(), QStringLiteral("true"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // With the hub closed by choice, the contact's menu still opens it: a chat with the person
    // shows beside its hub.
    void viewHubFromTheContactMenu()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        setHubVisibleSetting(false);
        mainWindow()->showContactList();
        QTRY_VERIFY(!TestSupport::Hover::contactRows(mainWindow()).isEmpty());
        const int row = TestSupport::Hover::firstContactRow(mainWindow(), [](const Orq::Contacts::IContact* contact) {
            return contact->getId() > 0 && !contact->imAddress().isEmpty();
        });
        QVERIFY(row >= 0);
        const QString person = TestSupport::Hover::contactAt(mainWindow(), row)->imAddress();
        QQuickItem* list = TestSupport::Road::item(QStringLiteral("contactList"));
        QVERIFY(list);
        QVERIFY(TestSupport::Hover::rightClickContactRow(mainWindow(), list, row));
        QQuickItem* host = TestSupport::Road::item(QStringLiteral("contextMenuHost"));
        QObject* menu = nullptr;
        QTRY_VERIFY(
            host && (menu = host->property("menu").value<QObject*>()) && menu->property("__popupVisible").toBool());
        QVERIFY(TestSupport::Road::clickDrawnEntry(menu, QStringLiteral("View Hub")));

        Utils::CommunicationSessionUiData* uiData = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
            for (Utils::CommunicationSessionUiData* shown :
                TestSupport::Demo::commsManager()->getAllCommsSessionUiData()) {
                if (shown->getSession() && shown->getSession()->address() == person)
                    uiData = shown;
            }
            return uiData && uiData->isHubVisible() && sessionItem(uiData, QStringLiteral("hubPane"))
                && sessionItem(uiData, QStringLiteral("hubPane"))->isVisible();
        }()),
            KSceneTimeout);
        QCOMPARE(hubVisibleSetting(), QStringLiteral("true"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The chat's own window: its Communication menu offers to view the hub while it is hidden and
    // to hide it while it shows, never both, and each entry does what it says.
    void communicationMenuOffersTheOtherHubState()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        setHubVisibleSetting(false);
        Utils::CommunicationSessionUiData* uiData
            = chatFromToaster(QStringLiteral("ines.carvalho"), QStringLiteral("Got a minute?"));
        QVERIFY(uiData);
        QVERIFY(uiData->isHubEnabled() && !uiData->isHubVisible());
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
        const Step steps[] = {{QStringLiteral("View Hub"), QStringLiteral("Hide Hub"), true},
            {QStringLiteral("Hide Hub"), QStringLiteral("View Hub"), false}};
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
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void headerKeepsItsPartsApart_data()
    {
        QTest::addColumn<bool>("room");
        QTest::addColumn<bool>("hubOpen");
        // Closed first: opening it again keeps the user's choice as the later tests expect it.
        QTest::newRow("chat, hub closed") << false << false;
        QTest::newRow("chat, hub open") << false << true;
        QTest::newRow("room") << true << false;
    }

    // In a narrow window the chat's header keeps the name, a room's Invite button and the Hub
    // button side by side, and the name keeps room enough to be read.
    void headerKeepsItsPartsApart()
    {
        QFETCH(bool, room);
        QFETCH(bool, hubOpen);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const QSize before = mainWindow()->size();
        mainWindow()->resize(760, before.height());
        Utils::CommunicationSessionUiData* uiData = nullptr;
        if (room) {
            m_Session = comms()->simulateIncomingRoomChat(QStringLiteral("planning@rooms.demo.example"),
                QStringLiteral("Quarterly planning"), address("yuki.tanaka"), QStringLiteral("Agenda is up"));
            QVERIFY(m_Session);
            m_Session->setAllowedToInvite(true);
            QVERIFY(TestSupport::Road::waitForUi(m_Session));
            uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(m_Session);
            TestSupport::Demo::commsManager()->showCommsUi(m_Session, true);
            QTRY_VERIFY(sessionItem(uiData, QStringLiteral("messageField")));
        } else {
            uiData = chatFromToaster(QStringLiteral("hannah.lindqvist"), QStringLiteral("Lunch?"));
        }
        QVERIFY(uiData);
        QQuickItem* header = sessionItem(uiData, QStringLiteral("sessionHeader"));
        QQuickItem* title = sessionItem(uiData, QStringLiteral("sessionHeaderTitle"));
        QQuickItem* hub = sessionItem(uiData, QStringLiteral("hubToggleButton"));
        QQuickItem* invite = sessionItem(uiData, QStringLiteral("roomInviteButton"));
        QVERIFY(header && title && hub && invite);
        // Rooms have no hub.
        QTRY_VERIFY(header->isVisible() && hub->isVisible() == !room);
        if (!room && uiData->isHubVisible() != hubOpen)
            QVERIFY(click(mainWindow(), hub));
        QTRY_COMPARE(sessionItem(uiData, QStringLiteral("hubPane"))->isVisible(), hubOpen);
        QCOMPARE(invite->isVisible(), room);
        const auto span
            = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        // Left to right: the name, then Invite or Hub, all inside the header.
        QList<QQuickItem*> order{title, room ? invite : hub};
        QTRY_VERIFY2(span(title).width() >= std::min(title->implicitWidth(), 80.0),
            qPrintable(QStringLiteral("title %1 of %2 in a header of %3")
                           .arg(span(title).width())
                           .arg(title->implicitWidth())
                           .arg(header->width())));
        for (int i = 0; i < order.size(); ++i) {
            const QRectF at = span(order.at(i));
            QVERIFY2(at.left() >= span(header).left() && at.right() <= span(header).right(),
                qPrintable(order.at(i)->objectName()));
            if (i > 0)
                QVERIFY2(span(order.at(i - 1)).right() <= at.left(), qPrintable(order.at(i)->objectName()));
        }
        // Each button still reads whole.
        for (QQuickItem* button : order.mid(1))
            QVERIFY(button->width() >= button->property("compactWidth").toReal());
        saveShot(mainWindow(), QStringLiteral("hubheader-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        mainWindow()->resize(before);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void closingWhileThePageIsMade_data()
    {
        QTest::addColumn<bool>("endSession");
        QTest::newRow("hub hidden") << false;
        QTest::newRow("session closed") << true;
    }

    // The hub opens with a chat's scene, whose host builds it over several frames: hiding the hub,
    // or closing the chat, before its web view is complete leaves the program running, and a hub
    // hidden so is made again when the user opens it.
    void closingWhileThePageIsMade()
    {
        QFETCH(bool, endSession);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        setHubVisibleSetting(true);
        const QList<QPointer<QQuickItem>> before = hubWebViews();

        SteppedIncubation incubation(mainWindow()->engine());
        incubation.pause();
        m_Session = comms()->simulateIncomingChat(address("kwame.asante"), QStringLiteral("Are you free?"));
        QVERIFY(m_Session && m_Session->getChat());
        m_Session->getChat()->setPeerAnswers(false);
        QVERIFY(TestSupport::Road::waitForUi(m_Session));
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(m_Session);
        QVERIFY(uiData->isHubEnabled() && uiData->isHubVisible());
        TestSupport::Demo::commsManager()->showCommsUi(m_Session, true);

        // The scene is built a step at a time until the hub's web view exists.
        QPointer<QQuickItem> web;
        int steps = 0;
        const auto buildUntilWebView = [&] {
            for (int i = 0; i < 100 && incubation.incubatingObjectCount() > 0 && !web; ++i, ++steps) {
                incubation.step();
                for (const QPointer<QQuickItem>& view : hubWebViews()) {
                    if (!before.contains(view))
                        web = view;
                }
            }
            return !web.isNull();
        };
        QVERIFY2(QTest::qWaitFor(buildUntilWebView, KSceneTimeout),
            qPrintable(QStringLiteral("no hub web view after %1 steps").arg(steps)));

        if (endSession) {
            m_Session->close();
            QTRY_VERIFY(TestSupport::Demo::commsManager()->getAllCommsSessionUiData().isEmpty());
            QTRY_VERIFY(!web);
        } else {
            uiData->setHubVisible(false);
            incubation.resume();
            QTRY_VERIFY(!web);
            QQuickItem* pane = nullptr;
            QTRY_VERIFY((pane = sessionItem(uiData, QStringLiteral("hubPane"))) && !pane->isVisible());
            QVERIFY(!sessionItem(uiData, QStringLiteral("hubWebView")));
            // Opened again, the hub loads its page.
            QQuickItem* toggle = sessionItem(uiData, QStringLiteral("hubToggleButton"));
            QVERIFY(toggle);
            QTRY_VERIFY(toggle->isVisible());
            QVERIFY(click(mainWindow(), toggle));
            QTRY_VERIFY_WITH_TIMEOUT((web = sessionItem(uiData, QStringLiteral("hubWebView"))), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(web->property("title").toString().startsWith(QLatin1Char('{')), 60000);
        }
        incubation.resume();
        QTRY_COMPARE(incubation.incubatingObjectCount(), 0);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A name that looks like script reaches the page as the text it is.
    void contextTravelsAsText()
    {
        Utils::CommunicationSessionUiData* uiData
            = chatFromToaster(QStringLiteral("tomasz.wielgosz"), QStringLiteral("hi"));
        QVERIFY(uiData);
        QQuickItem* web = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((web = sessionItem(uiData, QStringLiteral("hubWebView"))), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(web->property("title").toString().startsWith(QLatin1Char('{')), 60000);

        // The own contact changes while the hub is open: the page loads again and gets the new
        // document.
        const QString odd = QStringLiteral("A\"); document.title='hacked'; (\"</script><b>x</b>\u2028");
        Orq::Contacts::IContact* own = TestSupport::Demo::app()->currentSession()->contactsManager()->getContact(0);
        QVERIFY(own);
        QSignalSpy reloads(uiData, &Utils::CommunicationSessionUiData::reloadComponent);
        const QString before = own->email();
        own->setEmail(odd);
        QCOMPARE(reloads.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(QJsonDocument::fromJson(web->property("title").toString().toUtf8())
                                     .object()
                                     .value("user_profile")
                                     .toObject()
                                     .value("email")
                                     .toString()
                == odd,
            60000);
        own->setEmail(before);
    }

    // A call's document: outgoing, then held and resumed.
    void callContext()
    {
        QPointer<CommunicationSession> session = TestSupport::Road::answeredCall(QStringLiteral("ines.carvalho"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData->isHubEnabled());
        QSignalSpy announced(uiData, &Utils::CommunicationSessionUiData::contextualJsonChanged);
        uiData->initializeHubJson(true);
        QVERIFY(!announced.isEmpty());
        QJsonObject document = documentOf(uiData);
        QCOMPARE(document.value("type").toString(), QStringLiteral("call"));
        QCOMPARE(document.value("subtype").toString(), QStringLiteral("callOutgoing"));
        QCOMPARE(document.value("subType").toString(), QStringLiteral("expanded"));
        QCOMPARE(document.value("remote_Number").toString(), session->getCall()->getPhoneNumber());
        QCOMPARE(document.value("userJid").toString(), QString());

        QVERIFY(session->getCall()->hold());
        QTRY_COMPARE(documentOf(uiData).value("subtype").toString(), QStringLiteral("callHold"));
    }

    // Calls to a conference bridge the service knows have no hub.
    void bridgeCallsHaveNoHub()
    {
        Orq::Sessions::VekSession* vek = TestSupport::Demo::app()->currentSession()->vekSession();
        QVERIFY(vek);
        vek->addKnownBridge(QStringLiteral("+15550177"), true);
        comms()->createCall(QStringLiteral("+15550177"), false);
        QPointer<CommunicationSession> session = TestSupport::Road::waitForUi(comms()->sessions().constLast());
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData->isBridgeSession());
        QVERIFY(!uiData->isHubEnabled());
        uiData->initializeHubJson(true);
        QCOMPARE(documentOf(uiData), QJsonObject());
    }

    // The user's switch closes the hub without touching the stored choice.
    void switchingTheHubOffKeepsTheChoice()
    {
        QPointer<CommunicationSession> session = TestSupport::Road::answeredCall(QStringLiteral("yuki.tanaka"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QTRY_VERIFY(uiData->isHubVisible());
        setHubVisibleSetting(true);
        Orq::Settings(Orq::Settings::ApplicationSettings)
            .setValue(QStringLiteral("settings/hub/hub_service_enabled"), false);
        QTRY_VERIFY(!uiData->isHubEnabled());
        QVERIFY(!uiData->isHubVisible());
        QCOMPARE(hubVisibleSetting(), QStringLiteral("true"));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestHubRoad)
#include "tst_hubroad.moc"
