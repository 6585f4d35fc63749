// The executives sections of an assistant's menus: Call As in the main window's Executive Assistant
// menu (an entry per executive, the check mark on the one the user calls for, the menu shown for two
// or more), and the executive team in a session's Transfer To menu (shown during an executive call,
// without the executive who is on it; picking one hands the call over).
#include "execsession.h"

#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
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
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::Assistant::person;
using TestSupport::Assistant::setExecutives;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
namespace MenuBar = Utils::MenuBar;
using TestSupport::Demo::commsManager;

namespace {

// The shown rows of a menu, separators left out, a checked one marked with a leading "*".
QStringList shown(const MenuModel* model)
{
    // A null model gives an empty list, so callers can retry on a menu that does not exist yet.
    // Headings such as "Call As:" count as rows. A checked entry reads like "*Chloe Dubois".
    QStringList rows;
    for (const MenuItem* entry : model ? model->getItems() : QList<MenuItem*>()) {
        if (!entry->isSeparator() && entry->isVisible())
            rows << (entry->isChecked() ? QStringLiteral("*") : QString()) + entry->getText();
    }
    return rows;
}

Utils::MenuBarHandler* mainBar()
{
    return app()->getMainWindow()->getMenuBarHandler();
}

// Each step from the session to its menu may still yield null while the window is being set up,
// and null is then passed on. That makes the function fit for polling.
MenuModel* transferMenu(CommunicationSession* session)
{
    Utils::CommunicationSessionUiData* ui = commsManager()->getCommsSessionUiData(session);
    auto* handler = ui ? qobject_cast<Utils::MenuBarHandler*>(ui->getMenuBarHandler()) : nullptr;
    MenuItem* item = handler ? handler->getMenuItem(MenuBar::MenuId::ETransferTo) : nullptr;
    return item ? item->getMenuModel() : nullptr;
}

} // namespace

