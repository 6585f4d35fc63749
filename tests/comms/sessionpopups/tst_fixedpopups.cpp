// The main window's popups of active communications and its small fixed menus, built by a menu
// handler over the signed-in session and a configuration of the test's own: what each menu holds,
// which entries are enabled, and what their entries ask for.
#include "../../common/demosession.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_vocabulary.h"
#include "libqml/utils/style.h"

#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using WindowAction = Utils::Actions::CommunicationsWindowMenuActions;

namespace {

// State numbers handed to PresenceData::setState() for the signed-in user in ownContactMenu().
const int KOffline = 2;
const int KAvailable = 12;

using Values = QHash<int, QVariant>;

// The visible entries of a menu, a separator as "-".
QStringList entries(const QMenu* menu)
{
    // A missing menu gives the same empty list as a menu without entries. Tests that may expect an
    // empty list therefore check the menu pointer first.
    QStringList texts;
    if (!menu)
        return texts;
    for (const QAction* action : menu->actions()) {
        if (action->isVisible())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// Compares the whole text, including any "&" that marks a shortcut letter, and finds hidden
// entries too. The menu must not be null; null comes back when no entry matches.
QAction* entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// A menu handler of the signed-in session with a configuration of the test's own; keeps the menu
// it opens last, as the window would, and checks that the window was told first.
struct Handler
{
    // The two composites keep to the same configuration object as the handler, so one set of
    // values decides what all three see. The values are filled in before the handler is built.
    // Switches a test leaves out are simply not set, and no receiver is connected to the request
    // signals; a test that needs one adds it.
    explicit Handler(const Values& values = Values())
        : config(new Orq::Configuration::Config)
        , active(new Orq::Actions::ActiveCommsSourceComposite(config.get(), 0, nullptr))
        , contacts(new Orq::Actions::ContactSourceComposite(config.get(), nullptr))
    {
        config->setValues(values);
        handler.reset(
            new Utils::MenuHandler(app()->currentSession(), app()->providersFactory(), app()->getMenuActionProvider(),
                config.get(), active.get(), contacts.get(), nullptr, TestSupport::Demo::commsManager(), nullptr));
        // These connections capture this object's address, so a Handler has to stay where it was
        // built. The class can't be copied or moved, because it holds unique pointers and declares
        // its own destructor.
        QObject::connect(handler.get(), &Utils::MenuHandler::aboutToOpenMenu, [this] { ++announced; });
        QObject::connect(handler.get(), &Utils::MenuHandler::openMenu, [this](QMenu* opened, QPoint) {
            // The Handler owns the menu it was given and drops the previous one when another
            // opens. The guarded pointer is null if the menu has already been destroyed, and the
            // delete then does nothing.
            delete menu;
            menu = opened;
            // Decided at the moment the menu arrives. The count is never reset, so the flag says
            // something about order only for the first menu of a Handler; the tests here open one
            // menu each.
            announcedFirst = announced > 0;
        });
    }
    // Runs before the members are destroyed, so the menu goes while the handler, the composites
    // and the configuration still exist.
    ~Handler() { delete menu; }

    // Declared first because the composites are built from it and the handler is given all three.
    // Members are destroyed in reverse order, so the handler goes first and the configuration
    // last.
    std::unique_ptr<Orq::Configuration::Config> config;
    std::unique_ptr<Orq::Actions::ActiveCommsSourceComposite> active;
    std::unique_ptr<Orq::Actions::ContactSourceComposite> contacts;
    std::unique_ptr<Utils::MenuHandler> handler;
    // Becomes null by itself when the menu is destroyed, so a test can tell a closed menu that
    // still exists from one that is gone.
    QPointer<QMenu> menu;
    int announced = 0;
    bool announcedFirst = false;
};

// Takes the contact that the manager returns for 0 as the user's own. Null means there is no such
// contact, and ownContactMenu() checks for that before it changes the state.
Orq::Presence::PresenceData* ownPresence()
{
    Orq::Contacts::IContact* own = app()->currentSession()->contactsManager()->getContact(0);
    return own ? own->presence() : nullptr;
}

// The window actions hang on the UI data that the communications manager keeps for a session.
// Without that data the result is null, which callers must check.
WindowAction* windowActions(CommunicationSession* session)
{
    Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
    return uiData ? uiData->getMenuActions() : nullptr;
}

} // namespace

// One sign-in serves the whole class and no test signs out. What a test needs switched on goes
// into the configuration of its own Handler, so switches don't leak from one test to the next.
// What is shared must be put back by the test that changes it: the user's presence is restored,
// and communications that were started are ended.
class TestFixedPopups : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    // If this fails, Qt Test runs none of the other tests, so they can count on a session.
    void initTestCase() { QVERIFY(TestSupport::Demo::signIn()); }

    // Without voicemail there is only one kind of item to mark, so the "all" entry and the
    // separator go as well and a single entry is left.
    void callHistoryMenu_data()
    {
        QTest::addColumn<bool>("voicemail");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("with voicemail") << true
                                        << QStringList{QStringLiteral("Mark All as Viewed"), QStringLiteral("-"),
                                               QStringLiteral("Mark Calls as Viewed"),
                                               QStringLiteral("Mark Voicemails as Viewed")};
        QTest::newRow("without voicemail") << false << QStringList{QStringLiteral("Mark Calls as Viewed")};
    }

    void callHistoryMenu()
    {
        QFETCH(bool, voicemail);
        QFETCH(QStringList, expected);
        Handler popups({{Config::Voicemail, voicemail}});
        popups.handler->showCallHistoryMenu();
        QVERIFY(popups.announcedFirst);
        QCOMPARE(entries(popups.menu), expected);
    }

    // Each marking entry asks for its own clearing, and only for that.
    void historyMenuRequests_data()
    {
        // Chooses which of the two history menus is opened: the chat history for true, the call
        // history for false.
        QTest::addColumn<bool>("chats");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("all") << false << QStringLiteral("Mark All as Viewed")
                             << QByteArray(SIGNAL(clearMissedCallsAndVoiceMails()));
        QTest::newRow("calls") << false << QStringLiteral("Mark Calls as Viewed")
                               << QByteArray(SIGNAL(clearMissedCalls()));
        QTest::newRow("voicemails") << false << QStringLiteral("Mark Voicemails as Viewed")
                                    << QByteArray(SIGNAL(clearUnreadVoiceMails()));
        QTest::newRow("chats") << true << QStringLiteral("Mark All as Read") << QByteArray(SIGNAL(clearMissedChats()));
    }

    void historyMenuRequests()
    {
        QFETCH(bool, chats);
        QFETCH(QString, text);
        QFETCH(QByteArray, signal);
        // Both switches are on, so every entry named in the rows exists in one of the two menus.
        Handler popups({{Config::Voicemail, true}, {Config::Chat, true}});
        const char* const all[] = {SIGNAL(clearMissedCallsAndVoiceMails()), SIGNAL(clearMissedCalls()),
            SIGNAL(clearUnreadVoiceMails()), SIGNAL(clearMissedChats())};
        // One spy for each of the four requests, held by pointer because a spy can't be copied
        // into the vector.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const char* each : all)
            spies.emplace_back(new QSignalSpy(popups.handler.get(), each));
        if (chats)
            popups.handler->showChatHistoryMenu();
        else
            popups.handler->showCallHistoryMenu();
        // A menu that never opened ends in the same failed check as a missing entry, instead of a
        // null access inside entry().
        QAction* action = popups.menu ? entry(popups.menu, text) : nullptr;
        QVERIFY(action);
        action->trigger();
        // Exactly one of the four counts may be 1. For "calls", the second request in the list,
        // the counts must be 0, 1, 0, 0; marking everything must likewise send the combined
        // request alone and not the single ones as well.
        for (size_t i = 0; i < spies.size(); ++i)
            QCOMPARE(spies[i]->count(), signal == all[i] ? 1 : 0);
    }

    // With no chat history the menu still opens, but without entries.
    void chatHistoryMenu_data()
    {
        QTest::addColumn<bool>("chatHistory");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("kept") << true << QStringList{QStringLiteral("Mark All as Read")};
        QTest::newRow("not kept") << false << QStringList();
    }

    void chatHistoryMenu()
    {
        QFETCH(bool, chatHistory);
        QFETCH(QStringList, expected);
        Handler popups({{Config::Chat, chatHistory}});
        popups.handler->showChatHistoryMenu();
        QVERIFY(popups.announcedFirst);
        // Needed before the compare: entries() gives an empty list for a missing menu too, so the
        // "not kept" row would pass without any menu.
        QVERIFY(popups.menu);
        QCOMPARE(entries(popups.menu), expected);
    }

    // The photo entries need someone to take the request and the user online.
    void ownContactMenu_data()
    {
        QTest::addColumn<int>("presence");
        QTest::addColumn<bool>("received");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("online, received") << KAvailable << true << true;
        QTest::newRow("offline, received") << KOffline << true << false;
        QTest::newRow("online, nobody receives") << KAvailable << false << false;
    }

    void ownContactMenu()
    {
        QFETCH(int, presence);
        QFETCH(bool, received);
        QFETCH(bool, enabled);
        Orq::Presence::PresenceData* own = ownPresence();
        QVERIFY(own);
        // The presence belongs to the session shared by all tests, so the old state is kept and
        // put back below.
        const int before = own->state();
        own->setState(presence, QString());
        Handler popups;
        // Declared after the Handler, so it is destroyed first and takes its connections with it.
        // The empty functions do nothing, because only the fact that someone is connected matters
        // to the entries.
        QObject receiver;
        if (received) {
            QObject::connect(popups.handler.get(), &Utils::MenuHandler::changeAvatarTriggered, &receiver, [] {});
            QObject::connect(popups.handler.get(), &Utils::MenuHandler::clearAvatarTriggered, &receiver, [] {});
        }
        popups.handler->showOwnContactMenu(false);
        // Put back before the first check, since a failed check leaves the function at once. It
        // also means that the enabled states read below are those decided while the menu was
        // built: in the offline row the entries must stay disabled although the earlier state is
        // back.
        own->setState(before, QString());
        QVERIFY(popups.menu);
        // The texts are the same in all three rows; only whether the entries can be used changes.
        QCOMPARE(entries(popups.menu),
            (QStringList{QStringLiteral("Change Profile Photo"), QStringLiteral("Clear Profile Photo")}));
        for (const QAction* action : popups.menu->actions())
            QCOMPARE(action->isEnabled(), enabled);
    }

    void ownContactMenuWithAvailability()
    {
        Handler popups;
        popups.handler->showOwnContactMenu(true);
        QVERIFY(popups.menu);
        const QList<QAction*> actions = popups.menu->actions();
        // Four are the availability submenu, a separator and room for the two photo entries that
        // the plain menu has.
        QCOMPARE(actions.size(), 4);
        QVERIFY2(actions.first()->menu(), "the availability choices come first, as a submenu");
        QVERIFY(actions.at(1)->isSeparator());
    }

    void myRoomMenu_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<bool>("forLeftPaneIcon");
        QTest::addColumn<QStringList>("expected");
        // The demo user's room has guests, so the guest join-link entries follow.
        const QStringList room{QStringLiteral("Join My Room"), QStringLiteral("-"),
            QStringLiteral("Copy My Room Invitation"), QStringLiteral("Email My Room Invitation"), QStringLiteral("-"),
            QStringLiteral("Copy &Guest Join Link"), QStringLiteral("&Reset Guest Join Link")};
        // The base of the later rows: the room itself plus softphone calls, which together bring
        // the "Configure My Room" entry. The "room" row has only the first switch and so lacks
        // that entry.
        const Values configurable{{Config::MyRoom, true}, {Config::SoftphoneCalls, true}};
        QTest::newRow("no room, left pane") << Values{{Config::ChatRooms, true}, {Config::ChatRoomCreation, true}}
                                            << true << QStringList{QStringLiteral("Add Room")};
        // Same switches as the row before, but opened from the rooms list, where "Add Room" is not
        // offered. With no room either, the menu is empty.
        QTest::newRow("no room, rooms list")
            << Values{{Config::ChatRooms, true}, {Config::ChatRoomCreation, true}} << false << QStringList();
        QTest::newRow("room") << Values{{Config::MyRoom, true}} << false << room;
        QTest::newRow("room, configurable")
            << configurable << false << room + QStringList{QStringLiteral("-"), QStringLiteral("Configure My Room")};
        // Each variant copies the base and adds to it, so a difference in the menu comes from the
        // added switches. Here one read-only switch takes the configure entry away again, and the
        // private pins in the next variant do the same.
        Values locked = configurable;
        locked.insert(Config::MyRoomDataReadOnly, true);
        QTest::newRow("room, settings locked") << locked << false << room;
        Values hidden = configurable;
        hidden.insert(Config::MyRoomPinsPrivate, true);
        QTest::newRow("room, settings hidden") << hidden << false << room;
        // Everything at once, which fixes the order: the room's entries, then configuring, then
        // "Add Room", with one separator between the groups.
        Values rooms = configurable;
        rooms.insert(Config::ChatRooms, true);
        rooms.insert(Config::ChatRoomCreation, true);
        QTest::newRow("room, left pane with rooms") << rooms << true
                                                    << room
                + QStringList{QStringLiteral("-"), QStringLiteral("Configure My Room"), QStringLiteral("-"),
                    QStringLiteral("Add Room")};
    }

