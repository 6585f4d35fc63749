#pragma once

#include <Orq/Actions/ActionData.h>

#include <QAbstractListModel>

class QAction;
#include <QList>
#include <QPointer>
#include <QVector>

namespace Orq {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
namespace Actions {

class Action;
class ActionsProviderFactory;
class Enabler;
class Source;

// The actions that apply to a source, as an item model with one row per accepted action.
class Provider : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles : int {
        ActionIdRole = Qt::UserRole + 1,
        TextRole,
        EnabledRole,
        VisibleRole,
        IconSourceRole,
        ActionRole
    };

    // flag is the factory's provider type; the simulated service offers one kind.
    Provider(const ActionsProviderFactory* factory, bool flag, QObject* parent);

    // The ids of the actions to offer, in order; appendDefaults adds the provider's default list
    // after them.
    void setAcceptedActions(const QList<int>& ids, bool appendDefaults);
    QList<int> acceptedActions() const;
    void setActionSource(Source* source);
    Source* actionSource() const;
    Source* getActionSource() const { return actionSource(); }
    // Null when the provider has no such action.
    Q_INVOKABLE Orq::Actions::Action* getActionById(int id) const;
    // The action of a row; null outside.
    Action* getAction(int row) const;
    // An enabler that, while disabled, disables the communication actions; registering twice
    // keeps one registration.
    void registerActionEnabler(Enabler* enabler);
    void unregisterActionEnabler(Enabler* enabler);
    // Triggering qaction triggers action (a sub-action when qaction names one).
    void linkQAction(Action* action, QAction* qaction);
    Q_INVOKABLE void triggerAction(int id);
    // Triggers the action towards the sub-action's target (one of a contact's numbers).
    void triggerSubAction(int id, int subIndex);
    void setDefaultAction(int id);
    int defaultAction() const { return m_DefaultAction; }
    // The actions a default trigger tries, in order: the default action, then the offered ones.
    QList<int> getDefaultActions() const;

    static QList<int> defaultActions();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void actionTriggered(Orq::Actions::ActionData& data, Orq::Actions::Source& source);
    void actionConfirmationRequired(Orq::Actions::Action& action, Orq::Actions::ActionData& data);
    void defaultActionChanged();

private:
    friend class Action;
    // The actions' texts in the language now chosen.
    void retitle();
    // What the action needs of the source: the address it goes to, or empty when it cannot run.
    QString addressFor(int id) const;
    ActionData dataFor(int id) const;
    bool needsConfirmation(int id) const;
    bool enabledByEnablers(const Action* action) const;
    std::vector<ActionData> subActionsFor(int id) const;
    // address, when given, replaces the one the source gives.
    void triggerWith(int id, const QString& address);
    void perform(Action& action, const ActionData& data);
    // What the communication actions do to the session that is the provider's source: add a chat,
    // add a call or end the running one. False for the other actions.
    bool performOnSession(
        int id, Controllers::CommunicationSession* session, Controllers::CommsSessionController* controller);
    void updateStates();
    void updateSessionStates(Controllers::CommunicationSession* session, bool sessionsAllowed);

    QPointer<const ActionsProviderFactory> m_Factory;
    QVector<Action*> m_Actions;
    QPointer<Source> m_Source;
    QVector<QPointer<Enabler>> m_Enablers;
    int m_DefaultAction = -1;
};

} // namespace Actions
} // namespace Orq
