// The contact section of the main window's Contacts menu, which acts on the window's selection:
// its heading names the selection, its entries run on the selected contacts, and they step aside
// while an active communication is selected.
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "sectionrender.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QTest>

using Orq::Contacts::IContact;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using Utils::Menu::MenuItem;
namespace MenuBar = Utils::MenuBar;

// The tests share one signed-in application and its contacts. Each sets the selection through
// select() and reads the result through heading() or section(). The window holds two separate
// selections, contacts and active communications, and cleanup() empties both. Changes to the store
// itself are not undone there, so a test that renames something must restore it or make sure that
// later tests do not depend on it.
class TestSelectionSection : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

    static Orq::Contacts::Contacts* store() { return app()->currentSession()->contactsManager().data(); }
    static Utils::MenuBarHandler* bar() { return app()->getMainWindow()->getMenuBarHandler(); }

    // Keeps the order of the names, which matters because the heading names the first contact
    // first.
    static QList<IContact*> people(const QStringList& names)
    {
        QList<IContact*> found;
        for (const QString& name : names)
            found << store()->getContactByJid(address(name));
        return found;
    }

    // Replaces the whole selection, so an empty list deselects everyone.
    static void select(const QStringList& names)
    {
        app()->getMainWindow()->getContactSourceComposite()->setContacts(people(names));
    }

    static QString heading()
    {
        MenuItem* label = bar()->getMenuItem(MenuBar::TextId::ESelectedContactName);
        // A missing heading gives a readable marker, so a comparison fails with a clear message
        // instead of a crash.
        return label ? label->getText() : QStringLiteral("<no heading>");
    }

    // As the expected lists show, a leading "!" marks a disabled entry, and a submenu follows its
    // entry's text after ">" with its items split by "|". Hidden entries are left out.
    static QStringList section()
    {
        return TestSupport::renderSection(
            bar(), MenuBar::WindowContext::EMainWindow, MenuBar::Context::ESelectedContactsActions);
    }