    void myRoomMenu()
    {
        QFETCH(Values, values);
        QFETCH(bool, forLeftPaneIcon);
        QFETCH(QStringList, expected);
        Handler popups(values);
        popups.handler->showMyRoomMenu(forLeftPaneIcon);
        QVERIFY(popups.announcedFirst);
        // The "no room, rooms list" row expects no entries, so the menu itself has to be checked;
        // a missing one would compare equal.
        QVERIFY(popups.menu);
        QCOMPARE(entries(popups.menu), expected);
        // Nobody in this test takes the room requests, so none of them may look usable; the guest
        // links are the application's own commands, which the main window carries out.
        const QStringList served{QStringLiteral("Configure My Room"), QStringLiteral("Copy &Guest Join Link"),
            QStringLiteral("&Reset Guest Join Link")};
        // Covers the join and invitation entries and, where present, "Add Room". The served
        // entries are passed over, so nothing is said here about whether they are enabled.
        for (const QAction* action : popups.menu->actions()) {
            if (!served.contains(action->text()) && !action->isSeparator())
                QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        }
    }

    // The request for the My Room item rides on the Options action only for the Configure entry's
    // own trigger: a plain Options afterwards opens the preferences where they were.
    void configureMyRoomLeavesOptionsPlain()
    {
        using namespace Utils::Settings;
        // The provider's own action, shared by whatever offers Options. A property left on it
        // would go along with the next trigger from elsewhere.
        QAction* options = app()->getMenuActionProvider()->getAction(Providers::ActionPreferences);
        QVERIFY(options);
        SettingsModel* settings = app()->settingsModel();
        QVERIFY(settings);
        // Starts on another page than the one the entry leads to, so arriving at Advanced below
        // proves that the trigger moved it.
        settings->activatePage(SettingsPageType::General, SettingsSectionType::Invalid, SettingsItemTextId::Invalid);

        Handler popups({{Config::MyRoom, true}, {Config::SoftphoneCalls, true}});
        popups.handler->showMyRoomMenu(false);
        QVERIFY(popups.menu);
        const char* const requests[]
            = {"SettingsPageTypeProperty", "SettingsSectionTypeProperty", "SettingsItemTextIdProperty"};
        // Building the menu alone must leave nothing on the action. A dynamic property that was
        // never set reads as an invalid value.
        for (const char* request : requests)
            QVERIFY2(!options->property(request).isValid(), request);

        QAction* configure = entry(popups.menu, QStringLiteral("Configure My Room"));
        QVERIFY(configure);
        // The page is compared straight after this without waiting, so the whole request has to be
        // carried out within the trigger, and the properties must be gone again when it returns.
        configure->trigger();
        QCOMPARE(settings->activePageType(), int(SettingsPageType::Advanced));
        for (const char* request : requests)
            QVERIFY2(!options->property(request).isValid(), request);
    }

