// The ringing-call entries of the Calls menu, in the main window's and in a communication's menu
// bar: Answer and Decline while exactly one call rings, Answer with Video while that call is a
// video call and the media engine has a camera, following cameras as they come and go.
#include "../common/roadfixture.h"
#include "../common/testmain.h"
#include "sectionrender.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/communication_session_ui_data.h"
#include "Utils/communications_window_manager.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/MediaEngine/IMediaHandlerVideo.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QPointer>
#include <QtTest>

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::IMediaHandlerVideo;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
namespace MenuBar = Utils::MenuBar;

class TestIncomingCallSection : public QObject
{
    Q_OBJECT

    // The program\'s theme, as main() makes it.
    QML::Style m_Style;

    // The pointer is borrowed from the current session's media handler, so this works only after
    // initTestCase() has signed in.
    static IMediaHandlerVideo* cameras()
    {
        return app()->currentSession()->callController()->getMediaHandler()->GetMediaHandlerVideo();
    }

    // Gives the section's entries as a list of labels, in menu order; an empty list means the
    // section shows nothing. The section is rendered anew at each call, so a polling comparison
    // sees changes.
    static QStringList mainSection()
    {
        return TestSupport::renderSection(app()->getMainWindow()->getMenuBarHandler(),
            MenuBar::WindowContext::EMainWindow, MenuBar::Context::EIncomingCall);
    }

    // Starts an incoming call and waits until its UI object reports ringing. The object is looked
    // up again at each poll because it may not exist at first. Returns null if that does not
    // happen in time or the session goes away, so callers must check the result.
    static Utils::CommunicationSessionUiData* ringing(const QString& peer, bool video)
    {
        QPointer<CommunicationSession> session = comms()->simulateIncomingCall(address(peer), QString(), false, video);
        Utils::CommunicationSessionUiData* uiData = nullptr;
        const bool made = QTest::qWaitFor([&] {
            uiData = session ? TestSupport::Demo::commsManager()->getCommsSessionUiData(session) : nullptr;
            return uiData && uiData->isRinging();
        });
        return made ? uiData : nullptr;
    }

    // The test controls which cameras the engine has, whatever the machine has.
    static void setCamera(bool present)
    {
        QList<IMediaHandlerVideo::Camera> list;
        // The names are gathered in a local list first, so removing cameras from the engine does
        // not disturb the loop. Clearing before adding also means that setCamera(true) leaves one
        // test camera however often it is called.
        cameras()->GetCameras(list);
        for (const IMediaHandlerVideo::Camera& camera : qAsConst(list))
            cameras()->removeCamera(camera.name());
        if (present) {
            cameras()->addCamera(IMediaHandlerVideo::Camera(
                "test-camera", QStringLiteral("Test Camera"), IMediaHandlerVideo::standardProfileLevels()));
        }
    }

private slots:
    void initTestCase() { QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest)); }

    void cleanup()
    {
        comms()->endAllSessions();
        // Runs after each data row too. Waiting for the section to empty keeps a call that is
        // still ringing out of the next row, where one caller would otherwise count as two.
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
        QTest::newRow("no call") << QStringList() << false << true << QStringList();
        // This row and "video call, no camera" each meet one of the two conditions and get the
        // plain list; "Answer with Video" needs a video call and a camera together.
        QTest::newRow("audio call, camera") << hannah << false << true << answer;
        QTest::newRow("video call, camera") << hannah << true << true << withVideo;
        QTest::newRow("video call, no camera") << hannah << true << false << answer;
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
        setCamera(camera);
        // ringing() returns once its call rings, so by the comparison below all callers of the row
        // ring at the same time. With no callers the loop does nothing and the section must stay
        // empty.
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
        // Renders the call's own menu bar afresh each time, so both bars can be compared at every
        // step.
        const auto sessionSection = [sessionBar] {
            return TestSupport::renderSection(
                sessionBar, MenuBar::WindowContext::ECommsWindow, MenuBar::Context::EIncomingCall);
        };
        const QStringList answer{QStringLiteral("Answer"), QStringLiteral("Decline")};
        const QStringList withVideo{
            QStringLiteral("Answer"), QStringLiteral("Answer with Video"), QStringLiteral("Decline")};
        // The first comparison waits for the new call to reach the main menu. The later ones do
        // not wait: both bars must show the camera change as soon as setCamera() has returned.
        QTRY_COMPARE(mainSection(), answer);
        QCOMPARE(sessionSection(), answer);

        setCamera(true);
        QCOMPARE(mainSection(), withVideo);
        QCOMPARE(sessionSection(), withVideo);

        // The same call has been ringing throughout, so the entry goes away because of the camera
        // alone, while Answer and Decline stay.
        setCamera(false);
        QCOMPARE(mainSection(), answer);
        QCOMPARE(sessionSection(), answer);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestIncomingCallSection)
#include "tst_incomingcallsection.moc"
