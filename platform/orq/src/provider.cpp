#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionsProviderFactory.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/Source.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QCoreApplication>

#include "orqlog.h"

namespace Orq {
namespace Actions {

namespace {

struct ActionText
{
    int id;
    const char* text;
    const char* icon;
};

const ActionText kActionTexts[] = {
    {Action::StartSession, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Start Communication"), "start"},
    {Action::Chat, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Chat"), "chat"},
    {Action::Call, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Call"), "call"},
    {Action::VideoCall, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Video Call"), "video"},
    {Action::VekCall, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Call from Desk Phone"), "deskphone"},
    {Action::ShareDesktop, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Share Desktop"), "share"},
    {ActionIds::JoinRoom, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Join Room"), "room"},
    {ActionIds::InviteToMyRoom, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Invite to My Room"), "room"},
    {ActionIds::Email, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Send Email"), "email"},
    {ActionIds::ViewHub, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "View Hub"), "hub"},
    {ActionIds::HideHub, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Hide Hub"), "hub"},
    {ActionIds::CopyPhoneNumber, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Copy Phone Number"), "copy"},
    {ActionIds::SetAsFavorite, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Add to Favorites"), "favorite"},
    {ActionIds::RemoveFromFavorites, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Remove from Favorites"), "favorite"},
    {Action::ViewProfile, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "View Profile"), "profile"},
    {Action::EditProfile, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Edit Profile"), "profile"},
    {ActionIds::Subscribe, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Subscribe"), "subscribe"},
    {ActionIds::Unsubscribe, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Unsubscribe"), "subscribe"},
    {ActionIds::DeleteContact, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Remove Contact"), "remove"},
    {Action::Park, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Park"), "park"},
    {Action::OpenUrl, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Open URL"), "url"},
};

// Calls from the program (configuration value 106) and video calls (110) are offered unless the
// user's configuration switches them off.
bool switchedOff(const ActionsProviderFactory* factory, int configId)
{
    const Sessions::SessionManagerBase* session = factory ? factory->getSession() : nullptr;
    const Configuration::Config* config = session ? session->configuration() : nullptr;
    return config && config->contains(configId) && !config->value(configId).toBool();
}

const ActionText* textOf(int id)
{
    for (const ActionText& entry : kActionTexts) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

} // namespace

Provider::Provider(const ActionsProviderFactory* factory, bool flag, QObject* parent)
    : QAbstractListModel(parent)
    , m_Factory(factory)
{
    Q_UNUSED(flag)
    if (factory) {
        const auto update = [this] { updateStates(); };
        connect(factory->getCommsSessionWatcherEnabler(), &Enabler::enable, this, update);
        connect(factory->getDefaultEmailAppEnabler(), &Enabler::enable, this, update);
    }
}

QList<int> Provider::defaultActions()
{
    return {Action::Chat, Action::Call, Action::VideoCall, ActionIds::Email, Action::ViewProfile,
        ActionIds::CopyPhoneNumber, ActionIds::SetAsFavorite, ActionIds::RemoveFromFavorites, ActionIds::DeleteContact};
}

void Provider::setAcceptedActions(const QList<int>& ids, bool appendDefaults)
{
    QList<int> wanted;
    for (int id : ids + (appendDefaults ? defaultActions() : QList<int>())) {
        if (!wanted.contains(id))
            wanted.append(id);
    }
    beginResetModel();
    const QVector<Action*> old = m_Actions;
    m_Actions.clear();
    for (int id : wanted) {
        const ActionText* entry = textOf(id);
        if (!entry) {
            ORQ_LOG(3) << "Provider: unknown action id " << id;
            continue;
        }
        Action* action = nullptr;
        for (Action* candidate : old) {
            if (candidate->getId() == id)
                action = candidate;
        }
        if (!action) {
            action = new Action(id, QCoreApplication::translate("Orq::Actions::Provider", entry->text),
                QStringLiteral("qrc:/images/actions/%1.svg").arg(QLatin1String(entry->icon)), this);
            connect(action, &Action::changed, this, [this, action] {
                const int row = m_Actions.indexOf(action);
                if (row >= 0)
                    emit dataChanged(index(row), index(row), {EnabledRole, VisibleRole});
            });
        }
        m_Actions.append(action);
    }
    endResetModel();
    updateStates();
    // Actions no longer offered go after the model stopped showing them.
    for (Action* action : old) {
        if (!m_Actions.contains(action))
            action->deleteLater();
    }
}

QList<int> Provider::acceptedActions() const
{
    QList<int> ids;
    for (const Action* action : m_Actions)
        ids.append(action->getId());
    return ids;
}

void Provider::setActionSource(Source* source)
{
    if (m_Source == source)
        return;
    if (m_Source)
        disconnect(m_Source, nullptr, this, nullptr);
    m_Source = source;
    if (source)
        connect(source, &Source::changed, this, &Provider::updateStates);
    updateStates();
}

Source* Provider::actionSource() const
{
    return m_Source.data();
}

Action* Provider::getActionById(int id) const
{
    for (Action* action : m_Actions) {
        if (action->getId() == id)
            return action;
    }
    return nullptr;
}

void Provider::triggerAction(int id)
{
    Action* action = getActionById(id);
    if (!action) {
        ORQ_LOG(3) << "Provider: no action " << id;
        return;
    }
    if (!action->isEnabled() || !m_Source) {
        ORQ_LOG(2) << "Provider: action " << id << " is disabled";
        return;
    }
    ActionData data = dataFor(id);
    if (needsConfirmation(id)) {
        data.confirmState = 1;
        emit actionConfirmationRequired(*action, data);
        emit actionTriggered(data, *m_Source);
        return;
    }
    perform(*action, data);
}

void Provider::setDefaultAction(int id)
{
    if (id == m_DefaultAction)
        return;
    m_DefaultAction = id;
    emit defaultActionChanged();
}

int Provider::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Actions.size();
}

QVariant Provider::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    Action* action = m_Actions.at(index.row());
    switch (role) {
    case ActionIdRole:
        return action->getId();
    case Qt::DisplayRole:
    case TextRole:
        return action->text();
    case EnabledRole:
        return action->isEnabled();
    case VisibleRole:
        return action->isVisible();
    case IconSourceRole:
        return action->iconSource();
    case ActionRole:
        return QVariant::fromValue(static_cast<QObject*>(action));
    default:
        return {};
    }
}

QHash<int, QByteArray> Provider::roleNames() const
{
    return {{ActionIdRole, "actionId"}, {TextRole, "text"}, {EnabledRole, "enabled"}, {VisibleRole, "visible"},
        {IconSourceRole, "iconSource"}, {ActionRole, "action"}};
}

QString Provider::addressFor(int id) const
{
    const QList<Contacts::IContact*> contacts = m_Source ? m_Source->contacts() : QList<Contacts::IContact*>();
    if (contacts.size() != 1)
        return {};
    const Contacts::IContact* contact = contacts.first();
    switch (id) {
    case Action::Chat:
    case ActionIds::Email:
        return contact->imAddress();
    case ActionIds::CopyPhoneNumber: {
        const QString number = contact->getContactProperty(Contacts::IContact::CallableNumber).toString();
        return number.isEmpty() ? contact->phoneNumber() : number;
    }
    default:
        return contact->callableAddress();
    }
}

ActionData Provider::dataFor(int id) const
{
    ActionData data;
    data.id = id;
    QVariantList ids;
    QStringList addresses;
    if (m_Source) {
        for (const Contacts::IContact* contact : m_Source->contacts()) {
            ids.append(contact->getId());
            addresses.append(contact->callableAddress());
        }
    }
    data.values.insert(QStringLiteral("contactIds"), ids);
    data.values.insert(QStringLiteral("addresses"), addresses);
    data.values.insert(QStringLiteral("address"), addressFor(id));
    return data;
}

bool Provider::needsConfirmation(int id) const
{
    switch (id) {
    case Action::StartSession:
    case Action::Call:
    case Action::VideoCall:
    case Action::ShareDesktop:
        break;
    default:
        return false;
    }
    Sessions::SessionManagerBase* session = m_Factory ? m_Factory->getSession() : nullptr;
    Controllers::CommsSessionController* controller = session ? session->commsSessionController() : nullptr;
    return controller && controller->hasActiveCall();
}

void Provider::perform(Action& action, const ActionData& data)
{
    Sessions::SessionManagerBase* session = m_Factory ? m_Factory->getSession() : nullptr;
    Controllers::CommsSessionController* controller = session ? session->commsSessionController() : nullptr;
    const QString address = data.values.value(QStringLiteral("address")).toString();
    switch (action.getId()) {
    case Action::Chat:
    case Action::Call:
    case Action::VideoCall:
        if (!controller || address.isEmpty()) {
            ORQ_LOG(3) << "Provider: action " << action.getId() << " has no session or address";
            return;
        }
        if (action.getId() == Action::Chat)
            controller->createChat(address);
        else
            controller->createCall(address, action.getId() == Action::VideoCall);
        break;
    default:
        break;
    }
    ActionData copy = data;
    if (m_Source)
        emit actionTriggered(copy, *m_Source);
}

bool Provider::enabledByEnablers(int id) const
{
    if (!m_Factory)
        return true;
    if (Action::isCommunicationAction(id))
        return m_Factory->getCommsSessionWatcherEnabler()->isEnabled();
    if (id == ActionIds::Email)
        return m_Factory->getDefaultEmailAppEnabler()->isEnabled();
    return true;
}

void Provider::updateStates()
{
    const QList<Contacts::IContact*> contacts = m_Source ? m_Source->contacts() : QList<Contacts::IContact*>();
    const bool one = contacts.size() == 1;
    const bool sessionsAllowed = !m_Factory || m_Factory->getCommsSessionWatcherEnabler()->isEnabled();
    const bool mailApp = m_Factory && m_Factory->getDefaultEmailAppEnabler()->isEnabled();
    bool anyFavorite = false;
    bool anyOther = false;
    bool anyRemovable = false;
    for (const Contacts::IContact* contact : contacts) {
        (contact->isFavorite() ? anyFavorite : anyOther) = true;
        anyRemovable = anyRemovable || !contact->isReadOnly();
    }
    for (Action* action : qAsConst(m_Actions)) {
        const int id = action->getId();
        bool enabled = !contacts.isEmpty();
        bool visible = true;
        switch (id) {
        case Action::Chat:
            enabled = sessionsAllowed && !addressFor(id).isEmpty();
            break;
        case Action::Call:
        case Action::VideoCall:
            visible = !switchedOff(m_Factory.data(), id == Action::Call ? 106 : 110);
            enabled = visible && sessionsAllowed && !addressFor(id).isEmpty();
            break;
        case Action::VekCall:
            // The simulated service has no desk phone to place calls from.
            enabled = false;
            visible = false;
            break;
        case ActionIds::Email:
            enabled = mailApp && !addressFor(id).isEmpty();
            break;
        case ActionIds::CopyPhoneNumber:
            enabled = !addressFor(id).isEmpty();
            break;
        case Action::ViewProfile:
            enabled = one;
            break;
        case Action::EditProfile:
            enabled = one && contacts.first()->getId() == 0;
            break;
        case ActionIds::SetAsFavorite:
            enabled = visible = anyOther;
            break;
        case ActionIds::RemoveFromFavorites:
            enabled = visible = anyFavorite;
            break;
        case ActionIds::DeleteContact:
            enabled = anyRemovable;
            break;
        default:
            break;
        }
        action->setState(enabled, visible);
    }
}

} // namespace Actions
} // namespace Orq
