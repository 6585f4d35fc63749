/*
 * Checks how an enabler turns the enabled and visible votes of several objects into one state for
 * its target, and when it announces a change. Table rows describe voters as numbered steps;
 * VotesFixture replays them against a real enabler and records the signals, and the tests compare
 * the recorded state or log with the expected one. Later tests cover AggregationVoter, which
 * passes its own votes to enablers, and one enabler voting on another. Much of the rest concerns
 * lifetimes: a voter, an enabler or a target may end first, and its votes must then stop counting
 * without a call into a destroyed object.
 */
#include "testmain.h"

#include "Utils/Base/aggregation_enabler.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <map>
#include <memory>

using Utils::AggregationEnabler;
using Utils::AggregationVoter;

namespace VoteTest {

// A voter that votes through the enabler's slots, as signal sender.
class Emitter : public QObject
{
    Q_OBJECT
signals:
    // Its bool matches the parameter of the enabler's four slots, so one signal can be connected
    // to whichever slot a step asks for.
    void vote(bool value);
};

// One step of a voting scenario: op is
//   e / v  setEnabledBySender / setVisibleBySender
//   E D V H  the slots setEnabled / setDisabled / setVisible / setHidden, with the voter as sender
//   r  removeVoter      x  destroy the voter
struct Step
{
    char op;
    // A key into VotesFixture::voters, not an index. The object is made when a step first uses the
    // number, and a number used again after 'x' gets a new object.
    int voter;
    // Ignored by 'r' and 'x'; the tables write false there as filler.
    bool value;
};
using Steps = QVector<Step>;

// An enabler on an action, with the state its signals announced and a log of them in order.
// (The action itself is no witness of the enabled state: Qt disables a hidden action.)
class VotesFixture
{
public:
    // The lambdas below capture this, so the fixture has to stay where it was built. With
    // requireAll true one false enabled vote disables; with false one true vote is enough.
    explicit VotesFixture(bool requireAll = true)
        : action(nullptr)
        , enabler(new AggregationEnabler(&action, requireAll))
    {
        // The recorded state follows this signal alone, while disabled() just adds to the log. A
        // bool is formatted as 0 or 1, giving entries such as "enabled:0".
        QObject::connect(enabler, &AggregationEnabler::enabled, [this](bool s) {
            enabledState = s;
            log << QString("enabled:%1").arg(s);
        });
        QObject::connect(
            enabler, &AggregationEnabler::disabled, [this](bool s) { log << QString("disabled:%1").arg(s); });
        QObject::connect(enabler, &AggregationEnabler::visible, [this](bool s) {
            visibleState = s;
            log << QString("visible:%1").arg(s);
        });
        QObject::connect(enabler, &AggregationEnabler::hidden, [this](bool s) { log << QString("hidden:%1").arg(s); });
    }

    // The map access inserts an empty pointer for an unknown number, and the reference lets the
    // next lines fill that same entry. Later steps with the number get the same object back.
    Emitter* voter(int n)
    {
        auto& v = voters[n];
        if (!v)
            v = std::make_unique<Emitter>();
        return v.get();
    }

    // The slots take their voter from sender(), so a vote has to arrive through a signal.
    void viaSlot(Emitter* v, void (AggregationEnabler::*slot)(bool), bool value)
    {
        const auto c = QObject::connect(v, &Emitter::vote, enabler, slot);
        emit v->vote(value);
        // The connection lasts for one vote. Left in place, a voter that used setEnabled and then
        // setHidden would trigger both slots on its second vote.
        QObject::disconnect(c);
    }

    void run(const Steps& steps)
    {
        for (const Step& s : steps) {
            switch (s.op) {
            case 'e':
                enabler->setEnabledBySender(s.value, voter(s.voter));
                break;
            case 'v':
                enabler->setVisibleBySender(s.value, voter(s.voter));
                break;
            case 'E':
                viaSlot(voter(s.voter), &AggregationEnabler::setEnabled, s.value);
                break;
            case 'D':
                viaSlot(voter(s.voter), &AggregationEnabler::setDisabled, s.value);
                break;
            case 'V':
                viaSlot(voter(s.voter), &AggregationEnabler::setVisible, s.value);
                break;
            case 'H':
                viaSlot(voter(s.voter), &AggregationEnabler::setHidden, s.value);
                break;
            case 'r':
                // An unknown number is created here first, so the enabler is asked to remove a
                // voter it has never heard from.
                enabler->removeVoter(voter(s.voter));
                break;
            case 'x':
                // Destroys the Emitter without telling the enabler directly; the enabler has to
                // learn of it from the object's own end. Erasing a number that was never used does
                // nothing.
                voters.erase(s.voter);
                break;
            default:
                // Leaves run() but not the test that called it, which goes on to its own
                // comparisons with the failure already recorded.
                QFAIL("unknown step");
            }
        }
    }

