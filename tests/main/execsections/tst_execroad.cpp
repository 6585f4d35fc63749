// An assistant answers a call for an executive in a tab of the main window and, from the tab's
// context menu, hands it back to the executive with the mouse: Transfer to lists the executive
// first and the rest of the team after it; the service reports the call pushed to the executive.
#include "execsession.h"

#include "../../common/qmlwarnings.h"
#include "../../common/testmain.h"
#include "../../comms/transferroad/tabmenu.h"
#include "../../comms/webvideo/shots.h"

#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/ExecutiveContacts.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::Demo::address;
using TestSupport::Demo::comms;
using namespace TestSupport::TabMenu;
using TestSupport::Demo::commsManager;

namespace {

// Visible separators are kept as "-", so a comparison covers the grouping of the menu as well as
// its entries. Hidden rows are left out.
QStringList texts(const Utils::Menu::MenuModel* model)
{
    QStringList rows;
    for (const Utils::Menu::MenuItem* entry : model->getItems()) {
        if (entry->isVisible())
            rows << (entry->isSeparator() ? QStringLiteral("-") : entry->getText());
    }
    return rows;
}

} // namespace

class TestExecRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    // Sign-in happens once for the whole class, so contacts, main window and the list of pushed
    // calls are shared by all tests below, and each test restores what a later one relies on. The
    // window has to be exposed first, since the tests click on drawn items.
    void initTestCase()
    {
        QVERIFY(TestSupport::Assistant::signIn());
        TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QString());
        mainWindow()->resize(1000, 700);
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void pushCallBackToExecutive_data()
    {
        // Both rows expect the same outcome from the two kinds of call.
        QTest::addColumn<bool>("deskPhone");
        QTest::newRow("call of the program") << false;
        // The desk-phone call goes back by itself, not through the controller.
        QTest::newRow("call of the desk phone") << true;
    }

    void pushCallBackToExecutive()
    {
        QFETCH(bool, deskPhone);
        // Collecting starts before the call exists, so warnings raised while its tab and menus are
        // built are caught too. The list is checked at the end.
        TestSupport::QmlMessages qml(mainWindow()->engine());
        TestSupport::Assistant::setExecutives({"rafael.moreno", "chloe.dubois"});
        // Handing the call back ends it, and the session may be deleted with it. The QPointer
        // turns null in that case, which the conditions below test before using it.
        QPointer<CommunicationSession> session
            = comms()->simulateIncomingExecutiveCall(address("yuki.tanaka"), address("rafael.moreno"), deskPhone);
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        emit session->activated();
        uiData->answerCall();
        // The tab is part of the condition because the menu is opened from it. The session is
        // tested first on every retry, so a session that vanishes makes the wait fail instead of
        // crashing it.
        QTRY_VERIFY(session && session->callActive() && uiData->isConnected() && tabOf(uiData));
        QPointer<CallBase> call = session->getCall().data();
        auto* executives = qobject_cast<Orq::Models::ExecutiveContacts*>(
            TestSupport::Assistant::store().getModel(Orq::Contacts::Contacts::Executives));
        QVERIFY(executives);
        // The list of pushed calls keeps growing across data rows and tests. Remembering its
        // length lets the later check look at new entries alone: after one earlier push, mid(1)
        // holds just this test's push.
        const int pushedBefore = executives->pushedCalls().size();

        // openTransferMenu fills this in with the model behind the opened menu, which is then used
        // to compare the texts.
        Utils::Menu::MenuModel* model = nullptr;
        QObject* transferMenu = openTransferMenu(uiData, model);
        QVERIFY2(transferMenu, "the tab's menu offers Transfer to");
        // The executive of the call leads, then the rest of the team, then New, with a separator
        // between the groups. This also establishes that row 0, clicked next, is Rafael.
        QCOMPARE(texts(model), (QStringList{"Rafael Moreno", "-", "Chloe Dubois", "-", "New"}));
        QQuickItem* visual = drawnItem(transferMenu, 0);
        QVERIFY(visual);
        // The click is sent to the window the drawn row belongs to, as a menu need not be drawn in
        // the main window.
        TestSupport::clickNow(visual->window(), visual);

        QTRY_COMPARE(executives->pushedCalls().mid(pushedBefore), QStringList{address("rafael.moreno")});
        // Once handed back, the call may be seen in its ended state or be deleted already; both
        // count as ended.
        QTRY_VERIFY(!call || call->getCallState() == CallBase::Ended);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
        // An open menu would otherwise be carried into the next data row.
        QVERIFY(TestSupport::closeMenus());
    }

    // Communication › Transfer To › <the executive> of the call's window hands the call back as the
    // tab's Transfer to does: a desk-phone call goes back by itself, the program's own through the
    // controller.
    void menuBarEntryPushesTheCallBack_data()
    {
        QTest::addColumn<bool>("deskPhone");
        QTest::newRow("call of the program") << false;
        QTest::newRow("call of the desk phone") << true;
    }

    // The same hand-back as from the tab, and judged by the same two signs: a new entry for the
    // executive in pushedCalls and the end of the call. Only the way to the entry differs, through
    // the menu bar of the window that shows the session.
    void menuBarEntryPushesTheCallBack()
    {
        QFETCH(bool, deskPhone);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        TestSupport::Assistant::setExecutives({"rafael.moreno", "chloe.dubois"});
        QPointer<CommunicationSession> session
            = comms()->simulateIncomingExecutiveCall(address("yuki.tanaka"), address("rafael.moreno"), deskPhone);
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        emit session->activated();
        uiData->answerCall();
        // No tab is waited for here, since the click goes to the session's window and its menu
        // bar.
        QTRY_VERIFY(session && session->callActive() && uiData->isConnected());
        QPointer<CallBase> call = session->getCall().data();
        auto* executives = qobject_cast<Orq::Models::ExecutiveContacts*>(
            TestSupport::Assistant::store().getModel(Orq::Contacts::Contacts::Executives));
        QVERIFY(executives);
        const int pushedBefore = executives->pushedCalls().size();

        QML::CommunicationsWindow* window = TestSupport::Road::shownSessionWindow(uiData);
        QVERIFY(window);
        auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
        QVERIFY(store);
        auto* entry
            = qobject_cast<Utils::Menu::MenuItem*>(store->getMenuItem(Utils::MenuBar::ActionId::ETransferToExecutive));
        QVERIFY(entry);
        // The entry takes its text from the call's executive, which can arrive a little later, so
        // the text is waited for. Visibility and enabling are then checked at once, before the
        // mouse is used.
        QTRY_COMPARE(entry->getText(), QStringLiteral("Rafael Moreno"));
        QVERIFY(entry->isVisible() && entry->isEnabled());
        QVERIFY(TestSupport::Road::clickNestedBarEntry(window, entry));

        QTRY_COMPARE(executives->pushedCalls().mid(pushedBefore), QStringList{address("rafael.moreno")});
        QTRY_VERIFY(!call || call->getCallState() == CallBase::Ended);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The call's Transfer to Executive entry of the menu bar reads as the executive's name and
    // follows a change of it.
    void menuBarEntryNamesTheExecutive()
    {
        TestSupport::Assistant::setExecutives({"rafael.moreno", "chloe.dubois"});
        // The call is for Chloe while Rafael is an executive as well, so the entry has to name the
        // executive of this call and not just some executive of the user.
        QPointer<CommunicationSession> session
            = comms()->simulateIncomingExecutiveCall(address("yuki.tanaka"), address("chloe.dubois"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        emit session->activated();
        uiData->answerCall();
        QTRY_VERIFY(session && session->callActive() && uiData->isConnected());
        auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
        QVERIFY(store);
        auto* entry
            = qobject_cast<Utils::Menu::MenuItem*>(store->getMenuItem(Utils::MenuBar::ActionId::ETransferToExecutive));
        QVERIFY(entry);
        QTRY_COMPARE(entry->getText(), QStringLiteral("Chloe Dubois"));

        Orq::Contacts::IContact* executive = TestSupport::Assistant::person("chloe.dubois");
        QVERIFY(executive);
        // The contact lives in the shared store and other tests look people up by their shown
        // names, so the first name is kept and put back.
        const QString first = executive->firstName();
        executive->setFirstName(QStringLiteral("Chlo\u00e9"));
        // There is no retry: the entry has to be renamed by the time setFirstName returns.
        QCOMPARE(entry->getText(), QStringLiteral("Chlo\u00e9 Dubois"));
        executive->setFirstName(first);
        QCOMPARE(entry->getText(), QStringLiteral("Chloe Dubois"));
        // Nothing in this test hands the call back, so it is ended explicitly.
        comms()->endAllSessions();
    }

    // Calling as an executive, picked from the menu bar with the mouse: the call says on whose behalf
    // it goes out, in its tab and its title.
    void callAsNamesTheExecutiveInTheCall()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        TestSupport::Assistant::setExecutives({"rafael.moreno", "chloe.dubois"});
        auto* bar = mainWindow()->getMenuBarHandler();
        Utils::Menu::MenuItem* assistant = bar->getMenuItem(Utils::MenuBar::MenuId::EExecutiveAssistant);
        QVERIFY(assistant);
        Utils::Menu::MenuItem* rafael = nullptr;
        // The search runs only once the menu is visible, and it is repeated on each try because
        // entries may still be filled in. When the condition holds, rafael is set.
        QTRY_VERIFY(assistant->isVisible()
            && (rafael = TestSupport::findShown(
                    assistant->getMenuModel(), bar->getWindowContext(), QStringLiteral("Rafael Moreno"))));
        QVERIFY(TestSupport::Road::clickNestedBarEntry(mainWindow(), rafael));
        // The property being set shows only that somebody was chosen; that it is Rafael is proved
        // by the title of the call.
        QTRY_VERIFY(mainWindow()->property("executiveCallContact").value<QObject*>());

        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("kwame.asante"), session);
        QVERIFY(uiData);
        const QString expected = QStringLiteral("Kwame Asante on behalf of Rafael Moreno");
        QQuickItem* title = nullptr;
        // The title item is looked up anew on each try, since the scene of the call may not be
        // built yet.
        QTRY_VERIFY((title = sceneItem(uiData, QStringLiteral("callTitle"))) && title->isVisible());
        QTRY_COMPARE(title->property("text").toString(), expected);
        // The title held by the session's data must agree with the drawn one.
        QCOMPARE(uiData->getTitle(), expected);
        saveShot(mainWindow(), QStringLiteral("call-as"));

        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        // The choice is kept by the main window and not by the call, so it outlives the sessions.
        // Left set, later calls would still go out for Rafael.
        mainWindow()->setProperty("executiveCallContact", QVariant::fromValue<QObject*>(nullptr));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The server re-synchronises an executive, who comes back under a new id: picking the
    // executive's Call As entry with the mouse still makes the user call for that executive, be the
    // executive the newest contact (its list row stays) or an older one (its row moves to the end).
    void callAsFollowsAResynchronisedExecutive_data()
    {
        QTest::addColumn<bool>("newest");
        QTest::newRow("the newest contact") << true;
        QTest::newRow("an older contact") << false;
    }

    void callAsFollowsAResynchronisedExecutive()
    {
        QFETCH(bool, newest);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // Kim, added below, makes two executives together with Rafael. Two are needed, as the
        // Executive Assistant menu stays hidden for fewer.
        TestSupport::Assistant::setExecutives({"rafael.moreno"});
        Orq::Contacts::ContactInfo info;
        info.firstName = QStringLiteral("Kim");
        info.lastName = QStringLiteral("Park");
        info.displayName = QStringLiteral("Kim Park");
        info.imAddress = address(QStringLiteral("kim.park"));
        info.executive = true;
        // Kim is added in both data rows. Being added last she is the newest contact, which makes
        // Rafael an older one in the second row.
        const QPointer<Orq::Contacts::IContact> kim = TestSupport::Assistant::store().addContact(info, nullptr);
        QVERIFY(kim);
        const QPointer<Orq::Contacts::IContact> executive
            = newest ? kim.data() : TestSupport::Assistant::person(QStringLiteral("rafael.moreno"));
        QVERIFY(executive);

        auto* bar = mainWindow()->getMenuBarHandler();
        Utils::Menu::MenuItem* assistant = bar->getMenuItem(Utils::MenuBar::MenuId::EExecutiveAssistant);
        QVERIFY(assistant);
        // Entries are found by their text, hidden ones included; null means that there is no such
        // entry.
        const auto entryOf = [assistant](const QString& name) -> Utils::Menu::MenuItem* {
            for (Utils::Menu::MenuItem* entry : assistant->getMenuModel()->getItems()) {
                if (entry->getText() == name)
                    return entry;
            }
            return nullptr;
        };
        // The entry has to exist before the contact is re-synchronised, otherwise the test would
        // only see an entry built from the new id.
        QTRY_VERIFY(assistant->isVisible() && entryOf(executive->displayName()));

        const int oldId = executive->getId();
        // The contact object survives and takes on the new id, while the old id no longer finds
        // anybody. Whatever remembers the executive by id has to follow the change; whatever holds
        // the object does not.
        const int newId = TestSupport::Assistant::store().resynchronizeContact(oldId);
        QVERIFY(newId > oldId);
        QCOMPARE(executive->getId(), newId);
        QVERIFY(!TestSupport::Assistant::store().getContact(oldId));

        // The entry is fetched again, because the one seen before may have been replaced.
        Utils::Menu::MenuItem* entry = entryOf(executive->displayName());
        QVERIFY(entry);
        QVERIFY(TestSupport::Road::clickNestedBarEntry(mainWindow(), entry));
        QTRY_COMPARE(
            mainWindow()->property("executiveCallContact").value<QObject*>(), static_cast<QObject*>(executive.data()));
        QVERIFY(entryOf(executive->displayName())->isChecked());

        // Kim's id is read from the contact now, since in the first data row it has changed along
        // the way. Removing her lets the next row add her afresh as the newest.
        TestSupport::Assistant::store().removeContact(kim->getId());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestExecRoad)
#include "tst_execroad.moc"
