#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVector>

class QAction;
class QMenu;

namespace Utils {

// The enabled and visible state of one target (an action, a menu, a menu item or another enabler),
// combined from the votes of any number of voters. Clients never set the state; they vote.
class AggregationEnabler : public QObject
{
    Q_OBJECT
public:
    // The target is the parent. A QAction target, or the menu action of a QMenu target, follows the
    // state from now on; any other target connects to the signals itself.
    AggregationEnabler(QObject* target, bool requireAll);
    ~AggregationEnabler() override;

    void setEnabledBySender(bool value, QObject* sender);
    void setVisibleBySender(bool value, QObject* sender);
    // Withdraws both votes of the voter.
    void removeVoter(QObject* voter);

    void aggregate(QAction* action);
    void aggregate(QMenu* menu);
    // Makes this enabler one more voter of ae.
    void aggregate(AggregationEnabler* ae);

signals:
    void enabled(bool state);
    void disabled(bool state);
    void visible(bool state);
    void hidden(bool state);

public slots:
    // Votes of the signal's sender; a direct call has no sender and records nothing.
    void setEnabled(bool value);
    void setDisabled(bool value);
    void setVisible(bool value);
    void setHidden(bool value);

private:
    void recordVote(QHash<QObject*, bool>& votes, bool value, QObject* voter);
    void watchVoter(QObject* voter);
    bool forgetVoter(QObject* voter);
    void forgetDeadVoters();
    void checkVoters();
    void updateState();
    bool computeEnabled() const;
    bool computeVisible() const;

    QHash<QObject*, bool> m_EnabledVotes;
    QHash<QObject*, bool> m_VisibleVotes;
    // A voter is its address only while the object that voted is alive. The connection to its
    // destroyed() dies with that object, so a dead one marks votes left behind by an object that
    // is gone, and they are never taken for the votes of a newcomer at the same address.
    QHash<QObject*, QMetaObject::Connection> m_VoterWatches;
    bool m_Enabled = true;
    bool m_Visible = true;
    const bool m_RequireAll;
    bool m_CheckPending = false;
};

// Two votes, the properties enabled and visible, cast on every enabler the voter is registered with.
class AggregationVoter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
public:
    explicit AggregationVoter(QObject* parent);
    // A child of the enabler, voting both kinds on it.
    explicit AggregationVoter(AggregationEnabler* enabler);

    void addAggregator(AggregationEnabler* ae, bool enabled, bool visible);
    void removeAggregator(AggregationEnabler* ae);

    bool isEnabled() const { return m_Enabled; }
    void setEnabled(bool value);
    bool isVisible() const { return m_Visible; }
    void setVisible(bool value);

private:
    struct Registration
    {
        // Guarded: an enabler that goes first must not leave this voter with a dangling pointer.
        QPointer<AggregationEnabler> enabler;
        bool votesEnabled;
        bool votesVisible;
    };

    void castVote(bool Registration::*kind, void (AggregationEnabler::*vote)(bool, QObject*), bool value);

    QVector<Registration> m_Aggregators;
    bool m_Enabled = true;
    bool m_Visible = true;
};

} // namespace Utils
