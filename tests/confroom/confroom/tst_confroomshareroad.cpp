// A room that only its address reaches, in a meeting where the caller shares a screen: the room
// gives no number, and the shared screen shows below the meeting's controls while it runs.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/qmlwarnings.h"
#include "confroomitems.h"
#include "roommodemain.h"
#include "roomsetup.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/utils/style.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Room = QML::ConferenceRoomAppWindow;
using TestSupport::ConfRoom::clickItem;
using TestSupport::ConfRoom::itemOf;
using TestSupport::ConfRoom::shown;
using TestSupport::ConfRoom::textOf;
using TestSupport::Demo::app;

} // namespace

// One room, signed in as boardroom, serves both tests. The caller's side is played through events,
// so call, share and stop reach the application from outside while the test watches and clicks in
// the room window.
class TestConfRoomShareRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;
    // A member, so that the directory lasts as long as the test object and is removed with it.
    QTemporaryDir m_Events;

private slots:
    void initTestCase();
    void roomReachedByAddressGivesNoNumber();
    void callersShareShowsInTheMeeting();
};

void TestConfRoomShareRoad::initTestCase()
{
    // Has to come before the room is set up, so that the application already finds this events
    // file when it starts.
    QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
    TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
    QVERIFY(TestSupport::ConfRoom::setUpRoom(QStringLiteral("boardroom")));
    QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
}

void TestConfRoomShareRoad::roomReachedByAddressGivesNoNumber()
{
    Room* room = app()->conferenceRoomWindow();
    // The name is waited for, which shows that the room's details have arrived; an empty number
    // read earlier could just mean that nothing was loaded yet.
    QTRY_COMPARE(textOf(room, QStringLiteral("roomName")), QStringLiteral("Board Room"));
    QCOMPARE(textOf(room, QStringLiteral("roomPhoneNumber")), QString());
    QVERIFY(!shown(room, "roomPhoneNumber"));
}

void TestConfRoomShareRoad::callersShareShowsInTheMeeting()
{
    Room* room = app()->conferenceRoomWindow();
    TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
    const QString bob = TestSupport::Demo::address(QStringLiteral("bob"));
    // The same address is used in the share lines below, so that they concern the caller of this
    // meeting.
    QVERIFY(TestSupport::Events::play(QStringLiteral("0 call %1\n").arg(bob)));
    QTRY_VERIFY(shown(room, "answerButton"));
    QVERIFY(clickItem(room, QStringLiteral("answerButton")));
    QTRY_COMPARE(textOf(room, QStringLiteral("meetingStatus")), QStringLiteral("Connected"));
    // Hidden before the share starts, so its later appearance must come from the share event.
    QVERIFY(!shown(room, "meetingShareArea"));

    QVERIFY(TestSupport::Events::play(QStringLiteral("0 share %1 start\n").arg(bob)));
    QTRY_VERIFY(shown(room, "meetingShareArea"));
    QQuickItem* view = itemOf(room, QStringLiteral("meetingShareView"));
    QVERIFY(view);
    // A visible area may still be blank, so the view is also asked whether it has a picture. The
    // property is looked up by name: were it renamed, the lookup would give false and this would
    // time out.
    QTRY_VERIFY2(view->property("shareShown").toBool(), "the share view shows no picture of the share");
    // An item without width or height can count as visible and still paint nothing.
    QVERIFY(view->width() > 0 && view->height() > 0);
    QSignalSpy frame(room, &QQuickWindow::frameSwapped);
    room->update();
    // The picture is an extra: without a new frame it is left out and the test goes on.
    if (frame.wait())
        TestSupport::ConfRoom::saveShot(room, QStringLiteral("share-1-shown"));

    QVERIFY(TestSupport::Events::play(QStringLiteral("0 share %1 stop\n").arg(bob)));
    QTRY_VERIFY(!shown(room, "meetingShareArea"));
    // The end of the share must not end the meeting, so its controls are still there to hang up
    // with.
    QVERIFY(shown(room, "hangUpButton"));
    QVERIFY(clickItem(room, QStringLiteral("hangUpButton")));
    QTRY_VERIFY(shown(room, "mainView"));
    QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
}

SOFTPHONE_ROOM_MODE_TEST_MAIN(TestConfRoomShareRoad)
#include "tst_confroomshareroad.moc"
