// The Chat, Call, Call from Phone and Video Call entries of a session's Communication menu run the
// session's own platform actions: they read and grey as the session's media stand, picking one adds
// a chat or a call to the session or ends its call, and an action the session lacks is not offered.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "commsrender.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/comms_actions_handler.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Actions::ActionIds;
using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::waitForUi;
using Utils::Menu::MenuItem;
namespace MenuBar = Utils::MenuBar;
using TestSupport::Demo::commsManager;

namespace {

using TestSupport::Demo::uiData;

// Starts a call to the person and returns its session once waitForUi has passed it. With answer
// false the call is left ringing out: the tests answer by hand, as initTestCase sets the peer's
// answer delay to -1.
CommunicationSession* outgoingCall(const QString& person, bool answer)
{
    if (answer)
        return TestSupport::Road::answeredCall(person);
    comms()->createCall(address(person), false);
    // The new session is taken to be the last in the list, so nothing else may open a session
    // between these two lines.
    return waitForUi(comms()->sessions().constLast());
}

CommunicationSession* chat(const QString& person)
{
    comms()->createChat(address(person));
    return waitForUi(comms()->sessions().constLast());
}

// The Chat, Call, Call from Phone and Video entries as one string, "!" before a greyed one and "&"
// before the mnemonic letter. "!Add &Chat|Add C&all" reads as Chat greyed and Call ready to be
// picked.
QString section(CommunicationSession* session)
{
    return TestSupport::renderContext(uiData(session), MenuBar::Context::ECommsActions);
}

} // namespace

