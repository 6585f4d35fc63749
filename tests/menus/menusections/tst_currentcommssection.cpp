// The open communications at the end of the main window's Conversations menu: a heading that says
// whether any is open, then one entry per session, titled as the session and opening its own
// Communication menu; entries follow the titles and leave with their sessions.
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QPointer>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
namespace MenuBar = Utils::MenuBar;

// Simulates incoming chats and calls and reads back the rows they add to the Conversations menu.
// Tests pass each new session to uiDataOf(), which waits for its UI object, and then compare
// section(), a text picture of the shown rows, with what they expect. The menu and the session
// list are shared by the tests, so cleanup() ends every session and waits until only the heading
// for an empty list is left. Without that wait, the row counts and positions used here would
// include sessions of an earlier test.
class TestCurrentCommsSection : public QObject
{
    Q_OBJECT

    // The program\'s theme, as main() makes it.
    QML::Style m_Style;

    // Gives null when the bar, the entry or its model is absent. initTestCase() verifies the
    // result once, and the tests then use it without a check.
    static MenuModel* conversations()
    {
        Utils::MenuBarHandler* bar = app()->getMainWindow()->getMenuBarHandler();
        MenuItem* menu = bar ? bar->getMenuItem(MenuBar::MenuId::EConversations) : nullptr;
        return menu ? menu->getMenuModel() : nullptr;
    }

    // The shown rows from the heading on; an entry that opens a session's Communication menu
    // ends in " >".
    static QStringList section()
    {
        MenuModel* model = conversations();
        Utils::MenuBarHandler* bar = app()->getMainWindow()->getMenuBarHandler();
        MenuItem* label = bar->getMenuItem(MenuBar::TextId::EActiveCommunications);
        QStringList lines;
        // Starting at the heading leaves out the menu's fixed entries above it. A negative index,
        // for a heading that is not in the model, gives an empty list.
        for (int row = model->indexOf(label); row >= 0 && row < model->rowCount(); ++row) {
            MenuItem* entry = model->getItemAt(row);
            if (!entry->isVisible())
                continue;
            MenuModel* sub = entry->getMenuModel();
            // An entry needs a submenu with at least one row to get the mark, so a session whose
            // menu is still empty reads as its bare title and fails the comparison.
            lines << entry->getText() + (sub && sub->rowCount() > 0 ? QStringLiteral(" >") : QString());
        }
        return lines;
    }

