#include "Utils/Base/aggregation_enabler.h"

#include "Utils/Base/app_logging.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace Utils {

AggregationEnabler::AggregationEnabler(QObject* target, bool requireAll)
    : QObject(target)
    , m_RequireAll(requireAll)
{
    if (auto* action = qobject_cast<QAction*>(target))
        aggregate(action);
    else if (auto* menu = qobject_cast<QMenu*>(target))
        aggregate(menu);
}

AggregationEnabler::~AggregationEnabler()
{
    // The watches are not tied to this object; a voter that dies later must not reach it.
    for (const QMetaObject::Connection& watch : qAsConst(m_VoterWatches))
        QObject::disconnect(watch);
}

void AggregationEnabler::setEnabledBySender(bool value, QObject* sender)
{
    APP_ASSERT(sender);
    recordVote(m_EnabledVotes, value, sender);
}

void AggregationEnabler::setVisibleBySender(bool value, QObject* sender)
{
    APP_ASSERT(sender);
    recordVote(m_VisibleVotes, value, sender);
}

void AggregationEnabler::removeVoter(QObject* voter)
{
    if (forgetVoter(voter))
        updateState();
}

void AggregationEnabler::setEnabled(bool value)
{
    setEnabledBySender(value, sender());
}

void AggregationEnabler::setDisabled(bool value)
{
    setEnabledBySender(!value, sender());
}

void AggregationEnabler::setVisible(bool value)
{
    setVisibleBySender(value, sender());
}

void AggregationEnabler::setHidden(bool value)
{
    setVisibleBySender(!value, sender());
}

void AggregationEnabler::aggregate(QAction* action)
{
    APP_ASSERT(action);
    CHECKED_CONNECT(this, &AggregationEnabler::visible, action, &QAction::setVisible);
    action->setVisible(m_Visible);
    CHECKED_CONNECT(this, &AggregationEnabler::enabled, action, &QAction::setEnabled);
    action->setEnabled(m_Enabled);
}

void AggregationEnabler::aggregate(QMenu* menu)
{
    APP_ASSERT(menu);
    aggregate(menu->menuAction());
}

void AggregationEnabler::aggregate(AggregationEnabler* ae)
{
    APP_ASSERT(this != ae && ae);
    CHECKED_CONNECT(this, &AggregationEnabler::visible, ae, &AggregationEnabler::setVisible);
    ae->setVisibleBySender(m_Visible, this);
    CHECKED_CONNECT(this, &AggregationEnabler::enabled, ae, &AggregationEnabler::setEnabled);
    ae->setEnabledBySender(m_Enabled, this);
}

void AggregationEnabler::recordVote(QHash<QObject*, bool>& votes, bool value, QObject* voter)
{
    watchVoter(voter);
    votes.insert(voter, value);
    updateState();
}

void AggregationEnabler::watchVoter(QObject* voter)
{
    const auto known = m_VoterWatches.constFind(voter);
    if (known != m_VoterWatches.cend()) {
        if (*known)
            return;
        // The object that voted from this address is gone: its votes are not the newcomer's.
        forgetVoter(voter);
    }
    // Not tied to this enabler as receiver, so that disconnecting the voter from the enabler's
    // slots does not cut it; the destructor cuts it instead.
    const QMetaObject::Connection watch = QObject::connect(voter, &QObject::destroyed, [this, voter] {
        // When the voter is the target, this enabler goes with it: nothing is left to drive.
        if (forgetVoter(voter) && voter != parent())
            updateState();
    });
    if (!watch) {
        APP_LOG(4) << "QObject::connect( voter, &QObject::destroyed, ... ) failed";
        return;
    }
    m_VoterWatches.insert(voter, watch);
    // A vote cast while its voter is already being destroyed comes after the voter's destroyed(),
    // so the watch never fires; such a vote is dropped on the next pass of the event loop.
    if (!m_CheckPending) {
        m_CheckPending = true;
        QMetaObject::invokeMethod(this, &AggregationEnabler::checkVoters, Qt::QueuedConnection);
    }
}

bool AggregationEnabler::forgetVoter(QObject* voter)
{
    const bool hadVotes = m_EnabledVotes.remove(voter) + m_VisibleVotes.remove(voter) > 0;
    const auto watch = m_VoterWatches.find(voter);
    if (watch != m_VoterWatches.end()) {
        QObject::disconnect(*watch);
        m_VoterWatches.erase(watch);
    }
    return hadVotes;
}

