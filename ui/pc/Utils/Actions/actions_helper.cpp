/*
 * Builds the menus that offer platform actions for a contact, a history entry, a session or a
 * contact group. The menu builders walk the provider's rows and pass each action to createAction,
 * which drops those that do not fit, takes a label from getActionText, has addSubActionMenu attach
 * the contact's numbers and links the result to the platform action. Labels and filters look into
 * a composite source only when it holds exactly one source. createGroupActions stands apart: it
 * works on the contacts and sends its commands to the group or to the group command target.
 */
#include "Utils/Actions/actions_helper.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/SourceComposite.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QAction>
#include <QMenu>

namespace Utils {

namespace {

using Ids = Orq::Actions::ActionIds;
using Orq::Actions::SourceComposite;

// The sources of the provider's source when it is a composite; empty otherwise.
QList<QObject*> compositeSources(const Orq::Actions::Provider* provider)
{
    const auto* composite = provider ? qobject_cast<const SourceComposite*>(provider->getActionSource()) : nullptr;
    return composite ? composite->getSources() : QList<QObject*>();
}

// The contact a source stands for: itself, a history entry's or a session's.
Orq::Contacts::IContact* contactOf(QObject* source)
{
    if (auto* contact = qobject_cast<Orq::Contacts::IContact*>(source))
        return contact;
    if (auto* entry = qobject_cast<Orq::Models::TimelineEntry*>(source))
        return entry->contact();
    if (auto* session = qobject_cast<Orq::Controllers::CommunicationSession*>(source))
        return session->getContact();
    return nullptr;
}

// The three actions for which hasActiveCallWith can answer true; with other ids it returns false
// at once.
bool isCallAction(int id)
{
    return id == Ids::Call || id == Ids::VideoCall || id == Ids::VekCall;
}

// Another participant of the session shares.
bool othersShareRuns(QObject* source)
{
    const auto* session = qobject_cast<const Orq::Controllers::CommunicationSession*>(source);
    const auto* share = session ? qobject_cast<const Orq::Webcollab::WebcollabNew*>(session->getWebCollab()) : nullptr;
    return share && share->isOtherShareOngoing();
}

} // namespace

bool ActionsHelper::connectByName(QAction* action, QObject* receiver, const char* slot)
{
    // The slot is given as a bare normalized signature such as "editGroupTriggered()". indexOfSlot
    // returns -1 for a name the receiver does not have, so a missing slot is reported as false
    // before a connection is tried.
    if (!action || !receiver || receiver->metaObject()->indexOfSlot(slot) < 0)
        return false;
    // String-based connect expects what the SLOT() macro produces, the signature with a code digit
    // in front: "editGroupTriggered()" becomes "1editGroupTriggered()".
    const QByteArray method = QByteArray::number(QSLOT_CODE) + slot;
    const bool connected = connect(action, SIGNAL(triggered()), receiver, method.constData());
    if (!connected)
        APP_LOG(4) << "QObject::connect( action, \"2\"\"triggered()\", receiver, \"1\"\"" << slot << "\" ) failed";
    return connected;
}

namespace {

bool sessionHasActiveCall(const Orq::Controllers::CommunicationSession* session)
{
    // A session that has ended does not count, even if callActive() should still say true.
    return session && !session->hasEnded() && session->callActive();
}

} // namespace

ActionsHelper::ActionsHelper(const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts,
    Orq::Controllers::CommsSessionController* controller, QObject* groupCommandTarget)
    : m_Contacts(contacts)
    , m_CommsSessionController(controller)
    , m_GroupCommandTarget(groupCommandTarget)
{
}

// Without a controller hasActiveCallWith returns false throughout, so createAction drops no call
// action because of a running call and tries to attach a number submenu to each action it creates.
ActionsHelper::ActionsHelper(
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts, QObject* groupCommandTarget)
    : ActionsHelper(contacts, nullptr, groupCommandTarget)
{
}

ActionsHelper::~ActionsHelper() = default;

QString ActionsHelper::getActionText(int actionId, Orq::Actions::Provider* provider, bool addForm)
{
    // The running state goes before addForm in the labels below: for Ids::Call in the add form the
    // text is "Hang Up" while a call is active and "Add Call" otherwise. Ids without a label give
    // an empty string.
    const bool active = isActionActive(actionId, provider);
    switch (actionId) {
    case Ids::AnswerCall:
        return tr("Answer Call");
    case Ids::AnswerCallFromPhone:
        return tr("Answer Call from Phone");
    case Ids::Chat:
        return addForm ? tr("Add Chat") : tr("Chat");
    case Ids::Call:
        return active ? tr("Hang Up") : addForm ? tr("Add Call") : tr("Call");
    case Ids::VideoCall:
        return active ? tr("Remove Video") : addForm ? tr("Add Video") : tr("Video Call");
    case Ids::VekCall:
        return active ? tr("Hang Up") : addForm ? tr("Add Call from Phone") : tr("Call from Phone");
    case Ids::ShareDesktop:
        return active ? tr("End Sharing") : tr("Start Sharing");
    case Ids::JoinRoom:
        return tr("Join Room");
    case Ids::InviteToMyRoom:
        return tr("Invite to My Room");
    case Ids::JoinHangout:
        return tr("Join Hangout");
    case Ids::Email:
        return tr("Email");
    case Ids::ViewHub:
        return tr("View %1").arg(StringHelper::hubName(true));
    case Ids::CopyPhoneNumber:
        return tr("Copy Phone Number");
    case Ids::SetAsFavorite:
        return tr("Set as Favorite");
    case Ids::RemoveFromFavorites:
        return tr("Remove from Favorites");
    case Ids::ViewProfile:
        return tr("View Profile");
    case Ids::EditProfile:
        return tr("Edit Profile");
    case Ids::AddContact:
        return tr("New Contact");
    case Ids::Subscribe:
        return tr("Subscribe");
    case Ids::Unsubscribe:
        return tr("Unsubscribe");
    case Ids::DeleteContact:
        return tr("Delete Contact");
    case Ids::EndAllCalls:
        return tr("End All Calls");
    case Ids::EndAllChats:
        return tr("End All Chats");
    case Ids::Conference:
        return tr("Conference");
    case Ids::Transfer:
        return tr("Transfer");
    default:
        return QString();
    }
}

QString ActionsHelper::translatedText(
    const Orq::Actions::ActionData* data, const Orq::Contacts::IContact* contact, bool withHotkey)
{
    // The mark goes in through %1, so that a translation can place it before a different letter.
    // For a mobile number the label is "&Mobile" with the hotkey and "Mobile" without it.
    const QString hotkey = withHotkey ? QStringLiteral("&") : QString();
    const int type = data ? data->getContactPropertyType() : 0;
    QString label;
    switch (type) {
    case Orq::Contacts::IContact::WorkNumber:
        label = tr("%1Work", "%1 is the hotkey location").arg(hotkey);
        break;
    case Orq::Contacts::IContact::MobileNumber:
        label = tr("%1Mobile", "%1 is the hotkey location").arg(hotkey);
        break;
    case Orq::Contacts::IContact::PersonalNumber:
        label = tr("%1Personal", "%1 is the hotkey location").arg(hotkey);
        break;
    case Orq::Contacts::IContact::ExtensionNumber:
        label = tr("%1Extension", "%1 is the hotkey location").arg(hotkey);
        break;
    case Orq::Contacts::IContact::ConferenceNumber:
        label = tr("%1Conference", "%1 is the hotkey location").arg(hotkey);
        break;
    default:
        break;
    }
    const QString value = contact ? contact->getContactProperty(type).toString() : QString();
    // The label and the number are joined as in "Work: 123". A type without a label leaves it
    // empty, so the text then starts with the colon; a null contact leaves the part after the
    // colon empty.
    return label + QStringLiteral(": ") + value;
}

bool ActionsHelper::isSessionActionActive(int actionId, QObject* object)
{
    const auto* session = qobject_cast<const Orq::Controllers::CommunicationSession*>(object);
    // An object of another kind, such as a contact, or a null one counts as inactive, so callers
    // may pass any source without checking its type.
    if (!session)
        return false;
    switch (actionId) {
    case Ids::Chat:
        return session->chatActive();
    case Ids::Call:
        return session->callActive();
    // An active call is not enough, it also has to carry video. During an audio call Ids::Call is
    // therefore active and Ids::VideoCall is not, which lets a session menu offer "Add Video" next
    // to "Hang Up".
    case Ids::VideoCall: {
        const Orq::MediaEngine::CallBasePtr call = session->getCall();
        return session->callActive() && call && call->isVideo();
    }
    case Ids::VekCall:
        return session->vekCallActive();
    case Ids::ShareDesktop:
        return session->webCollabActive();
    default:
        return false;
    }
}

bool ActionsHelper::isActionActive(int actionId, Orq::Actions::Provider* provider)
{
    if (!provider)
        return false;
    Orq::Actions::Source* source = provider->getActionSource();
    // A composite has a state of its own only when it holds a single source and that is a session.
    // With two sessions selected the answer is false even if both have a call, and the labels keep
    // their starting form.
    if (qobject_cast<SourceComposite*>(source)) {
        const QList<QObject*> sources = compositeSources(provider);
        return sources.size() == 1
            && SourceComposite::sourceTypeOf(sources.first()) == SourceComposite::CommsSessionSourceType
            && isSessionActionActive(actionId, sources.first());
    }
    return isSessionActionActive(actionId, source);
}

bool ActionsHelper::hasActiveCallWith(int actionId, QObject* object) const
{
    // The controller is required for a composite as well, although its sources are then examined
    // directly.
    if (!object || !m_CommsSessionController || !isCallAction(actionId))
        return false;
    // For a composite one session with an active call among its sources is enough, unlike in
    // isActionActive, which wants exactly one source.
    if (const auto* composite = qobject_cast<const SourceComposite*>(object)) {
        const QList<QObject*> sources = composite->getSources();
        return std::any_of(sources.cbegin(), sources.cend(), [](QObject* source) {
            return sessionHasActiveCall(qobject_cast<Orq::Controllers::CommunicationSession*>(source));
        });
    }
    const auto* contact = qobject_cast<const Orq::Contacts::IContact*>(object);
    if (!contact)
        return false;
    const QList<Orq::Controllers::CommunicationSession*> sessions = m_CommsSessionController->commsList();
    return std::any_of(sessions.cbegin(), sessions.cend(), [contact](Orq::Controllers::CommunicationSession* session) {
        // Group sessions are passed over, so a conference the contact takes part in does not count
        // as a call with that contact. Contacts are compared by pointer, not by content.
        return sessionHasActiveCall(session) && !session->isGroup() && session->getContact() == contact;
    });
}

QAction* ActionsHelper::createAction(
    Orq::Actions::Action* action, Orq::Actions::Provider* provider, QObject* parent, int flags)
{
    // Null tells the menu builders to leave the row out. They have to check for it, because the
    // filters below return it as well.
    if (!action || !action->isEnabled())
        return nullptr;
    const int id = action->getId();

    const QList<QObject*> sources = compositeSources(provider);
    // The filters below apply to a single selected source. With several sources, or one that is
    // not a composite, each enabled action goes straight on to the creation of its QAction.
    if (sources.size() == 1) {
        QObject* only = sources.first();
        switch (SourceComposite::sourceTypeOf(only)) {
        case SourceComposite::ContactSourceType: {
            // In a history popup the source is a timeline entry that leads to the contact, in a
            // contact menu it is the contact itself. HistoryFlag wins if both flags are set; with
            // neither, contact stays null and hasActiveCallWith returns false.
            Orq::Contacts::IContact* contact = nullptr;
            if (flags & HistoryFlag) {
                if (auto* entry = qobject_cast<Orq::Models::TimelineEntry*>(only))
                    contact = entry->contact();
            } else if (flags & ContactFlag) {
                contact = qobject_cast<Orq::Contacts::IContact*>(only);
            }
            // "New Contact" makes no sense for someone already in the list, and the call actions
            // are not offered while a call with that contact is running.
            const bool alreadyListed = id == Ids::AddContact && m_Contacts && m_Contacts->isListed(contact);
            if (alreadyListed || hasActiveCallWith(id, contact)) {
                APP_LOG(2) << "";
                return nullptr;
            }
            break;
        }
        case SourceComposite::CommsSessionSourceType:
            // A chat or call that is already running is not offered again in its own session's
            // popup. Video and sharing are not filtered here, since their entries turn into
            // "Remove Video" and "End Sharing" and are needed to stop them.
            if ((flags & ActiveSessionFlag) && (id == Ids::Chat || id == Ids::Call) && isSessionActionActive(id, only))
                return nullptr;
            // Only one participant shares at a time.
            if ((flags & ActiveSessionFlag) && id == Ids::ShareDesktop && othersShareRuns(only))
                return nullptr;
            break;
        default:
            break;
        }
    }

    // Compared for equality, while the filters above test single bits: ActiveSessionFlag combined
    // with another flag is still filtered as a session but gets the plain labels, "Call" rather
    // than "Add Call".
    auto* qaction = new QAction(getActionText(id, provider, flags == ActiveSessionFlag), parent);
    // An entry with a submenu opens it instead of acting on the click. While a call is active the
    // call entry has to act directly, so it gets no list of numbers.
    if (!hasActiveCallWith(id, provider ? provider->getActionSource() : nullptr))
        addSubActionMenu(qaction, action, provider);
    action->linkQAction(qaction, true);
    return qaction;
}

void ActionsHelper::addSubActionMenu(QAction* qaction, Orq::Actions::Action* action, Orq::Actions::Provider* provider)
{
    Orq::Actions::Source* source = provider ? provider->getActionSource() : nullptr;
    Orq::Contacts::IContact* contact = nullptr;
    // The contact is found either through a contact source or through the only member of a
    // composite. With several members it would not be clear whose numbers to list, so no submenu
    // is made.
    if (auto* single = qobject_cast<Orq::Actions::ContactSource*>(source)) {
        contact = single->getContact();
    } else {
        const QList<QObject*> sources = compositeSources(provider);
        if (sources.size() == 1)
            contact = contactOf(sources.first());
    }
    if (!contact)
        return;
    const Orq::Actions::ActionData data = action->getActionData();
    const std::vector<Orq::Actions::ActionData>& subActions = data.getSubActions();
    if (subActions.empty())
        return;
    auto* menu = new QMenu;
    // setMenu does not take ownership and the menu has no parent, so its life is tied to the entry
    // it hangs on. The sub-entries are children of the menu and go with it.
    connect(qaction, &QObject::destroyed, menu, &QObject::deleteLater);
    for (size_t index = 0; index < subActions.size(); ++index) {
        auto* subAction = new QAction(translatedText(&subActions.at(index), contact, false), menu);
        // The sub-entries are linked to the same platform action, and this index into subActions
        // tells them apart: the second number carries 1.
        subAction->setProperty("SUBMENU_ACTION", int(index));
        action->linkQAction(subAction, true);
        menu->addAction(subAction);
    }
    qaction->setMenu(menu);
}

QMenu* ActionsHelper::createPopupMenu(
    Orq::Actions::Provider* provider, QAction* extraAction, int flags, int* firstGroupedIndex)
{
    // The menu has no parent and belongs to the caller, also when it comes back empty for a null
    // provider. The entries created below are its children.
    auto* menu = new QMenu;
    if (!provider)
        return menu;
    // Which of the two room actions closes the session group of an active-session popup.
    const int roomAction = provider->getActionById(Ids::JoinRoom) ? Ids::JoinRoom : Ids::InviteToMyRoom;
    // The two choices differ only when both room actions are present: the tail then starts no
    // later than JoinRoom, and the separator follows InviteToMyRoom. With just one of them
    // present, both variables name that one.
    const int roomSeparatorAfter = provider->getActionById(Ids::InviteToMyRoom) ? Ids::InviteToMyRoom : Ids::JoinRoom;
    bool groupedTailStarted = false;
    const int rows = provider->rowCount();
    for (int row = 0; row < rows; ++row) {
        Orq::Actions::Action* action = provider->getAction(row);
        QAction* qaction = createAction(action, provider, menu, flags);
        if (!qaction)
            continue;
        const int id = action->getId();
        const bool communication = Orq::Actions::Action::isCommunicationAction(id);
        const bool answer = id == Ids::AnswerCall || id == Ids::AnswerCallFromPhone;
        // The flags are compared as whole values, so a combination counts as an ordinary popup:
        // the answer entries and CopyPhoneNumber are dropped. The tests add up. CopyPhoneNumber
        // under AnswerFlag gets past the list of allowed ids, but the last test removes it, which
        // leaves it to the history popup alone.
        const bool leftOut = (flags == CommunicationOnlyFlag && !communication) || id == Ids::HideHub
            || (flags != AnswerFlag && answer)
            || ((flags == HistoryFlag || flags == AnswerFlag) && !communication && !answer && id != Ids::ViewHub
                && id != Ids::CopyPhoneNumber && id != Ids::ViewProfile && id != Ids::EditProfile
                && id != Ids::AddContact)
            || (id == Ids::CopyPhoneNumber && flags != HistoryFlag);
        // The entry has been created and linked by now. It is a child of the menu, so it is
        // deleted with it although it is not shown.
        if (leftOut)
            continue;

        // These entries form the tail of the popup, set off by one separator that is added before
        // the first of them. The rows keep the provider's order and are not sorted into the tail.
        const bool grouped = id == Ids::CopyPhoneNumber || id == Ids::SetAsFavorite || id == Ids::RemoveFromFavorites
            || id == Ids::ViewProfile || (flags == ActiveSessionFlag && id == roomAction);
        if (grouped) {
            // The extra entry goes above the separator if ViewProfile opens the tail, and
            // otherwise directly before ViewProfile. Rows Chat, ViewProfile give Chat, extra,
            // separator, ViewProfile; rows Chat, SetAsFavorite, ViewProfile give Chat, separator,
            // SetAsFavorite, extra, ViewProfile.
            if (extraAction && id == Ids::ViewProfile && !groupedTailStarted)
                menu->addAction(extraAction);
            if (!groupedTailStarted) {
                menu->addSeparator();
                // Written only if the caller set it to -1. The separator is already counted, so
                // the size is the index the next entry will get: after Chat and the separator it
                // is 2, the position of the first tail entry.
                if (firstGroupedIndex && *firstGroupedIndex == -1)
                    *firstGroupedIndex = menu->actions().size();
                groupedTailStarted = true;
            }
            if (extraAction && id == Ids::ViewProfile && !menu->actions().contains(extraAction))
                menu->addAction(extraAction);
        } else if (id == Ids::ViewHub) {
            menu->addSeparator();
        }
        menu->addAction(qaction);

        if (flags == AnswerFlag) {
            Orq::Actions::Action* next = provider->getAction(row + 1);
            // Closes the answer part with a single separator: after the phone variant, or after
            // AnswerCall when the next row is not the phone variant. The test looks at the
            // provider's next row, which may itself be left out of the menu.
            if (id == Ids::AnswerCallFromPhone
                || (id == Ids::AnswerCall && next && next->getId() != Ids::AnswerCallFromPhone))
                menu->addSeparator();
        } else if (flags == ActiveSessionFlag && id == roomSeparatorAfter) {
            menu->addSeparator();
        }
    }
    // Reached without ViewProfile in the menu, so the extra entry has found no place yet. It is
    // appended for a contact source; with other sources it does not appear at all.
    if (extraAction && !menu->actions().contains(extraAction)) {
        auto* source = provider->getActionSource();
        if (source && source->getSourceType() == SourceComposite::ContactSourceType) {
            menu->addSeparator();
            menu->addAction(extraAction);
        }
    }
    return menu;
}

QMenu* ActionsHelper::createMenu(Orq::Actions::Provider* provider)
{
    auto* menu = new QMenu;
    if (!provider)
        return menu;
    const int rows = provider->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (QAction* qaction = createAction(provider->getAction(row), provider, menu, ContactFlag))
            menu->addAction(qaction);
    }
    const auto* groupSource = qobject_cast<const Orq::Actions::ContactGroupSource*>(provider->getActionSource());
    Orq::Contacts::IGroup* group = groupSource ? groupSource->getGroup() : nullptr;
    // The group commands change the contact list, so they are left out when it is read-only. They
    // carry the group's name because they share the menu with the contact actions.
    if (group && m_Contacts && !m_Contacts->isReadOnly()) {
        const QList<QAction*> groupActions = createGroupActions(group, menu, true);
        if (!groupActions.isEmpty()) {
            menu->addSeparator();
            menu->addActions(groupActions);
        }
    }
    return menu;
}

