// What picking a menu-bar entry does for a signed-in user: each wired entry of the main window's
// and of a session's bar reaches the view, the history, the call or the session it names, and the
// entries that follow a state (mute, volume, Always on Top, the tab entries, the session entries)
// are enabled and checked exactly while it holds.
#include "../../common/demosession.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/group_name_input.h"
#include "Models/Chat/message_model.h"
#include "Models/tabbed_communications_model.h"
#include "Providers/factory.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>

#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using Orq::Models::TimelineEntry;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using Utils::CommunicationSessionUiData;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
namespace MenuBar = Utils::MenuBar;
using ActionId = MenuBar::ActionId;
using WindowActions = Utils::Actions::CommunicationsWindowMenuActions;
using TestSupport::Demo::commsManager;

namespace {

// Server configuration values that switch on the menus of their service.
enum ServerFlag : int { KChatService = 134, KEnterpriseDirectory = 160, KCallHistory = 222 };

MenuItem* mainEntry(int id)
{
    return qobject_cast<MenuItem*>(mainWindow()->getMenuBarHandler()->getMenuItem(id));
}

// As QML picks an entry: the deferred trigger, which runs on the next turn of the event loop.
void pick(MenuItem* entry)
{
    emit entry->deferredTrigger();
    QCoreApplication::processEvents();
}

QString activeView()
{
    QObject* view = mainWindow()->rootObject()->findChild<QObject*>(QStringLiteral("activeView"));
    return view ? view->property("state").toString() : QString();
}

Orq::MediaEngine::CallController* calls()
{
    return app()->currentSession()->callController();
}

Orq::Models::TimelineData* history()
{
    return app()->currentSession()->timelineData();
}

// The unread entries of the main window's history of one kind.
int unread(int type)
{
    Orq::Models::Timeline* timeline = mainWindow()->getTimelineModel();
    int count = 0;
    for (int row = 0; row < timeline->rowCount(); ++row) {
        TimelineEntry* entry = timeline->entryAt(row);
        count += entry->hasNewComms() && entry->entryType() == type ? 1 : 0;
    }
    return count;
}

CommunicationSessionUiData* uiDataOf(CommunicationSession* session)
{
    return session ? commsManager()->getCommsSessionUiData(session) : nullptr;
}

// A call from a peer that the user has answered.
CommunicationSessionUiData* connectedCall()
{
    QPointer<CommunicationSession> session = comms()->simulateIncomingCall(address(QStringLiteral("hannah.lindqvist")));
    CommunicationSessionUiData* uiData = nullptr;
    if (!QTest::qWaitFor([&] {
            uiData = uiDataOf(session);
            return uiData && uiData->isRinging();
        }))
        return nullptr;
    uiData->answerCall();
    return QTest::qWaitFor([uiData] { return uiData->isConnected(); }) ? uiData : nullptr;
}

CommunicationSessionUiData* chatTab(const QString& name)
{
    comms()->createChat(address(name));
    CommunicationSessionUiData* uiData = uiDataOf(comms()->sessions().constLast());
    return uiData && uiData->getUiShowMode() == Utils::CommsUIDefs::ShownInTab ? uiData : nullptr;
}

// The entry of the model or its submenus that shows the action.
MenuItem* entryShowing(MenuModel* model, QAction* action)
{
    for (MenuItem* entry : model->getItems()) {
        const auto* adapter = entry->findChild<Utils::Menu::MenuItemAdapter*>(QString(), Qt::FindDirectChildrenOnly);
        if (adapter && adapter->action() == action)
            return entry;
        if (entry->getMenuModel()) {
            if (MenuItem* found = entryShowing(entry->getMenuModel(), action))
                return found;
        }
    }
    return nullptr;
}

} // namespace

class TestMenuWiring : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

    // The bar of the session's own window, made as the session's UI object makes it.
    Utils::MenuBarHandler* sessionBar(CommunicationSessionUiData* uiData)
    {
        auto* bar = new Utils::MenuBarHandler(Utils::MenuBarLayout(MenuBar::WindowContext::ECommsWindow),
            app()->currentSession(), app()->getMenuActionProvider(), app()->providersFactory(),
            uiData->getMenuActions(), nullptr, uiData->getTextFieldActionsHandler(), uiData);
        bar->createActions();
        return bar;
    }

