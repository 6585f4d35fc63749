// A call that rings at a room device while its setup wizard is still open: once the setup ends, the
// room names the caller as it names any call, ringing and once answered.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "confroomitems.h"
#include "roommodemain.h"
#include "roomsetup.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/utils/style.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/ConferenceRoomCommsSessionController.h>
#include <Orq/MediaEngine/CallBase.h>

#include <QPointer>
#include <QTest>

using Call = Orq::MediaEngine::CallBase;
using TestSupport::ConfRoom::clickItem;
using TestSupport::ConfRoom::roomComms;
using TestSupport::ConfRoom::shown;
using TestSupport::ConfRoom::textOf;
using TestSupport::Demo::app;

// The order of steps is the point here: sign in but leave the wizard open, let the call ring, end
// the setup, and only then look at the room window. A call simulated after finishSetup() would be
// an ordinary one.
class TestConfRoomSetupCallRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void callDuringSetupIsNamed()
    {
        TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
        QVERIFY(TestSupport::ConfRoom::signInThroughSetup());
        // Makes sure that the call arrives while the wizard exists and the room window does not.
        QVERIFY(app()->conferenceRoomSetup() && !app()->conferenceRoomWindow());
        Orq::Controllers::CommunicationSession* session
            = roomComms()->simulateIncomingCall(TestSupport::Demo::address(QStringLiteral("bob")));
        QVERIFY(session && session->getCall());
        // Guarded, so that the check after the setup shows whether the call object lived through
        // the change of windows.
        const QPointer<Call> call = session->getCall().data();

        QVERIFY(TestSupport::ConfRoom::finishSetup());
        // The window can be fetched only now, as there was none while the wizard was open.
        QML::ConferenceRoomAppWindow* room = app()->conferenceRoomWindow();
        QVERIFY(call);
        QTRY_VERIFY(shown(room, "answerButton"));
        // The display name is expected, so a title showing the plain address or a number fails
        // here.
        QCOMPARE(textOf(room, QStringLiteral("meetingTitle")), QStringLiteral("Bob Tennant"));

        QVERIFY(clickItem(room, QStringLiteral("answerButton")));
        QTRY_COMPARE(call->getCallState(), int(Call::Connected));
        QTRY_COMPARE(textOf(room, QStringLiteral("meetingStatus")), QStringLiteral("Connected"));
        // Compared again, because answering could replace a title that was right while the call
        // rang.
        QCOMPARE(textOf(room, QStringLiteral("meetingTitle")), QStringLiteral("Bob Tennant"));
        QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_ROOM_MODE_TEST_MAIN(TestConfRoomSetupCallRoad)
#include "tst_confroomsetupcallroad.moc"
