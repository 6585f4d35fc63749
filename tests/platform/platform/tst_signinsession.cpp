// The signed-in session's communications and the events file that drives the simulated service.
#include "../../common/testmain.h"
#include "tst_signin_fixture.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/BlfController.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Simulation/EventPlayer.h>
#include <Orq/Simulation/Refusals.h>
#include <Orq/Vek/VekCallController.h>

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using Orq::Controllers::CommsSessionController;
using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using Orq::Sessions::SessionManagerBase;
using Orq::Simulation::EventPlayer;
using Orq::Simulation::Refusals;

namespace {

// Serves as the contact's IM address and as the address of calls and chats, which is how the tests
// tie a communication to the contact from addPeer.
const QString KPeer = QStringLiteral("peer.one@demo.quorvandel.example");

Orq::Contacts::IContact* addPeer(SessionManagerBase& session)
{
    Orq::Contacts::ContactInfo info;
    info.firstName = QStringLiteral("Peer");
    info.lastName = QStringLiteral("One");
    info.displayName = QStringLiteral("Peer One");
    info.imAddress = KPeer;
    return session.contactsManager()->addContact(info, nullptr);
}

// Puts one event on each line as milliseconds, name and arguments, so "1.5 call a@x" reads "1500
// call [a@x]". The bars show where one argument ends, and an empty last argument shows as a
// trailing bar. Name and arguments go into one arg call, which fills both places in a single pass,
// so a percent sign in a name cannot be taken for a marker.
QString describe(const QList<EventPlayer::Event>& events)
{
    QStringList lines;
    for (const EventPlayer::Event& event : events)
        lines << QStringLiteral("%1 %2 [%3]").arg(event.msecs).arg(event.name, event.args.join(QLatin1Char('|')));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Tests of calls, chats and server connections work on a bare SessionManagerBase, parser tests on
// an EventPlayer without service or session, and the rest sign in through SigninFixture. Each test
// builds its own objects, but the refusals and the environment variable belong to the whole
// process, so a test that sets them has to mind what it leaves to the next.
class TestSigninSession : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the first test. QSignalSpy can store an argument, and value() can read it back,
    // only for a type the meta-object system knows.
    void initTestCase() { qRegisterMetaType<CommunicationSession*>(); }

    // Calls share one id sequence whatever their direction: the two outgoing ones get 1 and 2, the
    // incoming one 3. The chats then show that one address keeps one chat, whichever side writes.
    void callsAndChats()
    {
        SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
        Orq::Contacts::IContact* peer = addPeer(session);
        CommsSessionController* comms = session.commsSessionController();
        QSignalSpy created(comms, &CommsSessionController::sessionCreated);
        QSignalSpy starting(comms, &CommsSessionController::callStarting);
        QSignalSpy sessionStarting(&session, &SessionManagerBase::callStarting);

        // The second argument asks for video: this is an audio call to a known contact, the next a
        // video call to a number without one.
        comms->createCall(KPeer, false);
        comms->createCall(QStringLiteral("+15550123"), true);
        QCOMPARE(created.size(), 2);
        QCOMPARE(starting.size(), 2);
        QCOMPARE(starting.at(0).at(0).toInt(), 1);
        QCOMPARE(starting.at(1).at(0).toInt(), 2);
        // The session passes on the controller's announcement with the same id and video flag;
        // index 1 is the second call.
        QCOMPARE(sessionStarting.at(1), QVariantList({2, true}));
        auto* call = created.at(0).at(0).value<CommunicationSession*>();
        QCOMPARE(call->getState(), uint(CommunicationSession::Call));
        QCOMPARE(call->getCall()->getCallState(), int(CallBase::Calling));
        QCOMPARE(call->getContact(), peer);
        QVERIFY(!created.at(1).at(0).value<CommunicationSession*>()->getContact()); // nobody's number
        QVERIFY(created.at(1).at(0).value<CommunicationSession*>()->getCall()->isVideo());
        QVERIFY(comms->hasActiveCall());

        // An incoming call is announced by the session alone, so its spy gets a third entry while
        // the controller's stays at two.
        CommunicationSession* ringing = comms->simulateIncomingCall(KPeer);
        QVERIFY(ringing->isIncoming());
        QCOMPARE(ringing->getCall()->getCallState(), int(CallBase::Ringing));
        QCOMPARE(ringing->getCall()->getCallId(), 3);
        QCOMPARE(sessionStarting.last(), QVariantList({3, false}));
        QCOMPARE(starting.size(), 2); // the controller announces the calls it makes

        comms->createChat(KPeer);
        comms->createChat(KPeer); // the open chat is reused
        // Two outgoing calls, the ringing one and a single chat; the second createChat adds
        // nothing.
        QCOMPARE(created.size(), 4);
        // A message from the same address lands in the chat that the user opened, so the returned
        // session is the one created last and the list stays at four.
        CommunicationSession* chat = comms->simulateIncomingChat(KPeer, QStringLiteral("hello"));
        QCOMPARE(chat, created.last().at(0).value<CommunicationSession*>());
        QCOMPARE(chat->lastMessage(), QStringLiteral("hello"));
        QVERIFY(!chat->callActive());
        QCOMPARE(comms->sessions().size(), 4);
    }

    // Closing has two stages: the signals and the removal from the list happen inside close(), the
    // deletion only once the event loop runs. Code that holds the pointer may therefore still
    // query it until control returns to the loop, but not after.
    void endSessionAnnouncesOnce()
    {
        SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
        addPeer(session);
        CommsSessionController* comms = session.commsSessionController();
        comms->createCall(KPeer, false);
        // An address without a contact, and a chat rather than a call, so that this session is
        // told apart from the first and can be closed as the last one left.
        comms->createChat(QStringLiteral("someone@demo.quorvandel.example"));
        CommunicationSession* call = comms->sessions().first();
        // Watches the media call through a guarded pointer, which turns null when the object is
        // deleted and so can be tested after its session has gone.
        QPointer<CallBase> media = call->getCall().data();
        QStringList order;
        connect(call, &CommunicationSession::aboutToBeDestroyed, this, [&] {
            // Still answers queries while it goes.
            order << QStringLiteral("about to go ") + call->getContact()->displayName();
        });
        connect(comms, &CommsSessionController::sessionRemoved, this,
            [&](CommunicationSession* s) { order << (s == call ? "removed" : "removed other"); });

        // No event loop runs between this and the next check, so both signals must have come
        // synchronously, the farewell before the removal.
        call->close();
        QCOMPARE(order, QStringList({"about to go Peer One", "removed"}));
        // The controller has already forgotten the call, though the object itself still exists and
        // is queried just below.
        QCOMPARE(comms->sessions().size(), 1);
        QVERIFY(!comms->hasActiveCall());
        // Ended at once, deleted on the next turn with its call.
        QVERIFY(call->hasEnded());
        QCOMPARE(media->getCallState(), int(CallBase::Ended));
        // Spins the event loop, which is what lets the pending deletion take place.
        QTRY_VERIFY(media.isNull());

        // Only the chat is left now, so this closes it and adds the third entry to the order.
        comms->closeLastSessionWithChatOnly();
        QCOMPARE(order.last(), QStringLiteral("removed other"));
        QVERIFY(comms->sessions().isEmpty());
        // With an empty list the call has to do nothing: the order stays at three entries, two for
        // the call and one for the chat.
        comms->closeLastSessionWithChatOnly(); // nothing left
        QCOMPARE(order.size(), 3);
    }

    // A receiver of a server connection's state change removes that connection (as a reconnect
    // replaces it): the session reads null at once and no longer speaks for it; the connection goes
    // once its signal has been delivered.
    void subSessionRemovedByItsOwnStateChange()
    {
        using Orq::Sessions::SubSession;
        SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
        // A guarded pointer, because the test goes on using the connection after the session has
        // dropped it and finally checks that it was deleted.
        QPointer<SubSession> xmpp = session.addSubSession(SubSession::Xmpp, SubSession::Connecting);
        QStringList seen;
        // Receivers in the same thread run in the order they were connected, so this one removes
        // the connection before the next receiver reads it.
        connect(xmpp.data(), &SubSession::stateChanged, this, [&](SubSession::State state) {
            session.removeSubSession(SubSession::Xmpp);
            seen << QStringLiteral("removed at %1").arg(int(state));
        });
        // Dereferences the connection after its removal. If removeSubSession deleted it at once,
        // the pointer would be null here and the test would crash.
        connect(xmpp.data(), &SubSession::stateChanged, this,
            [&] { seen << QStringLiteral("later receiver reads %1").arg(int(xmpp->getState())); });
        QSignalSpy announced(&session, &SessionManagerBase::subSessionStateChanged);

        xmpp->setState(SubSession::Disconnected);
        // Both receivers saw the new state, 4, so the removal cut off neither the delivery nor the
        // object's own data.
        QCOMPARE(seen, QStringList({"removed at 4", "later receiver reads 4"}));
        QVERIFY(!session.xmppSession());
        // The session must not report a change of a connection it has already let go; a listener
        // would otherwise take it for the state of the current one.
        QCOMPARE(announced.size(), 0);
        // The deletion was only postponed, and takes place when the event loop runs.
        QTRY_VERIFY(xmpp.isNull());
    }

    // Each row holds the file's text, the events as describe() writes them, and the number of
    // lines that parse() reports as skipped. Comment lines and blank lines are not counted as
    // skipped.
    void parseEvents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("skipped");

        // Seconds become milliseconds, so 1.5 gives 1500, and event names are read without regard
        // to case. The last text of a line keeps its inner spaces and commas, but loses a trailing
        // comment and the spaces before it.
        QTest::newRow("every event")
            << "# demo\n"
               "0 presence a@x away In a  meeting\n"
               "1.5 call a@x\n"
               "2 chat a@x Hello,   there  # comment\n"
               "3 disconnect\n4 RECONNECT\n5 forcelogout\n\n"
            << "0 presence [a@x|away|In a  meeting]\n1500 call [a@x]\n2000 chat [a@x|Hello,   there]\n"
               "3000 disconnect []\n4000 reconnect []\n5000 forcelogout []"
            << 0;
        // Takes exactly one number, so the line without one and the line with two are skipped.
        QTest::newRow("desk phone call") << "1 deskcall 4711\n2 deskcall\n3 deskcall 4711 4712"
                                         << "1000 deskcall [4711]" << 2;
        // A title, a subject and a participant's name run to the end of the line with their spaces
        // kept, and none of them may be missing; hence the three skipped lines.
        QTest::newRow("room events")
            << "1 room r@rooms a@x Plans  for Q3\n2 subject r@rooms Plans for Q4\n3 kick r@rooms Ann  A\n"
               "4 room r@rooms a@x\n5 subject r@rooms\n6 kick\n"
            << "1000 room [r@rooms|a@x|Plans  for Q3]\n2000 subject [r@rooms|Plans for Q4]\n3000 kick [r@rooms|Ann  A]"
            << 3;
        // The state is matched without regard to case but kept as written. Ringing needs the
        // caller's address and busy takes none, so a missing caller, an unknown state, a surplus
        // caller and a missing state make four skipped lines.
        QTest::newRow("team line") << "1 teamline a@x RINGING c@y\n2 teamline 2101 busy\n3 teamline a@x ringing\n"
                                      "4 teamline a@x loud\n5 teamline a@x busy c@y\n6 teamline a@x"
                                   << "1000 teamline [a@x|RINGING|c@y]\n2000 teamline [2101|busy]" << 4;
        QTest::newRow("team line name") << "1 teamlinename +15550140\n2 teamlinename\n3 teamlinename a@x b@y"
                                        << "1000 teamlinename [+15550140]" << 2;
        // The status text is optional; it is kept as an empty third argument, which shows as the
        // trailing bar.
        QTest::newRow("presence without text") << "0 presence a@x offline"
                                               << "0 presence [a@x|offline|]" << 0;
        QTest::newRow("guest") << "6 guest a@x g@y Robin  Fell\n6 guest a@x g@y"
                               << "6000 guest [a@x|g@y|Robin  Fell]" << 1;
        QTest::newRow("file") << "9 file a@x release  notes.pdf\n9 file a@x"
                              << "9000 file [a@x|release  notes.pdf]" << 1;
        QTest::newRow("caller name") << "4 callername +15550123 Dana  Whitfield\n5 callername +15550123"
                                     << "4000 callername [+15550123|Dana  Whitfield]" << 1;
        QTest::newRow("presence request") << "8 request j@y Jun  Okafor\n8 request j@y"
                                          << "8000 request [j@y|Jun  Okafor]" << 1;
        QTest::newRow("contact re-synchronised") << "4 resync a@x\n4 resync\n4 resync a@x b@x"
                                                 << "4000 resync [a@x]" << 2;
        // The count runs from 1 to 1000 and the address must contain %n. Skipped are the counts 0,
        // 1001 and "some", the address without %n and the line without a text.
        QTest::newRow("many chats")
            << "3 chats 12 v%n@y Hi  there\n3 chats 1000 v%n@y Hi\n3 chats 0 v%n@y Hi\n3 chats 1001 v%n@y Hi\n"
               "3 chats some v%n@y Hi\n3 chats 2 v@y Hi\n3 chats 2 v%n@y"
            << "3000 chats [12|v%n@y|Hi  there]\n3000 chats [1000|v%n@y|Hi]" << 5;
        // Events are ordered by time, and those at the same time keep their order in the file: b@x
        // stays ahead of c@x at 5000.
        QTest::newRow("played in time order") << "5 call b@x\n1 call a@x\n5 call c@x"
                                              << "1000 call [a@x]\n5000 call [b@x]\n5000 call [c@x]" << 0;
        // A refusal becomes its name, error and count, with a default for what is left out:
        // donotdisturb alone gives 503 and 1. A lone number is the error for donotdisturb but the
        // count for voicemaildelete, which takes no error, so "voicemaildelete 2" gives 0 and 2.
        // joinroom takes a word instead of a number. Errors of 99999 and counts of 1000 still
        // pass, while 0, 100000 and 1001 in their places do not; "off" stands alone.
        QTest::newRow("refusals")
            << "1 refuse donotdisturb\n2 refuse forwardalways 4711 3\n3 REFUSE DoNotDisturb OFF\n"
               "4 refuse voicemaildelete 2\n5 refuse voicemailread\n6 refuse simultaneousring 99999 1000\n"
               "6 refuse logupload\n6 refuse joinroom\n6 refuse joinroom password\n6 refuse joinroom BANNED 2\n"
               "7 refuse joinroom 4\n7 refuse joinroom kicked\n7 refuse donotdisturb banned\n7 refuse\n7 refuse "
               "nothing\n7 refuse donotdisturb 0\n7 refuse donotdisturb 100000\n"
               "7 refuse donotdisturb 4711 0\n7 refuse donotdisturb 4711 1001\n7 refuse donotdisturb x\n"
               "7 refuse voicemaildelete 4711 2\n7 refuse donotdisturb 1 2 3\n7 refuse donotdisturb off now\n"
               "7 refuse voicemailread 0\n7 refuse voicemailread -1"
            << "1000 refuse [donotdisturb|503|1]\n2000 refuse [forwardalways|4711|3]\n3000 refuse [donotdisturb|off]\n"
               "4000 refuse [voicemaildelete|0|2]\n5000 refuse [voicemailread|0|1]\n"
               "6000 refuse [simultaneousring|99999|1000]\n6000 refuse [logupload|301|1]\n6000 refuse [joinroom|4|1]\n"
               "6000 refuse [joinroom|1|1]\n6000 refuse [joinroom|4|2]"
            << 15;
        // A bad line costs only itself: twelve are skipped and the good one at the end still
        // counts. Among them are times that are missing, negative, not a number or too large, as
        // 9e99 is, and events that are unknown or have too few or too many arguments.
        QTest::newRow("bad lines skipped")
            << "call a@x\n-1 call a@x\nsoon call a@x\n9e99 call a@x\n0\n0 ring a@x\n"
               "0 presence a@x sleepy\n0 presence a@x\n0 call\n0 call a@x b@x\n0 chat a@x\n0 disconnect now\n"
               "7 call ok@x"
            << "7000 call [ok@x]" << 12;
    }

