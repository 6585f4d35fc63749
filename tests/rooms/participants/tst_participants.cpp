// The participants and call control of one session's UI object: the sorted participant list of a
// conference, the moderator's menus on it, the three contact pickers of a call, the transfer
// button, the recording icons and the moderator's error texts.
#include "testmain.h"

#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/Comms/communication_session_ui_data.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/CommsSessionParticipantsSort.h>
#include <Orq/Models/Helper.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::Data::CommsSessionParticipant;
using Orq::MediaEngine::CallBase;
using Utils::CommunicationSessionUiData;
using MenuActions = Utils::Actions::CommunicationsWindowMenuActions;

namespace {

// The first address is the one who rings in connectedCall(). The other two enter when a test adds
// them, so expected lists in join order read peer, second, third.
const QString KPeer = QStringLiteral("peer.one@demo.quorvandel.example");
const QString KSecond = QStringLiteral("peer.two@demo.quorvandel.example");
const QString KThird = QStringLiteral("peer.three@demo.quorvandel.example");

// A connected call of the simulated service and its UI object.
struct Fixture
{
    // A map passed here replaces the default instead of adding to it: a test that gives just
    // CallRecording runs without ConferenceModeration set.
    explicit Fixture(const QMap<int, bool>& values = {{Config::ConferenceModeration, true}})
    {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            config.setValue(it.key(), it.value());
        // The configuration is filled and handed over before a session exists, so whatever
        // connectedCall() builds later already meets the final values.
        manager.setConfiguration(&config);
        // With -1 the people called in do not answer by themselves. They stay in the Joining state
        // until a test calls joinCall(), which is what makes that state observable without a race.
        manager.commsSessionController()->setPeerAnswerDelay(-1);
    }

    // Rings, answers and wraps the call, in that order. The record mode, myRoom and owner reach
    // the session before its UI object is built, so a test must set f.myRoom and f.owner before it
    // calls this. The returned pointer stays owned by uiData and ends with the fixture or with a
    // second call of this method.
    CommunicationSessionUiData* connectedCall(int recordMode = 0)
    {
        session = manager.commsSessionController()->simulateIncomingCall(KPeer);
        session->setCallRecordMode(recordMode);
        session->setMyRoomSession(myRoom);
        session->setSessionOwner(owner);
        session->getCall()->answer();
        uiData.reset(new CommunicationSessionUiData(session, nullptr, &manager, nullptr, nullptr));
        uiData->activateCall();
        return uiData.get();
    }

    // The call grown into a conference with the others, who have all answered.
    void conference(const QStringList& others)
    {
        // Needs connectedCall() first, since both uiData and session are empty before it. Each
        // person answers before the next is added. QVERIFY returns from this helper alone: after a
        // failed join the test is marked as failed, but its remaining lines still run.
        for (const QString& other : others) {
            uiData->addParticipant(other, -1);
            QVERIFY(participants()->joinCall(other));
        }
    }

    Orq::Models::CommsSessionParticipants* participants() const { return session->getParticipants(); }
    // Null when nobody with this address is in the list, for example after they have left. A
    // pointer taken earlier should not be used past that point; ask again by address.
    CommsSessionParticipant* participant(const QString& address) const { return participants()->find(address); }
    CallBase* call() const { return session->getCall().data(); }

    // The names the list shows, in its order.
    QStringList shownNames() const
    {
        // Reads the model that the UI object offers, so the order is the sorted one on screen.
        // participants() has the unsorted list below it.
        QStringList names;
        const QAbstractItemModel* model = uiData->getParticipantsModel();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data(Orq::Models::CommsSessionParticipants::DisplayNameRole).toString();
        return names;
    }

    Orq::Sessions::SessionManagerBase manager{QStringLiteral("alice")};
    Orq::Configuration::Config config;
    // What the session is to the user, as the service says when it opens.
    bool myRoom = false;
    bool owner = false;
    // The fixture does not own the session, it only watches it: the pointer turns null if the
    // session is deleted elsewhere.
    QPointer<CommunicationSession> session;
    // Declared last and so destroyed first, while the manager that was passed to its constructor
    // still exists. Keep it below the manager.
    std::unique_ptr<CommunicationSessionUiData> uiData;
};

// Flattens a menu into strings that one QCOMPARE can check for wording, order and enabled state
// together. Separators are left out, and a disabled entry gets a suffix, as in "Private Group Chat
// (disabled)". A null menu gives the same empty list as a menu without entries, so tests that care
// check the pointer first.
QStringList texts(const QMenu* menu)
{
    QStringList result;
    if (!menu)
        return result;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            result << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    }
    return result;
}

