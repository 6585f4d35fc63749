// Desktop sharing from the menu bar of a chat's window, as a user works it: Sharing › Start
// Sharing in a chat that has no share yet opens the selector with the screens and the single
// windows; the user picks the chat's own window and starts, the control panel comes, and Pause,
// Resume and End Sharing of the same menu move the share. An add-in's request to share with a
// person opens a chat with them and asks what to share.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/share_control_panel.h"
#include "libqml/window/yrm_share_selector.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Settings.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <YRMClient/ScrapingObject.h>
#include <YRMClient/WindowInformationObject.h>

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using Orq::Webcollab::WebcollabNew;
using TestSupport::click;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::comms;
using Utils::Menu::MenuItem;
namespace MenuBar = Utils::MenuBar;

namespace {

WebcollabNew* chatShare(CommunicationSession* session)
{
    return session ? qobject_cast<WebcollabNew*>(session->getWebCollab()) : nullptr;
}

QString itemText(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace

class TestSharingMenuRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // The chat's UI object once the program made it, or null.
    static Utils::CommunicationSessionUiData* uiDataOf(CommunicationSession* session)
    {
        CommunicationSession* made = TestSupport::Road::waitForUi(session);
        return made ? TestSupport::Demo::commsManager()->getCommsSessionUiData(made) : nullptr;
    }

    // The user's new chat with the person in a window of its own, in front; null when it never shows.
    static QML::CommunicationsWindow* chatWindow(
        const QString& person, QPointer<CommunicationSession>& session, Utils::CommunicationSessionUiData*& uiData)
    {
        comms()->createChat(address(person));
        session = comms()->sessions().constLast();
        uiData = uiDataOf(session);
        return uiData ? TestSupport::Road::shownSessionWindow(uiData) : nullptr;
    }

    // Picks the entry of the window's Sharing menu once it is offered; false when it never is.
    static bool pick(QQuickWindow* window, Utils::CommunicationSessionUiData* uiData, MenuBar::ActionId::Value id)
    {
        auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
        MenuItem* entry = store ? store->getMenuItem(id) : nullptr;
        if (!entry || !QTest::qWaitFor([entry] { return entry->isEnabled() && entry->isVisible(); }))
            return false;
        return TestSupport::Road::clickNestedBarEntry(window, entry);
    }

    // The entry's state as the menu offers it: "enabled", "disabled" or "hidden".
    static QString offered(Utils::CommunicationSessionUiData* uiData, MenuBar::ActionId::Value id)
    {
        auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
        MenuItem* entry = store ? store->getMenuItem(id) : nullptr;
        if (!entry || !entry->isVisible())
            return QStringLiteral("hidden");
        return entry->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled");
    }

    // "start pause resume stop" as the menu offers them now, one word each.
    static QString sharingMenu(Utils::CommunicationSessionUiData* uiData)
    {
        return QStringList{offered(uiData, MenuBar::ActionId::EStartShare),
            offered(uiData, MenuBar::ActionId::EPauseShare), offered(uiData, MenuBar::ActionId::EResumeShare),
            offered(uiData, MenuBar::ActionId::EStopShare)}
            .join(QLatin1Char(' '));
    }

private slots:
    void initTestCase()
    {
        // Add-ins may reach the client.
        Orq::Settings(Orq::Settings::ApplicationSettings)
            .setValue(QStringLiteral("settings/api_provider_enabled"), true);
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        QVERIFY(TestSupport::Road::endCommunications());
    }

    void shareAWindowFromTheChatMenu()
    {
        TestSupport::QmlMessages qml(TestSupport::Road::mainWindow()->engine());
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData = nullptr;
        QPointer<QML::CommunicationsWindow> window = chatWindow(QStringLiteral("hannah.lindqvist"), session, uiData);
        QVERIFY(window);
        QVERIFY2(!chatShare(session), "a new chat has no share");
        QCOMPARE(sharingMenu(uiData), QStringLiteral("enabled disabled disabled disabled"));

        QVERIFY(pick(window, uiData, MenuBar::ActionId::EStartShare));
        QPointer<QML::YrmShareSelector> selector;
        QTRY_VERIFY((selector = uiData->shareSelector()) && selector->isExposed());
        QVERIFY2(chatShare(session), "starting gives the chat its share");

        // The screens, and this program's windows one by one, among them the chat's own.
        QList<QQuickItem*> displays;
        collect(selector->contentItem(), QStringLiteral("displayCell"), displays);
        QCOMPARE(displays.size(), QGuiApplication::screens().size());
        QQuickItem* chatCell = nullptr;
        QTRY_VERIFY(([&] {
            QList<QQuickItem*> windows;
            collect(selector->contentItem(), QStringLiteral("windowCell"), windows);
            for (QQuickItem* cell : qAsConst(windows)) {
                auto* info
                    = qobject_cast<YRMClient::WindowInformationObject*>(cell->property("target").value<QObject*>());
                if (info && info->getWindowId() == qint64(window->winId()))
                    chatCell = cell;
            }
            return chatCell != nullptr;
        }()));
        QCOMPARE(chatCell->property("title").toString(), window->title());
        QVERIFY(click(selector, chatCell));
        QTRY_VERIFY(chatCell->property("selected").toBool());
        QQuickItem* preview = findItem(selector->contentItem(), QStringLiteral("sharePreview"));
        QVERIFY(preview);
        QTRY_VERIFY2(preview->property("imageLoaded").toBool(), "the preview shows the chosen window");

        QQuickItem* start = findItem(selector->contentItem(), QStringLiteral("startSharingButton"));
        QVERIFY(start && start->isEnabled());
        QVERIFY(click(selector, start));
        QTRY_VERIFY2(!selector, "the selector goes once the share starts");
        WebcollabNew* share = chatShare(session);
        QTRY_COMPARE(share->getState(), int(WebcollabNew::Sharing));
        auto* target = qobject_cast<YRMClient::ScrapingObject*>(share->getCurrentScraper());
        QVERIFY2(target, "the share has its target");
        QCOMPARE(target->getType(), YRMClient::ScrapingObject::Windows);
        QCOMPARE(target->getScrapingTarget(), qint64(window->winId()));
        QVERIFY2(!share->getSharePreview().isNull(), "what is shared is a capture of the chat's window");

        QPointer<QML::ShareControlPanel> panel;
        QTRY_VERIFY((panel = uiData->shareControlPanel()) && panel->isExposed());
        QQuickItem* status = findItem(panel->contentItem(), QStringLiteral("shareStatus"));
        QTRY_COMPARE(itemText(status), QStringLiteral("Now Sharing"));
        QCOMPARE(sharingMenu(uiData), QStringLiteral("disabled enabled disabled enabled"));
        // The chat says so too, once its window has built the scene (over frames of its own, which
        // nothing before waited for).
        QQuickItem* chatStatus = nullptr;
        QTRY_VERIFY((chatStatus = TestSupport::Road::sessionItem(uiData, QStringLiteral("sessionShareStatus"))));
        QTRY_COMPARE(itemText(chatStatus), QStringLiteral("You are sharing your screen"));
        QVERIFY(chatStatus->isVisible());

        QVERIFY(pick(window, uiData, MenuBar::ActionId::EPauseShare));
        QTRY_COMPARE(share->getState(), int(WebcollabNew::SharePaused));
        QTRY_COMPARE(itemText(status), QStringLiteral("Sharing Paused"));
        QTRY_COMPARE(itemText(chatStatus), QStringLiteral("Your share is paused"));
        QCOMPARE(sharingMenu(uiData), QStringLiteral("disabled disabled enabled enabled"));

        QVERIFY(pick(window, uiData, MenuBar::ActionId::EResumeShare));
        QTRY_COMPARE(share->getState(), int(WebcollabNew::Sharing));
        QTRY_COMPARE(itemText(status), QStringLiteral("Now Sharing"));
        QCOMPARE(target->getScrapingTarget(), qint64(window->winId()));

        QVERIFY(pick(window, uiData, MenuBar::ActionId::EStopShare));
        QTRY_COMPARE(share->getState(), int(WebcollabNew::Ended));
        QTRY_VERIFY2(!panel, "ending the share closes its panel");
        QTRY_VERIFY(!chatStatus->isVisible());
        QCOMPARE(sharingMenu(uiData), QStringLiteral("enabled disabled disabled disabled"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A chat has no call view to show a refused share in: its header says it.
    void refusedShareInAChatShowsItsError()
    {
        TestSupport::QmlMessages qml(TestSupport::Road::mainWindow()->engine());
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData = nullptr;
        QPointer<QML::CommunicationsWindow> window = chatWindow(QStringLiteral("priya.raman"), session, uiData);
        QVERIFY(window);
        session->ensureWebCollab()->setRefusal(YRMClient::NotAllowed, YRMClient::StartError);
        QVERIFY(pick(window, uiData, MenuBar::ActionId::EStartShare));
        QPointer<QML::YrmShareSelector> selector;
        QTRY_VERIFY((selector = uiData->shareSelector()) && selector->isExposed());
        QList<QQuickItem*> displays;
        collect(selector->contentItem(), QStringLiteral("displayCell"), displays);
        QVERIFY(!displays.isEmpty());
        QVERIFY(click(selector, displays.first()));
        QQuickItem* start = findItem(selector->contentItem(), QStringLiteral("startSharingButton"));
        QTRY_VERIFY(start && start->isEnabled());
        QVERIFY(click(selector, start));
        QTRY_VERIFY(!selector);

        QQuickItem* line = nullptr;
        QTRY_VERIFY((line = TestSupport::Road::sessionItem(uiData, QStringLiteral("sessionShareStatus")))
            && line->isVisible() && itemText(line) == QStringLiteral("Error starting share. (4)"));
        QVERIFY2(!uiData->shareControlPanel(), "a refused share leaves no panel");
        QCOMPARE(sharingMenu(uiData), QStringLiteral("enabled disabled disabled disabled"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // An add-in shares the desktop with a person: a chat with them opens and the user is asked
    // what to share.
    void addInSharesWithAPerson()
    {
        Orq::ApiProvider::Controller* addIns = TestSupport::Demo::app()->apiProviderController();
        QVERIFY(addIns);
        QSignalSpy created(comms(), &Orq::Controllers::CommsSessionController::sessionCreated);
        QVERIFY(addIns->simulateCreateWebCollabSession(
            {address(QStringLiteral("kwame.asante")), QStringLiteral(" "), address(QStringLiteral("kwame.asante"))}));
        QCOMPARE(created.count(), 1);
        QPointer<CommunicationSession> session = comms()->sessions().constLast();
        QVERIFY(!session->isGroup());
        QCOMPARE(session->getState() & CommunicationSession::Chat, uint(CommunicationSession::Chat));
        Utils::CommunicationSessionUiData* uiData = uiDataOf(session);
        QVERIFY(uiData);
        QPointer<QML::YrmShareSelector> selector;
        QTRY_VERIFY((selector = uiData->shareSelector()) && selector->isExposed());
        QVERIFY(chatShare(session)->preparingShare());
        QVERIFY(click(selector, findItem(selector->contentItem(), QStringLiteral("cancelSharingButton"))));
        QTRY_VERIFY(!selector);
        QCOMPARE(chatShare(session)->getState(), int(WebcollabNew::Idle));
    }

    void addInWithNoOneStartsNothing()
    {
        Orq::ApiProvider::Controller* addIns = TestSupport::Demo::app()->apiProviderController();
        QVERIFY(addIns);
        QSignalSpy created(comms(), &Orq::Controllers::CommsSessionController::sessionCreated);
        QVERIFY(addIns->simulateCreateWebCollabSession({QString(), QStringLiteral("  ")}));
        QCOMPARE(created.count(), 0);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSharingMenuRoad)
#include "tst_sharingmenuroad.moc"
