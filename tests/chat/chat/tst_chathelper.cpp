/*
 * Checks how the chat helper sets up a session's models, chooses toasters and sounds, asks for a
 * password after a refused join and closes its own message boxes. In the chat tests a simulated
 * session is wrapped in ui data and given to setupChat(); messages, files or refusals are then
 * sent in through the simulated controllers. Results are read from the models under the ui data,
 * the notification manager and the open top-level windows. Setup comes before anything is sent,
 * because it connects the helper to the chat.
 */
#include "messagebox_answerer.h"
#include "testmain.h"

#include "Dialogs/message_window.h"
#include "Models/Chat/chat_info_model.h"
#include "Models/Chat/message_model.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/window_manager_chat_helper.h"
#include "Widgets/Conference/xmpp_password_dialog.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "notificationmanager.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/FtController.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::ChatInterface;
using Orq::Controllers::CommunicationSession;
using QML::CommunicationNotification;

namespace {

using TestSupport::openMessageBoxes;

const QString KPeer = QStringLiteral("ann@demo.example");

// The password dialogs open or about to show.
QList<Widgets::Conference::XmppPasswordDialog*> passwordDialogs()
{
    QList<Widgets::Conference::XmppPasswordDialog*> dialogs;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Widgets::Conference::XmppPasswordDialog*>(window))
            dialogs << dialog;
    }
    return dialogs;
}

} // namespace

// The init() and cleanup() slots run around each test and each data row, so every row gets a new
// manager, configuration, notification manager and helper. Sessions should come from newSession(),
// which lists them for deletion; the ui data in a test lives on the stack and is gone before its
// session is deleted.
class TestChatHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void oneToOneChatWithoutContactGetsNoModel();
    void setupGivesTheSessionItsModels();
    void toaster_data();
    void toaster();
    void refusedJoinAsksForThePasswordOnce_data();
    void refusedJoinAsksForThePasswordOnce();
    void acceptingTheToasterAcceptsTheChat();
    void failedAdditionsCloseAtSignOut();

private:
    CommunicationSession* newSession(uint state, const QString& address);

    QML::Style* m_Style = nullptr;
    QTemporaryDir m_Home;
    std::unique_ptr<Orq::Sessions::SessionManagerBase> m_SessionManager;
    std::unique_ptr<Orq::Configuration::Config> m_Config;
    std::unique_ptr<NotificationManager> m_Notifications;
    std::unique_ptr<Utils::WindowManagerChatHelper> m_Helper;
    QList<QPointer<CommunicationSession>> m_Sessions;
};

void TestChatHelper::initTestCase()
{
    m_Style = new QML::Style;
    // Received files go to the download folder, which follows the home folder.
    QVERIFY(m_Home.isValid());
    // Set before init() creates the first session manager, so that paths worked out from the home
    // folder lead into the temporary one.
    qputenv("HOME", m_Home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_Home.filePath(QStringLiteral(".config")).toUtf8());
}

void TestChatHelper::cleanupTestCase()
{
    delete m_Style;
}

void TestChatHelper::init()
{
    m_SessionManager.reset(new Orq::Sessions::SessionManagerBase(QStringLiteral("alice")));
    m_Config.reset(new Orq::Configuration::Config);
    m_SessionManager->setConfiguration(m_Config.get());
    Orq::Contacts::ContactInfo ann;
    ann.displayName = QStringLiteral("Ann Archer");
    ann.imAddress = KPeer;
    m_SessionManager->contactsManager()->addContact(ann, nullptr);
    m_Notifications.reset(new NotificationManager);
    m_Helper.reset(new Utils::WindowManagerChatHelper(m_Notifications.get()));
    m_Helper->Initialize(m_SessionManager->contactsManager(), m_SessionManager.get(), nullptr,
        ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr>(new Orq::Models::SmileysPtr));
}

