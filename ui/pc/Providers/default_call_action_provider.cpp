#include "Providers/default_call_action_provider.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Actions/ActionsProviderFactory.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QMenu>

namespace Providers {

namespace {

using Orq::Actions::Action;

const QString KDefaultCallActionKey = QStringLiteral("settings/defaultCallAction");

// Menu entries in menu order; an id outside them has index 3, which has no entry.
constexpr int KEntryCount = 3;
constexpr Action::Id KEntryActions[KEntryCount] = {Action::Call, Action::VekCall, Action::VideoCall};
const char* const KEntryTexts[KEntryCount] = {
    QT_TRANSLATE_NOOP("Providers::DefaultCallActionProvider", "Call"),
    QT_TRANSLATE_NOOP("Providers::DefaultCallActionProvider", "Call from Phone"),
    QT_TRANSLATE_NOOP("Providers::DefaultCallActionProvider", "Video Call"),
};

int indexOf(Action::Id actionId)
{
    for (int index = 0; index < KEntryCount; ++index) {
        if (KEntryActions[index] == actionId)
            return index;
    }
    return KEntryCount;
}

} // namespace

DefaultCallActionProvider::DefaultCallActionProvider(QObject* parent)
    : Orq::Actions::Source(parent)
    , m_AcceptedActions{Action::Call, Action::VideoCall, Action::VekCall}
{
    for (int index = 0; index < KEntryCount; ++index)
        addAction(index, new QAction(this));
}

DefaultCallActionProvider::~DefaultCallActionProvider()
{
    delete m_Menu.data();
    // Before the source part of this object goes, while the provider may still look at it.
    delete m_Provider;
}

QList<Orq::Actions::ActionData> DefaultCallActionProvider::getActions() const
{
    QList<Orq::Actions::ActionData> actions;
    for (Action::Id id : m_AcceptedActions) {
        Orq::Actions::ActionData data;
        data.id = id;
        actions.append(data);
    }
    return actions;
}

int DefaultCallActionProvider::getSourceType() const
{
    return 10;
}

void DefaultCallActionProvider::initialize(Orq::Actions::ActionsProviderFactory* factory)
{
    APP_ASSERT(factory);
    m_Session = factory->getSession();
    Orq::Actions::Provider* previous = m_Provider;
    m_Provider = factory->createActionsProvider(this, true);
    delete previous;

    QList<int> accepted;
    for (Action::Id id : m_AcceptedActions)
        accepted.append(id);
    m_Provider->setAcceptedActions(accepted, true);
    m_Provider->setActionSource(this);

    QList<Action::Id> available;
    for (Action::Id id : {Action::Call, Action::VekCall, Action::VideoCall}) {
        if (linkAction(id))
            available.append(id);
    }
    APP_LOG(0) << "Acceptable actions count: " << available.size();

    int stored = Action::Call;
    if (m_Session)
        stored = Orq::Settings(Orq::Settings::UserSettings, m_Session->userLocalData())
                     .value(KDefaultCallActionKey, int(Action::Call))
                     .toInt();
    if (available.contains(Action::Id(stored)))
        m_SelectedAction = Action::Id(stored);
    else
        m_SelectedAction = available.isEmpty() ? Action::Id(0) : available.first();
    APP_LOG(1) << "Selecting defaul action to be: " << int(m_SelectedAction);
    emit defaultCallActionChanged(m_SelectedAction);
}

QMenu* DefaultCallActionProvider::getMenu()
{
    if (m_Menu)
        return m_Menu;
    // No parent: whoever shows the menu only borrows it.
    m_Menu = new QMenu;
    m_Menu->setTitle(tr("Dialing Service"));
    int added = 0;
    for (int index = 0; index < KEntryCount; ++index) {
        if (QAction* action = actionAt(index)) {
            m_Menu->addAction(action);
            ++added;
        }
    }
    if (added >= 2) {
        setSelectedAction();
    } else {
        delete m_Menu.data();
        m_Menu = nullptr;
    }
    return m_Menu;
}

void DefaultCallActionProvider::retranslate()
{
    // The entries are renamed also without a menu, so that one built later is in the new language.
    for (auto it = m_Actions.cbegin(); it != m_Actions.cend(); ++it)
        it.value()->setText(textOf(it.key()));
    if (m_Menu)
        m_Menu->setTitle(tr("Dialing Service"));
}

void DefaultCallActionProvider::actionTriggered()
{
    QAction* action = qobject_cast<QAction*>(sender());
    APP_ASSERT(action);
    const int index = m_Actions.key(action, KEntryCount);
    const Action::Id previous = m_SelectedAction;
    if (index < KEntryCount)
        m_SelectedAction = KEntryActions[index];
    if (m_SelectedAction != previous)
        emit defaultCallActionChanged(m_SelectedAction);
    setSelectedAction();
}

void DefaultCallActionProvider::setSelectedAction()
{
    for (QAction* action : qAsConst(m_Actions))
        action->setChecked(false);
    if (!m_Menu || m_SelectedAction == 0)
        return;
    QAction* selected = actionFor(m_SelectedAction);
    if (!selected)
        return;
    selected->setChecked(true);
    // The store belongs to the session's user; once the session is gone there is no one to keep it for.
    APP_ASSERT(m_Session);
    Orq::Settings(Orq::Settings::UserSettings, m_Session->userLocalData())
        .setValue(KDefaultCallActionKey, int(m_SelectedAction));
}

void DefaultCallActionProvider::addAction(int index, QAction* action)
{
    delete m_Actions.value(index);
    action->setCheckable(true);
    action->setChecked(false);
    m_Actions.insert(index, action);
    action->setText(textOf(index));
    CHECKED_CONNECT(action, &QAction::triggered, this, &DefaultCallActionProvider::actionTriggered);
}

bool DefaultCallActionProvider::linkAction(Action::Id actionId)
{
    const int index = indexOf(actionId);
    Action* platformAction = m_Provider->getActionById(actionId);
    // The platform keeps actions it does not offer to this session, hidden.
    if (platformAction && platformAction->isVisible()) {
        QAction* action = actionAt(index);
        if (action)
            platformAction->linkQAction(action);
        return action != nullptr;
    }
    if (QAction* action = m_Actions.take(index))
        action->deleteLater();
    return false;
}

QAction* DefaultCallActionProvider::actionAt(int index) const
{
    return m_Actions.value(index);
}

QAction* DefaultCallActionProvider::actionFor(Action::Id actionId) const
{
    return actionAt(indexOf(actionId));
}

QString DefaultCallActionProvider::textOf(int index)
{
    return index >= 0 && index < KEntryCount ? tr(KEntryTexts[index]) : QString();
}

} // namespace Providers