    static Utils::CommunicationSessionUiData* uiDataOf(CommunicationSession* session)
    {
        // The lambda writes to this variable by reference, and the wait keeps the event loop
        // running so that the UI object can be made meanwhile. On a timeout the result is null,
        // which the tests verify.
        Utils::CommunicationSessionUiData* uiData = nullptr;
        const bool made = QTest::qWaitFor([&] {
            uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
            return uiData != nullptr;
        });
        return made ? uiData : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest));
        // Checked here because section() uses the model without a null check.
        QVERIFY(conversations());
    }

    void cleanup()
    {
        // Ending the sessions and the departure of their entries are separate steps, so the menu
        // is polled until it is back to one row.
        comms()->endAllSessions();
        QTRY_COMPARE(section(), QStringList{QStringLiteral("No active communications")});
    }

    void listsTheOpenSessions_data()
    {
        QTest::addColumn<QStringList>("chats");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("expected");
        const QString hannah = address(QStringLiteral("hannah.lindqvist"));
        const QString tomasz = address(QStringLiteral("tomasz.wielgosz"));
        // The heading stays when nothing is open and only changes its text, so the expected list
        // has one row and is not empty.
        QTest::newRow("no communication")
            << QStringList() << QStringList() << QStringList{QStringLiteral("No active communications")};
        QTest::newRow("one chat") << QStringList{hannah} << QStringList()
                                  << QStringList{
                                         QStringLiteral("Active communications"), QStringLiteral("Hannah Lindqvist >")};
        QTest::newRow("one ringing call")
            << QStringList() << QStringList{tomasz}
            << QStringList{QStringLiteral("Active communications"), QStringLiteral("Tomasz Wielgosz >")};
        // The test brings in its chats before its calls, so Hannah's chat arrives first and is
        // listed first.
        QTest::newRow("a chat and a call, in order of arrival")
            << QStringList{hannah} << QStringList{tomasz}
            << QStringList{QStringLiteral("Active communications"), QStringLiteral("Hannah Lindqvist >"),
                   QStringLiteral("Tomasz Wielgosz >")};
    }

    void listsTheOpenSessions()
    {
        QFETCH(QStringList, chats);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, expected);
        // Each session's UI object is awaited before the next session starts, which fixes the
        // order of arrival that the expected rows rely on.
        for (const QString& peer : chats)
            QVERIFY(uiDataOf(comms()->simulateIncomingChat(peer, QStringLiteral("Hi"))));
        for (const QString& peer : calls)
            QVERIFY(uiDataOf(comms()->simulateIncomingCall(peer)));
        QTRY_COMPARE(section(), expected);
    }

    void entryOpensTheSessionsCommunicationMenu()
    {
        Utils::CommunicationSessionUiData* uiData = uiDataOf(
            comms()->simulateIncomingChat(address(QStringLiteral("hannah.lindqvist")), QStringLiteral("Hi")));
        QVERIFY(uiData);
        auto* sessionBar = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
        QVERIFY(sessionBar);
        MenuItem* communication = sessionBar->getMenuItem(MenuBar::MenuId::ECommunication);
        QVERIFY(communication);
        MenuModel* model = conversations();
        // The newest session is the last row of the menu. Comparing pointers proves that the entry
        // opens the session's own model and not a copy with the same entries. The row count is
        // read again at each try, because the entry may arrive late.
        QTRY_VERIFY(model->getItemAt(model->rowCount() - 1)->getMenuModel() == communication->getMenuModel());
    }

    void titleIsFollowedAndCut_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        const QString sixty(60, QLatin1Char('x'));
        QTest::newRow("short") << QStringLiteral("Planning") << QStringLiteral("Planning >");
        QTest::newRow("sixty characters") << sixty << sixty + QStringLiteral(" >");
        // Sixty characters are the longest title shown whole. One more and the first 59 are kept
        // with three dots after them, 62 characters in all. The differing last letter would show
        // up if the end of the title were kept.
        QTest::newRow("sixty-one characters")
            << sixty + QLatin1Char('y') << QString(59, QLatin1Char('x')) + QStringLiteral("... >");
    }

    void titleIsFollowedAndCut()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        Utils::CommunicationSessionUiData* uiData = uiDataOf(
            comms()->simulateIncomingChat(address(QStringLiteral("hannah.lindqvist")), QStringLiteral("Hi")));
        QVERIFY(uiData);
        // Two rows are the heading and the one session; the entry must exist before its title
        // changes.
        QTRY_COMPARE(section().size(), 2);
        uiData->setTitle(title);
        // Compared without waiting, so the new title has to reach the menu within setTitle(). A
        // missing row reads as an empty string and fails.
        QCOMPARE(section().value(1), shown);
    }

    void endedSessionLeaves()
    {
        // The waits below run the event loop, and a QPointer turns null if the session is
        // destroyed in that time.
        QPointer<CommunicationSession> chat
            = comms()->simulateIncomingChat(address(QStringLiteral("hannah.lindqvist")), QStringLiteral("Hi"));
        QVERIFY(uiDataOf(chat));
        QVERIFY(
            uiDataOf(comms()->simulateIncomingChat(address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("Hi"))));
        // The heading and both sessions must be listed first, or the later check could pass
        // without an entry having left.
        QTRY_COMPARE(section().size(), 3);
        comms()->endSession(chat);
        // The extra parentheses keep the macro from splitting the braced list at its comma.
        QTRY_COMPARE(
            section(), (QStringList{QStringLiteral("Active communications"), QStringLiteral("Tomasz Wielgosz >")}));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCurrentCommsSection)
#include "tst_currentcommssection.moc"
