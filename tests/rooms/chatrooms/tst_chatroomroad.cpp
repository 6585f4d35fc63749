// Chat rooms through the signed-in application and the simulated room server, as a user meets
// them: the rooms view from the left pane, a members-only room made from its Add menu, people
// invited into it from its chat, the room edited and at last deleted from its menu, and a room
// behind a password joined after a refused first try.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/configure_room.h"
#include "Dialogs/delete_room_dialog.h"
#include "Dialogs/message_window.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Widgets/Conference/xmpp_password_dialog.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/Models/ChatRoomsFilter.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/EventPlayer.h>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QPushButton>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRadioButton>
#include <QRect>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Orq::Controllers::XmppChatController;
using TestSupport::click;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;
using TestSupport::Road::sessionItem;

namespace {

// Asks the signed-in session for its room controller on each call, so no pointer to it is kept
// between tests. Neither the application nor its session is checked for null here, so this may
// only be called once signIn has succeeded in initTestCase.
XmppChatController* roomController()
{
    return app()->currentSession()->xmppChatController();
}

// The room dialog's width when it edits a room, and the least room between its buttons and its edge.
const int KEditRoomWidth = 263;
// Compared with a strict greater-than in createsAMembersOnlyRoom, so a measured gap of exactly 14
// fails there and 15 passes.
const int KEdgeGap = 14;

// The first visible top-level widget of type T, or null. It looks once and does not wait, so
// callers that expect a dialog to open wrap it in QTRY_VERIFY. With two visible windows of the
// same type it is open which one comes back, so a test has to see the first one gone before it
// looks for the second.
template <typename T> T* visibleWidget()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<T*>(widget)) {
            if (window->isVisible())
                return window;
        }
    }
    return nullptr;
}

// Searches the whole tree below the window by object name and type; a null window or a child of
// another type gives null. Most callers use the result at once, so an object name changed in a
// dialog has to be changed in the tests as well.
template <typename T> T* namedChild(QWidget* window, const char* name)
{
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// Reads the rows as they stand now, without waiting, and compares the name exactly. The result is
// good only for the moment: look the row up again after anything that may rebuild the list, and
// check that it can be reached before clicking, since a visible item may still lie outside the
// scrolled part.
QQuickItem* roomRowNamed(const QString& name)
{
    QList<QQuickItem*> rows;
    collect(mainWindow()->contentItem(), QStringLiteral("roomRow"), rows);
    for (QQuickItem* row : rows) {
        if (row->isVisible() && row->property("roomName").toString() == name)
            return row;
    }
    return nullptr;
}

// Polls until the application's active popup is a visible QMenu, for up to the five seconds
// qWaitFor allows by default. Any other kind of popup casts to null and the polling goes on. The
// last look is what is returned, so null has to be expected.
QMenu* openPopupMenu()
{
    QMenu* menu = nullptr;
    (void)QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    });
    return menu;
}

// Clicks the entry of the open widget menu that reads text.
bool pickAction(QMenu* menu, const QString& text)
{
    // A null menu is let through to here on purpose: pickRoomAction and the tests hand over
    // openPopupMenu() unchecked, and a menu that never opened then comes out as a plain false.
    if (!menu)
        return false;
    // The text must match in full, including any mnemonic ampersand the action carries. A disabled
    // entry counts as not found, so a false result can also mean that the entry is there but
    // greyed. True says only that the click was sent, not what came of it.
    for (QAction* action : menu->actions()) {
        if (action->text() == text && action->isEnabled()) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
            return true;
        }
    }
    return false;
}

// Opens the room's menu with a right click on its row and picks the entry.
bool pickRoomAction(const QString& room, const QString& entry)
{
    QQuickItem* row = nullptr;
    // The row is looked up anew on every poll, because the list may replace its items while the
    // test waits. The point tested for reach, 20 right and 10 down from the row's corner, is the
    // very one clicked below; change both together. Scene coordinates serve as window coordinates
    // for the click.
    if (!QTest::qWaitFor([&] {
            return (row = roomRowNamed(room))
                && TestSupport::waitUntilReachable(mainWindow(), row, [] { return QPointF(20, 10); });
        }))
        return false;
    QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, row->mapToScene(QPointF(20, 10)).toPoint());
    return pickAction(openPopupMenu(), entry);
}