private slots:
    // The demo user, with the services whose entries the menus show only when the server offers
    // them.
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn(
            QStringLiteral("alice"), {{KChatService, true}, {KCallHistory, true}, {KEnterpriseDirectory, true}}));
        comms()->setPeerAnswerDelay(-1);
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    void showEntriesBringTheirView_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("filter");

        const int keep = Orq::Models::TimelineFilter::Chats;
        QTest::newRow("Contacts") << int(ActionId::EOpenContacts) << "contactsView" << keep;
        QTest::newRow("Enterprise Directory") << int(ActionId::EOpenEnterpriseDirectory) << "directoryView" << keep;
        QTest::newRow("Dialpad") << int(ActionId::EShowDialpad) << "dialpadView" << keep;
        QTest::newRow("Search Contacts") << int(ActionId::ESearchContacts) << "contactsView" << keep;
        QTest::newRow("Show Calls") << int(ActionId::EShowCalls) << "callHistoryView"
                                    << int(Orq::Models::TimelineFilter::Calls);
        QTest::newRow("Show Voicemail") << int(ActionId::EShowVoiceMails) << "callHistoryView"
                                        << int(Orq::Models::TimelineFilter::Voicemail);
        QTest::newRow("Show Chats") << int(ActionId::EShowChats) << "chatHistoryView"
                                    << int(Orq::Models::TimelineFilter::Chats);
    }

    // From a hidden window on another view, the entry shows the window with its view.
    void showEntriesBringTheirView()
    {
        QFETCH(int, id);
        QFETCH(QString, view);
        QFETCH(int, filter);
        MenuItem* entry = mainEntry(id);
        QVERIFY(entry);
        QVERIFY(entry->isEnabled());
        mainWindow()->showSettings();
        mainWindow()->setTimelineFilter(Orq::Models::TimelineFilter::Chats);
        mainWindow()->hide();
        QCOMPARE(activeView(), QStringLiteral("settingsView"));

        pick(entry);
        QVERIFY(mainWindow()->isVisible());
        QCOMPARE(activeView(), view);
        QCOMPARE(mainWindow()->timelineFilterFlag(), filter);
    }

    void markEntriesClearTheirKind_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QList<int>>("cleared");

        QTest::newRow("calls") << int(ActionId::EMarkCallAsViewed) << QList<int>{TimelineEntry::Call};
        QTest::newRow("chats") << int(ActionId::EMarkChatAsViewed) << QList<int>{TimelineEntry::Chat};
        QTest::newRow("voicemail") << int(ActionId::EMarkVoiceMailAsViewed) << QList<int>{TimelineEntry::Voicemail};
        QTest::newRow("all") << int(ActionId::EMarkAllHistoryAsViewed)
                             << QList<int>{TimelineEntry::Call, TimelineEntry::Chat, TimelineEntry::Voicemail};
    }

    // One new entry of each kind; the entry marks those of its kind as seen and no other.
    void markEntriesClearTheirKind()
    {
        QFETCH(int, id);
        QFETCH(QList<int>, cleared);
        MenuItem* entry = mainEntry(id);
        QVERIFY(entry);
        QVERIFY(entry->isEnabled());
        const QList<int> kinds{TimelineEntry::Call, TimelineEntry::Chat, TimelineEntry::Voicemail};
        for (int kind : kinds) {
            history()->addEntry(kind, TimelineEntry::Missed, QDateTime::currentDateTime(), 0, nullptr,
                QStringLiteral("Peer"), QStringLiteral("+15550123"), true);
            QVERIFY(unread(kind) > 0);
        }

        pick(entry);
        for (int kind : kinds)
            QVERIFY2((unread(kind) == 0) == cleared.contains(kind), qPrintable(QString::number(kind)));
    }

    // New Group asks for the name, once however often it is picked, and makes the group.
    void newGroupAsksForItsName()
    {
        MenuItem* entry = mainEntry(ActionId::ENewGroup);
        QVERIFY(entry);
        QVERIFY(entry->isEnabled());
        pick(entry);
        pick(entry);
        QList<Widgets::GroupNameInput*> questions;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<Widgets::GroupNameInput*>(widget); dialog && dialog->isVisible())
                questions << dialog;
        }
        QCOMPARE(questions.size(), 1);

        auto* edit = questions.first()->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
        QVERIFY(edit);
        QTest::keyClicks(edit, QStringLiteral("  Band  "));
        QTest::keyClick(edit, Qt::Key_Return);
        QStringList names;
        for (Orq::Contacts::IGroup* group : app()->currentSession()->contactsManager()->groups())
            names << group->name();
        QVERIFY2(names.contains(QStringLiteral("Band")), qPrintable(names.join(QLatin1Char(','))));
    }

    // Email My Room Invitation is offered only while the computer has a mail program, and follows
    // it coming and going.
    void emailInvitationFollowsTheMailProgram()
    {
        MenuItem* email = mainEntry(ActionId::EEmailMyRoomInvitation);
        QVERIFY(email);
        Orq::Actions::DefaultEmailAppEnabler* mailApp = app()->providersFactory()->getDefaultEmailAppEnabler();
        QVERIFY(mailApp);
        const bool had = mailApp->isDefaultMailAppSet();
        mailApp->setDefaultMailApp(false);
        QVERIFY(!email->isEnabled());
        mailApp->setDefaultMailApp(true);
        QVERIFY(email->isEnabled());
        mailApp->setDefaultMailApp(had);
    }

    // Mute is offered while a call is connected, works on that call and shows its microphone.
    void muteFollowsTheConnectedCall()
    {
        MenuItem* mute = mainEntry(ActionId::EMuteMicrophone);
        QVERIFY(mute);
        QVERIFY(mute->isCheckable());
        QVERIFY(!mute->isEnabled());

        CommunicationSessionUiData* uiData = connectedCall();
        QVERIFY(uiData);
        Orq::MediaEngine::CallBase* call = uiData->getSession()->getCall().data();
        QVERIFY(mute->isEnabled());
        QVERIFY(!mute->isChecked());

        pick(mute);
        QVERIFY(call->isMicrophoneMuted());
        QVERIFY(mute->isChecked());
        pick(mute);
        QVERIFY(!call->isMicrophoneMuted());
        QVERIFY(!mute->isChecked());

        // Muted elsewhere, say from the call's own button.
        QVERIFY(call->mute());
        QVERIFY(mute->isChecked());

        QVERIFY(call->hangUp());
        QTRY_VERIFY(!mute->isEnabled());
    }

    // Volume Up stops at the top, Volume Down at the bottom.
    void volumeEntriesFollowTheLevel()
    {
        MenuItem* up = mainEntry(ActionId::EVolumeUp);
        MenuItem* down = mainEntry(ActionId::EVolumeDown);
        QVERIFY(up && down);
        Orq::MediaEngine::IMediaHandlerAudio* audio = calls()->GetMediaHandlerAudio();
        const int step = Orq::MediaEngine::IMediaHandlerAudio::KVolumeStep;
        audio->setOutputVolume(100 - step);
        QVERIFY(up->isEnabled() && down->isEnabled());

        pick(up);
        QCOMPARE(audio->outputVolume(), 100);
        QVERIFY(!up->isEnabled());
        QVERIFY(down->isEnabled());
        pick(down);
        QCOMPARE(audio->outputVolume(), 100 - step);
        QVERIFY(up->isEnabled());

        audio->setOutputVolume(0);
        QVERIFY(!down->isEnabled());
        pick(up);
        QCOMPARE(audio->outputVolume(), step);
        QVERIFY(down->isEnabled());
    }

    void alwaysOnTopFollowsTheWindow()
    {
        MenuItem* onTop = mainEntry(ActionId::EAlwaysOnTop);
        QVERIFY(onTop);
        QVERIFY(onTop->isVisible() && onTop->isEnabled() && onTop->isCheckable());
        mainWindow()->setAlwaysOnTop(false);
        QVERIFY(!onTop->isChecked());

        pick(onTop);
        QVERIFY(mainWindow()->alwaysOnTop());
        QVERIFY(onTop->isChecked());
        mainWindow()->setAlwaysOnTop(false);
        QVERIFY(!onTop->isChecked());
    }

    // Close Tab needs a tab, the tab switches two; each acts on the main window's tabs.
    void tabEntriesFollowTheTabs()
    {
        MenuItem* close = mainEntry(ActionId::ECloseTab);
        MenuItem* next = mainEntry(ActionId::ESelectNextTab);
        MenuItem* previous = mainEntry(ActionId::ESelectPreviousTab);
        QVERIFY(close && next && previous);
        QVERIFY(close->isVisible() && next->isVisible() && previous->isVisible());
        QVERIFY(!close->isEnabled() && !next->isEnabled() && !previous->isEnabled());
        Models::TabbedCommunicationsModel* tabs = commsManager()->getTabbedCommunicationsModel();

        QVERIFY(chatTab(QStringLiteral("a")));
        QVERIFY(close->isEnabled());
        QVERIFY(!next->isEnabled() && !previous->isEnabled());
        QVERIFY(chatTab(QStringLiteral("b")));
        QVERIFY(next->isEnabled() && previous->isEnabled());

        QSignalSpy nextPicked(tabs, &Models::TabbedCommunicationsModel::selectNextTab);
        QSignalSpy previousPicked(tabs, &Models::TabbedCommunicationsModel::selectPreviousTab);
        pick(next);
        pick(previous);
        QCOMPARE(nextPicked.count(), 1);
        QCOMPARE(previousPicked.count(), 1);

        pick(close);
        QTRY_COMPARE(tabs->rowCount(), 1);
        QTRY_VERIFY(!next->isEnabled());
        QVERIFY(close->isEnabled());
    }

    // The entries of a chat's own bar reach the chat's UI object.
    void sessionEntriesReachTheSession()
    {
        QPointer<CommunicationSession> session
            = comms()->simulateIncomingChat(address(QStringLiteral("hannah.lindqvist")), QStringLiteral("Lunch?"));
        CommunicationSessionUiData* uiData = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            uiData = uiDataOf(session);
            return uiData && uiData->property("messageModel").value<QObject*>();
        }));
        Utils::MenuBarHandler* bar = sessionBar(uiData);
        const QList<ActionId::Value> ids{ActionId::EClose, ActionId::EHideCommsWindow, ActionId::EViewParticipants,
            ActionId::EHideParticipants, ActionId::EShowAllChatHistory, ActionId::EShowInCallDialpad,
            ActionId::EShowMainWindow};
        for (ActionId::Value id : ids)
            QVERIFY2(bar->getMenuItem(id), qPrintable(MenuBar::actionIdToString(id)));
        const auto entry = [bar](ActionId::Value id) { return bar->getMenuItem(id); };

        QVERIFY(entry(ActionId::EClose)->isVisible());
        QSignalSpy closing(uiData, &CommunicationSessionUiData::closeWindow);
        pick(entry(ActionId::EClose));
        QCOMPARE(closing.count(), 1);

        QSignalSpy hiding(uiData, &CommunicationSessionUiData::hideWindow);
        pick(entry(ActionId::EHideCommsWindow));
        QCOMPARE(hiding.count(), 1);

        const bool paneShown = uiData->isInfoPaneVisible();
        pick(entry(ActionId::EViewParticipants));
        QCOMPARE(uiData->isInfoPaneVisible(), !paneShown);
        pick(entry(ActionId::EHideParticipants));
        QCOMPARE(uiData->isInfoPaneVisible(), paneShown);

        MenuItem* allHistory = entry(ActionId::EShowAllChatHistory);
        // Offered once the user has the chat in front, not while it only rings in.
        QVERIFY(!allHistory->isEnabled());
        commsManager()->showCommsUi(session, false);
        QVERIFY(allHistory->isEnabled());
        auto* sorted = qobject_cast<QAbstractProxyModel*>(uiData->property("messageModel").value<QObject*>());
        auto* messages = sorted ? qobject_cast<Models::Chat::MessageModel*>(sorted->sourceModel()) : nullptr;
        QVERIFY2(messages, sorted ? sorted->metaObject()->className() : "no message model");
        pick(allHistory);
        QCOMPARE(messages->currentHistoryAge(), int(Orq::Models::ChatModel::AllHistory));

        // A chat has no call whose dial pad could show.
        QVERIFY(!entry(ActionId::EShowInCallDialpad)->isEnabled());

        mainWindow()->hide();
        pick(entry(ActionId::EShowMainWindow));
        QVERIFY(mainWindow()->isVisible());
    }

    // In a call, the in-call dial pad and the session's own actions (here Hold) are offered.
    void sessionEntriesDuringACall()
    {
        CommunicationSessionUiData* uiData = connectedCall();
        QVERIFY(uiData);
        Utils::MenuBarHandler* bar = sessionBar(uiData);

        MenuItem* dialpad = bar->getMenuItem(ActionId::EShowInCallDialpad);
        QVERIFY(dialpad);
        QVERIFY(dialpad->isEnabled());
        uiData->setDialpadVisible(false);
        pick(dialpad);
        QVERIFY(uiData->dialpadVisible());

        QAction* holdAction = uiData->getMenuActions()->getAction(WindowActions::ActionHoldCall);
        QVERIFY(holdAction);
        MenuItem* hold = entryShowing(bar->getMenuModel(), holdAction);
        QVERIFY(hold);
        QVERIFY(hold->isEnabled());
        pick(hold);
        QTRY_VERIFY(uiData->isOnHold());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestMenuWiring)
#include "tst_menuwiring.moc"