    void parseEvents()
    {
        QFETCH(QString, text);
        QFETCH(QString, events);
        QFETCH(int, skipped);

        // Parsing touches neither the service nor the session, so both may be null as long as the
        // player is not started.
        EventPlayer player(nullptr, nullptr);
        QCOMPARE(player.parse(text), skipped);
        QCOMPARE(describe(player.events()), events);
    }

    // A refusal serves its count of requests; off takes it back early, and the next session starts
    // with none.
    void refusalsServeTheirCount()
    {
        TestSupport::SigninFixture f;
        SessionManagerBase* session = f.signedIn();
        QVERIFY(session);
        // Playing needs the real service and session, unlike parsing alone.
        EventPlayer player(f.client->service(), session);
        // Leaves two refusals of donotdisturb with error 4711, none of voicemaildelete, since off
        // cancels its three, and one of callwaiting that this session never uses up.
        QCOMPARE(player.parse(QStringLiteral("0 refuse donotdisturb 4711 2\n0 refuse voicemaildelete 3\n"
                                             "0 refuse voicemaildelete off\n0 refuse callwaiting\n")),
            0);
        // Made before start(), since events due at 0 seconds may finish the player within that
        // call.
        QSignalSpy finished(&player, &EventPlayer::finished);
        player.start();
        // If the signal has already come, wait() would look for another one and time out, so the
        // spy's list is checked first.
        QVERIFY(!finished.isEmpty() || finished.wait());
        int error = 0;
        QVERIFY(Refusals::take(QStringLiteral("donotdisturb"), &error));
        QCOMPARE(error, 4711);
        // Reset so that the next comparison cannot pass on the value left by the first take.
        error = 0;
        QVERIFY(Refusals::take(QStringLiteral("donotdisturb"), &error));
        QCOMPARE(error, 4711);
        // The count of two is used up, so a third request goes through.
        QVERIFY(!Refusals::take(QStringLiteral("donotdisturb")));
        QVERIFY(!Refusals::take(QStringLiteral("voicemaildelete")));

        // Refusals are kept for the process, not for a client: the callwaiting one is still
        // pending here, and it is the new sign-in that clears it.
        TestSupport::SigninFixture next;
        QVERIFY(next.signedIn(QStringLiteral("bob"), QStringLiteral("bob")));
        QVERIFY(!Refusals::take(QStringLiteral("callwaiting")));
    }