// Takes down in the reverse order of init(), since the objects hold plain pointers to each other:
// sessions first, then the helper, the notifications it was given, the manager, and last the
// configuration the manager points to. Sessions are held by guarded pointers, so one that is
// already gone is skipped.
void TestChatHelper::cleanup()
{
    m_Notifications->removeNotifications();
    for (const QPointer<CommunicationSession>& session : qAsConst(m_Sessions))
        delete session.data();
    m_Sessions.clear();
    m_Helper.reset();
    m_Notifications.reset();
    m_SessionManager.reset();
    m_Config.reset();
    for (Dialogs::MessageWindow* box : openMessageBoxes())
        box->close();
    for (Widgets::Conference::XmppPasswordDialog* dialog : passwordDialogs())
        dialog->close();
    // Deferred deletes normally wait for the event loop. Running them here for all objects keeps
    // closed boxes and dialogs from being counted in the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

CommunicationSession* TestChatHelper::newSession(uint state, const QString& address)
{
    auto* session = new CommunicationSession(state);
    session->setAddress(address);
    session->setContacts(m_SessionManager->contactsManager());
    m_Sessions << session;
    return session;
}

// The contact store holds only Ann, so this address finds nobody. The refusal is for one-to-one
// chats: the next test sets up a group whose address is no contact either, and it gets its model.
void TestChatHelper::oneToOneChatWithoutContactGetsNoModel()
{
    CommunicationSession* session = newSession(CommunicationSession::Chat, QStringLiteral("stranger@else.example"));
    Utils::CommunicationSessionUiData uiData(session);
    QVERIFY(!m_Helper->setupChat(&uiData));
    QVERIFY(!uiData.findChild<Models::Chat::MessageModel*>());
}

void TestChatHelper::setupGivesTheSessionItsModels()
{
    CommunicationSession* group
        = newSession(CommunicationSession::Chat | CommunicationSession::Group, QStringLiteral("room@rooms.example"));
    Utils::CommunicationSessionUiData groupUi(group);
    QVERIFY(m_Helper->setupChat(&groupUi));
    auto* groupModel = groupUi.findChild<Models::Chat::MessageModel*>();
    QVERIFY(groupModel);
    // A group's model comes without file transfers, while the one-to-one chat with Ann below has
    // them.
    QVERIFY(!groupModel->ftModel());

    CommunicationSession* session = newSession(CommunicationSession::Chat, KPeer);
    Utils::CommunicationSessionUiData uiData(session);
    QVERIFY(m_Helper->setupChat(&uiData));
    auto* model = uiData.findChild<Models::Chat::MessageModel*>();
    QVERIFY(model);
    QVERIFY(model->ftModel());

    // The chat's typing notices and refused files reach the model.
    session->getChat()->setTypers({KPeer});
    // The chat reports an address; the model shows the display name the contact store has for it.
    QCOMPARE(model->typingNotification(), QStringLiteral("Ann Archer is typing..."));
    session->getChat()->rejectFileByExtension();
    QCOMPARE(model->infoModel()->rowCount(), 1);
}

// An empty text means that no message is sent at all, so in the transfer row the file is the only
// item. The two settings work apart from each other: hiding "message" takes away the toaster but
// leaves the sound, and muting "all" does the reverse.
void TestChatHelper::toaster_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("transfer");
    QTest::addColumn<QString>("hideNotification");
    QTest::addColumn<QString>("muteAlert");
    QTest::addColumn<int>("expectedType"); // -1: no toaster
    QTest::addColumn<bool>("sound");

    QTest::newRow("message") << "hello" << false << ""
                             << "" << int(CommunicationNotification::ChatNotification) << true;
    QTest::newRow("share invitation") << "<webcollab id=\"7\"></webcollab>" << false << ""
                                      << "" << -1 << false;
    QTest::newRow("empty one-to-one") << "" << false << ""
                                      << "" << -1 << false;
    QTest::newRow("newest item a transfer") << "" << true << ""
                                            << "" << int(CommunicationNotification::FiletransferNotification) << true;
    QTest::newRow("toasters hidden for messages") << "hello" << false << "message"
                                                  << "" << -1 << true;
    QTest::newRow("toasters hidden, sound muted") << "hello" << false << "all"
                                                  << "message" << -1 << false;
    QTest::newRow("sound muted") << "hello" << false << ""
                                 << "all" << int(CommunicationNotification::ChatNotification) << false;
}

void TestChatHelper::toaster()
{
    QFETCH(QString, text);
    QFETCH(bool, transfer);
    QFETCH(QString, hideNotification);
    QFETCH(QString, muteAlert);
    QFETCH(int, expectedType);
    QFETCH(bool, sound);

    m_Config->setValue(Config::HideNotificationAlerts, hideNotification);
    m_Config->setValue(Config::MuteAlerts, muteAlert);
    CommunicationSession* session = newSession(CommunicationSession::Chat, KPeer);
    Utils::CommunicationSessionUiData uiData(session);
    QVERIFY(m_Helper->setupChat(&uiData));
    if (!text.isEmpty())
        session->getChat()->receiveMessage(KPeer, text);
    if (transfer) {
        auto* transfers = Orq::Controllers::FtController::forSession(m_SessionManager.get());
        QVERIFY(transfers->simulateIncomingFile(session->getContact(), QStringLiteral("../../etc/report.pdf"), 2048));
    }

    m_Helper->showChatNotification(&uiData, m_Notifications.get());
    // Both kinds are checked in every row, so a toaster of the wrong kind fails too. An expected
    // type of -1 equals neither, which means that both must be missing.
    for (int type :
        {int(CommunicationNotification::ChatNotification), int(CommunicationNotification::FiletransferNotification)}) {
        QCOMPARE(m_Notifications->findNotification(session, type) != nullptr, type == expectedType);
    }
    // The sound question is not about a particular chat, so it follows the mute setting even where
    // no toaster came up. The share invitation has sound false, but its type is -1 and its mute
    // setting is empty, so true is expected; with "message" muted, the hidden toaster's row
    // expects false.
    QCOMPARE(m_Helper->playIncomingMessageSound(), sound || (expectedType == -1 && muteAlert.isEmpty()));
}

