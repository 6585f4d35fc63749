/*
 * Checks the commands of the application menu: their ids, texts, shortcuts, visibility and enabled
 * state, and the menus built from them. One provider made in initTestCase() serves the whole
 * class, so state left by one test carries over to the next, and tests set their starting state
 * where it matters. The session tests build a session by hand, pass it to the provider's update
 * calls and read the result from the actions; later changes in the session's handlers must then
 * reach the actions by themselves. The last tests link the platform's actions through initialize()
 * and check that the session's choice of visible commands survives.
 */
#include "testmain.h"

#include "Providers/menu_action_provider.h"

#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/ActionsProviderFactory.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Models/Helper.h>
#include <Orq/Services/CallCenterAgentHandler.h>
#include <Orq/Services/Xmpp/XmppGuestHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Path.h>
#include <qtsingleapplication.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

using namespace Providers;
using Config = Orq::Configuration::ConfigId;

namespace {

// A signed-in session of the simulated service, made by hand: its configuration values and the
// services the user has.
struct MenuSessionFixture
{
    // Only the ids listed are set to true; the rest of the configuration stays unset, which the
    // tests expect to count as not offered. The services are not part of this: a test adds them to
    // the session afterwards.
    explicit MenuSessionFixture(const QList<int>& trueValues)
    {
        for (int id : trueValues)
            config.setValue(id, true);
        // The session is given the address of the member, not a value of its own, so the
        // configuration has to stay alive as long as the session does.
        session.setConfiguration(&config);
    }

    // Declared before the session on purpose of lifetime: members are destroyed in reverse order,
    // so the session goes first and never outlives the configuration it was pointed to.
    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session{QStringLiteral("alice@demo.quorvandel.example")};
};

// The commands whose visibility follows the session.
const QList<int> KSessionCommands{ActionCallCenter, ActionRetrieveParkedCall, ActionRetrieveParkedCallOnPhone,
    ActionPullCall, ActionShowOfflineContacts, ActionShowProfilePhotos, ActionUpdateEmergencyAddress,
    ActionCopyGuestJoinLink, ActionResetGuestJoinLink, ActionTestCall};

} // namespace

