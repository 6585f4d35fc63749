// The contact section of a communication's Communication menu: the platform actions for the
// session's contact, shown while they apply and greyed while they cannot run, the phone-number
// submenu of a contact with several numbers, the group submenus of a stored contact, and entries
// that follow the contact when it changes.
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "sectionrender.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QPointer>
#include <QTest>

using Orq::Contacts::IContact;
using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using Utils::Menu::MenuItem;
namespace MenuBar = Utils::MenuBar;

class TestContactSection : public QObject
{
    Q_OBJECT

    // The program\'s theme, as main() makes it.
    QML::Style m_Style;

    static Orq::Contacts::Contacts* store() { return app()->currentSession()->contactsManager().data(); }

    static IContact* contactOf(const QString& name) { return store()->getContactByJid(address(name)); }

    // The UI object of a chat with the person, or of a call from them, once the program made it.
    static Utils::CommunicationSessionUiData* sessionWith(const QString& peer, bool call)
    {
        QPointer<CommunicationSession> session
            = call ? comms()->simulateIncomingCall(peer) : comms()->simulateIncomingChat(peer, QStringLiteral("Hello"));
        Utils::CommunicationSessionUiData* uiData = nullptr;
        const bool made = QTest::qWaitFor([&] {
            uiData = session ? TestSupport::Demo::commsManager()->getCommsSessionUiData(session) : nullptr;
            return uiData != nullptr;
        });
        return made ? uiData : nullptr;
    }

    static QStringList section(Utils::CommunicationSessionUiData* uiData)
    {
        auto* menuBar = qobject_cast<Utils::MenuActionStore*>(uiData->getMenuBarHandler());
        return TestSupport::renderSection(
            menuBar, MenuBar::WindowContext::ECommsWindow, MenuBar::Context::ECommsContactActions);
    }