    // The shipped file reads whole, and the people it names are in the demo directory.
    void demoEventsFile()
    {
        const QString path = QFINDTESTDATA("../../../demo/demo-events.txt");
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        EventPlayer player(nullptr, nullptr);
        // Zero skipped lines means that every event in the file is known to the parser and has the
        // arguments it needs.
        QCOMPARE(player.parse(QString::fromUtf8(file.readAll())), 0);
        // Keeps the loop below from passing on a file with next to no events.
        QVERIFY(player.events().size() > 5);

        TestSupport::SigninFixture f;
        SessionManagerBase* session = f.signedIn();
        QVERIFY(session);
        for (const EventPlayer::Event& event : player.events()) {
            // A room's address names no person; the member who brings the user in is one.
            const bool room = event.name == QLatin1String("room") || event.name == QLatin1String("subject")
                || event.name == QLatin1String("kick") || event.name == QLatin1String("roomrefuse")
                || event.name == QLatin1String("muteallveto") || event.name == QLatin1String("roomoff")
                || (event.name == QLatin1String("guest") && event.args.value(0).contains(QLatin1String("@myroom.")));
            // These two events name the room first and the person second, so the person is
            // argument 1.
            const bool member = event.name == QLatin1String("room") || event.name == QLatin1String("roomjoin");
            // The member case is tested first because "room" is in both groups. Other room events
            // give an empty address, which the check below lets through.
            const QString address = member ? event.args.value(1) : room ? QString() : event.args.value(0);
            // Who asks for the user's availability is a stranger until accepted.
            if (event.name == QLatin1String("request"))
                continue;
            // The partners' domain is outside the directory: its people call as strangers.
            if (address.endsWith(QLatin1String("@partners.example")))
                continue;
            // A broadcast names its sender and the people it goes to.
            for (const QString& person : address.split(QLatin1Char(','))) {
                // Extensions, phone numbers and the empty address have no @ and are not looked up;
                // only addresses must belong to a contact of the signed-in user.
                if (person.contains(QLatin1Char('@')))
                    QVERIFY2(session->contactsManager()->getContactByJid(person), qPrintable(person));
            }
        }
    }

