// The actions of one communication session (end, mute, hold, transfer, recording, window and tab)
// as the call controls and menus use them: which exist for a configuration, their texts, when
// they are enabled, what triggering them does to the session of the simulated service.
#include "testmain.h"

#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "libqml/window/qml_window.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>

#include <functional>
#include <memory>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using Utils::CommsUIDefs;
using Utils::CommunicationSessionUiData;
using MenuActions = Utils::Actions::CommunicationsWindowMenuActions;

using IntList = QList<int>;
using ConfigValues = QMap<int, bool>;

namespace {

// Far end of every session the fixture opens. CallWithChat relies on the call and the chat sharing
// this address: the chat then joins the call's session instead of opening a second one.
const QString KPeer = QStringLiteral("peer.one@demo.quorvandel.example");

// Disambiguations the menu actions pass along with their source texts. MarkingTranslator echoes
// them into the shown text, so a difference of one character here fails the comparison in texts().
const char* const KD1 = "In Communication/any_communication/ and Conversations/any_communication/ menus";
const char* const KD2 = "In ../Transfer To/ and ../Conference With/ menus";
const char* const KD3 = "In ../Call Recording/ menu";

// Kinds of session the fixture opens.
enum Kind : int { ChatOnly, RingingCall, ConnectedCall, CallWithChat, OutgoingCall };

// A signed-in session of the simulated service whose far ends answer only when told to.
struct Fixture
{
    // Puts the configuration in place before a session or an action exists. A key left out of the
    // map stays unset, which is not the same input as an explicit false;
    // actionsPerConfiguration_data has rows for both.
    explicit Fixture(const ConfigValues& values = ConfigValues())
    {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            config.setValue(it.key(), it.value());
        manager.setConfiguration(&config);
        manager.commsSessionController()->setPeerAnswerDelay(-1);
        Orq::Contacts::ContactInfo own;
        own.imAddress = QStringLiteral("alice@demo.quorvandel.example");
        manager.contactsManager()->setOwnContact(own);
    }

    // Opens the session under test and remembers it. Call it before ui(), which builds on the
    // stored session. The returned pointer is borrowed: the session belongs to the simulated
    // service and goes once it has ended.
    CommunicationSession* open(Kind kind)
    {
        Orq::Controllers::CommsSessionController* comms = manager.commsSessionController();
        switch (kind) {
        case ChatOnly:
            session = comms->simulateIncomingChat(KPeer, QStringLiteral("hello"));
            break;
        case RingingCall:
            session = comms->simulateIncomingCall(KPeer);
            break;
        case ConnectedCall:
        case CallWithChat:
            session = comms->simulateIncomingCall(KPeer);
            session->getCall()->answer();
            // The session pointer is left on the call's session, since the chat is expected to
            // arrive in that one.
            if (kind == CallWithChat)
                comms->simulateIncomingChat(KPeer, QStringLiteral("hello"));
            break;
        case OutgoingCall:
            comms->createCall(KPeer, false);
            // The new session is picked up as the last in the list, which holds because the
            // fixture has opened nothing else before it.
            session = comms->sessions().last();
            break;
        }
        return session;
    }

    // The UI object of the session, deleted when the session goes, as the window manager does.
    MenuActions* ui(bool activate = true)
    {
        uiData = new CommunicationSessionUiData(session, nullptr, &manager, nullptr, nullptr);
        // The UI object is also the context of this connection, so when a test deletes it first,
        // as recordSubmenu does, the handler goes with it and the session's later end deletes
        // nothing twice.
        QObject::connect(
            session.data(), &CommunicationSession::aboutToBeDestroyed, uiData.data(), [this] { delete uiData.data(); });
        // Without this step the mute, hold and transfer actions exist but stay disabled;
        // callActionsWaitForActivation passes false to see that state.
        if (activate)
            uiData->activateCall();
        return uiData->getMenuActions();
    }