// Matches the plain text of the action, without the suffix that texts() adds, so a disabled entry
// is found too. Gives null if no entry has this text; the menu itself must not be null.
QAction* entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// Qt Test pairs the slots by name: name_data() fills a table, then name() runs once per row and
// reads its columns with QFETCH. The class has no fields, so nothing carries over from one row or
// test to the next; a test that needs a call builds its own Fixture.
class TestParticipants : public QObject
{
    Q_OBJECT

private slots:
    void addParticipantMakesConference_data();
    void addParticipantMakesConference();
    void listFollowsConference();
    void listSortsByPrimaryField();
    void participantMenu_data();
    void participantMenu();
    void menuEntriesAct_data();
    void menuEntriesAct();
    void muteEntryFollowsParticipant();
    void ownRowMenu();
    void webcollabIsGuarded();
    void meetMeError_data();
    void meetMeError();
    void meetMeErrorOnlyForOwnRoom_data();
    void meetMeErrorOnlyForOwnRoom();
    void dismissWording_data();
    void dismissWording();
    void overlays_data();
    void overlays();
    void transferButton_data();
    void transferButton();
    void transferCallTo();
    void recordIcon_data();
    void recordIcon();
    void recordSubMenu();
};

// Adding someone to a connected call turns it into a conference that lists the party of the call
// so far, already in, and the added person, joining.
void TestParticipants::addParticipantMakesConference_data()
{
    QTest::addColumn<QString>("uri");
    QTest::newRow("one address") << KSecond;
    // This address is already the other party of the call, so the row takes the early return in
    // the test instead of the conference checks.
    QTest::newRow("the peer again adds nobody") << KPeer;
}

void TestParticipants::addParticipantMakesConference()
{
    QFETCH(QString, uri);
    Fixture f;
    f.connectedCall();
    QSignalSpy closed(f.uiData.get(), &CommunicationSessionUiData::addParticipantsVisibleChanged);
    // Opened by hand so that the later check can show that addParticipant() itself closes the
    // picker.
    f.uiData->setAddParticipantsVisible(true);
    f.uiData->addParticipant(uri, -1);
    // Adding the present party again must leave a plain call: no conference, and an empty list,
    // because a call between two people lists nobody.
    if (uri == KPeer) {
        QVERIFY(!f.call()->isConferenceCall());
        QCOMPARE(f.participants()->rowCount(), 0);
        return;
    }
    QVERIFY(f.call()->isConferenceCall());
    QVERIFY(f.session->isGroup());
    QVERIFY2(!f.uiData->isAddParticipantsVisible(), "the picker closes once someone is added");
    // The peer and the added person. The user has no row of their own in this model.
    QCOMPARE(f.participants()->rowCount(), 2);
    CommsSessionParticipant* peer = f.participant(KPeer);
    CommsSessionParticipant* added = f.participant(uri);
    QVERIFY(peer && added);
    // Joining is a bit in the call state, set on top of being in the call. Both people therefore
    // pass isInCall(), and the bit alone tells the one still being called from the one who has
    // answered.
    QVERIFY(peer->isInCall() && !(peer->getParticipantCallState() & CommsSessionParticipant::Joining));
    QVERIFY(added->isInCall() && (added->getParticipantCallState() & CommsSessionParticipant::Joining));
    QVERIFY2(f.uiData->participantMenuActions()->meetMeVekActionsHandler(), "the user moderates the conference");
}

// Joining, muting, speaking and leaving reach the list's rows with the roles that changed.
void TestParticipants::listFollowsConference()
{
    Fixture f;
    f.connectedCall();
    // Added without the joinCall() that conference() would make, so that the Joining role can be
    // seen before it goes.
    f.uiData->addParticipant(KSecond, -1);
    const QAbstractItemModel* model = f.uiData->getParticipantsModel();
    // Looks the row up by address at each use, because the sorted model may move a row when its
    // data changes. Gives -1 once the address is no longer listed.
    const auto rowOf = [model](const QString& address) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(Orq::Models::CommsSessionParticipants::AddressRole).toString() == address)
                return row;
        }
        return -1;
    };
    const auto role = [&](int role) { return model->index(rowOf(KSecond), 0).data(role).toBool(); };
    using Roles = Orq::Models::CommsSessionParticipants;
    QVERIFY(role(Roles::JoiningRole));
    // Both spies start after the person was added, so they count just the three changes that
    // follow: joining, speaking and muting.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy updated(f.session.data(), &CommunicationSession::participantUpdated);
    QVERIFY(f.participants()->joinCall(KSecond));
    QVERIFY(!role(Roles::JoiningRole));
    QVERIFY(f.participants()->setSpeaking(KSecond, true));
    QVERIFY(role(Roles::SpeakingRole));
    QVERIFY(f.participants()->setMuted(KSecond, true));
    QVERIFY2(role(Roles::MutedRole) && !role(Roles::SpeakingRole), "a muted participant is not heard");
    // Three changes, three signals. Muting sets one role and clears another, yet it is announced
    // once: a fourth signal here would mean that the two roles are reported apart.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(updated.count(), 3);
    QVERIFY(f.participants()->leaveCall(KSecond, CommsSessionParticipant::LeftByThemselves));
    QCOMPARE(rowOf(KSecond), -1);
    // The peer stays listed alone. A conference that shrinks to one other person does not go back
    // to the empty list of a plain call.
    QCOMPARE(model->rowCount(), 1);
}

