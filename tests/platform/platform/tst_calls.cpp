// Calls of the simulated service as the communications windows see them: alerting, answering
// while another call runs, opened and closed, the caller's address, emergency numbers and
// whether any call runs; mute, hold and closing the chat of a session; tones, the call's start,
// the history the service keeps and the consultation of a transfer.
#include "../../common/eventturns.h"
#include "../../common/testmain.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QDateTime>
#include <QPointer>
#include <QScopedPointer>
#include <QSignalSpy>

using Orq::Controllers::CommsSessionController;
using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using Orq::MediaEngine::CallBasePtr;
using Orq::MediaEngine::CallController;
using Orq::Models::TimelineEntry;
using Orq::Sessions::SessionManagerBase;

namespace {

// Also the instant messaging address of the fixture's one contact, so calls and chats with this
// address can be named "Peer One".
const QString KPeer = QStringLiteral("peer.one@demo.quorvandel.example");

// A signed-in session whose far ends answer only when told to.
struct CallsFixture
{
    // Must stay the first member: members are initialised in the order of declaration, and the two
    // pointers below are fetched from it. They are borrowed from the session and end with it.
    SessionManagerBase session{QStringLiteral("alice@demo.quorvandel.example")};
    CommsSessionController* comms = session.commsSessionController();
    CallController* calls = session.callController();

    CallsFixture()
    {
        Orq::Contacts::ContactInfo info;
        info.displayName = QStringLiteral("Peer One");
        info.imAddress = KPeer;
        info.phoneNumber = QStringLiteral("+1 555 0111");
        session.contactsManager()->addContact(info, nullptr);
        comms->setPeerAnswerDelay(-1);
    }

    // Picks the session by its place at the end of the list, so the call must really have created
    // one. A refused number such as 911 adds no session, and last() would then give an older
    // session or fail on an empty list.
    CommunicationSession* callOut(const QString& address)
    {
        comms->createCall(address, false);
        return comms->sessions().last();
    }

    // An outgoing call that the far end has answered.
    CommunicationSession* connectedCall(const QString& address)
    {
        CommunicationSession* session = callOut(address);
        comms->simulatePeerAnswer(session);
        return session;
    }
};

// Passes a null session on as a null call, so a test can check both with one QVERIFY. The raw
// pointer does not keep the call alive.
CallBase* callOf(CommunicationSession* session)
{
    return session ? session->getCall().data() : nullptr;
}

} // namespace

// Each test function builds its own CallsFixture, so sessions, calls, history and contacts do not
// carry over from one test or data row to the next.
class TestCalls : public QObject
{
    Q_OBJECT

private slots:
    // Makes the session pointer known to the meta-type system before signals carrying it are
    // recorded by a QSignalSpy and read back with value().
    void initTestCase() { qRegisterMetaType<CommunicationSession*>(); }

    // The far end is alerted a turn after the call goes out; the call opens once and closes once.
    void outgoingCallLife()
    {
        CallsFixture f;
        CommunicationSession* session = f.callOut(KPeer);
        CallBase* call = callOf(session);
        QVERIFY(call);
        QCOMPARE(UTQS(call->getRemoteUri(), true), QStringLiteral("sip:") + KPeer);
        QVERIFY(f.calls->calls().contains(call));

        // The spies are set up before the event loop runs again. That is early enough because the
        // alert is queued, and the zero below proves that it has not been sent from within
        // createCall.
        QSignalSpy ringing(session, &CommunicationSession::ringing);
        QSignalSpy opened(session, &CommunicationSession::opened);
        QSignalSpy closed(session, &CommunicationSession::closed);
        QSignalSpy states(session, &CommunicationSession::callStateChanged);
        QCOMPARE(ringing.size(), 0);
        QTRY_COMPARE(ringing.size(), 1);
        QCOMPARE(ringing.at(0).at(0).value<CallBasePtr>().data(), call);
        QCOMPARE(call->getCallState(), int(CallBase::Calling));

        QVERIFY(f.comms->simulatePeerAnswer(session));
        // Holding and resuming brings the call to Connected a second time, which must not count as
        // a second opening.
        QVERIFY(call->hold());
        QVERIFY(call->resume());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(closed.size(), 0);
        QVERIFY(call->hangUp());
        QCOMPARE(closed.size(), 1);
        // The four changes are Connected, Held, Connected and Ended. Alerting the far end adds
        // none, as the call is still Calling after it.
        QCOMPARE(states.size(), 4);
        QCOMPARE(states.at(0).at(0).value<CallBase*>(), call);
        QCOMPARE(states.at(0).at(1).toInt(), int(CallBase::Connected));
        QCOMPARE(states.at(3).at(1).toInt(), int(CallBase::Ended));
        // A call that has ended refuses to be hung up and announces nothing more, so the count of
        // closed stays at one.
        QVERIFY(!call->hangUp());
        QCOMPARE(closed.size(), 1);
        QCOMPARE(ringing.size(), 1);
    }

