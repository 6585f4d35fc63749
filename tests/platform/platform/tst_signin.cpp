// Signing in to the simulated service, the session's end and the service's drivers.
#include "../../common/eventturns.h"
#include "../../common/logwatch.h"
#include "../../common/testmain.h"
#include "tst_signin_fixture.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/Message.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>

#include <QByteArrayList>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using Config = Orq::Configuration::ConfigId;

using Orq::Sessions::SessionManagerBase;
using Orq::Sessions::SubSession;
using TestSupport::SigninFixture;

namespace {

// Both ends are included: states(1, 3) gives "state 1", "state 2" and "state 3", the form in which
// the fixture records a state change. The list is empty if from is greater than to.
QStringList states(int from, int to)
{
    QStringList result;
    for (int state = from; state <= to; ++state)
        result << QStringLiteral("state %1").arg(state);
    return result;
}

// Lists the states in the order of the type numbers from Sip to Vek. A sub-session that doesn't
// exist shows as -1, so it fails the comparison instead of crashing the test.
QList<int> subSessionStates(const SessionManagerBase* session)
{
    QList<int> result;
    for (int type = SubSession::Sip; type <= SubSession::Vek; ++type) {
        const SubSession* subSession = session->getSubSession(type);
        result << (subSession ? int(subSession->getState()) : -1);
    }
    return result;
}

QList<int> allSubSessions(SubSession::State state)
{
    // One entry for each type that subSessionStates() goes through; if that range grows, this list
    // must grow with it, or the comparisons fail on their length.
    return {int(state), int(state), int(state)};
}

// Everything the log holds after offset, whatever the logger.
QString logSince(qint64 offset)
{
    // Takes the log's size from before the action as offset. An unreadable log gives an empty
    // text, so a caller that checks for the absence of something must first check that an expected
    // text is there.
    QFile file(ZQ::Core::Logging::ApacheLogger::currentLogFile());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Waits out one step of the simulated sign-in (and what it queued): the time in which a sign-in that went
// on would have taken its next step.
bool oneSigninStep(Orq::Client* client)
{
    QTimer step;
    // The kind of timer the client steps with, so that a step due now comes first.
    step.setTimerType(Qt::CoarseTimer);
    step.setSingleShot(true);
    // Made before the timer starts, so the time-out can't be missed.
    QSignalSpy stepped(&step, &QTimer::timeout);
    step.start(client->service()->stepDelay());
    // The wait has a margin on top of the delay, so that a busy machine doesn't turn a late timer
    // into a failure. Queued calls run afterwards, because a step may take effect through them.
    return stepped.wait(step.interval() + TestSupport::KEventCeilingMs) && TestSupport::queuedCallsRan();
}

} // namespace

// Each test makes a SigninFixture of its own, so no session passes from one test to the next. The
// fixture's record is a list of texts such as "state 4", "error 4 2", "opened", "closed" and
// "quit" in the order in which they happened. Comparing the whole list, and not just looking for
// an entry, makes an extra, missing or misplaced event fail as well.
class TestSignin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        // Trace is the most detailed level, so passwordNeverLogged() searches as much text as the
        // logger will give.
        ZQ::Core::Logging::ApacheLogger::setLevel(QStringLiteral("OrqLogger"), ZQ::Core::Logging::ThresholdTrace);
    }

    // clang-format off
    void signinOpensSession_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("vekAddress");
        QTest::addColumn<QString>("account");

        const QString alice = QStringLiteral("alice@demo.quorvandel.example");
        QTest::newRow("name without domain") << "alice" << "alice" << "" << alice;
        // The leading blank and the scheme have to go and the domain has to become lower case. The
        // user part gets no such treatment, as the row "user part case" of signinErrors shows.
        QTest::newRow("full name, scheme and domain case")
            << " sip:bob@Demo.Quorvandel.EXAMPLE" << "bob" << "" << "bob@demo.quorvandel.example";
        // This row and the next two give the server in the accepted forms; an empty address, as in
        // the rows above, is accepted too.
        QTest::newRow("host name") << "alice" << "alice" << "vek.quorvandel.example" << alice;
        QTest::newRow("address and port") << "alice" << "alice" << "10.1.2.3:8443" << alice;
        QTest::newRow("https URL") << "alice" << "alice" << "https://vek.quorvandel.example:8443/api" << alice;
    }
    // clang-format on

    void signinOpensSession()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, vekAddress);
        QFETCH(QString, account);

        SigninFixture f;
        // One millisecond for each step, so that the run through 14 states stays short.
        f.client->service()->setStepDelay(1);
        QList<int> sessionStates;
        // True means that the sign-in has begun, not that it succeeded; the outcome arrives later
        // through the record.
        QVERIFY(f.signin(user, password, vekAddress));
        SessionManagerBase* session = f.client->currentSession();
        QVERIFY(session);
        // Connecting after signin() is early enough, since the first state change needs a turn of
        // the event loop. The list below proves it by starting with 1.
        connect(session, &SessionManagerBase::stateChanged, this,
            [&](SessionManagerBase::State state) { sessionStates << int(state); });
        QVERIFY(f.record.isEmpty()); // asynchronous

        QTRY_VERIFY(f.record.contains("opened"));
        QCOMPARE(f.record, states(1, 14) << "opened");
        QCOMPARE(f.lastSession, session);
        // The session's own signal must tell the same story as the record: 14 states in order,
        // none skipped and none repeated.
        QCOMPARE(sessionStates, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
        QCOMPARE(session->userName(), account);
        QCOMPARE(session->state(), SessionManagerBase::Operating);
        QVERIFY(f.client->isSignedIn());
        QVERIFY(f.client->xmppRosterReceived());
        QCOMPARE(subSessionStates(session), allSubSessions(SubSession::Connected));
        QCOMPARE(f.client->getUserCredentials().getUsername(), user);

        // The account's configuration is the client's and the session's.
        QCOMPARE(session->configuration(), f.client->getConfig());
        // QCOMPARE on the objects above shows that client and session share one configuration, so
        // these values are checked on one of them.
        QCOMPARE(session->configuration()->value(Config::Presence), QVariant(true));
        // value(0) gives an invalid variant for an empty list, so a missing setting ends in a
        // failed comparison and not in an assertion of the list.
        QCOMPARE(session->configuration()->value(Config::TestCallNumbers).toList().value(0).toStringList(),
            QStringList({"en", "+15550100"}));
        // Asks contains() because a value that is not set and one set to false would both read as
        // false.
        QVERIFY(!session->configuration()->contains(Config::NoMainWindow));
        QVERIFY(session->contactsManager());
        QVERIFY(session->commsSessionController());
        QVERIFY(session->presenceController());
        QVERIFY(session->timelineData());
        QCOMPARE(session->kind(), 1);
    }

    // clang-format off
    void signinErrors_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("vekAddress");
        QTest::addColumn<bool>("network");
        // The state in which the sign-in fails, which is also the last one reached before the
        // session falls back to 0.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("error");

        // An unknown account, a wrong password and an empty one all end in state 4 with error 2,
        // so the answer doesn't tell which part was wrong.
        QTest::newRow("empty user name") << "" << "alice" << "" << true << 4 << 2;
        QTest::newRow("unknown account") << "zed" << "zed" << "" << true << 4 << 2;
        // Differs from a valid account by a capital letter alone: case counts in the user part,
        // though not in the domain.
        QTest::newRow("user part case") << "Alice" << "alice" << "" << true << 4 << 2;
        QTest::newRow("wrong password") << "alice" << "bob" << "" << true << 4 << 2;
        QTest::newRow("empty password") << "alice" << "" << "" << true << 4 << 2;
        // A server address that can't be used already fails in state 3, before the state in which
        // wrong credentials fail, and gives the same error as a network that is off.
        QTest::newRow("address with spaces") << "alice" << "alice" << "vek server" << true << 3 << 1;
        QTest::newRow("ftp URL") << "alice" << "alice" << "ftp://vek.quorvandel.example" << true << 3 << 1;
        QTest::newRow("URL without host") << "alice" << "alice" << "https://" << true << 3 << 1;
        QTest::newRow("address with path") << "alice" << "alice" << "vek.quorvandel.example/x" << true << 3 << 1;
        QTest::newRow("network off") << "alice" << "alice" << "" << false << 3 << 1;
        // Accounts the service fails on purpose, named after the error they get.
        QTest::newRow("configuration error") << "fail0" << "x" << "" << true << 5 << 0;
        // Here and in the rows below the password is right, so the failure comes from the
        // account's failWithError and not from the credentials.
        QTest::newRow("forced authentication") << "fail2" << "x" << "" << true << 4 << 2;
        QTest::newRow("server connection") << "fail3" << "x" << "" << true << 3 << 3;
        QTest::newRow("server unavailable") << "fail4" << "x" << "" << true << 3 << 4;
        QTest::newRow("invalid configuration") << "fail5" << "x" << "" << true << 5 << 5;
        QTest::newRow("device not registered") << "fail6" << "x" << "" << true << 6 << 6;
    }
    // clang-format on

    void signinErrors()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, vekAddress);
        QFETCH(bool, network);
        QFETCH(int, state);
        QFETCH(int, error);

        SigninFixture f;
        // Adds fail0 to fail6, each failing with the number in its name. The service belongs to
        // this row's fixture, so the accounts have to be added in each row, and before the sign-in
        // looks them up.
        for (int e = 0; e <= 6; ++e) {
            Orq::Simulation::Account account;
            account.userName = QStringLiteral("fail%1@demo.quorvandel.example").arg(e);
            account.password = QStringLiteral("x");
            account.failWithError = e;
            f.client->service()->addAccount(account);
        }
        f.client->service()->setNetworkAvailable(network);
        QVERIFY(f.signin(user, password, vekAddress));
        // Two handles on one session: the plain pointer serves to compare addresses after the
        // object has gone, the QPointer to notice when it goes.
        SessionManagerBase* const started = f.client->currentSession();
        QPointer<SessionManagerBase> session = started;

        QTRY_VERIFY(!f.recorded("error").isEmpty());
        // For a wrong password the record reads "state 1" to "state 4", then "state 0", then
        // "error 4 2". The error is reported after the fall back to 0 but names the state in which
        // it arose.
        QCOMPARE(f.record, states(1, state) << "state 0" << QStringLiteral("error %1 %2").arg(state).arg(error));
        QCOMPARE(f.lastSession, started);
        // The client has let go of the session by the time the error is on record, while the
        // object itself is deleted a little later, hence the waiting below.
        QVERIFY(!f.client->currentSession());
        QVERIFY(!f.client->isSignedIn());
        QVERIFY(!f.client->xmppRosterReceived());
        QTRY_VERIFY(session.isNull());

        // Nothing more follows, and the next sign-in may start.
        QVERIFY(oneSigninStep(f.client.data()));
        // The states from 1 up, "state 0" and the error: for a wrong password 4 + 2 = 6 entries.
        QCOMPARE(f.record.size(), state + 2);
        // Needed by the "network off" row, which could not sign in again otherwise; in the other
        // rows the network is on already.
        f.client->service()->setNetworkAvailable(true);
        QVERIFY(f.signedIn());
    }

    // clang-format off
    void passwordNeverLogged_data()
    {
        QTest::addColumn<QString>("password");
        // What the user types, which in the "wrong password" row isn't the account's password.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("vekAddress");

        // The demo accounts won't do here: their passwords equal their user names, which the log
        // holds anyway. These texts don't turn up by chance.
        QTest::newRow("signed in and out") << "Pw-7c1b9e" << "Pw-7c1b9e" << "";
        QTest::newRow("wrong password") << "Pw-7c1b9e" << "Pw-5e0d2a" << "";
        QTest::newRow("bad server address") << "Pw-7c1b9e" << "Pw-7c1b9e" << "not a host";
    }
    // clang-format on

    void passwordNeverLogged()
    {
        QFETCH(QString, password);
        QFETCH(QString, typed);
        QFETCH(QString, vekAddress);

        SigninFixture f;
        f.client->service()->addAccount({QStringLiteral("dora@demo.quorvandel.example"), password, "Dora", {}});
        // Measured after the account is added, so that the search covers the sign-in and sign-out
        // and nothing earlier.
        const qint64 offset = QFile(ZQ::Core::Logging::ApacheLogger::currentLogFile()).size();
        QVERIFY(f.signin("dora", typed, vekAddress));
        // The first row opens a session and the other two end in an error; either way the sign-in
        // is over.
        QTRY_VERIFY(f.record.contains("opened") || !f.recorded("error").isEmpty());
        // Triggered in the failed rows as well, where no session is left to end.
        f.signOut.trigger();
        // Already true after a failed sign-in; after a good one it waits for the sign-out to
        // finish, so that its log records are searched too. last() needs a non-empty list, which
        // the states passed before "opened" or the error provide.
        QTRY_VERIFY(!f.client->currentSession() && f.recorded("state").last() == "state 0");

        const QString log = logSince(offset);
        QVERIFY2(log.contains("dora@demo.quorvandel.example"), qPrintable(log)); // the sign-in was logged
        QVERIFY(!log.contains(password));
        // Looked for beside the stored password, since the two differ in one row and neither may
        // appear.
        QVERIFY(!log.contains(typed));
    }

    // A sign-in attempt during another one, or during an open session, must be refused and leave
    // session and account as they are.
    void secondSigninRefused()
    {
        SigninFixture f;
        f.client->service()->setStepDelay(5);
        QVERIFY(f.signin("alice", "alice"));
        SessionManagerBase* first = f.client->currentSession();
        // No event loop turn lies between the two calls, so the first sign-in can't have finished
        // yet.
        QVERIFY(!f.signin("bob", "bob")); // while signing in
        QCOMPARE(f.client->currentSession(), first);
        QTRY_VERIFY(f.record.contains("opened"));
        QVERIFY(!f.signin("bob", "bob")); // while signed in
        QCOMPARE(f.client->currentSession(), first);
        QCOMPARE(first->userName(), QStringLiteral("alice@demo.quorvandel.example"));
    }

    // clang-format off
    void sessionEnd_data()
    {
        QTest::addColumn<bool>("exitAction");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QStringList>("expected");

        // Signing out and exiting record the same events, except that exit ends with "quit" once
        // the session is closed.
        QTest::newRow("sign out") << false << true << QStringList({"state 15", "state 0", "closed"});
        QTest::newRow("exit") << true << true << QStringList({"state 15", "state 0", "closed", "quit"});
        // Cancelling a half-made sign-in must look the same as ending an open session; neither
        // "opened" nor an error may appear.
        QTest::newRow("sign out while signing in") << false << false << QStringList({"state 15", "state 0", "closed"});
        QTest::newRow("exit while signing in")
            << true << false << QStringList({"state 15", "state 0", "closed", "quit"});
    }
    // clang-format on

    void sessionEnd()
    {
        QFETCH(bool, exitAction);
        QFETCH(bool, signedIn);
        QFETCH(QStringList, expected);

        SigninFixture f;
        QPointer<SessionManagerBase> session;
        if (signedIn) {
            // signedIn() hands over an empty record, on which the comparisons below rely; the
            // other branch has to clear the record itself.
            session = f.signedIn();
        } else {
            // Steps of 50 ms leave the sign-in far from done when the wait below sees state 2 of
            // 14.
            f.client->service()->setStepDelay(50);
            QVERIFY(f.signin("alice", "alice"));
            session = f.client->currentSession();
            QTRY_VERIFY(f.record.contains("state 2"));
            f.record.clear();
        }
        QVERIFY(session);
        // Kept for comparing the address with lastSession, which works even when the QPointer has
        // turned null.
        SessionManagerBase* const ended = session;
        // A receiver like the application's, queued and connected after the client.
        QAction* action = exitAction ? &f.exit : &f.signOut;
        // The queued connection lets this receiver run after trigger() has returned, when the
        // client has already begun to end the session.
        connect(
            action, &QAction::triggered, this, [&] { f.record << "action receiver"; }, Qt::QueuedConnection);

        action->trigger();
        // At once: the end is announced and the connections go.
        QCOMPARE(f.record, QStringList({"state 15"}));
        // Gone from the client at once, although the object still lives until the event loop runs;
        // the sub-session check below depends on that.
        QVERIFY(!f.client->currentSession());
        if (signedIn)
            QCOMPARE(subSessionStates(session), allSubSessions(SubSession::Disconnected));
        QVERIFY(!f.signin("bob", "bob")); // not before the session is closed

        QTRY_VERIFY(f.record.contains(expected.last()));
        // The receiver's entry belongs right after "state 15": the end is announced inside
        // trigger(), then the queued receiver runs, and the rest of the shutdown follows. For a
        // sign-out that makes "state 15", "action receiver", "state 0", "closed".
        expected.insert(1, "action receiver");
        QCOMPARE(f.record, expected);
        QCOMPARE(f.lastSession, ended);
        QTRY_VERIFY(session.isNull());
        QVERIFY(oneSigninStep(f.client.data())); // a cancelled sign-in goes no further
        QCOMPARE(f.record, expected);
    }

    // The audio device lists are watched from a session's first device query until the session is
    // gone; another handler that asked keeps the watch until it goes too.
    void deviceWatchFollowsItsWatchers()
    {
        using Orq::MediaEngine::IMediaHandlerAudio;
        SigninFixture f;
        // In the first round the session's handler is the sole watcher; in the second another
        // handler outlives the session. Starting over also shows that the first round left no
        // watch behind, which matters as the watch is shared by all handlers.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(!IMediaHandlerAudio::devicesWatched());
            QPointer<SessionManagerBase> session = f.signedIn();
            QVERIFY(session);
            // Signing in alone must not start the watch; it takes a device query.
            QVERIFY(!IMediaHandlerAudio::devicesWatched());
            IMediaHandlerAudio::AudioDeviceList devices;
            session->callController()->GetMediaHandlerAudio()->GetPlayoutDevices(devices);
            QVERIFY(IMediaHandlerAudio::devicesWatched());
            // Null in the first round, which makes the check after the sign-out expect no watch
            // there and a continued one in the second round.
            QScopedPointer<IMediaHandlerAudio> other(round == 1 ? new IMediaHandlerAudio : nullptr);
            if (other)
                other->GetRecordingDevices(devices);

            f.signOut.trigger();
            QTRY_VERIFY(session.isNull());
            // Watched exactly if the other handler exists: false in round 0, true in round 1.
            QCOMPARE(IMediaHandlerAudio::devicesWatched(), !other.isNull());
            // Does nothing in the first round, where the pointer is null; in the second it removes
            // the last watcher.
            other.reset();
            QVERIFY(!IMediaHandlerAudio::devicesWatched());
        }
    }

    // The server is asked on a worker: until its answer the lists are empty without saying that no
    // server runs, and the answer reaches the handler once. What needs the devices in use gets the
    // answer at once instead, and the worker's late one changes nothing.
    void firstDeviceAnswer_data()
    {
        QTest::addColumn<bool>("deviceInUseAsked");
        QTest::newRow("from the worker") << false;
        QTest::newRow("asked for at once") << true;
    }

    void firstDeviceAnswer()
    {
        using Orq::MediaEngine::IMediaHandlerAudio;
        QFETCH(bool, deviceInUseAsked);
        // A folder never seen: lists kept from an earlier session would answer at once.
        QTemporaryDir cards;
        // Set before the sign-in, so that the session's first query already finds the new folder.
        IMediaHandlerAudio::setDeviceFolder(cards.path());
        // The folder applies to all handlers and would outlast this test, so it is put back even
        // if a check returns early. The guard is declared before the fixture and therefore runs
        // after the fixture and its session are gone.
        auto restore = qScopeGuard([] { IMediaHandlerAudio::setDeviceFolder(QStringLiteral("/dev/snd")); });
        SigninFixture f;
        QPointer<SessionManagerBase> session = f.signedIn();
        QVERIFY(session);
        IMediaHandlerAudio* audio = session->callController()->GetMediaHandlerAudio();
        // Has to exist before the first query, because the answer's signal is counted from here
        // on.
        QSignalSpy answered(audio, &IMediaHandlerAudio::audioDeviceAvailabilityChanged);
        // An entry that no real device has, so that a list left alone can be told from one that
        // was emptied.
        const IMediaHandlerAudio::AudioDeviceList untouched{{QStringLiteral("kept"), QByteArray("kept")}};
        IMediaHandlerAudio::AudioDeviceList devices = untouched;
        // False with the list untouched means that no answer is there yet, not that there are no
        // devices.
        QVERIFY(!audio->GetPlayoutDevices(devices));
        QCOMPARE(devices, untouched);
        QVERIFY(!IMediaHandlerAudio::devicesAnswered());
        QVERIFY(answered.isEmpty());

        if (deviceInUseAsked) {
            // The checks that follow run without a turn of the event loop, so both the answer and
            // its signal must have come within this call.
            audio->ringingDevice();
            QVERIFY(IMediaHandlerAudio::devicesAnswered());
            QCOMPARE(answered.size(), 1);
        } else {
            // Here the answer arrives through the event loop, which the QTRY macro keeps running.
            QTRY_VERIFY(IMediaHandlerAudio::devicesAnswered());
            QCOMPARE(answered.size(), 1);
        }
        // Whether an audio server runs depends on the computer, so the test takes the value as it
        // is and asks only that the signal and the later query agree with it.
        const bool server = IMediaHandlerAudio::hasAudioServer();
        QCOMPARE(answered.first().first().toBool(), server);
        // Each later device query reads the lists again on the worker; an answer like the last one
        // announces nothing.
        const int listings = IMediaHandlerAudio::deviceListings();
        // With an answer at hand the query reports at once whether a server runs, unlike the first
        // one, which returned false in any case.
        QCOMPARE(audio->GetPlayoutDevices(devices), server);
        // The counter runs on across sessions and tests, so only its growth since the line above
        // is compared.
        QTRY_COMPARE(IMediaHandlerAudio::deviceListings(), listings + 1);
        // A second signal might still be queued; running the queue first lets the count below see
        // it.
        QVERIFY(TestSupport::queuedCallsRan());
        QCOMPARE(answered.size(), 1);

        f.signOut.trigger();
        QTRY_VERIFY(session.isNull());
        QVERIFY(!IMediaHandlerAudio::devicesWatched());
    }

    // The lists outlive the session: the next one takes them up without asking the server, unless a
    // card came or went meanwhile (the folder changed), when it waits for a fresh answer.
    void deviceListsOutliveTheSession_data()
    {
        QTest::addColumn<bool>("cardPlugged");
        QTest::newRow("nothing plugged") << false;
        QTest::newRow("card plugged while signed out") << true;
    }

    void deviceListsOutliveTheSession()
    {
        using Orq::MediaEngine::IMediaHandlerAudio;
        QFETCH(bool, cardPlugged);
        QTemporaryDir cards;
        IMediaHandlerAudio::setDeviceFolder(cards.path());
        auto restore = qScopeGuard([] { IMediaHandlerAudio::setDeviceFolder(QStringLiteral("/dev/snd")); });
        SigninFixture f;
        // Signs in twice with the same folder, so the second round meets the lists that the first
        // one left behind.
        for (int round = 0; round < 2; ++round) {
            const int listings = IMediaHandlerAudio::deviceListings();
            QPointer<SessionManagerBase> session = f.signedIn();
            QVERIFY(session);
            IMediaHandlerAudio* audio = session->callController()->GetMediaHandlerAudio();
            // As the program's configurator does when the session opens.
            audio->ApplyDeviceSettings();
            // Round 0 has a new folder without kept lists and reads in both rows. Round 1 reads
            // only if a card was added in between, so the counter grows by 1 and 0 with nothing
            // plugged, and by 1 and 1 with a card.
            const bool readAgain = round == 0 || cardPlugged;
            // Asked before the event loop runs: true at this point can only mean that kept lists
            // were taken up.
            QCOMPARE(IMediaHandlerAudio::devicesAnswered(), !readAgain);
            QTRY_VERIFY(IMediaHandlerAudio::devicesAnswered());
            // Gives a listing too many the chance to show before the counter is compared.
            QVERIFY(TestSupport::queuedCallsRan());
            QCOMPARE(IMediaHandlerAudio::deviceListings(), listings + (readAgain ? 1 : 0));

            f.signOut.trigger();
            QTRY_VERIFY(session.isNull());
            QVERIFY(!IMediaHandlerAudio::devicesWatched());
            if (cardPlugged) {
                // The node comes after the sign-out, so no session sees it arrive. The name is
                // pcmC1D0p in the first round and pcmC2D0p in the second, which makes it a new
                // entry each time.
                QFile node(QDir(cards.path()).filePath(QStringLiteral("pcmC%1D0p").arg(round + 1)));
                // Opening for writing makes an empty file; its presence in the folder is what
                // counts as a change.
                QVERIFY(node.open(QIODevice::WriteOnly));
            }
        }
    }

    void exitWhileSignedOutQuits()
    {
        SigninFixture f;
        // Signing out without a session must leave no entry: the record expected below holds
        // "quit" and nothing else.
        f.signOut.trigger();
        f.exit.trigger();
        QTRY_COMPARE(f.record, QStringList({"quit"}));
    }

    // clang-format off
    void maybeQuit_data()
    {
        QTest::addColumn<int>("phase"); // 0 signed out, 1 signing in, 2 signed in
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("signed out") << 0 << QStringList({"quit"});
        QTest::newRow("signing in") << 1 << QStringList({"state 15", "state 0", "closed", "quit"});
        // An open session keeps the program running, so nothing at all is expected.
        QTest::newRow("signed in") << 2 << QStringList();
    }
    // clang-format on

    void maybeQuit()
    {
        QFETCH(int, phase);
        QFETCH(QStringList, expected);

        SigninFixture f;
        if (phase == 2) {
            QVERIFY(f.signedIn());
        } else if (phase == 1) {
            // Slow steps make sure that the sign-in is still under way when maybeQuit() is called.
            f.client->service()->setStepDelay(50);
            QVERIFY(f.signin("alice", "alice"));
        }
        // Drops what led up to the phase, so that the comparison covers the effects of maybeQuit()
        // alone.
        f.record.clear();
        f.client->maybeQuit();
        // In the signed-in row both lists are empty and this passes at once; the comparison after
        // one more step is what gives that row its weight.
        QTRY_COMPARE(f.record, expected);
        // Nothing more follows: no step of the half-made sign-in, no second quit.
        QVERIFY(oneSigninStep(f.client.data()));
        QCOMPARE(f.record, expected);
        // The open session must have survived the call, and in the other two phases none may have
        // come about.
        QCOMPARE(f.client->isSignedIn(), phase == 2);
    }

    // clang-format off
    void connectionDropAndRestore_data()
    {
        QTest::addColumn<bool>("byNetwork");
        QTest::newRow("service drivers") << false;
        QTest::newRow("network switched off and on") << true;
    }
    // clang-format on

    void connectionDropAndRestore()
    {
        QFETCH(bool, byNetwork);

        SigninFixture f;
        SessionManagerBase* session = f.signedIn();
        QVERIFY(session);
        QSignalSpy reconnecting(session, &SessionManagerBase::reconnectionStateChanged);
        int subSessionChanges = 0;
        connect(session, &SessionManagerBase::subSessionStateChanged, this, [&] { ++subSessionChanges; });
        Orq::Simulation::Service* service = f.client->service();

        // Both ways of losing the connection must look the same to the session. The checks that
        // follow don't wait, so the change has to happen within the call.
        byNetwork ? service->setNetworkAvailable(false) : service->dropConnection();
        QCOMPARE(reconnecting.size(), 1);
        // The signal's second argument tells whether the session is reconnecting: true after the
        // loss, false once the connection is back.
        QCOMPARE(reconnecting.at(0).at(1).toBool(), true);
        QVERIFY(!session->isOnline());
        // One change for each of the three sub-sessions; more would mean that a state was
        // announced twice or passed through a stage in between.
        QCOMPARE(subSessionChanges, 3);
        QCOMPARE(subSessionStates(session), allSubSessions(SubSession::Disconnected));

        byNetwork ? service->setNetworkAvailable(true) : service->restoreConnection();
        QCOMPARE(reconnecting.size(), 2);
        QCOMPARE(reconnecting.at(1).at(1).toBool(), false);
        QVERIFY(session->isOnline());
        QCOMPARE(subSessionStates(session), allSubSessions(SubSession::Connected));
        // The session stays open throughout.
        QVERIFY(f.record.isEmpty());
        QCOMPARE(f.client->currentSession(), session);
    }

    // Restoring the connection can't help while the network itself is off: the session must stay
    // offline, with all sub-sessions disconnected.
    void noReconnectWithoutNetwork()
    {
        SigninFixture f;
        SessionManagerBase* session = f.signedIn();
        QVERIFY(session);
        f.client->service()->setNetworkAvailable(false);
        f.client->service()->restoreConnection();
        QVERIFY(!session->isOnline());
        QCOMPARE(subSessionStates(session), allSubSessions(SubSession::Disconnected));
    }

    // clang-format off
    void sessionEndedByService_data()
    {
        QTest::addColumn<int>("how"); // 0 forced logout, 1 authorization failure, 2 lost with an error
        QTest::addColumn<QStringList>("expected");

        // A forced logout and a failed authorization end like a sign-out by the user, without an
        // error entry.
        const QStringList ended{"state 15", "state 0", "closed"};
        QTest::newRow("forced logout") << 0 << ended;
        QTest::newRow("authorization failed") << 1 << ended;
        // "error 14 3" has the form used in signinErrors: first the state the session was in, here
        // 14, the last of a full sign-in, then the error. It comes before "closed".
        QTest::newRow("lost") << 2 << QStringList({"state 15", "state 0", "error 14 3", "closed"});
    }
    // clang-format on

    void sessionEndedByService()
    {
        QFETCH(int, how);
        QFETCH(QStringList, expected);

        SigninFixture f;
        QPointer<SessionManagerBase> session = f.signedIn();
        QVERIFY(session);
        SessionManagerBase* const ended = session;
        QSignalSpy forced(session, &SessionManagerBase::forceLogout);
        QSignalSpy refused(session, &SessionManagerBase::vekAuthorizationFailed);
        // A receiver like the application's sign-out, connected after the client.
        int stateSeen = -1;
        // Reads the state while the signal is being delivered. The client connected earlier and so
        // has reacted first, which is why SigningOut is expected; the initial -1 would show that
        // the receiver was never called.
        auto seeState = [&] { stateSeen = int(session->state()); };
        connect(session, &SessionManagerBase::forceLogout, this, seeState);
        connect(session, &SessionManagerBase::vekAuthorizationFailed, this, seeState);

        Orq::Simulation::Service* service = f.client->service();
        if (how == 0)
            service->forceLogout();
        else if (how == 1)
            service->failVekAuthorization();
        else
            service->loseSession(SessionManagerBase::ServerConnectionFailed);
        // Each driver must send its own signal once and not the other's; a lost session sends
        // neither.
        QCOMPARE(forced.size(), how == 0 ? 1 : 0);
        QCOMPARE(refused.size(), how == 1 ? 1 : 0);
        // Without either signal seeState never runs for a lost session, so there is no state to
        // compare.
        if (how != 2)
            QCOMPARE(stateSeen, int(SessionManagerBase::SigningOut));
        // Checked without waiting: the client must have dropped the session within the driver's
        // call.
        QVERIFY(!f.client->currentSession());

        QTRY_VERIFY(f.record.contains("closed"));
        QCOMPARE(f.record, expected);
        QCOMPARE(f.lastSession, ended);
        QTRY_VERIFY(session.isNull());

        // The drivers have no session left to act on.
        service->forceLogout();
        service->loseSession(SessionManagerBase::ServerUnavailable);
        // A mistaken reaction might be queued, so the queue is run before the record is compared
        // again.
        QVERIFY(TestSupport::queuedCallsRan());
        QCOMPARE(f.record, expected);
    }

    // clang-format off
    void demoAccounts_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("generatedContacts");
        QTest::newRow("alice") << "alice" << 0;
        QTest::newRow("bob") << "bob" << 0;
        // The default size, which holds while QUORVANDEL_GENERATED_CONTACTS is unset; a value in
        // the environment of the test run would change it.
        QTest::newRow("carol, big directory") << "carol" << 5000;
    }
    // clang-format on

    void demoAccounts()
    {
        QFETCH(QString, user);
        QFETCH(int, generatedContacts);

        SigninFixture f;
        const Orq::Simulation::Account account
            = f.client->service()->account(user + QStringLiteral("@demo.quorvandel.example"));
        QCOMPARE(account.password, user);
        QCOMPARE(account.generatedContacts, generatedContacts);
        // Not made to fail. The mark is -1 and not 0, because 0 is an error the service can be
        // told to give, as with fail0 in signinErrors.
        QCOMPARE(account.failWithError, -1);
        for (int id : {10, 336, 131})
            QCOMPARE(account.configuration.value(id), QVariant(true));
        QCOMPARE(account.configuration.value(Config::TestCallNumbers).toList().value(0).toStringList().size(), 2);

        // The account's directory is the session's.
        SessionManagerBase* session = f.signedIn(user, user);
        QVERIFY(session);
        const int contacts = session->contactsManager()->contacts().size();
        // For alice and bob nothing is generated, so the comparison below holds for any size; this
        // check is the one that shows their directory isn't empty.
        QVERIFY(contacts > 0);
        QVERIFY(contacts >= generatedContacts);
    }

    // The generated directory's size comes from the environment, for benchmarks and trying the
    // program; a value that is not a size leaves the default.
    // clang-format off
    void generatedDirectoryFollowsTheEnvironment_data()
    {
        QTest::addColumn<QByteArrayList>("environment"); // contacts, groups, history, chat messages; empty: unset
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("unset") << QByteArrayList{{}, {}, {}, {}} << QList<int>{5000, 50, 10000, 1000};
        QTest::newRow("small") << QByteArrayList{"120", "7", "300", "40"} << QList<int>{120, 7, 300, 40};
        // Zero is a size like any other and must not be taken for a missing value.
        QTest::newRow("empty") << QByteArrayList{"0", "0", "0", "0"} << QList<int>{0, 0, 0, 0};
        // Each variable counts by itself: those left unset keep their default beside one that is
        // set.
        QTest::newRow("only contacts") << QByteArrayList{"40", {}, {}, {}} << QList<int>{40, 50, 10000, 1000};
        QTest::newRow("only chat messages") << QByteArrayList{"40", {}, {}, "1"} << QList<int>{40, 50, 10000, 1};
        // Four ways of not being a size: a word, a negative number, one too large for a 32-bit int
        // and an exponent form. Each falls back to its own default.
        QTest::newRow("not sizes") << QByteArrayList{"many", "-3", "99999999999", "1e3"}
                                   << QList<int>{5000, 50, 10000, 1000};
    }
    // clang-format on

    void generatedDirectoryFollowsTheEnvironment()
    {
        QFETCH(QByteArrayList, environment);
        QFETCH(QList<int>, sizes);
        // The order is that of the columns and of the sizes: contacts, groups, history, chat
        // messages.
        const char* const names[] = {"QUORVANDEL_GENERATED_CONTACTS", "QUORVANDEL_GENERATED_GROUPS",
            "QUORVANDEL_GENERATED_HISTORY", "QUORVANDEL_GENERATED_CHAT_MESSAGES"};
        for (int i = 0; i < 4; ++i) {
            // An empty entry removes the variable, so a value from the surrounding environment
            // can't slip into the row.
            if (environment.at(i).isEmpty())
                qunsetenv(names[i]);
            else
                qputenv(names[i], environment.at(i));
        }
        // Runs on every way out, a failed check included, so that later tests find the default
        // sizes.
        const auto restore = qScopeGuard([&names] {
            for (const char* name : names)
                qunsetenv(name);
        });

        // Made after the variables are set, so that they are in place whenever the service reads
        // them.
        SigninFixture f;
        const Orq::Simulation::Account account
            = f.client->service()->account(QStringLiteral("carol@demo.quorvandel.example"));
        QCOMPARE((QList<int>{account.generatedContacts, account.generatedGroups, account.generatedHistory,
                     account.generatedChatMessages}),
            sizes);

        SessionManagerBase* session = f.signedIn(QStringLiteral("carol"), QStringLiteral("carol"));
        QVERIFY(session);
        const auto contacts = session->contactsManager();
        // Exactly the size asked for, which shows that carol's directory holds generated people
        // and no others.
        QCOMPARE(contacts->contacts().size(), sizes.at(0));
        QCOMPARE(contacts->groups().size(), sizes.at(1));
        QCOMPARE(session->timelineData()->count(), sizes.at(2));
        // Every generated person can be found by the address and the number the directory gave them.
        const QRegularExpression number(QStringLiteral("^\\+1 555 2\\d{6}$"));
        // Numbers have the form +1 555 2 and six more digits, for example +1 555 2000042. Both
        // lookups must return this very object, so two people who shared an address or a number
        // would be found out here. With size 0 the loop doesn't run.
        for (Orq::Contacts::IContact* contact : contacts->contacts()) {
            QCOMPARE(contacts->getContactByJid(contact->imAddress()), contact);
            QVERIFY2(number.match(contact->phoneNumber()).hasMatch(), qPrintable(contact->phoneNumber()));
            QCOMPARE(contacts->getContactByJid(contact->phoneNumber()), contact);
        }
    }

    // A new chat with a person starts with the conversation the server keeps, all of it read; a
    // message that opens the chat comes after it and is the only unread one. Rooms start empty.
    // clang-format off
    void chatStartsWithTheRestoredConversation_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("opened by the user") << "open";
        QTest::newRow("opened by a message") << "message";
        QTest::newRow("chat room") << "room";
    }
    // clang-format on

    void chatStartsWithTheRestoredConversation()
    {
        QFETCH(QString, way);
        // Small, and unlike the default of 1000, so that the count also shows that the environment
        // was followed.
        const int restored = 7;
        qputenv("QUORVANDEL_GENERATED_CONTACTS", "3");
        qputenv("QUORVANDEL_GENERATED_CHAT_MESSAGES", QByteArray::number(restored));
        // Also runs on the early return of the room row and after a failed check.
        const auto restore = qScopeGuard([] {
            qunsetenv("QUORVANDEL_GENERATED_CONTACTS");
            qunsetenv("QUORVANDEL_GENERATED_CHAT_MESSAGES");
        });
        SigninFixture f;
        SessionManagerBase* session = f.signedIn(QStringLiteral("carol"), QStringLiteral("carol"));
        QVERIFY(session);
        // constLast() needs a non-empty list, which the three generated contacts provide.
        const QString peer = session->contactsManager()->contacts().constLast()->imAddress();
        auto* comms = session->commsSessionController();
        // Taken before the chat exists: restored messages must be older than this, which tells
        // them from anything written now.
        const QDateTime before = QDateTime::currentDateTime();
        if (way == QLatin1String("open"))
            comms->createChat(peer);
        else if (way == QLatin1String("message"))
            comms->simulateIncomingChat(peer, QStringLiteral("hello again"));
        else
            comms->simulateIncomingRoomChat(QStringLiteral("room@conference.demo.quorvandel.example"),
                QStringLiteral("Plans"), peer, QStringLiteral("hello room"));
        // Whichever way the chat began, it must have made exactly one session, which the next line
        // then takes.
        QCOMPARE(comms->sessions().size(), 1);
        Orq::Models::ChatModel* chat = comms->sessions().constFirst()->getChat()->getChatModel();
        const QVector<Orq::Data::Message::Data> messages = chat->getMessages();

        // With 7 restored messages that is 7 for a chat the user opens, 8 for one opened by a
        // message and 1 for a room, which has its own first message alone.
        const int expected = way == QLatin1String("room") ? 1
            : way == QLatin1String("message")             ? restored + 1
                                                          : restored;
        QCOMPARE(messages.size(), expected);
        // The restored messages count as read in each case, so the one that has just arrived is
        // all that can be unread.
        QCOMPARE(chat->getUnreadMessageCount(), way == QLatin1String("open") ? 0 : 1);
        // A room has a single message, so the loop below would index past the end of its list.
        if (way == QLatin1String("room"))
            return;
        for (int i = 0; i < restored; ++i) {
            const Orq::Data::Message::Data& message = messages.at(i);
            QVERIFY2(message.localTime < before, qPrintable(message.localTime.toString(Qt::ISODate)));
            // Strictly ascending times: two equal ones fail as well. The test for i == 0 keeps
            // at(i - 1) from being called with -1.
            QVERIFY(i == 0 || messages.at(i - 1).utcTime < message.utcTime);
            QVERIFY(!message.text.isEmpty());
            // An incoming message names the peer as its sender, and one the user wrote leaves the
            // sender empty.
            QCOMPARE(message.sender, message.direction == Orq::Data::Message::Incoming ? peer : QString());
        }
        // The restored conversation ends with the peer's words, at index 6 of 7. In the row opened
        // by a message the new one follows at index 7.
        QCOMPARE(messages.at(restored - 1).direction, int(Orq::Data::Message::Incoming));
        if (way == QLatin1String("message"))
            QCOMPARE(messages.constLast().text, QStringLiteral("hello again"));
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestSignin)
#include "tst_signin.moc"
