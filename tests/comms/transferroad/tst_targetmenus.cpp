// The transfer and conference targets of a call, signed in against the simulated service: which of
// the user's other sessions a call can go to or join, what the entries read, what picking one asks
// of the service, the Transfer To and Conference With menus, and an executive call's team.
#include "../../common/demosession.h"
#include "../../common/testmain.h"

#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/ExecutiveContacts.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <ZQ/Sip/Uri.h>

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::setConfig;
using MenuActions = Utils::Actions::CommunicationsWindowMenuActions;

namespace {

// Checks the actions and menus that offer targets for a call by asking the menu action object
// directly, without a window on screen. The helpers place calls, turn action lists into comparable
// strings and switch the executive flag of contacts. A typical test creates its own call first,
// adds the sessions that should or should not be offered, asks for the actions and compares texts,
// data and properties; two tests also trigger an action and follow the calls to their end.
// Sessions, settings and contacts are shared by the whole run, so what a test changes has to be
// put back.
MenuActions* actionsOf(CommunicationSession* session)
{
    return TestSupport::Demo::commsManager()->getMenuActions(session);
}

// Places a call and returns its session, which it takes from the end of the session list right
// after createCall. Null means that the answer failed or that no menu actions appeared in time.
// With answered false the call is left ringing.
CommunicationSession* call(const QString& to, bool answered)
{
    comms()->createCall(to, false);
    CommunicationSession* session = comms()->sessions().constLast();
    if (answered && !comms()->simulatePeerAnswer(session))
        return nullptr;
    // Tests use actionsOf(own) without a null check, so a session is handed out only once its
    // actions exist.
    return QTest::qWaitFor([session] { return actionsOf(session) != nullptr; }) ? session : nullptr;
}

// Writes a separator as "-", so one comparison covers the entries, their order and where the
// separators stand.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList result;
    for (const QAction* action : actions)
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

// Needs the signed-in session from initTestCase, as it dereferences the contacts manager at once.
Orq::Contacts::Contacts& store()
{
    return *app()->currentSession()->contactsManager();
}

Orq::Contacts::IContact* person(const QString& name)
{
    return store().getContactByJid(address(name));
}

// Changes the flag on a copy of the contact's info and writes the whole copy back, so the other
// fields keep their values. A failed QVERIFY leaves only this helper; the calling test records the
// failure and runs on.
void setExecutive(const QString& name, bool executive)
{
    Orq::Contacts::IContact* contact = person(name);
    QVERIFY(contact);
    Orq::Contacts::ContactInfo info = contact->info();
    info.executive = executive;
    store().updateContact(contact->getId(), info);
}

// The cast gives null if the store's model is of another type, and the caller uses the result
// directly. The return type is deduced, so the definition has to stand before its first use.
auto* executives()
{
    return qobject_cast<Orq::Models::ExecutiveContacts*>(store().getModel(Orq::Contacts::Contacts::Executives));
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row and reads it with QFETCH. Cleanup runs after each row, so every row starts without sessions.
class TestTargetMenus : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        // Calls are answered through call() instead, and targetsPerKind relies on Priya's call
        // still being unanswered.
        comms()->setPeerAnswerDelay(-1);
        setConfig(Config::CommsWindowPolicy, QString());
        setConfig(Config::CallTransfer, true);
    }