    // The service's pick-up: the code and a ringing line's address bring the caller to the user,
    // connected, and free the line; a line that does not ring is dialled as it stands.
    void teamLinePickUp()
    {
        TestSupport::SigninFixture f;
        SessionManagerBase* session = f.signedIn(QStringLiteral("bob"), QStringLiteral("bob"));
        QVERIFY(session);
        Orq::Controllers::BlfController* lines = session->getBlfController();
        QVERIFY(lines);
        // Five colleagues of bob's contacts, and two people he keeps no contact of.
        QCOMPARE(session->contactsManager()->getModel(Orq::Contacts::Contacts::MonitoredLines)->rowCount(), 7);
        // Looked up by its extension; this line is ringing right after sign-in, with a known
        // caller, which the pick-up below relies on.
        Orq::Contacts::IContact* kwame = lines->findLine(QStringLiteral("2104"));
        QVERIFY(kwame);
        QCOMPARE(kwame->blfState(), Orq::Contacts::IContact::BlfIncomingCall);
        QCOMPARE(lines->getBlfRemoteCallerName(kwame->getId()), QStringLiteral("+15550147"));

        Orq::Controllers::CommsSessionController* comms = session->commsSessionController();
        // Keeps the simulated peer from answering by itself, so a call that gets connected here
        // owes it to the pick-up, and the first call can still be Calling at the end.
        comms->setPeerAnswerDelay(-1);
        // The code *98 followed by extension 2101, whose line is not ringing, so the call keeps
        // the dialled text as its address.
        comms->createCall(QStringLiteral("*982101"), false);
        QCOMPARE(comms->sessions().constLast()->address(), QStringLiteral("*982101"));

        // The same code with 2104, the ringing line: the new call takes the address of that line's
        // caller, +15550147, in place of the dialled text.
        comms->createCall(QStringLiteral("*982104"), false);
        CommunicationSession* picked = comms->sessions().constLast();
        QCOMPARE(picked->address(), QStringLiteral("+15550147"));
        QTRY_COMPARE(picked->getCall()->getCallState(), int(CallBase::Connected));
        QCOMPARE(kwame->blfState(), Orq::Contacts::IContact::BlfAvailable);
        // The line's caller entry must go along with its ringing state, or the line would still
        // seem to have someone waiting.
        QVERIFY(lines->getRemoteCallerMap().isEmpty());
        // The free line's call is an ordinary one, still waiting for an answer.
        QCOMPARE(comms->sessions().at(comms->sessions().size() - 2)->getCall()->getCallState(), int(CallBase::Calling));
    }

