// Signing in to the simulated service and back out, through the application object.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/testmain.h"

#include "Dialogs/password_change_notification.h"
#include "Providers/factory.h"
#include "Providers/menu_action_provider.h"
#include "Providers/profile_picture_helper.h"
#include "Utils/Settings/settings_model.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

using TestSupport::Demo::app;

// Follows the running application's own client to its simulated service, so a step taken here acts
// on the service the application itself talks to. The chain is followed unchecked, so it is for
// use after app()->initialize(), as in initTestCase().
Orq::Simulation::Service* service()
{
    return app()->client()->service();
}

// Goes through the application's own provider, so triggering the result takes the same road as
// choosing the entry in the menu.
QAction* appAction(int id)
{
    return app()->getMenuActionProvider()->getAction(id);
}

// Finds the role number by searching the model's role names backwards, from "displayName" to its
// number, with -1 when the model has no such role. Only top-level rows are looked at, in column 0,
// and the name must match exactly.
bool modelHasName(const QAbstractItemModel* model, const QString& name)
{
    const int role = model->roleNames().key("displayName", -1);
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(role).toString() == name)
            return true;
    }
    return false;
}

} // namespace

// The tests share one application object, initialized once in initTestCase(), and Qt Test runs the
// slots in the order they are declared. So a test that signs in has to end with the session gone
// and the login window back, through signOut() or because the service ended the session, or the
// next sign-in starts from the wrong state.
class TestSession : public QObject
{
    Q_OBJECT

private:
    // Built together with the test object, so it exists before the first slot runs.
    QML::Style m_Style;

    // Returns with the main window visible, which tests need before they reach for its root object
    // or engine. The wait is there because the window may appear only after some turns of the
    // event loop.
    void signInAsAlice()
    {
        QVERIFY(TestSupport::Demo::signInAgain());
        QTRY_VERIFY(app()->getMainWindow()->isVisible());
    }

    // Uses the menu's action rather than a direct call, then waits for the session to go and for
    // the login window to show. Callers can check what sign-out removed without waiting again.
    void signOut()
    {
        appAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->currentSession());
        // The pointer is tested first because there may be no login window yet on the early tries.
        QTRY_VERIFY(app()->loginWindow() && app()->loginWindow()->isVisible());
    }