    // Gives a borrowed pointer that does not keep the call alive, or null once the session is
    // gone. A test that ends the call has to hold it in a QPointer.
    CallBase* call() const { return session ? session->getCall().data() : nullptr; }
    // Takes a plain number so that the data tables can name actions by value. Null means the
    // action was not created for this configuration, or that the UI object is gone or was never
    // made.
    QAction* action(int type) const
    {
        return uiData ? uiData->getMenuActions()->getAction(MenuActions::ActionType(type)) : nullptr;
    }

    // Collects the numbers of the actions that were created, in ascending order, so expected lists
    // must be written in ascending order too. The scan starts at ActionInvalid (-1), so an action
    // handed out for that value would show up as a surplus entry.
    IntList existing() const
    {
        IntList types;
        for (int type = MenuActions::ActionInvalid; type <= MenuActions::ActionWebPop; ++type)
            if (action(type))
                types << type;
        return types;
    }

    // Narrows existing() to the enabled actions and keeps its order. An action that was not
    // created and one that is disabled look the same here; only existing() tells them apart.
    IntList enabled() const
    {
        IntList types;
        for (int type : existing())
            if (action(type)->isEnabled())
                types << type;
        return types;
    }

    Orq::Sessions::SessionManagerBase manager{QStringLiteral("alice")};
    Orq::Configuration::Config config;
    // Turns null when the session is destroyed, which the tests wait for after ending it.
    QPointer<CommunicationSession> session;
    // Not an owner: the handler connected in ui() deletes the object, and this pointer then reads
    // null.
    QPointer<CommunicationSessionUiData> uiData;
};

// Marks every text of the menu actions with its disambiguation, to show which one a text asked for.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator with nothing loaded counts as empty, and installTranslator then sends no
    // LanguageChange event. languageChangeRetexts depends on that event.
    bool isEmpty() const override { return false; }
    // Turns "&Hold Call" with KD1 into "&Hold Call [In Communication/...]". A text asked for
    // without a disambiguation ends in " []", because a null pointer becomes an empty string.
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        // A null string tells Qt that this translator has no answer, so texts of other contexts
        // stay as they are.
        if (qstrcmp(context, "Utils::Actions::CommunicationsWindowMenuActions") != 0)
            return QString();
        return QStringLiteral("%1 [%2]").arg(QString::fromUtf8(sourceText), QString::fromUtf8(disambiguation));
    }
};

// Builds the expected text in the form MarkingTranslator produces; the two patterns must stay the
// same. The default gives "End Call []" for a text without a disambiguation.
QString marked(const QString& text, const char* disambiguation = "")
{
    return QStringLiteral("%1 [%2]").arg(text, QString::fromUtf8(disambiguation));
}

} // namespace

// Lets the std::function travel through a test data column. The macro specialises a Qt template,
// so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::function<void(Fixture&)>)

class TestCommsMenuActions : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row.
    void actionsPerConfiguration_data();
    void actionsPerConfiguration();
    void recordSubmenu();
    void texts_data();
    void texts();
    void enabled_data();
    void enabled();
    void callActionsWaitForActivation();
    void endTrigger_data();
    void endTrigger();
    void muteAndHoldToggle();
    void triggersWithoutCall();
    void vanishedSession();
    void languageChangeRetexts();
    void alwaysOnTopFollowsTheWindow();
    void enumToString_data();
    void enumToString();
};

// Qt Test calls this slot by its name after each test function, once per data row, also when the
// row failed.
void TestCommsMenuActions::cleanup()
{
    // No event loop is running between tests, so objects handed to deleteLater would linger into
    // the next row unless their events are pushed through here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Utils::QObjectLanguageChange::deleteInstance();
}

