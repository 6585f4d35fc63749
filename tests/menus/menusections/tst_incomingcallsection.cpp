// The ringing-call entries of the Calls menu, in the main window's and in a communication's menu
// bar: Answer and Decline while exactly one call rings, Answer with Video while that call is a
// video call and the media engine has a camera, following cameras as they come and go; Accept and
// Decline for a call of the desk phone. The entries act on the one call that rings, whichever
// calls stopped ringing or went away before.
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "sectionrender.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/MediaEngine/IMediaHandlerVideo.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Vek/VekCallController.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using Orq::MediaEngine::IMediaHandlerVideo;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
namespace MenuBar = Utils::MenuBar;

// The tests share one signed-in application, so calls and cameras outlive a test unless something
// resets them. Calls come from two sources, the communications controller and the desk phone.
// Tests start them with ringing() or on deskPhone(), read the entries as text through
// mainSection(), and act on them through pick(). cleanup() ends the calls but leaves the cameras
// alone, so each test sets the camera before it makes a call.
class TestIncomingCallSection : public QObject
{
    Q_OBJECT

    // The program\'s theme, as main() makes it.
    QML::Style m_Style;

    // Looks the handler up anew on each call and checks no step of the chain, so it needs a
    // signed-in session.
    static IMediaHandlerVideo* cameras()
    {
        return app()->currentSession()->callController()->getMediaHandler()->GetMediaHandlerVideo();
    }

    // Renders the section afresh on each call, which lets QTRY_COMPARE poll it until the entries
    // have settled.
    static QStringList mainSection()
    {
        return TestSupport::renderSection(app()->getMainWindow()->getMenuBarHandler(),
            MenuBar::WindowContext::EMainWindow, MenuBar::Context::EIncomingCall);
    }

    // Starts a call and waits until its UI data reports ringing. Returns null if that does not
    // happen within the wait, so callers verify the result before using it.
    static Utils::CommunicationSessionUiData* ringing(const QString& peer, bool video)
    {
        QPointer<CommunicationSession> session = comms()->simulateIncomingCall(address(peer), QString(), false, video);
        Utils::CommunicationSessionUiData* uiData = nullptr;
        const bool made = QTest::qWaitFor([&] {
            // The QPointer turns null if the session is deleted during the wait, and uiData is
            // then reset too, so no stale pointer is returned.
            uiData = session ? TestSupport::Demo::commsManager()->getCommsSessionUiData(session) : nullptr;
            return uiData && uiData->isRinging();
        });
        return made ? uiData : nullptr;
    }

    static Orq::Vek::VekCallController* deskPhone() { return app()->currentSession()->vekCallController(); }

    // Picks a shown entry of the main window's section as the menu does.
    static bool pick(MenuBar::ActionId::Value id)
    {
        // A missing, hidden or disabled entry gives false and triggers nothing. Tests use that
        // result to show that an entry cannot be picked.
        Utils::Menu::MenuItem* entry = app()->getMainWindow()->getMenuBarHandler()->getMenuItem(id);
        if (!entry || !entry->isVisible() || !entry->isEnabled())
            return false;
        entry->trigger();
        return true;
    }