// Finds the chat among the live group sessions by the room's address, whatever its case. An ended
// session is skipped even while it is still in the list, so null means that the user is not in the
// room, and the tests use it to show that a refused or deleted room leaves no chat behind.
Orq::Controllers::ChatInterface* roomChat(const QString& roomJid)
{
    for (Orq::Controllers::CommunicationSession* session : TestSupport::Demo::comms()->sessions()) {
        if (!session->hasEnded() && session->isGroup() && session->getChat()
            && session->address().compare(roomJid, Qt::CaseInsensitive) == 0)
            return session->getChat();
    }
    return nullptr;
}

// The picker row of the contact with that name, as the list has placed it. While the search
// replaces rows, delegates the list has let go still stand at their old place until they are deleted:
// a click there lands on whatever row is there now.
QQuickItem* pickerRow(QQuickItem* picker, const QString& name)
{
    QQuickItem* list = findItem(picker, QStringLiteral("pickerList"));
    QList<QQuickItem*> rows;
    collect(picker, QStringLiteral("pickerRow"), rows);
    for (QQuickItem* row : qAsConst(rows)) {
        if (!row->isVisible() || row->property("name").toString() != name)
            continue;
        // The delegate's own context tells which index it believes it has, and the list is then
        // asked which item it holds at that index. Only if that is this same item is the row
        // current. A let-go delegate that still says index 2 is passed over, because
        // itemAtIndex(2) gives its successor or null. A context without an index reads as 0 and
        // has to stand the same test.
        QQmlContext* context = qmlContext(row);
        QQuickItem* placed = nullptr;
        if (list && context
            && QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, placed),
                Q_ARG(int, context->contextProperty(QStringLiteral("index")).toInt()))
            && placed == row)
            return row;
    }
    return nullptr;
}

// Where the dialog opens, as a fault; empty when it lies whole on the screen, below the main window's
// menu bar.
QString placementFault(QWidget* dialog)
{
    // The frame includes the title bar, and the available geometry leaves out task bars and docks,
    // so a title bar under a panel counts as a fault too. Only the primary screen is looked at: a
    // dialog on a second one is reported as off the screen.
    const QRect frame = dialog->frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QQuickItem* bar = TestSupport::Road::item(QStringLiteral("menuBar"));
    const int barBottom = bar ? mainWindow()->mapToGlobal(bar->mapToScene(QPointF(0, bar->height())).toPoint()).y() : 0;
    if (!screen.contains(frame))
        return QStringLiteral("off the screen");
    // With the bar's lower edge at 130 on the screen, a dialog whose frame starts at 120 gives
    // "over the menu bar (120 above 130)", while one starting at 130 passes. When no menu bar is
    // found, barBottom is 0 and only a frame above the top of the screen's coordinates could fail
    // here.
    if (frame.top() < barBottom)
        return QStringLiteral("over the menu bar (%1 above %2)").arg(frame.top()).arg(barBottom);
    return QString();
}

// With CHATROOM_SHOTS_DIR set, the windows of the road are saved there as pictures to look at.
void shot(const QImage& image, const char* name)
{
    const QString folder = qEnvironmentVariable("CHATROOM_SHOTS_DIR");
    // The result of save is not looked at and the folder is not created, so a picture that cannot
    // be written does not fail a test.
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

} // namespace

// One story told in order: Qt Test runs the private slots as they are declared, and later ones
// build on what earlier ones left. createsAMembersOnlyRoom sets m_RoomJid,
// invitesPeopleFromTheRoomsChat fills m_Invited, editsTheRoom needs both, and
// deletesTheRoomAfterTheQuestion ends the room, so whatever uses m_RoomJid has to stand before it.
// Run alone by name, those tests fail for want of the earlier ones. The tests that work on the
// demo's other rooms don't need m_RoomJid.
class TestChatRoomRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    // The room the user makes, followed through the road.
    QString m_RoomJid;
    // Invited people: display name to address.
    QMap<QString, QString> m_Invited;
    // The session's events file, which plays only what a test gives it.
    QTemporaryDir m_Events;