void TestCommsMenuActions::actionsPerConfiguration_data()
{
    // Each row must stream its values in the order of these columns and with exactly these types,
    // which is why the enum kinds are cast to int.
    QTest::addColumn<int>("kind");
    QTest::addColumn<ConfigValues>("config");
    QTest::addColumn<int>("recordMode");
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<IntList>("types");

    // The numbers are ActionType values; texts_data shows what they read as. End (0), mute (2),
    // new conference (7) and show, close and hide (21 to 23) need no setting. They exist even for
    // a chat alone, where enabled_data shows mute and conference switched off.
    const IntList always{0, 2, 7, 21, 22, 23};
    QTest::newRow("call, nothing configured") << int(ConnectedCall) << ConfigValues() << 0 << false << always;
    QTest::newRow("chat alone, nothing configured") << int(ChatOnly) << ConfigValues() << 0 << false << always;
    // 106 and 363 also let the user call, so a call can be conferenced with others (6).
    QTest::newRow("hold by 106") << int(ConnectedCall) << ConfigValues{{Config::SoftphoneCalls, true}} << 0 << false
                                 << IntList{0, 2, 3, 6, 7, 12, 21, 22, 23};
    // Video calls bring hold (3) and own video (12) like the row above, but not 6.
    QTest::newRow("hold by 110") << int(ConnectedCall) << ConfigValues{{Config::VideoCalls, true}} << 0 << false
                                 << IntList{0, 2, 3, 7, 12, 21, 22, 23};
    // SoftphoneCalls is switched off explicitly to show that DeskPhoneCalls is enough by itself.
    QTest::newRow("hold by 363") << int(ConnectedCall)
                                 << ConfigValues{{Config::SoftphoneCalls, false}, {Config::DeskPhoneCalls, true}} << 0
                                 << false << IntList{0, 2, 3, 6, 7, 12, 21, 22, 23};
    QTest::newRow("transfer") << int(ConnectedCall) << ConfigValues{{Config::CallTransfer, true}} << 0 << false
                              << IntList{0, 2, 4, 5, 7, 21, 22, 23};
    QTest::newRow("transfer off") << int(ConnectedCall) << ConfigValues{{Config::CallTransfer, false}} << 0 << false
                                  << always;
    // Recording actions need both the setting and a record mode on the session. Mode 0 yields none
    // here, and mode 5 without the setting yields none further down.
    QTest::newRow("recording, no mode") << int(ConnectedCall) << ConfigValues{{Config::CallRecording, true}} << 0
                                        << false << always;
    QTest::newRow("recording, mode 3") << int(ConnectedCall) << ConfigValues{{Config::CallRecording, true}} << 3
                                       << false << IntList{0, 2, 7, 10, 21, 22, 23};
    QTest::newRow("recording, mode 4") << int(ConnectedCall) << ConfigValues{{Config::CallRecording, true}} << 4
                                       << false << IntList{0, 2, 7, 10, 21, 22, 23};
    // Modes 3 and 4 have the single action 10, while mode 5 adds the submenu (9) and a separate
    // stop (11).
    QTest::newRow("recording, mode 5") << int(ConnectedCall) << ConfigValues{{Config::CallRecording, true}} << 5
                                       << false << IntList{0, 2, 7, 9, 10, 11, 21, 22, 23};
    QTest::newRow("mode 5, recording off") << int(ConnectedCall) << ConfigValues() << 5 << false << always;
    QTest::newRow("chat history") << int(ChatOnly) << ConfigValues{{Config::Chat, true}} << 0 << false
                                  << IntList{0, 2, 7, 13, 21, 22, 23};
    const ConfigValues all{{Config::SoftphoneCalls, true}, {Config::CallTransfer, true}, {Config::CallRecording, true},
        {Config::Chat, true}};
    QTest::newRow("everything") << int(CallWithChat) << all << 5 << false
                                << IntList{0, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 21, 22, 23};
    // A broadcast chat loses mute, the conference entries, transfer and recording although all
    // settings are on and the mode is 5. It gains action 1, which no other row has.
    QTest::newRow("broadcast chat") << int(ChatOnly) << all << 5 << true << IntList{0, 1, 13, 21, 22, 23};
}