    // The test controls which cameras the engine has, whatever the machine has.
    static void setCamera(bool present)
    {
        QList<IMediaHandlerVideo::Camera> list;
        // Fills a separate list, so removing cameras from the engine does not disturb the loop. A
        // test camera left by an earlier call is removed as well, so repeated calls with true do
        // not pile up.
        cameras()->GetCameras(list);
        for (const IMediaHandlerVideo::Camera& camera : qAsConst(list))
            cameras()->removeCamera(camera.name());
        if (present) {
            cameras()->addCamera(IMediaHandlerVideo::Camera(
                "test-camera", QStringLiteral("Test Camera"), IMediaHandlerVideo::standardProfileLevels()));
        }
    }

private slots:
    // If signing in fails here, Qt Test skips the test functions, which could not work without a
    // session.
    void initTestCase() { QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest)); }

    void cleanup()
    {
        comms()->endAllSessions();
        // Desk phone calls belong to another controller than the sessions ended above, so they are
        // closed one by one.
        for (const Orq::MediaEngine::Call& call : deskPhone()->getCalls())
            call->close();
        // Waits for the entries to disappear, so that a call still winding down cannot leak into
        // the next test.
        QTRY_COMPARE(mainSection(), QStringList());
    }

    void entriesFollowTheRingingCalls_data()
    {
        QTest::addColumn<QStringList>("callers");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<QStringList>("expected");
        const QStringList answer{QStringLiteral("Answer"), QStringLiteral("Decline")};
        const QStringList withVideo{
            QStringLiteral("Answer"), QStringLiteral("Answer with Video"), QStringLiteral("Decline")};
        const QStringList hannah{QStringLiteral("hannah.lindqvist")};
        // A camera is present here, which shows that a camera alone brings up no entry.
        QTest::newRow("no call") << QStringList() << false << true << QStringList();
        QTest::newRow("audio call, camera") << hannah << false << true << answer;
        QTest::newRow("video call, camera") << hannah << true << true << withVideo;
        QTest::newRow("video call, no camera") << hannah << true << false << answer;
        // With two calls ringing, Answer would have no single target, so even Decline is hidden.
        QTest::newRow("two calls ring") << QStringList{QStringLiteral("hannah.lindqvist"),
            QStringLiteral("tomasz.wielgosz")}
                                        << false << true << QStringList();
    }

    void entriesFollowTheRingingCalls()
    {
        QFETCH(QStringList, callers);
        QFETCH(bool, video);
        QFETCH(bool, camera);
        QFETCH(QStringList, expected);
        // The camera is set before the calls arrive, so the entries are right from the first ring.
        // The change of cameras during a call has its own test.
        setCamera(camera);
        for (const QString& caller : callers)
            QVERIFY(ringing(caller, video));
        QTRY_COMPARE(mainSection(), expected);
    }

    void videoEntryFollowsTheCamera()
    {
        setCamera(false);
        Utils::CommunicationSessionUiData* uiData = ringing(QStringLiteral("hannah.lindqvist"), true);
        QVERIFY(uiData);
        auto* sessionBar = qobject_cast<Utils::MenuActionStore*>(uiData->getMenuBarHandler());
        const auto sessionSection = [sessionBar] {
            return TestSupport::renderSection(
                sessionBar, MenuBar::WindowContext::ECommsWindow, MenuBar::Context::EIncomingCall);
        };
        const QStringList answer{QStringLiteral("Answer"), QStringLiteral("Decline")};
        const QStringList withVideo{
            QStringLiteral("Answer"), QStringLiteral("Answer with Video"), QStringLiteral("Decline")};
        // Only this first check waits, since the call has just arrived. The checks after it expect
        // the entries to be up to date already.
        QTRY_COMPARE(mainSection(), answer);
        QCOMPARE(sessionSection(), answer);

        setCamera(true);
        // There is no waiting here: a camera that comes or goes must change both menu bars before
        // setCamera() returns.
        QCOMPARE(mainSection(), withVideo);
        QCOMPARE(sessionSection(), withVideo);

        setCamera(false);
        QCOMPARE(mainSection(), answer);
        QCOMPARE(sessionSection(), answer);
    }

    // Of two ringing calls, the one that stops ringing leaves the entries to the other: Answer then
    // answers the other one only.
    void entriesFollowTheCallThatStillRings_data()
    {
        QTest::addColumn<QString>("firstEnds");
        QTest::newRow("first declined") << QStringLiteral("decline");
        QTest::newRow("first hung up by the caller") << QStringLiteral("peer hangs up");
    }

    void entriesFollowTheCallThatStillRings()
    {
        QFETCH(QString, firstEnds);
        setCamera(false);
        Utils::CommunicationSessionUiData* first = ringing(QStringLiteral("hannah.lindqvist"), false);
        Utils::CommunicationSessionUiData* second = ringing(QStringLiteral("tomasz.wielgosz"), false);
        QVERIFY(first && second);
        // QPointers, because a call may be deleted once it has ended, and the checks below have to
        // notice that.
        QPointer<CallBase> firstCall = first->getSession()->getCall().data();
        QPointer<CallBase> secondCall = second->getSession()->getCall().data();
        QTRY_COMPARE(mainSection(), QStringList());
        // Beyond being hidden, Answer must not be triggerable while it is unclear which call it
        // would take.
        QVERIFY(!pick(MenuBar::ActionId::EAnswerIncomingCallWithAudio));

        // The two ways of ending differ in who acts: the user's side declines the call, or the
        // caller gives up. Both must take the call out of the count of ringing ones.
        if (firstEnds == QLatin1String("decline"))
            QVERIFY(firstCall->decline());
        else
            QVERIFY(comms()->simulatePeerHangUp(first->getSession()));
        QTRY_COMPARE(mainSection(), (QStringList{QStringLiteral("Answer"), QStringLiteral("Decline")}));

        QVERIFY(pick(MenuBar::ActionId::EAnswerIncomingCallWithAudio));
        QTRY_COMPARE(secondCall->getCallState(), int(CallBase::Connected));
        // The first call may be gone or ended, and either is fine. Any other state would mean that
        // Answer had reached the wrong call.
        QVERIFY(!firstCall || firstCall->getCallState() == CallBase::Ended);
        // The second call is connected by now, so nothing rings and the section is empty again.
        QCOMPARE(mainSection(), QStringList());
    }

    // A desk-phone call is accepted, not answered, and Decline turns it down.
    void deskPhoneCall_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("finalState");
        QTest::newRow("accept") << int(MenuBar::ActionId::EAcceptIncomingVekCall) << int(CallBase::Connected);
        // Decline has the same id for a desk phone call as for a communication, while Accept has
        // an id of its own.
        QTest::newRow("decline") << int(MenuBar::ActionId::EDeclineIncomingCall) << int(CallBase::Ended);
    }

    void deskPhoneCall()
    {
        QFETCH(int, entry);
        QFETCH(int, finalState);
        // Even with a camera, a desk phone call must offer no video entry.
        setCamera(true);
        QPointer<CallBase> call = deskPhone()->simulateIncomingCall(QStringLiteral("4711"));
        QVERIFY(call);
        QCOMPARE(mainSection(), (QStringList{QStringLiteral("Accept"), QStringLiteral("Decline")}));
        QVERIFY(!pick(MenuBar::ActionId::EAnswerIncomingCallWithAudio));
        // The spy starts when the call already rings, so the count of 1 below covers just the
        // change that the picked entry causes.
        QSignalSpy states(call.data(), &CallBase::callStateChanged);
        QVERIFY(pick(MenuBar::ActionId::Value(entry)));
        QCOMPARE(states.count(), 1);
        // The signal's second argument is compared as the new state.
        QCOMPARE(states.at(0).at(1).toInt(), finalState);
        QCOMPARE(mainSection(), QStringList());
    }

    // A call that goes away while it rings leaves the entries without a trace: they hide, and the
    // next call's entries act on that call alone.
    void callDestroyedWhileRinging()
    {
        setCamera(false);
        QPointer<CallBase> gone = deskPhone()->simulateIncomingCall(QStringLiteral("4711"));
        QVERIFY(gone);
        QCOMPARE(mainSection(), (QStringList{QStringLiteral("Accept"), QStringLiteral("Decline")}));
        // The call is deleted outright, with no decline or close before it, so the section has to
        // cope with its destruction alone. The next line expects the entries to be gone at once.
        delete gone.data();
        QCOMPARE(mainSection(), QStringList());

        Utils::CommunicationSessionUiData* next = ringing(QStringLiteral("hannah.lindqvist"), false);
        QVERIFY(next);
        QTRY_COMPARE(mainSection(), (QStringList{QStringLiteral("Answer"), QStringLiteral("Decline")}));
        QVERIFY(pick(MenuBar::ActionId::EDeclineIncomingCall));
        // Declining may leave the call ended, detached from its session, or gone together with the
        // session. Each of these counts as turned down, and the order of the checks avoids a null
        // pointer.
        QTRY_VERIFY(!next->getSession() || !next->getSession()->getCall()
            || next->getSession()->getCall()->getCallState() == CallBase::Ended);
        QCOMPARE(mainSection(), QStringList());
    }

    // Calls that ring before a menu is first filled count from the start.
    void callsRingingBeforeTheSectionExists()
    {
        setCamera(false);
        // The desk phone rings first and the communication second, so two calls of different kinds
        // are ringing when the section is first read.
        QPointer<CallBase> deskCall = deskPhone()->simulateIncomingCall(QStringLiteral("4711"));
        QVERIFY(deskCall);
        Utils::CommunicationSessionUiData* uiData = ringing(QStringLiteral("hannah.lindqvist"), false);
        QVERIFY(uiData);
        // The communication's own menu bar is made while both calls already ring.
        auto* sessionBar = qobject_cast<Utils::MenuActionStore*>(uiData->getMenuBarHandler());
        QVERIFY(sessionBar);
        const auto sessionSection = [sessionBar] {
            return TestSupport::renderSection(
                sessionBar, MenuBar::WindowContext::ECommsWindow, MenuBar::Context::EIncomingCall);
        };
        // An empty section proves that both calls were counted. Had the new menu bar missed the
        // desk phone's call, Answer and Decline would already show here.
        QCOMPARE(sessionSection(), QStringList());
        deskCall->close();
        // One ringing call is left and it is a communication's, so the entries are Answer and
        // Decline, not Accept.
        QCOMPARE(sessionSection(), (QStringList{QStringLiteral("Answer"), QStringLiteral("Decline")}));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestIncomingCallSection)
#include "tst_incomingcallsection.moc"
