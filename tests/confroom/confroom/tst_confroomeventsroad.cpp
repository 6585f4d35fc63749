// Demo event lines played into a signed-in room: the service moves the room's line to another number,
// which the room shows at once; a conference calls the room in, and once answered the room shows who
// takes part, by the names and photos of the room's contacts, and follows a participant who leaves.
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
#include <QTemporaryDir>
#include <QTest>

using TestSupport::ConfRoom::clickItem;
using TestSupport::ConfRoom::itemOf;
using TestSupport::ConfRoom::shown;
using TestSupport::Demo::address;
using TestSupport::Demo::app;

namespace {

// The participants the meeting view shows: name, and whether a photo stands beside it.
QStringList participantsShown(QML::ConferenceRoomAppWindow* room)
{
    QList<QQuickItem*> names;
    TestSupport::collect(
        itemOf(room, QStringLiteral("meetingParticipants")), QStringLiteral("meetingParticipantName"), names);
    QList<QQuickItem*> photos;
    TestSupport::collect(
        itemOf(room, QStringLiteral("meetingParticipants")), QStringLiteral("meetingParticipantPhoto"), photos);
    QStringList shown;
    for (int i = 0; i < names.size(); ++i) {
        const bool photo = i < photos.size() && photos.at(i)->property("ready").toBool();
        shown << names.at(i)->property("text").toString() + (photo ? QStringLiteral(" (photo)") : QString());
    }
    return shown;
}

} // namespace

class TestConfRoomEventsRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;
    QTemporaryDir m_Events;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
        TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
        QVERIFY(TestSupport::ConfRoom::setUpRoom(QStringLiteral("room")));
        QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
    }

    void newNumberOfTheRoomShows()
    {
        QML::ConferenceRoomAppWindow* room = app()->conferenceRoomWindow();
        QTRY_VERIFY(shown(room, "roomPhoneNumber"));
        QCOMPARE(TestSupport::ConfRoom::textOf(room, QStringLiteral("roomPhoneNumber")), QStringLiteral("+1 555 0190"));
        QVERIFY(TestSupport::Events::play(QStringLiteral("0 ownnumber +15550195\n")));
        QTRY_COMPARE(
            TestSupport::ConfRoom::textOf(room, QStringLiteral("roomPhoneNumber")), QStringLiteral("+1 555 0195"));
    }

    void conferenceShowsWhoTakesPart()
    {
        QML::ConferenceRoomAppWindow* room = app()->conferenceRoomWindow();
        TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
        const QString bridge = address(QStringLiteral("weekly.bridge"));
        const QString rafael = address(QStringLiteral("rafael.moreno"));
        const QString stranger = QStringLiteral("visitor@elsewhere.example");
        QVERIFY(TestSupport::Events::play(QStringLiteral("0 groupcall %1 %2 %3\n").arg(bridge, rafael, stranger)));
        QTRY_VERIFY(shown(room, "answerButton"));
        QVERIFY(clickItem(room, QStringLiteral("answerButton")));
        QTRY_VERIFY(shown(room, "meetingParticipants"));
        // A contact by name and photo; someone the room keeps no contact of by address.
        QTRY_COMPARE(participantsShown(room), (QStringList{QStringLiteral("Rafael Moreno (photo)"), stranger}));
        TestSupport::ConfRoom::saveShot(room, QStringLiteral("participants-1-shown"));

        QVERIFY(TestSupport::Events::play(QStringLiteral("0 leave %1 %2\n").arg(bridge, stranger)));
        QTRY_COMPARE(participantsShown(room), QStringList{QStringLiteral("Rafael Moreno (photo)")});
        QVERIFY(clickItem(room, QStringLiteral("hangUpButton")));
        QTRY_VERIFY(shown(room, "mainView"));
        QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_ROOM_MODE_TEST_MAIN(TestConfRoomEventsRoad)
#include "tst_confroomeventsroad.moc"