void TestCommsMenuActions::actionsPerConfiguration()
{
    QFETCH(int, kind);
    QFETCH(ConfigValues, config);
    QFETCH(int, recordMode);
    QFETCH(bool, broadcast);
    QFETCH(IntList, types);

    Fixture f(config);
    CommunicationSession* session = f.open(Kind(kind));
    // Mode and broadcast flag are set before ui(), so the actions are created with them already in
    // place.
    session->setCallRecordMode(recordMode);
    if (broadcast)
        session->getChat()->setBroadcast(true);
    f.ui();
    QCOMPARE(f.existing(), types);
    // The call menu lookup returns the very object getAction() gives, with one exception: when the
    // submenu (9) exists, start is reached through it and the lookup yields null. Stop (11) is
    // still returned.
    for (int type : types)
        QCOMPARE(f.uiData->getCallMenuAction(type),
            type == MenuActions::ActionCallRecordStart && types.contains(9) ? nullptr
                                                                            : static_cast<QObject*>(f.action(type)));
    // Always on Top is not created with the others; it exists only after addAlwaysOnTopAction().
    QCOMPARE(f.uiData->getCallMenuAction(MenuActions::ActionAlwaysOnTop), nullptr);
    QCOMPARE(f.uiData->getCallMenuAction(MenuActions::ActionInvalid), nullptr);
}

