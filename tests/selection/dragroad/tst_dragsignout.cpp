// A contact drag that is still running when a forced sign-out takes the main window away: the
// drag ends cleanly, and the program signs in again and drags as before. Run under
// AddressSanitizer, a drag that went with the window is a use after free.
#include "../../common/demosession.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Simulation/Service.h>

#include <QCoreApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QTimer>

using TestSupport::Demo::app;

namespace {

const char* const KDraggedContactFormat = "application/zorv.contact";

// Ends the drag as the user's Escape would: the platform's drag loop watches every key press.
void pressEscape()
{
    QObject receiver;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &press);
}

} // namespace

class TestDragSignOut : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase() { QVERIFY(TestSupport::Demo::signIn()); }

    void forcedSignOutDuringDrag()
    {
        QPointer<QML::MainWindow> window = app()->getMainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The program tells the user why the session ended.
        const TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        // Runs inside the drag's own loop.
        bool signedOutDuringDrag = false;
        bool draggingThen = false;
        QTimer::singleShot(0, this, [&] {
            draggingThen = Application::isDragRunning();
            app()->client()->service()->forceLogout();
            signedOutDuringDrag = QTest::qWaitFor([&] { return !window; });
            pressEscape();
        });
        QPixmap picture(16, 16);
        picture.fill(Qt::blue);
        app()->startDrag(QString::fromLatin1(KDraggedContactFormat), QByteArray("1,2"), picture);

        QVERIFY2(draggingThen, "the drag ran in a loop of its own");
        QVERIFY(signedOutDuringDrag);
        QVERIFY(!Application::isDragRunning());
        // The drag is gone once the loop has run.
        QTRY_VERIFY(!QGuiApplication::instance()->findChild<QDrag*>());

        // The program goes on: a new session, a new window, a new drag.
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY(app()->getMainWindow());
        QTimer::singleShot(0, this, &pressEscape);
        app()->startDrag(QString::fromLatin1(KDraggedContactFormat), QByteArray("3"), picture);
        QVERIFY(!Application::isDragRunning());
    }
};

// The minimal platform runs a drag in a loop of its own until it is dropped or cancelled, as a
// desktop does; the offscreen one ends every drag at once.
SOFTPHONE_TEST_ENTRY(argc, argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    qputenv("QT_QPA_PLATFORM", "minimal");
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestDragSignOut test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dragsignout.moc"
