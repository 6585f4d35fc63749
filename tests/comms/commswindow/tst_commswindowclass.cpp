// The window of one communication session: alerts and titles, its stored size, closing and help.
#include "qmlwarnings.h"
#include "testmain.h"

#include "Models/tabbed_communications_model.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Settings.h>

#include <QPoint>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSize>
#include <QSizeF>

#include <memory>

using Orq::Controllers::CommunicationSession;
using QML::CommunicationsWindow;
using Utils::CommunicationSessionUiData;

namespace {

Orq::Settings appSettings()
{
    return Orq::Settings(Orq::Settings::ApplicationSettings);
}

// A session, its UI object and its window, as the window manager makes them.
struct Communication
{
    std::unique_ptr<CommunicationSession> session;
    std::unique_ptr<CommunicationSessionUiData> uiData;
    std::unique_ptr<Models::TabbedCommunicationsModel> tabs{new Models::TabbedCommunicationsModel(nullptr)};
    std::unique_ptr<CommunicationsWindow> window;

    explicit Communication(uint state = CommunicationSession::Chat)
        : session(new CommunicationSession(state))
        , uiData(new CommunicationSessionUiData(session.get()))
        , window(new CommunicationsWindow(nullptr, uiData.get(), nullptr, false, nullptr, tabs.get(), nullptr))
    {
        uiData->setTitle(QStringLiteral("Ada Lovelace"));
    }
};

// As the user does: the window comes to the front and takes the keyboard.
bool activate(QWindow* window)
{
    window->show();
    window->requestActivate();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

class TestCommsWindowClass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Application::registerQmlTypes();
        // The windows' shared engine, with the program's module path, as the application makes it.
        if (!Utils::SharedQmlEngineHelper::engine())
            new Utils::SharedQmlEngineHelper(this);
        if (!QML::Style::instance())
            m_Style = std::make_unique<QML::Style>();
    }

    void loadsQuietly()
    {
        Communication communication;
        TestSupport::QmlMessages messages(communication.window->engine());
        QVERIFY(communication.window->Activate());
        QCOMPARE(communication.window->size(), QSize(603, 436));
        communication.window->showAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(communication.window.get()));
        QTRY_VERIFY(communication.window->rootObject()->findChild<QObject*>(QStringLiteral("communicationUi")));
        QCOMPARE(communication.window->title(), QStringLiteral("Ada Lovelace"));
        QCOMPARE(messages.seen(), QStringList());
    }

    // While the window flashes for an alert the title stays; activating it applies the newest.
    void titleWaitsForTheAlert()
    {
        Communication communication;
        CommunicationsWindow* window = communication.window.get();
        emit communication.uiData->alertUser(CommunicationSessionUiData::AlertMessage);
        QVERIFY(window->hasPendingAlert());

        communication.uiData->setTitle(QStringLiteral("Grace Hopper"));
        communication.uiData->setTitle(QStringLiteral("Grace Hopper (2)"));
        QCOMPARE(window->title(), QStringLiteral("Ada Lovelace"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Grace Hopper (2)"));

        QVERIFY(activate(window));
        QVERIFY(!window->hasPendingAlert());
        QCOMPARE(window->title(), QStringLiteral("Grace Hopper (2)"));
        QCOMPARE(window->pendingAlertTypes(), 0);

        // Without an alert a title applies at once.
        communication.uiData->setTitle(QStringLiteral("Alan Turing"));
        QCOMPARE(window->title(), QStringLiteral("Alan Turing"));
    }

    // A share that wanted attention while the window was in the background maximises it once the
    // user comes to it; other alerts do not.
    void shareAlertMaximisesOnActivation_data()
    {
        QTest::addColumn<int>("alert");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("share") << int(CommunicationSessionUiData::AlertShare) << true;
        QTest::newRow("message") << int(CommunicationSessionUiData::AlertMessage) << false;
        QTest::newRow("call") << int(CommunicationSessionUiData::AlertCall) << false;
    }

    void shareAlertMaximisesOnActivation()
    {
        QFETCH(int, alert);
        QFETCH(bool, maximised);
        Communication communication;
        communication.window->alertUser(alert);
        QCOMPARE(communication.window->pendingAlertTypes(), alert);
        QVERIFY(activate(communication.window.get()));
        QCOMPARE(bool(communication.window->windowStates() & Qt::WindowMaximized), maximised);
    }

    void detachedSizeKeptUnlessClosing_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("open") << false;
        QTest::newRow("closing") << true;
    }

    // The size of a window is what the next detached tab gets, unless the window is on its way out.
    void detachedSizeKeptUnlessClosing()
    {
        QFETCH(bool, closing);
        Orq::Settings settings = appSettings();
        settings.setValue(QString::fromLatin1(CommunicationsWindow::KDetachedWidthKey), 111);
        settings.setValue(QString::fromLatin1(CommunicationsWindow::KDetachedHeightKey), 222);

        Communication communication;
        communication.uiData->setClosing(closing);
        communication.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(communication.window.get()));
        communication.window->resize(700, 500);
        // The scene follows the window's resize event.
        QTRY_COMPARE(communication.window->contentItem()->size(), QSizeF(700, 500));
        QCOMPARE(
            settings.value(QString::fromLatin1(CommunicationsWindow::KDetachedWidthKey)).toInt(), closing ? 111 : 700);
        QCOMPARE(
            settings.value(QString::fromLatin1(CommunicationsWindow::KDetachedHeightKey)).toInt(), closing ? 222 : 500);
    }

    // A window whose tab is being dropped onto the main window closes without asking.
    void closesWithoutAskingWhileItsTabIsDragged()
    {
        Communication communication(CommunicationSession::Call);
        communication.session->setCall(new Orq::MediaEngine::CallBase(7, Orq::MediaEngine::CallBase::Connected, false));
        communication.tabs->setDraggedUiData(communication.uiData.get());
        QVERIFY(communication.window->handleClose());
        QVERIFY(communication.uiData->isClosing());
    }

    // A window never placed takes the next place of the cascade when first shown.
    void firstShowPlacesTheWindow()
    {
        Communication communication;
        QCOMPARE(communication.window->position(), QPoint(0, 0));
        communication.window->showAndActivate();
        QVERIFY(communication.window->position() != QPoint(0, 0));
    }

    void helpContext_data()
    {
        QTest::addColumn<bool>("chat");
        QTest::addColumn<int>("call");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("context");
        QTest::newRow("nothing") << false << -1 << false << "comm";
        QTest::newRow("chat") << true << -1 << false << "comm|chat";
        QTest::newRow("audio call") << false << int(Orq::MediaEngine::CallBase::Connected) << false << "comm|call";
        QTest::newRow("video call with chat")
            << true << int(Orq::MediaEngine::CallBase::Connected) << true << "comm|chat|video";
    }

    void helpContext()
    {
        QFETCH(bool, chat);
        QFETCH(int, call);
        QFETCH(bool, video);
        QFETCH(QString, context);
        Communication communication;
        communication.session->setChatActive(chat);
        if (call >= 0)
            communication.session->setCall(new Orq::MediaEngine::CallBase(3, call, video));
        QCOMPARE(communication.window->helpContext(), context);
    }

private:
    std::unique_ptr<QML::Style> m_Style;
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCommsWindowClass)
#include "tst_commswindowclass.moc"