void AggregationEnabler::forgetDeadVoters()
{
    QVector<QObject*> dead;
    for (auto it = m_VoterWatches.cbegin(); it != m_VoterWatches.cend(); ++it) {
        if (!it.value())
            dead.append(it.key());
    }
    for (QObject* voter : qAsConst(dead))
        forgetVoter(voter);
}

void AggregationEnabler::checkVoters()
{
    m_CheckPending = false;
    updateState();
}

void AggregationEnabler::updateState()
{
    forgetDeadVoters();
    const QPointer<AggregationEnabler> alive(this);

    const bool newEnabled = computeEnabled();
    if (newEnabled != m_Enabled) {
        m_Enabled = newEnabled;
        emit enabled(newEnabled);
        // A receiver may have voted again (and announced the newer state) or deleted the target.
        if (!alive)
            return;
        if (m_Enabled == newEnabled)
            emit disabled(!newEnabled);
        if (!alive)
            return;
    }

    // Read after the signals above, whose receivers may have changed the visible votes.
    const bool newVisible = computeVisible();
    if (newVisible != m_Visible) {
        m_Visible = newVisible;
        emit visible(newVisible);
        if (!alive)
            return;
        if (m_Visible == newVisible)
            emit hidden(!newVisible);
    }
}

bool AggregationEnabler::computeEnabled() const
{
    if (m_EnabledVotes.isEmpty())
        return true;
    const auto votes = m_EnabledVotes.values();
    if (m_RequireAll)
        return std::all_of(votes.cbegin(), votes.cend(), [](bool vote) { return vote; });
    return std::any_of(votes.cbegin(), votes.cend(), [](bool vote) { return vote; });
}

bool AggregationEnabler::computeVisible() const
{
    for (auto it = m_VisibleVotes.cbegin(); it != m_VisibleVotes.cend(); ++it) {
        if (!it.value())
            return false;
    }
    return true;
}

AggregationVoter::AggregationVoter(QObject* parent)
    : QObject(parent)
{
}

AggregationVoter::AggregationVoter(AggregationEnabler* enabler)
    : QObject(enabler)
{
    addAggregator(enabler, true, true);
}

void AggregationVoter::addAggregator(AggregationEnabler* ae, bool enabled, bool visible)
{
    APP_ASSERT(ae);
    m_Aggregators.erase(std::remove_if(m_Aggregators.begin(), m_Aggregators.end(),
                            [](const Registration& r) { return r.enabler.isNull(); }),
        m_Aggregators.end());
    m_Aggregators.append({ae, enabled, visible});
    if (enabled)
        ae->setEnabledBySender(m_Enabled, this);
    if (visible)
        ae->setVisibleBySender(m_Visible, this);
}

void AggregationVoter::removeAggregator(AggregationEnabler* ae)
{
    APP_ASSERT(ae);
    m_Aggregators.erase(std::remove_if(m_Aggregators.begin(), m_Aggregators.end(),
                            [ae](const Registration& r) { return r.enabler == ae; }),
        m_Aggregators.end());
    ae->removeVoter(this);
}

void AggregationVoter::setEnabled(bool value)
{
    if (value == m_Enabled)
        return;
    m_Enabled = value;
    castVote(&Registration::votesEnabled, &AggregationEnabler::setEnabledBySender, value);
}

void AggregationVoter::setVisible(bool value)
{
    if (value == m_Visible)
        return;
    m_Visible = value;
    castVote(&Registration::votesVisible, &AggregationEnabler::setVisibleBySender, value);
}

void AggregationVoter::castVote(bool Registration::*kind, void (AggregationEnabler::*vote)(bool, QObject*), bool value)
{
    // Receivers of an enabler's signals may change the registrations or delete this voter.
    const QVector<Registration> registrations = m_Aggregators;
    const QPointer<AggregationVoter> alive(this);
    for (const Registration& registration : registrations) {
        if (!alive)
            return;
        const bool stillRegistered = std::any_of(m_Aggregators.cbegin(), m_Aggregators.cend(),
            [&](const Registration& r) { return r.*kind && r.enabler == registration.enabler; });
        if (registration.*kind && registration.enabler && stillRegistered)
            (registration.enabler->*vote)(value, this);
    }
}

} // namespace Utils
