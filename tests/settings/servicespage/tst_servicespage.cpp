// The Services page: availability rules and call-centre queues follow the server and send the
// user's changes, busy while the server answers; the team telephony options wait for the lines.
#include "Utils/Settings/PageContentProviders/services_page_handler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"

#include "../../common/logwatch.h"
#include "../../common/testmain.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Services/CallCenterAgentHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/Sip/BlfHolder.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/PresenceRulesServer.h>

#include <QRegExp>
#include <QTemporaryDir>
#include <QTest>

using namespace Utils::Settings;
using Id = SettingsItemTextId;
using Orq::Services::CallCenterAgentHandler;
using Orq::Simulation::AgentDetails;
using Orq::Simulation::PresenceRule;

namespace {

// The Services page of a session whose server holds the given rules and agent details; the
// server answers only when the test says so.
struct Fixture
{
    // Builds the page in the order the tests rely on: configuration flags, then the simulated
    // services with their data, then the page. The page is configured last so that it finds the
    // session's services in place. No answer is let through here, so a fixture with rules starts
    // with its column busy until answerRules() is called.
    Fixture(const QList<int>& flags, const QList<PresenceRule>& rules = {}, const AgentDetails& agent = {})
        : session(QStringLiteral("alice@example.com"))
        , page(SettingsPageType::Services, &apiController, nullptr)
    {
        for (int flag : flags)
            config.setValue(flag, true);
        // config is declared before session, so it is destroyed after it and the pointer handed
        // over here stays valid for the session's whole life.
        session.setConfiguration(&config);
        // Without this flag no rules server is added, so answerRules() is meant for fixtures built
        // with PresenceRules. The same holds for answerAgent() and CallCenterQueues below.
        if (flags.contains(Orq::Configuration::ConfigId::PresenceRules)) {
            session.addPresenceRulesServer()->setRules(rules);
            // The negative delay holds every answer back until answerPendingRequests(). It has to
            // be set before the page is configured, or the first fetch could be answered before a
            // test looks at the busy state.
            session.presenceRulesServer()->setAnswerDelay(-1);
        }
        if (flags.contains(Orq::Configuration::ConfigId::CallCenterQueues)) {
            CallCenterAgentHandler* handler = session.addCallCenterAgentHandler();
            handler->setAnswerDelay(-1);
            handler->setServerDetails(agent);
        }
        page.configure(&session);
        page.getContentProvider()->activate(true);
    }

    // Gives the first section of the type, or null when the page does not offer it.
    SettingsSection* section(SettingsSectionType::Value type) const
    {
        for (SettingsSection* section : page.getSections()) {
            if (section->getType() == type)
                return section;
        }
        return nullptr;
    }

    // Searches depth first, the item itself before its children, so with repeated ids the topmost
    // one on the first branch wins. A null item gives null, which lets callers pass on a missing
    // column unchecked.
    static SettingsItem* find(SettingsItem* item, Id::Value id)
    {
        if (!item || item->getTextId() == id)
            return item;
        for (SettingsItem* child : item->childItemList()) {
            if (SettingsItem* found = find(child, id))
                return found;
        }
        return nullptr;
    }

    // The first item of a section is the root of its contents; the tests read the busy state and
    // the error text from it. Null when the section is missing or has no items.
    SettingsItem* column(SettingsSectionType::Value type) const
    {
        SettingsSection* found = section(type);
        return found && !found->getItemsList().isEmpty() ? found->getItemsList().first() : nullptr;
    }

    // Null when the section, its column or the id is missing, so a test can also check that
    // something is absent, as queueRows() does for the states.
    SettingsItem* item(SettingsSectionType::Value type, Id::Value id) const { return find(column(type), id); }
    SettingsItem* rule(Id::Value id) const { return item(SettingsSectionType::PresenceRules, id); }
    SettingsItem* queues(Id::Value id) const { return item(SettingsSectionType::Queues, id); }

    // Answers what the client asked until it asks no more.
    void answerRules()
    {
        // One answer can lead to another request, such as reading the rules again after a store,
        // so a single round is not enough. The loop goes on while something was answered and ends
        // after 50 ms in which nothing was pending. The wait runs the event loop, which lets the
        // page take in the answers.
        Orq::Simulation::PresenceRulesServer* server = session.presenceRulesServer();
        while (QTest::qWaitFor([server] { return server->answerPendingRequests(); }, 50)) { }
    }
    void answerAgent()
    {
        CallCenterAgentHandler* handler = session.callCenterAgentHandler();
        while (QTest::qWaitFor([handler] { return handler->answerPendingRequests(); }, 50)) { }
    }

