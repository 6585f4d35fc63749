// Joining another person's room, as a user meets it: the contact's menu offers Join Room for a
// person the service gives a room, and so does the menu of a running chat with them; either opens
// that room's session and shows it.
#include "../../common/eventplaying.h"
#include "../../common/hoverpointer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "../../main/activelist/activelistitems.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using Orq::Controllers::CommunicationSession;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;
namespace ActiveList = TestSupport::ActiveList;

namespace {

QObject* drawnContextMenu()
{
    QQuickItem* host = item(QStringLiteral("contextMenuHost"));
    QObject* menu = host ? host->property("menu").value<QObject*>() : nullptr;
    return menu && menu->property("__popupVisible").toBool() ? menu : nullptr;
}

// The open room session with the chat address, or null.
CommunicationSession* joinedRoomSession(const QString& chat)
{
    for (CommunicationSession* session : TestSupport::Demo::comms()->sessions()) {
        if (!session->hasEnded() && session->isMyRoomSession()
            && session->address().compare(chat, Qt::CaseInsensitive) == 0)
            return session;
    }
    return nullptr;
}

QString roomChatOf(const Orq::Contacts::IContact* contact)
{
    return contact->getContactProperty(Orq::Contacts::Properties::MyRoomChat).toString();
}

// The room's session once its UI object shows it; null when it never came.
Utils::CommunicationSessionUiData* shownJoinedRoom(const QString& chat)
{
    QPointer<CommunicationSession> session;
    if (!QTest::qWaitFor([&] { return (session = joinedRoomSession(chat)) != nullptr; }))
        return nullptr;
    Utils::CommunicationSessionUiData* uiData = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        uiData = session ? TestSupport::Demo::commsManager()->getCommsSessionUiData(session) : nullptr;
        return uiData && uiData->isUiVisible();
    });
    return shown ? uiData : nullptr;
}

// What the participant's row says of the person beside the name; "<no row>" while the list has none.
QString inviteeState(QQuickItem* row)
{
    QQuickItem* state = row ? TestSupport::findItem(row, QStringLiteral("participantState")) : nullptr;
    return state ? state->property("text").toString() : QStringLiteral("<no row>");
}

// The information lines of the conversations the window shows, as plain text.
QStringList roomInfoLines(QQuickWindow* window)
{
    QList<QQuickItem*> lines;
    TestSupport::collect(window->contentItem(), QStringLiteral("infoText"), lines);
    QStringList texts;
    for (const QQuickItem* line : qAsConst(lines)) {
        QTextDocument document;
        document.setHtml(line->property("text").toString());
        texts << document.toPlainText();
    }
    return texts;
}

} // namespace

class TestJoinRoomRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;
    QTemporaryDir m_Events;

    // The user's own room, opened from the left pane's My Room button; its UI object, or null.
    Utils::CommunicationSessionUiData* openOwnRoom()
    {
        QQuickItem* button = item(QStringLiteral("myRoomButton"));
        if (!button || !QTest::qWaitFor([button] { return button->isVisible() && button->isEnabled(); })
            || !TestSupport::click(mainWindow(), button))
            return nullptr;
        QObject* menu = nullptr;
        if (!QTest::qWaitFor([&] { return (menu = drawnContextMenu()) != nullptr; })
            || !TestSupport::Road::clickDrawnEntry(menu, QStringLiteral("Join My Room")))
            return nullptr;
        return shownJoinedRoom(TestSupport::Demo::app()->currentSession()->myroomController()->room().chat);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown | TestSupport::Road::PeersAnswerOnRequest));
        mainWindow()->resize(1100, 760);
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        QVERIFY(TestSupport::Road::endCommunications());
        mainWindow()->showContactList();
    }

    void fromTheContactMenu()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->showContactList();
        QTRY_VERIFY(!TestSupport::Hover::contactRows(mainWindow()).isEmpty());
        const int row = TestSupport::Hover::firstContactRow(mainWindow(), [](const Orq::Contacts::IContact* contact) {
            return contact->getId() > 0 && !roomChatOf(contact).isEmpty();
        });
        QVERIFY(row >= 0);
        const QString chat = roomChatOf(TestSupport::Hover::contactAt(mainWindow(), row));
        const QString owner = TestSupport::Hover::contactAt(mainWindow(), row)->displayName();
        QQuickItem* list = item(QStringLiteral("contactList"));
        QVERIFY(list);
        QVERIFY(TestSupport::Hover::rightClickContactRow(mainWindow(), list, row));
        QObject* menu = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (menu = drawnContextMenu()) != nullptr; }));
        QVERIFY(TestSupport::Road::clickDrawnEntry(menu, QStringLiteral("Join Room")));
        const Utils::CommunicationSessionUiData* room = shownJoinedRoom(chat);
        QVERIFY(room);
        // Named after its owner, not after its chat address.
        QTRY_COMPARE(room->getTitle(), QStringLiteral("Room - %1").arg(owner));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Inviting a person from their menu opens the user's own room, which lists the person as joining
    // until the person takes the invitation a moment later; the conversation then says so.
    void inviteFromTheContactMenu()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Orq::MyRoom::Controller* myRoom = TestSupport::Demo::app()->currentSession()->myroomController();
        QVERIFY(myRoom);
        mainWindow()->showContactList();
        QTRY_VERIFY(!TestSupport::Hover::contactRows(mainWindow()).isEmpty());
        const int row = TestSupport::Hover::firstContactRow(mainWindow(), [](const Orq::Contacts::IContact* contact) {
            return contact->getId() > 0 && !contact->imAddress().isEmpty();
        });
        QVERIFY(row >= 0);
        const QString guest = TestSupport::Hover::contactAt(mainWindow(), row)->imAddress();
        const QString name = TestSupport::Hover::contactAt(mainWindow(), row)->displayName();
        QQuickItem* list = item(QStringLiteral("contactList"));
        QVERIFY(list);
        QVERIFY(TestSupport::Hover::rightClickContactRow(mainWindow(), list, row));
        QObject* menu = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (menu = drawnContextMenu()) != nullptr; }));
        QVERIFY(TestSupport::Road::clickDrawnEntry(menu, QStringLiteral("Invite to My Room")));
        Utils::CommunicationSessionUiData* room = shownJoinedRoom(myRoom->room().chat);
        QVERIFY(room);
        CommunicationSession* session = joinedRoomSession(myRoom->room().chat);
        // The room's people are those of its chat.
        QVERIFY(session && session->getChat() && session->getChat()->getParticipants());
        QTRY_VERIFY2(session->getChat()->getParticipants()->find(guest), qPrintable(guest + " is not in the room"));
        QQuickWindow* host = nullptr;
        QTRY_VERIFY(TestSupport::Road::sessionItem(room, QStringLiteral("participants"), &host));
        QTRY_COMPARE(inviteeState(TestSupport::Road::participantRow(room, name)), QStringLiteral("Joining..."));
        QVERIFY(!roomInfoLines(host).join(QLatin1Char('|')).contains(name));
        TestSupport::saveShot(host, QStringLiteral("myroom-invitee-joining"));
        // The service's invitee answers after a few seconds.
        QTRY_COMPARE_WITH_TIMEOUT(inviteeState(TestSupport::Road::participantRow(room, name)), QString(), 20000);
        QTRY_VERIFY2(roomInfoLines(host).join(QLatin1Char('|')).contains(name + QStringLiteral(" joined chat.")),
            qPrintable(roomInfoLines(host).join(QLatin1Char('|'))));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The user's own room, opened from the left pane's My Room button: its window and tab read as
    // the room, not as its chat address.
    void ownRoomFromTheMyRoomButton()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Orq::MyRoom::Controller* myRoom = TestSupport::Demo::app()->currentSession()->myroomController();
        QVERIFY(myRoom);
        const QString chat = myRoom->room().chat;
        QQuickItem* button = item(QStringLiteral("myRoomButton"));
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible() && button->isEnabled());
        QVERIFY(TestSupport::click(mainWindow(), button));
        QObject* menu = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (menu = drawnContextMenu()) != nullptr; }));
        QVERIFY(TestSupport::Road::clickDrawnEntry(menu, QStringLiteral("Join My Room")));
        Utils::CommunicationSessionUiData* room = shownJoinedRoom(chat);
        QVERIFY(room);
        QTRY_COMPARE(room->getTitle(), QStringLiteral("My Room (Owner)"));
        QQuickItem* title = nullptr;
        QTRY_VERIFY((title = TestSupport::Road::sessionItem(room, QStringLiteral("sessionHeaderTitle"))));
        QTRY_COMPARE(title->property("text").toString(), QStringLiteral("My Room (Owner)"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A guest asks to come into the user's room; Accept on the guest's toaster lets the guest in:
    // listed among the room's people, and the conversation says so.
    void acceptedGuestJoinsTheRoom()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Utils::CommunicationSessionUiData* room = openOwnRoom();
        QVERIFY(room);
        const QString chat = TestSupport::Demo::app()->currentSession()->myroomController()->room().chat;
        QVERIFY(TestSupport::Events::play(QStringLiteral("0 guest %1 robin.fell@guests.example Robin Fell").arg(chat)));
        CommunicationSession* session = joinedRoomSession(chat);
        QVERIFY(session);
        QML::CommunicationNotification* toaster
            = TestSupport::Road::shownToaster(session, QML::CommunicationNotification::GuestNotification);
        QVERIFY(toaster);
        QQuickItem* accept
            = TestSupport::findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("acceptButton"));
        QVERIFY(accept);
        QVERIFY(TestSupport::click(toaster, accept));

        QQuickWindow* host = nullptr;
        QTRY_VERIFY(TestSupport::Road::sessionItem(room, QStringLiteral("participants"), &host));
        QTRY_VERIFY(TestSupport::Road::participantRow(room, QStringLiteral("Robin Fell")));
        QVERIFY(session->getChat()->getParticipants()->find(QStringLiteral("robin.fell@guests.example")));
        QTRY_VERIFY2(
            roomInfoLines(host).join(QLatin1Char('|')).contains(QStringLiteral("Robin Fell joined your room.")),
            qPrintable(roomInfoLines(host).join(QLatin1Char('|'))));
        QVERIFY(session->pendingGuests().isEmpty());
        TestSupport::saveShot(host, QStringLiteral("myroom-guest-joined"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A chat with the person: the menu of its row in the list of running communications joins
    // their room, and the chat goes on beside it.
    void fromTheChatsRow()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> chatSession;
        QVERIFY(TestSupport::Road::openChatFromToaster(QStringLiteral("bob"), QStringLiteral("Join me?"), chatSession));
        QVERIFY(chatSession->getContact());
        const QString chat = roomChatOf(chatSession->getContact());
        QVERIFY(!chat.isEmpty());
        mainWindow()->showContactList();
        QQuickItem* row = ActiveList::rowOf(chatSession);
        QVERIFY(row);
        const QPoint at = ActiveList::settledPointOn(row);
        QVERIFY(!at.isNull());
        QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, at);
        QObject* menu = ActiveList::openedMenu();
        QVERIFY(menu);
        QVERIFY2(TestSupport::Road::clickDrawnEntry(menu, QStringLiteral("Join Room")),
            qPrintable(ActiveList::entryTexts(menu).join(QLatin1Char('|'))));
        QVERIFY(shownJoinedRoom(chat));
        QVERIFY(chatSession && !chatSession->hasEnded());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestJoinRoomRoad)
#include "tst_joinroomroad.moc"
