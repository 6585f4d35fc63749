// The conditions of the service that a person trying the program brings about with the demo events
// file: each line is played by the client's event player into the signed-in session, and the user
// meets its box, banner, window or menu entry.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/eventturns.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "../../windows/passwordpopup/popup_fixture.h"

#include "Dialogs/location_publish.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "application.h"
#include "libqml/components/connector_notification.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "libqml/window/yrm_share_selector.h"

#include <Orq/ApiProvider/ConnectorData.h>
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Client.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/Services/Xmpp/XmppPresenceController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/EventPlayer.h>
#include <Orq/Simulation/Service.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>

using Orq::Simulation::EventPlayer;
using Sight = std::function<bool()>;

namespace {

using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;
using Session = Orq::Controllers::CommunicationSession;

// The demo service's own room server.
const QString KRoomServer = QStringLiteral("rooms.demo.quorvandel.example");

Orq::Simulation::Service* service()
{
    return app()->client()->service();
}

Orq::ApiProvider::Controller* addIns()
{
    return app()->apiProviderController();
}

// The main window's banner of that title shows.
bool bannerShown(const QString& title)
{
    for (int row = 0; row < 8; ++row) {
        QQuickItem* shown = TestSupport::Road::item(QStringLiteral("errorInfoRow%1").arg(row));
        QQuickItem* text = shown ? TestSupport::findItem(shown, QStringLiteral("errorInfoTitle")) : nullptr;
        if (text && shown->isVisible() && text->property("text").toString() == title)
            return true;
    }
    return false;
}

QString ownPresenceText()
{
    QQuickItem* text = TestSupport::Road::item(QStringLiteral("ownPresenceText"));
    return text ? text->property("text").toString() : QString();
}

// The shown window or tab of a call or chat with the address, or null.
Utils::CommunicationSessionUiData* shownSession(const QString& with, Session::SessionSubState kind)
{
    for (Utils::CommunicationSessionUiData* uiData : TestSupport::Demo::commsManager()->getAllCommsSessionUiData()) {
        const Session* session = uiData->getSession();
        if (session && uiData->isUiVisible() && (session->getState() & kind)
            && session->address().compare(with, Qt::CaseInsensitive) == 0)
            return uiData;
    }
    return nullptr;
}

bool sessionShown(const QString& with, Session::SessionSubState kind)
{
    return shownSession(with, kind) != nullptr;
}

// The header of a shown group chat reads the title.
bool groupChatTitled(const QString& title)
{
    for (Utils::CommunicationSessionUiData* uiData : TestSupport::Demo::commsManager()->getAllCommsSessionUiData()) {
        const Session* session = uiData->getSession();
        QQuickItem* header = session && session->isGroup() && uiData->isUiVisible()
            ? TestSupport::Road::sessionItem(uiData, QStringLiteral("sessionHeaderTitle"))
            : nullptr;
        if (header && header->property("text").toString() == title)
            return true;
    }
    return false;
}

// A chat with the address asks the user what to share.
bool shareAsked(const QString& with)
{
    Utils::CommunicationSessionUiData* chat = shownSession(with, Session::Chat);
    return chat && chat->shareSelector() && chat->shareSelector()->isExposed();
}

// The shown top-level window or widget of the type, or null.
template <typename Shown, typename List> Shown* shownOf(const List& topLevels)
{
    for (auto* topLevel : topLevels) {
        auto* shown = qobject_cast<Shown*>(topLevel);
        if (shown && shown->isVisible())
            return shown;
    }
    return nullptr;
}

TestSupport::Popup* shownPasswordPopup()
{
    return shownOf<TestSupport::Popup>(QApplication::topLevelWidgets());
}

QML::ConnectorNotification* shownAddInsWindow()
{
    return shownOf<QML::ConnectorNotification>(QGuiApplication::topLevelWindows());
}

bool mainMinimised()
{
    return mainWindow()->windowStates() & Qt::WindowMinimized;
}

// The shown toaster of the open incoming call with the address, or null. Held: the program took the call
// and made no toaster for it.
QWindow* findCallToaster(const QString& with, bool* held = nullptr)
{
    for (Session* session : TestSupport::Demo::comms()->sessions()) {
        if (session->hasEnded() || !(session->getState() & Session::Call)
            || session->address().compare(with, Qt::CaseInsensitive) != 0)
            continue;
        auto* toaster = qobject_cast<QWindow*>(
            TestSupport::Demo::toasters()->findNotification(session, QML::CommunicationNotification::CallNotification));
        if (held)
            *held = TestSupport::Demo::commsManager()->getCommsSessionUiData(session) && !toaster;
        return toaster && toaster->isVisible() ? toaster : nullptr;
    }
    return nullptr;
}

// The row of the main window's running communications that shows the broadcast from the address
// takes no dropped contacts; false while there is no such row.
bool broadcastRowRefusesDrops(const QString& from)
{
    // The running communications are listed above the contacts, where an earlier row may have left
    // another view.
    mainWindow()->showContactList();
    QQuickItem* list = TestSupport::Road::item(QStringLiteral("activeCommsList"));
    if (!list || !list->isVisible())
        return false;
    for (int index = 0; index < list->property("count").toInt(); ++index) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        auto* session = row ? qobject_cast<Session*>(row->property("session").value<QObject*>()) : nullptr;
        if (!session || session->address() != from || !session->getChat() || !session->getChat()->isBroadcast())
            continue;
        QQuickItem* drop = TestSupport::findItem(row, QStringLiteral("activeCommDropArea"));
        return drop && !drop->isEnabled();
    }
    return false;
}

