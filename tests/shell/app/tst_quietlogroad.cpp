// A signed-in user's ordinary walk leaves a quiet log: the menus of the main window's bar, a chat
// opened from its toaster, a call, the bars of the windows while both run, and Sign Out write no
// WARN or ERROR record of the program's logger. Such a record means something went wrong.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommunicationSession.h>

#include <QPointer>
#include <QScopedPointer>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;

class TestQuietLogRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QScopedPointer<TestSupport::LogWatch> m_Log;

    // Opens every menu of every bar a window of the user shows.
    static void walkBars(const QString& state)
    {
        QList<QQuickWindow*> windows{mainWindow()};
        for (QML::CommunicationsWindow* window : TestSupport::Demo::commsManager()->getCommsWindows())
            windows << window;
        for (QQuickWindow* window : qAsConst(windows)) {
            TestSupport::walkMenuBar(window, state);
            if (QTest::currentTestFailed())
                return;
        }
    }

private slots:
    void initTestCase()
    {
        // From before the sign-in, which is part of the walk.
        QVERIFY(TestSupport::startLog());
        m_Log.reset(new TestSupport::LogWatch);
        using namespace TestSupport::Road;
        QVERIFY(signIn(PeersAnswerOnRequest | Shown));
    }

    void signedInWalkIsQuiet()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        walkBars(QStringLiteral("idle"));
        if (QTest::currentTestFailed())
            return;

        QPointer<CommunicationSession> chat;
        QVERIFY(TestSupport::Road::openChatFromToaster(QStringLiteral("hannah.lindqvist"), QStringLiteral("Hi"), chat));
        QPointer<CommunicationSession> call;
        QVERIFY(TestSupport::Road::shownCall(QStringLiteral("kwame.asante"), call));
        walkBars(QStringLiteral("chat and call"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(TestSupport::Road::endCommunications());

        auto* signOut = qobject_cast<Utils::Menu::MenuItem*>(
            mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::ActionId::ESignOut));
        QVERIFY(signOut && signOut->isEnabled() && signOut->isVisible());
        QVERIFY(TestSupport::clickBarEntry(mainWindow(), signOut));
        QTRY_VERIFY(!app()->currentSession());
        QTRY_VERIFY(app()->loginWindow() && app()->loginWindow()->isVisible());

        // Records of a machine without an audio server or an installed crash reporter, written by the
        // audio and start-up code, which is being reworked; every other record fails at once.
        static const QStringList machineRecords{
            QStringLiteral("WARN No audio server answers; the device lists hold only their default entries"),
            QStringLiteral("WARN Error playing audio; probably no audio output device available"),
            QStringLiteral("ERROR Unable to find crash reporting application. Crash reporting will be unavailable.")};
        QStringList loud = TestSupport::Road::loudRecords(*m_Log);
        QStringList known;
        for (const QString& record : machineRecords) {
            if (loud.removeAll(record) > 0)
                known << record;
        }
        QVERIFY2(loud.isEmpty(), qPrintable(loud.join(QLatin1Char('\n'))));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
        QEXPECT_FAIL("", "the audio and start-up code still log the machine's missing audio server and crash reporter",
            Continue);
        QVERIFY2(known.isEmpty(), qPrintable(known.join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestQuietLogRoad)
#include "tst_quietlogroad.moc"
