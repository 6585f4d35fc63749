#pragma once

#include <Orq/Actions/ActionData.h>

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QVector>

namespace Orq {
namespace Actions {

class Action;
class ActionsProviderFactory;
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
    // Null when the provider has no such action.
    Action* getActionById(int id) const;
    Q_INVOKABLE void triggerAction(int id);
    void setDefaultAction(int id);
    int defaultAction() const { return m_DefaultAction; }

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
    // What the action needs of the source: the address it goes to, or empty when it cannot run.
    QString addressFor(int id) const;
    ActionData dataFor(int id) const;
    bool needsConfirmation(int id) const;
    // The enablers' vote on the action, leaving the source out.
    bool enabledByEnablers(int id) const;
    void perform(Action& action, const ActionData& data);
    void updateStates();

    QPointer<const ActionsProviderFactory> m_Factory;
    QVector<Action*> m_Actions;
    QPointer<Source> m_Source;
    int m_DefaultAction = -1;
};

} // namespace Actions
} // namespace Orq