    // The order of these members matters: page is built last, from the address of apiController,
    // and is destroyed first, while the session, configuration and controller still exist.
    Orq::ApiProvider::Controller apiController;
    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session;
    SettingsPage page;
};

// State, action, parameter. As the tests below read them, 12 is available, 7 away, 19 busy and 2
// offline; action 0 is no rule, 1 forwards to the parameter and 2 is the silent alert. Action 3
// has no radio of its own, which makes the offline entry the case of a rule set elsewhere.
const QList<PresenceRule> KRules{
    {12, 0, QString()}, {7, 1, QStringLiteral("+15550123")}, {19, 2, QString()}, {2, 3, QString()}};

// An assigned agent who is Available, with two reasons and two queues. With codesRequired the
// plain "Unavailable" is not offered; with basic there is no choice of state at all, just the
// queues.
AgentDetails agentWith(bool codesRequired, bool basic = false)
{
    AgentDetails agent;
    agent.assigned = true;
    agent.basicAgent = basic;
    agent.unavailableCodesRequired = codesRequired;
    agent.unavailableCodes
        = {{QStringLiteral("1"), QStringLiteral("Lunch")}, {QStringLiteral("2"), QStringLiteral("Meeting")}};
    // The code sent when plain "Unavailable" is chosen: publishState() expects "2", Meeting, for
    // it.
    agent.defaultUnavailableReason = QStringLiteral("2");
    agent.status = QStringLiteral("Available");
    // The second queue has no name and differs from the first in its last flag; queueRows() needs
    // both, for the id shown as name and for the membership that cannot be switched.
    agent.queues = {{QStringLiteral("sales@x"), QStringLiteral("Sales"), QStringLiteral("+1555"), true, true},
        {QStringLiteral("vip@x"), QString(), QStringLiteral("+1556"), true, false}};
    return agent;
}

// Keeps the page's order, so a comparison with a list checks the order and the absence of further
// sections too.
QList<SettingsSectionType::Value> sectionTypes(const SettingsPage& page)
{
    QList<SettingsSectionType::Value> types;
    for (const SettingsSection* section : page.getSections())
        types << section->getType();
    return types;
}

} // namespace