// Mode 5 puts start and stop into the submenu; the menu goes with the actions.
void TestCommsMenuActions::recordSubmenu()
{
    Fixture f({{Config::CallRecording, true}});
    f.open(ConnectedCall)->setCallRecordMode(5);
    f.ui();
    QMenu* menu = f.action(MenuActions::ActionCallRecordSubmenu)->menu();
    QVERIFY(menu);
    // The order counts as well: start comes before stop.
    QCOMPARE(menu->actions(),
        (QList<QAction*>{f.action(MenuActions::ActionCallRecordStart), f.action(MenuActions::ActionCallRecordStop)}));
    QPointer<QMenu> guard(menu);
    delete f.uiData.data();
    // A menu released through deleteLater goes only when its event is delivered, so the events are
    // pushed through before the guard is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestCommsMenuActions::texts_data()
{
    // What is done to a connected call (with its chat active) before the text is read.
    using Change = std::function<void(Fixture&)>;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("recordMode");
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");

    const Change nothing = [](Fixture&) {};
    // A failing QVERIFY in these lambdas leaves only the lambda. The failure is recorded, yet
    // texts() still goes on to compare the text.
    const Change hold = [](Fixture& f) { QVERIFY(f.call()->hold()); };
    const Change mute = [](Fixture& f) { QVERIFY(f.call()->mute()); };
    const Change chatInactive = [](Fixture& f) { f.session->setChatActive(false); };
    // The mode is captured by value because the row is stored and its function runs after
    // texts_data() has returned.
    auto showMode
        = [](CommsUIDefs::UiShowMode mode) { return Change([mode](Fixture& f) { f.uiData->setUiShowMode(mode); }); };
    auto recording = [](int state) { return Change([state](Fixture& f) { f.call()->setCallRecordingState(state); }); };
    const Change ownVideoOff = [](Fixture& f) { f.uiData->setShowOwnVideo(false); };

    const int connected = ConnectedCall;
    // The kind is a plain connected call; it counts as call and chat because texts() marks the
    // chat active. The next row takes that mark away again and gets "End Call".
    QTest::newRow("end: call and chat") << connected << 0 << nothing << 0 << marked("End communications");
    QTest::newRow("end: call alone") << connected << 0 << chatInactive << 0 << marked("End Call");
    QTest::newRow("end: chat alone") << int(ChatOnly) << 0 << nothing << 0 << marked("End Chat");
    QTest::newRow("hold: connected") << connected << 0 << nothing << 3 << marked("&Hold Call", KD1);
    QTest::newRow("hold: held") << connected << 0 << hold << 3 << marked("Un&hold Call", KD1);
    QTest::newRow("mute: open") << connected << 0 << nothing << 2 << marked("Mute Microphone");
    QTest::newRow("mute: muted") << connected << 0 << mute << 2 << marked("Unmute Microphone");
    QTest::newRow("own video shown") << connected << 0 << nothing << 12 << marked("Hide My Video", KD1);
    QTest::newRow("own video hidden") << connected << 0 << ownVideoOff << 12 << marked("Show My Video", KD1);
    QTest::newRow("transfer") << connected << 0 << nothing << 4 << marked("Transfer to");
    QTest::newRow("transfer, new") << connected << 0 << nothing << 5 << marked("New", KD2);
    QTest::newRow("conference, new") << connected << 0 << nothing << 7 << marked("New", KD2);
    QTest::newRow("delete chat history") << connected << 0 << nothing << 13 << marked("Delete Chat History", KD1);
    QTest::newRow("open: no UI") << connected << 0 << nothing << 21 << marked("Show Tab");
    QTest::newRow("open: window") << connected << 0 << showMode(CommsUIDefs::ShownInWindow) << 21
                                  << marked("Show Window");
    QTest::newRow("close: tab") << connected << 0 << showMode(CommsUIDefs::ShownInTab) << 22 << marked("Close Tab");
    QTest::newRow("close: window") << connected << 0 << showMode(CommsUIDefs::ShownInWindow) << 22
                                   << marked("Close Window");
    QTest::newRow("hide window") << connected << 0 << nothing << 23 << marked("Hide Window");
    // In mode 4 the text of action 10 follows the recording state: 0 reads Start, 1 Pause and 2
    // Resume. An unknown value such as 7 falls back to Start.
    QTest::newRow("mode 4, not recording") << connected << 4 << nothing << 10 << marked("&Start Recording", KD3);
    QTest::newRow("mode 4, set up") << connected << 4 << recording(0) << 10 << marked("&Start Recording", KD3);
    QTest::newRow("mode 4, recording") << connected << 4 << recording(1) << 10 << marked("&Pause Recording", KD3);
    QTest::newRow("mode 4, paused") << connected << 4 << recording(2) << 10 << marked("R&esume Recording", KD3);
    QTest::newRow("mode 4, unknown state") << connected << 4 << recording(7) << 10 << marked("&Start Recording", KD3);
    // With the same untouched recording state for which mode 4 offers Start, mode 3 offers Pause.
    QTest::newRow("mode 3, not recording") << connected << 3 << nothing << 10 << marked("&Pause Recording", KD3);
    QTest::newRow("mode 5, submenu") << connected << 5 << nothing << 9 << marked("Record Call");
    QTest::newRow("mode 5, stop") << connected << 5 << nothing << 11 << marked("Stop &Recording", KD3);
}

// The texts follow the session through its signals; the translator shows the disambiguation asked for.
void TestCommsMenuActions::texts()
{
    using Change = std::function<void(Fixture&)>;
    QFETCH(int, kind);
    QFETCH(int, recordMode);
    QFETCH(Change, change);
    QFETCH(int, type);
    QFETCH(QString, text);

    // Installed before the fixture so that the actions are already marked when created, and
    // declared before it so that it outlives them.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Fixture f({{Config::SoftphoneCalls, true}, {Config::CallTransfer, true}, {Config::CallRecording, true},
        {Config::Chat, true}});
    f.open(Kind(kind))->setCallRecordMode(recordMode);
    f.session->setChatActive(true);
    f.ui();
    // Runs after the actions exist, so the expected text can only come from an update and not from
    // creation.
    change(f);
    QVERIFY(f.action(type));
    QCOMPARE(f.action(type)->text(), text);
    // When a check above fails and returns early, the QTranslator destructor removes the
    // translator instead.
    QCoreApplication::removeTranslator(&translator);
}