    // Voters go first, while the log and the action can still hear of their end.
    QStringList log;
    // Both states start as true because an enabler without votes counts as enabled and visible and
    // sends no signal to say so.
    bool enabledState = true;
    bool visibleState = true;
    QAction action;
    AggregationEnabler* enabler;
    // Declared last and so destroyed first. Each voter's end can still change the state and write
    // to the log, which both exist until the voters are gone.
    std::map<int, std::unique_ptr<Emitter>> voters;
};

// A target that votes on its own enabler and follows it with a slot of its own.
class SelfVotingTarget : public QObject
{
    Q_OBJECT
public:
    SelfVotingTarget()
        : enabler(new AggregationEnabler(this, true))
    {
        // Connected before the vote, so the slot is already called during construction. s_Gone
        // must therefore point to a valid flag before an object of this class is made.
        connect(enabler, &AggregationEnabler::enabled, this, &SelfVotingTarget::setIsEnabled);
        // The target is its own voter, so its destruction is at once the end of a voter and of the
        // enabler's parent. Withdrawing this false vote would switch the state back to enabled and
        // call the slot.
        enabler->setEnabledBySender(false, this);
    }
    // Runs before the QObject base emits destroyed() and deletes the child enabler, so a slot call
    // caused by either finds the flag set.
    ~SelfVotingTarget() override { *s_Gone = true; }

    // Points to a flag owned by the test, which can still be read when the object no longer
    // exists. The counter is static for the same reason.
    static bool* s_Gone;
    static int s_CallsAfterGone;

public slots:
    void setIsEnabled(bool)
    {
        if (*s_Gone)
            ++s_CallsAfterGone;
    }

private:
    AggregationEnabler* enabler;
};
bool* SelfVotingTarget::s_Gone = nullptr;
int SelfVotingTarget::s_CallsAfterGone = 0;

} // namespace VoteTest

using namespace VoteTest;
// Allows a whole list of steps to be one column of a data table. It has to stand outside the
// namespace, hence the qualified name.
Q_DECLARE_METATYPE(VoteTest::Steps)

class TestVotes : public QObject
{
    Q_OBJECT

private slots:
    void state_data();
    void state();
    void signalsOnlyOnChange_data();
    void signalsOnlyOnChange();
    void directSlotCallHasNoVoter();
    void targetFollowsFromTheStart_data();
    void targetFollowsFromTheStart();
    void voterRegistrations_data();
    void voterRegistrations();
    void voterLeavesEnabler();
    void voterOutlivesEnabler();
    void voteCastWhileVoterIsDestroyed_data();
    void voteCastWhileVoterIsDestroyed();
    void chainedEnablers();
    void receiverVotesDuringSignal_data();
    void receiverVotesDuringSignal();
    void targetVotingOnItsOwnEnablerIsNotCalledWhenGone();
};