// The My Location window shows the place as the user's own, typed in.
bool ownPlaceShown(const QString& place)
{
    auto* dialog = shownOf<Dialogs::LocationPublish>(QApplication::topLevelWidgets());
    auto* region = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("regionEdit")) : nullptr;
    return region && region->text() == place;
}

// How often the session fetched its rooms list before a row's lines played.
int roomListFetchesBefore = 0;

Orq::Controllers::XmppChatController* rooms()
{
    return app()->currentSession()->xmppChatController();
}

using TestSupport::Events::play;
using TestSupport::Events::player;

// The session is frank's, signing him in after a forced sign-out where it is another's.
bool signedInAsFrank()
{
    if (app()->currentSession() && app()->currentSession()->userName() == address(QStringLiteral("frank")))
        return true;
    TestSupport::MessageBoxAnswerer answerer;
    service()->forceLogout();
    return QTest::qWaitFor([] { return !app()->currentSession() && app()->loginWindow(); })
        && TestSupport::Demo::signInAgain(QStringLiteral("frank"));
}

} // namespace

class TestDemoEventsRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        // The file the environment names plays nothing of its own; each test plays its lines.
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Folder));
        // Add-ins may act on the session, as the user allows on the Extensions page.
        Orq::Settings(Orq::Settings::ApplicationSettings)
            .setValue(QStringLiteral("settings/api_provider_enabled"), true);
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown | TestSupport::Road::PeersAnswerOnRequest));
    }

    void init()
    {
        // A row that ended the session leaves the next one to sign in again.
        if (!app()->currentSession()) {
            QTRY_VERIFY(app()->loginWindow());
            QVERIFY(TestSupport::Demo::signInAgain());
            TestSupport::Demo::comms()->setPeerAnswerDelay(-1);
            mainWindow()->show();
        }
        mainWindow()->showNormal();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QVERIFY(player());
    }

    void cleanup()
    {
        if (auto* location = shownOf<Dialogs::LocationPublish>(QApplication::topLevelWidgets()))
            location->hide();
        service()->setNetworkAvailable(true);
        if (QPointer<TestSupport::Popup> popup = shownPasswordPopup()) {
            popup->close();
            // Gone, so that the next expiry makes a popup of its own.
            QTRY_VERIFY(popup.isNull());
            // Closing it put the expiry notice away for the day; the next row's is another day's.
            Orq::Settings(Orq::Settings::UserSettings, app()->currentSession()->userLocalData())
                .remove(QStringLiteral("settings/password/expiryNotification"));
        }
        if (app()->currentSession()) {
            // The banners' conditions a row left are taken back.
            QVERIFY(play(QStringLiteral("0 readonlycontacts off\n0 directory ok\n0 desktop visible\n0 roomserver ")
                + KRoomServer));
            service()->retrieveCallHistory();
            // A connection a row switched off is offered and up again.
            for (const int type : {Orq::Sessions::SubSession::Sip, Orq::Sessions::SubSession::Xmpp}) {
                if (Orq::Sessions::SubSession* connection = app()->currentSession()->getSubSession(type)) {
                    connection->setEnabled(true);
                    service()->setConnectionState(type, Orq::Sessions::SubSession::Connected);
                }
            }
            addIns()->simulateSetCommunicationControls(false);
            QVERIFY(TestSupport::Road::endCommunications());
        }
    }

    void eventsReachTheUser_data()
    {
        // Played first, then the main window is put away when the row says so.
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<bool>("putAway");
        QTest::addColumn<QString>("lines");
        // After the lines, the user signs in again (as after a forced sign-out).
        QTest::addColumn<bool>("signInAgain");
        // The title or text of the box the user meets, or none.
        QTest::addColumn<QString>("box");
        QTest::addColumn<Sight>("seen");

        const Sight none;
        const QString bob = address(QStringLiteral("bob"));
        QTest::newRow("sign-in fails to connect")
            << QString() << false << "0 signinerror 3\n0 forcelogout" << true << "Connection Error" << none;
        QTest::newRow("sign-in fails at the configuration") << QString() << false << "0 signinerror 6\n0 forcelogout"
                                                            << true << "Failed to retrieve configuration" << none;
        QTest::newRow("sign-in fails") << QString() << false << "0 signinerror 0\n0 forcelogout" << true
                                       << "Login Failed" << none;
        QTest::newRow("session lost") << QString() << false << "0 losesession" << false << "Connection Error"
                                      << Sight(
                                             [] { return app()->loginWindow() && app()->loginWindow()->isVisible(); });
        QTest::newRow("authorization fails") << QString() << false << "0 authfail" << false << "Signed Out" << none;
        QTest::newRow("network down") << QString() << false << "0 network down" << false << QString() << Sight([] {
            return bannerShown(QStringLiteral("Network connection lost"))
                && ownPresenceText() == QStringLiteral("No connection");
        });
        QTest::newRow("network back") << QString() << false << "0 network down\n0.2 network up" << false << QString()
                                      << Sight([] {
                                             return !bannerShown(QStringLiteral("Network connection lost"))
                                                 && app()->currentSession()->isOnline();
                                         });
        QTest::newRow("password expires")
            << QString() << false << "0 passwordexpiry 5" << false << QString() << Sight([] {
                   TestSupport::Popup* popup = shownPasswordPopup();
                   return bannerShown(QStringLiteral("Password expires soon")) && popup
                       && TestSupport::button(popup, QDialogButtonBox::Ok)->text() == QStringLiteral("Update Now");
               });
        QTest::newRow("password expired")
            << QString() << false << "0 passwordexpiry -2" << false << QString() << Sight([] {
                   TestSupport::Popup* popup = shownPasswordPopup();
                   return bannerShown(QStringLiteral("Password has expired")) && popup
                       && TestSupport::edit(popup, "newPassEdit")->isVisible();
               });
        QTest::newRow("add-in asks for the guest link")
            << QString() << false << "0 addin guestlink" << false << QString()
            << Sight([] { return !addIns()->guestJoinLink().isEmpty(); });
        QTest::newRow("add-in calls") << QString() << false << "0 addin call " + bob << false << QString()
                                      << Sight([bob] { return sessionShown(bob, Session::Call); });
        QTest::newRow("add-in chats") << QString() << false << "0 addin chat " + bob << false << QString()
                                      << Sight([bob] { return sessionShown(bob, Session::Chat); });
        QTest::newRow("add-in shares") << QString() << false << "0 addin share " + bob << false << QString()
                                       << Sight([bob] { return shareAsked(bob); });
        // A contact the user knows by address alone goes by the name the person chose.
        QTest::newRow("add-in shares with a partner known by address")
            << QString() << false
            << "0 addin share " + address(QStringLiteral("priya.raman")) + "," + address(QStringLiteral("kit.ames"))
            << false << QString()
            << Sight([] { return groupChatTitled(QStringLiteral("Chat (Kit Ames, Priya Raman)")); });
        QTest::newRow("add-in calls the voicemail")
            << QString() << false << "0 addin voicemail" << false << QString()
            << Sight([] { return sessionShown(QStringLiteral("+15550100"), Session::Call); });
        QTest::newRow("add-in sets the presence")
            << QString() << false << "0 addin presence busy" << false << QString()
            << Sight([] { return ownPresenceText().startsWith(QStringLiteral("Busy")); });
        QTest::newRow("add-in sets the status text")
            << QString() << false << "0 addin freetext Out for  lunch" << false << QString()
            << Sight([] { return ownPresenceText().endsWith(QStringLiteral("Out for  lunch")); });
        QTest::newRow("add-in brings a call to the front")
            << "0 addin call " + bob << true << "0 addin activate " + bob << false << QString()
            << Sight([bob] { return sessionShown(bob, Session::Call) && !mainMinimised(); });
        QTest::newRow("add-in shows the call controls")
            << QString() << false << "0 addin controls on" << false << QString()
            << Sight([] { return TestSupport::Demo::comms()->hasApiCommunicationControls(); });
        QTest::newRow("add-in shows the client window")
            << QString() << true << "0 addin showwindow" << false << QString()
            << Sight([] { return !mainMinimised() && mainWindow()->isVisible(); });
        QTest::newRow("new add-in") << QString() << false << "0 addin connector Diary Acme 2.1" << false << QString()
                                    << Sight([] {
                                           QML::ConnectorNotification* window = shownAddInsWindow();
                                           QQuickItem* name = window ? TestSupport::findItem(
                                                                  window->contentItem(), QStringLiteral("addinName"))
                                                                     : nullptr;
                                           return name && name->property("text").toString() == QStringLiteral("Diary");
                                       });
        const QString readOnly = QStringLiteral("Contact list version mismatch");
        QTest::newRow("contact list read-only") << QString() << false << "0 readonlycontacts on" << false << QString()
                                                << Sight([readOnly] { return bannerShown(readOnly); });
        QTest::newRow("contact list editable again")
            << "0 readonlycontacts on" << false << "0 readonlycontacts off" << false << QString() << Sight([readOnly] {
                   return !bannerShown(readOnly) && !app()->currentSession()->contactsManager()->isReadOnly();
               });
        QTest::newRow("call history not retrieved")
            << QString() << false << "0 callhistoryfail" << false << QString()
            << Sight([] { return bannerShown(QStringLiteral("Error retrieving history")); });
        QTest::newRow("directory refuses the credentials")
            << QString() << false << "0 directory authfail" << false << QString()
            << Sight([] { return bannerShown(QStringLiteral("Corporate Directory (LDAP) Error")); });
        QTest::newRow("directory cannot be asked")
            << QString() << false << "0 directory networkfail" << false << QString() << Sight([] {
                   QQuickItem* row = TestSupport::Road::item(QStringLiteral("errorInfoRow0"));
                   return bannerShown(QStringLiteral("Corporate Directory (LDAP) Error")) && row
                       && row->property("detail").toString() == QStringLiteral("Can not connect to LDAP server.");
               });
        QTest::newRow("directory accepts the credentials again")
            << "0 directory authfail" << false << "0 directory ok" << false << QString() << Sight([] {
                   bool rejected = false;
                   return !bannerShown(QStringLiteral("Corporate Directory (LDAP) Error"))
                       && app()->currentSession()->isLdapAuthenticated(rejected);
               });
        QTest::newRow("voicemail not deleted")
            << QString() << false << "0 voicemailfail delete" << false
            << "Unable to delete selected message(s). Please try again later or contact your administrator." << none;
        QTest::newRow("voicemail not marked")
            << QString() << false << "0 voicemailfail read" << false
            << "Unable to set selected state for message(s). Please try again later or contact your administrator."
            << none;
        QTest::newRow("room server moves")
            << QString() << false << "0 roomserver chat.demo.quorvandel.example" << false << QString() << Sight([] {
                   return rooms()->mucServer() == QStringLiteral("chat.demo.quorvandel.example")
                       && rooms()->fetchCount() > roomListFetchesBefore
                       && TestSupport::Road::item(QStringLiteral("roomsView"))->property("count").toInt() > 0;
               });
        QTest::newRow("desktop hidden holds the toaster")
            << QString() << false << "0 desktop hidden\n0 call " + bob << false << QString() << Sight([bob] {
                   bool held = false;
                   return !findCallToaster(bob, &held) && held;
               });
        QTest::newRow("location from another device")
            << QString() << false << "0 location " + address(QStringLiteral("alice")) + " Harbour office" << false
            << QString() << Sight([] { return ownPlaceShown(QStringLiteral("Harbour office")); });
        QTest::newRow("desktop shown lets the toaster out")
            << "0 desktop hidden\n0 call " + bob << false << "0 desktop visible" << false << QString()
            << Sight([bob] { return findCallToaster(bob) != nullptr; });
        QTest::newRow("broadcast takes no one")
            << QString() << false << "0 broadcast " + bob + " Fire drill at three" << false << QString()
            << Sight([bob] { return broadcastRowRefusesDrops(bob); });
        QTest::newRow("withheld caller rings")
            << QString() << false << "0 withheldcall private" << false << QString()
            << Sight([] { return findCallToaster(QStringLiteral("anonymous@anonymous.invalid")) != nullptr; });
        // The user is asked at once: nothing waits for the connection the service switched off.
        QTest::newRow("room link while the call connection is off")
            << QString() << false << "0 roomoff room-hannah.lindqvist@myroom.demo.quorvandel.example call" << false
            << "Join Room" << none;
    }

    // The lines are read without a skip, and the user meets what they bring about.
    void eventsReachTheUser()
    {
        QFETCH(QString, setUp);
        QFETCH(bool, putAway);
        QFETCH(QString, lines);
        QFETCH(bool, signInAgain);
        QFETCH(QString, box);
        QFETCH(Sight, seen);
        TestSupport::MessageBoxAnswerer answerer;
        if (!setUp.isEmpty())
            QVERIFY(play(setUp));
        // Put away, so that the add-in's requests to show the client have something to do.
        if (putAway) {
            QCoreApplication::processEvents();
            mainWindow()->showMinimized();
            QTRY_VERIFY(mainMinimised());
        }

        if (lines.contains(QLatin1String("roomserver"))) {
            // The list is fetched again while the user looks at it.
            QVERIFY(TestSupport::click(mainWindow(), TestSupport::Road::item(QStringLiteral("leftPaneRoomsButton"))));
            QTRY_COMPARE(mainWindow()->activeView(), QStringLiteral("roomsView"));
        }
        roomListFetchesBefore = rooms()->fetchCount();
        QVERIFY(play(lines));
        if (signInAgain) {
            QTRY_VERIFY(!app()->currentSession() && app()->loginWindow());
            app()->signin(QStringLiteral("alice"), QStringLiteral("alice"), QString());
        }
        if (!box.isEmpty()) {
            const auto boxSeen = [&answerer, &box] {
                for (const TestSupport::SeenBox& shown : answerer.seen()) {
                    if (shown.title == box || shown.text == box)
                        return true;
                }
                return false;
            };
            QTRY_VERIFY2(boxSeen(), qPrintable(box));
        }
        if (lines.contains(QLatin1String(" location "))) {
            // The user looks at the location that the program holds.
            QVERIFY(TestSupport::click(mainWindow(), TestSupport::Road::item(QStringLiteral("locationButton"))));
        }
        if (seen)
            QTRY_VERIFY(seen());
        if (lines.contains(QLatin1String("connector"))) {
            // The user decides, and the window goes.
            QML::ConnectorNotification* window = shownAddInsWindow();
            QVERIFY(TestSupport::click(
                window, TestSupport::findItem(window->contentItem(), QStringLiteral("enableButton"))));
            QTRY_VERIFY(!shownAddInsWindow());
            QCOMPARE(addIns()->connectors().constLast()->state(), int(Orq::ApiProvider::ConnectorData::Accepted));
        }
    }

    void passwordChangeAnswered_data()
    {
        QTest::addColumn<QString>("newPassword");
        // Lines played with the expiry: what the service does meanwhile.
        QTest::addColumn<QString>("also");
        QTest::addColumn<QString>("message");

        QTest::newRow("the same again") << "alice" << QString() << "Password was used before.\nError Code:1204";
        QTest::newRow("too short") << "ab1" << QString()
                                   << "The new password must have at least 6 characters.\nError Code:1202";
        QTest::newRow("without a digit") << "abcdefgh" << QString()
                                         << "The new password must contain a digit.\nError Code:1203";
        QTest::newRow("network down") << "Spring24"
                                      << "\n0 network down"
                                      << "Password update failed. Please check your network connection.";
        QTest::newRow("refused on demand") << "Spring24"
                                           << "\n0 refuse password 4721"
                                           << "The service refused the request.\nError Code:4721";
        QTest::newRow("taken") << "Spring24" << QString() << "The password has been changed successfully.";
    }

    // The expired password's popup sends the change the user types, and the service answers it by
    // the demo account's rules.
    void passwordChangeAnswered()
    {
        QFETCH(QString, newPassword);
        QFETCH(QString, also);
        QFETCH(QString, message);
        QVERIFY(play(QStringLiteral("0 passwordexpiry -1") + also));
        TestSupport::Popup* popup = nullptr;
        QTRY_VERIFY((popup = shownPasswordPopup()));
        popup->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(popup));
        QTest::keyClicks(TestSupport::edit(popup, "oldPassEdit"), QStringLiteral("alice"));
        QTest::keyClick(TestSupport::edit(popup, "oldPassEdit"), Qt::Key_Return);
        QTest::keyClicks(TestSupport::edit(popup, "newPassEdit"), newPassword);
        QTest::keyClick(TestSupport::edit(popup, "newPassEdit"), Qt::Key_Return);
        QTest::keyClicks(TestSupport::edit(popup, "newPassEdit2"), newPassword);
        QTest::keyClick(TestSupport::edit(popup, "newPassEdit2"), Qt::Key_Return);
        QTRY_COMPARE(TestSupport::part<QLabel>(popup, "textLabel")->text(), message);

        // The demo user keeps the password that the other tests sign in with.
        Orq::Simulation::Account alice = service()->account(address(QStringLiteral("alice")));
        alice.password = QStringLiteral("alice");
        service()->addAccount(alice);
    }

    // The demo account whose program starts minimised.
    void startMinimised()
    {
        TestSupport::MessageBoxAnswerer answerer;
        service()->forceLogout();
        QTRY_VERIFY(!app()->currentSession() && app()->loginWindow());
        QTRY_VERIFY(!answerer.seen().isEmpty());
        QVERIFY(TestSupport::Demo::signInAgain(QStringLiteral("frank")));
        QTRY_VERIFY(mainWindow()->isVisible());
        QVERIFY(mainMinimised());
    }

    // The platform brings frank's program to the front while another program's window has the keyboard.
    void backgroundActivation()
    {
        QVERIFY(signedInAsFrank());
        mainWindow()->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QWindow elsewhere;
        elsewhere.show();
        elsewhere.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QVERIFY(!mainWindow()->isActive());
        QVERIFY(play(QStringLiteral("0 backgroundactivate")));
        QTRY_VERIFY(mainWindow()->isActive());

        // Activated, not restored: a minimised main window stays in the task bar.
        mainWindow()->showMinimized();
        QVERIFY(play(QStringLiteral("0 backgroundactivate")));
        QVERIFY(TestSupport::queuedCallsRan());
        QVERIFY(mainMinimised());
    }

    // frank's presence server keeps one presence for all his devices: at sign-in it sends the location
    // it holds, so that the network's place is published, and it echoes a place his other device publishes.
    void superPresenceEchoesTheLocation()
    {
        const QString frank = address(QStringLiteral("frank"));
        QVERIFY(signedInAsFrank());
        auto* presence
            = qobject_cast<Orq::Services::Xmpp::XmppPresenceController*>(app()->currentSession()->presenceController());
        QVERIFY(presence && presence->usesSuperPresence());
        QTRY_VERIFY(!presence->publishedLocations().isEmpty());
        QCOMPARE(presence->publishedLocations().constLast().city, service()->networkLocation().city);

        QSignalSpy echoed(presence, &Orq::Controllers::IPresenceController::ownLocationReceived);
        QVERIFY(play("0 location " + frank + " Harbour office"));
        QTRY_VERIFY(!echoed.isEmpty());
        QCOMPARE(echoed.constLast().at(0).value<Orq::Utils::Location::Info>().manualLocation,
            QStringLiteral("Harbour office"));
        mainWindow()->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QVERIFY(TestSupport::click(mainWindow(), TestSupport::Road::item(QStringLiteral("locationButton"))));
        QTRY_VERIFY(ownPlaceShown(QStringLiteral("Harbour office")));
    }

private:
    QTemporaryDir m_Folder;
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestDemoEventsRoad)
#include "tst_demoeventsroad.moc"