    void cleanup()
    {
        // A row of transferConferenceMenus turns transfers off. Restoring the setting here also
        // covers a test that stopped at a failed check.
        setConfig(Config::CallTransfer, true);
        comms()->endAllSessions();
        QTRY_VERIFY(TestSupport::Demo::commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    // Own call with Ines, a connected call with Kwame, a call to Priya that still rings.
    void targetsPerKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QStringList>("peers");
        QTest::addColumn<int>("data");
        // Of the three sessions only Kwame's qualifies: Ines's is the call being transferred, and
        // Priya's has not been answered.
        QTest::newRow("transfer") << int(MenuActions::ActionTransferCall) << QStringList{"Kwame Asante"}
                                  << QStringList{"kwame.asante"} << 32;
        QTest::newRow("conference") << int(MenuActions::ActionAddParticipants) << QStringList{"Kwame Asante"}
                                    << QStringList{"kwame.asante"} << 31;
        // Here the filter does not apply, so the own call and the ringing one are listed too,
        // while the data value is the same as for a transfer.
        QTest::newRow("any other kind lists every session")
            << int(MenuActions::ActionEndCommunications) << QStringList{"Ines Carvalho", "Kwame Asante", "Priya Raman"}
            << QStringList{"ines.carvalho", "kwame.asante", "priya.raman"} << 32;
    }

    void targetsPerKind()
    {
        QFETCH(int, type);
        QFETCH(QStringList, targets);
        QFETCH(QStringList, peers);
        QFETCH(int, data);
        // The order of creation matters: the last row expects Ines, Kwame and Priya in just this
        // order.
        CommunicationSession* own = call(address("ines.carvalho"), true);
        CommunicationSession* kwame = call(address("kwame.asante"), true);
        QVERIFY(own && kwame);
        QVERIFY(call(address("priya.raman"), false));

        // Owns the actions, so they are deleted with it when the test returns.
        QObject parent;
        const QList<QAction*> actions = actionsOf(own)->getSessionActions(own, MenuActions::ActionType(type), &parent);
        QCOMPARE(texts(actions), targets);
        // The property names are kept in local byte arrays because property() takes a plain
        // character pointer, which has to stay valid throughout the loop.
        const QByteArray originatorKey = comms()->getOriginatorKey().toLatin1();
        const QByteArray destinationKey = comms()->getDestinationKey().toLatin1();
        QStringList destinations;
        for (const QAction* action : actions) {
            QCOMPARE(action->parent(), &parent);
            QCOMPARE(action->data().toInt(), data);
            // Each action carries both ends: the own session's URI as originator, and the target's
            // as destination.
            QCOMPARE(action->property(originatorKey.constData()).toString(), own->uri());
            destinations << action->property(destinationKey.constData()).toString();
        }
        QStringList expected;
        // The destinations are SIP URIs, so the scheme is put before each peer's address.
        for (const QString& peer : peers)
            expected << QStringLiteral("sip:") + address(peer);
        QCOMPARE(destinations, expected);
    }

    // Picking a target asks the service for that action between the two sessions.
    void pickingATargetActs_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("transfer") << int(MenuActions::ActionTransferCall);
        QTest::newRow("conference") << int(MenuActions::ActionAddParticipants);
    }

    void pickingATargetActs()
    {
        QFETCH(int, type);
        // Triggering the action ends at least one of these sessions, so they are held in pointers
        // that turn null.
        QPointer<CommunicationSession> own = call(address("ines.carvalho"), true);
        QPointer<CommunicationSession> other = call(address("kwame.asante"), true);
        QVERIFY(own && other);
        QPointer<CallBase> ownCall = own->getCall().data();
        QPointer<CallBase> otherCall = other->getCall().data();
        QString transferredTo;
        // Declared after transferredTo and so destroyed before it, which cuts the connection while
        // the string still exists.
        QObject listening;
        connect(ownCall.data(), &CallBase::callStateChanged, &listening,
            [&transferredTo, own](Orq::MediaEngine::CallBase*, int state) {
                // The target is read at the moment of ending, while the session can still be
                // asked; the guard covers a session already destroyed.
                if (state == CallBase::Ended && own)
                    transferredTo = own->lastTransferTarget();
            });

        QObject parent;
        const QList<QAction*> actions = actionsOf(own)->getSessionActions(own, MenuActions::ActionType(type), &parent);
        // Guards first() below and shows that the own call is not offered as its own target.
        QCOMPARE(actions.size(), 1);
        actions.first()->trigger();

        // Either way the other call ends for the user; a transfer ends the own call too, a
        // conference brings the other peer into it.
        QTRY_VERIFY(!otherCall || otherCall->getCallState() == CallBase::Ended);
        if (type == MenuActions::ActionTransferCall) {
            QTRY_VERIFY(!ownCall || ownCall->getCallState() == CallBase::Ended);
            QCOMPARE(transferredTo, address("kwame.asante"));
        } else {
            // The own session has to survive and become the conference; a null pointer fails here
            // as well.
            QVERIFY(own && own->isConference());
        }
    }