void TestParticipants::listSortsByPrimaryField()
{
    Fixture f;
    f.connectedCall();
    f.conference({KSecond, KThird});
    // The names are picked so that the two orders are exact opposites: by last name Adams, Moss,
    // Young, by first name Amy, Bea, Zoe. A sort on the wrong field cannot pass by chance.
    f.participants()->renameParticipant(KPeer, QStringLiteral("Zoe Adams"));
    f.participants()->renameParticipant(KSecond, QStringLiteral("Amy Young"));
    f.participants()->renameParticipant(KThird, QStringLiteral("Bea Moss"));
    // The contact list sorts by last name unless the user chose otherwise.
    QCOMPARE(f.shownNames(), (QStringList{"Zoe Adams", "Bea Moss", "Amy Young"}));
    // A second sorter over the same source list, so that its field can change without touching the
    // order that shownNames() reads.
    Orq::Models::CommsSessionParticipantsSort byFirstName(Orq::Models::Helper::SortByLastName, false, false);
    byFirstName.setSourceModel(f.participants());
    byFirstName.sort(0);
    // Changed after sort(0), when the rows already stand in last name order. The new order must
    // therefore come from this call alone.
    byFirstName.changePrimarySortField(Orq::Models::Helper::SortByFirstName);
    QStringList names;
    for (int row = 0; row < byFirstName.rowCount(); ++row)
        names << byFirstName.index(row, 0).data(Orq::Models::CommsSessionParticipants::DisplayNameRole).toString();
    QCOMPARE(names, (QStringList{"Amy Young", "Bea Moss", "Zoe Adams"}));
    // A new name takes its place at once.
    f.participants()->renameParticipant(KSecond, QStringLiteral("Yan Young"));
    // Young still sorts after Moss, so the new first name changes the text of the row and not its
    // place.
    QCOMPARE(f.shownNames(), (QStringList{"Zoe Adams", "Bea Moss", "Yan Young"}));
    f.participants()->renameParticipant(KSecond, QStringLiteral("Yan Aalto"));
    // Now the last name decides: Aalto comes before Adams at the second letter, and the row moves
    // from the end to the front.
    QCOMPARE(f.shownNames(), (QStringList{"Yan Aalto", "Zoe Adams", "Bea Moss"}));
}

// The menu of one or more participant rows, by who the user is in the conference.
void TestParticipants::participantMenu_data()
{
    // One selected person gets a single mute entry that names the next step, Mute or Unmute.
    // Several get the pair Mute All and Unmute All, since their states may differ. Without the
    // moderation setting just the dismiss entry is left, and a user who is not the moderator gets
    // a menu with no entries.
    QTest::addColumn<bool>("moderation");
    QTest::addColumn<bool>("moderator");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<QStringList>("expected");

    const QStringList one{KSecond};
    QTest::newRow("moderator, one") << true << true << one << false << QStringList{"Dismiss from Chat", "Mute"};
    QTest::newRow("moderator, one muted") << true << true << one << true << QStringList{"Dismiss from Chat", "Unmute"};
    QTest::newRow("moderator, two") << true << true << QStringList{KSecond, KThird} << false
                                    << QStringList{"Dismiss from Chat", "Mute All", "Unmute All",
                                           "Private Group Chat (disabled)"};
    QTest::newRow("moderation off") << false << true << one << false << QStringList{"Dismiss from Chat"};
    QTest::newRow("not the moderator") << true << false << one << false << QStringList();
}

void TestParticipants::participantMenu()
{
    QFETCH(bool, moderation);
    QFETCH(bool, moderator);
    QFETCH(QStringList, selected);
    QFETCH(bool, muted);
    QFETCH(QStringList, expected);
    Fixture f({{Config::ConferenceModeration, moderation}});
    f.connectedCall();
    f.conference({KSecond, KThird});
    // The user who grows a call into a conference moderates it, so the moderator rows need no
    // setup. The other case is made by lowering the user to Member, after the conference exists
    // and before the menu is built.
    if (!moderator)
        f.participants()->setOwnAffiliation(CommsSessionParticipant::Member);
    if (muted)
        QVERIFY(f.participants()->setMuted(KSecond, true));
    QList<CommsSessionParticipant*> participants;
    for (const QString& address : selected)
        participants << f.participant(address);
    // The menu is built last, since its entries depend on the affiliation and the mute state set
    // above. It is declared after the fixture and so deleted before it, while the participants it
    // refers to still exist.
    std::unique_ptr<QMenu> menu(f.uiData->participantMenuActions()->createParticipantMenu(f.session, participants));
    QVERIFY(menu);
    QCOMPARE(texts(menu.get()), expected);
}

