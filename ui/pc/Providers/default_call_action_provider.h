#pragma once

#include <Orq/Actions/Action.h>
#include <Orq/Actions/Source.h>

#include <QList>
#include <QMap>
#include <QPointer>

class QAction;
class QMenu;

namespace Orq {
namespace Actions {
class ActionsProviderFactory;
class Provider;
} // namespace Actions
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Providers {

// What a plain call command does: a call from the program, a video call or a call from the desk
// phone. The choice is offered as the "Dialing Service" menu among the kinds the session offers,
// kept in the user's settings and announced with defaultCallActionChanged.
class DefaultCallActionProvider : public Orq::Actions::Source
{
    Q_OBJECT
public:
    explicit DefaultCallActionProvider(QObject* parent);
    ~DefaultCallActionProvider() override;

    QList<Orq::Actions::ActionData> getActions() const override;
    int getSourceType() const override;

    // Finds the kinds the session offers and selects the stored one (or the first offered);
    // announces the selection even when it did not change.
    void initialize(Orq::Actions::ActionsProviderFactory* factory);
    // Null while fewer than two kinds are offered. The provider deletes the menu with itself.
    QMenu* getMenu();
    // 0 when no kind is offered.
    Orq::Actions::Action::Id getSelectedAction() const { return m_SelectedAction; }
    void retranslate();

signals:
    void defaultCallActionChanged(Orq::Actions::Action::Id action);

public slots:
    void actionTriggered();
    // Checks the selected entry; while the menu exists also stores the selection.
    void setSelectedAction();

private:
    void addAction(int index, QAction* action);
    // True when the session offers the kind; its entry goes otherwise.
    bool linkAction(Orq::Actions::Action::Id actionId);
    QAction* actionAt(int index) const;
    QAction* actionFor(Orq::Actions::Action::Id actionId) const;
    static QString textOf(int index);

    QPointer<QMenu> m_Menu;
    QMap<int, QAction*> m_Actions;
    Orq::Actions::Provider* m_Provider = nullptr;
    QList<Orq::Actions::Action::Id> m_AcceptedActions;
    Orq::Actions::Action::Id m_SelectedAction = Orq::Actions::Action::Id(0);
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
};

} // namespace Providers
