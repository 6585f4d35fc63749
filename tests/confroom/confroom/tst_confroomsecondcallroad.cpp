// A second call that comes in while the room is in a meeting: the meeting stays on the screen with
// its Hang up, the new call rings beside it, and its Answer puts the meeting on hold and connects
// it at once; Decline leaves the meeting as it was.
#include "../../common/demosession.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "confroomitems.h"
#include "roommodemain.h"
#include "roomsetup.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/utils/style.h"

#include <Orq/Client.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/ConferenceRoomCommsSessionController.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Simulation/Service.h>

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

using Room = QML::ConferenceRoomAppWindow;
using Call = Orq::MediaEngine::CallBase;
using TestSupport::ConfRoom::clickItem;
using TestSupport::ConfRoom::roomComms;
using TestSupport::ConfRoom::saveShot;
using TestSupport::ConfRoom::shown;
using TestSupport::ConfRoom::textOf;
using TestSupport::Demo::app;

// The window's picture once what it shows now is painted.
void shotAfterFrame(QQuickWindow* window, const QString& name)
{
    // The spy is made before update() asks for a repaint, so the swap that follows cannot be
    // missed. If no frame comes before wait() runs out, the picture is skipped and the test goes
    // on: a missing picture is not a failure.
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    window->update();
    if (frame.wait())
        saveShot(qobject_cast<QQuickView*>(window), name);
}

// The title the tests expect for a call: the caller's name, or the phone number when the name is
// empty. The pointer is used unchecked, so the call must still exist.
QString titleOf(const Call* call)
{
    return call->getCallerName().isEmpty() ? call->getPhoneNumber() : call->getCallerName();
}

} // namespace

// Both tests run in one room that initTestCase() sets up once. Each starts with startMeeting(),
// lets secondCallRings() add the other call, and leaves its sessions to cleanup(), which must free
// the room or the next call would ring into an old meeting.
class TestConfRoomSecondCallRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;
    // Set anew by startMeeting() in each test. It is a guarded pointer, so it turns null instead
    // of dangling if the call object is destroyed.
    QPointer<Call> m_First;

    // The room answers a call from bob; the meeting runs.
    void startMeeting()
    {
        // A failed check in here returns from this helper only, not from the test that called it.
        // Callers therefore look at QTest::currentTestFailed() before they go on.
        Room* room = app()->conferenceRoomWindow();
        Orq::Controllers::CommunicationSession* first
            = roomComms()->simulateIncomingCall(TestSupport::Demo::address(QStringLiteral("bob")));
        QVERIFY(first && first->getCall());
        m_First = first->getCall().data();
        QTRY_VERIFY(shown(room, "answerButton"));
        QVERIFY(clickItem(room, QStringLiteral("answerButton")));
        QTRY_COMPARE(m_First->getCallState(), int(Call::Connected));
        // The label is waited for separately from the call's state, because the tests go on to
        // read it with a plain QCOMPARE, which does not wait.
        QTRY_COMPARE(textOf(room, QStringLiteral("meetingStatus")), QStringLiteral("Connected"));
    }

    // A second call rings; the meeting with bob keeps the screen and its Hang up.
    Call* secondCallRings()
    {
        // This helper returns a value, so it cannot use QVERIFY, whose failure is a bare return.
        // It reports trouble as a null pointer, which the tests check with a message of their own.
        Room* room = app()->conferenceRoomWindow();
        Orq::Controllers::CommunicationSession* second
            = roomComms()->simulateIncomingCall(TestSupport::Demo::address(QStringLiteral("carol")));
        if (!second || !second->getCall())
            return nullptr;
        Call* call = second->getCall().data();
        // qWaitFor keeps the event loop running until the waiting call is visible, so the call
        // that is returned is already on the screen.
        if (!QTest::qWaitFor([room] { return shown(room, "waitingCall"); }))
            return nullptr;
        return call;
    }

private slots:
    void initTestCase();
    void answeringTheSecondCallHoldsTheMeeting();
    void decliningTheSecondCallKeepsTheMeeting();
    void cleanup();
};

void TestConfRoomSecondCallRoad::initTestCase()
{
    // The watch starts before the room is set up, so that warnings from loading its window are
    // among those checked at the end.
    TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
    QVERIFY(TestSupport::ConfRoom::setUpRoom());
    QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
}

void TestConfRoomSecondCallRoad::cleanup()
{
    // Whatever a test left, the next one starts in a free room.
    Room* room = app()->conferenceRoomWindow();
    for (Orq::Controllers::CommunicationSession* session : roomComms()->sessions())
        session->close();
    // Closing may finish later than close() returns, so the empty session list is waited for
    // first, and then the main view.
    QTRY_VERIFY(roomComms()->sessions().isEmpty());
    QTRY_VERIFY(shown(room, "mainView"));
}