// What the moderator's entries do to the conference.
void TestParticipants::menuEntriesAct_data()
{
    QTest::addColumn<QString>("text");
    // The addresses still in the conference afterwards, in the order they came in; mutedAfter is
    // the part of them that is muted.
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("mutedAfter");
    QTest::newRow("mute") << "Mute" << QStringList{KPeer, KSecond, KThird} << QStringList{KSecond};
    QTest::newRow("dismiss") << "Dismiss from Chat" << QStringList{KPeer, KThird} << QStringList();
    // The test selects the second and third person here, yet the peer is expected to be muted as
    // well: this entry acts on the whole conference and not on the selection.
    QTest::newRow("mute all") << "Mute All" << QStringList{KPeer, KSecond, KThird}
                              << QStringList{KPeer, KSecond, KThird};
}

void TestParticipants::menuEntriesAct()
{
    QFETCH(QString, text);
    QFETCH(QStringList, left);
    QFETCH(QStringList, mutedAfter);
    Fixture f;
    f.connectedCall();
    f.conference({KSecond, KThird});
    QList<CommsSessionParticipant*> selected{f.participant(KSecond)};
    // Mute All is offered from two selected people on, so this row needs a second one to find its
    // entry at all.
    if (text == "Mute All")
        selected << f.participant(KThird);
    std::unique_ptr<QMenu> menu(f.uiData->participantMenuActions()->createParticipantMenu(f.session, selected));
    QAction* action = entry(menu.get(), text);
    QVERIFY2(action, qPrintable(texts(menu.get()).join(", ")));
    // The result is read straight after the trigger, without waiting: the simulated service
    // carries the request out within the call.
    action->trigger();
    QStringList present;
    QStringList muted;
    // Goes through the participant list itself and not the sorted model, so the expected lists do
    // not depend on display names.
    for (const CommsSessionParticipant* participant : f.participants()->getParticipants()) {
        present << participant->address();
        if (participant->isMuted())
            muted << participant->address();
    }
    QCOMPARE(present, left);
    QCOMPARE(muted, mutedAfter);
}

// An open menu's mute entry says what it will do now, and goes when its participant leaves the call.
void TestParticipants::muteEntryFollowsParticipant()
{
    Fixture f;
    f.connectedCall();
    f.conference({KSecond, KThird});
    // The menu of one participant goes with them.
    QPointer<QMenu> menu
        = f.uiData->participantMenuActions()->createParticipantMenu(f.session, {f.participant(KSecond)});
    // Held in a QPointer and not in a unique_ptr as in the other tests, because this menu deletes
    // itself when its participant leaves. An owning pointer would delete it a second time.
    QVERIFY(menu);
    // The action is kept from here on, since looking it up by text would fail as soon as the text
    // turns to "Unmute".
    QPointer<QAction> mute = entry(menu, QStringLiteral("Mute"));
    QVERIFY(mute);
    QVERIFY(f.participants()->setMuted(KSecond, true));
    QCOMPARE(mute->text(), QStringLiteral("Unmute"));
    // The entry acts by the state it shows now. It was created as Mute, but this trigger has to
    // unmute.
    mute->trigger();
    QVERIFY(!f.participant(KSecond)->isMuted());
    QCOMPARE(mute->text(), QStringLiteral("Mute"));
    QVERIFY(f.participants()->leaveCall(KSecond, CommsSessionParticipant::LeftByThemselves));
    // The deletion may wait for the event loop, which QTRY_VERIFY keeps running while it checks. A
    // plain QVERIFY could look too early.
    QTRY_VERIFY(mute.isNull());
    QTRY_VERIFY(menu.isNull());
}

void TestParticipants::ownRowMenu()
{
    Fixture f;
    f.connectedCall();
    QMenu empty;
    // A call between two people gives the own row nothing to moderate. The entries are chosen when
    // this method is called, so the filled menu below is made after the conference exists.
    f.uiData->participantMenuActions()->addOwnParticipantMenuActions(&empty, f.session);
    QCOMPARE(texts(&empty), QStringList());
    f.conference({KSecond});
    QMenu menu;
    f.uiData->participantMenuActions()->addOwnParticipantMenuActions(&menu, f.session);
    QCOMPARE(texts(&menu), (QStringList{"Lock Audio Conference", "Mute All", "Unmute All", "Dismiss All from Chat"}));
    entry(&menu, QStringLiteral("Dismiss All from Chat"))->trigger();
    // Dismiss All also takes out the peer of the original call, unlike a single participant
    // leaving, which keeps the others listed.
    QCOMPARE(f.participants()->rowCount(), 0);
}

