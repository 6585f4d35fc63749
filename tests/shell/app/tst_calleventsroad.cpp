// The call conditions that a person trying the program brings about with the demo events file: each
// line is played by the client's event player into the session of an executive's assistant, and the
// user meets its toaster, box or window.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Comms/window_manager_call_helper.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Settings.h>

#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Sight = std::function<bool()>;

namespace {

using Orq::MediaEngine::CallBase;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Events::play;
using TestSupport::Events::player;
using TestSupport::Road::mainWindow;
using Session = Orq::Controllers::CommunicationSession;

// The open call with the address, or null.
Session* callWith(const QString& with)
{
    // The first match wins, so two open calls with one address can't be told apart here; cleanup
    // ends each row's calls before the next row reuses an address.
    for (Session* session : comms()->sessions()) {
        // Sessions without a call are passed over, so callers may use getCall() on the result
        // unchecked. Addresses match whatever their letter case.
        if (!session->hasEnded() && session->getCall() && session->address().compare(with, Qt::CaseInsensitive) == 0)
            return session;
    }
    return nullptr;
}

// The shown toaster of the ringing call with the address, or null.
QML::CommunicationNotification* callToaster(const QString& with)
{
    Session* session = callWith(with);
    // qobject_cast gives null for a null or differently typed notification, so both a missing
    // session and a missing toaster end as null.
    auto* toaster = session
        ? qobject_cast<QML::CommunicationNotification*>(
            TestSupport::Demo::toasters()->findNotification(session, QML::CommunicationNotification::CallNotification))
        : nullptr;
    // A toaster that exists but is hidden counts as none, because the user would not see it.
    return toaster && toaster->isVisible() ? toaster : nullptr;
}

// A text line of the call's toaster (toasterHeader, toasterDetail, toasterMessage); empty without one.
QString toasterText(const QString& with, const QString& line)
{
    QML::CommunicationNotification* toaster = callToaster(with);
    QQuickItem* text = toaster ? TestSupport::findItem(toaster->contentItem(), line) : nullptr;
    return text && text->isVisible() ? text->property("text").toString() : QString();
}

// The window-side data of the open call with the address. It is null without such a call, so each
// caller tests the pointer before use.
Utils::CommunicationSessionUiData* uiDataOf(const QString& with)
{
    Session* session = callWith(with);
    return session ? TestSupport::Demo::commsManager()->getCommsSessionUiData(session) : nullptr;
}

// Both halves are needed: a call may be connected while its window or pane is not visible to the
// user. The test polls this after a click on Accept, and rows use it as their sight.
bool connectedAndShown(const QString& with)
{
    Utils::CommunicationSessionUiData* uiData = uiDataOf(with);
    return uiData && uiData->isConnected() && uiData->isUiVisible();
}

bool minimised()
{
    // windowStates() is a set of flags, so the bit is masked out rather than compared; a window
    // can be minimised and maximised at once.
    return mainWindow()->windowStates() & Qt::WindowMinimized;
}

// The ringback of outgoing calls, and the sounds the media engine was asked to play and to stop since the
// test began.
const QString KRingback = QStringLiteral(":/sounds/calling.wav");
// These lists stand at namespace scope so that the captureless slots in initTestCase and the
// captureless sight of the early media row can reach them.
QStringList playedSounds;
QStringList stoppedSounds;

} // namespace

class TestCallEventsRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    // Runs once, before the first row. A failed check here makes Qt Test skip the rows, so the
    // sign-in and the player need no further check in them.
    void initTestCase()
    {
        // The file the environment names plays nothing of its own; each test plays its lines.
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Folder));
        // An add-in places the outgoing call whose far end plays early media.
        Orq::Settings(Orq::Settings::ApplicationSettings)
            .setValue(QStringLiteral("settings/api_provider_enabled"), true);
        // Erin assists two executives.
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("erin")));
        // The far ends don't answer on their own. The outgoing call of the early media row thus
        // keeps ringing until its line is played.
        comms()->setPeerAnswerDelay(-1);
        mainWindow()->show();
        QVERIFY(player());
        Orq::MediaEngine::SoundHandler* sounds = Orq::MediaEngine::MediaHandlerBase::m_This->sound();
        // Connected once for the whole run, with the test object as context; init only empties the
        // lists. Connecting again for each row would record each sound several times.
        connect(
            sounds, &Orq::MediaEngine::SoundHandler::played, this, [](const QString& file) { playedSounds << file; });
        connect(
            sounds, &Orq::MediaEngine::SoundHandler::stopped, this, [](const QString& file) { stoppedSounds << file; });
    }

    // Qt Test calls this before each data row, not just once per test function. showNormal()
    // matters after the row that puts the window away: the next one would otherwise start with it
    // minimised.
    void init()
    {
        playedSounds.clear();
        stoppedSounds.clear();
        mainWindow()->showNormal();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    // Also runs after a row that failed, so that a call left open can't be found by callWith in
    // the next row, where most of the same addresses return.
    void cleanup() { QVERIFY(TestSupport::Road::endCommunications()); }

    // Each row streams its values in the order and with the types of the columns below, while the
    // test fetches them by name. A new column therefore needs a value in every row.
    void callEventsReachTheUser_data()
    {
        // Played first; then the user answers the call with the peer in its toaster, when the row says so.
        QTest::addColumn<QString>("setUp");
        // The address whose toaster gets the click on Accept; when empty, the call is not answered
        // by the test.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("putAway");
        QTest::addColumn<QString>("lines");
        // The title or text of the box the user meets, or none.
        QTest::addColumn<QString>("box");
        // Polled after the lines are played until it returns true. Rows that expect only a box
        // pass an empty function, which the test skips.
        QTest::addColumn<Sight>("seen");

        const Sight none;
        // The sights run after this function has returned, so they capture these addresses by
        // value; a reference would dangle.
        const QString peer = address(QStringLiteral("hannah.lindqvist"));
        const QString caller = address(QStringLiteral("yuki.tanaka"));
        const QString executive = address(QStringLiteral("rafael.moreno"));
        const QString call = "0 call " + peer;

        QTest::newRow("executive call") << QString() << QString() << false << "0 execcall " + executive + ' ' + caller
                                        << QString() << Sight([caller] {
                                               return toasterText(caller, QStringLiteral("toasterHeader"))
                                                   == QStringLiteral("Executive Call (Rafael Moreno)");
                                           });
        // The same line as above with an executive whom the user does not assist: no open call
        // with the caller may exist afterwards.
        QTest::newRow("executive call of no executive of the user")
            << QString() << QString() << false << "0 execcall " + address(QStringLiteral("priya.raman")) + ' ' + caller
            << QString() << Sight([caller] { return !callWith(caller); });
        QTest::newRow("group call") << QString() << QString() << false
                                    << "0 groupcall release@bridge.demo.quorvandel.example "
                + address(QStringLiteral("priya.raman")) + ' ' + address(QStringLiteral("tomasz.wielgosz"))
                                    << QString() << Sight([] {
                                           return toasterText(QStringLiteral("release@bridge.demo.quorvandel.example"),
                                               QStringLiteral("toasterHeader"))
                                               .startsWith(QStringLiteral("Group Call"));
                                       });
        // The large value keeps the call ringing while its toaster is read, and only the start of
        // the message is compared. With 0.2 in the next row the call connects without a click
        // while the sight is polled.
        QTest::newRow("auto-answer line")
            << QString() << QString() << false << call + " autoanswer 600" << QString() << Sight([peer] {
                   return toasterText(peer, QStringLiteral("toasterMessage"))
                       .startsWith(QStringLiteral("Auto-accepted in "));
               });
        QTest::newRow("answers itself") << QString() << QString() << false << call + " autoanswer 0.2" << QString()
                                        << Sight([peer] { return connectedAndShown(peer); });
        // This and the following error rows first bring a call in and answer it, so the error
        // meets a connected call with the peer.
        QTest::newRow("transfer fails") << call << peer << false << "0 callerror " + peer + " transfer"
                                        << "Error Transferring Call" << none;
        QTest::newRow("no input device") << call << peer << false << "0 callerror " + peer + " audioinput"
                                         << "Input Device Error" << none;
        QTest::newRow("no output device") << call << peer << false << "0 callerror " + peer + " audiooutput"
                                          << "Output Device Error" << none;
        QTest::newRow("sample rate not supported")
            << call << peer << false << "0 callerror " + peer + " samplerate"
            << "The current output device is not supported. Check your device settings to ensure that the sample "
               "rate is no more than 96 kHz or change output device."
            << none;
        QTest::newRow("room not joined") << call << peer << false << "0 callerror " + peer + " joinroom"
                                         << "Hannah Lindqvist's room is not available." << none;
        QTest::newRow("video does not start") << call << peer << false << "0 callerror " + peer + " video"
                                              << "Video Call Failed" << none;
        QTest::newRow("participant not added") << call << peer << false << "0 callerror " + peer + " addparticipant"
                                               << "Action Failed" << none;
        QTest::newRow("web service call fails") << call << peer << false << "0 callerror " + peer + " webservice"
                                                << "Call to Phone failed!" << none;
        const QString newParty = address(QStringLiteral("priya.raman"));
        QTest::newRow("transferred by the peer")
            << call << peer << false << "0 transferred " + peer + ' ' + newParty << QString() << Sight([newParty] {
                   Utils::CommunicationSessionUiData* uiData = uiDataOf(newParty);
                   // The order of the conditions guards the last one: uiData is non-null only if
                   // callWith found a session, and callWith returns only sessions that have a
                   // call.
                   return uiData && uiData->isUiVisible() && uiData->getTitle() == QStringLiteral("Priya Raman")
                       && callWith(newParty)->getCall()->getCallerName() == QStringLiteral("Priya Raman");
               });
        QTest::newRow("further caller") << QString() << QString() << false
                                        << "0 othercaller +15550166 " + address(QStringLiteral("tomasz.wielgosz"))
                                        << QString() << Sight([] {
                                               return toasterText(
                                                          QStringLiteral("+15550166"), QStringLiteral("toasterHeader"))
                                                   == QStringLiteral("Tomasz Wielgosz");
                                           });
        // The call is already connected and shown before the window is put away, so it is the
        // window's return from minimised that proves the line's effect.
        QTest::newRow("peer adds video") << call << peer << true << "0 addvideo " + peer << QString()
                                         << Sight([peer] { return !minimised() && connectedAndShown(peer); });
        QTest::newRow("early media") << "0 addin call " + peer << QString() << false << "0 earlymedia " + peer
                                     << QString() << Sight([] { return stoppedSounds.contains(KRingback); });
    }

    // The lines are read without a skip, and the user meets what they bring about.
    void callEventsReachTheUser()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, answer);
        QFETCH(bool, putAway);
        QFETCH(QString, lines);
        QFETCH(QString, box);
        QFETCH(Sight, seen);
        // Created before the first line is played, so that it is in place for whatever box comes
        // up, and new for each row, so boxes of earlier rows don't count.
        TestSupport::MessageBoxAnswerer answerer;
        if (!setUp.isEmpty())
            QVERIFY(play(setUp));
        if (!answer.isEmpty()) {
            QML::CommunicationNotification* toaster = nullptr;
            // The assignment is meant: the macro repeats it until callToaster returns a shown
            // toaster, and the pointer then serves the click below.
            QTRY_VERIFY((toaster = callToaster(answer)));
            QVERIFY(TestSupport::click(
                toaster, TestSupport::findItem(toaster->contentItem(), QStringLiteral("acceptButton"))));
            // The click only starts the answer. The row's lines must wait until the call is
            // connected, since they act on a running call.
            QTRY_VERIFY(connectedAndShown(answer));
        }
        // The ringback must be heard and not yet stopped at this point; only then does a stop
        // recorded later belong to the early media line.
        if (lines.contains(QLatin1String("earlymedia")))
            QTRY_VERIFY2(playedSounds.contains(KRingback) && stoppedSounds.isEmpty(), "the outgoing call rings back");
        if (putAway) {
            QCoreApplication::processEvents();
            mainWindow()->showMinimized();
            // Minimising may take effect later. Without this wait a sight that asks for a window
            // that is not minimised could pass before the window was ever put away.
            QTRY_VERIFY(minimised());
        }

        QVERIFY(play(lines));
        if (!box.isEmpty()) {
            // A row names its box by title or by text, whichever tells it apart, and the whole
            // string must match. Further boxes seen in the same row do no harm.
            const auto boxSeen = [&answerer, &box] {
                for (const TestSupport::SeenBox& shown : answerer.seen()) {
                    if (shown.title == box || shown.text == box)
                        return true;
                }
                return false;
            };
            QTRY_VERIFY2(boxSeen(), qPrintable(box));
        }
        // An empty std::function tests as false; calling it would throw std::bad_function_call.
        if (seen)
            QTRY_VERIFY(seen());
    }

private:
    // A member rather than a local, because QTemporaryDir deletes its folder when destroyed and
    // the events file is needed for the whole run.
    QTemporaryDir m_Folder;
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallEventsRoad)
#include "tst_calleventsroad.moc"