// The tests build their own session and page, so none depends on what another left on a server.
class TestServicesPage : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the tests below.
    void initTestCase() { QVERIFY(TestSupport::startLog()); }

    // A section only where the configuration and the services offer it.
    void sectionsFollowTheServices()
    {
        using Config = Orq::Configuration::ConfigId;
        Fixture none({});
        QVERIFY(none.page.getSections().isEmpty());
        Fixture rulesOnly({Config::PresenceRules}, KRules);
        QCOMPARE(sectionTypes(rulesOnly.page), QList<SettingsSectionType::Value>{SettingsSectionType::PresenceRules});
        // Configured, but the session has no line service: no team telephony section.
        Fixture noLines({Config::TeamTelephony});
        QVERIFY(noLines.page.getSections().isEmpty());

        // The agent service assigned after sign-in fills the section; taken away, it removes it.
        Fixture unassigned({Config::CallCenterQueues}, {}, AgentDetails());
        // The section is there before any answer has come. The details given hold no queues, so
        // once they are let through the section shows the entry for no queues.
        QCOMPARE(sectionTypes(unassigned.page), QList<SettingsSectionType::Value>{SettingsSectionType::Queues});
        unassigned.session.callCenterAgentHandler()->setServiceAssigned(true);
        unassigned.answerAgent();
        QVERIFY(unassigned.queues(Id::NoQueuesAssigned));
        unassigned.session.callCenterAgentHandler()->setServiceAssigned(false);
        // Retried, as the section may go a little later than the call that takes the service away.
        QTRY_VERIFY(unassigned.page.getSections().isEmpty());
    }

    // The received rules select their radios; the forward number shows in its field, enabled only
    // while forwarding is chosen, and an action set elsewhere reads as no rule.
    void receivedRulesAreShown()
    {
        Fixture f({Orq::Configuration::ConfigId::PresenceRules}, KRules);
        // Construction has sent the first fetch and nothing has answered it yet.
        QVERIFY(f.column(SettingsSectionType::PresenceRules)->isWaiting());
        f.answerRules();
        QVERIFY(!f.column(SettingsSectionType::PresenceRules)->isWaiting());
        // The radios mirror KRules: 12 with action 0, 7 with action 1 and its number, 19 with
        // action 2, and 2 with action 3, which falls back to no rule.
        QVERIFY(f.rule(Id::PresenceRuleAvailableNoRules)->isOn());
        QVERIFY(f.rule(Id::PresenceRuleAwayForwardTo)->isOn());
        QCOMPARE(f.rule(Id::PresenceRuleAwayForwardToSetNumber)->getValue(false), QStringLiteral("+15550123"));
        QVERIFY(f.rule(Id::PresenceRuleAwayForwardToSetNumber)->isEnabled());
        QVERIFY(!f.rule(Id::PresenceRuleAvailableForwardToSetNumber)->isEnabled());
        QVERIFY(f.rule(Id::PresenceRuleBusySilentAlertMode)->isOn());
        QVERIFY(f.rule(Id::PresenceRuleOfflineNoRules)->isOn());
        // Setting the radios from received rules must not count as a change by the user, or the
        // page would send back what it has just read.
        QCOMPARE(f.session.presenceRulesServer()->storeCount(), 0);
    }

    // radio and number are what the user does; state, action and param are what the server must
    // hold afterwards, and stores is how many changes reached it.
    void changesAreSent_data()
    {
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("param");
        QTest::addColumn<int>("stores");

        QTest::newRow("silent") << int(Id::PresenceRuleAvailableSilentAlertMode) << QString() << 12 << 2 << QString()
                                << 1;
        // A forward needs a target, so choosing it alone sends nothing: state 12 keeps action 0,
        // while the radio stays on for the user to type a number.
        QTest::newRow("forward without number")
            << int(Id::PresenceRuleAvailableForwardTo) << QString() << 12 << 0 << QString() << 0;
        // One store and not two: the choice of the radio waits for the number, and both go out
        // together.
        QTest::newRow("forward, number typed")
            << int(Id::PresenceRuleAvailableForwardTo) << "+4930123" << 12 << 1 << "+4930123" << 1;
        // State 7 already forwards to this number in KRules, so choosing and typing it again must
        // not cause a store.
        QTest::newRow("same number again")
            << int(Id::PresenceRuleAwayForwardTo) << "+15550123" << 7 << 1 << "+15550123" << 0;
        // The address is stored as typed, with its scheme.
        QTest::newRow("new number") << int(Id::PresenceRuleAwayForwardTo) << "tel:+15550199" << 7 << 1
                                    << "tel:+15550199" << 1;
        QTest::newRow("no rule again") << int(Id::PresenceRuleAvailableNoRules) << QString() << 12 << 0 << QString()
                                       << 0;
    }

    void changesAreSent()
    {
        QFETCH(int, radio);
        QFETCH(QString, number);
        Fixture f({Orq::Configuration::ConfigId::PresenceRules}, KRules);
        f.answerRules();
        Orq::Simulation::PresenceRulesServer* server = f.session.presenceRulesServer();

        // The ids travel through the data table as plain int and are turned back here.
        SettingsItem* item = f.rule(Id::Value(radio));
        // Some rows choose a radio that is already on. Turning it off first makes the next line a
        // real change, so that a store count of 0 shows that the page compared with the server's
        // rule.
        item->setOn(false);
        item->setOn(true);
        // The number field lies below its radio, and its id must directly follow the radio's in
        // the enum. Inserting an id between the two would break this lookup.
        if (!number.isEmpty())
            f.find(item, Id::Value(radio + 1))->setValue(number);
        // Lets through the store, if there is one, and the requests that follow it, so the count
        // and the rule below are final.
        f.answerRules();
        QTEST(server->storeCount(), "stores");
        QFETCH(int, state);
        QTEST(server->rule(state).action, "action");
        QTEST(server->rule(state).param, "param");
        QVERIFY(!f.column(SettingsSectionType::PresenceRules)->isWaiting());
        QVERIFY(item->isOn());
    }

    // While the server has not answered, the column is busy and a change is not sent.
    void changesWaitForTheServer()
    {
        // No answerRules() before the change: the first fetch is still pending when the radio is
        // turned on. When the answer comes, the received rule replaces the choice, and state 12
        // shows no rule again.
        Fixture f({Orq::Configuration::ConfigId::PresenceRules}, KRules);
        f.rule(Id::PresenceRuleAvailableSilentAlertMode)->setOn(true);
        f.answerRules();
        QCOMPARE(f.session.presenceRulesServer()->storeCount(), 0);
        QVERIFY(f.rule(Id::PresenceRuleAvailableNoRules)->isOn());
    }

    // A refused change is shown under the rules, and the rules go back to what the server holds.
    void refusedChangeIsShownAndUndone()
    {
        Fixture f({Orq::Configuration::ConfigId::PresenceRules}, KRules);
        f.answerRules();
        // Set after the first fetch is answered, so that the failure meets the store and not the
        // fetch.
        f.session.presenceRulesServer()->failNextRequest(5, 4711, QStringLiteral("Rules are locked."));
        f.rule(Id::PresenceRuleAvailableSilentAlertMode)->setOn(true);
        f.answerRules();
        SettingsItem* column = f.column(SettingsSectionType::PresenceRules);
        QVERIFY(!column->isWaiting());
        // The server's own text comes first, then the code on a line of its own.
        QCOMPARE(column->getErrorText(false), QStringLiteral("Rules are locked.\nError Code: 4711"));
        QVERIFY(f.rule(Id::PresenceRuleAvailableNoRules)->isOn());
        QCOMPARE(f.session.presenceRulesServer()->rule(12).action, 0);

        // The failure applied to one request, so the same change now passes. That it is sent at
        // all shows that the refused choice was not remembered as the current rule; its success
        // also clears the error.
        f.rule(Id::PresenceRuleAvailableSilentAlertMode)->setOn(true);
        f.answerRules();
        QCOMPARE(f.session.presenceRulesServer()->rule(12).action, 2);
        QVERIFY(column->getErrorText(false).isEmpty());
    }

    void forwardNumberValidator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("dial string") << "+1555*12#3-4" << true;
        QTest::newRow("sip address") << "sip:bob@example.com" << true;
        QTest::newRow("tel address") << "tel:+15550100" << true;
        QTest::newRow("letters") << "bob" << false;
        QTest::newRow("other scheme") << "http:x" << false;
    }

    void forwardNumberValidator()
    {
        QFETCH(QString, text);
        Fixture f({Orq::Configuration::ConfigId::PresenceRules}, KRules);
        // Needs no answer from the server, as the fields exist from the start. exactMatch() tests
        // the whole text, so a valid beginning is not enough.
        QRegExp validator = f.rule(Id::PresenceRuleBusyForwardToSetNumber)->getValidatorRegExp();
        QTEST(validator.exactMatch(text), "accepted");
    }

    // The reasons follow the plain states, in the order of the agent's codes. Where a reason is
    // required, plain "Unavailable" drops out, since it would name none.
    void agentStates_data()
    {
        QTest::addColumn<bool>("codesRequired");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("reasons optional") << false
                                          << QStringList{"Sign-In", "Available", "Unavailable", "Wrap-Up", "Sign-Out",
                                                 "Unavailable: Lunch", "Unavailable: Meeting"};
        QTest::newRow("reasons required")
            << true
            << QStringList{"Sign-In", "Available", "Wrap-Up", "Sign-Out", "Unavailable: Lunch", "Unavailable: Meeting"};
    }

    void agentStates()
    {
        QFETCH(bool, codesRequired);
        Fixture f({Orq::Configuration::ConfigId::CallCenterQueues}, {}, agentWith(codesRequired));
        f.answerAgent();
        SettingsItem* states = f.queues(Id::QueuesStates);
        QVERIFY(states);
        // Compares the whole list, order included.
        QTEST(states->getValues(false), "names");
        QCOMPARE(states->getValue(false), QStringLiteral("Available"));
        QCOMPARE(
            f.queues(Id::QueuesStatusText)->getDescription(false), QStringLiteral("You are ready to receive calls."));
        QVERIFY(!f.column(SettingsSectionType::Queues)->isWaiting());
    }

    // choice is the text picked in the list; state, reason and publishes are what the server must
    // show after it. "Unavailable: Lunch" is taken apart into the state "Unavailable" and the code
    // "1", and plain "Unavailable" gets the default code "2".
    void publishState_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("publishes");
        QTest::newRow("reason chosen") << "Unavailable: Lunch"
                                       << "Unavailable"
                                       << "1" << 1;
        QTest::newRow("plain unavailable") << "Unavailable"
                                           << "Unavailable"
                                           << "2" << 1;
        QTest::newRow("wrap-up") << "Wrap-Up"
                                 << "Wrap-Up"
                                 << "" << 1;
        // The agent is already Available, so nothing is published.
        QTest::newRow("the state already chosen") << "Available"
                                                  << "Available"
                                                  << "" << 0;
    }

    void publishState()
    {
        QFETCH(QString, choice);
        Fixture f({Orq::Configuration::ConfigId::CallCenterQueues}, {}, agentWith(false));
        f.answerAgent();
        f.queues(Id::QueuesStates)->setValue(choice);
        // The first round filled the list of states; this one lets the publish through, and the
        // server's details change with it.
        f.answerAgent();
        CallCenterAgentHandler* handler = f.session.callCenterAgentHandler();
        QTEST(handler->publishCount(), "publishes");
        QTEST(handler->serverDetails().status, "state");
        QTEST(handler->serverDetails().unavailableCode, "reason");
        QVERIFY(!f.column(SettingsSectionType::Queues)->isWaiting());
    }

    // Queues are joined and left from their rows; a queue the agent may not leave cannot be
    // switched, and one without a name shows its id.
    void queueRows()
    {
        Fixture f({Orq::Configuration::ConfigId::CallCenterQueues}, {}, agentWith(false, true));
        f.answerAgent();
        // A basic agent gets no list of states.
        QVERIFY(!f.queues(Id::QueuesStates));
        // The container of the rows carries no id of its own; the search gives the first such item
        // from the top. A row holds its label at 0 and its membership at 1.
        SettingsItem* container = f.queues(Id::None);
        QVERIFY(container);
        QCOMPARE(container->childItemList().size(), 2);
        SettingsItem* sales = container->childItemList().at(0);
        SettingsItem* vip = container->childItemList().at(1);
        QCOMPARE(sales->childItemList().at(0)->getDescription(false), QStringLiteral("Sales\n+1555"));
        QCOMPARE(vip->childItemList().at(0)->getDescription(false), QStringLiteral("vip@x\n+1556"));
        QVERIFY(!vip->childItemList().at(1)->isEnabled());

        SettingsItem* membership = sales->childItemList().at(1);
        QCOMPARE(membership->getValue(false), QStringLiteral("In"));
        membership->setValue(QStringLiteral("Out"));
        // Busy at once, before any event is handled, so a second change cannot slip in ahead of
        // the answer.
        QVERIFY(f.column(SettingsSectionType::Queues)->isWaiting());
        f.answerAgent();
        QVERIFY(!f.session.callCenterAgentHandler()->serverDetails().queues.at(0).joined);
        // Leaving a queue must not touch the agent's state.
        QVERIFY(f.session.callCenterAgentHandler()->serverDetails().status == QStringLiteral("Available"));
    }

    void failedPublishIsShown()
    {
        Fixture f({Orq::Configuration::ConfigId::CallCenterQueues}, {}, agentWith(false));
        f.answerAgent();
        // Set after the first answers, so that it meets the publish of "Wrap-Up".
        f.session.callCenterAgentHandler()->failNextPublish(500, QStringLiteral("down"));
        f.queues(Id::QueuesStates)->setValue(QStringLiteral("Wrap-Up"));
        f.answerAgent();
        SettingsItem* column = f.column(SettingsSectionType::Queues);
        QVERIFY(column->getErrorText(false).startsWith(QStringLiteral("Error: There was an error saving")));
        // A failure ends the wait as well; otherwise the queues would stay locked after it.
        QVERIFY(!column->isWaiting());
    }

    void noQueues()
    {
        // Still an assigned agent with states, but without queues, so the entry in their place is
        // what is tested.
        AgentDetails details = agentWith(false);
        details.queues.clear();
        Fixture f({Orq::Configuration::ConfigId::CallCenterQueues}, {}, details);
        f.answerAgent();
        QCOMPARE(f.queues(Id::NoQueuesAssigned)->getDescription(false), QStringLiteral("No queues assigned"));
    }

    // The switch stores the service for the computer and, with it, the user's wish to see the hub;
    // a change made elsewhere turns it. The link and its text follow the switch once it moves.
    void hubSwitch()
    {
        // Keeps the test away from the real settings. The paths are set before any settings object
        // or page is created, and the folder, declared first, is removed after all of them are
        // gone.
        QTemporaryDir folder;
        Orq::Settings::setPath(Orq::Settings::ApplicationSettings, folder.path());
        Orq::Settings::setPath(Orq::Settings::UserSettings, folder.path());
        const QString serviceKey = QStringLiteral("settings/hub/hub_service_enabled");
        const QString visibleKey = QStringLiteral("settings/hub/hub_view_visible");
        Orq::Settings computer(Orq::Settings::ApplicationSettings);
        // Written before the page is built, so that the switch has to take its first position from
        // the stored value.
        computer.setValue(serviceKey, false);
        Fixture f({Orq::Configuration::ConfigId::Hub});
        QCOMPARE(sectionTypes(f.page), QList<SettingsSectionType::Value>{SettingsSectionType::Hub});
        // In this section the column is the switch itself, with the text and the link below it.
        SettingsItem* enable = f.column(SettingsSectionType::Hub);
        QCOMPARE(enable->getTextId(), Id::EnableHub);
        QVERIFY(!enable->isOn());
        QCOMPARE(enable->getDescription(false), QStringLiteral("Enable Hub"));
        SettingsItem* text = f.item(SettingsSectionType::Hub, Id::LinkHubDesc);
        SettingsItem* link = f.item(SettingsSectionType::Hub, Id::LinkHub);
        QVERIFY(text && link);
        QCOMPARE(text->getDescription(false), QStringLiteral("Go to Hub Settings to Enable Apps"));
        QCOMPARE(link->getDescription(false), QStringLiteral("Hub Settings"));
        QVERIFY(text->isEnabled() && link->isEnabled());

        // Needs the fixture's session, whose local data selects the user's settings.
        const Orq::Settings user(Orq::Settings::UserSettings, f.session.userLocalData());
        enable->setOn(true);
        QCOMPARE(computer.value(serviceKey).toBool(), true);
        // Read as text, which is "true" for a stored bool as well as for a stored string.
        QCOMPARE(user.value(visibleKey).toString(), QStringLiteral("true"));
        enable->setOn(false);
        QCOMPARE(computer.value(serviceKey).toBool(), false);
        QCOMPARE(user.value(visibleKey).toString(), QStringLiteral("false"));
        QVERIFY(!text->isEnabled() && !link->isEnabled());

        // Written past the switch, as another part of the program would. The checks below do not
        // wait, so the switch must turn within this call, and the user's wish must follow too: it
        // was "false" a moment ago.
        computer.setValue(serviceKey, true);
        QVERIFY(enable->isOn());
        QVERIFY(text->isEnabled() && link->isEnabled());
        QCOMPARE(user.value(visibleKey).toString(), QStringLiteral("true"));
    }

    // Hidden until the lines are there, then five switches bound to their keys and the ring signal.
    void teamTelephonyWaitsForTheLines()
    {
        Orq::Sessions::SessionManagerBase session(QStringLiteral("bob@example.com"));
        Orq::Configuration::Config config;
        config.setValue(Orq::Configuration::ConfigId::TeamTelephony, true);
        session.setConfiguration(&config);
        // The line service has to be on the session before the page is configured; without it
        // there is no section, as sectionsFollowTheServices() shows.
        Orq::Sessions::Sip::Utils::BlfHolder* holder = session.addBlf();
        Orq::ApiProvider::Controller controller;
        SettingsPage page(SettingsPageType::Services, &controller, nullptr);
        page.configure(&session);
        // The section exists from the start, but stays hidden and empty until the lines are
        // available.
        QCOMPARE(page.getSections().size(), 1);
        SettingsSection* section = page.getSections().first();
        QVERIFY(!section->isVisible());
        SettingsItem* column = section->getItemsList().first();
        QVERIFY(column->childItemList().isEmpty());

        holder->setControllerAvailable(true);
        QVERIFY(section->isVisible());
        QCOMPARE(column->childItemList().size(), 6);
        // Lines that go and come back must not add the contents a second time: still six children,
        // not twelve.
        holder->setControllerAvailable(false);
        holder->setControllerAvailable(true);
        QVERIFY(section->isVisible());
        QCOMPARE(column->childItemList().size(), 6);

        QCOMPARE(column->childItemList().at(1)->getTextId(), Id::AlwaysOnTop);
        QVERIFY(column->childItemList().at(1)->isOn());

        // The sixth child is a group, with the choice of the ring signal as its first item.
        SettingsItem* sound = column->childItemList().at(5)->childItemList().at(0);
        const QStringList names = sound->getValues(false);
        // Checked before last(), which must not be called on an empty list.
        QVERIFY(names.size() > 2);
        const QString none = names.last();
        sound->setValue(none);
        QCOMPARE(sound->getValue(false), none);
    }
};

// A plain QApplication is enough, as these tests create their sessions and pages themselves and
// open no main window.
SOFTPHONE_TEST_MAIN_IMPL(QApplication, TestServicesPage)
#include "tst_servicespage.moc"
