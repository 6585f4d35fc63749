// History entries of rooms and group chats, clicked in the main window's chat history: the menu bar
// names the entry as a room, a group chat or the people of the chat, and offers neither the group
// submenus nor Delete Contacts for it; a person's chat still does.
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QPointF>
#include <QQuickItem>
#include <QTest>

using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;
namespace MenuBar = Utils::MenuBar;

namespace {

enum Made : int { PersonChat, ChatRoom, OthersMyRoom, OwnMyRoom, ChatWithTwo };

Orq::Contacts::IContact* person(const QString& name)
{
    return app()->currentSession()->contactsManager()->getContactByJid(address(name));
}

// What the service records when the user (or someone) starts the communication; the address the
// history keeps for it.
QString make(int what)
{
    const QString myRoomDomain = QStringLiteral("@myroom.demo.quorvandel.example");
    switch (what) {
    case PersonChat:
        comms()->createChat(address(QStringLiteral("priya.raman")));
        return address(QStringLiteral("priya.raman"));
    case ChatRoom: {
        const QString room = QStringLiteral("release@rooms.demo.quorvandel.example");
        comms()->simulateIncomingRoomChat(
            room, QStringLiteral("Release"), address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("Hi all"));
        return room;
    }
    case OthersMyRoom:
        comms()->createMyRoomSession(QString(), QStringLiteral("room-priya.raman") + myRoomDomain, QString());
        return QStringLiteral("room-priya.raman") + myRoomDomain;
    case OwnMyRoom:
        comms()->createMyRoomSession(QString(), QStringLiteral("room-alice") + myRoomDomain, QString());
        return QStringLiteral("room-alice") + myRoomDomain;
    case ChatWithTwo: {
        const QString before = comms()->sessions().isEmpty() ? QString() : comms()->sessions().constLast()->address();
        comms()->createChat({person(QStringLiteral("priya.raman")), person(QStringLiteral("tomasz.wielgosz"))}, false);
        const QString made = comms()->sessions().constLast()->address();
        return made == before ? QString() : made;
    }
    }
    return QString();
}

// The address of the one selected history entry; empty unless exactly one is selected.
QString selectedAddress()
{
    const QList<QObject*> sources = mainWindow()->getContactSourceComposite()->getSources();
    const auto* selected
        = sources.size() == 1 ? qobject_cast<const Orq::Models::TimelineEntry*>(sources.first()) : nullptr;
    return selected ? selected->address() : QString();
}

MenuItem* entry(int id)
{
    return qobject_cast<MenuItem*>(mainWindow()->getMenuBarHandler()->getMenuItem(id));
}

// The history view's row of the newest entry with the address, once it is drawn; null for none.
QQuickItem* historyRowOf(const QString& entryAddress)
{
    QQuickItem* list = TestSupport::Road::item(QStringLiteral("historyView"));
    const QAbstractItemModel* model = mainWindow()->proxyTimelineModel();
    int row = -1;
    for (int at = 0; at < model->rowCount() && row < 0; ++at) {
        const auto* made = qobject_cast<const Orq::Models::TimelineEntry*>(
            model->index(at, 0).data(Orq::Models::TimelineEntryRole).value<QObject*>());
        if (made && made->address() == entryAddress)
            row = at;
    }
    if (!list || row < 0)
        return nullptr;
    // A new entry's row comes at the top: the view lays its rows out anew before one is picked.
    QMetaObject::invokeMethod(list, "forceLayout");
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
    QQuickItem* delegate = nullptr;
    const bool drawn = QTest::qWaitFor([&] {
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, row));
        return delegate && delegate->isVisible() && delegate->height() > 0
            && TestSupport::reachable(mainWindow(), delegate, QPointF(delegate->width() / 2, delegate->height() / 2));
    });
    return drawn ? delegate : nullptr;
}

} // namespace

class TestRoomHistoryRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
        mainWindow()->showChatHistory();
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        comms()->endAllSessions();
    }

    void theMenuBarNamesTheClickedEntry_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("contactCommands");
        QTest::newRow("a person's chat") << int(PersonChat) << QStringLiteral("Priya Raman") << true;
        QTest::newRow("a chat room") << int(ChatRoom) << QStringLiteral("Group Chat") << false;
        QTest::newRow("someone's My Room") << int(OthersMyRoom) << QStringLiteral("Priya Raman's Room") << false;
        QTest::newRow("the user's My Room") << int(OwnMyRoom) << QStringLiteral("My Room") << false;
        QTest::newRow("a group chat with two people")
            << int(ChatWithTwo) << QStringLiteral("Priya Raman and Tomasz Wielgosz") << false;
    }

    void theMenuBarNamesTheClickedEntry()
    {
        QFETCH(int, what);
        QFETCH(QString, label);
        QFETCH(bool, contactCommands);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const QString entryAddress = make(what);
        QVERIFY(!entryAddress.isEmpty());
        mainWindow()->showChatHistory();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QQuickItem* row = historyRowOf(entryAddress);
        QVERIFY2(row, qPrintable(entryAddress));

        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
            row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        QTRY_VERIFY2(selectedAddress() == entryAddress, qPrintable(selectedAddress()));
        MenuItem* heading = entry(MenuBar::TextId::ESelectedContactName);
        QVERIFY(heading);
        QTRY_COMPARE(heading->getText(), label);

        // Filing people into groups or deleting them is for contacts, not for a room.
        MenuItem* addToGroup = entry(MenuBar::MenuId::EAddToGroup);
        MenuItem* removeFromGroup = entry(MenuBar::MenuId::ERemoveFromGroup);
        MenuItem* deleteContacts = entry(MenuBar::ActionId::EDeleteContacts);
        QVERIFY(addToGroup && removeFromGroup && deleteContacts);
        QCOMPARE(addToGroup->isVisible(), contactCommands);
        QCOMPARE(removeFromGroup->isVisible(), contactCommands);
        // Delete Contacts is for two contacts or more, and then only for contacts: the chat with two
        // people stands for two of them, but not as contacts to delete.
        QVERIFY(!deleteContacts->isVisible());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestRoomHistoryRoad)
#include "tst_roomhistoryroad.moc"