void TestCommsMenuActions::enabled_data()
{
    QTest::addColumn<int>("kind");
    // -1: leave the call's state as the kind has it.
    QTest::addColumn<int>("callState");
    QTest::addColumn<bool>("sessionLost");
    QTest::addColumn<bool>("allowedToInvite");
    QTest::addColumn<int>("recordingState");
    QTest::addColumn<IntList>("types");

    // Created with this configuration: 0, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 21, 22, 23.
    QTest::newRow("connected") << int(ConnectedCall) << -1 << false << false << -1
                               << IntList{0, 2, 3, 4, 5, 9, 10, 13, 21, 22, 23};
    // Stop (11) is enabled only in the rows with recording state 1 or 2 on a connected call; with
    // -1 it exists but stays off.
    QTest::newRow("connected, recording")
        << int(ConnectedCall) << -1 << false << false << 1 << IntList{0, 2, 3, 4, 5, 9, 10, 11, 13, 21, 22, 23};
    QTest::newRow("connected, paused recording")
        << int(ConnectedCall) << -1 << false << false << 2 << IntList{0, 2, 3, 4, 5, 9, 10, 11, 13, 21, 22, 23};
    // Permission to invite switches on the conference entries 6 and 7. Own video (12) exists with
    // this configuration but is enabled in none of the rows.
    QTest::newRow("connected, may invite")
        << int(ConnectedCall) << -1 << false << true << -1 << IntList{0, 2, 3, 4, 5, 6, 7, 9, 10, 13, 21, 22, 23};
    // Holding switches off mute (2) and recording (9 to 11) even while a recording is under way.
    // Hold (3) stays on, since the same action takes the call back.
    QTest::newRow("held") << int(ConnectedCall) << int(CallBase::Held) << false << true << 1
                          << IntList{0, 3, 4, 5, 6, 7, 13, 21, 22, 23};
    QTest::newRow("ringing") << int(RingingCall) << -1 << false << true << -1 << IntList{0, 13, 21, 22, 23};
    QTest::newRow("calling out") << int(OutgoingCall) << -1 << false << true << -1 << IntList{0, 13, 21, 22, 23};
    // The microphone keeps the state it had before the loss.
    QTest::newRow("session lost") << int(ConnectedCall) << -1 << true << true << 1 << IntList{0, 2, 13, 21, 22, 23};
    QTest::newRow("chat alone") << int(ChatOnly) << -1 << false << true << -1 << IntList{0, 13, 21, 22, 23};
}

void TestCommsMenuActions::enabled()
{
    QFETCH(int, kind);
    QFETCH(int, callState);
    QFETCH(bool, sessionLost);
    QFETCH(bool, allowedToInvite);
    QFETCH(int, recordingState);
    QFETCH(IntList, types);

    Fixture f({{Config::SoftphoneCalls, true}, {Config::CallTransfer, true}, {Config::CallRecording, true},
        {Config::Chat, true}});
    f.open(Kind(kind))->setCallRecordMode(5);
    f.session->setChatActive(true);
    f.ui();
    // Every change reaches the actions through the session's and the call's signals.
    f.session->setAllowedToInvite(allowedToInvite);
    // A chat alone has no call, so its row skips this block and the call columns have no effect.
    if (CallBase* call = f.call()) {
        call->setCallRecordingState(recordingState);
        if (callState >= 0)
            call->setCallState(callState);
        // Applied last, so the loss meets a call whose recording and state are already set.
        call->setSessionLost(sessionLost);
    }
    QCOMPARE(f.enabled(), types);
}

// Until the call is activated its actions stay off; a consultation call for a transfer offers
// neither transfer nor park.
void TestCommsMenuActions::callActionsWaitForActivation()
{
    Fixture f({{Config::SoftphoneCalls, true}, {Config::CallTransfer, true}});
    f.open(ConnectedCall);
    f.ui(false);
    QCOMPARE(f.enabled(), (IntList{0, 21, 22, 23}));
    // Nobody calls activateCall() here: the change of this flag is enough to bring on mute (2) and
    // hold (3).
    f.session->setHasAssociatedFirstCall(true);
    QCOMPARE(f.enabled(), (IntList{0, 2, 3, 21, 22, 23}));
    // Clearing the flag adds the transfer actions 4 and 5 to those already on.
    f.session->setHasAssociatedFirstCall(false);
    QCOMPARE(f.enabled(), (IntList{0, 2, 3, 4, 5, 21, 22, 23}));
}

void TestCommsMenuActions::endTrigger_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("chatActive");
    QTest::newRow("call") << int(ConnectedCall) << false;
    // The chat is only marked active here and no message has arrived, unlike in the next row.
    QTest::newRow("call shown with its chat pane") << int(ConnectedCall) << true;
    QTest::newRow("call and chat") << int(CallWithChat) << true;
    QTest::newRow("ringing call") << int(RingingCall) << false;
    QTest::newRow("chat alone") << int(ChatOnly) << true;
}