    // A chat without a call gets no targets of any kind asked here, not even from the kind that
    // otherwise lists every session, although Kwame's call is connected.
    void noActiveCallNoTargets()
    {
        comms()->createChat(address("ines.carvalho"));
        CommunicationSession* own = comms()->sessions().constLast();
        // The chat does not come from call(), so the wait for its menu actions is done here.
        QTRY_VERIFY(actionsOf(own));
        QVERIFY(call(address("kwame.asante"), true));
        QObject parent;
        QVERIFY(actionsOf(own)->getSessionActions(own, MenuActions::ActionTransferCall, &parent).isEmpty());
        QVERIFY(actionsOf(own)->getSessionActions(own, MenuActions::ActionEndCommunications, &parent).isEmpty());
        // An empty list alone would not show actions that were created and then dropped; they
        // would still be children of the parent.
        QVERIFY(parent.children().isEmpty());
    }

    // A target without a contact reads as its chat address, else as its address.
    void targetTexts_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QString>("text");
        QTest::newRow("a contact") << address("yuki.tanaka") << "Yuki Tanaka";
        // This peer reads without a scheme, whereas the number in the next row, dialled without
        // one, reads with "sip:" in front.
        QTest::newRow("a stranger's chat address") << "stranger@elsewhere.example"
                                                   << "stranger@elsewhere.example";
        QTest::newRow("a number nobody has") << "+15550199777"
                                             << "sip:+15550199777";
    }

    void targetTexts()
    {
        QFETCH(QString, peer);
        QFETCH(QString, text);
        CommunicationSession* own = call(address("ines.carvalho"), true);
        CommunicationSession* target = call(peer, true);
        QVERIFY(own && target);
        QObject parent;
        const QList<QAction*> actions
            = actionsOf(own)->getSessionActions(own, MenuActions::ActionTransferCall, &parent);
        QCOMPARE(texts(actions), QStringList{text});
    }

    // The room is a chat and not a connected call, so the test asks the kind that lists every
    // session. The entry shows the general group text, not the room's name "Planning".
    void groupSessionReadsAsGroup()
    {
        CommunicationSession* own = call(address("ines.carvalho"), true);
        QVERIFY(own);
        CommunicationSession* room = comms()->simulateIncomingRoomChat(QStringLiteral("room@rooms.demo.example"),
            QStringLiteral("Planning"), address("yuki.tanaka"), QStringLiteral("hello"));
        QVERIFY(room && room->isGroup());
        QObject parent;
        const QList<QAction*> actions
            = actionsOf(own)->getSessionActions(own, MenuActions::ActionEndCommunications, &parent);
        QCOMPARE(texts(actions), (QStringList{"Ines Carvalho", "Group Communications"}));
    }

    // The menus as the popup of a call shows them: held by the Transfer to and Conference with
    // entries, or flat; the transfer only where the service allows transfers; no New conference
    // while another call is a conference of its own.
    void transferConferenceMenus_data()
    {
        QTest::addColumn<bool>("transferAllowed");
        QTest::addColumn<bool>("otherConference");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("asSubmenu");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("firstSubmenu");
        // Type -1 asks for both kinds at once, while an action type asks for that kind alone.
        QTest::newRow("both as submenus")
            << true << false << -1 << true << QStringList{"Transfer to", "Conference with"}
            << QStringList{"Kwame Asante", "New"};
        // The first entry is now the conference one, so firstSubmenu describes that menu here.
        QTest::newRow("no transfers") << false << false << -1 << true << QStringList{"Conference with"}
                                      << QStringList{"Kwame Asante", "New"};
        // A flat list holds the targets themselves, so there is no submenu to compare and
        // firstSubmenu stays empty.
        QTest::newRow("transfer flat") << true << false << int(MenuActions::ActionTransferCall) << false
                                       << QStringList{"Kwame Asante", "New"} << QStringList();
        QTest::newRow("conference flat") << true << false << int(MenuActions::ActionAddParticipants) << false
                                         << QStringList{"Kwame Asante", "New"} << QStringList();
        // Kwame's call has become a conference and drops out, which leaves Yuki's call as the only
        // entry.
        QTest::newRow("another conference: no New, not a target")
            << true << true << int(MenuActions::ActionAddParticipants) << false << QStringList{"Yuki Tanaka"}
            << QStringList();
    }

    void transferConferenceMenus()
    {
        QFETCH(bool, transferAllowed);
        QFETCH(bool, otherConference);
        QFETCH(int, type);
        QFETCH(bool, asSubmenu);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, firstSubmenu);
        CommunicationSession* own = call(address("ines.carvalho"), true);
        CommunicationSession* kwame = call(address("kwame.asante"), true);
        QVERIFY(own && kwame);
        // Adding Hannah makes Kwame's call a conference. Yuki's call is then a plain target, so
        // the list is not empty and the missing New can be told from a missing menu.
        if (otherConference) {
            kwame->addParticipants(QString(), address("hannah.lindqvist"));
            QVERIFY(kwame->isConference());
            QVERIFY(call(address("yuki.tanaka"), true));
        }
        // Set before the menus are requested, as the entries checked below depend on it.
        setConfig(Config::CallTransfer, transferAllowed);

        QMenu popup;
        const QList<QAction*> actions = actionsOf(own)->getTransferConferenceMenus(&popup, own, type, asSubmenu);
        QCOMPARE(texts(actions), entries);
        if (!firstSubmenu.isEmpty()) {
            QVERIFY(actions.first()->menu());
            QCOMPARE(texts(actions.first()->menu()->actions()), firstSubmenu);
            // The submenu belongs to the popup, so it goes when the popup does.
            QCOMPARE(actions.first()->menu()->parent(), &popup);
        }
    }

    // Without another session each kind offers only New.
    void aloneOnlyNew()
    {
        CommunicationSession* own = call(address("ines.carvalho"), true);
        QVERIFY(own);
        QMenu popup;
        const QList<QAction*> actions = actionsOf(own)->getTransferConferenceMenus(&popup, own, -1, true);
        QCOMPARE(texts(actions), (QStringList{"Transfer to", "Conference with"}));
        // Both holders still get a submenu, with New as its single entry and no target before it.
        for (const QAction* holder : actions)
            QCOMPARE(texts(holder->menu()->actions()), QStringList{"New"});
    }

    // An executive call goes to the executive's team: the executive first, then the others in
    // the model's order; separators only in a menu.
    void executiveTeam_data()
    {
        QTest::addColumn<bool>("inMenu");
        QTest::addColumn<QStringList>("entries");
        // One separator sets the executive apart from the team and another closes the team. The
        // same three names without separators make up the next row.
        QTest::newRow("in a menu") << true << QStringList{"Rafael Moreno", "-", "Arjun Mehta", "Mei Chen", "-"};
        QTest::newRow("in a list") << false << QStringList{"Rafael Moreno", "Arjun Mehta", "Mei Chen"};
    }

    void executiveTeam()
    {
        QFETCH(bool, inMenu);
        QFETCH(QStringList, entries);
        // Rafael is flagged last but expected first, so the result cannot simply follow the order
        // in which the flags were set.
        const QStringList team{"arjun.mehta", "mei.chen", "rafael.moreno"};
        for (const QString& name : team)
            setExecutive(name, true);
        CommunicationSession* own = call(address("ines.carvalho"), true);
        QVERIFY(own);
        // Marks the call as made for Rafael, which turns the targets from other sessions into his
        // team.
        own->getCall()->setExecutiveCall(ZQ::Sip::Uri::parse(QStringLiteral("sip:") + address("rafael.moreno")));

        QMenu menu;
        QObject plain;
        // The kind of parent is what differs between the rows: a QMenu gets separators, a plain
        // QObject does not.
        QObject* parent = inMenu ? static_cast<QObject*>(&menu) : &plain;
        const QList<QAction*> actions = actionsOf(own)->getSessionActions(own, MenuActions::ActionTransferCall, parent);
        // The flags are cleared before the comparisons, because a failed QCOMPARE returns at once
        // and would leave the executives set for later tests.
        for (const QString& name : team)
            setExecutive(name, false);
        QCOMPARE(texts(actions), entries);
        // Team entries carry the member's callable address as data, where session targets carry a
        // number.
        QCOMPARE(actions.first()->data().toString(), person("rafael.moreno")->callableAddress());
    }

    // Picking a team member hands the call to that member; picking the executive pushes it back.
    void executiveTeamPicks_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("transferredTo");
        QTest::addColumn<QStringList>("pushedTo");
        // The expected columns exclude each other: a member gives a transfer target and no push,
        // while the executive gives a push and an empty target.
        QTest::newRow("a team member") << "mei.chen" << address("mei.chen") << QStringList();
        QTest::newRow("the executive") << "rafael.moreno" << QString() << QStringList{address("rafael.moreno")};
    }

    void executiveTeamPicks()
    {
        QFETCH(QString, picked);
        QFETCH(QString, transferredTo);
        QFETCH(QStringList, pushedTo);
        const QStringList team{"mei.chen", "rafael.moreno"};
        for (const QString& name : team)
            setExecutive(name, true);
        QPointer<CommunicationSession> own = call(address("ines.carvalho"), true);
        QVERIFY(own);
        own->getCall()->setExecutiveCall(ZQ::Sip::Uri::parse(QStringLiteral("sip:") + address("rafael.moreno")));
        QPointer<CallBase> ownCall = own->getCall().data();
        QString reported;
        QObject listening;
        connect(ownCall.data(), &CallBase::callStateChanged, &listening,
            [&reported, own](Orq::MediaEngine::CallBase*, int state) {
                if (state == CallBase::Ended && own)
                    reported = own->lastTransferTarget();
            });
        // The list of pushed calls may already hold entries, so its length is noted and only what
        // comes after it is compared.
        const QStringList pushedBefore = executives()->pushedCalls();

        QObject parent;
        const QList<QAction*> actions
            = actionsOf(own)->getSessionActions(own, MenuActions::ActionTransferCall, &parent);
        // The actions already exist, so the flags can be cleared here, ahead of the checks that
        // might return early.
        for (const QString& name : team)
            setExecutive(name, false);
        QAction* target = nullptr;
        for (QAction* action : actions) {
            // Matches by the address in the data rather than by text, so the row needs only the
            // account name.
            if (action->data().toString() == person(picked)->callableAddress())
                target = action;
        }
        QVERIFY(target);
        target->trigger();

        // The own call ends in both rows, whether it is transferred or pushed back.
        QTRY_VERIFY(!ownCall || ownCall->getCallState() == CallBase::Ended);
        QCOMPARE(reported, transferredTo);
        // If two calls had been pushed before, mid(2) leaves only those pushed by this pick.
        QCOMPARE(executives()->pushedCalls().mid(pushedBefore.size()), pushedTo);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestTargetMenus)
#include "tst_targetmenus.moc"
