#pragma once

#include "Utils/Settings/Helpers/ring_signal_helper.h"
#include "Utils/Settings/page_content_provider.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <Orq/Services/CallCenterAgentQueue.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace Orq {
namespace Services {
class CallCenterAgentHandler;
class PresenceRulesData;
class PresenceRulesHandler;
} // namespace Services
} // namespace Orq

namespace Utils {

class SessionStateWatcherEnabler;

namespace Settings {

class SettingsItem;

// The Services page: the hub's switch (for the whole computer; the user's choice to see the hub
// beside a session follows it), the options of the team telephony window and its ring signal (stored per
// user), the availability rules and the call-centre agent's state and queues (both kept on the
// server: a change is sent at once and its column is busy until the server has answered).
class ServicesPageHandler : public PageContentProvider
{
    Q_OBJECT
public:
    // One choice of the agent-state drop-down: the state as the service knows it, with a reason's
    // description behind ": " for an unavailable reason; the shown name and its status text.
    struct AgentState
    {
        QString key;
        QString name;
        QString description;
    };

    explicit ServicesPageHandler(QObject* parent);
    ~ServicesPageHandler() override;

    // Active: the server-side services are fetched afresh.
    void activate(bool active) override;
    void populateSection(
        SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool quiet) const override;
    QString getErrorText(const SettingsItem& item, bool quiet) const override;
    QString getText(const SettingsItem& item, bool quiet) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool quiet) const override;
    bool event(QEvent* event) override;

    // The radio ids of an availability state: no rule, forward, silent alert; empty for another state.
    static QList<SettingsItemTextId::Value> presenceRuleStateToSubItemTextIds(int state);
    void updateRingSignals();
    void updateAgentStates();
    // The status text of the chosen agent state; empty without one.
    QString statusDescription() const;

signals:
    void activeCalls(bool activeCalls);
    void ringSignalsChanged(QStringList ringSignals);
    void ringSignalChanged(QString ringSignal);
    void openFileDialog(QString title, QString path, QStringList namefilters);
    void requestPresenceRules();
    void queuesStatusChanged(QString statusDescription);

public slots:
    void blfControllerReady(bool ready);
    void ringSignalFileSelected(QUrl fileUrl);
    void playRingSignal();
    void presenceRulesTransactionStateChanged();
    void presenceRuleChanged();
    void callCenterServiceAssigned(bool assigned);
    void callCenterQueuesReceived(QList<Orq::Services::CallCenterAgentQueue*> queues);
    void callCenterQueueNameReceived(QString queueServiceId, QString queueName);
    void addCallCenterAgentItems();
    void queuesStateChanged();
    void uploadCallCenterDetails();
    void callCenterAgentDataPublished(bool success);
    void sendPresenceRulesRequest();
    void sendCallCenterAgentDetailsRequest();

private:
    void populateHub(SettingsSection* section, QObject* itemParent);
    void populateTeamTelephony(SettingsSection* section, QObject* itemParent);
    void populatePresenceRules(SettingsSection* section, QObject* itemParent);
    void addPresenceRuleGroup(Orq::Services::PresenceRulesData* rule, QObject* itemParent);
    void populateQueues(SettingsSection* section, QObject* itemParent);
    static QString hubDescription(SettingsItemTextId::Value textId);
    QString teamTelephonyDescription(SettingsItemTextId::Value textId) const;
    QString presenceRulesDescription(const SettingsItem& item, bool& known) const;
    QString queuesDescription(const SettingsItem& item, bool& known) const;
    static Orq::Services::CallCenterAgentQueue* queueOf(const SettingsItem& item);

    QPointer<SessionStateWatcherEnabler> m_XmppStateEnabler;
    QPointer<SessionStateWatcherEnabler> m_NetworkEnabler;
    QPointer<SettingsItem> m_TeamTelephonyColumn;
    Helpers::RingSignalChoices m_RingSignals;
    QList<Helpers::RingSignal> m_Ringers;
    QString m_RingSignal;
    QPointer<SettingsItem> m_PresenceRulesColumn;
    QPointer<Orq::Services::PresenceRulesHandler> m_PresenceRulesHandler;
    QHash<SettingsItemTextId::Value, SettingsItem*> m_PresenceRuleItems;
    QHash<SettingsItemTextId::Value, QString> m_ForwardToNumbers;
    QHash<SettingsItem*, QPointer<Orq::Services::PresenceRulesData>> m_PresenceRuleData;
    // A sent change is under way: a failure brings the server's rules back.
    bool m_PresenceRulesStoring = false;
    QPointer<Orq::Services::CallCenterAgentHandler> m_CallCenterAgentHandler;
    QPointer<SettingsItem> m_QueuesColumn;
    QList<AgentState> m_AgentStates;
    int m_SelectedAgentState = -1;
    QList<Orq::Services::CallCenterAgentQueue*> m_Queues;
    bool m_Active = false;
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
};

} // namespace Settings
} // namespace Utils

Q_DECLARE_METATYPE(QList<Orq::Services::CallCenterAgentQueue*>)
