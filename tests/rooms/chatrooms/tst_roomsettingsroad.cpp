// Who may enter a chat room, as its owner sets it in the program: Create Room makes a public room
// behind a password (Return makes it), Edit Room shows what the server holds and changes it, and the
// password the owner chose is the one the server asks of a newcomer, who is refused a wrong one.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "roomsview.h"

#include "Dialogs/configure_room.h"
#include "Dialogs/message_window.h"
#include "Widgets/Conference/xmpp_password_dialog.h"
#include "libqml/utils/style.h"

#include <Orq/Controllers/ChatInterface.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace RoomsView;
using Orq::Controllers::ChatInterface;
using Orq::Controllers::XmppChatController;

namespace {

const QString KTownHall = QStringLiteral("Town Hall");

// With ROOM_SHOTS_DIR set, the dialogs of the road are saved there as pictures to look at.
void shotOf(QWidget* window, const char* name)
{
    const QString folder = qEnvironmentVariable("ROOM_SHOTS_DIR");
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

Dialogs::ConfigureRoom* openedRoomDialog()
{
    auto* dialog = shownWindow<Dialogs::ConfigureRoom>();
    return dialog && QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
}

// Clicks into the field and types over what it holds, as a user does.
void retype(QLineEdit* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

} // namespace

class TestRoomSettingsRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
        mainWindow()->resize(1100, 760);
    }

    void init() { QVERIFY(showRooms()); }

    void cleanup() { closeWidgetWindows(); }

    void createsAPublicRoomBehindAPassword()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(pickAddRoom());
        Dialogs::ConfigureRoom* dialog = openedRoomDialog();
        QVERIFY(dialog);
        auto* password = child<QLineEdit>(dialog, "passwordEdit");
        QVERIFY2(password && password->isVisible(), "Create Room offers no password");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        auto* open = child<QRadioButton>(dialog, "publicRoomButton");
        QVERIFY(open && open->isVisible());
        QTest::keyClicks(child<QLineEdit>(dialog, "nameEdit"), KTownHall);
        QTest::mouseClick(open, Qt::LeftButton, Qt::NoModifier, QPoint(6, open->height() / 2));
        QVERIFY(open->isChecked());
        retype(password, QStringLiteral("open sesame"));
        shotOf(dialog, "create-room");
        QTest::keyClick(password, Qt::Key_Return);

        QString jid;
        QTRY_VERIFY(!(jid = jidOf(KTownHall)).isEmpty());
        const XmppChatController::Room made = rooms()->room(jid);
        QVERIFY(!made.membersOnly);
        QCOMPARE(made.password, QStringLiteral("open sesame"));
        QTRY_VERIFY(roomRow(KTownHall));
        ChatInterface* chat = nullptr;
        QTRY_VERIFY((chat = roomSession(jid) ? roomSession(jid)->getChat() : nullptr)
            && chat->status() == ChatInterface::Active);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Edit Room reads the room back from the server; private and without a password it is saved.
    void editRoomChangesWhoMayEnter()
    {
        const QString jid = jidOf(KTownHall);
        QVERIFY(!jid.isEmpty());
        QVERIFY(pickRoomEntry(KTownHall, QStringLiteral("Edit Room")));
        Dialogs::ConfigureRoom* dialog = openedRoomDialog();
        QVERIFY(dialog);
        auto* password = child<QLineEdit>(dialog, "passwordEdit");
        QVERIFY(password && password->isVisible());
        QCOMPARE(password->text(), QStringLiteral("open sesame"));
        QVERIFY(child<QRadioButton>(dialog, "publicRoomButton")->isChecked());
        shotOf(dialog, "edit-room");

        retype(password, QString());
        auto* closed = child<QRadioButton>(dialog, "privateRoomButton");
        QTest::mouseClick(closed, Qt::LeftButton, Qt::NoModifier, QPoint(6, closed->height() / 2));
        // Return where the user's last click left the keys.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(rooms()->room(jid).membersOnly);
        QVERIFY(rooms()->room(jid).password.isEmpty());
        // Made private, the room asks its owner to invite its members again.
        auto* box = shownWindow<Dialogs::MessageWindow>();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Room Changed to Private Room"));
    }

    // The owner puts the password back; once the room is a colleague's and the user no member, the
    // server asks for it, refuses a wrong one and lets the right one in.
    void theOwnersPasswordIsAskedOnJoining()
    {
        const QString jid = jidOf(KTownHall);
        QVERIFY(!jid.isEmpty());
        QVERIFY(pickRoomEntry(KTownHall, QStringLiteral("Edit Room")));
        Dialogs::ConfigureRoom* dialog = openedRoomDialog();
        QVERIFY(dialog);
        auto* open = child<QRadioButton>(dialog, "publicRoomButton");
        QTest::mouseClick(open, Qt::LeftButton, Qt::NoModifier, QPoint(6, open->height() / 2));
        retype(child<QLineEdit>(dialog, "passwordEdit"), QStringLiteral("s3same"));
        QTest::mouseClick(child<QPushButton>(dialog, "editButton"), Qt::LeftButton);
        QTRY_COMPARE(rooms()->room(jid).password, QStringLiteral("s3same"));

        // The service hands the room to a colleague; the user leaves it.
        XmppChatController::Room room = rooms()->room(jid);
        room.owner = TestSupport::Demo::address(QStringLiteral("bob"));
        room.members = QStringList{room.owner};
        rooms()->addRoom(room);
        QVERIFY(TestSupport::Road::endCommunications());

        QVERIFY(pickRoomEntry(KTownHall, QStringLiteral("Join Room")));
        using Widgets::Conference::XmppPasswordDialog;
        const QString wrong = QStringLiteral("sesame");
        for (const QString& tried : {wrong, QStringLiteral("s3same")}) {
            const QPointer<XmppPasswordDialog> asked = shownWindow<XmppPasswordDialog>();
            QVERIFY(asked);
            if (tried == wrong) {
                QCOMPARE(child<QLabel>(asked, "errorLabel")->text(),
                    QStringLiteral("A password is required to enter this room"));
            } else {
                QCOMPARE(child<QLabel>(asked, "errorLabel")->text(), QStringLiteral("Incorrect password"));
                QVERIFY2(
                    roomSession(jid)->getChat()->status() != ChatInterface::Active, "a wrong password let the user in");
            }
            QVERIFY(QTest::qWaitForWindowActive(asked));
            QTest::keyClicks(child<QLineEdit>(asked, "passwordEdit"), tried);
            QTest::keyClick(child<QLineEdit>(asked, "passwordEdit"), Qt::Key_Return);
            // Closed, the dialog is gone; a refusal opens a new one.
            QTRY_VERIFY(!asked);
        }
        QTRY_VERIFY(roomSession(jid) && roomSession(jid)->getChat()->status() == ChatInterface::Active);
        QVERIFY(shownRoom(jid));
        QCOMPARE(roomSession(jid)->getChat()->roomName(), KTownHall);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestRoomSettingsRoad)
#include "tst_roomsettingsroad.moc"