// An entry keeps the session's collaboration guarded: once it is gone the entry reads null.
void TestParticipants::webcollabIsGuarded()
{
    using Actions = Utils::Actions::ParticipantMenuActions;
    // A plain QObject is enough, because just its lifetime matters. It has no parent, so that the
    // test can delete it midway.
    auto* webcollab = new QObject;
    QAction entry(nullptr);
    // The property holds a guarded reference and not the bare pointer. A bare pointer in the
    // QVariant would still read as set after the delete below, and an entry triggered late would
    // use a dead object.
    entry.setProperty("webcollab", Actions::webcollabProperty(webcollab));
    QCOMPARE(Actions::webcollabFromProperty(entry.property("webcollab")), webcollab);
    delete webcollab;
    QCOMPARE(Actions::webcollabFromProperty(entry.property("webcollab")), static_cast<QObject*>(nullptr));
    // An action that was never given the property returns an invalid QVariant, which must read as
    // null too.
    QCOMPARE(Actions::webcollabFromProperty(QVariant()), static_cast<QObject*>(nullptr));
}

void TestParticipants::meetMeError_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("dismiss") << 0 << "Dismiss participant failed";
    QTest::newRow("lock") << 1 << "Lock conference failed";
    QTest::newRow("unlock") << 2 << "Unlock conference failed";
    QTest::newRow("mute") << 3 << "Mute participant failed";
    QTest::newRow("unmute") << 4 << "Unmute participant failed";
    // A code without a text of its own gives an empty string. The request still counts as refused,
    // so the test expects the same single signal as for the known codes.
    QTest::newRow("unknown") << 9 << QString();
}

// A moderator request the service refuses in the user's own My Room shows its text until the next error.
void TestParticipants::meetMeError()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    Fixture f;
    // Both flags are needed for a refusal to be reported here, and they must be set before
    // connectedCall() copies them to the session.
    f.myRoom = true;
    f.owner = true;
    f.connectedCall();
    QCOMPARE(f.uiData->getMeetMeError(), QString());
    f.conference({KSecond});
    QSignalSpy changed(f.uiData.get(), &CommunicationSessionUiData::meetMeErrorChanged);
    Orq::MyRoom::MeetMeVekActionsHandler* handler = f.participants()->getMeetMeVekActionsHandler();
    QVERIFY(handler);
    // Arms the handler to refuse the next request with this code, so it has to come directly
    // before the one request under test.
    handler->failNextRequest(code);
    f.uiData->participantMenuActions()->muteParticipant(QVariant::fromValue<QObject*>(f.participant(KSecond)));
    // Announced once in each row, even for the unknown code, where the text is empty before and
    // after. The signal tells of an error that came in, not of a text that differs.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.uiData->getMeetMeError(), text);
    QVERIFY2(!f.participant(KSecond)->isMuted(), "a refused request changes nothing");
}

// The dismiss entries name where people go from by the kind of group session; a room's mute-all
// veto takes the mute entries away except in a meeting of the video conference server.
void TestParticipants::dismissWording_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("sharing");
    QTest::addColumn<bool>("vetoed");
    QTest::addColumn<QStringList>("ownRow");
    QTest::addColumn<QStringList>("oneRow");
    // The pair that stands before the dismiss entry in the own row's menu. Rows where the veto
    // applies leave it out.
    const QStringList mute{"Mute All", "Unmute All"};
    // clang-format off
    QTest::newRow("group chat")             << "chat"   << false << false << mute + QStringList{"Dismiss All from Chat"}           << QStringList{"Dismiss from Chat", "Mute", "Promote to Moderator"};
    // Sharing changes the wording of the group chat alone. My Room and the meeting server say
    // plain "Dismiss" with or without it.
    QTest::newRow("group chat, sharing")    << "chat"   << true  << false << mute + QStringList{"Dismiss All from Chat and Share"} << QStringList{"Dismiss from Chat and Share", "Mute", "Promote to Moderator"};
    // The veto also takes the single Mute from the one-person menu, while promoting stays
    // possible.
    QTest::newRow("group chat, veto")       << "chat"   << false << true  << QStringList{"Dismiss All from Chat"}                 << QStringList{"Dismiss from Chat", "Promote to Moderator"};
    // My Room offers no "Promote to Moderator", whatever the other columns say.
    QTest::newRow("My Room")                << "myroom" << false << false << mute + QStringList{"Dismiss All"}                     << QStringList{"Dismiss", "Mute"};
    QTest::newRow("My Room, sharing")       << "myroom" << true  << false << mute + QStringList{"Dismiss All"}                     << QStringList{"Dismiss", "Mute"};
    QTest::newRow("My Room, veto")          << "myroom" << false << true  << QStringList{"Dismiss All"}                           << QStringList{"Dismiss"};
    QTest::newRow("meeting server")         << "ojt"    << false << false << mute + QStringList{"Dismiss All"}                     << QStringList{"Dismiss", "Mute", "Promote to Moderator"};
    QTest::newRow("meeting server, sharing") << "ojt"   << true  << false << mute + QStringList{"Dismiss All"}                     << QStringList{"Dismiss", "Mute", "Promote to Moderator"};
    QTest::newRow("meeting server, veto")   << "ojt"    << false << true  << mute + QStringList{"Dismiss All"}                     << QStringList{"Dismiss", "Mute", "Promote to Moderator"};
    // clang-format on
}

