// A window that loses its graphics context shows nothing more: the program says so in a box and,
// once the user answers it, signs out, or ends where nobody is signed in. The demo events file's line
// brings the loss about in the window in front.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TestSupport::Demo::app;

const QString KTitle = QStringLiteral("Unable to Show Content");

QAction* action(int id)
{
    return app()->getMenuActionProvider()->getAction(id);
}

} // namespace

class TestContentFailureRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Events;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
        QVERIFY(TestSupport::Demo::signIn());
    }

    // Signed in: the box says the program signs out, and Ok does; the login window comes back.
    void lostContentSignsOut()
    {
        QVERIFY(app()->getMainWindow());
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        QSignalSpy signOut(action(Providers::ActionSignOut), &QAction::triggered);
        QSignalSpy exit(action(Providers::ActionQuit), &QAction::triggered);
        QVERIFY(TestSupport::Events::play(QStringLiteral("0 contentfailure\n")));

        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, KTitle);
        QCOMPARE(answerer.seen().first().text,
            QStringLiteral("The client was unable to display any content. The client will logout. Please sign in "
                           "again and if the problem persists contact your system administrator."));
        QCOMPARE(answerer.seen().first().buttons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
        QTRY_COMPARE(signOut.count(), 1);
        QTRY_VERIFY(!app()->currentSession() && !app()->getMainWindow());
        QTRY_VERIFY(app()->loginWindow() && app()->loginWindow()->isVisible());
        QCOMPARE(exit.count(), 0);
    }

    // Signed out, the login window's loss ends the program once the box is answered with Ok; a box
    // closed otherwise leaves everything as it was.
    void lostContentBeforeSignInExits_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("exits");
        QTest::newRow("closed") << int(QDialogButtonBox::NoButton) << 0;
        QTest::newRow("Ok") << int(QDialogButtonBox::Ok) << 1;
    }

    void lostContentBeforeSignInExits()
    {
        QFETCH(int, answer);
        QFETCH(int, exits);
        QML::LoginWindow* login = app()->loginWindow();
        QVERIFY(login);
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::StandardButton(answer)});
        QSignalSpy signOut(action(Providers::ActionSignOut), &QAction::triggered);
        QSignalSpy exit(action(Providers::ActionQuit), &QAction::triggered);
        emit login->sceneGraphError(QQuickWindow::ContextNotAvailable, QStringLiteral("context lost"));

        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, KTitle);
        QCOMPARE(answerer.seen().first().text,
            QStringLiteral("The client was unable to display any content. The client will exit. Restart the "
                           "client and if the problem persists contact your system administrator."));
        QCOMPARE(exit.count(), exits);
        QCOMPARE(signOut.count(), 0);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestContentFailureRoad)
#include "tst_contentfailureroad.moc"