void TestVotes::state_data()
{
    // requireAll goes to the fixture's constructor; enabled and visible are the states expected
    // once all steps have run.
    QTest::addColumn<bool>("requireAll");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");

    QTest::newRow("no votes") << true << Steps{} << true << true;
    QTest::newRow("all enabled votes true") << true << Steps{{'e', 0, true}, {'e', 1, true}} << true << true;
    // Two true votes do not outweigh the false one: the target is disabled, and stays visible
    // because nobody voted on that.
    QTest::newRow("one false of three") << true << Steps{{'e', 0, true}, {'e', 1, true}, {'e', 2, false}} << false
                                        << true;
    QTest::newRow("false visible vote hides")
        << true << Steps{{'v', 0, true}, {'v', 1, false}, {'v', 2, true}} << true << false;
    QTest::newRow("kinds independent") << true << Steps{{'e', 0, false}, {'v', 1, true}} << false << true;
    // A second vote of the same voter replaces its first. If both were kept, the old false would
    // still disable the target.
    QTest::newRow("voter changes its vote") << true << Steps{{'e', 0, false}, {'e', 0, true}} << true << true;
    // One removal withdraws the votes of both kinds, so enabled and visible both return to true.
    QTest::newRow("removed voter") << true << Steps{{'e', 0, false}, {'v', 0, false}, {'r', 0, false}} << true << true;
    QTest::newRow("destroyed voter") << true << Steps{{'e', 0, true}, {'e', 1, false}, {'x', 1, false}} << true << true;
    QTest::newRow("destroyed voter of both kinds")
        << true << Steps{{'e', 0, false}, {'v', 0, false}, {'v', 1, true}, {'x', 0, false}} << true << true;
    // Voters 0 and 1 both vote false. The end of voter 0 takes away its own vote alone, and voter
    // 1 keeps the target disabled.
    QTest::newRow("destroyed voter, other false vote stays")
        << true << Steps{{'e', 0, false}, {'e', 1, false}, {'x', 0, false}} << false << true;
    QTest::newRow("removed voter votes again")
        << true << Steps{{'e', 0, true}, {'r', 0, false}, {'e', 0, false}} << false << true;
    QTest::newRow("slot setEnabled votes for sender")
        << true << Steps{{'E', 0, true}, {'E', 1, false}} << false << true;
    // setDisabled() stores the opposite value as an enabled vote, so true disables. The next row
    // shows that false from the same voter replaces it and enables again.
    QTest::newRow("setDisabled true is enabled false") << true << Steps{{'D', 0, true}} << false << true;
    QTest::newRow("setDisabled false is enabled true")
        << true << Steps{{'D', 0, true}, {'D', 0, false}} << true << true;
    QTest::newRow("setHidden true is visible false") << true << Steps{{'H', 0, true}} << true << false;
    QTest::newRow("slot setVisible") << true << Steps{{'V', 0, false}, {'V', 1, true}} << true << false;
    QTest::newRow("slot voter destroyed")
        << true << Steps{{'E', 0, false}, {'H', 0, true}, {'x', 0, false}} << true << true;
    QTest::newRow("any-of: one true vote") << false << Steps{{'e', 0, false}, {'e', 1, true}} << true << true;
    // With any-of, two false votes disable because no true vote stands against them. The next row
    // has no votes at all and counts as enabled.
    QTest::newRow("any-of: only false votes") << false << Steps{{'e', 0, false}, {'e', 1, false}} << false << true;
    QTest::newRow("any-of: no votes") << false << Steps{} << true << true;
    // requireAll governs the enabled votes alone. One false visible vote among two still hides the
    // target although the fixture was built with false.
    QTest::newRow("any-of: visible still needs all")
        << false << Steps{{'v', 0, true}, {'v', 1, false}} << true << false;
}

void TestVotes::state()
{
    QFETCH(bool, requireAll);
    QFETCH(Steps, steps);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);

    VotesFixture f(requireAll);
    f.run(steps);
    QCOMPARE(f.enabledState, enabled);
    QCOMPARE(f.visibleState, visible);
}

void TestVotes::signalsOnlyOnChange_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("log");

    // A change is announced by a pair of signals with opposite values, the positive name first.
    QTest::newRow("first false vote") << Steps{{'e', 0, false}} << QStringList{"enabled:0", "disabled:1"};
    QTest::newRow("same vote twice") << Steps{{'e', 0, false}, {'e', 0, false}}
                                     << QStringList{"enabled:0", "disabled:1"};
    QTest::newRow("true vote on enabled target") << Steps{{'e', 0, true}, {'v', 0, true}} << QStringList{};
    QTest::newRow("second false voter") << Steps{{'e', 0, false}, {'e', 1, false}}
                                        << QStringList{"enabled:0", "disabled:1"};
    // The two true votes change nothing and log nothing. The false vote of voter 2 gives the first
    // pair, and its destruction leaves two true votes, which gives the second.
    QTest::newRow("false voter destroyed") << Steps{{'e', 0, true}, {'e', 1, true}, {'e', 2, false}, {'x', 2, false}}
                                           << QStringList{"enabled:0", "disabled:1", "enabled:1", "disabled:0"};
    QTest::newRow("removing a voter without votes") << Steps{{'r', 0, false}} << QStringList{};
    // The 'r' step is there to create voter 0, since 'x' alone would erase a number that does not
    // exist and test nothing.
    QTest::newRow("destroying a voter without votes") << Steps{{'r', 0, false}, {'x', 0, false}} << QStringList{};
    QTest::newRow("hidden") << Steps{{'H', 0, true}} << QStringList{"visible:0", "hidden:1"};
    // The votes come visible first, then enabled, and are logged in that order. The single removal
    // then restores both, and its pairs come out with enabled first regardless of the order of
    // voting.
    QTest::newRow("removal changes both: enabled pair first")
        << Steps{{'v', 0, false}, {'e', 0, false}, {'r', 0, false}}
        << QStringList{
               "visible:0", "hidden:1", "enabled:0", "disabled:1", "enabled:1", "disabled:0", "visible:1", "hidden:0"};
}

