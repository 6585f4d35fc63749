// Windows the program opens land wholly on the screen, where the user looks: a chat tab dropped near
// a screen's edge becomes a window that the screen shows whole, Send button included, and the
// availability requests open beside the main window.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "libqml/window/presence_request_dialog.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/Roles.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAbstractItemModel>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

namespace {

using Orq::Controllers::CommunicationSession;
using TestSupport::Road::mainWindow;

// The available geometry leaves out the taskbar, so a window that slides under it counts as off
// the screen. Every drop point and main window position below is reckoned from this rectangle.
QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Works only after initTestCase has signed in, since it goes through the current session. The
// pointer is borrowed from the session, so callers neither keep nor delete it.
Orq::Contacts::Contacts* contacts()
{
    return TestSupport::Demo::app()->currentSession()->contactsManager().data();
}

// Reads row 0 afresh on each pass, because the rows move up as requests go. The loop ends only
// because unsubscribe() takes the contact out of the model before the next count.
void clearPresenceRequests()
{
    QAbstractItemModel* model = contacts()->getModel(Orq::Contacts::Contacts::PresenceRequests);
    while (model->rowCount() > 0)
        qobject_cast<Orq::Contacts::IContact*>(model->index(0, 0).data(Orq::Models::ContactRole).value<QObject*>())
            ->unsubscribe();
}

} // namespace

class TestWindowPlacementRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase() { QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown)); }

    // Runs after each data row, failed ones included, as the signed-in program is shared by them
    // all. The sizes are removed after the conversations end, so anything written to those keys
    // while the windows close goes too.
    void cleanup()
    {
        QVERIFY(TestSupport::Road::endCommunications());
        clearPresenceRequests();
        Orq::Settings settings(Orq::Settings::ApplicationSettings);
        settings.remove(QString::fromLatin1(QML::CommunicationsWindow::KDetachedWidthKey));
        settings.remove(QString::fromLatin1(QML::CommunicationsWindow::KDetachedHeightKey));
    }

    // Where the tab is dropped, from the screen's top-left corner (negative: from its bottom-right
    // one), and the size the detached window was last given (none: the main window's).
    void detachedChatStaysWhollyOnScreen_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<bool>("opensThere");
        // The one row that checks exact place and size. The drop point becomes the top-left of the
        // window's contents, so the 60 pixels also leave room for the title bar above it.
        QTest::newRow("where it fits") << QPoint(60, 60) << QSize(610, 440) << true;
        QTest::newRow("near the bottom-right corner") << QPoint(-30, -20) << QSize() << false;
        QTest::newRow("low on the left") << QPoint(2, -2) << QSize() << false;
        // The drop point is on the screen, but contents starting there would put the title bar
        // above the top edge, so the window has to move.
        QTest::newRow("at the top-left corner") << QPoint(0, 0) << QSize() << false;
        QTest::newRow("larger than the screen") << QPoint(-300, -300) << QSize(5000, 4000) << false;
        QTest::newRow("as high as ten screens") << QPoint(100, 0) << QSize(400, 10000) << false;
    }

    void detachedChatStaysWhollyOnScreen()
    {
        QFETCH(QPoint, at);
        QFETCH(QSize, stored);
        QFETCH(bool, opensThere);
        const QRect area = screenArea();
        // A default QSize is -1 by -1 and thus invalid: such rows write no keys. The others must
        // write them before the tab is detached.
        if (stored.isValid()) {
            Orq::Settings settings(Orq::Settings::ApplicationSettings);
            settings.setValue(QString::fromLatin1(QML::CommunicationsWindow::KDetachedWidthKey), stored.width());
            settings.setValue(QString::fromLatin1(QML::CommunicationsWindow::KDetachedHeightKey), stored.height());
        }
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::openChatFromToaster(QStringLiteral("bob"), QStringLiteral("Can you look?"), session);
        QVERIFY(uiData);
        // Starts listening before the detaching, so that QML messages from the building of the new
        // window are caught for the check at the end.
        TestSupport::QmlMessages qml(mainWindow()->engine());

        // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to 1919, an
        // offset of -30 gives 1919 + 1 - 30 = 1890.
        const QPoint drop(at.x() >= 0 ? area.left() + at.x() : area.right() + 1 + at.x(),
            at.y() >= 0 ? area.top() + at.y() : area.bottom() + 1 + at.y());
        // The tab is let go over no tab bar: the pointer is where the drop ended.
        QCursor::setPos(drop);
        // The signal carries no position, so the pointer must already be at the drop point.
        emit uiData->detachTab();
        QML::CommunicationsWindow* window = nullptr;
        QTRY_VERIFY((window = TestSupport::Road::windowOf(uiData)));
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QVERIFY2(area.contains(window->frameGeometry()),
            qPrintable(describe(window->frameGeometry()) + " off " + describe(area)));
        QQuickItem* send = nullptr;
        // A frame inside the screen does not prove that the button is, as contents can be larger
        // than their window. The button is therefore measured by itself, once layout has given it
        // a size.
        QTRY_VERIFY((send = TestSupport::Road::shownSceneItem(window, uiData, QStringLiteral("sendButton"))));
        QTRY_VERIFY(send->width() > 0 && send->height() > 0);
        const QRect sendOnScreen(send->mapToGlobal(QPointF(0, 0)).toPoint(), send->size().toSize());
        QVERIFY2(area.contains(sendOnScreen), qPrintable(describe(sendOnScreen) + " off " + describe(area)));
        if (opensThere) {
            QCOMPARE(window->position(), drop);
            QCOMPARE(window->size(), stored);
        }
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Someone asks to see the user's availability: the request window opens beside the main window,
    // on the side with room, top edges level, and wholly on the screen.
    void presenceRequestOpensBesideTheMainWindow_data()
    {
        QTest::addColumn<int>("mainLeft");
        QTest::addColumn<bool>("onTheRight");
        QTest::newRow("main window on the left") << 10 << true;
        // The -1 is a marker, not an offset: the main window then ends 10 pixels before the right
        // edge.
        QTest::newRow("main window on the right") << -1 << false;
    }

    void presenceRequestOpensBesideTheMainWindow()
    {
        QFETCH(int, mainLeft);
        QFETCH(bool, onTheRight);
        const QRect area = screenArea();
        QML::MainWindow* main = mainWindow();
        const QSize mainFrame = main->frameGeometry().size();
        // Precondition of both rows: more than half the screen's width stays free beside the main
        // window for the dialog.
        QVERIFY(mainFrame.width() < area.width() / 2);
        const int left = mainLeft >= 0 ? area.left() + mainLeft : area.right() + 1 - mainFrame.width() - 10;
        main->setFramePosition(QPoint(left, area.top() + 40));
        // The window system may apply the move later, so the position is polled before anything is
        // compared with it.
        QTRY_COMPARE(main->frameGeometry().topLeft(), QPoint(left, area.top() + 40));

        QML::PresenceRequestDialog* dialog = TestSupport::Demo::app()->getPresenceRequestDialog();
        // The dialog must start hidden, or its being visible later would prove nothing about the
        // request.
        QVERIFY(dialog && !dialog->isVisible());
        Orq::Contacts::ContactInfo asker;
        asker.displayName = QStringLiteral("Ravi Menon");
        asker.imAddress = QStringLiteral("ravi@partners.example");
        contacts()->receivePresenceRequest(asker);
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));

        const QRect beside = main->frameGeometry();
        const QRect frame = dialog->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(describe(frame) + " off " + describe(area)));
        QCOMPARE(frame.top(), beside.top());
        // The frames touch without a gap. A main window covering x 10 to 409 puts the dialog's
        // left at 410; one starting at 1510 puts the dialog's right at 1509.
        if (onTheRight)
            QCOMPARE(frame.left(), beside.right() + 1);
        else
            QCOMPARE(frame.right(), beside.left() - 1);

        // With the last request gone the dialog has to hide by itself; nothing here closes it.
        clearPresenceRequests();
        QTRY_VERIFY(!dialog->isVisible());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestWindowPlacementRoad)
#include "tst_windowplacementroad.moc"