private slots:
    // The log is started before the application is initialized, and the service is reached only
    // after that, since service() needs the client. The step delay of 0 holds for the tests that
    // follow; nothing in this class raises it again.
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(app()->initialize());
        service()->setStepDelay(0);
    }

    // The last column is the value the flag must hold after the call: true only where the typed
    // name has no "@" at all.
    void signinUserName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("defaultDomain");
        QTest::newRow("plain") << "alice"
                               << "alice" << true;
        QTest::newRow("with domain") << "bob@example.org"
                                     << "bob@example.org" << false;
        // Only the part between the first and second "@" counts as the domain, so "@more" is cut
        // off.
        QTest::newRow("second at dropped") << "bob@example.org@more"
                                           << "bob@example.org" << false;
        // An empty domain leaves the bare name "bob", yet the "@" was typed, so the default domain
        // is still not asked for.
        QTest::newRow("trailing at") << "bob@"
                                     << "bob" << false;
        // Only the domain is lowered; "Bob" keeps its capital.
        QTest::newRow("domain case") << "Bob@Example.ORG"
                                     << "Bob@example.org" << false;
    }

    void signinUserName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(bool, defaultDomain);
        // Starts as the opposite of the expected value, so the compare below passes only if
        // signinUserName() really writes the flag. For "alice" it starts false and must come back
        // true.
        bool flag = !defaultDomain;
        QCOMPARE(Application::signinUserName(typed, &flag), expected);
        QCOMPARE(flag, defaultDomain);
    }

    void signInShowsTheContactsAndSignOutReturnsToLogin()
    {
        signInAsAlice();
        QVERIFY(!app()->loginWindow());
        QVERIFY(app()->currentSession());
        QVERIFY(app()->providersFactory());

        // The contact list the window shows holds the service's people.
        QObject* root = app()->getMainWindow()->rootObject();
        QVERIFY(root);
        // A missing property or one of another type both end as null here, so the one check below
        // covers both.
        auto* contacts = qobject_cast<QAbstractItemModel*>(
            qvariant_cast<QObject*>(qmlContext(root)->contextProperty("contactModel")));
        QVERIFY(contacts);
        // The list may fill after the window shows, so the names are compared only once it holds
        // more than ten rows.
        QTRY_VERIFY(contacts->rowCount() > 10);
        // Borrowed from the session, so it must not be used after signOut() below.
        const Orq::Contacts::Contacts* store = app()->currentSession()->contactsManager().data();
        QVERIFY(store && !store->contacts().isEmpty());
        QVERIFY(modelHasName(contacts, store->contacts().first()->displayName()));

        // A communication an add-in asks for shows its controls under the "api" policy only then.
        QVERIFY(!app()->matchesShowPolicy("api"));
        // The flag is set only for the two checks that follow and cleared again, so the rest of
        // the test runs as in an ordinary session. The second check shows that the policy name is
        // case-sensitive.
        app()->currentSession()->commsSessionController()->setApiInitiatingCommunication(true);
        QVERIFY(app()->matchesShowPolicy("api"));
        QVERIFY(!app()->matchesShowPolicy("API"));
        app()->currentSession()->commsSessionController()->setApiInitiatingCommunication(false);

        // A second start of the program brings the hidden main window back.
        app()->getMainWindow()->hide();
        app()->onMessageReceived("ACTIVATE!");
        QTRY_VERIFY(app()->getMainWindow()->isVisible());

        // The application's menu reaches the session: the photo switch lands in the factory's helper.
        QAction* photos = appAction(Providers::ActionShowProfilePhotos);
        // trigger() flips the check mark only on a checkable action. Starting from checked, the
        // first trigger makes it unchecked and the helper must say false; the second makes it
        // checked again and the helper must say true, so the test leaves the photos on.
        photos->setCheckable(true);
        photos->setChecked(true);
        photos->trigger();
        QCOMPARE(app()->providersFactory()->getProfilePictureHelper()->showProfilePictures(), false);
        photos->trigger();
        QCOMPARE(app()->providersFactory()->getProfilePictureHelper()->showProfilePictures(), true);

        signOut();
        // The main window and the providers factory belong to the signed-in state, so both must be
        // gone by the time signOut() has finished waiting.
        QVERIFY(!app()->getMainWindow());
        QVERIFY(!app()->providersFactory());
    }

    // Each row gives what is typed, the box expected and a piece of a log record with its level.
    // The record column is only a part of the text, so the state that follows "State=" doesn't
    // matter.
    void failedSignInShowsItsBox_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The record that says why, and its level.
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("record");
        const QString auth = "Authentication failed";
        const QString invalidServer = "The server address is not valid. Enter a host name or an http(s) address of "
                                      "the server, or leave the field empty for the default server.";
        const QString sessionError = "Session error. State=";
        QTest::newRow("wrong password") << "alice"
                                        << "Wr0ngPass#1"
                                        << ""
                                        << "Invalid User" << auth << 4 << sessionError;
        QTest::newRow("unknown account") << "nobody"
                                         << "Qq7-unknown"
                                         << ""
                                         << "Invalid User" << auth << 4 << sessionError;
        // An empty name is no special case: it ends in the same box as a wrong password.
        QTest::newRow("empty name") << ""
                                    << "Em9-empty"
                                    << ""
                                    << "Invalid User" << auth << 4 << sessionError;
        // Named as what it is: no network would help.
        QTest::newRow("unparsable server")
            << "alice"
            << "alice"
            << "http://exa mple:99999"
            << "Invalid Server Address" << invalidServer << 3 << "the server address is not valid";
    }

    void failedSignInShowsItsBox()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, server);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, level);
        QFETCH(QString, record);
        // Both settings are switched on first, so finding them off later proves that the failed
        // sign-in cleared them.
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue("login/savepassword", true);
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue("login/autologin", true);
        // The log watch and the answerer must exist before signin(), so that they catch the
        // records and the box it causes.
        TestSupport::LogWatch log;
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        app()->signin(user, password, server);
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, title);
        QCOMPARE(answerer.seen().first().text, text);
        // A failed sign-in leaves neither a session nor a main window; the user stays at the login
        // window.
        QVERIFY(!app()->currentSession());
        QVERIFY(!app()->getMainWindow());
        QVERIFY(app()->loginWindow());
        const bool authError = title == QLatin1String("Invalid User");
        // Only a rejected name or password has to clear the stored choices. For the bad address
        // the test makes no claim about them.
        if (authError) {
            QVERIFY(!Orq::Settings(Orq::Settings::ApplicationSettings).value("login/autologin").toBool());
            QVERIFY(!Orq::Settings(Orq::Settings::ApplicationSettings).value("login/savepassword").toBool());
        }
        QVERIFY(log.texts(level).join('\n').contains(record));
        // Goes through the records of every level, because the password must appear in none.
        // "alice" is exempt since it is also the user name, which a record may contain.
        for (const QString& line : log.texts())
            QVERIFY2(!line.contains(password) || password == QLatin1String("alice"), qPrintable(line));
    }

    // The service ends the session here, so there is no signOut(); the test waits for the same end
    // state itself, which the next test starts from.
    void lostSessionTakesTheErrorRoad()
    {
        signInAsAlice();
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        service()->loseSession(Orq::Sessions::SessionManagerBase::ServerConnectionFailed);
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QString("Connection Error"));
        QTRY_VERIFY(!app()->currentSession());
        QTRY_VERIFY(app()->loginWindow() && app()->loginWindow()->isVisible());
        QVERIFY(!app()->getMainWindow());
    }

    // Like a lost session, this ends at the login window without signOut(), but the box has its
    // own title and its text must name the application.
    void forcedLogoutExplainsItself()
    {
        signInAsAlice();
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        service()->forceLogout();
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QString("Forced Logout"));
        QVERIFY(answerer.seen().first().text.contains(QCoreApplication::applicationName()));
        QTRY_VERIFY(!app()->currentSession());
        QVERIFY(!app()->getMainWindow());
        QTRY_VERIFY(app()->loginWindow() && app()->loginWindow()->isVisible());
    }

    void passwordExpiryOpensOnePopup()
    {
        signInAsAlice();
        // Searches the top-level widgets anew at each call, so the retrying compare can see a
        // popup that opens later.
        const auto popups = [] {
            QList<Dialogs::PasswordChangeNotification*> found;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* popup = qobject_cast<Dialogs::PasswordChangeNotification*>(widget))
                    found << popup;
            }
            return found;
        };
        app()->checkIfPasswordUpdateNeeded(-1);
        QTRY_COMPARE(popups().size(), 1);
        // The guarded pointer turns null when the widget is destroyed, which lets the end of the
        // test tell a deleted popup from one that is merely hidden.
        QPointer<QWidget> fields = popups().first()->findChild<QWidget*>("inputWidget");
        QTRY_VERIFY(fields && fields->isVisible());
        // A second request only raises the open popup, which keeps its expired form.
        app()->checkIfPasswordUpdateNeeded(5);
        QCOMPARE(popups().size(), 1);
        QVERIFY(fields->isVisible());
        popups().first()->close();
        QTRY_VERIFY(fields.isNull());
        signOut();
    }

    void preferencesOpenInTheMainWindow()
    {
        signInAsAlice();
        // Attached before the preferences open, so that warnings raised while their page loads are
        // collected. It needs the main window's engine, which exists only after signing in.
        TestSupport::QmlMessages warnings(app()->getMainWindow()->engine());
        app()->openPreferences(Utils::Settings::SettingsPageType::Advanced);
        QObject* root = app()->getMainWindow()->rootObject();
        QObject* view = root->findChild<QObject*>("activeView");
        QVERIFY(view);
        // The loader is looked up only after the view has changed state, and the page counts as
        // open only when that loader is ready.
        QTRY_COMPARE(view->property("state").toString(), QString("settingsView"));
        QObject* loader = root->findChild<QObject*>("settingsView");
        QVERIFY(loader);
        QTRY_COMPARE(loader->property("status").toInt(), 1); // Loader.Ready
        QCOMPARE(app()->settingsModel()->activePageType(), int(Utils::Settings::SettingsPageType::Advanced));
        QCOMPARE(warnings.seen(), QStringList());
        signOut();
    }

    void signInAgainAfterSignOutBuildsNewSessionObjects()
    {
        signInAsAlice();
        // Tracks the first window through its destruction. Comparing addresses with the second
        // window would prove nothing, since a new object may get the old one's address.
        QPointer<QML::MainWindow> first = app()->getMainWindow();
        signOut();
        QTRY_VERIFY(first.isNull());
        signInAsAlice();
        QVERIFY(app()->getMainWindow() != nullptr);
        signOut();
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSession)
#include "tst_session.moc"
