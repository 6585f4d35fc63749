// The chat-room dialogs on their own: the members list, the room configuration with the form it
// hands back, the deletion question with its remembered answer, the password question and the
// room menu.
#include "messagebox_answerer.h"
#include "testmain.h"

#include "Dialogs/configure_room.h"
#include "Dialogs/delete_room_dialog.h"
#include "Dialogs/message_window.h"
#include "Models/Chat/room_members_model.h"
#include "Utils/Chat/chat_room_actions.h"
#include "Utils/Comms/window_manager_chat_helper.h"
#include "Widgets/Conference/xmpp_password_dialog.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/MyRoom.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

using TestSupport::openMessageBoxes;

// An address for tests that only hand it through and compare it. Tests that talk to the chat
// controller build their own addresses with roomAddress.
const QString KRoom = QStringLiteral("design@rooms.demo.example");
// The deletion dialog writes its "always ask" answer under this key, and the chat helper goes by
// it when it decides whether to ask. Both tests that use it set it first.
const QString KAskKey = QStringLiteral("settings/confirmations/deleteChatRoom");

QXmppDataForm::Field field(QXmppDataForm::Field::Type type, const QString& key, const QVariant& value)
{
    QXmppDataForm::Field result(type);
    result.setKey(key);
    result.setValue(value);
    return result;
}

// A room configuration form as a server sends it, without password.
QXmppDataForm roomForm(const QString& name, bool membersOnly, int history)
{
    using Field = QXmppDataForm::Field;
    // The public, persistent and password flags hold the opposite of what a saved form must carry,
    // so a value merely passed through is noticed. The seven fields are counted again after
    // saving; adding one here changes that number too.
    return QXmppDataForm(QXmppDataForm::Form,
        {field(Field::HiddenField, QStringLiteral("FORM_TYPE"),
             QStringLiteral("http://jabber.org/protocol/muc#roomconfig")),
            field(Field::TextSingleField, QStringLiteral("muc#roomconfig_roomname"), name),
            field(Field::BooleanField, QStringLiteral("muc#roomconfig_publicroom"), false),
            field(Field::BooleanField, QStringLiteral("muc#roomconfig_persistentroom"), false),
            field(Field::BooleanField, QStringLiteral("muc#roomconfig_membersonly"), membersOnly),
            field(Field::BooleanField, QStringLiteral("muc#roomconfig_passwordprotectedroom"), true),
            field(Field::TextSingleField, QStringLiteral("muc#maxhistoryfetch"), QString::number(history))});
}

// Returns the first match. A missing key gives an invalid variant that reads as false, 0 or empty
// text, so a check for false cannot tell a missing field from a cleared one; the field count in
// the saving test covers that.
QVariant valueOf(const QXmppDataForm& form, const QString& key)
{
    for (const QXmppDataForm::Field& entry : form.fields()) {
        if (entry.key() == key)
            return entry.value();
    }
    return QVariant();
}