// End hangs up and closes the chat; the session then goes, and its UI object with it.
void TestCommsMenuActions::endTrigger()
{
    QFETCH(int, kind);
    QFETCH(bool, chatActive);

    Fixture f;
    f.open(Kind(kind));
    f.session->setChatActive(chatActive);
    f.ui();
    // Ending may delete the call, so it is watched through a QPointer and its state is read only
    // if it is still there. For a chat alone it is null from the start.
    QPointer<CallBase> call = f.call();
    QAction* end = f.action(MenuActions::ActionEndCommunications);
    QVERIFY(end->isEnabled());
    end->trigger();
    if (call)
        QCOMPARE(call->getCallState(), int(CallBase::Ended));
    // The session is destroyed later, from the event loop, so this has to wait. The UI object is
    // deleted from aboutToBeDestroyed, which is why it needs no wait of its own on the next check.
    QTRY_VERIFY(f.session.isNull());
    QVERIFY(f.uiData.isNull());
    QVERIFY(f.manager.commsSessionController()->sessions().isEmpty());
}

void TestCommsMenuActions::muteAndHoldToggle()
{
    Fixture f({{Config::SoftphoneCalls, true}});
    f.open(ConnectedCall);
    f.ui();
    CallBase* call = f.call();
    QSignalSpy muted(call, &CallBase::microphoneMutedChanged);
    QAction* mute = f.action(MenuActions::ActionMuteMic);
    mute->trigger();
    QVERIFY(call->isMicrophoneMuted());
    QCOMPARE(mute->text(), QStringLiteral("Unmute Microphone"));
    mute->trigger();
    QVERIFY(!call->isMicrophoneMuted());
    QCOMPARE(mute->text(), QStringLiteral("Mute Microphone"));
    // Two triggers, two signals: a toggle that announced itself twice would fail here.
    QCOMPARE(muted.size(), 2);

    QAction* hold = f.action(MenuActions::ActionHoldCall);
    hold->trigger();
    QCOMPARE(call->getCallState(), int(CallBase::Held));
    QCOMPARE(hold->text(), QStringLiteral("Un&hold Call"));
    // Mute is unavailable while the call is held and must come back with it, which the last check
    // covers.
    QVERIFY(!mute->isEnabled());
    hold->trigger();
    QCOMPARE(call->getCallState(), int(CallBase::Connected));
    QCOMPARE(hold->text(), QStringLiteral("&Hold Call"));
    QVERIFY(mute->isEnabled());
}

// Without a call the call actions leave the session as it is.
void TestCommsMenuActions::triggersWithoutCall()
{
    Fixture f({{Config::SoftphoneCalls, true}});
    f.open(ChatOnly);
    f.ui();
    const uint state = f.session->getState();
    f.action(MenuActions::ActionMuteMic)->trigger();
    f.action(MenuActions::ActionHoldCall)->trigger();
    QCOMPARE(f.session->getState(), state);
    QVERIFY(f.session->getChat());
}

// Once the session is gone the actions neither act nor change.
void TestCommsMenuActions::vanishedSession()
{
    Fixture f({{Config::SoftphoneCalls, true}});
    f.open(ConnectedCall);
    // A UI object the session does not take with it.
    auto uiData = std::make_unique<CommunicationSessionUiData>(f.session, nullptr, &f.manager, nullptr, nullptr);
    MenuActions* actions = uiData->getMenuActions();
    actions->activateCall();
    // Reads the actions directly, because the fixture's enabled() goes through its own uiData,
    // which is null in this test.
    auto enabledNow = [actions] {
        IntList types;
        for (int type = 0; type <= MenuActions::ActionWebPop; ++type)
            if (QAction* action = actions->getAction(MenuActions::ActionType(type)))
                if (action->isEnabled())
                    types << type;
        return types;
    };
    QCOMPARE(enabledNow(), (IntList{0, 2, 3, 21, 22, 23}));
    f.manager.commsSessionController()->endSession(f.session);
    // The session can still be asked right after endSession(); its destruction comes only once
    // events are processed.
    QVERIFY(f.session->hasEnded());
    QTRY_VERIFY(f.session.isNull());
    // The call announced its end before the session went.
    const IntList enabled = enabledNow();
    QCOMPARE(enabled, (IntList{21, 22, 23}));
    for (int type : {0, 2, 3})
        actions->getAction(MenuActions::ActionType(type))->trigger();
    // Refreshing and activating with the session gone must neither crash nor switch an action back
    // on.
    actions->refreshCallSpecificActions();
    actions->refreshChatSpecificActions();
    actions->activateCall();
    // Delivers updates that may still be queued, so a late change would show in the comparison.
    QCoreApplication::processEvents();
    QCOMPARE(enabledNow(), enabled);
    // The End text names what can be ended; with neither call nor chat left it is empty.
    QCOMPARE(actions->getAction(MenuActions::ActionEndCommunications)->text(), QString());
}