class TestExecSections : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Assistant::signIn());
        comms()->setPeerAnswerDelay(-1);
        TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QStringLiteral("always"));
    }

    // Qt Test runs this after every data row. Waiting for the sessions' data to disappear keeps a
    // closing window out of the next row. The executive the user calls for is not reset here, so
    // transferSection clears that itself.
    void cleanup()
    {
        setExecutives({});
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    void callAs_data()
    {
        // The entries are checked apart from the menu's visibility, because the menu is filled
        // even while it is hidden.
        QTest::addColumn<QStringList>("executives");
        QTest::addColumn<bool>("menuShown");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("no executive") << QStringList() << false << QStringList{"Call As:"};
        // One executive gives an entry, but the menu stays hidden.
        QTest::newRow("one executive") << QStringList{"rafael.moreno"} << false
                                       << QStringList{"Call As:", "Rafael Moreno"};
        // Entries do not follow the order of the list passed in: Rafael is named first, yet Chloe
        // is shown first.
        QTest::newRow("two executives") << QStringList{"rafael.moreno", "chloe.dubois"} << true
                                        << QStringList{"Call As:", "Chloe Dubois", "Rafael Moreno"};
    }

    void callAs()
    {
        QFETCH(QStringList, executives);
        QFETCH(bool, menuShown);
        QFETCH(QStringList, entries);
        setExecutives(executives);
        MenuItem* assistant = mainBar()->getMenuItem(MenuBar::MenuId::EExecutiveAssistant);
        QVERIFY(assistant);
        QTRY_COMPARE(shown(assistant->getMenuModel()), entries);
        QCOMPARE(assistant->isVisible(), menuShown);
    }

    // The check mark follows the executive the user calls for, chosen here or elsewhere.
    void callAsCheckMark()
    {
        setExecutives({"rafael.moreno", "chloe.dubois"});
        MenuItem* assistant = mainBar()->getMenuItem(MenuBar::MenuId::EExecutiveAssistant);
        QVERIFY(assistant);
        // Three rows are the heading and the two executives. The wait matters because an entry is
        // later taken by its index.
        QTRY_COMPARE(shown(assistant->getMenuModel()).size(), 3);

        // Setting the window's property stands for a choice made outside the menu. The check mark
        // has to be there immediately, as the comparison is not retried.
        app()->getMainWindow()->setProperty(
            "executiveCallContact", QVariant::fromValue<QObject*>(person("chloe.dubois")));
        QCOMPARE(shown(assistant->getMenuModel()), (QStringList{"Call As:", "*Chloe Dubois", "Rafael Moreno"}));

        // Index 0 is the heading, 1 is Chloe and 2 is Rafael. The text is compared before the
        // trigger, so a changed layout fails here and does not pick somebody else.
        MenuItem* rafael = assistant->getMenuModel()->getItemAt(2);
        QCOMPARE(rafael->getText(), QStringLiteral("Rafael Moreno"));
        rafael->trigger();
        QTRY_COMPARE(app()->getMainWindow()->property("executiveCallContact").value<QObject*>(),
            static_cast<QObject*>(person("rafael.moreno")));
        // The mark has moved and not been added: Chloe's entry has lost its "*".
        QCOMPARE(shown(assistant->getMenuModel()), (QStringList{"Call As:", "Chloe Dubois", "*Rafael Moreno"}));
    }

    // The team of Rafael, Chloe and Mei; the session's state decides what the Transfer To menu
    // offers of it.
    void transferSection_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("entries");
        // The team is set in all three rows, so a menu with New alone shows that the kind of
        // session, not a lack of executives, keeps the team out.
        QTest::newRow("a chat, no call") << "chat" << QStringList{"New"};
        QTest::newRow("a regular call") << "call" << QStringList{"New"};
        // The executive of the call leads, followed by the other two. The separators between them
        // are dropped by shown().
        QTest::newRow("an executive call for Rafael")
            << "executive call" << QStringList{"Rafael Moreno", "Chloe Dubois", "Mei Chen", "New"};
    }

    void transferSection()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, entries);
        setExecutives({"rafael.moreno", "chloe.dubois", "mei.chen"});
        // The user calls as themselves: a call made for an executive is the executive's.
        app()->getMainWindow()->setProperty("executiveCallContact", QVariant::fromValue<QObject*>(nullptr));
        CommunicationSession* session = nullptr;
        if (state == "chat") {
            // The new session is picked up as the last one in the controller's list; cleanup has
            // emptied the windows of earlier rows.
            comms()->createChat(address("yuki.tanaka"));
            session = comms()->sessions().constLast();
        } else if (state == "call") {
            comms()->createCall(address("yuki.tanaka"), false);
            session = comms()->sessions().constLast();
            // An outgoing call is answered by the simulated peer, whereas the incoming executive
            // call below is answered on the user's side.
            QVERIFY(comms()->simulatePeerAnswer(session));
        } else {
            session = comms()->simulateIncomingExecutiveCall(address("yuki.tanaka"), address("rafael.moreno"));
            QVERIFY(session && session->getCall()->answer());
        }
        // The menu is waited for first, then its rows, so a failure tells a missing menu from
        // wrong entries.
        QTRY_VERIFY(transferMenu(session));
        QTRY_COMPARE(shown(transferMenu(session)), entries);
    }

    // Picking a team member hands the executive call over; the executive's own entry pushes it back.
    void transferSectionPicks_data()
    {
        // Each row fills one of the two results and leaves the other empty, so it checks the route
        // that was taken and also that the other was not.
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("transferredTo");
        QTest::addColumn<QStringList>("pushedTo");
        QTest::newRow("a team member") << "Chloe Dubois" << address("chloe.dubois") << QStringList();
        QTest::newRow("the executive") << "Rafael Moreno" << QString() << QStringList{address("rafael.moreno")};
    }

    void transferSectionPicks()
    {
        QFETCH(QString, picked);
        QFETCH(QString, transferredTo);
        QFETCH(QStringList, pushedTo);
        setExecutives({"rafael.moreno", "chloe.dubois"});
        QPointer<CommunicationSession> session
            = comms()->simulateIncomingExecutiveCall(address("yuki.tanaka"), address("rafael.moreno"));
        QVERIFY(session && session->getCall()->answer());
        QPointer<CallBase> call = session->getCall().data();
        QString reported;
        // This object bounds the life of the connection. It is declared after reported and so
        // destroyed before it, which means the lambda cannot write to a string that is gone.
        QObject listening;
        connect(call.data(), &CallBase::callStateChanged, &listening,
            [&reported, session](Orq::MediaEngine::CallBase*, int state) {
                // The target is read at the moment the call ends, as the session may not outlast
                // it. If the session is already gone, reported stays empty.
                if (state == CallBase::Ended && session)
                    reported = session->lastTransferTarget();
            });
        auto* executives = qobject_cast<Orq::Models::ExecutiveContacts*>(
            TestSupport::Assistant::store().getModel(Orq::Contacts::Contacts::Executives));
        QVERIFY(executives);
        // Pushes from earlier rows stay in the list, so only entries after this length are
        // compared.
        const int pushedBefore = executives->pushedCalls().size();

        MenuItem* entry = nullptr;
        // The lambda runs on every try and asks for the menu again each time. It leaves the found
        // entry in the outer variable for the trigger.
        QTRY_VERIFY([&] {
            const MenuModel* menu = transferMenu(session);
            for (MenuItem* candidate : menu ? menu->getItems() : QList<MenuItem*>()) {
                if (candidate->isVisible() && candidate->getText() == picked)
                    entry = candidate;
            }
            return entry != nullptr;
        }());
        entry->trigger();

        // The end has to come first: reported is filled by the change to the ended state, and the
        // two comparisons after it are not retried.
        QTRY_VERIFY(!call || call->getCallState() == CallBase::Ended);
        QCOMPARE(reported, transferredTo);
        QCOMPARE(executives->pushedCalls().mid(pushedBefore), pushedTo);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestExecSections)
#include "tst_execsections.moc"
