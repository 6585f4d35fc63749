// Signing in from the login window and out again, twice, as a user does: the sound devices are read
// while the login window waits, by neither sign-in, nothing animates once the main window is up (the
// login window's spinner, kept hidden through the session, turned unseen at the screen's rate), and
// the login window that shows the sign-out is where the user left it.
#include "../../common/eventturns.h"
#include "../../common/loginform.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Simulation/Service.h>

#include <QAction>
#include <QAnimationDriver>
#include <QBasicTimer>
#include <QQuickItem>
#include <QTest>

namespace {

using Orq::MediaEngine::IMediaHandlerAudio;

using TestSupport::Demo::app;
using TestSupport::Login::formItem;
using TestSupport::Login::typeInto;

// Qt's own driver of all animations, as it is, but whether any animation runs can be read.
class WatchedAnimationDriver : public QAnimationDriver
{
    QBasicTimer m_Timer;

protected:
    void start() override
    {
        QAnimationDriver::start();
        m_Timer.start(16, this);
    }
    void stop() override
    {
        m_Timer.stop();
        QAnimationDriver::stop();
    }
    void timerEvent(QTimerEvent*) override { advance(); }
};

} // namespace

class TestSignoutRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;
    WatchedAnimationDriver m_Animations;

private slots:
    void initTestCase()
    {
        m_Animations.install();
        QVERIFY(app()->initialize());
        app()->client()->service()->setStepDelay(0);
    }

    void devicesReadOnceAndWindowKeptAcrossSignouts()
    {
        QML::LoginWindow* window = app()->loginWindow();
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        // While the user looks at the form, the devices are read; the user moves the window aside.
        QTRY_COMPARE(IMediaHandlerAudio::deviceListings(), 1);
        const QPoint aside = window->position() + QPoint(40, 30);
        window->setPosition(aside);

        for (int round = 0; round < 2; ++round) {
            QVERIFY(typeInto("usernameBox", "editText", QStringLiteral("alice")));
            QVERIFY(typeInto("passwordField", "text", QStringLiteral("alice")));
            QVERIFY(TestSupport::click(app()->loginWindow(), formItem("signInButton")));
            QTRY_VERIFY(app()->getMainWindow() && app()->getMainWindow()->isVisible());
            QVERIFY(!app()->loginWindow());
            QTRY_VERIFY(!m_Animations.isRunning());
            QTRY_VERIFY(IMediaHandlerAudio::devicesWatched() && IMediaHandlerAudio::devicesAnswered());
            QVERIFY(TestSupport::queuedCallsRan());
            QCOMPARE(IMediaHandlerAudio::deviceListings(), 1);

            app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
            QTRY_VERIFY(app()->loginWindow() && app()->loginWindow()->isVisible());
            QML::LoginWindow* signingOut = app()->loginWindow();
            QCOMPARE(signingOut->position(), aside);
            QTRY_VERIFY(!app()->currentSession());
            QTRY_COMPARE(signingOut->loginState(), int(QML::LoginWindow::SignedOut));
            QTRY_VERIFY(formItem("form")->isVisible());
            QCOMPARE(app()->loginWindow(), signingOut);
            QCOMPARE(signingOut->position(), aside);
        }
        QCOMPARE(IMediaHandlerAudio::deviceListings(), 1);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSignoutRoad)
#include "tst_signoutroad.moc"
