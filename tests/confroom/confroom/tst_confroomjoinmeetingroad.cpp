// Joining a meeting of the room's calendar with one touch: the tile of a meeting whose invitation
// gives a dial-in number calls it and, once connected, keys in the invitation's access code; a
// tile without a number starts nothing.
#include "../../common/qmlwarnings.h"
#include "confroomitems.h"
#include "roommodemain.h"
#include "roomsetup.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/utils/style.h"

#include <Orq/Client.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Services/CalendarManager.h>

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

namespace {

using Call = Orq::MediaEngine::CallBase;
using TestSupport::ConfRoom::clickItem;
using TestSupport::ConfRoom::roomComms;
using TestSupport::ConfRoom::shown;
using TestSupport::ConfRoom::textOf;
using TestSupport::Demo::app;

} // namespace

// The room is set up once and shared by all rows of the table. Each row therefore relies on
// cleanup having closed the previous call and brought the main view back.
class TestConfRoomJoinMeetingRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
        QVERIFY(TestSupport::ConfRoom::setUpRoom(QStringLiteral("alice"), true));
        QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
        // The rows look for their tile without waiting, so the list has to be filled before the
        // first of them runs.
        QTRY_VERIFY(shown(app()->conferenceRoomWindow(), "meeting0"));
    }

    // Runs after each row, also after a failed or skipped one, so a call left open by one row
    // cannot be taken for the next row's call.
    void cleanup()
    {
        for (Orq::Controllers::CommunicationSession* session : roomComms()->sessions())
            session->close();
        QTRY_VERIFY(roomComms()->sessions().isEmpty());
        QTRY_VERIFY(shown(app()->conferenceRoomWindow(), "mainView"));
    }

    void touchJoinsTheDialIn_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("keyed");
        // The access code is expected with a closing "#", so code 482913 is keyed in as "482913#".
        QTest::newRow("number and PIN") << "Weekly planning"
                                        << "+15550100"
                                        << "482913#";
        QTest::newRow("access code without a number") << "Design review" << QString() << QString();
        QTest::newRow("no dial-in") << "Customer call" << QString() << QString();
    }

    void touchJoinsTheDialIn()
    {
        QFETCH(QString, subject);
        QFETCH(QString, number);
        QFETCH(QString, keyed);
        QML::ConferenceRoomAppWindow* room = app()->conferenceRoomWindow();
        // Tiles are numbered from 0 without gaps, so the search ends at the first one not shown.
        // The tile is found by its subject because its position depends on the time of day.
        int row = -1;
        for (int i = 0; row < 0 && shown(room, qPrintable(QStringLiteral("meeting%1").arg(i))); ++i) {
            if (textOf(room, QStringLiteral("meetingSubject%1").arg(i)) == subject)
                row = i;
        }
        if (row < 0)
            QSKIP("The simulated calendar books this meeting on another day at this time of day.");
        const QString tile = QStringLiteral("meeting%1").arg(row);
        // The join mark belongs only to a tile with a number; an access code alone, as in "Design
        // review", does not bring it.
        QCOMPARE(shown(room, qPrintable(tile + QStringLiteral("Join"))), !number.isEmpty());

        QVERIFY(clickItem(room, tile));
        if (number.isEmpty()) {
            // Nothing to call: the room stays at rest (a call would have been created at once).
            QVERIFY(roomComms()->sessions().isEmpty());
            QVERIFY(shown(room, "mainView"));
            return;
        }
        QTRY_VERIFY(shown(room, "communicationView"));
        Orq::Controllers::CommunicationSession* meeting = roomComms()->getCurrentCommsSession();
        QVERIFY(meeting && meeting->getCall());
        QPointer<Call> call = meeting->getCall().data();
        // Everything but digits and the plus sign is removed, so a number written as "+1 555 0100"
        // compares equal to "+15550100".
        QCOMPARE(call->getPhoneNumber().remove(QRegularExpression(QStringLiteral("[^0-9+]"))), number);
        QCOMPARE(textOf(room, QStringLiteral("meetingTitle")), subject);
        QTRY_COMPARE(call->getCallState(), int(Call::Connected));
        // The keys are sent only after the call connects and may come one by one, so this waits
        // until the whole code is there.
        QTRY_COMPARE(call->getSentDtmf(), keyed);
    }
};

SOFTPHONE_ROOM_MODE_TEST_MAIN(TestConfRoomJoinMeetingRoad)
#include "tst_confroomjoinmeetingroad.moc"