    // A far end that answers at once was never alerted.
    void noRingingOnceAnswered()
    {
        CallsFixture f;
        CommunicationSession* session = f.callOut(QStringLiteral("+15550123"));
        QSignalSpy ringing(session, &CommunicationSession::ringing);
        QVERIFY(f.comms->simulatePeerAnswer(session));
        // The far end is alerted from a call queued when the call went out.
        QVERIFY(TestSupport::queuedCallsRan());
        // The zero has meaning only after the queue has run. Checked earlier, it would also hold
        // if the alert were still waiting to be delivered.
        QCOMPARE(ringing.size(), 0);

        CommunicationSession* incoming = f.comms->simulateIncomingCall(KPeer);
        QSignalSpy incomingRinging(incoming, &CommunicationSession::ringing);
        QVERIFY(TestSupport::queuedCallsRan());
        QCOMPARE(incomingRinging.size(), 0); // the user's side rings, not the far end
    }

    void incomingRemoteUri_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<bool>("anonymous");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("remoteUri");

        // A display name is put in quotes and the address in angle brackets. Without a name, as in
        // the next row, the plain URI stands alone.
        QTest::newRow("named") << "bob@x.org"
                               << "Bob B" << false << false << "\"Bob B\" <sip:bob@x.org>";
        QTest::newRow("no name") << "bob@x.org"
                                 << "" << false << true << "sip:bob@x.org";
        // The blanks are dropped but the plus is kept, the session's own domain is added, and
        // user=phone marks the user part as a telephone number.
        QTest::newRow("number") << "+1 555 0123"
                                << "" << false << false << "sip:+15550123@demo.quorvandel.example;user=phone";
        // Without a domain of its own the name gets the session's domain, but not user=phone,
        // because it is no number.
        QTest::newRow("bare name") << "carol"
                                   << "" << false << false << "sip:carol@demo.quorvandel.example";
        // An address that already has a scheme is kept as it is: no sip: in front and no domain
        // behind, only the name around it.
        QTest::newRow("already a uri") << "tel:+15550123"
                                       << "Front Desk" << false << false << "\"Front Desk\" <tel:+15550123>";
        QTest::newRow("anonymous") << "bob@x.org"
                                   << "" << true << false << "sip:anonymous@anonymous.invalid";
    }

    void incomingRemoteUri()
    {
        QFETCH(QString, address);
        QFETCH(QString, displayName);
        QFETCH(bool, anonymous);
        QFETCH(bool, video);
        QFETCH(QString, remoteUri);

        CallsFixture f;
        // The session is announced before simulateIncomingCall returns, so the count is checked
        // without waiting.
        QSignalSpy created(f.comms, &CommsSessionController::sessionCreated);
        CommunicationSession* session = f.comms->simulateIncomingCall(address, displayName, anonymous, video);
        QCOMPARE(created.size(), 1);
        CallBase* call = callOf(session);
        QVERIFY(call);
        QCOMPARE(call->getCallState(), int(CallBase::Ringing));
        QCOMPARE(UTQS(call->getRemoteUri(), true), remoteUri);
        QCOMPARE(call->isAnonymous(), anonymous);
        QCOMPARE(call->isVideo(), video);
        QVERIFY(f.calls->calls().contains(call));
    }

    // Without a name the caller is named as the contact its address belongs to.
    void incomingNamedByContact_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("remoteUri");
        QTest::newRow("im address") << KPeer << "\"Peer One\" <sip:" + KPeer + ">";
        // The digits 5550111 are the end of the contact's 15550111, which is enough to find the
        // contact. The URI keeps the digits that came with the call and does not take over the
        // contact's full number.
        QTest::newRow("phone number") << "(555) 0111"
                                      << "\"Peer One\" <sip:5550111@demo.quorvandel.example;user=phone>";
        // With no matching contact there is no name, so the URI has neither quotes nor angle
        // brackets.
        QTest::newRow("nobody") << "stranger@x.org"
                                << "sip:stranger@x.org";
    }

    void incomingNamedByContact()
    {
        QFETCH(QString, address);
        QFETCH(QString, remoteUri);
        CallsFixture f;
        CallBase* call = callOf(f.comms->simulateIncomingCall(address));
        QVERIFY(call);
        QCOMPARE(UTQS(call->getRemoteUri(), true), remoteUri);
        QVERIFY(!call->isAnonymous());
        QVERIFY(!call->isVideo());
    }

    // Answering while a call is connected waits for the user; confirming holds the other call.
    void answerAsksWhileAnotherCallIsConnected()
    {
        CallsFixture f;
        CallBase* running = callOf(f.connectedCall(KPeer));
        CommunicationSession* session = f.comms->simulateIncomingCall(QStringLiteral("bob@x.org"));
        CallBase* incoming = callOf(session);
        QSignalSpy confirm(f.calls, &CallController::confirmIncomingCall);
        QSignalSpy opened(session, &CommunicationSession::opened);

        // True here means that the request was accepted, not that the call is connected: the call
        // goes on ringing until it is confirmed.
        QVERIFY(incoming->answer());
        QCOMPARE(incoming->getCallState(), int(CallBase::Ringing));
        QCOMPARE(running->getCallState(), int(CallBase::Connected));
        QCOMPARE(opened.size(), 0);
        QCOMPARE(confirm.size(), 1);
        // The signal carries the call waiting to be answered first and the connected one second.
        QCOMPARE(confirm.at(0).at(0).value<CallBasePtr>().data(), incoming);
        QCOMPARE(confirm.at(0).at(1).value<CallBasePtr>().data(), running);

        // Stands for the user's consent. It does both steps, holding the running call and
        // connecting the incoming one, so the two are not connected at the same time.
        incoming->cbCallConfirmed();
        QCOMPARE(running->getCallState(), int(CallBase::Held));
        QCOMPARE(incoming->getCallState(), int(CallBase::Connected));
        QCOMPARE(opened.size(), 1);
        // A repeated confirmation must change nothing; in particular the first call stays held.
        incoming->cbCallConfirmed(); // answered already
        QCOMPARE(running->getCallState(), int(CallBase::Held));

        // With the other call held there is nothing to ask.
        CallBase* third = callOf(f.comms->simulateIncomingCall(QStringLiteral("carol@x.org")));
        // The first call is already held, so holding this one leaves no call connected. The third
        // is then answered straight away, and the confirmation count stays at the one from before.
        QVERIFY(incoming->hold());
        QVERIFY(third->answer());
        QCOMPARE(third->getCallState(), int(CallBase::Connected));
        QCOMPARE(confirm.size(), 1);
    }

    void answerWithoutOtherCall()
    {
        CallsFixture f;
        CallBase* incoming = callOf(f.comms->simulateIncomingCall(KPeer));
        QSignalSpy confirm(f.calls, &CallController::confirmIncomingCall);
        QVERIFY(incoming->answer());
        QCOMPARE(incoming->getCallState(), int(CallBase::Connected));
        QCOMPARE(confirm.size(), 0);
        // Only a call that is still ringing can be answered, so a second answer is refused.
        QVERIFY(!incoming->answer());
    }

    void closeEndsTheCall_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("ringing: declined") << false;
        QTest::newRow("connected: hung up") << true;
    }

    // One close() covers both ways of ending a call: it declines a ringing one and hangs up a
    // connected one. Both must end in the same state with a single closed signal, and closing
    // again must stay silent.
    void closeEndsTheCall()
    {
        QFETCH(bool, answered);
        CallsFixture f;
        CommunicationSession* session = f.comms->simulateIncomingCall(KPeer);
        CallBase* call = callOf(session);
        if (answered)
            QVERIFY(call->answer());
        QSignalSpy closed(session, &CommunicationSession::closed);
        call->close();
        QCOMPARE(call->getCallState(), int(CallBase::Ended));
        QCOMPARE(closed.size(), 1);
        call->close();
        QCOMPARE(closed.size(), 1);
    }

    // activeCalls flips only when the first call starts and the last one goes.
    void activeCalls()
    {
        // Held by pointer so that the test can destroy the whole signed-in session before it
        // returns. The spy is a separate local, so it keeps what was emitted during that
        // destruction.
        QScopedPointer<CallsFixture> f(new CallsFixture);
        QSignalSpy active(f->calls, &CallController::activeCalls);
        QVERIFY(!f->calls->hasCalls());
        CommunicationSession* first = f->callOut(KPeer);
        // The second call adds to the list but not to the signal, as there was already a call: one
        // signal with true for two calls.
        CommunicationSession* second = f->comms->simulateIncomingCall(QStringLiteral("bob@x.org"));
        QCOMPARE(active.size(), 1);
        QCOMPARE(active.at(0).at(0).toBool(), true);
        QVERIFY(f->calls->hasCalls());
        QCOMPARE(f->calls->calls().size(), 2);

        QVERIFY(callOf(first)->hangUp());
        // Compares the whole list, so the ended call must be gone and the other one must still be
        // there. With one call left, activeCalls stays silent.
        QCOMPARE(f->calls->calls(), QList<CallBase*>({callOf(second)}));
        QCOMPARE(active.size(), 1);
        // A session that goes takes its call with it.
        f->comms->endSession(second);
        // The signal comes from within endSession, while the session itself may stay in the list
        // for some turns. That is why the check for an empty list further down waits.
        QCOMPARE(active.size(), 2);
        QCOMPARE(active.at(1).at(0).toBool(), false);
        QVERIFY(!f->calls->hasCalls());
        QTRY_VERIFY(f->comms->sessions().isEmpty());
        QVERIFY(f->calls->calls().isEmpty());

        // A new first call after the list was empty announces true again. Over the whole test the
        // signal's values are true, false, true, false.
        f->comms->simulateIncomingCall(KPeer);
        QCOMPARE(active.size(), 3);
        // The signed-in session ends with a call still ringing: its calls go without ending.
        f.reset();
        // Nobody ended this call, so the false can only come from the teardown of the session.
        // Without it a listener would go on believing that a call runs.
        QCOMPARE(active.size(), 4);
        QCOMPARE(active.at(3).at(0).toBool(), false);
    }

    void emergencyNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("refused");
        QTest::newRow("911") << "911" << true;
        QTest::newRow("112") << "112" << true;
        // Surrounding blanks are ignored when the number is compared, so " 999 " counts as 999.
        QTest::newRow("999 with blanks") << " 999 " << true;
        // The whole number has to match: 9110 begins with 911 but is an ordinary number and goes
        // out.
        QTest::newRow("longer number") << "9110" << false;
    }

    void emergencyNumbers()
    {
        QFETCH(QString, number);
        QFETCH(bool, refused);
        CallsFixture f;
        QSignalSpy notified(f.comms, &CommsSessionController::emergencyCallNotification);
        QSignalSpy created(f.comms, &CommsSessionController::sessionCreated);
        // Called directly and not through callOut(), which needs a new session to return. A
        // refused number leaves none, only the notification.
        f.comms->createCall(number, false);
        QCOMPARE(notified.size(), refused ? 1 : 0);
        QCOMPARE(created.size(), refused ? 0 : 1);
        QCOMPARE(f.calls->hasCalls(), !refused);
    }

    // Mute and unmute act only on an active call and announce only a change.
    void muteWhileActive()
    {
        CallsFixture f;
        CallBase* call = callOf(f.connectedCall(KPeer));
        QSignalSpy muted(call, &CallBase::microphoneMutedChanged);
        QVERIFY(call->mute());
        // Muting a muted microphone still succeeds, as the wanted state is reached, but it is no
        // change and so the signal count stays at one.
        QVERIFY(call->mute());
        QVERIFY(call->isMicrophoneMuted());
        QCOMPARE(muted.size(), 1);
        QVERIFY(call->unmute());
        QVERIFY(!call->isMicrophoneMuted());
        QCOMPARE(muted.size(), 2);
        QVERIFY(call->hangUp());
        // After the end the request is refused: it returns false, the state stays unmuted and no
        // third signal comes.
        QVERIFY(!call->mute());
        QVERIFY(!call->isMicrophoneMuted());
        QCOMPARE(muted.size(), 2);
    }

    void toggleHold_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("to");
        QTest::newRow("connected: held") << int(CallBase::Connected) << true << int(CallBase::Held);
        QTest::newRow("held: resumed") << int(CallBase::Held) << true << int(CallBase::Connected);
        QTest::newRow("ringing: untouched") << int(CallBase::Ringing) << false << int(CallBase::Ringing);
        QTest::newRow("ended: untouched") << int(CallBase::Ended) << false << int(CallBase::Ended);
    }

    void toggleHold()
    {
        QFETCH(int, from);
        QFETCH(bool, done);
        QFETCH(int, to);
        CallsFixture f;
        CallBase* call = callOf(f.comms->simulateIncomingCall(KPeer));
        // Held and Ended are both reached through an answered call: Held is answer then hold,
        // Ended is answer then hangUp. Only Ringing leaves the incoming call as it arrived.
        if (from != CallBase::Ringing)
            QVERIFY(call->answer());
        if (from == CallBase::Held)
            QVERIFY(call->hold());
        if (from == CallBase::Ended)
            QVERIFY(call->hangUp());
        // The return value tells whether anything was done. For a ringing or ended call it is
        // false, and the state must be the one the call had before.
        QCOMPARE(call->toggleHold(), done);
        QCOMPARE(call->getCallState(), to);
    }

    void closeChat_data()
    {
        QTest::addColumn<bool>("withCall");
        QTest::newRow("chat alone: the session ends") << false;
        QTest::newRow("chat beside a call: the call goes on") << true;
    }

    void closeChat()
    {
        QFETCH(bool, withCall);
        CallsFixture f;
        if (withCall)
            f.connectedCall(KPeer);
        // A chat from a peer who is already in a call joins that call's session, hence one session
        // in both rows. The QPointer is needed because the row without a call sees the session
        // deleted and must notice it.
        QPointer<CommunicationSession> session = f.comms->simulateIncomingChat(KPeer, QStringLiteral("hi"));
        QCOMPARE(f.comms->sessions().size(), 1);
        // The state is a set of flags, so the chat is looked for with a mask: beside a call, the
        // Call flag is set as well. The later comparison with Call alone proves that the Chat flag
        // is gone.
        QVERIFY(session->getState() & CommunicationSession::Chat);
        // Set before the spy is created, so that chatActiveChanged counts just the change back to
        // false made by closeChat.
        session->setChatActive(true);
        QSignalSpy chatActive(session.data(), &CommunicationSession::chatActiveChanged);
        QSignalSpy removed(f.comms, &CommsSessionController::sessionRemoved);
        QSignalSpy chatClosed(session->getChat(), &Orq::Controllers::ChatInterface::closed);

        session->closeChat();
        if (!withCall) {
            QVERIFY(session->hasEnded());
            QCOMPARE(removed.size(), 1);
            // The session is announced as removed at once but deleted later from the event loop.
            // The test has to return after this, as everything below uses the session.
            QTRY_VERIFY(session.isNull());
            return;
        }
        QCOMPARE(session->getState(), uint(CommunicationSession::Call));
        QVERIFY(!session->chatActive());
        QCOMPARE(chatActive.size(), 1);
        QCOMPARE(chatClosed.size(), 1);
        QCOMPARE(callOf(session)->getCallState(), int(CallBase::Connected));
        // Nothing left to close.
        session->closeChat();
        QCOMPARE(session->getState(), uint(CommunicationSession::Call));
        QCOMPARE(chatActive.size(), 1);
        QCOMPARE(removed.size(), 0);
    }

    // The session passes on what its call reports, once per change.
    void relaysVideoAndNames()
    {
        CallsFixture f;
        CommunicationSession* session = f.comms->simulateIncomingCall(KPeer, QString(), false, true);
        CallBase* call = callOf(session);
        QSignalSpy video(session, &CommunicationSession::videoStateChanged);
        QSignalSpy names(call, &CallBase::callerNameChanged);
        // Each value is set twice to show that the second time is silent: a relay that passed on
        // every call of the setter would count two.
        call->setVideoState(CallBase::ActiveVideo);
        call->setVideoState(CallBase::ActiveVideo);
        QCOMPARE(video.size(), 1);
        QCOMPARE(video.at(0).at(0).value<CallBase*>(), call);
        QCOMPARE(video.at(0).at(1).toInt(), int(CallBase::ActiveVideo));
        QCOMPARE(call->getVideoState(), int(CallBase::ActiveVideo));
        call->setCallerName(QStringLiteral("Peer One"));
        call->setCallerName(QStringLiteral("Peer One"));
        QCOMPARE(names.size(), 1);
        QCOMPARE(call->getCallerName(), QStringLiteral("Peer One"));
    }

    // Tones reach the far end only while the call is connected, and only keys that are tones.
    void dtmf_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("sent");
        QTest::newRow("connected, digits") << "connected"
                                           << "12#*0" << true;
        // The comma is accepted among the tones as a pause and is kept in the record of what was
        // sent, so "1,2" is read back unchanged.
        QTest::newRow("connected, a pause") << "connected"
                                            << "1,2" << true;
        // The keys are taken or refused as a whole: the letter in "12a" stops the valid 1 and 2
        // before it too, and nothing is recorded.
        QTest::newRow("connected, a letter") << "connected"
                                             << "12a" << false;
        // An empty string is refused even on a connected call, so there is no signal without
        // tones.
        QTest::newRow("connected, nothing") << "connected"
                                            << "" << false;
        QTest::newRow("calling") << "calling"
                                 << "5" << false;
        QTest::newRow("held") << "held"
                              << "5" << false;
        QTest::newRow("ringing") << "ringing"
                                 << "5" << false;
    }

    void dtmf()
    {
        QFETCH(QString, state);
        QFETCH(QString, keys);
        QFETCH(bool, sent);
        CallsFixture f;
        // Only "ringing" needs an incoming call. The other states start from an outgoing one,
        // which stays in Calling unless the far end answers; "held" takes the answer first and
        // then the hold.
        CommunicationSession* session = state == "ringing" ? f.comms->simulateIncomingCall(KPeer) : f.callOut(KPeer);
        CallBase* call = callOf(session);
        if (state == "connected" || state == "held")
            QVERIFY(f.comms->simulatePeerAnswer(session));
        if (state == "held")
            QVERIFY(call->hold());
        QSignalSpy tones(call, &CallBase::dtmfSent);
        QCOMPARE(call->sendDtmf(keys), sent);
        QCOMPARE(call->getSentDtmf(), sent ? keys : QString());
        // One signal stands for the whole string, not one for each key: "12#*0" gives a single
        // dtmfSent.
        QCOMPARE(tones.size(), sent ? 1 : 0);
    }

    // The start is when the call was first connected, and is there for whoever hears of the
    // connection; holding and resuming keep it.
    void startTime()
    {
        CallsFixture f;
        CommunicationSession* session = f.callOut(KPeer);
        CallBase* call = callOf(session);
        // An outgoing call has no start while it waits for the far end; the time spent calling
        // does not count.
        QVERIFY(!call->getStartTime().isValid());
        QDateTime seen;
        // Reads the start from inside the state change, so the call has to set it before it emits
        // the signal. Set afterwards, the time seen on connecting would still be invalid.
        QObject::connect(call, &CallBase::callStateChanged, call, [&] { seen = call->getStartTime(); });
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(f.comms->simulatePeerAnswer(session));
        QVERIFY(seen.isValid());
        // The start must lie between the two clock readings taken around the answer, which needs
        // no assumption about how fast the test runs.
        QVERIFY(seen >= before && seen <= QDateTime::currentDateTime());
        QVERIFY(call->hold());
        QVERIFY(call->resume());
        QCOMPARE(call->getStartTime(), seen);
    }

    // Every call is in the history once it ends, newest first: outgoing, answered incoming,
    // and incoming calls nobody answered as missed and new; chats when they start.
    void historyRecordsCallsAndChats_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("isNew");
        QTest::newRow("outgoing, answered")
            << "out answered" << int(TimelineEntry::Call) << int(TimelineEntry::Outgoing) << false;
        // An outgoing call that nobody answered stays Outgoing. Missed is kept for incoming calls,
        // and only those are marked as new.
        QTest::newRow("outgoing, not answered")
            << "out" << int(TimelineEntry::Call) << int(TimelineEntry::Outgoing) << false;
        QTest::newRow("incoming, answered")
            << "in answered" << int(TimelineEntry::Call) << int(TimelineEntry::Incoming) << false;
        QTest::newRow("incoming, declined")
            << "in declined" << int(TimelineEntry::Call) << int(TimelineEntry::Missed) << true;
        QTest::newRow("incoming, caller gave up")
            << "in gave up" << int(TimelineEntry::Call) << int(TimelineEntry::Missed) << true;
        QTest::newRow("chat from the user")
            << "chat out" << int(TimelineEntry::Chat) << int(TimelineEntry::Outgoing) << false;
        // A chat started by the peer is new to the user, while one the user started is not.
        QTest::newRow("chat from the peer")
            << "chat in" << int(TimelineEntry::Chat) << int(TimelineEntry::Incoming) << true;
    }

    void historyRecordsCallsAndChats()
    {
        QFETCH(QString, how);
        QFETCH(int, type);
        QFETCH(int, direction);
        QFETCH(bool, isNew);
        CallsFixture f;
        Orq::Models::TimelineData* history = f.session.timelineData();
        QSignalSpy added(history, &Orq::Models::TimelineData::entryAdded);
        const QDateTime before = QDateTime::currentDateTime();
        // The first word of the row selects the branch and the last one how the call goes on. The
        // chat rows begin with "chat", so neither prefix catches "chat out" or "chat in".
        if (how.startsWith("out")) {
            CommunicationSession* session = f.callOut(KPeer);
            if (how.endsWith("answered"))
                QVERIFY(f.comms->simulatePeerAnswer(session));
            QCOMPARE(added.size(), 0); // not before the call ends
            QVERIFY(callOf(session)->hangUp());
        } else if (how.startsWith("in")) {
            CommunicationSession* session = f.comms->simulateIncomingCall(KPeer);
            if (how.endsWith("answered")) {
                QVERIFY(callOf(session)->answer());
                QVERIFY(callOf(session)->hangUp());
            } else if (how.endsWith("declined")) {
                QVERIFY(callOf(session)->decline());
            } else {
                // The far end hangs up while the call still rings, so the user never answered: the
                // entry is Missed, just as after declining.
                QVERIFY(f.comms->simulatePeerHangUp(session));
            }
        } else if (how == "chat out") {
            // Nothing is closed in the two chat branches, yet one entry is expected below, because
            // a chat is recorded when it starts.
            f.comms->createChat(KPeer);
        } else {
            f.comms->simulateIncomingChat(KPeer, QStringLiteral("hello"));
        }
        QCOMPARE(added.size(), 1);
        QCOMPARE(history->count(), 1);
        const TimelineEntry* entry = history->entryAt(0);
        QCOMPARE(entry->entryType(), type);
        QCOMPARE(entry->direction(), direction);
        QCOMPARE(entry->hasNewComms(), isNew);
        // The entry keeps the plain address, without the sip: that the call's remote URI has in
        // front.
        QCOMPARE(entry->address(), KPeer);
        // No name was given for any of these calls or chats, so it has to come from the fixture's
        // contact.
        QCOMPARE(entry->displayName(), QStringLiteral("Peer One"));
        QVERIFY(entry->contact());
        // Stamped while the test ran, however long that took.
        QVERIFY2(entry->time() >= before && entry->time() <= QDateTime::currentDateTime(),
            qPrintable(entry->time().toString(Qt::ISODateWithMs)));
    }

    // A call's entry lasts from its start to its end; it goes on top of older entries.
    void historyEntryOnTop()
    {
        CallsFixture f;
        Orq::Models::TimelineData* history = f.session.timelineData();
        // An entry from yesterday, put there first so that the list is not empty. If the ended
        // call were appended behind it, entryAt(0) would return this one.
        history->addEntry(TimelineEntry::Call, TimelineEntry::Outgoing, QDateTime::currentDateTime().addDays(-1), 30,
            nullptr, QStringLiteral("Someone"), QStringLiteral("+15550999"), false);
        CommunicationSession* session = f.connectedCall(KPeer);
        const QDateTime started = QDateTime::currentDateTime().addSecs(-75);
        // Moves the start 75 seconds into the past, so the test gets a duration to check without
        // waiting for it.
        callOf(session)->setStartTime(started);
        QVERIFY(callOf(session)->hangUp());
        // However long the hang-up took, the call lasted no longer than until now.
        const qint64 longest = started.secsTo(QDateTime::currentDateTime());
        QCOMPARE(history->count(), 2);
        const TimelineEntry* top = history->entryAt(0);
        QCOMPARE(top->address(), KPeer);
        // The duration is a range and not a fixed number: a prompt hang-up gives 75, a slow one
        // may give 76 or more, but not more than the seconds counted after it.
        QVERIFY2(top->duration() >= 75 && top->duration() <= longest, qPrintable(QString::number(top->duration())));
    }

    // Only the consultation of a transfer has an associated first call: not an ordinary call out,
    // nor a call in, however many calls run.
    void associatedFirstCallOnlyForConsultation()
    {
        CallsFixture f;
        // Three ordinary calls are set up first, one connected, one ringing and one going out, so
        // that a mere count of running calls could not explain the association.
        CommunicationSession* first = f.connectedCall(KPeer);
        CommunicationSession* incoming = f.comms->simulateIncomingCall(QStringLiteral("+15550123"));
        CommunicationSession* other = f.callOut(QStringLiteral("+15550124"));
        QPointer<CommunicationSession> consultation
            = f.comms->createConsultationCall(first, QStringLiteral("+15550125"));
        QVERIFY(consultation);
        // Starting the consultation puts the first call on hold by itself; the caller does not
        // have to do it.
        QCOMPARE(callOf(first)->getCallState(), int(CallBase::Held));
        QSignalSpy associated(consultation.data(), &CommunicationSession::hasAssociatedFirstCallChanged);
        // The association follows from the event loop after the session was returned, so a spy
        // created only now still sees it, and the getter is read after the wait.
        QTRY_COMPARE(associated.size(), 1);
        QVERIFY(consultation->getHasAssociatedFirstCall());
        for (CommunicationSession* session : {first, incoming, other})
            QVERIFY(!session->getHasAssociatedFirstCall());

        // Nothing to consult about without a call that is under way.
        QVERIFY(!f.comms->createConsultationCall(incoming, QStringLiteral("+15550126")));
        QVERIFY(!f.comms->createConsultationCall(nullptr, QStringLiteral("+15550126")));
    }

    // An outgoing audio call tells it is ready for its user interface once it has gone out;
    // a video call needs no telling.
    void outgoingAudioCallIsReady()
    {
        CallsFixture f;
        QSignalSpy ready(f.comms, &CommsSessionController::sessionReady);
        CommunicationSession* audio = f.callOut(KPeer);
        f.comms->createCall(QStringLiteral("+15550124"), true);
        // Neither call is ready while createCall runs: whoever listens to sessionReady hears of it
        // only after control is back in the event loop.
        QCOMPARE(ready.size(), 0);
        // The wait ends as soon as the count is one, so it cannot rule out a second signal behind
        // the first. The count is taken again once the queue has run.
        QTRY_COMPARE(ready.size(), 1);
        // The video call's readiness would have been queued beside the audio call's.
        QVERIFY(TestSupport::queuedCallsRan());
        QCOMPARE(ready.size(), 1);
        // The single signal has to name the audio session, which shows that it was not the video
        // call that announced itself.
        QCOMPARE(ready.at(0).at(0).value<CommunicationSession*>(), audio);
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestCalls)
#include "tst_calls.moc"
