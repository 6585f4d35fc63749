// What a session's opening wires up, seen from the user's side: the availability-request window
// follows Always on Top, an add-in gets the room's guest link and opens rooms, the room takes the
// dial-in data typed into the preferences, and the next sign-in reads the user's hot key, keeps the
// chats and drops the typed room data where the service's rooms serve the user. Once the main window
// shows, the first chat's windows are compiled ahead, once however often the user signs in, and let go
// at sign-out.
#include "../../common/demosession.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "libqml/window/presence_request_dialog.h"
#include "libqml/window/qml_window.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Client.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Services/ShortcutDialController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/CommsStore.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <functional>

using Config = Orq::Configuration::ConfigId;

namespace {

using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;

const QString KApiEnabledKey = QStringLiteral("settings/api_provider_enabled");
const QString KTypedDialInKey = QStringLiteral("security/myRoomDialInNumber");
const QString KTypedPinKey = QStringLiteral("security/myRoomPin1");

Orq::Sessions::SessionManagerBase* session()
{
    return app()->currentSession();
}

Orq::Settings userSettings()
{
    return Orq::Settings(Orq::Settings::UserSettings, session()->userLocalData());
}

Orq::Utils::Credentials::CredentialsManager* secrets()
{
    return session()->credentialsManager() ? session()->credentialsManager()->store() : nullptr;
}

QAction* action(int id)
{
    return app()->getMenuActionProvider()->getAction(id);
}

// Signs out; between the sessions the test readies what the next one finds; then signs in again.
bool signInAgainAfter(const std::function<bool()>& between = [] { return true; })
{
    action(Providers::ActionSignOut)->trigger();
    if (!QTest::qWaitFor([] { return !session() && app()->client()->service()->session() == nullptr; }))
        return false;
    return between() && TestSupport::Demo::signInAgain();
}

// The windows at url compiled ahead and ready, of the engine's holder.
QList<QQmlComponent*> compiledAhead(const QUrl& url)
{
    QList<QQmlComponent*> ready;
    for (QQmlComponent* component : Utils::SharedQmlEngineHelper::engine()->parent()->findChildren<QQmlComponent*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (component->url() == url && component->isReady())
            ready << component;
    }
    return ready;
}

// The open My Room session of the chat address, or null.
Orq::Controllers::CommunicationSession* roomSession(const QString& chat)
{
    for (Orq::Controllers::CommunicationSession* open : comms()->sessions()) {
        if (!open->hasEnded() && open->isMyRoomSession() && open->address().compare(chat, Qt::CaseInsensitive) == 0)
            return open;
    }
    return nullptr;
}

} // namespace

class TestSessionOpenRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue(KApiEnabledKey, true);
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY(session()->myroomController());
    }

    // A call's own window is kept on top; when the user switches Always on Top, the
    // availability-request window that is open follows the program's windows.
    void alwaysOnTopReachesOpenRequestWindow()
    {
        Orq::Contacts::ContactInfo person;
        person.imAddress = QStringLiteral("jun.okafor@partners.example");
        person.displayName = QStringLiteral("Jun Okafor");
        QVERIFY(session()->contactsManager()->receivePresenceRequest(person));
        QML::PresenceRequestDialog* requests = app()->getPresenceRequestDialog();
        QVERIFY(requests);
        QTRY_VERIFY(requests->isVisible());
        QVERIFY(!requests->alwaysOnTop());

        comms()->setPeerAnswerDelay(-1);
        QPointer<Orq::Controllers::CommunicationSession> call;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("hannah.lindqvist"), call);
        QVERIFY(uiData);
        auto* callWindow = qobject_cast<QML::Window*>(TestSupport::Road::shownSessionWindow(uiData));
        QVERIFY(callWindow);
        QAction* onTop = action(Providers::ActionAlwaysOnTop);
        QVERIFY(onTop);
        for (const bool kept : {true, false}) {
            callWindow->setAlwaysOnTop(kept);
            QCOMPARE(app()->isWindowAlwaysOnTop(), kept);
            onTop->trigger();
            QTRY_COMPARE(requests->alwaysOnTop(), kept);
        }
        QVERIFY(TestSupport::Road::endCommunications());
        requests->hide();
    }

    // An add-in asks for the guest link of the user's room and gets the room's link.
    void addInGetsGuestLink()
    {
        Orq::ApiProvider::Controller* addIns = app()->apiProviderController();
        QVERIFY(addIns && addIns->session() == session());
        const QString link = session()->myroomController()->room().guestLink;
        QVERIFY(!link.isEmpty());
        QVERIFY(addIns->simulateRequestGuestJoinLink());
        QTRY_COMPARE(addIns->guestJoinLink(), link);
    }

    void addInOpensRoom_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::newRow("the user's own room") << QString();
        QTest::newRow("a contact's room") << QStringLiteral("hannah.lindqvist");
    }

    // An add-in opens the user's room, or joins a contact's: the room's session opens.
    void addInOpensRoom()
    {
        QFETCH(QString, owner);
        Orq::ApiProvider::Controller* addIns = app()->apiProviderController();
        QVERIFY(addIns);
        QString chat = session()->myroomController()->room().chat;
        if (owner.isEmpty()) {
            QVERIFY(addIns->simulateCreateMyRoomSession(QStringLiteral("3")));
            QCOMPARE(session()->myroomController()->invitedIds(), QStringList{QStringLiteral("3")});
        } else {
            Orq::Contacts::IContact* contact = session()->contactsManager()->getContactByJid(address(owner));
            QVERIFY(contact);
            chat = contact->getContactProperty(Orq::Contacts::Properties::MyRoomChat).toString();
            QVERIFY(chat.startsWith(QStringLiteral("room-hannah.lindqvist@")));
            QVERIFY(addIns->simulateJoinMyRoomOf(address(owner), QString()));
        }
        QTRY_VERIFY(roomSession(chat));
        comms()->endAllSessions();
    }

    // The dial-in number and PIN typed into the preferences become the room's, and the service's
    // come back once the typed ones are gone.
    void roomTakesTypedDialInData()
    {
        Orq::MyRoom::Controller* room = session()->myroomController();
        const Orq::MyRoom::RoomInfo service = room->room();
        Orq::Utils::Credentials::CredentialsManager* store = secrets();
        QVERIFY(store);
        QVERIFY(store->setSecret(session()->userName(), KTypedPinKey, QStringLiteral("424242")));
        userSettings().setValue(KTypedDialInKey, QStringLiteral("+1 555 0142"));
        QTRY_COMPARE(room->room().dialInNumber, QStringLiteral("+1 555 0142"));
        QCOMPARE(room->room().conferenceId, QStringLiteral("424242"));

        QVERIFY(store->setSecret(session()->userName(), KTypedPinKey, QString()));
        userSettings().remove(KTypedDialInKey);
        QTRY_COMPARE(room->room().dialInNumber, service.dialInNumber);
        QCOMPARE(room->room().conferenceId, service.conferenceId);
    }

    // The hot key the user chose in an earlier session works from the sign-in on.
    void nextSessionReadsHotKey()
    {
        userSettings().setValue(Orq::Services::ShortcutDialController::KEnabledKey, true);
        userSettings().setValue(Orq::Services::ShortcutDialController::KShortcutKey, QStringLiteral("Ctrl+Shift+F9"));
        QVERIFY(signInAgainAfter());
        Orq::Services::ShortcutDialController* dial = session()->shortcutDialController();
        QVERIFY(dial);
        QCOMPARE(dial->getShortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F9")));
    }

    // A chat of one session is earlier history in the next, kept scrambled on this computer; a
    // key of the chat store that is lost takes that history with it, and the user is told.
    void chatsOutliveTheSession()
    {
        const QString hannah = address(QStringLiteral("hannah.lindqvist"));
        const QString text = QStringLiteral("Kept for the next session");
        QVERIFY(session()->commsStore());
        QVERIFY(comms()->simulateIncomingChat(hannah, text));
        QTRY_COMPARE(session()->commsStore()->history(hannah).size(), 1);
        comms()->endAllSessions();

        QVERIFY(signInAgainAfter());
        QVERIFY(session()->commsStore());
        const QVector<Orq::Data::Message::Data> kept = session()->commsStore()->history(hannah);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().text, text);
        QCOMPARE(kept.first().direction, int(Orq::Data::Message::Incoming));
        QFile stored(Orq::Settings::path(Orq::Settings::UserSettings) + QStringLiteral("/comms.db"));
        QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(stored.fileName()));
        QVERIFY2(!stored.readAll().contains(text.toUtf8()), "the text is not kept readable");

        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        QVERIFY(signInAgainAfter([] {
            QFile key(Orq::Settings::path(Orq::Settings::UserSettings) + QStringLiteral("/comms_encrypted.db"));
            return key.open(QIODevice::WriteOnly | QIODevice::Truncate) && key.write("damaged") > 0;
        }));
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().text, QStringLiteral("Chat history lost, due to \"key storage\" corruption."));
        QVERIFY(session()->commsStore()->history(hannah).isEmpty());
    }

    void typedRoomDataAtNextSignIn_data()
    {
        QTest::addColumn<bool>("serviceRooms");
        QTest::newRow("the user's own bridge") << false;
        QTest::newRow("the service's rooms") << true;
    }

    // Where the service's rooms serve the user, the dial-in number and PINs typed in by hand go at
    // the next sign-in; elsewhere they stay.
    void typedRoomDataAtNextSignIn()
    {
        QFETCH(bool, serviceRooms);
        userSettings().setValue(KTypedDialInKey, QStringLiteral("+1 555 0142"));
        QVERIFY(secrets()->setSecret(session()->userName(), KTypedPinKey, QStringLiteral("424242")));
        QVERIFY(signInAgainAfter([serviceRooms] {
            return TestSupport::Demo::configureAccount(
                QStringLiteral("alice"), {{int(Config::MyRoomPinsPrivate), serviceRooms}});
        }));
        QCOMPARE(userSettings().contains(KTypedDialInKey), !serviceRooms);
        QCOMPARE(secrets()->getSecret(session()->userName(), KTypedPinKey).isEmpty(), serviceRooms);
    }

    // Once the main window shows, the first chat's windows are compiled while the user looks at the
    // list; a later sign-in keeps the ones already compiled instead of compiling them again.
    void chatWindowsCompiledAheadOnce()
    {
        QVERIFY(Utils::SharedQmlEngineHelper::engine()->parent());
        const QUrl windows[] = {QUrl(QString::fromLatin1(QML::CommunicationsWindow::KQmlUrl)),
            QUrl(QStringLiteral("qrc:/windows/Chat/ChatView.qml"))};
        for (int signIn = 0; signIn < 2; ++signIn) {
            if (signIn)
                QVERIFY(signInAgainAfter());
            for (const QUrl& url : windows)
                QTRY_VERIFY2(compiledAhead(url).size() == 1, qPrintable(url.toString()));
        }
    }

    // Signing out lets go of the chat's windows, which the session compiled, and compiles the sign-in's
    // afresh; the next session compiles the chat's again once its main window shows.
    void compiledWindowsMadeAgainAfterSignOut()
    {
        const QUrl chat(QString::fromLatin1(QML::CommunicationsWindow::KQmlUrl));
        const QUrl main(QString::fromLatin1(QML::MainWindow::KQmlUrl));
        QTRY_COMPARE(compiledAhead(chat).size(), 1);
        QTRY_COMPARE(compiledAhead(main).size(), 1);
        const QPointer<QQmlComponent> mainBefore = compiledAhead(main).first();
        bool chatLetGo = false;
        QVERIFY(signInAgainAfter([&] {
            const bool mainAfresh = QTest::qWaitFor([&] { return !mainBefore && compiledAhead(main).size() == 1; });
            chatLetGo = compiledAhead(chat).isEmpty();
            return mainAfresh;
        }));
        QVERIFY2(chatLetGo, "the chat's windows outlived the session");
        QTRY_COMPARE(compiledAhead(chat).size(), 1);
        QCOMPARE(compiledAhead(main).size(), 1);
    }

    // Ctrl+T switches the main window's Always on Top and the application's command shows the switch; the
    // next sign-in reads the choice back, into the window and into the command.
    void alwaysOnTopCommandFollowsTheMainWindow()
    {
        const auto pressCtrlT = [] {
            QML::MainWindow* main = app()->getMainWindow();
            main->show();
            main->requestActivate();
            if (!QTest::qWaitForWindowActive(main))
                return false;
            QTest::keyClick(main, Qt::Key_T, Qt::ControlModifier);
            return true;
        };
        QAction* onTop = action(Providers::ActionAlwaysOnTop);
        QVERIFY(!app()->getMainWindow()->alwaysOnTop());
        for (const bool expected : {true, false, true}) {
            QVERIFY(pressCtrlT());
            QTRY_COMPARE(app()->getMainWindow()->alwaysOnTop(), expected);
            QCOMPARE(onTop->isChecked(), expected);
        }

        QVERIFY(signInAgainAfter([onTop] {
            // The sign-in window has no such command: nothing may hold the mark over.
            onTop->setChecked(false);
            return true;
        }));
        QTRY_VERIFY(app()->getMainWindow()->alwaysOnTop());
        QVERIFY(onTop->isCheckable());
        QVERIFY(onTop->isChecked());

        QVERIFY(pressCtrlT());
        QTRY_VERIFY(!app()->getMainWindow()->alwaysOnTop());
        QVERIFY(!onTop->isChecked());
    }

    void cleanupTestCase()
    {
        TestSupport::Demo::configureAccount(QStringLiteral("alice"), {{int(Config::MyRoomPinsPrivate), false}});
        Orq::Settings(Orq::Settings::ApplicationSettings).remove(KApiEnabledKey);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSessionOpenRoad)
#include "tst_sessionopenroad.moc"
