// The contact section of the main window's Contacts menu, worked with the mouse: a contact
// clicked in the list is named at the head of the section, Chat picked there opens a chat with
// that contact, and a group picked in the section's Add to Group submenu takes the contact in.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Orq::Contacts::IContact;
using TestSupport::clickNow;
using TestSupport::drawnEntries;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using TestSupport::Road::openSubmenu;
using Utils::Menu::MenuItem;
namespace MenuBar = Utils::MenuBar;

// Signs in once, then lets each test select a contact by real mouse clicks and work the bar menu
// on that selection. clickAContact() waits for the list, clicks rows and returns what the window's
// contact source reports as selected; the tests then look up menu entries by id and compare them,
// the sessions and the store's groups with that contact. The selection, the sessions and the
// groups belong to the running application and are shared by the tests, so cleanup() closes menus
// and ends sessions after each one. Results that arrive through the event loop are polled, not
// read once.
class TestContactSectionRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

    static Orq::Contacts::Contacts* store() { return app()->currentSession()->contactsManager().data(); }
    static MenuItem* entry(int id)
    {
        // One int parameter takes TextId, MenuId and ActionIds values alike. The cast gives null
        // when the id yields no MenuItem, so callers verify the result before using it.
        return qobject_cast<MenuItem*>(mainWindow()->getMenuBarHandler()->getMenuItem(id));
    }

    static QList<IContact*> selected() { return mainWindow()->getContactSourceComposite()->contacts(); }

    // Clicks list rows from the top until one contact is selected; that contact, or null.
    static IContact* clickAContact()
    {
        QQuickItem* list = TestSupport::Road::item(QStringLiteral("contactList"));
        // A list that is visible but has no height or no rows yet cannot be clicked, so all three
        // conditions must hold before the first row is looked up.
        if (!list || !QTest::qWaitFor([list] {
                return list->isVisible() && list->height() > 0 && list->property("count").toInt() > 0;
            }))
            return nullptr;
        // The click brings the window in front, as the user's does.
        mainWindow()->requestActivate();
        // A window that does not become active only causes a warning, because the repeated passes
        // below give the clicks further chances.
        if (!QTest::qWaitForWindowActive(mainWindow()))
            qWarning("the main window is not in front yet");
        // The first click of a freshly shown window may only bring it in front.
        for (int pass = 0; pass < 3; ++pass) {
            for (int row = 0; row < 10; ++row) {
                QQuickItem* delegate = nullptr;
                // The delegate starts as null for each row, so a failed call or a row without an
                // item is skipped instead of clicking the previous row again.
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, row));
                if (!delegate
                    || !QTest::qWaitFor([delegate] { return delegate->isVisible() && delegate->height() > 0; }, 500))
                    continue;
                // The centre is in the delegate's own coordinates and must be mapped to the scene
                // for the click. A 200 by 40 row whose top left corner is at (0, 80) is clicked at
                // (100, 100).
                const QPointF centre(delegate->width() / 2, delegate->height() / 2);
                QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, delegate->mapToScene(centre).toPoint());
                // Exactly one selected contact counts as success; otherwise the next row is tried.
                // With up to 500 ms for a row to show and 1000 ms for its selection, three passes
                // over ten rows take at most about 45 seconds.
                if (QTest::qWaitFor([] { return selected().size() == 1; }, 1000))
                    return selected().first();
            }
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(
            TestSupport::Road::Log | TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
        // The list has to be on display before clickAContact() waits for it to become visible.
        mainWindow()->showContactList();
    }

    void cleanup()
    {
        // A test that fails halfway can leave a submenu open, which would take the next test's
        // clicks.
        QVERIFY(TestSupport::closeMenus());
        comms()->endAllSessions();
    }

    void chatWithTheClickedContact()
    {
        // Created before the first click, so that the final check of seen() covers the whole run.
        TestSupport::QmlMessages qml(mainWindow()->engine());
        IContact* contact = clickAContact();
        QVERIFY(contact);
        MenuItem* heading = entry(MenuBar::TextId::ESelectedContactName);
        QVERIFY(heading);
        QTRY_COMPARE(heading->getText(), contact->displayName());

        MenuItem* chat = entry(Orq::Actions::ActionIds::Chat);
        QVERIFY(chat && chat->isVisible() && chat->isEnabled());
        const int before = comms()->sessions().size();
        QVERIFY(TestSupport::clickBarEntry(mainWindow(), chat));
        QTRY_VERIFY(std::any_of(comms()->sessions().cbegin(), comms()->sessions().cend(),
            [contact](Orq::Controllers::CommunicationSession* session) {
                // Both parts are needed: a session with the contact alone does not show that its
                // chat has started.
                return session->getContact() == contact && session->chatActive();
            }));
        // One pick, one chat: nothing else runs the entry as well.
        QCOMPARE(comms()->sessions().size(), before + 1);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void addToAGroupThroughTheSubmenu()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        IContact* contact = clickAContact();
        QVERIFY(contact);
        MenuItem* contacts = entry(MenuBar::MenuId::EContacts);
        MenuItem* profile = entry(MenuBar::MenuId::EProfile);
        MenuItem* add = entry(MenuBar::MenuId::EAddToGroup);
        QVERIFY(contacts && profile && add);
        // The submenu's content depends on the selected contact, so wait until it offers a group
        // before reading row 0.
        QTRY_VERIFY(add->getMenuModel() && add->getMenuModel()->rowCount() > 0);
        // Remember the name before the pick, since a joined group leaves this submenu and row 0
        // then names another group.
        const QString groupName = add->getMenuModel()->getItemAt(0)->getText();
        const int groupsBefore = store()->groupsOf(contact).size();

        QObject* contactsMenu = TestSupport::openBarMenu(mainWindow(), contacts);
        QVERIFY(contactsMenu);
        // Each submenu is opened from its parent's menu object, at the row the parent's model
        // gives, so the path holds when entries above it change.
        QObject* profileMenu = openSubmenu(contactsMenu, contacts->getMenuModel()->indexOf(profile));
        QVERIFY(profileMenu);
        QObject* addMenu = openSubmenu(profileMenu, profile->getMenuModel()->indexOf(add));
        QVERIFY(addMenu);
        // value(0) gives null for a menu that draws nothing, where at(0) would assert.
        QObject* first = drawnEntries(addMenu).value(0);
        QQuickItem* visual = first ? first->property("__visualItem").value<QQuickItem*>() : nullptr;
        QVERIFY(visual && visual->window());
        QTRY_VERIFY(visual->isVisible() && visual->height() > 0);
        // The click goes to the window that holds the entry, which need not be the main window.
        clickNow(visual->window(), visual);

        QTRY_COMPARE(store()->groupsOf(contact).size(), groupsBefore + 1);
        bool joined = false;
        // The count alone does not tell which group was joined, so the name read before the pick
        // is looked for as well.
        for (Orq::Contacts::IGroup* group : store()->groupsOf(contact))
            joined = joined || group->name() == groupName;
        QVERIFY(joined);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestContactSectionRoad)
#include "tst_contactsectionroad.moc"
