/*
 * Runs a password change from the popup through the client to the simulated service and back, and
 * checks where the new password ends up. wire() connects the popup with the client, the
 * credentials manager and, for a reminder in a session, the session's credentials control. Each
 * run signs in, announces an expired password, sends the form, lets the service answer or fail,
 * and closes the popup. Only then are the client's outcome and the expiry notice compared, since
 * closing is what reports them. A second test calls the client directly to see when a postponement
 * is time-stamped.
 */
#include "testmain.h"

#include "../../platform/platform/tst_signin_fixture.h"
#include "popup_fixture.h"

#include <Orq/Client.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Vek/VekCredentialsControl.h>

using namespace TestSupport;
using Orq::Utils::Credentials::CredentialsManager;
using Orq::Utils::Credentials::VEK;

namespace {

// Sign-in and the credentials store use the short name "alice", while the service keeps the
// account under this full one.
const QString KAccount = QStringLiteral("alice@demo.quorvandel.example");

// The connections the application makes between the popup, the client, the credentials manager
// and the session's credentials control.
void wire(Popup* popup, Orq::Client* client, Orq::Sessions::SessionManagerBase* session)
{
    CredentialsManager* manager = client->getCredentialsManager();
    // The store learns a new password by this connection alone.
    QObject::connect(popup, &Popup::saveCredentials, manager, &CredentialsManager::addCredentials);
    QObject::connect(popup, &Popup::sendCredentials, client, &Orq::Client::sendCredentials);
    QObject::connect(popup, QOverload<bool>::of(&Popup::pwdUpdateFailedOrCancelled), client,
        QOverload<bool>::of(&Orq::Client::pwdUpdateFailedOrCancelled));
    QObject::connect(popup, &Popup::pwdUpdateSuccessful, client, &Orq::Client::pwdUpdateSuccessful);
    QObject::connect(client, &Orq::Client::passwordChangeResult, popup, &Popup::passwordChangeResult);
    QObject::connect(client, &Orq::Client::pwdUpdateNetworkError, popup, &Popup::pwdUpdateNetworkError);
    // During sign-in the caller passes null, so a dismissed notice has no receiver and nothing is
    // stamped.
    if (session) {
        Orq::Vek::VekCredentialsControl* control = session->credentialsControl();
        QObject::connect(popup, &Popup::expiryNotifyCancelled, control,
            &Orq::Vek::VekCredentialsControl::storeNotificationCancelledTimeStamp);
        // Slots run in the order they were connected: the time stamp is stored first, then the
        // notice is removed.
        QObject::connect(
            popup, &Popup::expiryNotifyCancelled, control, &Orq::Vek::VekCredentialsControl::removeExpiryNotification);
    }
}

} // namespace

class TestPasswordFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The settings must point to the temporary folder before a popup reads or writes the
        // remember-password choice, or the tests would touch the user's own.
        QVERIFY(m_Folder.isValid());
        Orq::Settings::setPath(Orq::Settings::ApplicationSettings, m_Folder.path());
    }

    void changeThroughTheClient_data()
    {
        QTest::addColumn<bool>("inSession");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("clientOutcome");
        QTest::addColumn<bool>("noticeDismissed");
        QTest::newRow("reminder, changed") << true << "success" << 0 << false;
        // The one row that dismisses the notice: a refused change is closed by the title bar,
        // which in a session stamps the time and removes the notice.
        QTest::newRow("reminder, refused") << true << "refusal" << 0 << true;
        QTest::newRow("reminder, network down") << true << "network" << 0 << false;
        // Only the sign-in rows expect a client outcome of 1 or -1. In a session the popup reports
        // its end to the credentials control, so the client stays at 0.
        QTest::newRow("sign-in, changed") << false << "success" << 1 << false;
        QTest::newRow("sign-in, refused") << false << "refusal" << -1 << false;
        QTest::newRow("sign-in, network down") << false << "network" << -1 << false;
    }

    void changeThroughTheClient()
    {
        QFETCH(bool, inSession);
        QFETCH(QString, answer);
        // Fresh stores for each row keep a password saved by one from being found by the next.
        // Declared before the fixture, the folder also outlives the client that uses it.
        QTemporaryDir stores;
        SigninFixture f;
        QVERIFY(f.client->Initialize(stores.filePath("credentials_encrypted.db"), stores.filePath("credentials.dat")));
        CredentialsManager* manager = f.client->getCredentialsManager();
        manager->setSavePassword(true);
        Orq::Sessions::SessionManagerBase* session = f.signedIn("alice", "alice");
        QVERIFY(session);
        Orq::Simulation::Service* service = f.client->service();
        Orq::Vek::VekCredentialsControl* control = session->credentialsControl();

        QSignalSpy needed(f.client.data(), &Orq::Client::credentialsUpdateNeeded);
        // The -3 has to travel through the signal, the client's credentials and the popup's text,
        // where it reads "3 day(s) ago".
        service->announcePasswordExpiry(-3);
        QCOMPARE(needed.count(), 1);
        QCOMPARE(needed.at(0).at(0).toInt(), -3);
        QCOMPARE(f.client->getUserCredentials().getCredentials(VEK).getPasswordExpiryDays(), -3);
        QVERIFY(control->hasExpiryNotification());

        // Allocated with new because the popup deletes itself on closing; the QPointer turns null
        // when that happens.
        QPointer<Popup> popup = new Popup(f.client->getUserCredentials(), VEK, inSession, false, nullptr);
        wire(popup, f.client.data(), inSession ? session : nullptr);
        popup->showPasswordExpired();
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(part<QLabel>(popup, "textLabel")->text(),
            QString("Your password expired 3 day(s) ago. Please update your password."));

        if (answer == "network")
            service->setNetworkAvailable(false);
        fill(popup, "alice", "Fresh2", "Fresh2");
        button(popup, QDialogButtonBox::Ok)->click();
        // The popup is sending right after the click even with the network down, since the error
        // arrives later. That is why the network branch below waits and the other compares at
        // once.
        QCOMPARE(popup->state(), Popup::Sending);
        QCOMPARE(service->lastPasswordChange().userName, KAccount);
        QCOMPARE(service->lastPasswordChange().currentPassword, QString("alice"));
        QCOMPARE(service->lastPasswordChange().newPassword, QString("Fresh2"));

        if (answer == "network") {
            QTRY_COMPARE(popup->state(), Popup::NetworkError);
        } else {
            QCOMPARE(service->pendingPasswordChanges(), 1);
            QVERIFY(service->answerPasswordChange(
                answer == "success", Orq::Vek::VekErrorInfo{"Password was used before", 1204}));
            QCOMPARE(popup->state(), answer == "success" ? Popup::Succeeded : Popup::Failed);
        }
        QCOMPARE(service->pendingPasswordChanges(), 0);
        // Nothing may be left to answer, whether the request was answered or failed, so another
        // answer is turned down.
        QVERIFY(!service->answerPasswordChange(true));

        // The new password lives on in the client, the service and the store; any other outcome leaves the old one.
        const QString expected = answer == "success" ? "Fresh2" : "alice";
        QCOMPARE(f.client->getUserCredentials().getCredentials(VEK).getPassword(), expected);
        QCOMPARE(service->account(KAccount).password, expected);
        Orq::Utils::Credentials::UserCredentials stored;
        // Signing in stores nothing by itself, even with saving on: an entry is found only after a
        // successful change.
        QCOMPARE(manager->getCredentials("alice", stored), answer == "success");
        if (answer == "success")
            QCOMPARE(stored.getCredentials(VEK).getPassword(), QString("Fresh2"));

        // After a refusal Ok leads back to the form instead of closing, so the title bar is used
        // there.
        if (popup->state() == Popup::Failed)
            closeByTitleBar(popup);
        else
            button(popup, QDialogButtonBox::Ok)->click();
        QVERIFY(deleted(popup));
        QTEST(f.client->passwordUpdateOutcome(), "clientOutcome");
        QFETCH(bool, noticeDismissed);
        // A changed password no longer expires: its notice goes with the change.
        QCOMPARE(control->hasExpiryNotification(), !noticeDismissed && answer != "success");
        QCOMPARE(control->notificationCancelledTimeStamp().isValid(), noticeDismissed);
    }

    // Postponing the reminder is the client's to record, and only when asked.
    void cancelledUpdateStoresTheTimeStampOnRequest_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<bool>("stamped");
        QTest::newRow("without argument") << 0 << false;
        QTest::newRow("false") << 1 << false;
        QTest::newRow("true") << 2 << true;
    }

    void cancelledUpdateStoresTheTimeStampOnRequest()
    {
        QFETCH(int, call);
        SigninFixture f;
        Orq::Sessions::SessionManagerBase* session = f.signedIn();
        QVERIFY(session);
        const QDateTime before = QDateTime::currentDateTimeUtc();
        // 0 picks the overload without argument, 1 passes false and 2 passes true.
        if (call == 0)
            f.client->pwdUpdateFailedOrCancelled();
        else
            f.client->pwdUpdateFailedOrCancelled(call == 2);
        // All three calls count as a failed update for the client; only the time stamp differs.
        QCOMPARE(f.client->passwordUpdateOutcome(), -1);
        const QDateTime stamp = session->credentialsControl()->notificationCancelledTimeStamp();
        QTEST(stamp.isValid(), "stamped");
        // The second of leeway lets a stamp cut to whole seconds pass.
        if (stamp.isValid())
            QVERIFY(stamp >= before.addSecs(-1) && stamp <= QDateTime::currentDateTimeUtc());
    }

private:
    QTemporaryDir m_Folder;
};

SOFTPHONE_TEST_MAIN_GUI(TestPasswordFlow)
#include "tst_passwordflow.moc"

#include <QDateTime>
#include <QPointer>
#include <QTemporaryDir>