// A click where a radio button or check box takes it: on its indicator.
void clickIndicator(QWidget* button)
{
    // Without a position QTest clicks the centre, which in a wide button can lie beyond its label,
    // where the click is not taken.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Searches nested children as well, by object name and type together. The names used in the tests
// must match the object names set in the dialogs.
template <typename T> T* dialogChild(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

// One session and one settings folder serve all the test functions, while windows are cleared
// after each. Rooms added to the session stay there, so tests that add one use an address of their
// own.
class TestRoomDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<Orq::Sessions::SessionManagerBase> m_Session;
    QTemporaryDir m_UserFolder;

    // Opens the dialog without a parent and waits until it is on screen. The dialog deletes itself
    // after closing, so callers hold it in a QPointer, and nobody deletes it by hand. The 25 is
    // the history length that the tooltip quotes and that a saved form sends when history is on.
    Dialogs::ConfigureRoom* configure(const QXmppDataForm& form, bool createMode)
    {
        auto* dialog = new Dialogs::ConfigureRoom(KRoom, form, createMode, 25, m_Session->contactsManager(), nullptr);
        dialog->show();
        (void)QTest::qWaitForWindowExposed(dialog);
        return dialog;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_UserFolder.isValid());
        // Has to come before the session is made, so that user settings opened from then on land
        // in the temporary folder and not in the real profile.
        Orq::Settings::setPath(Orq::Settings::UserSettings, m_UserFolder.path());
        m_Session = std::make_unique<Orq::Sessions::SessionManagerBase>(QStringLiteral("alice@demo.example"));
        // Ann is the one contact added here. The members test relies on it: her address is shown
        // as "Ann Lee", while addresses without a contact are shown as they are.
        Orq::Contacts::ContactInfo ann;
        ann.firstName = QStringLiteral("Ann");
        ann.lastName = QStringLiteral("Lee");
        ann.displayName = QStringLiteral("Ann Lee");
        ann.imAddress = QStringLiteral("ann@demo.example");
        QVERIFY(m_Session->contactsManager()->addContact(ann, nullptr));
    }

    // Qt Test calls this after every test function and every data row, also when a check failed
    // halfway, so a dialog left open by a failure does not disturb the next row.
    void cleanup()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->close();
        // Dialogs that delete themselves on closing are gone before the next test counts windows.
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions for an outer event loop to handle, so they are
        // sent explicitly here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void membersShowNamesAndRemoveTheChecked()
    {
        Models::Chat::RoomMembersModel model(m_Session->contactsManager());
        model.addMembers(
            {QStringLiteral("bo@demo.example"), QStringLiteral("ann@demo.example"), QStringLiteral("cy@demo.example")});
        // Rows keep the order in which the members were added; they are not sorted by name.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("bo@demo.example"));
        QCOMPARE(model.index(1).data().toString(), QStringLiteral("Ann Lee"));
        QCOMPARE(model.index(1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(!model.index(1).data(Qt::DecorationRole).isValid());
        // Row -1 gives an invalid index, for which the model must return an invalid variant
        // instead of reaching into its list.
        QVERIFY(!model.data(model.index(-1), Qt::DisplayRole).isValid());
        QVERIFY(!model.setData(model.index(0), Qt::Checked, Qt::DisplayRole));
        // 49 is 1 (selectable) + 16 (user checkable) + 32 (enabled). The flag for editable, 2, is
        // absent, so a member can be ticked but not renamed.
        QCOMPARE(int(model.flags(model.index(0))), 49);

        // The third row is checked before the first, yet the addresses come back in row order: bo,
        // then cy.
        QVERIFY(model.setData(model.index(2), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(model.checkedMemberJids(),
            QStringList({QStringLiteral("bo@demo.example"), QStringLiteral("cy@demo.example")}));
        // Two of three rows go, and the 1 returned equals the number left. Ann moves up from row 1
        // to row 0.
        QCOMPARE(model.removeCheckedMembers(), 1);
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("Ann Lee"));
    }

    // A typed bar turns into a blank, and a name made up of blanks alone is not valid. So "|"
    // fails twice over: it becomes " ", which leaves the button disabled.
    void nameIsOneLineOfText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "Team"
                               << "Team" << true;
        QTest::newRow("bar") << "a|b"
                             << "a b" << true;
        QTest::newRow("blanks only") << "   "
                                     << "   " << false;
        QTest::newRow("bar only") << "|"
                                  << " " << false;
    }

    void nameIsOneLineOfText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, valid);
        // Both modes follow the same rules for the name but have different buttons, so each row
        // runs once for createButton and once for editButton.
        for (bool createMode : {true, false}) {
            QPointer<Dialogs::ConfigureRoom> dialog = configure(roomForm(QString(), false, 0), createMode);
            auto* name = dialogChild<QLineEdit>(dialog, "nameEdit");
            name->setFocus();
            QTest::keyClicks(name, typed);
            QCOMPARE(name->text(), shown);
            // Replacing the bar must not move the cursor: after "a|b" it stands at 3, behind "a
            // b". Anywhere else, the next key would land inside the name.
            QCOMPARE(name->cursorPosition(), shown.size());
            QPushButton* button = dialogChild<QPushButton>(dialog, createMode ? "createButton" : "editButton");
            QCOMPARE(button->isEnabled(), valid);
            dialog->close();
        }
    }

    void createNeedsTheChatServiceSaveDoesNot()
    {
        QPointer<Dialogs::ConfigureRoom> create = configure(roomForm(QString(), false, 0), true);
        QTest::keyClicks(dialogChild<QLineEdit>(create, "nameEdit"), QStringLiteral("Team"));
        // The slot is called directly with no session object, so the dialog sees a lost connection
        // while the shared session stays as it is.
        create->onXmppSessionStateChanged(nullptr, Orq::Sessions::SubSession::Disconnected);
        QVERIFY(!dialogChild<QPushButton>(create, "createButton")->isEnabled());
        // Typing checks the name again. The name is valid, but that alone must not enable the
        // button while the chat service is away.
        QTest::keyClicks(dialogChild<QLineEdit>(create, "nameEdit"), QStringLiteral("s"));
        QVERIFY(!dialogChild<QPushButton>(create, "createButton")->isEnabled());
        // The connection alone brings the button back, without another key press, as the name
        // "Teams" is still in the field.
        create->onXmppSessionStateChanged(nullptr, Orq::Sessions::SubSession::Connected);
        QVERIFY(dialogChild<QPushButton>(create, "createButton")->isEnabled());

        QPointer<Dialogs::ConfigureRoom> edit = configure(roomForm(QStringLiteral("Team"), true, 0), false);
        edit->onXmppSessionStateChanged(nullptr, Orq::Sessions::SubSession::Disconnected);
        // The same steps in edit mode: the service is reported as disconnected and the name is
        // changed, yet saving stays possible.
        QTest::keyClicks(dialogChild<QLineEdit>(edit, "nameEdit"), QStringLiteral("s"));
        QVERIFY(dialogChild<QPushButton>(edit, "editButton")->isEnabled());
    }

    void createModeShowsNoMembers()
    {
        QPointer<Dialogs::ConfigureRoom> dialog = configure(roomForm(QString(), false, 0), true);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Create Room"));
        QCOMPARE(dialog->helpContext(), QStringLiteral("createRoom"));
        // The form says 0 for history, but a new room starts with the box ticked. In edit mode the
        // same 0 leaves it unticked, which the saving test builds on.
        QVERIFY(dialogChild<QCheckBox>(dialog, "enableHistory")->isChecked());
        QVERIFY(!dialogChild<QWidget>(dialog, "membersWidget")->isVisible());
        QVERIFY(!dialogChild<QPushButton>(dialog, "editButton")->isVisible());
        // The number in the tooltip comes from the limit given to the dialog's constructor, not
        // from the form, which holds 0 here.
        QVERIFY(
            dialogChild<QCheckBox>(dialog, "enableHistory")->toolTip().contains(QStringLiteral("last 25 messages")));
    }

    void savedFormCarriesTheChoices_data()
    {
        // "history" is the state wanted after the click, "sentHistory" the number the form must
        // then carry, and "messages" how many message boxes are open once the dialog has gone. One
        // is expected only when a public room becomes private.
        QTest::addColumn<bool>("wasPrivate");
        QTest::addColumn<bool>("makePrivate");
        QTest::addColumn<bool>("history");
        QTest::addColumn<int>("sentHistory");
        QTest::addColumn<int>("messages");
        QTest::newRow("public made private") << false << true << false << 0 << 1;
        QTest::newRow("private stays private") << true << true << true << 25 << 0;
        QTest::newRow("private made public") << true << false << true << 25 << 0;
    }

    void savedFormCarriesTheChoices()
    {
        QFETCH(bool, wasPrivate);
        QFETCH(bool, makePrivate);
        QFETCH(bool, history);
        QFETCH(int, sentHistory);
        QFETCH(int, messages);

        // History that is wanted starts as 0, so the box opens unticked and the click makes it
        // send 25. History that is not wanted starts as 10, and the click makes it 0.
        QPointer<Dialogs::ConfigureRoom> dialog
            = configure(roomForm(QStringLiteral("Design"), wasPrivate, history ? 0 : 10), false);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Room"));
        QCOMPARE(dialogChild<QLineEdit>(dialog, "nameEdit")->text(), QStringLiteral("Design"));
        QCOMPARE(dialogChild<QRadioButton>(dialog, "privateRoomButton")->isChecked(), wasPrivate);
        // For "private stays private" this clicks the button that is already chosen, which must
        // change nothing.
        clickIndicator(dialogChild<QRadioButton>(dialog, makePrivate ? "privateRoomButton" : "publicRoomButton"));
        // The form's history is the opposite of what is wanted: the click switches it.
        clickIndicator(dialogChild<QCheckBox>(dialog, "enableHistory"));
        // The field then holds "Design 2 " with a blank at the end. The form must carry "Design
        // 2": the outer blank is cut, the inner one stays.
        QTest::keyClicks(dialogChild<QLineEdit>(dialog, "nameEdit"), QStringLiteral(" 2 "));

        QSignalSpy accepted(dialog.data(), &Dialogs::ConfigureRoom::roomConfigAccepted);
        QSignalSpy canceled(dialog.data(), &Dialogs::ConfigureRoom::roomConfigCanceled);
        QTest::mouseClick(dialogChild<QPushButton>(dialog, "editButton"), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        // Saving closes the dialog as well, and that closing must not be reported as a cancel.
        QCOMPARE(canceled.count(), 0);
        QCOMPARE(accepted.at(0).at(0).toString(), KRoom);
        QCOMPARE(accepted.at(0).at(2).toBool(), false);
        // The spy holds its own copy of the arguments, so the form can still be examined after the
        // dialog has deleted itself.
        const auto form = accepted.at(0).at(1).value<QXmppDataForm>();
        QCOMPARE(form.type(), QXmppDataForm::Submit);
        QCOMPARE(valueOf(form, QStringLiteral("muc#roomconfig_membersonly")).toBool(), makePrivate);
        QCOMPARE(valueOf(form, QStringLiteral("muc#maxhistoryfetch")).toInt(), sentHistory);
        QCOMPARE(valueOf(form, QStringLiteral("muc#roomconfig_roomname")).toString(), QStringLiteral("Design 2"));
        // The flag is sent as true in every row, even when the room is members-only; privacy is
        // carried by the members-only field alone.
        QCOMPARE(valueOf(form, QStringLiteral("muc#roomconfig_publicroom")).toBool(), true);
        QCOMPARE(valueOf(form, QStringLiteral("muc#roomconfig_persistentroom")).toBool(), true);
        QCOMPARE(valueOf(form, QStringLiteral("muc#roomconfig_passwordprotectedroom")).toBool(), false);
        // Seven fields were offered and seven come back, so submit keeps FORM_TYPE and adds
        // nothing.
        QCOMPARE(form.fields().size(), 7);
        // The deletion runs through the event loop, so the check is repeated until the pointer
        // clears.
        QTRY_VERIFY(dialog.isNull());
        QTRY_COMPARE(openMessageBoxes().size(), messages);
        if (messages)
            QCOMPARE(openMessageBoxes().first()->windowTitle(), QStringLiteral("Room Changed to Private Room"));
    }

    void closingWithoutSavingCancels()
    {
        QPointer<Dialogs::ConfigureRoom> dialog = configure(roomForm(QStringLiteral("Design"), true, 0), false);
        QSignalSpy canceled(dialog.data(), &Dialogs::ConfigureRoom::roomConfigCanceled);
        QTest::mouseClick(dialogChild<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        // Exactly one: the button and the closing of the window must not each report a cancel.
        QCOMPARE(canceled.count(), 1);
        QCOMPARE(canceled.at(0).at(0).toString(), KRoom);
    }

    void removingCheckedMembersTellsTheServer()
    {
        QPointer<Dialogs::ConfigureRoom> dialog = configure(roomForm(QStringLiteral("Design"), true, 0), false);
        dialog->addMembers({QStringLiteral("ann@demo.example"), QStringLiteral("bo@demo.example")});
        auto* list = dialogChild<QListView>(dialog, "membersList");
        QCOMPARE(list->model()->rowCount(), 2);
        // The tick is set through the model, which spares the test from working out where the
        // check box is drawn in the list. Row 1 is bo, as rows keep the order of adding.
        list->model()->setData(list->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        QSignalSpy removed(dialog.data(), &Dialogs::ConfigureRoom::removeParticipants);
        QTest::mouseClick(dialogChild<QPushButton>(dialog, "removeButton"), Qt::LeftButton);
        QCOMPARE(removed.count(), 1);
        // The signal carries addresses, not the names shown in the list, and only those of the
        // ticked rows.
        QCOMPARE(removed.at(0).at(1).toStringList(), QStringList{QStringLiteral("bo@demo.example")});
        QCOMPARE(list->model()->rowCount(), 1);

        // A public room has no members to remove.
        clickIndicator(dialogChild<QRadioButton>(dialog, "publicRoomButton"));
        QVERIFY(!dialogChild<QWidget>(dialog, "membersWidget")->isEnabled());
        // The list loses its model when the room becomes public, so list->model() can no longer be
        // used for row counts from here on.
        QVERIFY(!list->model());
    }

    void deletionRemembersTheAnswer_data()
    {
        // "keepAsking" is both what the user leaves in the check box and what must be stored
        // afterwards. The last row shows that a cleared box is remembered even when the deletion
        // itself is cancelled.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("keepAsking");
        QTest::addColumn<int>("deletions");
        QTest::newRow("delete, ask again") << "yesButton" << true << 1;
        QTest::newRow("delete, never ask") << "yesButton" << false << 1;
        QTest::newRow("cancel, never ask") << "noButton" << false << 0;
    }

    void deletionRemembersTheAnswer()
    {
        QFETCH(QString, button);
        QFETCH(bool, keepAsking);
        QFETCH(int, deletions);
        Orq::Settings settings(Orq::Settings::UserSettings, m_Session->userLocalData());
        // An earlier row may have stored false in the shared settings, so each row starts from
        // true.
        settings.setValue(KAskKey, true);

        // The room name contains markup on purpose. The label must show the tags as plain
        // characters, since a room's name is text that others can choose.
        QPointer<Dialogs::DeleteRoomDialog> dialog
            = new Dialogs::DeleteRoomDialog(KRoom, QStringLiteral("<b>Design</b>"), m_Session.get(), nullptr);
        dialog->show();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Delete Room?"));
        QCOMPARE(dialogChild<QLabel>(dialog, "label")->text(),
            QStringLiteral("Are you sure you want to delete <b>Design</b>?"));
        QCOMPARE(dialogChild<QLabel>(dialog, "label")->textFormat(), Qt::PlainText);
        // accepted is overloaded, so the version with a QString has to be picked by hand; it is
        // the one that carries the room address.
        QSignalSpy accepted(dialog.data(), QOverload<QString>::of(&Dialogs::DeleteRoomDialog::accepted));
        if (!keepAsking)
            clickIndicator(dialogChild<QCheckBox>(dialog, "alwaysAskCheckBox"));
        // The temporary byte array lives until the end of the whole statement, and dialogChild
        // copies the name into a QString, so the pointer stays valid long enough.
        QTest::mouseClick(dialogChild<QPushButton>(dialog, button.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(accepted.count(), deletions);
        if (deletions)
            QCOMPARE(accepted.at(0).at(0).toString(), KRoom);
        // Read through a new Settings object, so the check is on what the dialog stored and not on
        // the object that set the starting value.
        QCOMPARE(
            Orq::Settings(Orq::Settings::UserSettings, m_Session->userLocalData()).value(KAskKey).toBool(), keepAsking);
        QTRY_VERIFY(dialog.isNull());
    }

    void passwordQuestion_data()
    {
        // Errors 1 and 2 each have their own text, while 5 leaves the label empty. The title is
        // the room's address, except for the groupchat-7 address, where it is "Group Chat".
        QTest::addColumn<QString>("room");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("required") << KRoom << 1 << KRoom << "A password is required to enter this room";
        QTest::newRow("wrong") << KRoom << 2 << KRoom << "Incorrect password";
        QTest::newRow("group chat") << "groupchat-7@rooms.demo.example" << 2 << "Group Chat"
                                    << "Incorrect password";
        QTest::newRow("other error") << KRoom << 5 << KRoom << "";
    }

    void passwordQuestion()
    {
        QFETCH(QString, room);
        QFETCH(int, error);
        QFETCH(QString, title);
        QFETCH(QString, errorText);
        QPointer<Widgets::Conference::XmppPasswordDialog> dialog
            = new Widgets::Conference::XmppPasswordDialog(room, error, false);
        dialog->show();
        // Key presses follow, so the test goes on only once the dialog is the active window.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(dialogChild<QLabel>(dialog, "errorLabel")->text(), errorText);
        QSignalSpy entered(dialog.data(), &Widgets::Conference::XmppPasswordDialog::passwordEntered);
        auto* edit = dialogChild<QLineEdit>(dialog, "passwordEdit");
        QVERIFY(!dialogChild<QPushButton>(dialog, "okButton")->isEnabled());
        // Return in an empty field must neither send a password nor close the dialog; the same key
        // works once something has been typed.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(entered.count(), 0);
        QVERIFY(!dialog.isNull());
        QTest::keyClicks(edit, QStringLiteral("secret"));
        QVERIFY(dialogChild<QPushButton>(dialog, "okButton")->isEnabled());
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(entered.at(0), QVariantList({room, QStringLiteral("secret")}));
        QTRY_VERIFY(dialog.isNull());
    }

    void cancellingThePasswordSaysSo()
    {
        QPointer<Widgets::Conference::XmppPasswordDialog> dialog
            = new Widgets::Conference::XmppPasswordDialog(KRoom, 1, false);
        dialog->show();
        QSignalSpy canceled(dialog.data(), &Widgets::Conference::XmppPasswordDialog::passwordEnterCanceled);
        QTest::mouseClick(dialogChild<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        QCOMPARE(canceled.count(), 1);
        QTRY_VERIFY(dialog.isNull());
    }

    void helperKeepsOneDialogPerRoom()
    {
        Utils::WindowManagerChatHelper helper(nullptr);
        // The helper has to be given its session and contacts before it is asked for a dialog or a
        // deletion.
        helper.Initialize(m_Session->contactsManager(), m_Session.get(), nullptr,
            ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr>());
        Orq::Controllers::XmppChatController* rooms = m_Session->xmppChatController();
        const QString room = rooms->roomAddress(QStringLiteral("design-review"));
        QSignalSpy forms(rooms, &Orq::Controllers::XmppChatController::xmppRoomConfigReceived);
        // Two requests go out before either answer is handled, as when a user picks the menu entry
        // twice. Both answers arrive, but the second must not open another dialog.
        rooms->requestRoomConfiguration(room);
        rooms->requestRoomConfiguration(room);
        QPointer<Dialogs::ConfigureRoom> dialog;
        // The inner brackets make the assignment one macro argument. It is repeated until the
        // helper returns a dialog, and the pointer found last is kept.
        QTRY_VERIFY((dialog = helper.roomDialog(room)));
        // The members come after the form; the user is not among them.
        QTRY_COMPARE(dialog->membersModel()->rowCount(), 1);
        // Both answers are in, and what they queued has run.
        QTRY_COMPARE(forms.count(), 2);
        QCoreApplication::processEvents();
        int dialogs = 0;
        // Counts real windows instead of asking the helper, which returns one dialog per room and
        // so could not reveal a second.
        for (QWidget* widget : QApplication::topLevelWidgets())
            dialogs += qobject_cast<Dialogs::ConfigureRoom*>(widget) ? 1 : 0;
        QCOMPARE(dialogs, 1);

        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        // Once the dialog has gone, the helper must no longer hand out a pointer for that room.
        QVERIFY(!helper.roomDialog(room));
        // A member list nobody waits for is dropped.
        QSignalSpy members(rooms, &Orq::Controllers::XmppChatController::memberListReceived);
        rooms->requestRoomMembers(room);
        // Waits until the list has really arrived. The events are then run once more, so a handler
        // that was queued has had its chance to open a dialog before the check.
        QVERIFY(members.wait());
        QCoreApplication::processEvents();
        QVERIFY(!helper.roomDialog(room));
    }

    // The service configures My Room chats itself: the user is told, and no settings dialog opens.
    void myRoomChatIsNotConfiguredByTheUser()
    {
        Utils::WindowManagerChatHelper helper(nullptr);
        helper.Initialize(m_Session->contactsManager(), m_Session.get(), nullptr,
            ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr>());
        // The session is shared, so the controller is added only if it has none yet.
        if (!m_Session->myroomController())
            QVERIFY(m_Session->addMyRoomController());
        const QString room = QStringLiteral("alice@") + QLatin1String(Orq::Simulation::KMyRoomChatDomain);
        // The handler is called directly with an empty form. The address alone, by its domain, has
        // to lead to the message.
        helper.xmppRoomConfigReceived(room, QXmppDataForm(), nullptr);
        // Skips hidden message windows. The null pointer at the end is cast because all returns of
        // a lambda without a declared type must have the same type.
        const auto shownBox = [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<Dialogs::MessageWindow*>(widget);
                if (box && box->isVisible())
                    return box;
            }
            return static_cast<Dialogs::MessageWindow*>(nullptr);
        };
        QTRY_VERIFY(shownBox());
        QCOMPARE(shownBox()->windowTitle(), QStringLiteral("Unable to Join"));
        QVERIFY(!helper.roomDialog(room));
    }

    void deletionAsksUnlessSwitchedOff()
    {
        Utils::WindowManagerChatHelper helper(nullptr);
        helper.Initialize(m_Session->contactsManager(), m_Session.get(), nullptr,
            ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr>());
        Orq::Controllers::XmppChatController* rooms = m_Session->xmppChatController();
        Orq::Controllers::XmppChatController::Room room;
        room.jid = rooms->roomAddress(QStringLiteral("scratch"));
        room.name = QStringLiteral("Scratch");
        room.owner = QStringLiteral("alice@demo.example");
        // The room is put straight into the controller, so there is something to delete and
        // hasRoom can show when it goes.
        rooms->addRoom(room);
        Orq::Settings settings(Orq::Settings::UserSettings, m_Session->userLocalData());

        settings.setValue(KAskKey, true);
        helper.deleteRoom(room.jid, room.name);
        // Looks through the top-level windows for a visible question, since the helper opens the
        // dialog itself and deleteRoom's result is not used here.
        const auto shownQuestion = [] {
            Dialogs::DeleteRoomDialog* question = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* found = qobject_cast<Dialogs::DeleteRoomDialog*>(widget);
                question = found && found->isVisible() ? found : question;
            }
            return question;
        };
        Dialogs::DeleteRoomDialog* question = nullptr;
        QTRY_VERIFY((question = shownQuestion()));
        // While the question is open, nothing may have been deleted yet.
        QVERIFY(rooms->hasRoom(room.jid));
        question->close();

        settings.setValue(KAskKey, false);
        helper.deleteRoom(room.jid, room.name);
        // Checked without waiting: with the question switched off, the room must be gone by the
        // time deleteRoom returns.
        QVERIFY(!rooms->hasRoom(room.jid));
    }

    void invitingFollowsTheRoomsRules_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("membersOnly");
        QTest::addColumn<QString>("invited");
        QTest::addColumn<bool>("allowed");
        // "members" is the room's full list after the invitation. Each room starts with alice and
        // bob, so a refused or repeated invitation leaves two entries and a successful one makes
        // three.
        QTest::addColumn<QStringList>("members");
        const QString self = QStringLiteral("alice@demo.example");
        const QString bob = QStringLiteral("bob@demo.example");
        const QString ann = QStringLiteral("ann@demo.example");
        QTest::newRow("own private room takes the invited as members")
            << self << true << ann << true << QStringList{self, bob, ann};
        QTest::newRow("another's private room refuses") << bob << true << ann << false << QStringList{self, bob};
        QTest::newRow("another's open room takes anyone") << bob << false << ann << true << QStringList{self, bob, ann};
        QTest::newRow("a member is not added twice") << self << true << bob << true << QStringList{self, bob};
    }

    void invitingFollowsTheRoomsRules()
    {
        QFETCH(QString, owner);
        QFETCH(bool, membersOnly);
        QFETCH(QString, invited);
        QFETCH(bool, allowed);
        QFETCH(QStringList, members);
        Orq::Controllers::XmppChatController* rooms = m_Session->xmppChatController();
        Orq::Controllers::XmppChatController::Room room;
        // The row's tag makes each address unique in the shared session, with blanks turned into
        // hyphens: "a member is not added twice" gives "invite-a-member-is-not-added-twice".
        room.jid = rooms->roomAddress(QStringLiteral("invite-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        room.name = QStringLiteral("Invitations");
        room.owner = owner;
        room.membersOnly = membersOnly;
        room.members = QStringList{QStringLiteral("alice@demo.example"), QStringLiteral("bob@demo.example")};
        // The room has to be known, with its owner and members, before the chat is opened, since
        // the right to invite depends on them.
        rooms->addRoom(room);
        Orq::Controllers::CommsSessionController* comms = m_Session->commsSessionController();
        comms->createGroupChat(room.jid, Orq::Controllers::ChatType::Room);
        // The chat just opened is taken to be the last in the session list. Ending it at the close
        // of the row keeps chats from piling up in the shared session.
        Orq::Controllers::CommunicationSession* session = comms->sessions().constLast();
        QTRY_COMPARE(session->getChat()->status(), int(Orq::Controllers::ChatInterface::Active));
        QCOMPARE(session->isAllowedToInvite(), allowed);

        // The invitation is sent even where it is not allowed. The member list must then stay as
        // it was, so the rule has to hold in the action and not just in isAllowedToInvite.
        session->addParticipants(QString(), invited);
        QCOMPARE(rooms->room(room.jid).members, members);
        // The user belongs to the room's members but has no row among the participants: three
        // members give two rows.
        QCOMPARE(session->getChat()->getParticipants()->rowCount(), members.size() - 1);
        comms->endSession(session);
    }

    void roomMenuCarriesTheRoom()
    {
        // Building the menu and sending its signals must work without the objects the constructor
        // can take, so all of them are null here.
        Utils::ChatRoomActions actions(nullptr, nullptr, nullptr, nullptr);
        // The caller owns the menu that createMenu returns.
        std::unique_ptr<QMenu> menu(actions.createMenu(KRoom, QString()));
        const QList<QAction*> entries = menu->actions();
        // The separator counts as an action, so Delete Room is at index 3 and not 2.
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries.at(0)->text(), QStringLiteral("Join Room"));
        QCOMPARE(entries.at(1)->text(), QStringLiteral("Edit Room"));
        QVERIFY(entries.at(2)->isSeparator());
        QCOMPARE(entries.at(3)->text(), QStringLiteral("Delete Room"));

        QSignalSpy join(&actions, &Utils::ChatRoomActions::createGroupChat);
        QSignalSpy edit(&actions, &Utils::ChatRoomActions::requestRoomConfig);
        QSignalSpy remove(&actions, &Utils::ChatRoomActions::deleteRoom);
        entries.at(0)->trigger();
        entries.at(1)->trigger();
        entries.at(3)->trigger();
        QCOMPARE(join.count(), 1);
        QCOMPARE(join.at(0).at(0).toString(), KRoom);
        QCOMPARE(join.at(0).at(1).toInt(), 1);
        QCOMPARE(edit.count(), 1);
        QCOMPARE(remove.count(), 1);
        // The second value is the room name given to createMenu, here empty; it is passed on as it
        // is and not replaced by the address.
        QCOMPARE(remove.at(0), QVariantList({KRoom, QString()}));

        // Without a menu entry behind it nothing is asked.
        actions.joinRoom();
        QCOMPARE(join.count(), 1);
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestRoomDialogs)
#include "tst_roomdialogs.moc"
