// A meeting-room device from its first start: the program runs with --conference-room, the setup
// wizard signs the room in and ends, the room's window shows the room, and a call placed on its
// dialpad and a call that comes in run in the room's call view until they are hung up.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "confroomitems.h"
#include "roommodemain.h"
#include "roomsetup.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/utils/style.h"
#include "libqml/window/call_debug_window.h"

#include <Orq/Client.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/ConferenceRoomCommsSessionController.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Utils/ConferenceRoomHelper.h>
#include <Orq/Utils/ScreensaverHandler.h>

#include <QApplication>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

namespace {

using Admin = QML::ConferenceRoom::ConferenceRoomAdminUi;
using Room = QML::ConferenceRoomAppWindow;
using TestSupport::ConfRoom::clickItem;
using TestSupport::ConfRoom::itemOf;
using TestSupport::ConfRoom::saveShot;
using TestSupport::ConfRoom::shown;
using TestSupport::ConfRoom::textOf;
using TestSupport::Demo::app;

using TestSupport::ConfRoom::roomComms;

} // namespace

class TestConfRoomModeRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

    // Signs in through the wizard and walks it to its end; the room's window is then up.
    void setUpTheRoom();

private slots:
    void initTestCase();
    void setUpThenPlaceAndReceiveCalls();
    void closingTheWindowEndsTheMeeting();
    void searchThePersonAndCallThem();
    void signsInAgainAfterForcedSignOut();
    void screensaverComesAndGoes();
};

void TestConfRoomModeRoad::initTestCase()
{
    QVERIFY(app()->isConferenceRoomMode());
}