void TestVotes::signalsOnlyOnChange()
{
    QFETCH(Steps, steps);
    QFETCH(QStringList, log);

    VotesFixture f;
    f.run(steps);
    QCOMPARE(f.log, log);
}

void TestVotes::directSlotCallHasNoVoter()
{
    VotesFixture f;
    // Outside a signal sender() is null, so these two calls carry no voter. A vote without a voter
    // could never be withdrawn, and the enabler drops it, as it does the explicit null below.
    f.enabler->setEnabled(false);
    f.enabler->setHidden(true);
    f.enabler->setEnabledBySender(false, nullptr);
    QVERIFY(f.log.isEmpty());
    QVERIFY(f.enabledState);
    QVERIFY(f.visibleState);
}

void TestVotes::targetFollowsFromTheStart_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("action") << false;
    QTest::newRow("menu") << true;
}

void TestVotes::targetFollowsFromTheStart()
{
    QFETCH(bool, menu);

    QMenu parentMenu;
    QMenu subMenu;
    QAction plain(nullptr);
    // A menu is shown and enabled through its menuAction(), so that is the object to watch,
    // although the enabler is built on the menu itself and is its child.
    QAction* driven = menu ? subMenu.menuAction() : &plain;
    // Both are switched off first because a new action is enabled and visible anyway. Without this
    // the checks after construction could not tell whether the enabler had acted.
    driven->setEnabled(false);
    driven->setVisible(false);

    auto* enabler = menu ? new AggregationEnabler(&subMenu, true) : new AggregationEnabler(&plain, true);
    QCOMPARE(enabler->parent(), menu ? static_cast<QObject*>(&subMenu) : &plain);
    QVERIFY(driven->isEnabled());
    QVERIFY(driven->isVisible());

    // Declared after the targets and so destroyed before them; its votes are withdrawn while the
    // enabler still exists.
    QObject voter;
    enabler->setEnabledBySender(false, &voter);
    enabler->setVisibleBySender(false, &voter);
    QVERIFY(!driven->isEnabled());
    QVERIFY(!driven->isVisible());
}

void TestVotes::voterRegistrations_data()
{
    // The first two columns say which kinds the voter registers for, the next two what it votes,
    // the last two what the enabler must end up with.
    QTest::addColumn<bool>("votesEnabled");
    QTest::addColumn<bool>("votesVisible");
    QTest::addColumn<bool>("enabledVote");
    QTest::addColumn<bool>("visibleVote");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");

    QTest::newRow("both kinds, hidden") << true << true << true << false << true << false;
    QTest::newRow("both kinds, disabled") << true << true << false << true << false << true;
    // Both votes are false but just the enabled one is registered, so the enabler goes to disabled
    // and stays visible.
    QTest::newRow("enabled only ignores visible") << true << false << false << false << false << true;
    QTest::newRow("visible only ignores enabled") << false << true << false << false << true << false;
    QTest::newRow("neither") << false << false << false << false << true << true;
}

void TestVotes::voterRegistrations()
{
    QFETCH(bool, votesEnabled);
    QFETCH(bool, votesVisible);
    QFETCH(bool, enabledVote);
    QFETCH(bool, visibleVote);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);

    // Votes written before registering reach the enabler at once...
    {
        // The voter is declared last in each block and is destroyed before its owner and before
        // the fixture with the enabler.
        VotesFixture f;
        QObject owner;
        AggregationVoter voter(&owner);
        voter.setProperty("enabled", enabledVote);
        voter.setProperty("visible", visibleVote);
        voter.addAggregator(f.enabler, votesEnabled, votesVisible);
        QCOMPARE(f.enabledState, enabled);
        QCOMPARE(f.visibleState, visible);
    }
    // ...and so do votes written afterwards.
    {
        VotesFixture f;
        QObject owner;
        AggregationVoter voter(&owner);
        voter.addAggregator(f.enabler, votesEnabled, votesVisible);
        // setProperty() returns true just for a property declared in the class. For an unknown
        // name it would silently add a dynamic one, so the check guards the names "enabled" and
        // "visible".
        QVERIFY(voter.setProperty("enabled", enabledVote));
        QVERIFY(voter.setProperty("visible", visibleVote));
        QCOMPARE(f.enabledState, enabled);
        QCOMPARE(f.visibleState, visible);
    }
}