// Only the two password errors can be answered by the user, so they bring up a dialog. Members
// only and banned give a message box instead, and the last error gives neither.
void TestChatHelper::refusedJoinAsksForThePasswordOnce_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("boxes");
    QTest::newRow("password required") << int(Orq::Controllers::ChatError::PasswordRequired) << 1 << 0;
    QTest::newRow("wrong password") << int(Orq::Controllers::ChatError::WrongPassword) << 1 << 0;
    QTest::newRow("members only") << int(Orq::Controllers::ChatError::MembersOnly) << 0 << 1;
    QTest::newRow("banned") << int(Orq::Controllers::ChatError::Banned) << 0 << 1;
    QTest::newRow("other") << int(Orq::Controllers::ChatError::RoomUnavailable) << 0 << 0;
}

void TestChatHelper::refusedJoinAsksForThePasswordOnce()
{
    QFETCH(int, error);
    QFETCH(int, requests);
    QFETCH(int, boxes);

    CommunicationSession* session
        = newSession(CommunicationSession::Chat | CommunicationSession::Group, QStringLiteral("room@rooms.example"));
    Utils::CommunicationSessionUiData uiData(session);
    // The chat is set up twice (a state change) and toasted: three places that connect its refusals.
    QVERIFY(m_Helper->setupChat(&uiData));
    QVERIFY(m_Helper->setupChat(&uiData));
    session->getChat()->receiveMessage(KPeer, QStringLiteral("join us"));
    m_Helper->showChatNotification(&uiData, m_Notifications.get());
    QVERIFY(m_Notifications->findNotification(session, CommunicationNotification::ChatNotification));

    // One refusal is sent although the chat has been connected repeatedly. A handler connected
    // more than once would open several dialogs or boxes, and the counts of 1 would fail.
    session->getChat()->failAuthorization(
        QStringLiteral("room@rooms.example"), Orq::Controllers::ChatError::ChatRoomJoinError(error));
    QCOMPARE(passwordDialogs().size(), requests);
    QTRY_COMPARE(openMessageBoxes().size(), boxes);
}

void TestChatHelper::acceptingTheToasterAcceptsTheChat()
{
    CommunicationSession* session = newSession(CommunicationSession::Chat, KPeer);
    Utils::CommunicationSessionUiData uiData(session);
    QVERIFY(m_Helper->setupChat(&uiData));
    session->getChat()->receiveMessage(KPeer, QStringLiteral("hello"));
    m_Helper->showChatNotification(&uiData, m_Notifications.get());
    // Held by a guarded pointer so that the end of the test can see the toaster deleted, not
    // merely hidden.
    QPointer<QObject> toaster = m_Notifications->findNotification(session, CommunicationNotification::ChatNotification);
    QVERIFY(toaster);

    QSignalSpy accepted(m_Helper.get(), &Utils::WindowManagerChatHelper::chatAccepted);
    // Stands in for the user's click on the toaster. The helper must pass it on exactly once, with
    // the session as the signal's first argument, and mark the chat as accepted.
    emit uiData.chatNotificationAccepted();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(accepted.at(0).at(0).value<CommunicationSession*>(), session);
    QVERIFY(session->chatAccepted());
    QTRY_VERIFY(toaster.isNull());
}

// Each call opens a box of its own, so three calls leave three, each listing its names one per
// line after a colon. Destroying the helper stands for signing out and must close them all;
// cleanup() then resets an already empty pointer, which does nothing.
void TestChatHelper::failedAdditionsCloseAtSignOut()
{
    for (int i = 0; i < 3; ++i)
        m_Helper->failedToAddContacts({QStringLiteral("Ann"), QStringLiteral("Ben")});
    QTRY_COMPARE(openMessageBoxes().size(), 3);
    const QList<Dialogs::MessageWindow*> boxes = openMessageBoxes();
    QVERIFY(boxes.first()->text().endsWith(QStringLiteral(":\nAnn\nBen")));
    m_Helper.reset();
    QTRY_COMPARE(openMessageBoxes().size(), 0);
}

SOFTPHONE_TEST_MAIN_GUI(TestChatHelper)
#include "tst_chathelper.moc"