QMenu* ActionsHelper::createMixedMenu(Orq::Actions::Provider* provider, int flags)
{
    auto* menu = new QMenu;
    if (!provider)
        return menu;
    // The flags act only through createAction here: the rows appear in the provider's order,
    // without the popup's grouping and its filter by id.
    const int rows = provider->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (QAction* qaction = createAction(provider->getAction(row), provider, menu, flags))
            menu->addAction(qaction);
    }
    return menu;
}

QList<QAction*> ActionsHelper::createGroupActions(Orq::Contacts::IGroup* group, QObject* parent, bool withName)
{
    QList<QAction*> actions;
    if (!group || !m_Contacts)
        return actions;
    const int id = group->getId();
    // The favorites group gets neither these commands nor the moves below, so its list comes back
    // empty. The "My Contacts" group gets these but no moves. Another group in the middle of the
    // list gets 3 + 4 = 7 actions, separator included, and one at the very top 3 + 2 = 5.
    if (id != KFavoritesGroupId) {
        auto* edit = new QAction(withName ? tr("Edit %1").arg(group->name()) : tr("Edit"), parent);
        auto* remove = new QAction(withName ? tr("Remove %1").arg(group->name()) : tr("Remove"), parent);
        // The slots take no argument, so the id of the group travels as the data of the action.
        edit->setData(id);
        remove->setData(id);
        // The factory performs the group commands; a command without its performer stays disabled.
        edit->setEnabled(connectByName(edit, m_GroupCommandTarget, "editGroupTriggered()"));
        remove->setEnabled(connectByName(remove, m_GroupCommandTarget, "removeGroupTriggered()"));
        auto* separator = new QAction(parent);
        separator->setSeparator(true);
        actions << edit << remove << separator;
    }
    if (id != KFavoritesGroupId && id != KMyContactsGroupId) {
        // The upward moves are left out for the first group and the downward ones for the last, so
        // a group that is both gets none.
        if (!m_Contacts->isFirstGroup(group)) {
            auto* first = new QAction(tr("Move First"), parent);
            auto* up = new QAction(tr("Move Up"), parent);
            // The group itself is the receiver, so Qt drops the connection when the group is
            // deleted while a menu is still open.
            connect(first, &QAction::triggered, group, &Orq::Contacts::IGroup::moveFirst);
            connect(up, &QAction::triggered, group, &Orq::Contacts::IGroup::moveUp);
            actions << first << up;
        }
        if (!m_Contacts->isLastGroup(group)) {
            auto* down = new QAction(tr("Move Down"), parent);
            auto* last = new QAction(tr("Move Last"), parent);
            connect(down, &QAction::triggered, group, &Orq::Contacts::IGroup::moveDown);
            connect(last, &QAction::triggered, group, &Orq::Contacts::IGroup::moveLast);
            actions << down << last;
        }
    }
    return actions;
}

} // namespace Utils