private slots:
    void initTestCase()
    {
        // The widget menus stand in for the drawn ones, which have their own tests.
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QStringLiteral("settings/use_qml_menus"), false);
        // The events file is put in place before signing in, so that the session starts with it.
        // Its folder belongs to m_Events and is removed with the test object, after the last test.
        // A failed check in this function keeps all the tests from running.
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
        QVERIFY(TestSupport::Demo::signIn());
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QVERIFY(roomController());
    }

    // Runs before every test and again before every data row, so each one starts with the main
    // window active and the rooms view filled. If a check fails here, Qt Test skips the test
    // function itself.
    void init()
    {
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QQuickItem* button = findItem(mainWindow()->contentItem(), QStringLiteral("leftPaneRoomsButton"));
        QVERIFY(button);
        QVERIFY(click(mainWindow(), button));
        QQuickItem* view = findItem(mainWindow()->contentItem(), QStringLiteral("roomsView"));
        QVERIFY(view);
        // Visible is not enough: the rows come from the model, and a test that looked for one in a
        // list still at count 0 would find nothing.
        QTRY_VERIFY(view->isVisible() && view->property("count").toInt() > 0);
    }

    // Qt Test calls this after a failed test too, where a QVERIFY has returned early and left its
    // dialog open. Without the sweep the next test's visibleWidget could pick up that old dialog.
    // The main window is a Qt Quick window and not a QWidget, so it is not in this list and stays
    // open.
    void cleanup()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                widget->close();
        }
    }

    void createsAMembersOnlyRoom()
    {
        // Gathers the QML engine's messages from this point to the check at the end of the test,
        // so that a warning raised anywhere on the way fails it.
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QQuickItem* add = findItem(mainWindow()->contentItem(), QStringLiteral("addRoomButton"));
        QVERIFY(add);
        QVERIFY(click(mainWindow(), add));
        QVERIFY(pickAction(openPopupMenu(), QStringLiteral("Add Room")));

        Dialogs::ConfigureRoom* dialog = nullptr;
        QTRY_VERIFY((dialog = visibleWidget<Dialogs::ConfigureRoom>()));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Create Room"));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // The room has no name yet: nothing of it shows but the dialog.
        for (Utils::CommunicationSessionUiData* uiData : TestSupport::Demo::commsManager()->getAllCommsSessionUiData())
            QVERIFY2(!uiData->isUiVisible(), qPrintable(uiData->getTitle()));
        QCOMPARE(dialog->font().family(), m_Style.fontFamily());
        auto* create = namedChild<QPushButton>(dialog, "createButton");
        // As wide as when it edits a room, and the buttons well clear of the window's edge.
        const QString layout = QStringLiteral("button ends at %1 in %2x%3")
                                   .arg(create->geometry().bottom())
                                   .arg(dialog->width())
                                   .arg(dialog->height());
        QVERIFY2(dialog->width() >= KEditRoomWidth, qPrintable(layout));
        // bottom() is the last pixel row inside the button, not the one after it. In a dialog 300
        // high with bottom at 285 the difference is 15, which passes, and the rows 286 to 299 lie
        // clear below the button.
        QVERIFY2(dialog->height() - create->geometry().bottom() > KEdgeGap, qPrintable(layout));
        // Checked before and after typing, since only the pair shows that the name is what enables
        // the button.
        QVERIFY(!create->isEnabled());
        QTest::keyClicks(namedChild<QLineEdit>(dialog, "nameEdit"), QStringLiteral("Launch Plan"));
        QVERIFY(create->isEnabled());
        // A new room is private unless the user says otherwise.
        QVERIFY(namedChild<QRadioButton>(dialog, "privateRoomButton")->isChecked());
        shot(dialog->grab().toImage(), "create-room");
        QTest::mouseClick(create, Qt::LeftButton);

        // The row's arrival is the sign that the room has been made. The lookups below don't wait,
        // so they must come after it.
        QTRY_VERIFY(roomRowNamed(QStringLiteral("Launch Plan")));
        shot(mainWindow()->grabWindow(), "rooms-view");
        // The test never chose an address, only a name, so the address is found by going through
        // the rooms. Should two rooms carry the name, the last one would be taken.
        for (const QString& room : roomController()->roomJids()) {
            if (roomController()->room(room).name == QLatin1String("Launch Plan"))
                m_RoomJid = room;
        }
        QVERIFY(!m_RoomJid.isEmpty());
        QVERIFY(roomController()->room(m_RoomJid).membersOnly);
        // The history length a room gets when the dialog's history settings are left alone.
        // editsTheRoom starts from this 20 and turns it to 0.
        QCOMPARE(roomController()->room(m_RoomJid).maxHistory, 20);
        Orq::Controllers::ChatInterface* chat = roomChat(m_RoomJid);
        QVERIFY(chat);
        // The chat's QObject parent is taken below to be its session, which is the key to the
        // session's window data. If that parentage changes, the cast gives null and the lookup has
        // nothing to go by.
        QCOMPARE(chat->status(), int(Orq::Controllers::ChatInterface::Active));
        // Made, the room shows under its name.
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(
            qobject_cast<Orq::Controllers::CommunicationSession*>(chat->parent()));
        QVERIFY(uiData);
        QTRY_VERIFY(uiData->isUiVisible());
        // The title adds the user's standing in the room to its name, and it is polled because it
        // may be filled in after the window is already showing.
        QTRY_COMPARE(uiData->getTitle(), QStringLiteral("Launch Plan (Owner)"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void invitesPeopleFromTheRoomsChat()
    {
        QVERIFY(!m_RoomJid.isEmpty());
        Orq::Controllers::ChatInterface* chat = roomChat(m_RoomJid);
        QVERIFY(chat);
        Utils::CommunicationSessionUiData* uiData = nullptr;
        QTRY_VERIFY((uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(
                         qobject_cast<Orq::Controllers::CommunicationSession*>(chat->parent()))));
        TestSupport::QmlMessages qml(mainWindow()->engine());

        for (const QString& person : {QStringLiteral("Priya Raman"), QStringLiteral("Bob Tennant")}) {
            QQuickWindow* host = nullptr;
            QQuickItem* invite = nullptr;
            // sessionItem also fills in host, the window that holds the item. That window and not
            // the main one has to be activated and sent the keys and clicks below.
            QTRY_VERIFY(
                (invite = sessionItem(uiData, QStringLiteral("roomInviteButton"), &host)) && invite->isVisible());
            host->requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(host));
            QVERIFY(click(host, invite));
            // host is filled in afresh here, so the typing and the click on the row go to the
            // window the picker is in.
            QQuickItem* picker = sessionItem(uiData, QStringLiteral("roomInvitePicker"), &host);
            QTRY_VERIFY(picker && picker->isVisible());
            // The search field has the keys: the person is found by the start of the name.
            QQuickItem* search = findItem(picker, QStringLiteral("pickerSearch"));
            const auto describe = [](QObject* object) {
                QString text;
                QDebug(&text) << object;
                return text;
            };
            // Keys sent before the field has focus would go to another item and the search would
            // stay empty. The message names the holder of the focus because that is what one needs
            // to know when this times out.
            QTRY_VERIFY2(search && search->hasActiveFocus(),
                qPrintable(QStringLiteral("the keys are with %1 in %2, the picker is in %3")
                               .arg(describe(host->activeFocusItem()), describe(QGuiApplication::focusWindow()),
                                   describe(host))));
            // Four characters are enough to narrow the list: "Priy" for Priya Raman, and "Bob "
            // with its space for Bob Tennant.
            for (const QChar c : person.left(4))
                QTest::keyClick(host, c.toLatin1());
            QQuickItem* row = nullptr;
            // Polled through pickerRow because each key may rebuild the rows; the row returned is
            // the one the list has in place, so the click below lands on that person.
            QTRY_VERIFY2((row = pickerRow(picker, person)),
                qPrintable(QStringLiteral("search '%1', %2 rows, the keys with %3 in %4")
                               .arg(search->property("text").toString())
                               .arg(findItem(picker, QStringLiteral("pickerList"))->property("count").toInt())
                               .arg(describe(host->activeFocusItem()), describe(QGuiApplication::focusWindow()))));
            const QString address = row->property("address").toString();
            QVERIFY(!address.isEmpty());
            QVERIFY(click(host, row));
            // The picker has to be gone before the next turn, which starts by clicking the invite
            // button again.
            QTRY_VERIFY(!picker->isVisible());
            // Stored in lower case. editsTheRoom looks these addresses up in the member list with
            // an exact comparison and relies on that form.
            m_Invited.insert(person, address.toLower());
        }
        const QStringList members = roomController()->room(m_RoomJid).members;
        for (const QString& address : qAsConst(m_Invited))
            QVERIFY2(members.contains(address, Qt::CaseInsensitive), qPrintable(members.join(QLatin1Char(' '))));
        QCOMPARE(chat->getParticipants()->rowCount(), 2);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void editsTheRoom()
    {
        // The two checks pin the state the earlier tests left: two people invited and a history of
        // 20. Without them a failure further down would point at the wrong place.
        QCOMPARE(m_Invited.size(), 2);
        QCOMPARE(roomController()->room(m_RoomJid).maxHistory, 20);
        QVERIFY(pickRoomAction(QStringLiteral("Launch Plan"), QStringLiteral("Edit Room")));

        Dialogs::ConfigureRoom* dialog = nullptr;
        QTRY_VERIFY((dialog = visibleWidget<Dialogs::ConfigureRoom>()));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Room"));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QVERIFY2(placementFault(dialog).isEmpty(), qPrintable(placementFault(dialog)));
        auto* members = namedChild<QListView>(dialog, "membersList");
        QTRY_COMPARE(members->model()->rowCount(), 2);
        // The order of the members is not assumed: Bob's row is found by the name shown, and -1
        // stands for not found.
        int bob = -1;
        for (int row = 0; row < members->model()->rowCount(); ++row) {
            if (members->model()->index(row, 0).data().toString() == QLatin1String("Bob Tennant"))
                bob = row;
        }
        QVERIFY(bob >= 0);
        const QModelIndex bobIndex = members->model()->index(bob, 0);
        // The click makes Bob's row the current one and Space then ticks it. The check on the next
        // lines guards the pair: if the click ever came to toggle the box itself, Space would undo
        // it and the comparison would fail.
        QTest::mouseClick(members->viewport(), Qt::LeftButton, Qt::NoModifier, members->visualRect(bobIndex).center());
        QTest::keyClick(members, Qt::Key_Space);
        QCOMPARE(bobIndex.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        shot(dialog->grab().toImage(), "edit-room");
        QTest::mouseClick(namedChild<QPushButton>(dialog, "removeButton"), Qt::LeftButton);
        // The removal reaches the room from the Remove button alone, before the Edit button is
        // pressed further down.
        QTRY_VERIFY(
            !roomController()->room(m_RoomJid).members.contains(m_Invited.value(QStringLiteral("Bob Tennant"))));
        // Besides showing that only Bob went, this proves that the list holds addresses in the
        // stored lower-case form. Otherwise the check above would pass with nobody removed.
        QVERIFY(roomController()->room(m_RoomJid).members.contains(m_Invited.value(QStringLiteral("Priya Raman"))));
        QCOMPARE(members->model()->rowCount(), 1);

        auto* history = namedChild<QCheckBox>(dialog, "enableHistory");
        QVERIFY(history->isChecked());
        QTest::mouseClick(history, Qt::LeftButton);
        QTest::mouseClick(namedChild<QPushButton>(dialog, "editButton"), Qt::LeftButton);
        // Read without waiting, so the edit has to be complete by the time the click returns. The
        // two checks after it make sure that saving a changed history leaves the privacy and the
        // name alone.
        QCOMPARE(roomController()->room(m_RoomJid).maxHistory, 0);
        QVERIFY(roomController()->room(m_RoomJid).membersOnly);
        QCOMPARE(roomController()->room(m_RoomJid).name, QStringLiteral("Launch Plan"));
    }

    void joinsAPasswordRoomAfterARefusal()
    {
        const QString jid = roomController()->roomAddress(QStringLiteral("board-room"));
        QVERIFY(pickRoomAction(QStringLiteral("Board Room"), QStringLiteral("Join Room")));

        // Each turn reads the message left by the attempt before it. The first dialog comes from
        // joining with no password and says that one is required; "guess" is then refused, so the
        // second dialog says "Incorrect password"; "secret" lets the user in.
        for (const QString& tried : {QStringLiteral("guess"), QStringLiteral("secret")}) {
            Widgets::Conference::XmppPasswordDialog* dialog = nullptr;
            QTRY_VERIFY((dialog = visibleWidget<Widgets::Conference::XmppPasswordDialog>()));
            const QString refusal = tried == QLatin1String("guess")
                ? QStringLiteral("A password is required to enter this room")
                : QStringLiteral("Incorrect password");
            QCOMPARE(namedChild<QLabel>(dialog, "errorLabel")->text(), refusal);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Board Room"));
            QCOMPARE(dialog->font().family(), m_Style.fontFamily());
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QVERIFY2(placementFault(dialog).isEmpty(), qPrintable(placementFault(dialog)));
            auto* edit = namedChild<QLineEdit>(dialog, "passwordEdit");
            QTest::keyClicks(edit, tried);
            if (tried == QLatin1String("secret"))
                shot(dialog->grab().toImage(), "room-password");
            QTest::keyClick(edit, Qt::Key_Return);
            // Waits until the dialog just answered is no longer the visible one. Otherwise the
            // next turn could find it again and read its old message.
            if (tried == QLatin1String("guess"))
                QTRY_VERIFY(visibleWidget<Widgets::Conference::XmppPasswordDialog>() != dialog);
        }
        Orq::Controllers::ChatInterface* chat = nullptr;
        QTRY_VERIFY((chat = roomChat(jid)) && chat->status() == Orq::Controllers::ChatInterface::Active);
        QCOMPARE(chat->roomName(), QStringLiteral("Board Room"));
        QVERIFY(!visibleWidget<Widgets::Conference::XmppPasswordDialog>());
    }

    void refusesARoomForMembersOnly()
    {
        const QString jid = roomController()->roomAddress(QStringLiteral("team-leads"));
        QVERIFY(pickRoomAction(QStringLiteral("Team Leads"), QStringLiteral("Join Room")));
        Dialogs::MessageWindow* box = nullptr;
        QTRY_VERIFY((box = visibleWidget<Dialogs::MessageWindow>()));
        QCOMPARE(box->windowTitle(), QStringLiteral("Private Room"));
        // Polled, so that a chat opened for the attempt has time to end.
        QTRY_VERIFY(!roomChat(jid));
    }

    // The room server refuses the next edit, then the next deletion (the demo line roomrefuse): each
    // says so in its box, and the room stays as it was.
    void refusedEditAndDeletionSaySo()
    {
        QVERIFY(roomController()->hasRoom(m_RoomJid));
        // Makes the server refuse one operation on the room, so it has to be called again before
        // each attempt. True means that the line has been played to its end. The player is local
        // and lives just until then.
        const auto refuseNext = [this] {
            Orq::Simulation::EventPlayer player(app()->client()->service(), app()->currentSession());
            if (player.parse(QStringLiteral("0 roomrefuse %1 next").arg(m_RoomJid)) != 0)
                return false;
            // The spy is attached before start(), and its list is looked at before waiting: a
            // finished signal sent from within start() would otherwise be missed and wait() would
            // run into its timeout.
            QSignalSpy played(&player, &Orq::Simulation::EventPlayer::finished);
            player.start();
            return !played.isEmpty() || played.wait();
        };
        // Waits for a box with this title, since another message box may be open as well, and
        // compares its text. The answer is taken before close(), after which the box is not
        // touched again, and the box is closed even when the text is wrong so that it does not
        // stand over the next step.
        const auto shownBox = [](const QString& title, const QString& text) {
            Dialogs::MessageWindow* box = nullptr;
            const bool shown = QTest::qWaitFor([&] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    auto* window = qobject_cast<Dialogs::MessageWindow*>(widget);
                    if (window && window->isVisible() && window->windowTitle() == title)
                        box = window;
                }
                return box != nullptr;
            });
            if (!shown)
                return false;
            const bool said = box->text() == text;
            box->close();
            return said;
        };
        // Remembered rather than written as a number. The click on enableHistory flips the
        // setting, so an edit that went through against the refusal would show as a changed value.
        const int history = roomController()->room(m_RoomJid).maxHistory;

        QVERIFY(refuseNext());
        QVERIFY(pickRoomAction(QStringLiteral("Launch Plan"), QStringLiteral("Edit Room")));
        // The refused edit may close and delete the dialog.
        QPointer<Dialogs::ConfigureRoom> dialog;
        QTRY_VERIFY((dialog = visibleWidget<Dialogs::ConfigureRoom>()));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::mouseClick(namedChild<QCheckBox>(dialog, "enableHistory"), Qt::LeftButton);
        QTest::mouseClick(namedChild<QPushButton>(dialog, "editButton"), Qt::LeftButton);
        QVERIFY(shownBox(QStringLiteral("Error Editing Room"),
            QStringLiteral("You are not the owner of this room. Only the owner can edit the room.")));
        QCOMPARE(roomController()->room(m_RoomJid).maxHistory, history);
        if (dialog && dialog->isVisible())
            dialog->close();

        // The first refusal was used up by the edit, so the deletion needs its own.
        QVERIFY(refuseNext());
        QVERIFY(pickRoomAction(QStringLiteral("Launch Plan"), QStringLiteral("Delete Room")));
        Dialogs::DeleteRoomDialog* question = nullptr;
        QTRY_VERIFY((question = visibleWidget<Dialogs::DeleteRoomDialog>()));
        QTest::mouseClick(namedChild<QPushButton>(question, "yesButton"), Qt::LeftButton);
        QVERIFY(shownBox(QStringLiteral("Error Deleting Room"),
            QStringLiteral("You are not the owner of this room. Only the owner can delete the room.")));
        QVERIFY(roomController()->hasRoom(m_RoomJid));
        QVERIFY(roomRowNamed(QStringLiteral("Launch Plan")));
    }

    void refusedJoinSaysWhy_data()
    {
        // Each row pairs a line for the events file with the title its box must have. Without a
        // reason the refusal gets the general title; with membersonly it gets "Private Room", the
        // same as in refusesARoomForMembersOnly.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("title");
        QTest::newRow("banned, by default") << "0 refuse joinroom"
                                            << "Error joining room";
        QTest::newRow("members only") << "0 refuse joinroom membersonly"
                                      << "Private Room";
    }

    // The service refuses to let the user into an open room: the box says why, and no chat stays.
    void refusedJoinSaysWhy()
    {
        QFETCH(QString, line);
        QFETCH(QString, title);
        const QString jid = roomController()->roomAddress(QStringLiteral("project-falcon"));
        // Any chat still open in this room would keep roomChat from returning null at the end. The
        // refusal is then played before the join that it is meant for.
        QVERIFY(TestSupport::Road::endCommunications());
        QVERIFY(TestSupport::Events::play(line));
        QVERIFY(pickRoomAction(QStringLiteral("Project Falcon"), QStringLiteral("Join Room")));
        Dialogs::MessageWindow* box = nullptr;
        QTRY_VERIFY((box = visibleWidget<Dialogs::MessageWindow>()));
        QCOMPARE(box->windowTitle(), title);
        QTRY_VERIFY(!roomChat(jid));
    }

    void deletesTheRoomAfterTheQuestion()
    {
        QVERIFY(roomController()->hasRoom(m_RoomJid));
        QVERIFY(pickRoomAction(QStringLiteral("Launch Plan"), QStringLiteral("Delete Room")));

        Dialogs::DeleteRoomDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = visibleWidget<Dialogs::DeleteRoomDialog>()));
        QCOMPARE(namedChild<QLabel>(dialog, "label")->text(),
            QStringLiteral("Are you sure you want to delete Launch Plan?"));
        // Choosing the menu entry only asks; nothing may be deleted until the question is
        // answered. After the click on Yes the controller must have dropped the room at once,
        // while the row and the chat are given time to follow.
        QVERIFY(roomController()->hasRoom(m_RoomJid));
        QTest::mouseClick(namedChild<QPushButton>(dialog, "yesButton"), Qt::LeftButton);
        QVERIFY(!roomController()->hasRoom(m_RoomJid));
        QTRY_VERIFY(!roomRowNamed(QStringLiteral("Launch Plan")));
        // The room's chat ends with the room.
        QTRY_VERIFY(!roomChat(m_RoomJid));
    }

    // Only the room's owner may change or delete it; anyone may join.
    void roomMenuFollowsOwnership_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<bool>("owner");
        QTest::newRow("the user's own room") << "Design Review" << true;
        QTest::newRow("a room of bob's") << "Board Room" << false;
    }

    void roomMenuFollowsOwnership()
    {
        QFETCH(QString, room);
        QFETCH(bool, owner);
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = roomRowNamed(room)));
        QVERIFY(TestSupport::waitUntilReachable(mainWindow(), row, [] { return QPointF(20, 10); }));
        QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, row->mapToScene(QPointF(20, 10)).toPoint());
        QMenu* menu = openPopupMenu();
        QVERIFY(menu);
        // A QMap keeps its keys sorted, so the comparison below expects alphabetical order and
        // does not depend on the order in the menu. It also fails on any further entry. Disabled
        // entries are kept with their state, because a room of someone else's greys Edit and
        // Delete rather than leaving them out.
        QMap<QString, bool> enabled;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                enabled.insert(action->text(), action->isEnabled());
        }
        // Closed before the comparisons, since a failing one returns at once and would leave the
        // popup open. By now everything needed has been copied into the map.
        menu->close();
        QCOMPARE(enabled.keys(), QStringList({"Delete Room", "Edit Room", "Join Room"}));
        QVERIFY(enabled.value(QStringLiteral("Join Room")));
        QCOMPARE(enabled.value(QStringLiteral("Edit Room")), owner);
        QCOMPARE(enabled.value(QStringLiteral("Delete Room")), owner);
    }

    // The user's own meeting room heads the list: its menu joins it and hands out its invitations
    // (no Add Room, which is the left pane's), and a double click joins it.
    void myRoomHeadsTheList()
    {
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = findItem(mainWindow()->contentItem(), QStringLiteral("myRoomRow"))) && row->isVisible()
            && row->isEnabled());
        QVERIFY(TestSupport::waitUntilReachable(mainWindow(), row, [] { return QPointF(20, 10); }));
        shot(mainWindow()->screen()->grabWindow(mainWindow()->winId()).toImage(), "rooms-list");
        QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, row->mapToScene(QPointF(20, 10)).toPoint());
        QMenu* menu = openPopupMenu();
        QVERIFY(menu);
        QStringList entries;
        // A hidden action remains in actions(), so it is filtered out here: an Add Room that the
        // user cannot see counts as absent.
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible())
                entries << action->text();
        }
        menu->close();
        QVERIFY2(entries.contains(QStringLiteral("Join My Room"))
                && entries.contains(QStringLiteral("Copy My Room Invitation"))
                && !entries.contains(QStringLiteral("Add Room")),
            qPrintable(entries.join(QLatin1Char('|'))));

        const auto ownRoom = []() -> Orq::Controllers::CommunicationSession* {
            for (Orq::Controllers::CommunicationSession* session : TestSupport::Demo::comms()->sessions()) {
                if (!session->hasEnded() && session->isMyRoomSession())
                    return session;
            }
            return nullptr;
        };
        // The starting point for the double click: with a meeting room session already open, the
        // check after the click would pass without it.
        QVERIFY(!ownRoom());
        QTest::mouseDClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, row->mapToScene(QPointF(20, 10)).toPoint());
        QTRY_VERIFY(ownRoom());
        ownRoom()->close();
        QTRY_VERIFY(!ownRoom());
    }

    // A double click on a room, or Enter on the selected one, joins it as its menu's Join Room does.
    void joinsARoomFromTheList_data()
    {
        QTest::addColumn<bool>("withEnter");
        QTest::newRow("double click") << false;
        QTest::newRow("enter") << true;
    }

    void joinsARoomFromTheList()
    {
        QFETCH(bool, withEnter);
        const QString jid = roomController()->roomAddress(QStringLiteral("project-falcon"));
        QVERIFY(roomController()->hasRoom(jid));
        // Ends what earlier tests, or the first data row, left open, so that the chat found below
        // can only come from this join.
        QVERIFY(TestSupport::Road::endCommunications());
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = roomRowNamed(QStringLiteral("Project Falcon"))));
        QVERIFY(TestSupport::waitUntilReachable(mainWindow(), row, [] { return QPointF(20, 10); }));
        const QPoint at = row->mapToScene(QPointF(20, 10)).toPoint();
        // A single click only selects the row and gives Enter something to act on; joining is left
        // to the key.
        if (withEnter) {
            QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::keyClick(mainWindow(), Qt::Key_Return);
        } else {
            QTest::mouseDClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, at);
        }
        Orq::Controllers::ChatInterface* chat = nullptr;
        QTRY_VERIFY((chat = roomChat(jid)) && chat->status() == Orq::Controllers::ChatInterface::Active);
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(
            qobject_cast<Orq::Controllers::CommunicationSession*>(chat->parent()));
        QVERIFY(uiData);
        QTRY_VERIFY(uiData->isUiVisible());
        QVERIFY(TestSupport::Road::endCommunications());
    }
};

// The .moc file is included below because a class with Q_OBJECT declared in a .cpp file needs its
// generated code in the same translation unit, after the class.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestChatRoomRoad)
#include "tst_chatroomroad.moc"