private slots:
    void initTestCase() { QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest)); }

    void cleanup()
    {
        // The active communications are deselected before endAllSessions() ends them, so the menus
        // do not keep a selection of sessions that are going away.
        app()->getMainWindow()->getMenuHandler()->getActiveCommsSourceComposite()->setSessions({});
        select({});
        comms()->endAllSessions();
    }

    void headingNamesTheSelection_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nobody") << QStringList() << QStringLiteral("No contact(s) selected");
        QTest::newRow("one") << QStringList{QStringLiteral("hannah.lindqvist")} << QStringLiteral("Hannah Lindqvist");
        QTest::newRow("two") << QStringList{QStringLiteral("hannah.lindqvist"), QStringLiteral("tomasz.wielgosz")}
                             << QStringLiteral("Hannah Lindqvist and Tomasz Wielgosz");
        // From three names on the heading would grow too long to list, and for four it names the
        // first and counts the rest: 4 - 1 = 3 others.
        QTest::newRow("four") << QStringList{QStringLiteral("hannah.lindqvist"), QStringLiteral("tomasz.wielgosz"),
            QStringLiteral("ines.carvalho"), QStringLiteral("kwame.asante")}
                              << QStringLiteral("Hannah Lindqvist and 3 others");
    }

    void headingNamesTheSelection()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, expected);
        select(selected);
        QCOMPARE(heading(), expected);
        // Looks at the heading a second time, as the section's first line. value(0) gives an empty
        // string for an empty section, so the check fails and does not assert.
        QVERIFY2(section().value(0) == expected, qPrintable(section().join(QLatin1Char('\n'))));
    }

    // The selection's group submenu offers a renamed group under its new name at once.
    void groupSubmenuFollowsARenamedGroup()
    {
        select({QStringLiteral("kwame.asante")});
        MenuItem* add = bar()->getMenuItem(MenuBar::MenuId::EAddToGroup);
        // The contact must still have a group left to join, or there would be nothing to rename.
        QVERIFY(add && add->getMenuModel() && add->getMenuModel()->rowCount() > 0);
        const QString before = TestSupport::entryLine(add);
        const QString firstOffered = add->getMenuModel()->getItemAt(0)->getText();
        Orq::Contacts::IGroup* offered = nullptr;
        // The submenu is matched to the store by text alone, so this relies on group names being
        // distinct.
        for (Orq::Contacts::IGroup* group : store()->groups()) {
            if (group->name() == firstOffered)
                offered = group;
        }
        QVERIFY(offered);
        offered->setName(QStringLiteral("Key Accounts"));
        // The expected line is the old one with only the name exchanged, so the order and the
        // other groups must stay as they were.
        QString renamed = before;
        renamed.replace(firstOffered, QStringLiteral("Key Accounts"));
        const QString after = TestSupport::entryLine(add);
        // The old name is put back before the comparisons, because a failing QCOMPARE leaves the
        // function at once and would hand the renamed group to later tests.
        offered->setName(firstOffered);
        QCOMPARE(after, renamed);
        QCOMPARE(TestSupport::entryLine(add), before);
    }

    void headingFollowsARename()
    {
        select({QStringLiteral("ines.carvalho")});
        // The new name stays in the store after this test. The tests that follow select other
        // contacts, so they do not see it.
        IContact* ines = people({QStringLiteral("ines.carvalho")}).first();
        Orq::Contacts::ContactInfo info;
        info.displayName = QStringLiteral("Ines Carvalho-Neto");
        info.firstName = QStringLiteral("Ines");
        info.lastName = QStringLiteral("Carvalho-Neto");
        // The address and phone number are copied from the contact so that the update keeps them
        // and changes the name.
        info.imAddress = ines->imAddress();
        info.phoneNumber = ines->phoneNumber();
        store()->updateContact(ines->getId(), info);
        // The contact is not selected again after the update, so the heading must follow the store
        // by itself.
        QCOMPARE(heading(), QStringLiteral("Ines Carvalho-Neto"));
    }

    void entriesFollowTheSelection_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("activeCommunication");
        QTest::addColumn<QStringList>("expected");
        // One person's room can be joined; both are invited to the user's own. Mail needs a mail
        // program, which the test's desktop lacks, and the demo accounts are offered no hub. One
        // contact's profile opens for viewing and editing; two contacts have no one profile.
        const QStringList oneRoom{
            QStringLiteral("&Join Room"), QStringLiteral("&Invite to My Room"), QStringLiteral("!&Email")};
        // Only Join Room differs from the list for one contact: it is greyed, as two people have
        // no one room to join, while the invitation still works for both.
        const QStringList rooms{
            QStringLiteral("!&Join Room"), QStringLiteral("&Invite to My Room"), QStringLiteral("!&Email")};
        const QStringList oneProfile{QStringLiteral("&View Profile"), QStringLiteral("&Edit Profile")};
        const QStringList noProfile{QStringLiteral("!&View Profile"), QStringLiteral("!&Edit Profile")};
        const QStringList hannah{QStringLiteral("hannah.lindqvist")};
        // Hannah gets Remove from Favorites but not Set as Favorite, and Delete Contacts is absent
        // because only one contact is selected.
        QTest::newRow("one contact") << hannah << false
                                     << QStringList{QStringLiteral("Hannah Lindqvist"), QStringLiteral("&Chat"),
                                            QStringLiteral("C&all"), QStringLiteral("&Video Call")}
                + oneRoom + oneProfile
                + QStringList{QStringLiteral("Copy Phone &Number"), QStringLiteral("Remove from &Favorites"),
                    QStringLiteral("Add to Group > Sales | Support | Family"),
                    QStringLiteral("Remove from Group > Team"), QStringLiteral("Unsubscribe"),
                    QStringLiteral("&Delete Contact")};
        // Two people: one chat or call cannot reach both, groups take both, Delete Contacts appears.
        QTest::newRow("two contacts") << QStringList{QStringLiteral("hannah.lindqvist"),
            QStringLiteral("tomasz.wielgosz")}
                                      << false
                                      << QStringList{QStringLiteral("Hannah Lindqvist and Tomasz Wielgosz"),
                                             QStringLiteral("!&Chat"), QStringLiteral("!C&all"),
                                             QStringLiteral("!&Video Call")}
                + rooms + noProfile
                + QStringList{QStringLiteral("!Copy Phone &Number"), QStringLiteral("Set as &Favorite"),
                    QStringLiteral("Remove from &Favorites"), QStringLiteral("Add to Group > Sales | Support | Family"),
                    QStringLiteral("Remove from Group > Team"), QStringLiteral("&Delete Contact"),
                    QStringLiteral("&Delete Contacts")};
        // A selected communication has its own actions: the contacts' step aside and the group
        // submenus are greyed.
        QTest::newRow("with an active communication") << hannah << true
                                                      << QStringList{QStringLiteral("Hannah Lindqvist"),
                                                             QStringLiteral("!Add to Group > Sales | Support | Family"),
                                                             QStringLiteral("!Remove from Group > Team")};
    }

    void entriesFollowTheSelection()
    {
        QFETCH(QStringList, selected);
        QFETCH(bool, activeCommunication);
        QFETCH(QStringList, expected);
        select(selected);
        if (activeCommunication) {
            // The chat comes from someone other than the selected contact, so it is the selected
            // communication itself that makes the entries step aside.
            Orq::Controllers::CommunicationSession* chat
                = comms()->simulateIncomingChat(address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("Hi"));
            QVERIFY(chat);
            app()->getMainWindow()->getMenuHandler()->getActiveCommsSourceComposite()->setSessions({chat});
        }
        // Compares the whole list, so an extra entry or a changed order fails as well as a missing
        // one.
        QCOMPARE(section(), expected);
    }

    void deselectingTheCommunicationBringsTheEntriesBack()
    {
        select({QStringLiteral("hannah.lindqvist")});
        // The same item is kept through the whole test, which shows that the entry is hidden and
        // shown again.
        MenuItem* chat = bar()->getMenuItem(Orq::Actions::ActionIds::Chat);
        // Establishes the starting state. Without it, the hidden check below could pass for an
        // entry that was never shown.
        QVERIFY(chat && chat->isVisible() && chat->isEnabled());
        Orq::Controllers::CommunicationSession* other
            = comms()->simulateIncomingChat(address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("Hi"));
        QVERIFY(other);
        Orq::Actions::ActiveCommsSourceComposite* active
            = app()->getMainWindow()->getMenuHandler()->getActiveCommsSourceComposite();
        active->setSessions({other});
        QVERIFY(!chat->isVisible());
        // Only the communications are deselected. The contact selected at the start was never
        // touched, so Chat must come back without another select().
        active->setSessions({});
        QVERIFY(chat->isVisible() && chat->isEnabled());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSelectionSection)
#include "tst_selectionsection.moc"