void TestConfRoomSecondCallRoad::answeringTheSecondCallHoldsTheMeeting()
{
    Room* room = app()->conferenceRoomWindow();
    // Declared before the meeting starts, so the check on the last line covers the whole road from
    // the first ring to the free room.
    TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
    startMeeting();
    // A failed check in startMeeting() may have left m_First null, and titleOf() below would then
    // read through it.
    if (QTest::currentTestFailed())
        return;
    // Kept now, while the first meeting is alone on the screen. It is compared later beside the
    // ringing call, in the held call's text and once the meeting is back.
    const QString firstTitle = titleOf(m_First);

    // Guarded, because the call object may go away after the hang-up further down.
    QPointer<Call> second = secondCallRings();
    QVERIFY2(second, "the second call does not show beside the meeting");
    QVERIFY(shown(room, "communicationView"));
    QCOMPARE(textOf(room, QStringLiteral("meetingTitle")), firstTitle);
    QCOMPARE(textOf(room, QStringLiteral("meetingStatus")), QStringLiteral("Connected"));
    QVERIFY(shown(room, "hangUpButton"));
    QCOMPARE(textOf(room, QStringLiteral("hangUpButton")), QStringLiteral("Hang up"));
    // While the second call rings, the answer button of the meeting view must stay hidden: the
    // waiting call brings a button of its own.
    QVERIFY(!shown(room, "answerButton"));
    // Only contained, not equal, so the text may hold more than the caller's title.
    QVERIFY(textOf(room, QStringLiteral("waitingCallTitle")).contains(titleOf(second)));
    shotAfterFrame(room, QStringLiteral("second-call-1-waiting"));

    // Answer connects the second call at once, without a question nobody would see.
    TestSupport::MessageBoxAnswerer answerer;
    QVERIFY(clickItem(room, QStringLiteral("waitingAnswerButton")));
    QTRY_COMPARE(second->getCallState(), int(Call::Connected));
    // Read without waiting, so the first call must already be on hold when the second one is seen
    // connected.
    QCOMPARE(m_First->getCallState(), int(Call::Held));
    // value(0) gives an empty entry for an empty list, so the message can be built even when no
    // box was seen; first() must not be called on an empty list.
    QVERIFY2(answerer.seen().isEmpty(), qPrintable(answerer.seen().value(0).text));
    // The title is waited for as the sign that the view has moved to the second call; the checks
    // below then read the screen at once.
    QTRY_COMPARE(textOf(room, QStringLiteral("meetingTitle")), titleOf(second));
    QVERIFY(!shown(room, "waitingCall"));
    QVERIFY(shown(room, "heldCall"));
    QVERIFY(textOf(room, QStringLiteral("heldCall")).contains(firstTitle));
    shotAfterFrame(room, QStringLiteral("second-call-2-answered"));

    // Hanging the second call up brings back the held meeting, which Resume connects again.
    QVERIFY(clickItem(room, QStringLiteral("hangUpButton")));
    // Either outcome counts as hung up: the call object is already gone, or it still exists and
    // says Ended. Testing the pointer first keeps the state from being read through null.
    QTRY_VERIFY(!second || second->getCallState() == Call::Ended);
    QTRY_COMPARE(textOf(room, QStringLiteral("meetingTitle")), firstTitle);
    // The first meeting comes back still on hold: ending the second call does not resume it, so a
    // click on Resume has to follow.
    QCOMPARE(textOf(room, QStringLiteral("meetingStatus")), QStringLiteral("On hold"));
    // With the held meeting now in the main view, the separate held-call display must be gone, or
    // the same call would show twice.
    QVERIFY(!shown(room, "heldCall"));
    QVERIFY(clickItem(room, QStringLiteral("resumeButton")));
    QTRY_COMPARE(m_First->getCallState(), int(Call::Connected));
    QTRY_VERIFY(!shown(room, "resumeButton"));
    QVERIFY(clickItem(room, QStringLiteral("hangUpButton")));
    QTRY_VERIFY(shown(room, "mainView"));
    QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
}

void TestConfRoomSecondCallRoad::decliningTheSecondCallKeepsTheMeeting()
{
    Room* room = app()->conferenceRoomWindow();
    startMeeting();
    // Without a running meeting the checks below would read through m_First, which may be null.
    if (QTest::currentTestFailed())
        return;
    QPointer<Call> second = secondCallRings();
    QVERIFY2(second, "the second call does not show beside the meeting");

    QVERIFY(clickItem(room, QStringLiteral("waitingDeclineButton")));
    // A declined call may be destroyed at once or stay for a while as Ended; both are accepted.
    QTRY_VERIFY(!second || second->getCallState() == Call::Ended);
    QTRY_VERIFY(!shown(room, "waitingCall"));
    // Read without waiting, since declining should change nothing in the first call: there is no
    // new state to wait for.
    QCOMPARE(m_First->getCallState(), int(Call::Connected));
    QCOMPARE(textOf(room, QStringLiteral("meetingTitle")), titleOf(m_First));
    QCOMPARE(textOf(room, QStringLiteral("meetingStatus")), QStringLiteral("Connected"));
    QVERIFY(shown(room, "hangUpButton"));
}

SOFTPHONE_ROOM_MODE_TEST_MAIN(TestConfRoomSecondCallRoad)
#include "tst_confroomsecondcallroad.moc"
