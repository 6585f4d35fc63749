// The server address of the login window, from the user's typing to the next sign-in: a malformed
// address is named as such, and the address the login window offers after a sign-out is the one that
// signed in last.
#include "../../common/demosession.h"
#include "../../common/loginform.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>

#include <QAction>
#include <QQuickItem>
#include <QTest>

namespace {

using TestSupport::Demo::app;

using TestSupport::Login::formItem;
using TestSupport::Login::typeInto;

struct Outcome
{
    bool signedIn = false;
    QList<TestSupport::SeenBox> boxes;
};

// Signs alice in through the login window with the server address typed; the outcome once the main
// window or a message box is there.
Outcome signInThroughTheWindow(const QString& server)
{
    Outcome outcome;
    QML::LoginWindow* window = app()->loginWindow();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return outcome;
    if (!typeInto("usernameBox", "editText", QStringLiteral("alice"))
        || !typeInto("passwordField", "text", QStringLiteral("alice")) || !typeInto("addressField", "text", server))
        return outcome;
    TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
    if (!TestSupport::click(window, formItem("signInButton")))
        return outcome;
    if (!QTest::qWaitFor([&answerer] { return app()->getMainWindow() || !answerer.seen().isEmpty(); }))
        return outcome;
    outcome.signedIn = app()->getMainWindow() != nullptr;
    outcome.boxes = answerer.seen();
    return outcome;
}

} // namespace

class TestSigninAddressRoad : public QObject
{
    Q_OBJECT

private:
    QML::Style m_Style;

    void signOut()
    {
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->currentSession());
        QTRY_VERIFY(app()->loginWindow() && app()->loginWindow()->isVisible());
        QTRY_COMPARE(app()->loginWindow()->loginState(), int(QML::LoginWindow::SignedOut));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(app()->initialize());
        app()->client()->service()->setStepDelay(0);
    }

    void malformedAddressIsNamed_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("blank inside the host") << "http://exa mple:99999";
        QTest::newRow("empty label") << "dm..example";
        QTest::newRow("other scheme") << "ftp://dm.example";
        QTest::newRow("user information") << "https://alice@dm.example";
    }

    void malformedAddressIsNamed()
    {
        QFETCH(QString, server);
        const Outcome outcome = signInThroughTheWindow(server);
        QVERIFY(!outcome.signedIn);
        QCOMPARE(outcome.boxes.size(), 1);
        const TestSupport::SeenBox& box = outcome.boxes.first();
        QVERIFY2(box.text.contains("server address is not valid"), qPrintable(box.text));
        QVERIFY2(!box.text.contains("internet connection"), qPrintable(box.text));
        // The user corrects what was typed: the field keeps it.
        QTRY_COMPARE(formItem("addressField")->property("text").toString(), server);
    }

    // A failed address, then a sign-in with the field cleared: the login window that comes back
    // offers the default server, and signing in from it works.
    void clearedAddressIsKept()
    {
        const Outcome failed = signInThroughTheWindow(QStringLiteral("dm..example"));
        QVERIFY(!failed.signedIn);
        QCOMPARE(failed.boxes.size(), 1);

        const Outcome cleared = signInThroughTheWindow(QString());
        QVERIFY2(cleared.signedIn, cleared.boxes.isEmpty() ? "" : qPrintable(cleared.boxes.first().text));
        signOut();

        QCOMPARE(app()->loginWindow()->vekAddress(), QString());
        QCOMPARE(formItem("addressField")->property("text").toString(), QString());
        QVERIFY(!Orq::Settings(Orq::Settings::ApplicationSettings)
                     .contains(QString::fromLatin1(QML::LoginWindow::KDmConfigFileKey)));

        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        if (formItem("passwordField")->property("text").toString().isEmpty())
            QVERIFY(typeInto("passwordField", "text", QStringLiteral("alice")));
        QVERIFY(TestSupport::click(app()->loginWindow(), formItem("signInButton")));
        QVERIFY(QTest::qWaitFor([&answerer] { return app()->getMainWindow() || !answerer.seen().isEmpty(); }));
        QVERIFY2(answerer.seen().isEmpty(), qPrintable(answerer.seen().value(0).text));
        signOut();
    }

    // An address that signed in is the one offered after the sign-out.
    void signedInAddressIsOffered()
    {
        const QString server = QStringLiteral("https://dm.demo.example");
        const Outcome outcome = signInThroughTheWindow(server);
        QVERIFY2(outcome.signedIn, outcome.boxes.isEmpty() ? "" : qPrintable(outcome.boxes.first().text));
        signOut();
        QCOMPARE(formItem("addressField")->property("text").toString(), server);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSigninAddressRoad)
#include "tst_signinaddressroad.moc"