void TestVotes::voterLeavesEnabler()
{
    VotesFixture first;
    VotesFixture second;
    QObject owner;
    AggregationVoter voter(&owner);
    voter.addAggregator(first.enabler, true, true);
    // Registered for enabled votes alone, which is why the second fixture stays visible below
    // while the first one is hidden.
    voter.addAggregator(second.enabler, true, false);
    voter.setEnabled(false);
    voter.setVisible(false);
    QVERIFY(!first.enabledState);
    QVERIFY(!first.visibleState);
    QVERIFY(!second.enabledState);
    QVERIFY(second.visibleState);

    // Leaving withdraws both false votes from the first enabler at once. The second one keeps its
    // vote.
    voter.removeAggregator(first.enabler);
    QVERIFY(first.enabledState);
    QVERIFY(first.visibleState);
    // Going to true and back to false makes sure the voter has a change to pass on. The second
    // enabler follows it, the first must not.
    voter.setEnabled(true);
    voter.setEnabled(false);
    QVERIFY(first.enabledState);
    QVERIFY(!second.enabledState);

    // A voter made on an enabler is its child and votes both kinds there.
    auto* child = new AggregationVoter(first.enabler);
    QCOMPARE(child->parent(), first.enabler);
    child->setVisible(false);
    QVERIFY(!first.visibleState);
    // The deletion has to withdraw the false visible vote by itself. The first fixture had no
    // other votes left, so it becomes visible again.
    delete child;
    QVERIFY(first.visibleState);
}

void TestVotes::voterOutlivesEnabler()
{
    QObject owner;
    AggregationVoter voter(&owner);
    auto target = std::make_unique<QAction>(nullptr);
    auto* enabler = new AggregationEnabler(target.get(), true);
    voter.addAggregator(enabler, true, true);
    // Deletes the action and with it the enabler, while the voter is still registered there. The
    // voter must forget it, or the votes below would go to a destroyed object.
    target.reset();

    // A second enabler shows that the voter still works after losing its first and passes both
    // votes on to the one that is left.
    VotesFixture other;
    voter.addAggregator(other.enabler, true, true);
    voter.setEnabled(false);
    voter.setVisible(false);
    QVERIFY(!other.enabledState);
    QVERIFY(!other.visibleState);
}

void TestVotes::voteCastWhileVoterIsDestroyed_data()
{
    QTest::addColumn<QString>("then");
    // Each value names what happens after the late vote and could make it count by mistake:
    // deferred work, a recount caused by someone else, or a new object with the old address.
    QTest::newRow("event loop runs") << "loop";
    QTest::newRow("another voter votes") << "vote";
    QTest::newRow("newcomer at the same address") << "reuse";
}

// The voter's last vote comes from its own destroyed(), after the enabler could hear of its end.
void TestVotes::voteCastWhileVoterIsDestroyed()
{
    QFETCH(QString, then);

    VotesFixture f;
    auto* doomed = new QObject;
    // The enabler first meets this voter while it is already ending, so no later destroyed() will
    // arrive to withdraw the vote.
    QObject::connect(doomed, &QObject::destroyed, [&f, doomed] { f.enabler->setEnabledBySender(false, doomed); });
    // Kept for comparing addresses after the deletion and never dereferenced.
    QObject* const address = doomed;
    delete doomed;

    if (then == "loop") {
        QCoreApplication::processEvents();
        QVERIFY(f.enabledState);
    } else if (then == "vote") {
        // Its vote makes the enabler count again. The false vote left by the destroyed object must
        // not show up in the result.
        QObject other;
        f.enabler->setVisibleBySender(true, &other);
        QVERIFY(f.enabledState);
    } else {
        std::vector<std::unique_ptr<QObject>> tries;
        // Earlier attempts stay alive in the vector, so each new object is forced to another
        // address until the freed one comes up or 64 have been made. The empty check comes first
        // because back() needs an element.
        while (tries.size() < 64 && (tries.empty() || tries.back().get() != address))
            tries.push_back(std::make_unique<QObject>());
        // Address reuse is up to the allocator, so its absence is a skip and not a failure.
        if (tries.back().get() != address)
            QSKIP("the allocator did not hand out the freed address again");
        QObject* newcomer = tries.back().get();
        // The newcomer's own vote counts, the earlier object's does not.
        f.enabler->setVisibleBySender(false, newcomer);
        QVERIFY(f.enabledState);
        QVERIFY(!f.visibleState);
        // The newcomer is watched in its own right.
        tries.pop_back();
        // Removing the last element destroys the newcomer, and the target becomes visible again.
        // If the enabler had taken it for the object it already knew as ended, the false vote
        // would remain.
        QVERIFY(f.visibleState);
    }
}

