// However a session ends, the user meets the sign-in form again, usable: the user name and the
// remembered password are filled in, and Return signs in again. The user signs in with the form's
// keys each time, and the session ends as the service or the user ends it.
#include "../../common/eventplaying.h"
#include "../../common/loginform.h"
#include "../../common/menuwalk.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>

#include <QAction>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

using TestSupport::Demo::app;
using TestSupport::Login::formItem;
using TestSupport::Login::typeInto;
using Ending = std::function<bool()>;

// Asked afresh at every use rather than kept in a variable, since the application may have no
// login window to give while a session is open.
QML::LoginWindow* login()
{
    return app()->loginWindow();
}

// The form shows, as the user meets it after a session: signed out, nothing in progress.
bool formShown()
{
    // Window and form item are both tested for null in the chain before anything is read from
    // them, so that this can be polled while the window is still being brought back.
    QQuickItem* form = formItem("form");
    return login() && login()->isVisible() && login()->loginState() == QML::LoginWindow::SignedOut && form
        && form->isVisible();
}

bool activated()
{
    // The call merely asks the window system for the keyboard. The result comes from the wait, and
    // a Return pressed before it is true could miss the form.
    login()->requestActivate();
    return QTest::qWaitForWindowActive(login());
}

// True once the session operates under the full address of the typed name. For alice the main
// window must be visible too; henry's session has none, so for him that part is skipped.
bool sessionOpen(const QString& user)
{
    const Orq::Sessions::SessionManagerBase* session = app()->client()->currentSession();
    return session && session->state() == Orq::Sessions::SessionManagerBase::Operating
        && session->userName() == TestSupport::Demo::address(user)
        && (user == QLatin1String("henry") || (app()->getMainWindow() && app()->getMainWindow()->isVisible()));
}

bool playLines(const QString& lines)
{
    // One event per line: the row with the network error passes two, parted by a line break.
    return TestSupport::Events::play(lines);
}

// File › Sign Out of the main window, with the mouse.
bool signOutFromTheMenu()
{
    QML::MainWindow* main = app()->getMainWindow();
    // Each step down from the main window to the entry is null when the one before it is, so a
    // missing window or menu ends as false and the row fails at its check.
    Utils::Menu::MenuItem* top
        = main ? main->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EFileOrAppName) : nullptr;
    Utils::Menu::MenuItem* signOut = top ? TestSupport::findShown(top->getMenuModel(),
                                         Utils::MenuBar::WindowContext::EMainWindow, QStringLiteral("&Sign Out"))
                                         : nullptr;
    return signOut && TestSupport::clickBarEntry(main, signOut);
}

// A session without a main window: a second start of the program brings the login window, whose
// button signs out.
bool signOutFromTheLoginWindow()
{
    // The window must first be gone or hidden after the sign-in. Otherwise the wait further down
    // could be met by the window the user has just signed in with, not by the one that the message
    // brings.
    if (!QTest::qWaitFor([] { return !login() || !login()->isVisible(); }))
        return false;
    app()->onMessageReceived(QStringLiteral("activate!"));
    QQuickItem* button = nullptr;
    // The button is looked up anew at each poll and left in the outer variable, which the text
    // check and the click use after the wait. The text is compared because the click is meant for
    // the item only while it reads "Sign Out".
    return QTest::qWaitFor([&button] {
        button = formItem("cancelButton");
        return login()->isVisible() && login()->loginState() == QML::LoginWindow::SignedIn && button
            && button->isVisible();
    }) && button->property("text").toString() == QLatin1String("Sign Out")
        && TestSupport::click(login(), button);
}

} // namespace

class TestSessionEndRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;
    // Holds the events file for as long as the test object lives; the directory is removed with
    // it.
    QTemporaryDir m_Events;