void TestCommsMenuActions::languageChangeRetexts()
{
    Fixture f({{Config::SoftphoneCalls, true}});
    f.open(ConnectedCall);
    f.ui();
    QML::Window window(false, false);
    f.uiData->getMenuActions()->addAlwaysOnTopAction(&window);
    QCOMPARE(f.action(MenuActions::ActionAlwaysOnTop)->text(), QStringLiteral("Always on Top"));

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Lets events posted in the course of the language change arrive before the texts are read.
    QCoreApplication::processEvents();
    QCOMPARE(f.action(MenuActions::ActionAlwaysOnTop)->text(), marked("Always on Top"));
    QCOMPARE(f.action(MenuActions::ActionHoldCall)->text(), marked("&Hold Call", KD1));
    QCOMPARE(f.action(MenuActions::ActionHideAudioOnlyWindow)->text(), marked("Hide Window"));
    // Removing a translator sends another LanguageChange event, so the texts must return to their
    // source form.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(f.action(MenuActions::ActionAlwaysOnTop)->text(), QStringLiteral("Always on Top"));
    QCOMPARE(f.action(MenuActions::ActionHoldCall)->text(), QStringLiteral("&Hold Call"));
}

void TestCommsMenuActions::alwaysOnTopFollowsTheWindow()
{
    Fixture f;
    f.open(ConnectedCall);
    MenuActions* actions = f.ui();
    // This window starts on top, so the action has to come up checked as soon as it is added.
    QML::Window window(true, false);
    actions->addAlwaysOnTopAction(&window);
    QAction* onTop = actions->getAction(MenuActions::ActionAlwaysOnTop);
    QVERIFY(onTop->isCheckable());
    QVERIFY(onTop->isChecked());
    onTop->trigger();
    QVERIFY(!window.alwaysOnTop());
    QVERIFY(!onTop->isChecked());
    // The other direction: first the action changed the window, now the window changes the action.
    window.setAlwaysOnTop(true);
    QVERIFY(onTop->isChecked());
    QPointer<QAction> guard(onTop);
    actions->removeAlwaysOnTopAction();
    // No events run in between, so the action must be deleted at once and not through deleteLater.
    QVERIFY(guard.isNull());
    QCOMPARE(actions->getAction(MenuActions::ActionAlwaysOnTop), nullptr);
}

void TestCommsMenuActions::enumToString_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("hold") << 3 << "Utils::Actions::CommunicationsWindowMenuActions::ActionType(ActionHoldCall)";
    QTest::newRow("invalid") << -1 << "Utils::Actions::CommunicationsWindowMenuActions::ActionType(ActionInvalid)";
    // A value without an enumerator is printed as its number instead of a key.
    QTest::newRow("no key") << 42 << "Utils::Actions::CommunicationsWindowMenuActions::ActionType(42)";
}

void TestCommsMenuActions::enumToString()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(MenuActions::enumToString(MenuActions::ActionType(type)), text);
}

// The .moc include has to follow because a class with Q_OBJECT is defined in this source file
// rather than in a header.
SOFTPHONE_TEST_MAIN_GUI(TestCommsMenuActions)
#include "tst_commsmenuactions.moc"