// Each test opens its own sessions and compares the menu's entries with what the session's media
// allow. Some tests use the handler the session already has, others build a second one on a store
// or a layout of their own to reach cases the normal menu does not show.
class TestCommsActions : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        // The value the tests run with; addAndEndCallFromTheMenu changes it for its window and
        // sets it back at its end.
        TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QString());
        TestSupport::Demo::setConfig(Config::ConferenceModeration, true);
    }

    // Menus are closed before the sessions they belong to are ended. The UI data goes away later
    // than the call that ends the sessions, hence the polling.
    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    // The expected strings follow a pattern: Call turns from "Add" to "End" as soon as there is a
    // call, even an unanswered one; Chat is greyed once the session has a chat or is a conference;
    // Video can be picked only in a chat between two people without a call.
    void sessionStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("entries");

        // The desk phone that places calls from the phone is not part of this service: its entry
        // stays greyed.
        QTest::newRow("chat, no call") << "chat"
                                       << "!Add &Chat|Add C&all|!Add Call fro&m Phone|Add &Video";
        QTest::newRow("calling out") << "calling"
                                     << "Add &Chat|End C&all|!Add Call fro&m Phone|!Add &Video";
        QTest::newRow("ringing in") << "ringing"
                                    << "Add &Chat|End C&all|!Add Call fro&m Phone|!Add &Video";
        QTest::newRow("one call") << "one call"
                                  << "Add &Chat|End C&all|!Add Call fro&m Phone|!Add &Video";
        QTest::newRow("held") << "held"
                              << "Add &Chat|End C&all|!Add Call fro&m Phone|!Add &Video";
        QTest::newRow("two calls") << "two calls"
                                   << "Add &Chat|End C&all|!Add Call fro&m Phone|!Add &Video";
        // Differs from "one call" in the first entry alone: the chat that joined the call greys
        // "Add &Chat".
        QTest::newRow("call with a chat") << "call and chat"
                                          << "!Add &Chat|End C&all|!Add Call fro&m Phone|!Add &Video";
        QTest::newRow("conference") << "conference"
                                    << "!Add &Chat|End C&all|!Add Call fro&m Phone|!Add &Video";
        // A room takes no calls, so all four entries are greyed, and Call keeps its "Add" text
        // because there is no call to end.
        QTest::newRow("chat room") << "room"
                                   << "!Add &Chat|!Add C&all|!Add Call fro&m Phone|!Add &Video";
    }

    // Works in two steps: the first chain opens the session, the second changes it. "one call",
    // "held", "two calls", "call and chat" and "conference" all start from the answered call in
    // the last branch; the other states are complete after the first step.
    void sessionStates()
    {
        QFETCH(QString, state);
        QFETCH(QString, entries);

        QPointer<CommunicationSession> session;
        if (state == QLatin1String("chat")) {
            session = chat(QStringLiteral("ines.carvalho"));
        } else if (state == QLatin1String("calling")) {
            session = outgoingCall(QStringLiteral("ines.carvalho"), false);
        } else if (state == QLatin1String("ringing")) {
            session = waitForUi(comms()->simulateIncomingCall(address(QStringLiteral("ines.carvalho"))));
        } else if (state == QLatin1String("room")) {
            session = waitForUi(comms()->simulateIncomingRoomChat(QStringLiteral("lounge@rooms.demo.example"),
                QStringLiteral("Lounge"), address(QStringLiteral("kwame.asante")), QStringLiteral("hello")));
        } else {
            session = outgoingCall(QStringLiteral("ines.carvalho"), true);
        }
        QVERIFY(session);
        if (state == QLatin1String("held")) {
            QVERIFY(session->getCall()->hold());
        } else if (state == QLatin1String("two calls")) {
            // The first call is held before the second starts. The variable stays on the first
            // session, so the row reads the menu of the held call while another one is connected.
            QVERIFY(session->getCall()->hold());
            QVERIFY(outgoingCall(QStringLiteral("kwame.asante"), true));
        } else if (state == QLatin1String("call and chat")) {
            // The chat has to land in the session of the running call. Were a new session opened
            // for it, the menu read below would still be that of a plain call. data() gives
            // QCOMPARE the same pointer type on both sides.
            QCOMPARE(comms()->simulateIncomingChat(address(QStringLiteral("ines.carvalho")), QStringLiteral("hi")),
                session.data());
        } else if (state == QLatin1String("conference")) {
            session->addParticipants(QString(), address(QStringLiteral("hannah.lindqvist")));
            QVERIFY(session->isConference());
        }
        // Polled, because the entries may follow the session's change a little later.
        QTRY_COMPARE(section(session), entries);
    }

    // An entry follows its action's enabled state at once, without a change of the session.
    void followsTheActionAtOnce()
    {
        QPointer<CommunicationSession> session = chat(QStringLiteral("ines.carvalho"));
        QVERIFY(session);
        Orq::Actions::Provider* provider = uiData(session)->getActionsProvider();
        QVERIFY(provider);
        MenuItem* call = TestSupport::menuBarOf(uiData(session))->getMenuItem(ActionIds::Call);
        QVERIFY(call);
        QTRY_VERIFY(call->isEnabled());

        // Registered open, so that registering alone changes nothing; the greying below can then
        // come only from setEnabled(false).
        Orq::Actions::Enabler gate(true);
        provider->registerActionEnabler(&gate);
        gate.setEnabled(false);
        // A plain check and not a polled one, on purpose: an update that waited for the event loop
        // would fail here.
        QVERIFY2(!call->isEnabled(), "greyed as soon as the action is");
        gate.setEnabled(true);
        QVERIFY(call->isEnabled());
        // The gate is a local object, so the provider must let go of it before the function
        // returns.
        provider->unregisterActionEnabler(&gate);
    }

    // However often the session changes, one pick runs the action once: a second run would end
    // the call the first one started.
    void onePickRunsOnce()
    {
        QPointer<CommunicationSession> session = chat(QStringLiteral("ines.carvalho"));
        QVERIFY(session);
        Utils::MenuBarHandler* bar = TestSupport::menuBarOf(uiData(session));
        auto* handler = bar->findChild<Utils::CommsActionsHandler*>();
        QVERIFY(handler);
        // Six setter calls and the direct onCheckActions() give the handler repeated occasions to
        // link the entry to its action again. If the links piled up, the single trigger below
        // would run the action more than once.
        for (int i = 0; i < 3; ++i) {
            session->setChatActive(true);
            session->setChatActive(false);
        }
        handler->onCheckActions();
        MenuItem* call = bar->getMenuItem(ActionIds::Call);
        QVERIFY(call && call->isEnabled());

        QSignalSpy started(comms(), &Orq::Controllers::CommsSessionController::callStarting);
        call->trigger();
        // Checked before any event is processed: trigger() must only queue the action, which then
        // runs from the event loop that the next line spins.
        QVERIFY2(!session->getCall(), "the action runs after the menu has closed");
        QTRY_COMPARE(started.count(), 1);
        // Gives a second queued run the chance to happen before the state and the count are looked
        // at again. Without it, the count of 1 could merely mean that the second run was still
        // waiting.
        QCoreApplication::processEvents();
        QVERIFY(session->getCall());
        // Still calling out, as nobody has answered; a second run of the action would have ended
        // the call.
        QCOMPARE(session->getCall()->getCallState(), int(CallBase::Calling));
        QCOMPARE(started.count(), 1);
    }

    // A provider without an action hides and greys its entry; the others follow their actions.
    void missingActionIsHidden()
    {
        QPointer<CommunicationSession> session = chat(QStringLiteral("ines.carvalho"));
        QVERIFY(session);
        // Parent of the store, model, provider and handler made below, so they all go when the
        // test returns, before cleanup() ends the session.
        QObject owner;
        const Utils::MenuBarLayout layout(MenuBar::WindowContext::ECommsWindow, MenuBar::Context::ECommsActions);
        auto* store = new Utils::MenuBarHandler(layout, nullptr, nullptr, &owner);
        auto* model = new Utils::Menu::MenuModel(&owner, MenuBar::WindowContext::ECommsWindow);
        // The entries have to exist before the handler is built, since it links the store's
        // entries to the provider's actions.
        store->createActions(model);
        auto* provider = app()->providersFactory()->createActionsProvider(&owner, false);
        // Only Chat and Call are accepted, which leaves the layout's other actions, Video Call
        // among them, without a counterpart in this provider.
        provider->setAcceptedActions({ActionIds::Chat, ActionIds::Call}, false);
        provider->setActionSource(session);
        new Utils::CommsActionsHandler(store, layout, session, provider, &owner);

        MenuItem* video = store->getMenuItem(ActionIds::VideoCall);
        QVERIFY(video);
        QVERIFY(!video->isVisible());
        QVERIFY(!video->isEnabled());
        // Call from Phone is gone as well, as hidden entries are not rendered. Chat is shown but
        // greyed because the session already has a chat, which proves that the remaining entries
        // are still linked.
        QCOMPARE(TestSupport::renderMenu(model), QStringLiteral("!&Chat|C&all"));
    }

    // Only platform actions are linked; anything else in the layout is passed over and logged.
    void otherItemsAreSkipped()
    {
        QPointer<CommunicationSession> session = chat(QStringLiteral("ines.carvalho"));
        QVERIFY(session);
        // In place before the handler is built, because the messages come from its constructor;
        // the log is read right after it, with no events in between.
        TestSupport::LogWatch log;
        QObject owner;
        const Utils::MenuBarLayout layout(MenuBar::WindowContext::ECommsWindow, MenuBar::Context::EIncomingCall);
        new Utils::CommsActionsHandler(
            TestSupport::menuBarOf(uiData(session)), layout, session, uiData(session)->getActionsProvider(), &owner);
        // One message per item of the layout: an item that was linked, or passed over silently,
        // would make the count too small.
        QCOMPARE(log.texts(4).filter(QStringLiteral("invalid type: ")).size(), layout.getActionItems(true).size());
    }

    // The user adds a call to a chat from the window's Communication menu with the mouse, and
    // ends it the same way; the chat goes on.
    void addAndEndCallFromTheMenu()
    {
        // Set before the chat is opened, so that the policy is in force when the session gets its
        // window.
        TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QStringLiteral("always"));
        QPointer<CommunicationSession> session = chat(QStringLiteral("ines.carvalho"));
        QVERIFY(session);
        QML::CommunicationsWindow* window = nullptr;
        // The window may come later than the session, so each try looks it up again and keeps the
        // result.
        QTRY_VERIFY((window = commsManager()->getCommsWindow(session)));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        TestSupport::QmlMessages qml(window->engine());
        Utils::MenuBarHandler* bar = TestSupport::menuBarOf(uiData(session));
        MenuItem* call = bar->getMenuItem(ActionIds::Call);
        QVERIFY(call);
        QCOMPARE(call->getText(), QStringLiteral("Add C&all"));

        QVERIFY(TestSupport::clickBarEntry(window, call));
        QTRY_VERIFY(session->getCall());
        // The peer does not answer by itself with the delay of -1, so the call is answered here to
        // have a connected one to end.
        QVERIFY(comms()->simulatePeerAnswer(session));
        QTRY_COMPARE(call->getText(), QStringLiteral("End C&all"));

        // Watches the call without keeping it alive. After the hang-up the object may already be
        // deleted, which turns the pointer null, or still be there in the Ended state; the check
        // below accepts both.
        QPointer<CallBase> running = session->getCall().data();
        QVERIFY(TestSupport::clickBarEntry(window, call));
        QTRY_VERIFY(!running || running->getCallState() == CallBase::Ended);
        // The session must outlive its call: were it closed along with the call, the pointer would
        // be null and this would fail.
        QTRY_VERIFY(session && !session->getCall());
        // The state is a set of flags, so the chat is tested as one bit and not by comparing the
        // whole value.
        QVERIFY(session->getState() & CommunicationSession::Chat);
        QTRY_COMPARE(call->getText(), QStringLiteral("Add C&all"));
        TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QString());
        // The program's own scenes stay silent; the stock menu's scroller may report a binding
        // loop of its own while the long menu reopens.
        const QStringList ours = qml.seen().filter(QStringLiteral("qrc:"));
        QVERIFY2(ours.isEmpty(), qPrintable(ours.join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCommsActions)
#include "tst_commsactions.moc"