void TestVotes::chainedEnablers()
{
    VotesFixture outer;
    QObject innerTarget;
    auto* inner = new AggregationEnabler(&innerTarget, true);
    QObject voter;
    // Cast before the two are linked, so that aggregate() has a state other than the default to
    // hand over.
    inner->setEnabledBySender(false, &voter);

    // The inner state is pushed at once.
    inner->aggregate(outer.enabler);
    QVERIFY(!outer.enabledState);
    QVERIFY(outer.visibleState);

    inner->setEnabledBySender(true, &voter);
    QVERIFY(outer.enabledState);
    inner->setVisibleBySender(false, &voter);
    QVERIFY(!outer.visibleState);

    // Other voters of the outer one still count.
    QObject outerVoter;
    // From here two voters count on the outer enabler. The inner one says enabled, yet the outer
    // stays disabled until outerVoter is removed.
    outer.enabler->setEnabledBySender(false, &outerVoter);
    inner->setEnabledBySender(true, &voter);
    QVERIFY(!outer.enabledState);
    outer.enabler->removeVoter(&outerVoter);
    QVERIFY(outer.enabledState);

    // Self and null are refused.
    const QStringList before = outer.log;
    // An enabler voting on itself would feed its own result back into its votes. The unchanged log
    // shows that neither call caused an announcement.
    outer.enabler->aggregate(outer.enabler);
    outer.enabler->aggregate(static_cast<AggregationEnabler*>(nullptr));
    QCOMPARE(outer.log, before);

    // The inner enabler's end withdraws its votes.
    delete inner;
    // The inner enabler was still hidden by the vote cast earlier in this test and kept the outer
    // one hidden. Its deletion is what makes the outer visible again.
    QVERIFY(outer.visibleState);
}

void TestVotes::receiverVotesDuringSignal_data()
{
    QTest::addColumn<char>("reaction");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QStringList>("log");

    // The receiver removes the vote during enabled(false), so the nested change announces
    // enabled:1 and disabled:0 first. The interrupted announcement must then drop its disabled:1,
    // which would be out of date.
    QTest::newRow("receiver withdraws the false vote")
        << 'r' << true << true << QStringList{"enabled:0", "enabled:1", "disabled:0"};
    // The nested visible pair comes between enabled:0 and disabled:1. The enabled state did not
    // change meanwhile, so the second half of its pair is still sent.
    QTest::newRow("receiver hides") << 'h' << false << false
                                    << QStringList{"enabled:0", "visible:0", "hidden:1", "disabled:1"};
}

// A receiver of enabled(false) votes again before the enabler has finished announcing.
void TestVotes::receiverVotesDuringSignal()
{
    QFETCH(char, reaction);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(QStringList, log);

    VotesFixture f;
    QObject voter;
    QObject receiver;
    // Connected after the fixture's own lambdas, and Qt calls receivers in connection order, so
    // the log entry for a signal is written before the reaction to it starts.
    QObject::connect(f.enabler, &AggregationEnabler::enabled, &receiver, [&](bool state) {
        // Reacts to false alone; the enabled(true) caused by its own removal passes through
        // without a second reaction.
        if (state)
            return;
        if (reaction == 'r')
            f.enabler->removeVoter(&voter);
        else
            f.enabler->setVisibleBySender(false, &receiver);
    });

    f.enabler->setEnabledBySender(false, &voter);
    QCOMPARE(f.log, log);
    QCOMPARE(f.enabledState, enabled);
    QCOMPARE(f.visibleState, visible);
}

void TestVotes::targetVotingOnItsOwnEnablerIsNotCalledWhenGone()
{
    bool gone = false;
    // Set before the object is made, because its constructor already leads to the slot that reads
    // the flag.
    SelfVotingTarget::s_Gone = &gone;
    SelfVotingTarget::s_CallsAfterGone = 0;
    delete new SelfVotingTarget;
    // Shows that the destructor really ran and set the flag; without that a count of zero would
    // prove nothing.
    QVERIFY(gone);
    QCOMPARE(SelfVotingTarget::s_CallsAfterGone, 0);
}

SOFTPHONE_TEST_MAIN_GUI(TestVotes)

#include "tst_votes.moc"