private slots:
    void initTestCase()
    {
        // Comes before initialize(), so that the application already starts with the test's own
        // events file in place.
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
        QVERIFY(app()->initialize());
        // Takes the pause out of the simulated service's steps, which keeps the waits of the rows
        // short.
        app()->client()->service()->setStepDelay(0);
        QVERIFY(login() && QTest::qWaitForWindowExposed(login()));
    }

    // Runs after each row, a failed one too. A row that passes ends signed in, so the session is
    // closed here and the next row starts from the form again.
    void cleanup()
    {
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok, QDialogButtonBox::Ok});
        // A row that failed early may have left no session, and then there is nothing to sign out
        // from.
        if (app()->client()->currentSession())
            app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!app()->client()->currentSession() && formShown(), TestSupport::Demo::KSlowStepMs);
        QTRY_VERIFY(TestSupport::openMessageBoxes().isEmpty());
    }

    void formBackAfterTheSession_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<Ending>("ending");
        // The boxes that explain the end, each answered with OK.
        QTest::addColumn<QStringList>("boxes");
        // The password stays filled in (the service did not refuse it).
        QTest::addColumn<bool>("passwordKept");
        // The box the first sign-in again meets, or none: the sign-in after it succeeds.
        QTest::addColumn<QString>("retryBox");

        const QString alice = QStringLiteral("alice");
        QTest::newRow("session lost") << alice << Ending([] { return playLines(QStringLiteral("0 losesession")); })
                                      << QStringList{QStringLiteral("Connection Error")} << true << QString();
        QTest::newRow("session lost as the server failed")
            << alice << Ending([] { return playLines(QStringLiteral("0 losesession 3")); })
            << QStringList{QStringLiteral("Connection Error")} << true << QString();
        QTest::newRow("session lost, the password refused")
            << alice << Ending([] { return playLines(QStringLiteral("0 losesession 2")); })
            << QStringList{QStringLiteral("Invalid User")} << false << QString();
        QTest::newRow("authentication failure")
            << alice << Ending([] { return playLines(QStringLiteral("0 authfail")); })
            << QStringList{QStringLiteral("Signed Out")} << true << QString();
        QTest::newRow("forced sign-out") << alice << Ending([] { return playLines(QStringLiteral("0 forcelogout")); })
                                         << QStringList{QStringLiteral("Forced Logout")} << true << QString();
        // Both events are played during the session: the error is set up first and waits for the
        // next sign-in, then the forced sign-out ends the session. The first Return therefore
        // meets "Connection Error" and the second one succeeds.
        QTest::newRow("network error at the next sign-in")
            << alice << Ending([] { return playLines(QStringLiteral("0 signinerror 1\n0 forcelogout")); })
            << QStringList{QStringLiteral("Forced Logout")} << true << QStringLiteral("Connection Error");
        QTest::newRow("sign-out from the main window, the login window kept hidden")
            << alice << Ending(signOutFromTheMenu) << QStringList() << true << QString();
        QTest::newRow("sign-out from the login window of a session without main window")
            << QStringLiteral("henry") << Ending(signOutFromTheLoginWindow) << QStringList() << true << QString();
    }

    void formBackAfterTheSession()
    {
        QFETCH(QString, user);
        QFETCH(Ending, ending);
        QFETCH(QStringList, boxes);
        QFETCH(bool, passwordKept);
        QFETCH(QString, retryBox);

        QTRY_VERIFY(formShown());
        // The demo users' passwords equal their names, so one value fills both fields.
        QVERIFY(typeInto("usernameBox", "editText", user));
        QVERIFY(typeInto("passwordField", "text", user));
        QQuickItem* remember = formItem("rememberPasswordBox");
        QVERIFY(remember);
        // A click toggles the box, and it may still be checked from an earlier row, so it is
        // clicked only when unchecked.
        if (!remember->property("checked").toBool())
            QVERIFY(TestSupport::click(login(), remember));
        QVERIFY(login()->rememberPasswordChecked());
        QTest::keyClick(login(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(sessionOpen(user), TestSupport::Demo::KSlowStepMs);

        {
            // Made before the session ends, so that a box opened during the ending finds its
            // answer. The block closes before the retry below, which sets up an answerer of its
            // own.
            TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok, QDialogButtonBox::Ok});
            QVERIFY(ending());
            QTRY_VERIFY_WITH_TIMEOUT(!app()->client()->currentSession() && formShown(), TestSupport::Demo::KSlowStepMs);
            // Each title must turn up among the boxes seen, in whatever order; a row with an empty
            // list asks for none.
            for (const QString& box : qAsConst(boxes))
                QTRY_VERIFY2(std::any_of(answerer.seen().cbegin(), answerer.seen().cend(),
                                 [&box](const TestSupport::SeenBox& seen) { return seen.title == box; }),
                    qPrintable(box));
            QTRY_VERIFY(TestSupport::openMessageBoxes().isEmpty());
        }

        // The form as the user left it, ready for Return once the window system hands the keyboard back
        // to it, as it does when the box goes.
        QVERIFY(formShown());
        QVERIFY(activated());
        QCOMPARE(formItem("usernameBox")->property("editText").toString(), user);
        // The remembered password is the user's name, as typed above. For "session lost, the
        // password refused" the field must be empty, and it is typed again before Return.
        QCOMPARE(formItem("passwordField")->property("text").toString(), passwordKept ? user : QString());
        if (!passwordKept)
            QVERIFY(typeInto("passwordField", "text", user));
        QVERIFY(formItem("signInButton")->isEnabled());

        if (!retryBox.isEmpty()) {
            TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
            QTest::keyClick(login(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!answerer.seen().isEmpty(), TestSupport::Demo::KSlowStepMs);
            // The title of the first box decides, here "Connection Error" after the forced
            // sign-out.
            QCOMPARE(answerer.seen().constFirst().title, retryBox);
            QTRY_VERIFY(formShown() && TestSupport::openMessageBoxes().isEmpty());
            // A sign-in that failed on the network must not cost the user the typed password.
            QCOMPARE(formItem("passwordField")->property("text").toString(), user);
            // The message box took the keyboard, so the form has to be active again before the
            // next Return.
            QVERIFY(activated());
        }
        QTest::keyClick(login(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(sessionOpen(user), TestSupport::Demo::KSlowStepMs);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestSessionEndRoad)
#include "tst_sessionendroad.moc"