void TestConfRoomModeRoad::setUpTheRoom()
{
    TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
    QVERIFY(app()->initialize());
    app()->client()->service()->setStepDelay(0);
    // In this mode there is neither login window nor main window: the wizard comes first.
    Admin* wizard = app()->conferenceRoomSetup();
    QVERIFY(wizard);
    QVERIFY(!app()->loginWindow());
    QVERIFY(!app()->conferenceRoomWindow());
    wizard->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(wizard));

    QVERIFY(clickItem(wizard, QStringLiteral("setupUserNameInput")));
    TestSupport::typeText(wizard, QStringLiteral("alice"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupPasswordInput")));
    TestSupport::typeText(wizard, QStringLiteral("wrong"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupSignInButton")));
    // The refusal shows on the sign-in page, not in a box nobody is there to close.
    QTRY_VERIFY(!wizard->loginErrorMessage().isEmpty());
    QCOMPARE(wizard->currentPage(), Admin::LoginPage);
    QVERIFY(shown(wizard, "setupLoginError"));

    QVERIFY(clickItem(wizard, QStringLiteral("setupPasswordInput")));
    QTest::keySequence(wizard, QKeySequence::SelectAll);
    TestSupport::typeText(wizard, QStringLiteral("alice"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupSignInButton")));
    QTRY_COMPARE(wizard->currentPage(), Admin::EulaPage);
    // The service's agreement, not the notice that it could not be loaded.
    QTRY_VERIFY(textOf(wizard, QStringLiteral("setupEulaAgreement")).startsWith(QStringLiteral("END-USER LICENCE")));
    saveShot(wizard, QStringLiteral("setup-eula"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupAcceptEulaButton")));
    QTRY_VERIFY(shown(wizard, "setupNoCalendar"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupNoCalendar")));
    // No calendar: language, session behaviour, finish.
    for (int page = 0; page < 3; ++page) {
        QTRY_VERIFY(shown(wizard, "setupNextButton"));
        QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));
    }
    QCOMPARE(wizard->currentPage(), Admin::ExitPage);
    QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));
    QTRY_VERIFY(app()->conferenceRoomWindow());
    QTRY_VERIFY(!app()->conferenceRoomSetup());
    QVERIFY(QTest::qWaitForWindowExposed(app()->conferenceRoomWindow()));
    QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
}

void TestConfRoomModeRoad::setUpThenPlaceAndReceiveCalls()
{
    setUpTheRoom();
    if (QTest::currentTestFailed())
        return;
    Room* room = app()->conferenceRoomWindow();
    QVERIFY(app()->client()->isSignedIn());
    QVERIFY(!app()->getMainWindow());
    QVERIFY(roomComms());
    QTRY_VERIFY(shown(room, "dialpad"));
    QVERIFY(shown(room, "mainView"));
    QVERIFY(!shown(room, "communicationView"));
    QTRY_VERIFY(!textOf(room, QStringLiteral("roomName")).isEmpty());
    // A room set up without a calendar lists no meetings and misses none.
    QVERIFY(!room->calendarIntegrationEnabled());
    QVERIFY(!shown(room, "meetings"));
    QVERIFY(!shown(room, "calendarNotice"));
    QVERIFY(!room->calendarAuthenticationFailed());
    saveShot(room, QStringLiteral("room-1-ready"));

    // A call from the dialpad: keys tapped, the rest typed, Call pressed.
    roomComms()->setPeerAnswerDelay(300);
    QVERIFY(!itemOf(room, QStringLiteral("dialpadCallButton"))->isEnabled());
    room->showCallDebugInfoWindow();
    QVERIFY(!room->callDebugWindow());
    for (const char* key : {"dialpadKey5", "dialpadKey5", "dialpadKey5"})
        QVERIFY(clickItem(room, QString::fromLatin1(key)));
    QVERIFY(clickItem(room, QStringLiteral("dialpadInput")));
    QTest::keyClick(room, Qt::Key_End);
    TestSupport::typeText(room, QStringLiteral("0199"));
    QCOMPARE(itemOf(room, QStringLiteral("dialpadInput"))->property("text").toString(), QStringLiteral("5550199"));
    QVERIFY(clickItem(room, QStringLiteral("dialpadCallButton")));
    QTRY_VERIFY(shown(room, "communicationView"));
    QVERIFY(!shown(room, "mainView"));
    QCOMPARE(textOf(room, QStringLiteral("meetingStatus")), QStringLiteral("Calling..."));
    QVERIFY(!shown(room, "answerButton"));
    QTRY_COMPARE(textOf(room, QStringLiteral("meetingStatus")), QStringLiteral("Connected"));
    QTRY_VERIFY(shown(room, "meetingDuration"));
    QVERIFY(clickItem(room, QStringLiteral("muteButton")));
    QVERIFY(roomComms()->getCurrentCommsSession()->getCall()->isMicrophoneMuted());
    QCOMPARE(textOf(room, QStringLiteral("muteButton")), QStringLiteral("Unmute"));
    // Support's shortcut shows the call's media figures, which go with the call.
    QTest::keyClick(room, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QTRY_VERIFY(room->callDebugWindow());
    room->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(room));
    saveShot(room, QStringLiteral("room-2-call"));
    QPointer<Orq::Controllers::CommunicationSession> placed = roomComms()->getCurrentCommsSession();
    QVERIFY(clickItem(room, QStringLiteral("hangUpButton")));
    QTRY_VERIFY(!placed);
    QTRY_VERIFY(!room->callDebugWindow());
    QTRY_VERIFY(shown(room, "mainView"));
    QVERIFY(!roomComms()->sessionActive());
    QCOMPARE(itemOf(room, QStringLiteral("dialpadInput"))->property("text").toString(), QString());
    // Back at rest, the room's keyboard types into the dialpad again without a touch.
    QTRY_VERIFY(itemOf(room, QStringLiteral("dialpadInput"))->hasActiveFocus());

    // A call that comes in rings in the call view until the room answers it.
    roomComms()->simulateIncomingCall(TestSupport::Demo::address(QStringLiteral("bob")));
    QTRY_VERIFY(shown(room, "communicationView"));
    QVERIFY(shown(room, "answerButton"));
    QCOMPARE(textOf(room, QStringLiteral("meetingStatus")), QStringLiteral("Incoming call"));
    QCOMPARE(textOf(room, QStringLiteral("hangUpButton")), QStringLiteral("Decline"));
    QVERIFY(!textOf(room, QStringLiteral("meetingTitle")).isEmpty());
    saveShot(room, QStringLiteral("room-3-incoming"));
    QVERIFY(clickItem(room, QStringLiteral("answerButton")));
    QTRY_COMPARE(textOf(room, QStringLiteral("meetingStatus")), QStringLiteral("Connected"));
    QVERIFY(!shown(room, "answerButton"));
    QCOMPARE(textOf(room, QStringLiteral("hangUpButton")), QStringLiteral("Hang up"));
    QVERIFY(clickItem(room, QStringLiteral("hangUpButton")));
    QTRY_VERIFY(shown(room, "mainView"));
    QVERIFY(roomComms()->sessions().isEmpty());

    // What the setup chose lets the device sign itself in at its next start.
    const Orq::Utils::ConferenceRoomHelper stored;
    QCOMPARE(stored.value(Orq::Utils::ConferenceRoomHelper::UserName).toString(), QStringLiteral("alice"));
    QVERIFY(stored.isValidConfiguration());
}

void TestConfRoomModeRoad::closingTheWindowEndsTheMeeting()
{
    QPointer<Room> room = app()->conferenceRoomWindow();
    QVERIFY(room);
    roomComms()->simulateIncomingCall(TestSupport::Demo::address(QStringLiteral("bob")));
    QTRY_VERIFY(shown(room, "communicationView"));
    QVERIFY(!room->close());
    QTRY_VERIFY(shown(room, "mainView"));
    QVERIFY(room);
    QVERIFY(roomComms()->sessions().isEmpty());
}

void TestConfRoomModeRoad::searchThePersonAndCallThem()
{
    Room* room = app()->conferenceRoomWindow();
    QVERIFY(room);
    QTRY_VERIFY(shown(room, "dialpad"));
    QVERIFY(clickItem(room, QStringLiteral("dialpadInput")));
    TestSupport::typeText(room, QStringLiteral("Ra"));
    // A name hides the keys and lists the directory's people of that name.
    QTRY_VERIFY(shown(room, "searchResults"));
    QVERIFY(!shown(room, "dialpadKey1"));
    QVERIFY(!shown(room, "dialpadCallButton"));
    QTRY_VERIFY(room->contactSearchModel()->rowCount() >= 2);
    TestSupport::typeText(room, QStringLiteral("vi"));
    QTRY_COMPARE(room->contactSearchModel()->rowCount(), 1);
    QTRY_COMPARE(textOf(room, QStringLiteral("searchResult0")), QStringLiteral("Ravi Iyer"));
    // Return on a name calls nobody: the person is picked from the list.
    QTest::keyClick(room, Qt::Key_Return);
    QVERIFY(roomComms()->sessions().isEmpty());
    saveShot(room, QStringLiteral("room-4-search"));

    QVERIFY(clickItem(room, QStringLiteral("searchResult0")));
    QTRY_VERIFY(shown(room, "communicationView"));
    Orq::Controllers::CommunicationSession* meeting = roomComms()->getCurrentCommsSession();
    QVERIFY(meeting && meeting->getCall());
    QCOMPARE(meeting->getCall()->getPhoneNumber().remove(QRegularExpression(QStringLiteral("[^0-9+]"))),
        QStringLiteral("+15550149"));
    room->endMeeting();
    QTRY_VERIFY(shown(room, "mainView"));
    // Back at rest the dialpad is empty and shows its keys again.
    QCOMPARE(itemOf(room, QStringLiteral("dialpadInput"))->property("text").toString(), QString());
    QVERIFY(shown(room, "dialpadKey1"));
    QVERIFY(!shown(room, "searchResults"));
}

void TestConfRoomModeRoad::screensaverComesAndGoes()
{
    Room* room = app()->conferenceRoomWindow();
    QVERIFY(room);
    auto* screensaver = qobject_cast<Orq::Utils::ScreensaverHandler*>(room->screensaverHandler());
    QVERIFY(screensaver);
    screensaver->setIdleTime(200);
    QTRY_VERIFY(shown(room, "screensaver"));
    QVERIFY(!shown(room, "mainView"));
    // A key brings the room back, as a touch does.
    QTest::keyClick(room, Qt::Key_Shift);
    QTRY_VERIFY(shown(room, "mainView"));
    QVERIFY(!shown(room, "screensaver"));
    QTRY_VERIFY(shown(room, "screensaver"));
    QTest::mouseClick(room, Qt::LeftButton, Qt::NoModifier, QPoint(room->width() / 2, room->height() / 2));
    QTRY_VERIFY(shown(room, "mainView"));

    // A call that comes in while the room rests is shown at once.
    QTRY_VERIFY(shown(room, "screensaver"));
    roomComms()->simulateIncomingCall(TestSupport::Demo::address(QStringLiteral("bob")));
    QTRY_VERIFY(shown(room, "communicationView"));
    QVERIFY(!shown(room, "screensaver"));
    screensaver->setIdleTime(Orq::Utils::ScreensaverHandler::KDefaultIdleMs);
    room->endMeeting();
    QTRY_VERIFY(roomComms()->sessions().isEmpty());
}

void TestConfRoomModeRoad::signsInAgainAfterForcedSignOut()
{
    Room* room = app()->conferenceRoomWindow();
    QVERIFY(room);
    QTRY_VERIFY(shown(room, "dialpad"));
    QVERIFY(app()->currentSession());
    app()->client()->service()->forceLogout();
    QTRY_VERIFY(!app()->client()->isSignedIn());
    QTRY_VERIFY(!shown(room, "dialpad"));
    // No box waits for a person over the room: it comes back by itself.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(widget->windowTitle()));
    QTRY_VERIFY_WITH_TIMEOUT(app()->client()->isSignedIn() && app()->currentSession(), 10000);
    QTRY_VERIFY(shown(room, "dialpad"));
    // The name is the room's profile, which the service sends a moment after sign-in.
    QTRY_VERIFY(!textOf(room, QStringLiteral("roomName")).isEmpty());
    QCOMPARE(app()->conferenceRoomWindow(), room);
}

SOFTPHONE_ROOM_MODE_TEST_MAIN(TestConfRoomModeRoad)

#include "tst_confroommoderoad.moc"