    void addMenu_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("expected");
        // An empty configuration already offers both entries; the room switches only add a
        // separator and "Add Room" behind them.
        QTest::newRow("contacts and groups")
            << Values() << QStringList{QStringLiteral("New Contact"), QStringLiteral("New Group")};
        QTest::newRow("with rooms") << Values{{Config::ChatRooms, true}, {Config::ChatRoomCreation, true}}
                                    << QStringList{QStringLiteral("New Contact"), QStringLiteral("New Group"),
                                           QStringLiteral("-"), QStringLiteral("Add Room")};
    }

    // The service offers the add-contact action, so both creation entries run once received.
    void addMenu()
    {
        QFETCH(Values, values);
        QFETCH(QStringList, expected);
        Handler popups(values);
        // Stands in for the window that would take the requests. As in ownContactMenu(), being
        // connected is what counts and the functions stay empty.
        QObject receiver;
        QObject::connect(popups.handler.get(), &Utils::MenuHandler::addContactTriggered, &receiver, [] {});
        QObject::connect(popups.handler.get(), &Utils::MenuHandler::addGroupTriggered, &receiver, [] {});
        popups.handler->showAddMenu(QPoint(3, 4));
        QVERIFY(popups.menu);
        QCOMPARE(entries(popups.menu), expected);
        // The compare above has shown that both entries are there, so the result of entry() can be
        // used without a null check.
        QVERIFY(entry(popups.menu, QStringLiteral("New Contact"))->isEnabled());
        QVERIFY(entry(popups.menu, QStringLiteral("New Group"))->isEnabled());
    }

    void buttonEnabled_data()
    {
        QTest::addColumn<int>("actionId");
        QTest::addColumn<Values>("values");
        QTest::addColumn<bool>("expected");
        // All three switches together, used by the last row to show that hold depends on none of
        // them.
        const Values all{
            {Config::TransferButton, true}, {Config::ConferenceButton, true}, {Config::CallParkButton, true}};
        QTest::newRow("transfer on") << int(WindowAction::ActionTransferCallNew)
                                     << Values{{Config::TransferButton, true}} << true;
        // The other two switches are on, so an answer read from the wrong switch would come out
        // true and fail the row.
        QTest::newRow("transfer off") << int(WindowAction::ActionTransferCallNew)
                                      << Values{{Config::ConferenceButton, true}, {Config::CallParkButton, true}}
                                      << false;
        QTest::newRow("conference on") << int(WindowAction::ActionAddParticipantsNew)
                                       << Values{{Config::ConferenceButton, true}} << true;
        QTest::newRow("conference off") << int(WindowAction::ActionAddParticipantsNew)
                                        << Values{{Config::TransferButton, true}} << false;
        QTest::newRow("park on") << int(WindowAction::ActionCallPark) << Values{{Config::CallParkButton, true}} << true;
        QTest::newRow("park off") << int(WindowAction::ActionCallPark) << Values() << false;
        // An action that none of the three switches stands for gets false even with all of them
        // on.
        QTest::newRow("hold, whatever the switches") << int(WindowAction::ActionHoldCall) << all << false;
    }

    void buttonEnabled()
    {
        QFETCH(int, actionId);
        QFETCH(Values, values);
        QFETCH(bool, expected);
        // No menu is opened here: the answer comes from the handler and its configuration alone,
        // without a communication.
        Handler popups(values);
        QCOMPARE(popups.handler->getButtonEnabled(actionId), expected);
    }

    // One session: its window actions frame the menu (end, hold and mute on top for a right click,
    // the tab or window entry last), and no two separators meet.
    void activeCommsMenu_data()
    {
        QTest::addColumn<bool>("call");
        QTest::addColumn<bool>("moreButton");
        QTest::newRow("call, right click") << true << false;
        QTest::newRow("call, more button") << true << true;
        QTest::newRow("chat, right click") << false << false;
    }

    void activeCommsMenu()
    {
        QFETCH(bool, call);
        QFETCH(bool, moreButton);
        // With no delay on the peer's side, the tests don't have to wait for an answer.
        comms()->setPeerAnswerDelay(0);
        // Guarded so that the end of the test can see the session being destroyed.
        QPointer<CommunicationSession> session = call
            ? comms()->simulateIncomingCall(TestSupport::Demo::address(QStringLiteral("priya.raman")))
            : comms()->simulateIncomingChat(TestSupport::Demo::address(QStringLiteral("priya.raman")), "hi");
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        if (call) {
            // The call is answered first and the menu opened only once it is active, so the hold
            // and mute actions are asked for on a running call.
            uiData->answerCall();
            QTRY_VERIFY(session->callActive());
        }
        WindowAction* actions = windowActions(session);
        QVERIFY(actions);

        Handler popups;
        // The handler learns of the communications through this composite, so the session has to
        // be set before the menu is asked for.
        popups.active->setSessions({session});
        popups.handler->showActiveCommsPopupMenu(moreButton, QPoint(5, 6));
        QVERIFY(popups.announcedFirst);
        QVERIFY(popups.menu);
        const QList<QAction*> menu = popups.menu->actions();
        QVERIFY(!menu.isEmpty());

        // The actions expected at the top: end, hold and mute for a right click on a call, end
        // alone for a chat, and none for the more button.
        QList<QAction*> top;
        if (!moreButton) {
            top << actions->getAction(WindowAction::ActionEndCommunications);
            if (call)
                top << actions->getAction(WindowAction::ActionHoldCall)
                    << actions->getAction(WindowAction::ActionMuteMic);
        }
        // Compares the action objects themselves and not their texts, so the menu must hold the
        // session's own actions. For the more button both lists are empty.
        QCOMPARE(menu.mid(0, top.size()), top);
        // A separator follows the top group. With the more button that group is empty, so the
        // separator is the very first entry.
        QVERIFY(menu.value(top.size())->isSeparator());
        // Whatever is not expected at the top must not turn up further down either: hold and mute
        // for a chat, and all three for the more button.
        for (WindowAction::ActionType type :
            {WindowAction::ActionEndCommunications, WindowAction::ActionHoldCall, WindowAction::ActionMuteMic}) {
            if (!top.contains(actions->getAction(type)))
                QVERIFY2(!menu.contains(actions->getAction(type)), qPrintable(WindowAction::enumToString(type)));
        }
        // The last entry depends on whether the session has a tab or window at the moment: close
        // it if one is shown, open it if not.
        const bool shown = uiData->getUiShowMode() != Utils::CommsUIDefs::NoUiShown;
        QCOMPARE(menu.last(),
            actions->getAction(shown ? WindowAction::ActionCloseTabOrWindow : WindowAction::ActionOpenTabOrWindow));
        // Starts at the second entry, as each one is compared with the entry before it. A single
        // separator at the start is therefore allowed.
        for (int i = 1; i < menu.size(); ++i)
            QVERIFY2(!(menu.at(i)->isSeparator() && menu.at(i - 1)->isSeparator()), "adjacent separators");

        // Really shown, so that closing can be observed. popup() returns at once, which leaves the
        // test free to end the session while the menu is open.
        popups.menu->popup(QPoint(0, 0));
        QTRY_VERIFY(popups.menu->isVisible());
        comms()->endAllSessions();
        QTRY_VERIFY(!session);
        // The menu must still exist when the session is gone; it is only hidden, and the Handler
        // deletes it later.
        QVERIFY(popups.menu);
        QTRY_VERIFY2(!popups.menu->isVisible(), "the menu closes when its session goes");
    }

    // Only one participant shares at a time: while another one does, the call offers no share of the user's.
    void activeCommsMenuShareEntry_data()
    {
        // Says whether the other participant is sharing when the menu is built; the second column
        // is whether the user may then start.
        QTest::addColumn<bool>("peerShares");
        QTest::addColumn<bool>("offered");
        QTest::newRow("nobody shares") << false << true;
        QTest::newRow("the participant shares") << true << false;
    }

    void activeCommsMenuShareEntry()
    {
        QFETCH(bool, peerShares);
        QFETCH(bool, offered);
        comms()->setPeerAnswerDelay(0);
        const QString peer = TestSupport::Demo::address(QStringLiteral("kwame.asante"));
        QPointer<CommunicationSession> session = comms()->simulateIncomingCall(peer);
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        uiData->answerCall();
        QTRY_VERIFY(session->callActive());
        // A frame presented under the peer's address makes that participant the one who shares.
        // The image's content is never looked at, so it is not filled.
        if (peerShares)
            session->ensureWebCollab()->presentFrame(QImage(16, 9, QImage::Format_RGB32), peer);

        Handler popups;
        popups.active->setSessions({session});
        popups.handler->showActiveCommsPopupMenu(false, QPoint());
        QVERIFY(popups.menu);
        const QStringList texts = entries(popups.menu);
        // Compares both ways: the entry must be there when nobody shares and missing when the peer
        // does. On failure the message lists the entries found, joined by "|".
        QVERIFY2(texts.contains(QStringLiteral("Start Sharing")) == offered, qPrintable(texts.join(QLatin1Char('|'))));
        // The user shares in neither row, so there is never anything of the user's own to end.
        QVERIFY2(!texts.contains(QStringLiteral("End Sharing")), qPrintable(texts.join(QLatin1Char('|'))));
        // Ended and waited for, so that no call is left over for the next test.
        comms()->endAllSessions();
        QTRY_VERIFY(!session);
    }

    // No session is given to the composite. The menu is still announced and opened, but it stays
    // empty.
    void activeCommsMenuWithoutWindowActions()
    {
        Handler popups;
        popups.handler->showActiveCommsPopupMenu(false, QPoint());
        QVERIFY(popups.announcedFirst);
        QVERIFY(popups.menu);
        QCOMPARE(entries(popups.menu), QStringList());
    }

    void commsWindowAction()
    {
        // The call is left unanswered, as the lookup needs only the session's UI data and not an
        // active call.
        QPointer<CommunicationSession> session
            = comms()->simulateIncomingCall(TestSupport::Demo::address(QStringLiteral("priya.raman")));
        QVERIFY(session);
        WindowAction* actions = windowActions(session);
        QVERIFY(actions);
        Handler popups;
        // The handler must hand out the same action object that the session's own window actions
        // hold. The cast is there because both sides of the compare need the same pointer type.
        QCOMPARE(popups.handler->getCommsWindowAction(session, WindowAction::ActionMuteMic),
            static_cast<QObject*>(actions->getAction(WindowAction::ActionMuteMic)));
        // Without a session the answer is null, whatever action is asked for.
        QVERIFY(!popups.handler->getCommsWindowAction(nullptr, WindowAction::ActionMuteMic));
        comms()->endAllSessions();
        QTRY_VERIFY(!session);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestFixedPopups)
#include "tst_fixedpopups.moc"
