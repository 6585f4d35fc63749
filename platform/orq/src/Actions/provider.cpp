/*
 * Turns an action source, meaning contacts or one live session, into a list of commands for views,
 * and carries a chosen command out. A change in the source, an enabler or the shared limit leads
 * to updateStates, which sets the enabled and visible state of the accepted actions. A trigger
 * runs through triggerWith, which checks that state, collects the data and either asks for
 * confirmation or calls perform. Both halves prefer the single session when sessionSource finds
 * one and otherwise use the contacts, so a new command may need a case in each.
 */
#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionsProviderFactory.h>
#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/Source.h>
#include <Orq/Actions/SourceComposite.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QUrl>

#include "orqlog.h"

namespace Orq {
namespace Actions {

namespace {

// One row of the command table. The text is the untranslated source string, and the icon is a bare
// name that setAcceptedActions expands: "chat" becomes qrc:/images/actions/chat.svg.
struct ActionText
{
    int id;
    const char* text;
    const char* icon;
};

// QT_TRANSLATE_NOOP only marks the strings for the translation tools; the lookup happens later
// through translate, whose context must stay "Orq::Actions::Provider" to match. An id without a
// row here is logged and left out by setAcceptedActions.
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
    {ActionIds::AddContact, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Add Contact"), "add"},
    {ActionIds::Subscribe, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Subscribe"), "subscribe"},
    {ActionIds::Unsubscribe, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Unsubscribe"), "subscribe"},
    {ActionIds::DeleteContact, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Remove Contact"), "remove"},
    {Action::Park, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Park"), "park"},
    {ActionIds::SendFile, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Send File"), "file"},
    {Action::OpenUrl, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Open URL"), "url"},
    {ActionIds::AnswerCallFromPhone, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Answer Call from Phone"),
        "deskphone"},
    {ActionIds::JoinHangout, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Join Hangout"), "room"},
    {ActionIds::EndAllCalls, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "End All Calls"), "call"},
    {ActionIds::EndAllChats, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "End All Chats"), "chat"},
    {ActionIds::Conference, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Conference"), "call"},
    {ActionIds::Transfer, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Transfer"), "call"},
    // The application's own commands that follow the platform.
    {ActionIds::AddContact, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "New Contact"), "contact"},
    {ActionIds::RetrieveParkedCall, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Retrieve Parked Call"), "park"},
    {ActionIds::RetrieveParkedCallOnPhone, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Retrieve Parked Call on Phone"),
        "park"},
    {ActionIds::PullCall, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Pull Call"), "call"},
    {ActionIds::TestCall, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Test Call"), "call"},
    {ActionIds::CopyGuestJoinLink, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Copy Guest Join Link"), "room"},
    {ActionIds::ResetGuestJoinLink, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Reset Guest Join Link"), "room"},
    {ActionIds::CallCenter, QT_TRANSLATE_NOOP("Orq::Actions::Provider", "Call Center"), "queues"},
};

// Calls from the program and video calls are offered unless the user's configuration switches them off.
bool switchedOff(const ActionsProviderFactory* factory, int configId)
{
    // Only a value that is present and false switches a feature off. Without a factory, a session,
    // a configuration or the key itself the answer is false, so the feature stays available.
    const Sessions::SessionManagerBase* session = factory ? factory->getSession() : nullptr;
    const Configuration::Config* config = session ? session->configuration() : nullptr;
    return config && config->contains(configId) && !config->value(configId).toBool();
}

// Services the user's configuration must offer.
bool offered(const ActionsProviderFactory* factory, int configId)
{
    // The opposite default to switchedOff: without a session or configuration the answer is false,
    // so a service command stays hidden until a configuration says yes.
    const Sessions::SessionManagerBase* session = factory ? factory->getSession() : nullptr;
    const Configuration::Config* config = session ? session->configuration() : nullptr;
    return config && config->value(configId).toBool();
}

// What the user dials for a call park or call pull command; empty when the service has no code.
QString featureCode(const ActionsProviderFactory* factory, int id)
{
    const CallServicesEnabler* codes = factory ? factory->getCallServicesEnabler() : nullptr;
    if (!codes)
        return QString();
    // PullCall is the one id told apart here; any other id gets the code for parked calls, which
    // updateStates relies on when it asks on behalf of the desk phone command.
    return id == ActionIds::PullCall ? codes->getCallPullCode() : codes->getRetrieveCallParkCode();
}

// The session when the provider acts on one communication session rather than on contacts.
// The list of active communications with one session selected acts on that session too.
Controllers::CommunicationSession* sessionSource(Source* source)
{
    // For the composite the cast to a session gives null, and the list decides instead. With one
    // live session selected that session is returned; with two, or none, the result is null and
    // the provider works on the composite's contacts. The last line also turns away a plain
    // session that has ended.
    auto* session = qobject_cast<Controllers::CommunicationSession*>(source);
    if (const auto* active = qobject_cast<const ActiveCommsSourceComposite*>(source)) {
        const QList<Controllers::CommunicationSession*> selected = active->sessions();
        session = selected.size() == 1 ? selected.first() : nullptr;
    }
    return session && !session->hasEnded() ? session : nullptr;
}

// A session with one peer that a chat or a call can be added for.
bool hasPeer(const Controllers::CommunicationSession* session)
{
    // The session must not be null; the callers pass one that sessionSource returned or that the
    // controller listed.
    return !session->isGroup() && !session->isMyRoomSession() && !session->address().isEmpty();
}

// The open conversation with the person that a hub can sit beside; null without one.
Controllers::CommunicationSession* hubSessionWith(const ActionsProviderFactory* factory, const QString& address)
{
    Sessions::SessionManagerBase* manager = factory ? factory->getSession() : nullptr;
    Controllers::CommsSessionController* controller = manager ? manager->commsSessionController() : nullptr;
    if (!controller || address.isEmpty())
        return nullptr;
    // The first match wins. Sessions that have ended or whose state is 0 are passed over, and the
    // address is compared without regard to case, so "Ann@x" finds "ann@x".
    for (Controllers::CommunicationSession* session : controller->sessions()) {
        if (!session->hasEnded() && session->getState() != 0 && hasPeer(session)
            && session->address().compare(address, Qt::CaseInsensitive) == 0)
            return session;
    }
    return nullptr;
}

// The chat address of the person's own room; empty when the service gives them none.
QString roomChatOf(const Contacts::IContact* contact)
{
    return contact ? contact->getContactProperty(Contacts::Properties::MyRoomChat).toString() : QString();
}

// Hears the application's language changes once for every provider: each provider filtering the
// application's events itself would cost every event of the program a call per provider.
class LanguageWatch : public QObject
{
    Q_OBJECT
public:
    // The watch is a child of the application and dies with it. The guarded pointer then reads
    // null, so a later call does not return a dangling object. Without an application the result
    // is null, which the Provider constructor checks before connecting.
    static LanguageWatch* instance()
    {
        static QPointer<LanguageWatch> watch;
        if (!watch && QCoreApplication::instance()) {
            watch = new LanguageWatch(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(watch);
        }
        return watch;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application sees the events of its other objects too. Comparing watched
        // with the application lets one language change emit changed once, rather than again for
        // each widget that gets its own LanguageChange.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            emit changed();
        // False lets the event travel on to its receiver; true would swallow it for the whole
        // program.
        return false;
    }

signals:
    void changed();

private:
    using QObject::QObject;
};

const ActionText* textOf(int id)
{
    // Null for an unknown id, which both callers check before they use the row.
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
    if (LanguageWatch* watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, this, &Provider::retitle);
    if (factory) {
        // A lambda rather than the member itself. unregisterActionEnabler disconnects enable from
        // &Provider::updateStates, and that does not match a lambda, so these two connections
        // survive even if the same enabler is registered and unregistered.
        const auto update = [this] { updateStates(); };
        connect(factory->getCommsSessionWatcherEnabler(), &Enabler::enable, this, update);
        connect(factory->getDefaultEmailAppEnabler(), &Enabler::enable, this, update);
    }
}

void Provider::retitle()
{
    for (Action* action : qAsConst(m_Actions)) {
        if (const ActionText* entry = textOf(action->getId()))
            action->setText(QCoreApplication::translate("Orq::Actions::Provider", entry->text));
    }
    // setText makes each action emit changed, but the handler for that reports only the enabled
    // and visible roles. This signal is what tells views to read the texts again. The check for an
    // empty list is needed because there would be no first or last row to name.
    if (!m_Actions.isEmpty())
        emit dataChanged(index(0), index(m_Actions.size() - 1), {TextRole});
}

QList<int> Provider::defaultActions()
{
    return {Action::Chat, Action::Call, Action::VideoCall, ActionIds::Email, Action::ViewProfile,
        ActionIds::CopyPhoneNumber, ActionIds::SetAsFavorite, ActionIds::RemoveFromFavorites, ActionIds::DeleteContact};
}

// Replaces the offered commands and keeps the order asked for, with repeats dropped. Asking for
// Email and Chat with the defaults appended gives Email, Chat, Call, Video Call and then the
// remaining defaults, because Chat and Email are already in the list when the defaults come by.
void Provider::setAcceptedActions(const QList<int>& ids, bool appendDefaults)
{
    QList<int> wanted;
    for (int id : ids + (appendDefaults ? defaultActions() : QList<int>())) {
        if (!wanted.contains(id))
            wanted.append(id);
    }
    beginResetModel();
    // The old list is copied before it is cleared so that actions for ids that stay can be reused.
    // Their pointers, links and connections then remain valid for whoever holds them, and their
    // current state carries over.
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
                // The row is looked up when the signal arrives, not when the connection is made,
                // because setAcceptedActions can move an action to another row. An action that has
                // been dropped but not yet deleted gives -1 and reports nothing.
                const int row = m_Actions.indexOf(action);
                if (row >= 0)
                    emit dataChanged(index(row), index(row), {EnabledRole, VisibleRole});
            });
        }
        m_Actions.append(action);
    }
    endResetModel();
    // Comes after endResetModel because setState makes actions emit changed, and the dataChanged
    // that follows must not be sent in the middle of a reset.
    updateStates();
    // Actions no longer offered go after the model stopped showing them.
    for (Action* action : old) {
        // deleteLater instead of delete, so that a slot still running on behalf of a dropped
        // action can finish first.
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
    // Without this the former source would go on triggering updates for a provider that no longer
    // uses it. The provider does not take ownership of the source.
    if (m_Source)
        disconnect(m_Source, nullptr, this, nullptr);
    m_Source = source;
    if (source)
        connect(source, &Source::actionsChanged, this, &Provider::updateStates);
    // Also runs for a null source: there are then no contacts, and the commands that need one are
    // disabled.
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

Action* Provider::getAction(int row) const
{
    // A row outside the list gives null, so callers have to check the result.
    return row >= 0 && row < m_Actions.size() ? m_Actions.at(row) : nullptr;
}

void Provider::registerActionEnabler(Enabler* enabler)
{
    // Registering twice is ignored; a second connection would run updateStates twice for each
    // change of the enabler.
    if (!enabler || m_Enablers.contains(enabler))
        return;
    m_Enablers.append(enabler);
    connect(enabler, &Enabler::enable, this, &Provider::updateStates);
    updateStates();
}

void Provider::unregisterActionEnabler(Enabler* enabler)
{
    // removeAll returns the number of entries taken out, so zero means the enabler was not
    // registered and nothing needs updating.
    if (!enabler || !m_Enablers.removeAll(enabler))
        return;
    disconnect(enabler, &Enabler::enable, this, &Provider::updateStates);
    updateStates();
}

// Enablers restrict only the ids that isCommunicationAction names. With one registered enabler
// switched off, Chat and Call give false while Email still gives true. One disabled enabler is
// enough to refuse, and an enabler that has been deleted is skipped.
bool Provider::enabledByEnablers(const Action* action) const
{
    if (!action || !Action::isCommunicationAction(action->getId()))
        return true;
    for (const QPointer<Enabler>& enabler : m_Enablers) {
        if (enabler && !enabler->isEnabled())
            return false;
    }
    return true;
}

void Provider::linkQAction(Action* action, QAction* qaction)
{
    if (!action || !qaction)
        return;
    // The id is captured instead of the action, because setAcceptedActions may delete the action
    // while the menu entry lives on. A trigger after that finds no action for the id, logs it and
    // stops.
    const int id = action->getId();
    connect(qaction, &QAction::triggered, this, [this, id, qaction] {
        // The property is read at the moment of the trigger. toInt reports through the flag
        // whether it was there at all, so a first submenu entry with index 0 is not confused with
        // an entry that has no index.
        bool isSubAction = false;
        const int subIndex = qaction->property("SUBMENU_ACTION").toInt(&isSubAction);
        if (isSubAction)
            triggerSubAction(id, subIndex);
        else
            triggerAction(id);
    });
}

// Calls and copies go to one of the numbers when the contact has more than one.
std::vector<ActionData> Provider::subActionsFor(int id) const
{
    switch (id) {
    case Action::Call:
    case Action::VideoCall:
    case Action::VekCall:
    case ActionIds::CopyPhoneNumber:
        break;
    default:
        return {};
    }
    // Choices exist for exactly one contact; with several there would be no telling whose number
    // an index means.
    const QList<Contacts::IContact*> contacts = m_Source ? m_Source->contacts() : QList<Contacts::IContact*>();
    if (contacts.size() != 1)
        return {};
    std::vector<ActionData> subActions;
    // This order fixes the meaning of a sub-action index, and types without a number are skipped.
    // A contact with a mobile and an extension number gets index 0 for mobile and 1 for the
    // extension. Reordering the list would change what existing indexes dial.
    for (int type :
        {Contacts::IContact::WorkNumber, Contacts::IContact::MobileNumber, Contacts::IContact::PersonalNumber,
            Contacts::IContact::ExtensionNumber, Contacts::IContact::ConferenceNumber}) {
        const QString number = contacts.first()->getContactProperty(type).toString();
        if (number.isEmpty())
            continue;
        ActionData sub;
        sub.id = id;
        sub.contactPropertyType = type;
        sub.values.insert(QStringLiteral("address"), number);
        subActions.push_back(sub);
    }
    // A single number offers no choice, so the list comes back empty and the plain action is used
    // with the address from addressFor.
    if (subActions.size() < 2)
        subActions.clear();
    return subActions;
}

void Provider::triggerSubAction(int id, int subIndex)
{
    // The list is built again here, so the index has to match the contact's numbers as they are
    // now. If a number has gone since the menu was made, an index past the end is logged and
    // nothing is dialled.
    const std::vector<ActionData> subActions = subActionsFor(id);
    if (subIndex < 0 || subIndex >= int(subActions.size())) {
        ORQ_LOG(3) << "Provider: action " << id << " has no sub-action " << subIndex;
        return;
    }
    triggerWith(id, subActions.at(size_t(subIndex)).values.value(QStringLiteral("address")).toString());
}

void Provider::triggerAction(int id)
{
    triggerWith(id, QString());
}

// The common path of plain and sub-actions. An empty address means the default one from dataFor,
// while a sub-action passes the number that was picked.
void Provider::triggerWith(int id, const QString& address)
{
    Action* action = getActionById(id);
    if (!action) {
        ORQ_LOG(3) << "Provider: no action " << id;
        return;
    }
    // Sessions come and go at the limit without a word to the provider: the state is taken now.
    if (id == Action::Chat)
        updateStates();
    // Views may show an outdated state, or a linked QAction may stay clickable, so the action's
    // own state decides here once more. A source that has been deleted stops the command as well.
    if (!action->isEnabled() || !m_Source) {
        ORQ_LOG(2) << "Provider: action " << id << " is disabled";
        return;
    }
    // dataFor already fills in a default address, so the picked number has to be inserted
    // afterwards to replace it.
    ActionData data = dataFor(id);
    if (!address.isEmpty())
        data.values.insert(QStringLiteral("address"), address);
    if (needsConfirmation(id)) {
        // The command is only announced here, with confirmState 1 as the mark that it is still
        // waiting. It is carried out when Action::trigger receives the data, raises the state to 2
        // and calls perform.
        data.confirmState = 1;
        emit actionConfirmationRequired(*action, data);
        emit actionTriggered(data, *m_Source);
        return;
    }
    perform(*action, data);
}

// The default action comes first and the accepted ones follow without repeating it: Call as
// default with Chat, Call and Email accepted gives Call, Chat, Email. A negative id stands for no
// default. The default is listed even when it is not among the accepted ids.
QList<int> Provider::getDefaultActions() const
{
    QList<int> ids;
    if (m_DefaultAction >= 0)
        ids.append(m_DefaultAction);
    for (int id : acceptedActions()) {
        if (!ids.contains(id))
            ids.append(id);
    }
    return ids;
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
    // The model is a flat list, so a valid parent has no children.
    return parent.isValid() ? 0 : m_Actions.size();
}

QVariant Provider::data(const QModelIndex& index, int role) const
{
    // Rejects an index that is invalid, out of range, from another model or below a parent, which
    // keeps the list access that follows within bounds.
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

// Picks the address that suits the command: the chat address for chat, mail and hub, a number for
// copying, and the callable address for the rest. Zero or several contacts give an empty string,
// and updateStates relies on that to disable Chat, Call, Video Call, Email and Copy Phone Number
// for them.
QString Provider::addressFor(int id) const
{
    const QList<Contacts::IContact*> contacts = m_Source ? m_Source->contacts() : QList<Contacts::IContact*>();
    if (contacts.size() != 1)
        return {};
    const Contacts::IContact* contact = contacts.first();
    switch (id) {
    case Action::Chat:
    case ActionIds::Email:
    case ActionIds::ViewHub:
    case ActionIds::HideHub:
        return contact->imAddress();
    case ActionIds::CopyPhoneNumber: {
        // The callable number is preferred, and the contact's plain phone number fills in when it
        // is empty. dataFor repeats this choice to name the property, so the two must change
        // together.
        const QString number = contact->getContactProperty(Contacts::IContact::CallableNumber).toString();
        return number.isEmpty() ? contact->phoneNumber() : number;
    }
    default:
        return contact->callableAddress();
    }
}

// Collects what listeners and perform need about the current source. The lists contactIds and
// addresses are filled in step, so entry 2 of one belongs to entry 2 of the other, and an empty
// address keeps its place. The single address is empty unless there is exactly one contact.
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
    if (id == ActionIds::CopyPhoneNumber) {
        const QList<Contacts::IContact*> contacts = m_Source ? m_Source->contacts() : QList<Contacts::IContact*>();
        // Tells listeners which property the copied number came from, with the same test as
        // addressFor: CallableNumber when it is not empty, otherwise PhoneNumber.
        const bool callable = contacts.size() == 1
            && !contacts.first()->getContactProperty(Contacts::IContact::CallableNumber).toString().isEmpty();
        data.contactPropertyType = callable ? Contacts::IContact::CallableNumber : Contacts::IContact::PhoneNumber;
    }
    data.subActions = subActionsFor(id);
    return data;
}

// Asks whether the command would start something new beside an active call. With a call running to
// one person, Call on another contact has to be confirmed, while Chat goes through at once. A
// session that has no call of its own gets no exemption for Call and is checked like a contact.
bool Provider::needsConfirmation(int id) const
{
    // Ending the session's own call or adding a chat holds nothing.
    if (Controllers::CommunicationSession* session = sessionSource(m_Source)) {
        if (id == Action::Chat || session->getCall())
            return false;
    }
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

// Carries the command out, first on the single session if there is one, then on the contacts. An
// early return means that actionTriggered is not emitted, while a case that breaks reaches the
// signal at the end. Listeners may therefore depend on a return, so swapping one for a break
// changes what they see.
void Provider::perform(Action& action, const ActionData& data)
{
    Sessions::SessionManagerBase* session = m_Factory ? m_Factory->getSession() : nullptr;
    Controllers::CommsSessionController* controller = session ? session->commsSessionController() : nullptr;
    const QString address = data.values.value(QStringLiteral("address")).toString();
    if (Controllers::CommunicationSession* target = sessionSource(m_Source)) {
        // True means that the id belongs to sessions, not that it succeeded. View Profile on a
        // session gives false and goes on to the switch, which works with the session's contacts.
        if (performOnSession(action.getId(), target, controller)) {
            ActionData copy = data;
            emit actionTriggered(copy, *m_Source);
            return;
        }
    }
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
        else if (!controller->createCall(address, action.getId() == Action::VideoCall))
            return; // Nothing was tried: the typed number stays for another go.
        break;
    case ActionIds::JoinRoom: {
        const QList<Contacts::IContact*> contacts = m_Source ? m_Source->contacts() : QList<Contacts::IContact*>();
        // With several contacts the room stays empty, and the return below then also keeps
        // contacts.first() from being used on an empty list.
        const QString room = contacts.size() == 1 ? roomChatOf(contacts.first()) : QString();
        if (!controller || room.isEmpty()) {
            ORQ_LOG(3) << "Provider: no room to join";
            return;
        }
        controller->createMyRoomSession(contacts.first()->getMyRoomNumber(true), room, QString());
        break;
    }
    case Action::ShareDesktop: {
        // People without a chat address are left out; sharing goes ahead with the others and stops
        // only when no one remains.
        QStringList people;
        for (const Contacts::IContact* contact : m_Source ? m_Source->contacts() : QList<Contacts::IContact*>()) {
            if (!contact->imAddress().isEmpty())
                people << contact->imAddress();
        }
        if (!controller || people.isEmpty()) {
            ORQ_LOG(3) << "Provider: no one to share with";
            return;
        }
        controller->createWebCollabSession(people);
        break;
    }
    case ActionIds::ViewHub:
        if (!controller || address.isEmpty()) {
            ORQ_LOG(3) << "Provider: no one to show the hub about";
            return;
        }
        controller->viewHub(address);
        break;
    case ActionIds::HideHub:
        if (controller)
            controller->setHubVisible(hubSessionWith(m_Factory.data(), address), false);
        break;
    case ActionIds::RetrieveParkedCall:
    case ActionIds::PullCall: {
        // A feature code is dialled like an ordinary number, as a call without video. Without a
        // code from the service there is nothing to dial.
        const QString code = featureCode(m_Factory.data(), action.getId());
        if (!controller || code.isEmpty()) {
            ORQ_LOG(3) << "Provider: no service code for action " << action.getId();
            return;
        }
        controller->createCall(code, false);
        break;
    }
    case ActionIds::RetrieveParkedCallOnPhone:
        if (!controller || !controller->retrieveParkedCallOnPhone())
            ORQ_LOG(3) << "Provider: the desk phone took no parked call back";
        break;
    case ActionIds::InviteToMyRoom: {
        MyRoom::Controller* room = session ? session->myroomController() : nullptr;
        if (!room || !m_Source) {
            ORQ_LOG(3) << "Provider: no My Room to invite to";
            return;
        }
        // Only positive ids are passed on, joined with commas: contacts with the ids 12, 0 and 40
        // give "12,40".
        QStringList ids;
        for (const Contacts::IContact* contact : m_Source->contacts()) {
            if (contact->getId() > 0)
                ids << QString::number(contact->getId());
        }
        room->startMyRoom(ids.join(QLatin1Char(',')));
        break;
    }
    case Action::ViewProfile:
    case Action::EditProfile: {
        const QList<Contacts::IContact*> contacts = m_Source ? m_Source->contacts() : QList<Contacts::IContact*>();
        if (!controller || contacts.size() != 1) {
            ORQ_LOG(3) << "Provider: no single contact to show the profile of";
            return;
        }
        controller->showContactCard(contacts.first(), action.getId() == Action::EditProfile);
        break;
    }
    case ActionIds::Email: {
        // The system's mail program writes the message.
        QUrl mail;
        // The link is built from its parts rather than parsed from a joined string, so a character
        // such as ? in the address is encoded instead of starting a query.
        mail.setScheme(QStringLiteral("mailto"));
        mail.setPath(address);
        if (address.isEmpty() || !QDesktopServices::openUrl(mail))
            ORQ_LOG(3) << "Provider: no mail program took " << address;
        break;
    }
    // Ids without a case, such as Copy Phone Number, do nothing here and reach their listeners
    // through the signal below.
    default:
        break;
    }
    ActionData copy = data;
    if (m_Source)
        emit actionTriggered(copy, *m_Source);
}

namespace {

// True for an unanswered incoming call that has video or is being offered it. updateSessionStates
// enables Video Call by this test and performOnSession accepts by it, so the button and its effect
// agree. Without a call the answer is false.
bool ringingWithVideo(const Controllers::CommunicationSession* session)
{
    const MediaEngine::CallBasePtr call = session->getCall();
    return call && call->isIncoming() && call->getCallState() == MediaEngine::CallBase::Ringing
        && (call->isVideo() || call->getVideoState() == MediaEngine::CallBase::UpdatingVideo);
}

} // namespace

// Runs a command on one session and returns whether the id is one that sessions handle. It returns
// true even when there was nothing to do, for instance Join Room for a peer without a room, so
// that perform does not try the contacts as well.
bool Provider::performOnSession(
    int id, Controllers::CommunicationSession* session, Controllers::CommsSessionController* controller)
{
    const MediaEngine::CallBasePtr call = session->getCall();
    switch (id) {
    case Action::Chat:
        ORQ_LOG(2) << "Provider: chat added to the session with " << session->address();
        // The chat bit is added with a bitwise or, so a call already noted in the state is kept.
        session->setState(session->getState() | Controllers::CommunicationSession::Chat, session->isIncoming());
        return true;
    case Action::Call:
        // Call works as a toggle: it ends the call the session has and starts one where there is
        // none. decline is tried only for an incoming call that still rings, and if it returns
        // false the call is hung up instead.
        if (call) {
            // An unanswered incoming call is declined, any other one ends.
            if (!(call->getCallState() == MediaEngine::CallBase::Ringing && call->isIncoming() && call->decline()))
                call->hangUp();
        } else if (controller) {
            controller->addCall(session, false);
        }
        return true;
    case Action::VideoCall:
        // Three outcomes: without a call a video call is added, a ringing video call is accepted,
        // and any other call is left alone. If both the call and the controller are missing,
        // ringingWithVideo returns false, so the null call is not used.
        if (!call && controller)
            controller->addCall(session, true);
        else if (ringingWithVideo(session))
            call->accept();
        return true;
    case Action::ShareDesktop:
        session->startWebCollab();
        return true;
    case Action::OpenUrl: {
        // The page the service keeps about the far end of the call.
        const QUrl page(call ? call->getRemotePartyInfoUrl() : QString());
        if (!page.isValid() || page.isEmpty() || !QDesktopServices::openUrl(page))
            ORQ_LOG(3) << "Provider: no page about the far end to open";
        return true;
    }
    case Action::Park:
        // Without an extension the call waits at the user's own.
        if (controller)
            controller->parkCall(session, QString());
        return true;
    case ActionIds::JoinRoom:
        // roomChatOf gives an empty string for a null contact too, so this test also guards the
        // use of getContact() in the call below.
        if (controller && !roomChatOf(session->getContact()).isEmpty())
            controller->createMyRoomSession(
                session->getContact()->getMyRoomNumber(true), roomChatOf(session->getContact()), QString());
        return true;
    case ActionIds::ViewHub:
    case ActionIds::HideHub:
        if (controller)
            controller->setHubVisible(session, id == ActionIds::ViewHub);
        return true;
    default:
        return false;
    }
}

// Sets the states for a source that comes down to one live session. sessionsAllowed is false once
// the session limit is reached; it blocks what would open something new, but not ending or sharing
// the call that is already there.
void Provider::updateSessionStates(Controllers::CommunicationSession* session, bool sessionsAllowed)
{
    const bool peer = hasPeer(session);
    const bool hasCall = session->getCall() != nullptr;
    const bool hasChat = session->getState() & Controllers::CommunicationSession::Chat;
    for (Action* action : qAsConst(m_Actions)) {
        // The starting values hold for ids without a case below: such a command stays visible but
        // greyed out while a session is the source.
        bool enabled = false;
        bool visible = true;
        switch (action->getId()) {
        case Action::Chat:
            enabled = sessionsAllowed && peer && !hasChat;
            break;
        case Action::Call:
            // A running call keeps the command visible even when SoftphoneCalls is switched off,
            // since the same command is the way to end it.
            visible = hasCall || !switchedOff(m_Factory.data(), Configuration::ConfigId::SoftphoneCalls);
            // The running call can always be ended.
            enabled = hasCall ? session->callActive() : visible && sessionsAllowed && peer;
            break;
        case Action::VideoCall:
            visible = !switchedOff(m_Factory.data(), Configuration::ConfigId::VideoCalls);
            // The service cannot change the media of a running call, but a ringing call that
            // offers video can be answered with it.
            enabled = visible && sessionsAllowed && peer && (!hasCall || ringingWithVideo(session));
            break;
        case Action::VekCall:
            visible = false;
            break;
        case ActionIds::InviteToMyRoom: {
            Sessions::SessionManagerBase* manager = m_Factory ? m_Factory->getSession() : nullptr;
            // The contacts test comes first and the manager is checked before it is used; a
            // session without a known contact has no one to invite.
            enabled = sessionsAllowed && !session->contacts().isEmpty() && manager && manager->myroomController();
            break;
        }
        case Action::ShareDesktop:
            enabled = hasCall && session->callActive();
            break;
        case ActionIds::SendFile:
            // Files go to one person of the directory, when the configuration allows transfers.
            visible = !switchedOff(m_Factory.data(), Configuration::ConfigId::FileTransfer);
            enabled = visible && sessionsAllowed && !session->isGroup() && session->getContact()
                && !session->getContact()->imAddress().isEmpty();
            break;
        case Action::OpenUrl:
            enabled = visible = peer && offered(m_Factory.data(), Configuration::ConfigId::WebPop);
            break;
        case Action::Park:
            // Offered with the service; whether the call can go into park now is the call's state.
            enabled = visible = peer && offered(m_Factory.data(), Configuration::ConfigId::CallPark);
            break;
        case ActionIds::JoinRoom:
            // A null contact counts as having no room, so this needs no separate check.
            enabled = sessionsAllowed && peer && !roomChatOf(session->getContact()).isEmpty();
            break;
        // With the hub shown, isHubShown() is true: Hide Hub compares true with true and appears,
        // View Hub compares true with false and disappears. With the hub hidden it is the other
        // way round, so the two are not offered together.
        case ActionIds::ViewHub:
        case ActionIds::HideHub:
            // The hub sits beside a conversation with one person, where the service offers it; of
            // the two, the one that changes what the user sees.
            enabled = visible = peer && offered(m_Factory.data(), Configuration::ConfigId::CommsHub)
                && session->isHubShown() == (action->getId() == ActionIds::HideHub);
            break;
        default:
            break;
        }
        // Ending a call is exempt from the enablers; otherwise a switched-off enabler, or a limit
        // registered as one, would leave the user unable to hang up.
        const bool ending = action->getId() == Action::Call && hasCall;
        action->setState(enabled && (ending || enabledByEnablers(action)), visible);
    }
}

// Recomputes each accepted action from scratch, so it can be called at any time and in any order.
// setState stays silent for an action whose state is unchanged, which keeps repeated calls cheap
// for the views.
void Provider::updateStates()
{
    // Without a factory there is no limit to ask about, and sessions count as allowed.
    const bool sessionsAllowedBySession = !m_Factory || m_Factory->getCommsSessionWatcherEnabler()->isEnabled();
    if (Controllers::CommunicationSession* session = sessionSource(m_Source)) {
        updateSessionStates(session, sessionsAllowedBySession);
        return;
    }

    const QList<Contacts::IContact*> contacts = m_Source ? m_Source->contacts() : QList<Contacts::IContact*>();
    // The cases below test this before they call contacts.first(), which must not be used on an
    // empty list; keep it in front when editing their conditions.
    const bool one = contacts.size() == 1;
    const bool sessionsAllowed = !m_Factory || m_Factory->getCommsSessionWatcherEnabler()->isEnabled();
    // Unlike the session limit, a missing factory counts as no here, so Email is disabled without
    // one.
    const bool mailApp = m_Factory && m_Factory->getDefaultEmailAppEnabler()->isEnabled();
    const bool groupSource = qobject_cast<const ContactGroupSource*>(m_Source.data());
    // The flags describe the selection as a whole. One favourite and one other contact set both
    // anyFavorite and anyOther, so adding and removing are both offered. A temporary contact sets
    // neither, and one contact that is not read-only is enough to enable removal.
    bool anyFavorite = false;
    bool anyOther = false;
    bool anyRemovable = false;
    for (const Contacts::IContact* contact : contacts) {
        // Someone met outside the list is added first, then made a favourite.
        if (!contact->isTemporary())
            (contact->isFavorite() ? anyFavorite : anyOther) = true;
        anyRemovable = anyRemovable || !contact->isReadOnly();
    }
    const Sessions::SessionManagerBase* session = m_Factory ? m_Factory->getSession() : nullptr;
    for (Action* action : qAsConst(m_Actions)) {
        const int id = action->getId();
        // What an id without a case gets: visible, and enabled as soon as the source has a
        // contact.
        bool enabled = !contacts.isEmpty();
        bool visible = true;
        switch (id) {
        case Action::Chat: {
            // At the limit a chat still opens where the limit lets one through.
            const QString address = addressFor(id);
            // Read through the const session and null without one; the condition below then falls
            // back to the plain limit.
            const Controllers::CommsSessionController* comms = session ? session->commsSessionController() : nullptr;
            enabled = !address.isEmpty() && (sessionsAllowed || (comms && comms->canOpenChatAtLimit(address)));
            break;
        }
        case Action::Call:
        case Action::VideoCall:
            // Each command has its own switch here. A switched-off one disappears, while a missing
            // address or a reached limit only greys it out.
            visible = !switchedOff(m_Factory.data(),
                id == Action::Call ? Configuration::ConfigId::SoftphoneCalls : Configuration::ConfigId::VideoCalls);
            enabled = visible && sessionsAllowed && !addressFor(id).isEmpty();
            break;
        case Action::VekCall:
        case ActionIds::AnswerCallFromPhone:
            // The simulated service has no desk phone to place calls from.
            enabled = false;
            visible = false;
            break;
        case ActionIds::AnswerCall:
            // A call that rings at a monitored team line, where the service lets the user pick it up.
            enabled = visible = one && contacts.first()->blfState() == Contacts::IContact::BlfIncomingCall
                && sessionsAllowed && offered(m_Factory.data(), Configuration::ConfigId::TeamLinePickup);
            break;
        case ActionIds::Email:
            enabled = mailApp && !addressFor(id).isEmpty();
            break;
        case ActionIds::CopyPhoneNumber:
            // No limit applies, because copying opens no session.
            enabled = !addressFor(id).isEmpty();
            break;
        case ActionIds::InviteToMyRoom: {
            Sessions::SessionManagerBase* session = m_Factory ? m_Factory->getSession() : nullptr;
            // At least one contact with a positive id is needed, the same ids that perform passes
            // on; contacts without one may be in the selection but are not invited.
            bool others = false;
            for (const Contacts::IContact* contact : contacts)
                others = others || contact->getId() > 0;
            enabled = sessionsAllowed && others && session && session->myroomController();
            break;
        }
        case Action::ViewProfile:
            enabled = one;
            break;
        case Action::EditProfile: {
            // Only a contact of the list, while the list takes edits.
            const Utils::SharedPointer<Contacts::Contacts> store
                = session ? session->contactsManager() : Utils::SharedPointer<Contacts::Contacts>();
            enabled = one && store && !store->isReadOnly() && store->isListed(contacts.first());
            break;
        }
        case ActionIds::JoinRoom:
            enabled = one && sessionsAllowed && !roomChatOf(contacts.first()).isEmpty();
            break;
        case Action::ShareDesktop: {
            visible = offered(m_Factory.data(), Configuration::ConfigId::ScreenSharing);
            // One person with a chat address is enough, since perform leaves out the others.
            bool reachable = false;
            for (const Contacts::IContact* contact : contacts)
                reachable = reachable || !contact->imAddress().isEmpty();
            enabled = visible && sessionsAllowed && reachable;
            break;
        }
        case ActionIds::ViewHub:
        case ActionIds::HideHub: {
            // Of the two, the one that changes what the conversation with the person shows.
            Controllers::CommunicationSession* hub = hubSessionWith(m_Factory.data(), addressFor(id));
            // The hub can change without the source noticing, so its session is followed directly.
            // updateStates passes here again and again, and UniqueConnection keeps that from
            // piling up connections to the same session.
            if (hub)
                connect(hub, &Controllers::CommunicationSession::hubShownChanged, this, &Provider::updateStates,
                    Qt::UniqueConnection);
            // Without an open conversation the hub counts as not shown, so View Hub is offered and
            // Hide Hub is not.
            const bool shown = hub && hub->isHubShown();
            enabled = visible = one && sessionsAllowed && offered(m_Factory.data(), Configuration::ConfigId::CommsHub)
                && !addressFor(id).isEmpty() && shown == (id == ActionIds::HideHub);
            break;
        }
        case Action::Park:
            // A call is parked from its own session.
            enabled = visible = false;
            break;
        // For a mixed selection this command and its counterpart are both shown. With only
        // temporary contacts neither appears.
        case ActionIds::SetAsFavorite:
            enabled = visible = anyOther;
            break;
        case ActionIds::RemoveFromFavorites:
            enabled = visible = anyFavorite;
            break;
        case ActionIds::DeleteContact:
            enabled = anyRemovable;
            break;
        case ActionIds::AddContact: {
            // For the application's own commands: a new contact; for a selection, a person met
            // outside the list (a typed number, a directory result, a caller). Nothing goes into a
            // list that takes no edits.
            const Utils::SharedPointer<Contacts::Contacts> store
                = session ? session->contactsManager() : Utils::SharedPointer<Contacts::Contacts>();
            // Followed so that the command changes when the list starts or stops taking edits;
            // UniqueConnection is needed because this line runs on each update.
            if (store)
                connect(store.data(), &Contacts::Contacts::readOnlyChanged, this, &Provider::updateStates,
                    Qt::UniqueConnection);
            const bool editable = store && !store->isReadOnly();
            // The first branch is for a provider whose source is neither a group nor a composite
            // and has no contacts; the command then stays visible and follows editable. An empty
            // composite takes the other branch, where one is false and the command is hidden. A
            // single read-only contact with a nonzero id gets it while the list takes edits.
            if (contacts.isEmpty() && !groupSource && !qobject_cast<const SourceComposite*>(m_Source.data()))
                enabled = editable;
            else
                enabled = visible = editable && one && contacts.first()->getId() != 0 && contacts.first()->isReadOnly();
            break;
        }
        // Subscribe and Unsubscribe share their conditions apart from the last, so at most one of
        // them is shown. Several contacts, a temporary contact, or an id that is not positive hide
        // both.
        case ActionIds::Subscribe:
            enabled = visible = one && contacts.first()->getId() > 0 && !contacts.first()->isTemporary()
                && !contacts.first()->isSubscribed();
            break;
        case ActionIds::Unsubscribe:
            enabled = visible = one && contacts.first()->getId() > 0 && !contacts.first()->isTemporary()
                && contacts.first()->isSubscribed();
            break;
        case ActionIds::RetrieveParkedCall:
            // Both are needed: the configuration must offer the service, and there must be a code,
            // since perform has nothing to dial without it.
            enabled = visible = sessionsAllowed && offered(m_Factory.data(), Configuration::ConfigId::CallPark)
                && !featureCode(m_Factory.data(), id).isEmpty();
            break;
        case ActionIds::PullCall:
            enabled = visible = sessionsAllowed && offered(m_Factory.data(), Configuration::ConfigId::CallPull)
                && !featureCode(m_Factory.data(), id).isEmpty();
            break;
        case ActionIds::RetrieveParkedCallOnPhone:
            // The session limit is not asked here, so the command stays available at the limit. It
            // needs the desk phone, the park service and the park code together.
            enabled = visible = offered(m_Factory.data(), Configuration::ConfigId::DeskPhoneCalls)
                && offered(m_Factory.data(), Configuration::ConfigId::CallPark)
                && !featureCode(m_Factory.data(), ActionIds::RetrieveParkedCall).isEmpty();
            break;
        case ActionIds::JoinHangout:
        case ActionIds::EndAllCalls:
        case ActionIds::EndAllChats:
        case ActionIds::Conference:
        case ActionIds::Transfer:
            // The service has no hangouts, and ends, joins and transfers only through a session's own
            // commands (handleAction), never for a selection.
            enabled = visible = false;
            break;
        case ActionIds::TestCall:
            // Needs no contact, so it is enabled even for an empty source as long as the limit
            // allows another session.
            enabled = sessionsAllowed;
            break;
        case ActionIds::CopyGuestJoinLink:
        case ActionIds::ResetGuestJoinLink:
            // Shown only while the session has a guest handler; the selected contacts play no
            // part.
            enabled = visible = session && session->guestHandler();
            break;
        case ActionIds::CallCenter:
            enabled = visible = session && session->callCenterAgentHandler();
            break;
        default:
            break;
        }
        // A group's commands are the communications with its members, not edits of each one.
        if (groupSource && !Action::isCommunicationAction(id) && id != ActionIds::Email)
            enabled = false;
        // The enablers affect the enabled state alone, so a command they block stays visible but
        // greyed out. The group rule above comes after the switch for the same reason: it
        // overrides what a case enabled and leaves its visibility as it was.
        action->setState(enabled && enabledByEnablers(action), visible);
    }
}

} // namespace Actions
} // namespace Orq

#include "provider.moc"