void TestParticipants::dismissWording()
{
    QFETCH(QString, kind);
    QFETCH(bool, sharing);
    QFETCH(bool, vetoed);
    QFETCH(QStringList, ownRow);
    QFETCH(QStringList, oneRow);
    Fixture f;
    const uint state = CommunicationSession::Chat | CommunicationSession::Call | CommunicationSession::Group;
    // Passed to the session and to the menu actions. It is declared before the actions object, so
    // it outlives it at the end of the test.
    QObject owner;
    // The meeting server has a session class of its own, while My Room is the common class with a
    // flag set below. The sessions are built directly because connectedCall() yields just one
    // kind; the fixture only lends its manager here.
    CommunicationSession* session = kind == QLatin1String("ojt")
        ? new Orq::Controllers::OjtCommunicationSession(state, &owner)
        : new CommunicationSession(state, &owner);
    session->setMyRoomSession(kind == QLatin1String("myroom"));
    session->getChat()->setMuteAllVetoed(vetoed);
    // A collaboration counts as sharing through its state, so it is set to Presenting before the
    // session gets it.
    if (sharing) {
        auto* share = new Orq::Webcollab::WebcollabNew;
        share->setState(Orq::Webcollab::WebcollabNew::Presenting);
        session->setWebCollab(share);
    }
    Orq::Models::CommsSessionParticipants* people = session->getParticipants();
    people->addCallParticipants({KSecond});
    // No call was grown into a conference here to make the user a moderator, so the right to
    // moderate is given by hand.
    people->setOwnAffiliation(CommsSessionParticipant::RoomOwner);
    Utils::Actions::ParticipantMenuActions actions(&f.manager, nullptr, &owner);
    // There is no UI object in this test to connect the actions to a participant list, so this is
    // done before a menu is built.
    actions.setParticipants(people);

    QMenu own;
    actions.addOwnParticipantMenuActions(&own, session);
    // My Room's invitations follow what is compared here.
    const QStringList shown = texts(&own);
    // Compares as many entries as the row expects, because My Room adds more after them. For the
    // other kinds the size check below turns this into a full comparison.
    QCOMPARE(shown.mid(0, ownRow.size()), ownRow);
    if (kind != QLatin1String("myroom"))
        QCOMPARE(shown.size(), ownRow.size());
    CommsSessionParticipant* second = people->find(KSecond);
    second->setState(CommsSessionParticipant::Chat | CommsSessionParticipant::Call);
    std::unique_ptr<QMenu> one(actions.createParticipantMenu(session, {second}));
    QVERIFY(one);
    QCOMPARE(texts(one.get()), oneRow);
}

// Only the user's own room, or a session the user owns where owners moderate, reports refused
// moderator requests; elsewhere the refusal stays the service's.
void TestParticipants::meetMeErrorOnlyForOwnRoom_data()
{
    QTest::addColumn<bool>("myRoom");
    QTest::addColumn<bool>("owner");
    QTest::addColumn<bool>("ownersModerate");
    // In these rows a refusal is reported when the user is the owner and either the session is My
    // Room or owners moderate. For example, owned with owners not moderating is false, and owned
    // with owners moderating is true.
    QTest::addColumn<bool>("reported");
    // clang-format off
    QTest::newRow("own My Room")                 << true  << true  << false << true;
    QTest::newRow("another's My Room")           << true  << false << false << false;
    QTest::newRow("conference call")             << false << false << false << false;
    QTest::newRow("owned, owners do not moderate") << false << true << false << false;
    QTest::newRow("owned, owners moderate")      << false << true  << true  << true;
    QTest::newRow("not owned, owners moderate")  << false << false << true  << false;
    // clang-format on
}

