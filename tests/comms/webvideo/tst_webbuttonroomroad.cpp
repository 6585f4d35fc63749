// erin's web button shows her company's meeting-rooms page inside the main window; a room's link on
// it is a link of the program's own scheme: clicked, it asks to join that colleague's room and,
// once the user agrees, the room opens while the page stays.
#include "../../common/demosession.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "../../common/weblinks.h"

#include "Dialogs/message_window.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using TestSupport::KWebPageTimeout;
using TestSupport::pageTitle;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

namespace {

// The room of Hannah Lindqvist, which the page's planning link names.
const QString KHannahsRoom = QStringLiteral("room-hannah.lindqvist@myroom.demo.quorvandel.example");

// The shown window or tab of the My Room session in the room, or null.
Utils::CommunicationSessionUiData* shownRoom(const QString& chat)
{
    for (Orq::Controllers::CommunicationSession* session : TestSupport::Demo::comms()->sessions()) {
        if (!session->isMyRoomSession() || session->hasEnded() || session->address() != chat)
            continue;
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        return uiData && uiData->isUiVisible() ? uiData : nullptr;
    }
    return nullptr;
}

} // namespace

class TestWebButtonRoomRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(app()->initialize());
        QVERIFY(TestSupport::Demo::signInAgain(QStringLiteral("erin")));
        mainWindow()->resize(700, 700);
        mainWindow()->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        // A link joins a room only once the user's own rooms are known.
        Orq::MyRoom::Controller* rooms = app()->currentSession()->myroomController();
        QVERIFY(rooms);
        QTRY_VERIFY(rooms->isReady());
    }

    void roomLinkOfThePageJoinsTheRoom();
};

void TestWebButtonRoomRoad::roomLinkOfThePageJoinsTheRoom()
{
    TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
    QQuickItem* button = nullptr;
    QTRY_VERIFY((button = item(QStringLiteral("leftPaneButton6"))) && button->isVisible());
    QVERIFY(TestSupport::click(mainWindow(), button));
    QQuickItem* web = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((web = item(QStringLiteral("webButtonWebView"))) && web->isVisible(), KWebPageTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(pageTitle(web), QStringLiteral("Meeting rooms"), KWebPageTimeout);
    QVERIFY(!shownRoom(KHannahsRoom));

    QSignalSpy relayed(mainWindow(), &QML::MainWindow::zorvLinkClicked);
    QVERIFY(TestSupport::clickPageLink(mainWindow(), web, QStringLiteral("planning")));
    QTRY_COMPARE(relayed.count(), 1);
    QVERIFY(relayed.first().first().toString().startsWith(QLatin1String("zorv:")));
    QPointer<Dialogs::MessageWindow> box;
    QTRY_VERIFY((box = TestSupport::shownMessageWindow()));
    QCOMPARE(box->windowTitle(), QStringLiteral("Join Room"));
    QVERIFY2(box->text().contains(QStringLiteral("Hannah Lindqvist")), qPrintable(box->text()));
    QPushButton* yes = box->buttonBox()->button(QDialogButtonBox::Yes);
    QVERIFY(yes);
    QTest::mouseClick(yes, Qt::LeftButton, Qt::NoModifier, yes->rect().center());
    QTRY_VERIFY(shownRoom(KHannahsRoom));
    // The page did not leave for the link.
    QCOMPARE(pageTitle(web), QStringLiteral("Meeting rooms"));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestWebButtonRoomRoad)
#include "tst_webbuttonroomroad.moc"
