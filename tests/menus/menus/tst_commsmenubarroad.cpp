// The menu bar of a communication's window, as a signed-in user works it: the window shows its
// bar with the Communication menu, the Call entry reads as the call stands, no entry of the bar
// is shown, enabled and dead while the call rings, runs or a chat is open, the main window's
// Availability menu publishes what the user picks, and Sign Out picked with the mouse in the
// communication's window signs the user out of the service.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/sceneturns.h"
#include "../../common/testmain.h"

#include "Providers/factory.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/MainWindow/presence_helper.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
namespace MenuBar = Utils::MenuBar;
using TestSupport::Demo::commsManager;

class TestCommsMenuBarRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

    static Utils::MenuBarHandler* storeOf(Utils::CommunicationSessionUiData* uiData)
    {
        return qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
    }

    // A call from Hannah, answered; its UI object once the call is connected.
    Utils::CommunicationSessionUiData* answeredCall()
    {
        QPointer<CommunicationSession> session = comms()->simulateIncomingCall(address("hannah.lindqvist"));
        if (!session)
            return nullptr;
        Utils::CommunicationSessionUiData* uiData = nullptr;
        if (!QTest::qWaitFor([&] {
                uiData = session ? commsManager()->getCommsSessionUiData(session) : nullptr;
                return uiData && uiData->isRinging();
            }))
            return nullptr;
        uiData->answerCall();
        return QTest::qWaitFor([uiData] { return uiData->isConnected(); }) ? uiData : nullptr;
    }

    static void addStates()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("ringing") << "ringing";
        QTest::newRow("in a call") << "in a call";
        QTest::newRow("chat") << "chat";
    }

    // Hannah's call ringing or answered, or her chat; its UI object, or null.
    Utils::CommunicationSessionUiData* sessionIn(const QString& state)
    {
        if (state == QLatin1String("in a call"))
            return answeredCall();
        QPointer<CommunicationSession> session = state == QLatin1String("chat")
            ? comms()->simulateIncomingChat(address("hannah.lindqvist"), QStringLiteral("Lunch?"))
            : comms()->simulateIncomingCall(address("hannah.lindqvist"));
        Utils::CommunicationSessionUiData* uiData = nullptr;
        const bool made = QTest::qWaitFor(
            [&] { return session && (uiData = commsManager()->getCommsSessionUiData(session)) != nullptr; });
        return made ? uiData : nullptr;
    }

    // The session's window, shown and drawn with its menu bar.
    static QML::CommunicationsWindow* shownWindow(Utils::CommunicationSessionUiData* uiData)
    {
        return TestSupport::Road::shownSessionWindow(uiData);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        // The main window comes in front once, before any session window opens over it.
        app()->getMainWindow()->show();
        app()->getMainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(app()->getMainWindow()));
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        if (app()->currentSession()) {
            comms()->endAllSessions();
            QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        }
    }

    // The bar shows the Communication menu, and its Call entry offers to end the call that runs.
    void callWindowShowsItsMenuBar()
    {
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        Utils::CommunicationSessionUiData* uiData = answeredCall();
        QVERIFY(uiData);
        QML::CommunicationsWindow* window = shownWindow(uiData);
        QVERIFY(window);
        Utils::MenuBarHandler* store = storeOf(uiData);
        QVERIFY(store);

        QQuickItem* bar = TestSupport::menuBarOf(window);
        QCOMPARE(bar->property("menuModel").value<QObject*>(), store->getMenuModel());
        QStringList shownHeaders;
        for (QQuickItem* header : TestSupport::menuBarHeaders(bar)) {
            auto* entry = header->property("entry").value<MenuItem*>();
            if (header->isVisible() && entry)
                shownHeaders << entry->getText();
        }
        QVERIFY2(shownHeaders.contains(QStringLiteral("&Communication")), qPrintable(shownHeaders.join(", ")));

        MenuItem* communication = store->getMenuItem(MenuBar::MenuId::ECommunication);
        QVERIFY(communication);
        const QPointer<QObject> menu = TestSupport::openBarMenu(window, communication);
        QVERIFY(menu);
        MenuItem* call = store->getMenuItem(Orq::Actions::ActionIds::Call);
        QVERIFY(call);
        QCOMPARE(call->getText(), QStringLiteral("End C&all"));
        const int row = communication->getMenuModel()->indexOf(call);
        QVERIFY(menu);
        QObject* drawn = TestSupport::drawnEntries(menu).value(row);
        QVERIFY(drawn);
        QCOMPARE(drawn->property("text").toString(), QStringLiteral("End C&all"));
        QVERIFY(TestSupport::closeMenus());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void menuOpenedAtOnceStaysOpen_data() { addStates(); }

    // A window that has just come up keeps its bar as drawn: the menu the user opens at once stays
    // open until the user closes it.
    void menuOpenedAtOnceStaysOpen()
    {
        QFETCH(QString, state);
        Utils::CommunicationSessionUiData* uiData = sessionIn(state);
        QVERIFY(uiData);
        if (uiData->getUiShowMode() == Utils::CommsUIDefs::NoUiShown)
            commsManager()->showCommsUi(uiData->getSession(), true);
        QTRY_VERIFY(uiData->getUiShowMode() != Utils::CommsUIDefs::NoUiShown);
        if (uiData->getUiShowMode() == Utils::CommsUIDefs::ShownInTab)
            emit uiData->detachTab();
        QML::CommunicationsWindow* window = nullptr;
        QTRY_VERIFY((window = TestSupport::Road::windowOf(uiData)) != nullptr);
        QQuickItem* bar = TestSupport::menuBarOf(window);
        QVERIFY(bar);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The user brings the window in front again when a ringing call's toaster came over it.
        QVERIFY(QTest::qWaitFor([window] {
            if (!window->isActive())
                window->requestActivate();
            return window->isActive();
        }));
        MenuItem* communication = storeOf(uiData)->getMenuItem(MenuBar::MenuId::ECommunication);
        QVERIFY(communication);
        auto* barModel = qobject_cast<MenuModel*>(bar->property("menuModel").value<QObject*>());
        QVERIFY(barModel);
        const QPointer<QQuickItem> header
            = TestSupport::findItem(bar, QStringLiteral("menuBarHeader%1").arg(barModel->indexOf(communication)));
        QVERIFY(header);
        QTRY_VERIFY(header->isVisible() && header->width() > 0);
        TestSupport::clickNow(window, header);
        const QPointer<QObject> menu = header ? header->property("menu").value<QObject*>() : nullptr;
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("__popupVisible").toBool());
        // The session's scene comes up behind the open menu; it must leave the bar and the menu alone.
        QVERIFY(TestSupport::sceneSettled(window));
        QVERIFY2(header, "the bar was drawn anew");
        QVERIFY2(menu && menu->property("__popupVisible").toBool(), "the menu closed by itself");
        QVERIFY(TestSupport::closeMenus());
    }

    void noDeadEntries_data()
    {
        namespace Walk = TestSupport::Walk;
        QTest::addColumn<QString>("state");
        QTest::addColumn<uint>("walked");
        QTest::newRow("ringing") << "ringing" << uint(Walk::SignedIn);
        QTest::newRow("in a call") << "in a call" << uint(Walk::SignedIn | Walk::InACall);
        QTest::newRow("in a conference") << "in a conference" << uint(Walk::SignedIn | Walk::InAConference);
        QTest::newRow("chat") << "chat" << uint(Walk::SignedIn);
    }

    // Every communication window's bar, walked with the mouse: nothing offered is dead, and what the
    // state offers is not greyed.
    void noDeadEntries()
    {
        QFETCH(QString, state);
        QFETCH(uint, walked);
        const bool conference = state == QLatin1String("in a conference");
        Utils::CommunicationSessionUiData* uiData = sessionIn(conference ? QStringLiteral("in a call") : state);
        QVERIFY(uiData);
        if (conference) {
            // Yuki is called in and answers: the user moderates the conference.
            CommunicationSession* session = uiData->getSession();
            session->addParticipants(QString(), address("yuki.tanaka"));
            QVERIFY(session->isConference());
            QVERIFY(session->getParticipants()->joinCall(address("yuki.tanaka")));
            QTRY_VERIFY(session->getMeetMeConferenceStarted());
        }
        QML::CommunicationsWindow* window = shownWindow(uiData);
        QVERIFY(window);
        TestSupport::walkMenuBar(window, state, walked);
    }

    // The main window's Availability menu is the presence helper's, and picking a state in it
    // publishes that state.
    void availabilityMenuPublishesThePick()
    {
        Utils::PresenceHelper* presence = app()->providersFactory()->getPresenceHelper();
        QVERIFY(presence);
        MenuItem* availability = presence->availabilityMenuItem();
        QVERIFY(availability);
        QML::MainWindow* window = app()->getMainWindow();
        MenuItem* windowMenu = window->getMenuBarHandler()->getMenuItem(MenuBar::MenuId::EWindow);
        QVERIFY(windowMenu);
        QVERIFY(windowMenu->getMenuModel()->indexOf(availability) >= 0);
        QCOMPARE(availability->getText(), QStringLiteral("&Availability"));

        MenuItem* away = TestSupport::findShown(
            availability->getMenuModel(), window->getMenuBarHandler()->getWindowContext(), QStringLiteral("Away"));
        QStringList texts;
        for (MenuItem* entry : availability->getMenuModel()->getItems())
            texts << entry->getText();
        QVERIFY2(away, qPrintable(texts.join(", ")));
        QVERIFY(away->isEnabled());
        QSignalSpy published(presence, &Utils::PresenceHelper::ownPresenceChanged);
        away->deferredTrigger();
        QTRY_COMPARE(presence->ownPresenceState(), int(Utils::PresenceHelper::Away));
        QVERIFY(away->isChecked());
    }

    // Last: Sign Out, picked with the mouse in the call's window, ends the user's session.
    void signOutFromTheCommunicationWindow()
    {
        Utils::CommunicationSessionUiData* uiData = answeredCall();
        QVERIFY(uiData);
        QML::CommunicationsWindow* window = shownWindow(uiData);
        QVERIFY(window);
        MenuItem* signOut = storeOf(uiData)->getMenuItem(MenuBar::ActionId::ESignOut);
        QVERIFY(signOut);
        QVERIFY(signOut->isEnabled() && signOut->isVisible());
        QVERIFY(TestSupport::clickBarEntry(window, signOut));
        QTRY_VERIFY(!app()->currentSession());
        QTRY_VERIFY(!app()->getMainWindow());
        QTRY_VERIFY(app()->loginWindow() && app()->loginWindow()->isVisible());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCommsMenuBarRoad)
#include "tst_commsmenubarroad.moc"