void TestParticipants::meetMeErrorOnlyForOwnRoom()
{
    QFETCH(bool, myRoom);
    QFETCH(bool, owner);
    QFETCH(bool, ownersModerate);
    QFETCH(bool, reported);
    // The ownersModerate column is carried by the MyRoomPinsPrivate setting. It must be in the
    // map, since it is read from the configuration given at construction.
    Fixture f({{Config::ConferenceModeration, true}, {Config::MyRoomPinsPrivate, ownersModerate}});
    f.myRoom = myRoom;
    f.owner = owner;
    f.connectedCall();
    f.conference({KSecond});
    QSignalSpy changed(f.uiData.get(), &CommunicationSessionUiData::meetMeErrorChanged);
    f.participants()->getMeetMeVekActionsHandler()->failNextRequest(Orq::MyRoom::MuteParticipantFailed);
    f.uiData->participantMenuActions()->muteParticipant(QVariant::fromValue<QObject*>(f.participant(KSecond)));
    // An unreported refusal leaves no trace in the UI object: neither the signal nor a text.
    // Checking both tells it from an unknown code in the own room, which has no text but does
    // signal.
    QCOMPARE(changed.count(), reported ? 1 : 0);
    QCOMPARE(f.uiData->getMeetMeError(), reported ? QStringLiteral("Mute participant failed") : QString());
}

// The three pickers of a call: opening one closes the others; setting the current value is silent.
void TestParticipants::overlays_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("open");
    // The visibility signals of the three pickers added up for the second step. Switching gives 2,
    // one closing and one opening; closing alone gives 1; opening what is already open gives 0.
    QTest::addColumn<int>("announced");

    QTest::newRow("add, then transfer") << "add"
                                        << "transfer"
                                        << "transfer" << 2;
    QTest::newRow("park, then transfer") << "park"
                                         << "transfer"
                                         << "transfer" << 2;
    QTest::newRow("transfer, then park") << "transfer"
                                         << "park"
                                         << "park" << 2;
    QTest::newRow("transfer, then add") << "transfer"
                                        << "add"
                                        << "add" << 2;
    QTest::newRow("park again") << "park"
                                << "park"
                                << "park" << 0;
    // The empty name matches none of the three pickers, so the test demands that each of them is
    // hidden.
    QTest::newRow("park, then close all") << "park"
                                          << "close"
                                          << "" << 1;
}

void TestParticipants::overlays()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, open);
    QFETCH(int, announced);
    Fixture f;
    CommunicationSessionUiData* ui = f.connectedCall();
    // Uses the same calls as the menu entries instead of the setters, so the rule that one picker
    // closes the others is tested from where the user starts. Any other word, such as "close",
    // closes the list.
    const auto show = [ui](const QString& which) {
        if (which == "add")
            ui->addParticipantsTriggered();
        else if (which == "transfer")
            ui->transferCallTriggered();
        else if (which == "park")
            ui->callParkTriggered();
        else
            ui->closeContactList();
    };
    // Done before the spies exist, so the signals of the first picker opening are not counted.
    show(first);
    QSignalSpy add(ui, &CommunicationSessionUiData::addParticipantsVisibleChanged);
    QSignalSpy transfer(ui, &CommunicationSessionUiData::callTransferVisibleChanged);
    QSignalSpy park(ui, &CommunicationSessionUiData::callParkVisibleChanged);
    show(second);
    QCOMPARE(ui->isAddParticipantsVisible(), open == "add");
    QCOMPARE(ui->isCallTransferVisible(), open == "transfer");
    QCOMPARE(ui->isCallParkVisible(), open == "park");
    QCOMPARE(add.count() + transfer.count() + park.count(), announced);
}

// The transfer button of a consultation call shows while the call is connected or held.
void TestParticipants::transferButton_data()
{
    QTest::addColumn<bool>("associated");
    QTest::addColumn<bool>("hold");
    QTest::addColumn<bool>("visible");
    QTest::newRow("consultation, connected") << true << false << true;
    QTest::newRow("consultation, held") << true << true << true;
    QTest::newRow("no first call") << false << false << false;
}

void TestParticipants::transferButton()
{
    QFETCH(bool, associated);
    QFETCH(bool, hold);
    QFETCH(bool, visible);
    Fixture f;
    CommunicationSessionUiData* ui = f.connectedCall();
    // A plain connected call shows no button under this configuration. What shows further down is
    // therefore due to the associated first call.
    QVERIFY(!ui->isCallTransferButtonVisible());
    f.session->setHasAssociatedFirstCall(associated);
    if (hold)
        QVERIFY(f.call()->hold());
    QCOMPARE(ui->isCallTransferButtonVisible(), visible);
    // Ends the call from the connected as well as the held state, so both rows check that the
    // button goes.
    QVERIFY(f.call()->hangUp());
    QVERIFY2(!ui->isCallTransferButtonVisible(), "an ended call has nothing to transfer");
}