    // The demo assistant places calls for her two executives; the other demo users have none.
    void demoAssistant_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("executives");
        QTest::newRow("erin") << QStringLiteral("erin") << QStringList{"Chloe Dubois", "Rafael Moreno"};
        QTest::newRow("alice") << QStringLiteral("alice") << QStringList();
    }

    void demoAssistant()
    {
        QFETCH(QString, user);
        QFETCH(QStringList, executives);
        TestSupport::SigninFixture f;
        SessionManagerBase* session = f.signedIn(user, user);
        QVERIFY(session);
        // The handler exists exactly for a user who has executives, so its absence is the normal
        // case and callers have to test for null.
        QCOMPARE(session->getExecutiveHandler() != nullptr, !executives.isEmpty());
        const QAbstractItemModel* model = session->contactsManager()->getModel(Orq::Contacts::Contacts::Executives);
        // The model is there for every user in the table, empty for one without executives, so a
        // view can be attached without a check.
        QVERIFY(model);
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        QCOMPARE(names, executives);
    }

    // A failed load returns false and leaves the event list empty, so nothing would be played from
    // it.
    void loadMissingFile()
    {
        EventPlayer player(nullptr, nullptr);
        QVERIFY(!player.load(QStringLiteral("/nonexistent/events.txt")));
        QVERIFY(player.events().isEmpty());
    }

    // The client plays the file that the environment names, from sign-in on.
    void playsEventsFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("events.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One arg call fills in the peer's address at all three markers. Of the nine lines the
        // bogus one is skipped, which leaves eight events.
        file.write(QStringLiteral("0 presence %1 busy On a call\n"
                                  "0 chat %1 Are you there?\n"
                                  "0 call +15550199\n"
                                  "0 resync %1\n"
                                  "0 deskcall +15550188\n"
                                  "0 bogus line\n"
                                  "0 disconnect\n"
                                  "0.2 reconnect\n"
                                  "0.3 forcelogout\n")
                       .arg(KPeer)
                       .toUtf8());
        // Closing writes the buffered text to disk, which must be done before the client reads the
        // file.
        file.close();
        // Has to be set before the client signs in, since that is when it looks for a file to
        // play.
        qputenv("QUORVANDEL_DEMO_EVENTS", path.toUtf8());

        TestSupport::SigninFixture f;
        Orq::Contacts::IContact* peer = nullptr;
        int peerId = -1;
        // Guarded, because the forced logout at the end of the file deletes the session and the
        // test waits for that.
        QPointer<SessionManagerBase> session;
        QList<bool> reconnecting;
        // The contact has to be added inside this signal: the events at 0 seconds follow right
        // after it, and the presence and resync lines need the peer to exist. Its first id is
        // noted here too, before the resync changes it.
        connect(f.client.data(), &Orq::Client::sessionOpened, this, [&](SessionManagerBase& s) {
            session = &s;
            peer = addPeer(s);
            peerId = peer->getId();
            connect(&s, &SessionManagerBase::reconnectionStateChanged, this,
                [&](SessionManagerBase*, bool on) { reconnecting << on; });
        });
        QVERIFY(f.signin("alice", "alice"));
        QTRY_VERIFY(session);
        // Taken away as soon as the session is open, so that no later sign-in in this process
        // plays the file.
        qunsetenv("QUORVANDEL_DEMO_EVENTS");

        // The 0-second events have played by the time the session is open.
        QCOMPARE(peer->presenceState(), 19);
        QCOMPARE(peer->statusText(), QStringLiteral("On a call"));
        const QList<CommunicationSession*> comms = session->commsSessionController()->sessions();
        // The chat and the incoming call, in the order of the file; the desk phone's call is kept
        // by another controller and is checked further down.
        QCOMPARE(comms.size(), 2);
        QCOMPARE(comms.at(0)->getState(), uint(CommunicationSession::Chat));
        QCOMPARE(comms.at(0)->lastMessage(), QStringLiteral("Are you there?"));
        QCOMPARE(comms.at(0)->getContact(), peer);
        QCOMPARE(comms.at(1)->getCall()->getCallState(), int(CallBase::Ringing));
        // Re-synchronised, the peer is the same contact under a new id.
        QVERIFY(peer->getId() > peerId);
        // The object survives the new id, so pointers to the contact stay good while an id stored
        // earlier does not.
        QCOMPARE(session->contactsManager()->getContact(peer->getId()), peer);
        // Only the disconnect has played so far; the reconnect is due at 0.2 seconds and adds the
        // false that is awaited below.
        QCOMPARE(reconnecting, QList<bool>({true}));
        QVERIFY(f.client->eventPlayer());
        const QList<Orq::MediaEngine::Call> deskCalls = session->vekCallController()->getCalls();
        QCOMPARE(deskCalls.size(), 1);
        QCOMPARE(deskCalls.first()->getPhoneNumber(), QStringLiteral("+15550188"));
        QCOMPARE(f.client->eventPlayer()->events().size(), 8);

        QTRY_COMPARE(reconnecting, QList<bool>({true, false}));
        // The logout at 0.3 seconds first closes the session, which the fixture logs, and the
        // object is deleted after that.
        QTRY_VERIFY(f.record.contains("closed"));
        QTRY_VERIFY(session.isNull());
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so the moc output has
// to be included here, after the class.
SOFTPHONE_TEST_MAIN_GUI(TestSigninSession)
#include "tst_signinsession.moc"
