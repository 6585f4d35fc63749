// The emergency address while the verification server cannot be reached: others hold every
// connection it takes (the demo events' emergencyserver down). After sign-in, Yes asks the server
// for a session a few times; then the waiting box says that the service could not be reached and
// offers Try Again, which works once the server is free. Cancel there still signs the user out.
#include "../../common/demosession.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"
#include "urlcatcher.h"
#include "verificationboxes.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Simulation/AddressVerification.h>
#include <Orq/Simulation/EventPlayer.h>
#include <Orq/Simulation/LocalHttpServer.h>
#include <Orq/Simulation/Service.h>

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using Orq::Simulation::AddressVerification;
using Orq::Simulation::EventPlayer;
using Orq::Simulation::LocalHttpServer;
using TestSupport::Demo::app;
using TestSupport::Verification::boxTitled;

namespace {

// The client asks three times, with pauses of one and two seconds between.
const int KUnreachableToldMs = 60 * 1000;

AddressVerification* server()
{
    return app()->client()->service()->addressVerification();
}

bool tellsUnreachable(const Dialogs::MessageWindow* box)
{
    return box && box->text().contains(QStringLiteral("could not be reached"));
}

QPushButton* tryAgainButton(const Dialogs::MessageWindow* box)
{
    return box ? box->findChild<QPushButton*>(QStringLiteral("tryAgainButton")) : nullptr;
}

// Plays one line of the demo events against the session; false when it is no event.
bool play(EventPlayer& player, const QString& line)
{
    if (player.parse(line) != 0)
        return false;
    QSignalSpy played(&player, &EventPlayer::eventPlayed);
    player.start();
    return QTest::qWaitFor([&played] { return played.count() == 1; });
}

// The question at sign-in, answered Yes with the mouse; the waiting box that follows.
Dialogs::MessageWindow* answerYes()
{
    if (!QTest::qWaitFor([] { return boxTitled(QStringLiteral("Address Verification")) != nullptr; }))
        return nullptr;
    Dialogs::MessageWindow* question = boxTitled(QStringLiteral("Address Verification"));
    if (!QTest::qWaitForWindowExposed(question))
        return nullptr;
    QTest::mouseClick(question->buttonBox()->button(QDialogButtonBox::Yes), Qt::LeftButton);
    if (!QTest::qWaitFor([] { return boxTitled(QStringLiteral("Waiting...")) != nullptr; }))
        return nullptr;
    return boxTitled(QStringLiteral("Waiting..."));
}

} // namespace

class TestEmergencyAddressUnreachableRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("dave")));
        // The held connections stay held all along: no request of the program slips in between the
        // server closing one and the player taking it again.
        server()->setRequestTimeout(10 * 60 * 1000);
    }

    void heldServerIsToldAndTriedAgain()
    {
        UrlCatcher browser;
        QSignalSpy signOuts(app()->getMenuActionProvider()->getAction(Providers::ActionSignOut), &QAction::triggered);
        EventPlayer player(app()->client()->service(), app()->currentSession());
        QVERIFY(play(player, QStringLiteral("0 emergencyserver down")));
        QTRY_COMPARE(server()->openConnections(), LocalHttpServer::KMaxConnections);

        const QPointer<Dialogs::MessageWindow> waiting = answerYes();
        QVERIFY(waiting);
        QTRY_VERIFY_WITH_TIMEOUT(tellsUnreachable(waiting), KUnreachableToldMs);
        QPointer<QPushButton> tryAgain = tryAgainButton(waiting);
        QVERIFY(tryAgain);
        QTRY_VERIFY(tryAgain->isVisible());
        QVERIFY(waiting->buttonBox()->button(QDialogButtonBox::Cancel)->isVisible());
        QVERIFY(browser.opened.isEmpty());

        // Still held: the box waits again, and says so again.
        QTest::mouseClick(tryAgain, Qt::LeftButton);
        QVERIFY(!tellsUnreachable(waiting));
        QVERIFY(!tryAgain->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(tellsUnreachable(waiting), KUnreachableToldMs);
        QVERIFY(browser.opened.isEmpty());

        QVERIFY(play(player, QStringLiteral("0 emergencyserver up")));
        QTRY_COMPARE(server()->openConnections(), 0);
        QTRY_VERIFY(tryAgain->isVisible());
        QTest::keyClick(tryAgain, Qt::Key_Space);
        QTRY_COMPARE(browser.opened.size(), 1);
        QTRY_COMPARE(server()->openStatusStreams(), 1);
        QCOMPARE(boxTitled(QStringLiteral("Waiting...")), waiting.data());
        QVERIFY(!tellsUnreachable(waiting));

        // The user enters the address on the page; the box goes and the user stays.
        server()->endVerifications(0);
        QTRY_VERIFY(waiting.isNull());
        QCOMPARE(signOuts.count(), 0);
        QVERIFY(app()->currentSession());
    }

    // At sign-in, Cancel on the box that tells the user signs out, as it does while waiting.
    void cancelAfterUnreachableSignsOut()
    {
        UrlCatcher browser;
        EventPlayer player(app()->client()->service(), app()->currentSession());
        QVERIFY(play(player, QStringLiteral("0 emergencyserver down")));
        QTRY_COMPARE(server()->openConnections(), LocalHttpServer::KMaxConnections);
        // The question comes again after a reconnection.
        app()->client()->service()->dropConnection();
        app()->client()->service()->restoreConnection();

        const QPointer<Dialogs::MessageWindow> waiting = answerYes();
        QVERIFY(waiting);
        QTRY_VERIFY_WITH_TIMEOUT(tellsUnreachable(waiting), KUnreachableToldMs);
        QTest::mouseClick(waiting->buttonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QTRY_VERIFY(!app()->currentSession());
        QTRY_VERIFY(app()->loginWindow());
        QVERIFY(waiting.isNull() || !waiting->isVisible());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestEmergencyAddressUnreachableRoad)
#include "tst_emergencyaddressunreachableroad.moc"