void TestParticipants::transferCallTo()
{
    Fixture f;
    CommunicationSessionUiData* ui = f.connectedCall();
    ui->transferCallTriggered();
    // An empty address is refused without side effects: the call goes on and the picker stays open
    // for another choice.
    QVERIFY(!ui->transferCallTo(QString(), -1));
    QVERIFY(ui->isCallTransferVisible());
    QVERIFY(ui->transferCallTo(KSecond, -1));
    QCOMPARE(f.session->lastTransferTarget(), KSecond);
    // The transfer ends the call on this side at once. The enum is cast because QCOMPARE wants the
    // same type on both sides.
    QCOMPARE(f.call()->getCallState(), int(CallBase::Ended));
    QVERIFY(!ui->isCallTransferVisible());
}

// The record button's icon says what a click does now.
void TestParticipants::recordIcon_data()
{
    // In mode 4 the state picks the icon: 1 gives pause, 2 gives resume, and 0 or an unknown 9
    // gives record. At state -1 the mode decides instead: 3 gives pause and 5 gives record.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("start");
    const QString base = QStringLiteral("qrc:/windows/CommunicationsWindow/advanced_call/");
    QTest::newRow("not recorded") << 5 << -1 << base + "record_call.png";
    QTest::newRow("set up") << 4 << 0 << base + "record_call.png";
    QTest::newRow("records from the start") << 3 << -1 << base + "pause_recording.png";
    QTest::newRow("recording") << 4 << 1 << base + "pause_recording.png";
    QTest::newRow("paused") << 4 << 2 << base + "resume_recording.png";
    QTest::newRow("unknown state") << 4 << 9 << base + "record_call.png";
}

void TestParticipants::recordIcon()
{
    QFETCH(int, mode);
    QFETCH(int, state);
    QFETCH(QString, start);
    Fixture f({{Config::CallRecording, true}});
    CommunicationSessionUiData* ui = f.connectedCall(mode);
    // Set after the UI object was built. The icon is worked out when it is asked for, so the new
    // state counts without a rebuild.
    f.call()->setCallRecordingState(state);
    QAction* record = ui->getMenuActions()->getAction(MenuActions::ActionCallRecordStart);
    QVERIFY(record);
    QCOMPARE(ui->getCallActionIcon(record), start);
    // An action that has nothing to do with recording has no icon of this kind and gives an empty
    // string.
    QCOMPARE(ui->getCallActionIcon(ui->getMenuActions()->getAction(MenuActions::ActionMuteMic)), QString());
}

// With a recording submenu the start entry is reached through it, next to the stop entry.
void TestParticipants::recordSubMenu()
{
    Fixture f({{Config::CallRecording, true}});
    CommunicationSessionUiData* ui = f.connectedCall(5);
    // Null tells the view not to draw the start entry as a button of its own, since the submenu
    // already has it.
    QCOMPARE(ui->getCallMenuAction(MenuActions::ActionCallRecordStart), static_cast<QObject*>(nullptr));
    const QList<QObject*> entries = ui->getCallSubMenu(MenuActions::ActionCallRecordSubmenu);
    QCOMPARE(entries.size(), 2);
    // The submenu hands out the very same action object and not a copy, so a change to it shows in
    // both places.
    QCOMPARE(entries.at(0), ui->getMenuActions()->getAction(MenuActions::ActionCallRecordStart));
    QCOMPARE(ui->getCallActionIcon(entries.at(1)),
        QStringLiteral("qrc:/windows/CommunicationsWindow/advanced_call/stop_recording.png"));
    // An action without a submenu gives an empty list, so a caller can ask for any action without
    // checking first.
    QVERIFY(ui->getCallSubMenu(MenuActions::ActionTransferCall).isEmpty());
    // Start, pause, resume and stop reach the call.
    qobject_cast<QAction*>(entries.at(0))->trigger();
    // One action does both steps by looking at the current state: the first trigger starts the
    // recording, state 1, and the second pauses it, state 2. The stop entry then brings the state
    // back to -1.
    QCOMPARE(f.call()->getCallRecordingState(), 1);
    qobject_cast<QAction*>(entries.at(0))->trigger();
    QCOMPARE(f.call()->getCallRecordingState(), 2);
    qobject_cast<QAction*>(entries.at(1))->trigger();
    QCOMPARE(f.call()->getCallRecordingState(), -1);
}

// QMenu is a widget, so the main made here must have a QApplication running before the first test
// builds a menu.
SOFTPHONE_TEST_MAIN_GUI(TestParticipants)
#include "tst_participants.moc"