// A fixture's session dies at the end of its test while the provider lives on, so the provider
// meets a series of short-lived sessions during one run.
class TestMenuActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The name is part of expected texts such as "&About Quorvandel Softphone" and "With
        // Quorvandel Softphone", so it is set before the provider is created and its texts are
        // made.
        QCoreApplication::setApplicationName("Quorvandel Softphone");
        // Has to come before the first application settings object, because sortMenu() writes and
        // removes keys there.
        Orq::Settings::setPath(Orq::Settings::ApplicationSettings, Orq::Utils::Path::writableDataPath());
        // The cast succeeds only because the entry point below creates a QtSingleApplication; with
        // a plain QApplication the provider would get a null pointer.
        m_Provider = createMenuActionProvider(qobject_cast<QtSingleApplication*>(qApp));
        m_Provider->retranslate();
    }

    void everyIdHasOneAction()
    {
        // A set drops duplicates, so its size shows whether two ids share one action.
        QSet<QAction*> actions;
        for (int id = 0; id < ActionCount; ++id) {
            QAction* action = m_Provider->getAction(id);
            QVERIFY(action);
            QCOMPARE(action->parent(), m_Provider);
            actions << action;
        }
        // The loop runs to ActionCount but the number here is fixed: together with the null checks
        // below it pins the ids to 0 to 21. A new command makes this test fail until the numbers
        // are changed.
        QCOMPARE(actions.size(), 22);
        QVERIFY(!m_Provider->getAction(-1));
        QVERIFY(!m_Provider->getAction(22));
    }

    void texts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        // Ids are plain numbers in these rows, so moving an entry within the enum changes which
        // text is found and fails the test.
        QTest::newRow("about") << 0 << "&About Quorvandel Softphone";
        QTest::newRow("options") << 1 << "&Options...";
        QTest::newRow("call centre") << 2 << "Call Ce&nter";
        QTest::newRow("sign out") << 14 << "&Sign Out";
        QTest::newRow("exit") << 15 << "Exit";
        QTest::newRow("help") << 16 << "&Help";
        QTest::newRow("guest link") << 19 << "Copy &Guest Join Link";
        QTest::newRow("test call") << 21 << "&Test Call";
        // Ids on either side of the valid range, 22 and -1, give an empty text rather than an
        // error.
        QTest::newRow("past the end") << 22 << "";
        QTest::newRow("negative") << -1 << "";
    }

    void texts()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QCOMPARE(m_Provider->getActionText(id), text);
        // The two rows out of range have no action, so for them only the text above is compared.
        // For the others the action itself must carry the same text.
        if (QAction* action = m_Provider->getAction(id))
            QCOMPARE(action->text(), text);
    }

    void retrieveTextsFollowVisibility_data()
    {
        QTest::addColumn<bool>("withApp");
        QTest::addColumn<bool>("withPhone");
        QTest::addColumn<QString>("appText");
        QTest::addColumn<QString>("phoneText");
        // With both commands visible each text names only the place, as they sit under a common
        // title. A command left alone has to say the whole thing, so both get the full text.
        QTest::newRow("both") << true << true << "With Quorvandel Softphone"
                              << "With Phone";
        QTest::newRow("application only") << true << false << "&Retrieve Parked Call"
                                          << "&Retrieve Parked Call";
        QTest::newRow("phone only") << false << true << "&Retrieve Parked Call"
                                    << "&Retrieve Parked Call";
    }

    void retrieveTextsFollowVisibility()
    {
        QFETCH(bool, withApp);
        QFETCH(bool, withPhone);
        QFETCH(QString, appText);
        QFETCH(QString, phoneText);
        m_Provider->getAction(ActionRetrieveParkedCall)->setVisible(withApp);
        m_Provider->getAction(ActionRetrieveParkedCallOnPhone)->setVisible(withPhone);
        // The texts are chosen from the visibility at the moment of this call, so both
        // setVisible() calls have to come first.
        m_Provider->retranslate();
        QCOMPARE(m_Provider->getAction(ActionRetrieveParkedCall)->text(), appText);
        QCOMPARE(m_Provider->getAction(ActionRetrieveParkedCallOnPhone)->text(), phoneText);
    }

    void callParkActions_data()
    {
        QTest::addColumn<bool>("withApp");
        QTest::addColumn<bool>("withPhone");
        QTest::addColumn<bool>("submenu");
        QTest::addColumn<int>("shortcutOn"); // the id carrying Ctrl+Alt+Shift+P
        // The application's command takes the shortcut whenever it is shown; the phone's command
        // gets it only when it stands alone.
        QTest::newRow("both") << true << true << true << int(ActionRetrieveParkedCall);
        QTest::newRow("application only") << true << false << false << int(ActionRetrieveParkedCall);
        QTest::newRow("phone only") << false << true << false << int(ActionRetrieveParkedCallOnPhone);
    }

    void callParkActions()
    {
        QFETCH(bool, withApp);
        QFETCH(bool, withPhone);
        QFETCH(bool, submenu);
        QFETCH(int, shortcutOn);
        QAction* app = m_Provider->getAction(ActionRetrieveParkedCall);
        QAction* phone = m_Provider->getAction(ActionRetrieveParkedCallOnPhone);
        // The actions are shared between rows. A shortcut left by "both" on the application's
        // command would let "application only" pass even if addCallParkActions() set nothing.
        app->setShortcut(QKeySequence());
        phone->setShortcut(QKeySequence());
        app->setVisible(withApp);
        phone->setVisible(withPhone);
        m_Provider->retranslate();

        // The menu dies with this function, but the actions survive it: their parent is the
        // provider, and a QMenu deletes only actions it owns.
        QMenu menu;
        QAction* separator = m_Provider->addCallParkActions(&menu, nullptr);

        QVERIFY(separator->isSeparator());
        QCOMPARE(menu.actions().last(), separator);
        QCOMPARE(menu.actions().first(), m_Provider->getAction(ActionPullCall));
        // The second entry, after the pull command, is either the submenu's own action or a plain
        // retrieve command. For a plain command menu() is null, which tells the two layouts apart.
        QMenu* retrieve = menu.actions().at(1)->menu();
        QCOMPARE(retrieve != nullptr, submenu);
        if (submenu) {
            QCOMPARE(retrieve->title(), QString("Retrieve Parked Call"));
            QCOMPARE(retrieve->actions(), (QList<QAction*>{app, phone}));
            QCOMPARE(app->text(), QString("With Quorvandel Softphone"));
        }
        const QKeySequence expected("Ctrl+Alt+Shift+P");
        QCOMPARE(m_Provider->getAction(shortcutOn)->shortcut(), expected);
    }

    void sortActionsHideWithFurigana()
    {
        // The furigana choice is set through a static call and outlasts the test. Ending with
        // false leaves both sort commands visible for the tests that follow.
        for (bool furigana : {true, false}) {
            Orq::Models::Helper::setFuriganaSelected(furigana);
            m_Provider->updateSortActions();
            QCOMPARE(m_Provider->getAction(ActionSortByFirstName)->isVisible(), !furigana);
            QCOMPARE(m_Provider->getAction(ActionSortByLastName)->isVisible(), !furigana);
        }
    }

    void sortMenu_data()
    {
        QTest::addColumn<QVariant>("sort");
        QTest::addColumn<QVariant>("showOffline");
        QTest::addColumn<QVariant>("showPhotos");
        QTest::addColumn<QList<bool>>("checked"); // first, last, offline, photos
        // An invalid QVariant stands for a key that is not stored. The defaults are then last
        // name, with offline contacts and photos both shown.
        QTest::newRow("nothing stored") << QVariant() << QVariant() << QVariant()
                                        << QList<bool>{false, true, true, true};
        QTest::newRow("first name") << QVariant("first name") << QVariant(false) << QVariant(true)
                                    << QList<bool>{true, false, false, true};
        // Only "first name" selects the first entry; an unknown value such as "surname" falls back
        // to sorting by last name.
        QTest::newRow("other sort value")
            << QVariant("surname") << QVariant(true) << QVariant(false) << QList<bool>{false, true, true, false};
    }

    void sortMenu()
    {
        QFETCH(QVariant, sort);
        QFETCH(QVariant, showOffline);
        QFETCH(QVariant, showPhotos);
        QFETCH(QList<bool>, checked);
        Orq::Settings settings(Orq::Settings::ApplicationSettings);
        const QList<QPair<QString, QVariant>> stored{{"contactlist/sort", sort},
            {"contactlist/showOfflineContacts", showOffline}, {"contactlist/showProfilePhotos", showPhotos}};
        // Keys without a value are removed, not skipped, since a value stored by an earlier row or
        // run would otherwise hide the default.
        for (const auto& entry : stored) {
            if (entry.second.isValid())
                settings.setValue(entry.first, entry.second);
            else
                settings.remove(entry.first);
        }

        QMenu menu;
        // A menu passed in is filled and handed back; no second one is created.
        QCOMPARE(m_Provider->getSortContactsMenu(&menu, nullptr), &menu);

        const QList<QAction*> entries = menu.actions();
        QCOMPARE(entries.size(), 5);
        QVERIFY(entries.at(2)->isSeparator());
        // Index 2 is the separator, so the commands sit at 0, 1, 3 and 4. The list closes that
        // gap, and its order matches both ids and the checked column.
        const QList<QAction*> commands{entries.at(0), entries.at(1), entries.at(3), entries.at(4)};
        const int ids[]
            = {ActionSortByFirstName, ActionSortByLastName, ActionShowOfflineContacts, ActionShowProfilePhotos};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(commands.at(i), m_Provider->getAction(ids[i]));
            QVERIFY(commands.at(i)->isCheckable());
            QCOMPARE(commands.at(i)->isChecked(), checked.at(i));
        }
    }

    void freeStandingSortMenuDeletesItselfAfterUse()
    {
        // With neither a menu nor an owner given, nobody else would delete the new menu, so it has
        // to remove itself once it hides.
        QPointer<QMenu> menu = m_Provider->getSortContactsMenu(nullptr, nullptr);
        QVERIFY(menu);
        QCOMPARE(menu->title(), QString("Sort Contacts"));
        // The signal is emitted directly, so no popup has to be shown. The wait below runs the
        // event loop, which lets a deferred deletion take place and clears the QPointer.
        emit menu->aboutToHide();
        QTRY_VERIFY(!menu);

        QWidget owner;
        QPointer<QMenu> owned = m_Provider->getSortContactsMenu(nullptr, &owner);
        emit owned->aboutToHide();
        // Carries out pending deferred deletions at once. Without it a menu wrongly scheduled for
        // deletion would still exist at the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(owned);
    }

    void guestAndCallCentreSlots()
    {
        QAction* copy = m_Provider->getAction(ActionCopyGuestJoinLink);
        QAction* reset = m_Provider->getAction(ActionResetGuestJoinLink);
        m_Provider->enableGuestActions(false);
        QVERIFY(!copy->isEnabled() && !reset->isEnabled());
        // A ready invitation gives a link to copy, so only the copy command is enabled; reset
        // stays as enableGuestActions(false) left it.
        m_Provider->invitationReady("room", "invitation");
        QVERIFY(copy->isEnabled());
        QVERIFY(!reset->isEnabled());
        m_Provider->showCallCenterAction(false);
        QVERIFY(!m_Provider->getAction(ActionCallCenter)->isVisible());
        m_Provider->showCallCenterAction(true);
        QVERIFY(m_Provider->getAction(ActionCallCenter)->isVisible());
    }

    void sessionVisibility_data()
    {
        QTest::addColumn<QList<int>>("trueValues");
        // "none", "agent" (not assigned), "assigned agent" or "guests".
        QTest::addColumn<QString>("services");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("nothing") << QList<int>{} << "none" << QList<int>{};
        QTest::newRow("park here") << QList<int>{Config::SoftphoneCalls, Config::CallPark} << "none"
                                   << QList<int>{ActionRetrieveParkedCall};
        QTest::newRow("park on phone") << QList<int>{Config::DeskPhoneCalls, Config::CallPark} << "none"
                                       << QList<int>{ActionRetrieveParkedCallOnPhone};
        QTest::newRow("park both") << QList<int>{Config::SoftphoneCalls, Config::DeskPhoneCalls, Config::CallPark}
                                   << "none" << QList<int>{ActionRetrieveParkedCall, ActionRetrieveParkedCallOnPhone};
        // Call park alone offers nothing: each retrieve command also needs its own kind of calls,
        // SoftphoneCalls or DeskPhoneCalls.
        QTest::newRow("park without calls here") << QList<int>{Config::CallPark} << "none" << QList<int>{};
        QTest::newRow("pull") << QList<int>{Config::SoftphoneCalls, Config::CallPull} << "none"
                              << QList<int>{ActionPullCall};
        QTest::newRow("test call") << QList<int>{Config::SoftphoneCalls, Config::TestCall} << "none"
                                   << QList<int>{ActionTestCall};
        QTest::newRow("test call without calls here") << QList<int>{Config::TestCall} << "none" << QList<int>{};
        QTest::newRow("emergency address")
            << QList<int>{Config::EmergencyAddress} << "none" << QList<int>{ActionUpdateEmergencyAddress};
        QTest::newRow("contact list style") << QList<int>{Config::XmppEnabled} << "none"
                                            << QList<int>{ActionShowOfflineContacts, ActionShowProfilePhotos};
        // Having the agent service is not enough; the call centre command appears only once the
        // service is assigned.
        QTest::newRow("agent not assigned") << QList<int>{} << "agent" << QList<int>{};
        QTest::newRow("assigned agent") << QList<int>{} << "assigned agent" << QList<int>{ActionCallCenter};
        QTest::newRow("guests") << QList<int>{} << "guests"
                                << QList<int>{ActionCopyGuestJoinLink, ActionResetGuestJoinLink};
    }

    void sessionVisibility()
    {
        QFETCH(QList<int>, trueValues);
        QFETCH(QString, services);
        QFETCH(QList<int>, shown);
        // Everything shown first, so that a command the session does not offer has to be hidden.
        for (int id : KSessionCommands)
            m_Provider->getAction(id)->setVisible(true);
        MenuSessionFixture fixture(trueValues);
        // Only "agent" and "assigned agent" get here. Both add the handler, and the comparison
        // passes false for the first and true for the second.
        if (services != QLatin1String("none") && services != QLatin1String("guests"))
            fixture.session.addCallCenterAgentHandler()->setServiceAssigned(
                services == QLatin1String("assigned agent"));
        if (services == QLatin1String("guests"))
            fixture.session.addGuestHandler();

        m_Provider->updateSessionActions(&fixture.session);
        m_Provider->updateContactListActions(&fixture.session);

        // Compares both ways, so a command wrongly left visible fails just like one wrongly
        // hidden. The message gives the id, as the loop covers ten commands.
        for (int id : KSessionCommands)
            QVERIFY2(m_Provider->getAction(id)->isVisible() == shown.contains(id), qPrintable(QString::number(id)));
        // The texts of the retrieve commands follow which of them are shown.
        const bool both = shown.contains(ActionRetrieveParkedCall) && shown.contains(ActionRetrieveParkedCallOnPhone);
        // retranslate() is not called in this test, so the updates themselves must have renewed
        // the text. Only the "park both" row expects the short form.
        QCOMPARE(m_Provider->getAction(ActionRetrieveParkedCall)->text(),
            both ? QString("With Quorvandel Softphone") : QString("&Retrieve Parked Call"));
    }

    void withoutSessionNothingIsOffered()
    {
        for (int id : KSessionCommands)
            m_Provider->getAction(id)->setVisible(true);
        // A null session is valid input and means nobody is signed in: the commands shown just
        // above must all be hidden.
        m_Provider->updateSessionActions(nullptr);
        m_Provider->updateContactListActions(nullptr);
        for (int id : KSessionCommands)
            QVERIFY2(!m_Provider->getAction(id)->isVisible(), qPrintable(QString::number(id)));
    }

    void guestLinkFollowsTheInvitation()
    {
        MenuSessionFixture fixture({});
        Orq::Services::Xmpp::XmppGuestHandler* guests = fixture.session.addGuestHandler();
        QAction* copy = m_Provider->getAction(ActionCopyGuestJoinLink);
        QAction* reset = m_Provider->getAction(ActionResetGuestJoinLink);
        // Enabled by hand first, so that the update has to turn both off: the session has a guest
        // service but no invitation yet.
        m_Provider->enableGuestActions(true);
        m_Provider->updateSessionActions(&fixture.session);
        QVERIFY(copy->isVisible() && reset->isVisible());
        QVERIFY(!copy->isEnabled() && !reset->isEnabled());

        // Nothing is called on the provider from here on. The changes reach the actions only
        // through the link to the guest handler that updateSessionActions() set up.
        guests->generateInvitation("room", "https://guest.example/join");
        QVERIFY(copy->isEnabled());
        QVERIFY(!reset->isEnabled());

        guests->setFeatureActionsEnabled(true);
        QVERIFY(copy->isEnabled() && reset->isEnabled());
        // Switching the feature off disables copying too, although the invitation generated above
        // was never withdrawn.
        guests->setFeatureActionsEnabled(false);
        QVERIFY(!copy->isEnabled() && !reset->isEnabled());
    }

    void callCentreFollowsTheAssignment()
    {
        MenuSessionFixture fixture({});
        Orq::Services::CallCenterAgentHandler* agent = fixture.session.addCallCenterAgentHandler();
        QAction* callCentre = m_Provider->getAction(ActionCallCenter);
        m_Provider->updateSessionActions(&fixture.session);
        // The same session is passed twice, as a repeated update must not upset the result; the
        // assignment changes below still have to show and hide the command.
        m_Provider->updateSessionActions(&fixture.session);
        QVERIFY(!callCentre->isVisible());
        agent->setServiceAssigned(true);
        QVERIFY(callCentre->isVisible());
        agent->setServiceAssigned(false);
        QVERIFY(!callCentre->isVisible());
    }

    void initializeLinksThePlatformActions()
    {
        MenuSessionFixture fixture(
            {Config::SoftphoneCalls, Config::DeskPhoneCalls, Config::CallPark, Config::CallPull, Config::TestCall});
        fixture.session.addGuestHandler();
        Orq::Actions::ActionsProviderFactory factory(&fixture.session, nullptr);
        // The visibility is settled before initialize(), so the checks at the end show whether
        // linking the platform's actions changes it.
        m_Provider->updateSessionActions(&fixture.session);
        m_Provider->updateContactListActions(&fixture.session);
        QVERIFY(m_Provider->getAction(ActionPullCall)->isVisible());

        m_Provider->initialize(&factory);
        // A second call must replace the first link, not add to it: the list below still has six
        // ids and the provider a single platform child.
        m_Provider->initialize(&factory);

        using Platform = Orq::Actions::ActionIds;
        QList<int> ids;
        for (const Orq::Actions::ActionData& data : m_Provider->getActions())
            ids << data.getId();
        QCOMPARE(ids,
            (QList<int>{Platform::RetrieveParkedCall, Platform::RetrieveParkedCallOnPhone, Platform::PullCall,
                Platform::AddContact, Platform::TestCall, Platform::CallCenter}));
        QCOMPARE(m_Provider->getSourceType(), 9);
        // One platform provider, the latest, with the application menu as its source.
        const QList<Orq::Actions::Provider*> providers
            = m_Provider->findChildren<Orq::Actions::Provider*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(providers.size(), 1);
        QCOMPARE(providers.first()->actionSource(), m_Provider);
        QCOMPARE(m_Provider->getEmailEnabler(), factory.getDefaultEmailAppEnabler());

        // What the platform offers keeps the session's visibility, the desk phone's retrieve included.
        for (int id : {ActionRetrieveParkedCall, ActionRetrieveParkedCallOnPhone, ActionPullCall, ActionTestCall,
                 ActionNewContact, ActionCopyGuestJoinLink, ActionResetGuestJoinLink})
            QVERIFY2(m_Provider->getAction(id)->isVisible(), qPrintable(QString::number(id)));
        // The platform's list includes the call centre, yet the command stays hidden because this
        // session has no agent handler.
        QVERIFY(!m_Provider->getAction(ActionCallCenter)->isVisible());
    }

    // A command the platform offers still follows the session's configuration.
    void platformLinkKeepsTheSessionsChoice()
    {
        MenuSessionFixture fixture({});
        Orq::Actions::ActionsProviderFactory factory(&fixture.session, nullptr);
        // This command is not among those that follow the session, so it must stay visible through
        // both calls below, while the test call is hidden for lack of configuration.
        m_Provider->getAction(ActionNewContact)->setVisible(true);
        m_Provider->updateSessionActions(&fixture.session);
        m_Provider->initialize(&factory);
        QVERIFY(!m_Provider->getAction(ActionTestCall)->isVisible());
        QVERIFY(m_Provider->getAction(ActionNewContact)->isVisible());
    }

private:
    // Null until initTestCase() has run; the tests use it without checking.
    MenuActionProvider* m_Provider = nullptr;
};

SOFTPHONE_TEST_ENTRY(argc, argv)
{
    // Created before the application and so destroyed after it, which keeps the folder in place
    // for the whole life of the application and the test object.
    TestSupport::TemporaryDataFolder dataFolder;
    QtSingleApplication app(QStringLiteral("menu-actions-test"), argc, argv);
    TestMenuActions test;
    // The result is the number of failed tests, so the process ends with 0 only when nothing
    // failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menuactions.moc"