    static MenuItem* entryOf(Utils::CommunicationSessionUiData* uiData, Orq::Actions::ActionIds::Id id)
    {
        auto* menuBar = qobject_cast<Utils::MenuActionStore*>(uiData->getMenuBarHandler());
        return menuBar ? menuBar->getMenuItem(id) : nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest)); }

    void cleanup() { comms()->endAllSessions(); }

    void entriesFollowTheContact_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<bool>("call");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QStringList>("expected");

        // Mail needs a mail program, which the test's desktop lacks: greyed. The demo accounts are
        // offered no hub: its entries stay out. The profile's editing entries show only while the
        // contact's card does, and no card is open here.
        const QStringList head{QStringLiteral("!&Email")};
        const QStringList groups{QStringLiteral("Add to Group > Sales | Support | Family"),
            QStringLiteral("Remove from Group > Team"), QStringLiteral("Unsubscribe"),
            QStringLiteral("&Delete Contact")};
        // Hannah is a favourite in Team, Tomasz and Ines are in Team.
        QTest::newRow("chat, favourite") << address(QStringLiteral("hannah.lindqvist")) << false << QString()
                                         << head
                + QStringList{QStringLiteral("Copy Phone &Number"), QStringLiteral("Remove from &Favorites")} + groups;
        QTest::newRow("call, not a favourite")
            << address(QStringLiteral("tomasz.wielgosz")) << true << QString()
            << head + QStringList{QStringLiteral("Copy Phone &Number"), QStringLiteral("Set as &Favorite")} + groups;
        QTest::newRow("two numbers: a submenu")
            << address(QStringLiteral("ines.carvalho")) << false << QStringLiteral("+1 555 0999")
            << head
                + QStringList{QStringLiteral("Copy Phone &Number > &Work: +1 555 0112 | &Mobile: +1 555 0999"),
                    QStringLiteral("Set as &Favorite")}
                + groups;
        // Someone the list does not hold: they can be added, not grouped, favoured or deleted.
        QTest::newRow("chat with someone unlisted")
            << QStringLiteral("sip:+15550777@demo.quorvandel.example") << false << QString()
            << head
                + QStringList{QStringLiteral("!Copy Phone &Number"), QStringLiteral("&New Contact"),
                    QStringLiteral("!&Delete Contact")};
    }

    void entriesFollowTheContact()
    {
        QFETCH(QString, peer);
        QFETCH(bool, call);
        QFETCH(QString, mobile);
        QFETCH(QStringList, expected);
        if (!mobile.isEmpty()) {
            IContact* contact = store()->getContactByJid(peer);
            QVERIFY(contact);
            contact->setContactProperty(IContact::WorkNumber, contact->phoneNumber());
            contact->setContactProperty(IContact::MobileNumber, mobile);
        }
        Utils::CommunicationSessionUiData* uiData = sessionWith(peer, call);
        QVERIFY(uiData);
        QStringList lines = section(uiData);
        // The profile's view and edit entries belong to the store.
        for (const char* profile : {"&View Profile", "!&View Profile", "&Edit Profile", "!&Edit Profile"})
            lines.removeAll(QString::fromLatin1(profile));
        // The user's own My Room takes anyone in; a listed contact's room can be joined.
        const QLatin1String known(store()->getContactByJid(peer) ? "" : "!");
        for (const QString& room : {known + QStringLiteral("&Join Room"), QStringLiteral("&Invite to My Room")})
            QVERIFY2(lines.removeAll(room) == 1, qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(lines, expected);
    }

    // Picking an entry runs its action on the session's contact, and the section follows the
    // change the action made.
    void pickRunsTheActionAndTheSectionFollows()
    {
        IContact* tomasz = contactOf(QStringLiteral("tomasz.wielgosz"));
        QVERIFY(tomasz && !tomasz->isFavorite());
        Utils::CommunicationSessionUiData* uiData = sessionWith(address(QStringLiteral("tomasz.wielgosz")), false);
        QVERIFY(uiData);
        MenuItem* favourite = entryOf(uiData, Orq::Actions::ActionIds::SetAsFavorite);
        QVERIFY(favourite && favourite->isVisible() && favourite->isEnabled());
        favourite->trigger();
        // Queued: nothing happens inside the pick.
        QVERIFY(!tomasz->isFavorite());
        QTRY_VERIFY(tomasz->isFavorite());
        QTRY_VERIFY(!favourite->isVisible());
        MenuItem* unfavourite = entryOf(uiData, Orq::Actions::ActionIds::RemoveFromFavorites);
        QVERIFY(unfavourite && unfavourite->isVisible() && unfavourite->isEnabled());
        unfavourite->trigger();
        QTRY_VERIFY(!tomasz->isFavorite());
    }

    // Joining a group through the submenu moves the group from one submenu to the other.
    void groupSubmenusFollowTheContactsGroups()
    {
        IContact* tomasz = contactOf(QStringLiteral("tomasz.wielgosz"));
        Utils::CommunicationSessionUiData* uiData = sessionWith(address(QStringLiteral("tomasz.wielgosz")), false);
        QVERIFY(uiData);
        auto* menuBar = qobject_cast<Utils::MenuActionStore*>(uiData->getMenuBarHandler());
        MenuItem* add = menuBar->getMenuItem(MenuBar::MenuId::EAddToGroup);
        QVERIFY(add && add->getMenuModel());
        QCOMPARE(TestSupport::entryLine(add), QStringLiteral("Add to Group > Sales | Support | Family"));
        MenuItem* sales = add->getMenuModel()->getItemAt(0);
        QVERIFY(sales);
        sales->trigger();
        QTRY_COMPARE(store()->groupsOf(tomasz).size(), 2);
        QTRY_COMPARE(TestSupport::entryLine(add), QStringLiteral("Add to Group > Support | Family"));
        QCOMPARE(TestSupport::entryLine(menuBar->getMenuItem(MenuBar::MenuId::ERemoveFromGroup)),
            QStringLiteral("Remove from Group > Team | Sales"));
    }

    // The group submenus follow the store's groups while the section is shown: a renamed group is
    // offered under its new name in its place, a new group at the end.
    void groupSubmenusFollowTheStoresGroups_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("renamed") << QStringLiteral("rename");
        QTest::newRow("added") << QStringLiteral("add");
    }

    void groupSubmenusFollowTheStoresGroups()
    {
        QFETCH(QString, change);
        Utils::CommunicationSessionUiData* uiData = sessionWith(address(QStringLiteral("kwame.asante")), false);
        QVERIFY(uiData);
        auto* menuBar = qobject_cast<Utils::MenuActionStore*>(uiData->getMenuBarHandler());
        MenuItem* add = menuBar->getMenuItem(MenuBar::MenuId::EAddToGroup);
        QVERIFY(add && add->getMenuModel() && add->getMenuModel()->rowCount() > 0);
        const QString before = TestSupport::entryLine(add);
        const QString firstOffered = add->getMenuModel()->getItemAt(0)->getText();
        Orq::Contacts::IGroup* offered = nullptr;
        for (Orq::Contacts::IGroup* group : store()->groups()) {
            if (group->name() == firstOffered)
                offered = group;
        }
        QVERIFY(offered);

        if (change == QLatin1String("rename")) {
            offered->setName(QStringLiteral("Key Accounts"));
            QString renamed = before;
            renamed.replace(firstOffered, QStringLiteral("Key Accounts"));
            QCOMPARE(TestSupport::entryLine(add), renamed);
            offered->setName(firstOffered);
        } else {
            Orq::Contacts::IGroup* partners = store()->addGroup(QStringLiteral("Partners"));
            QCOMPARE(TestSupport::entryLine(add), before + QStringLiteral(" | Partners"));
            store()->removeGroup(partners);
        }
        QCOMPARE(TestSupport::entryLine(add), before);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestContactSection)
#include "tst_contactsection.moc"
