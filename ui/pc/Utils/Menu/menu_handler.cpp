/*
 * Builds the popup menus for contact selections, history entries, groups, busy-lamp lines and the
 * search field, all from one shared action provider. Each popup first goes through
 * prepareProvider, which announces the menu, cuts the previous popup's own connection and gives
 * the provider its accepted actions and source. ActionsHelper then turns the provider into a
 * QMenu, group and timeline entries are inserted around its actions, and openMenu hands the result
 * over. The order matters because the inserting methods read the selection back from the provider.
 * Picks travel through the provider's actionTriggered signal, or straight from the inserted
 * entries to their receivers.
 */
#include "Utils/Menu/menu_handler.h"

#include "Providers/factory.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Actions/actions_helper.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/team_line_pickup.h"
#include "Utils/Menu/textfield_actions_handler.h"

#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/MixedSourceComposite.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAction>
#include <QMenu>
#include <QSet>

namespace Utils {

namespace {

// The commands every popup offers, then those of the active-communications menu or of the others.
const QList<int> KCommonActions = {4, 3, 5, 18, 19, 20, 29, 30, 8, 31, 32, 9, 13, 14};
const QList<int> KActiveCommsActions = {7};
const QList<int> KContactActions = {6, 10, 15, 12, 16, 17, 21, 22, 23, 1, 2};

// Groups the user can add contacts to or take them out of: not the built-in ones.
bool isEditableGroup(const Orq::Contacts::IGroup* group)
{
    // A null group counts as not editable, so callers can pass what the contact list gives them
    // without checking it.
    return group && group->getId() != ActionsHelper::KMyContactsGroupId
        && group->getId() != ActionsHelper::KFavoritesGroupId;
}

// Temporary contacts and search results belong to no group of the user's.
bool isGroupable(const Orq::Contacts::IContact* contact)
{
    // The contact must not be null; callers test the result of their cast first.
    return !contact->isTemporary() && !contact->isDirectoryContact();
}

// The groups every contact of the selection is in; stops as soon as none is left.
QSet<int> commonGroupIds(const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts,
    const QList<Orq::Contacts::IContact*>& selection)
{
    QSet<int> common;
    // Tells "no contact seen yet" apart from "nothing in common". Intersecting the first contact's
    // groups with the empty starting set would always give an empty result. Contacts in {1,2,3},
    // {2,3} and {3,5} leave {1,2,3}, then {2,3}, then {3}; null entries are skipped and do not
    // count as the first.
    bool firstContact = true;
    for (const Orq::Contacts::IContact* contact : selection) {
        if (!contact)
            continue;
        QSet<int> ids;
        for (const Orq::Contacts::IGroup* group : contacts->groupsOf(contact))
            ids.insert(group->getId());
        common = firstContact ? ids : common.intersect(ids);
        firstContact = false;
        if (common.isEmpty())
            break;
    }
    return common;
}

} // namespace

MenuHandler::MenuHandler(Orq::Sessions::SessionManagerBase* session, Providers::Factory* factory,
    Providers::MenuActionProvider* menuActionProvider, const Orq::Configuration::Config* config,
    Orq::Actions::ActiveCommsSourceComposite* activeCommsSource, Orq::Actions::ContactSourceComposite* contactSource,
    Utils::ChatRoomActions* chatRoomActions, Utils::CommunicationsWindowManager* commsWindowManager, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_ProvidersFactory(factory)
    , m_Config(config)
    , m_ContactSource(contactSource)
    , m_ActiveCommsSource(activeCommsSource)
    , m_ChatRoomActions(chatRoomActions)
    , m_MenuActionProvider(menuActionProvider)
    , m_CommsWindowManager(commsWindowManager)
{
    // Session and factory may both be null. Without a session there are no contacts, so the group
    // menus are left out; without a factory there is no provider, which is why later code tests
    // m_Provider before using it.
    if (session) {
        m_Contacts = session->contactsManager();
        m_CommsSessionController = session->commsSessionController();
    }
    if (factory)
        m_Provider = factory->createActionsProvider(this, true);
    // Made once here and kept, because the property that exposes it is CONSTANT: QML gets no
    // signal if the object were replaced.
    m_TextFieldActionsHandler = new TextFieldActionsHandler(this);
}

MenuHandler::~MenuHandler()
{
    // Lets go of the contacts before the other members and the QObject children are destroyed.
    m_Contacts = nullptr;
}

Orq::Sessions::SessionManagerBase* MenuHandler::getSession() const
{
    return m_Session;
}

QObject* MenuHandler::textFieldActionsHandlerObject() const
{
    return m_TextFieldActionsHandler;
}

void MenuHandler::setActionChecked(int id, bool checked)
{
    // An unknown id, or a handler without an action provider, is silently ignored.
    QAction* action = m_MenuActionProvider ? m_MenuActionProvider->getAction(id) : nullptr;
    if (!action)
        return;
    // A check mark takes effect only on a checkable action, so this comes first. setChecked emits
    // toggled but not triggered, so updating the mark does not run the command.
    action->setCheckable(true);
    action->setChecked(checked);
}

void MenuHandler::setAcceptedActions(bool activeComms)
{
    if (!m_Provider)
        return;
    // The list replaces the choice of the previous popup. With activeComms false it holds the 14
    // common ids and the 11 contact ids, 25 in all; with true it holds the 14 and id 7.
    m_Provider->setAcceptedActions(KCommonActions + (activeComms ? KActiveCommsActions : KContactActions), false);

    // Every popup reconfigures the one provider, so the connection is made once and then refused
    // as a duplicate; only a refusal before any success is a fault.
    static bool connectedOnce = false;
    // Forwards signal to signal. commActionTriggered takes just the first argument, so the source
    // is dropped here; popups that need the source make a connection of their own.
    const bool connected = QObject::connect(m_Provider, &Orq::Actions::Provider::actionTriggered, this,
        &MenuHandler::commActionTriggered, Qt::UniqueConnection);
    if (connected)
        connectedOnce = true;
    else if (!connectedOnce)
        APP_LOG(4) << "___uniq_conn3_chk___ failed";
}

void MenuHandler::addContactsToGroupTriggered()
{
    // The group id is the data that addMultiContactGroupBlock put on the clicked action. It is
    // found through sender(), so this slot works only when a signal invokes it, not when it is
    // called directly.
    const QVariant data = Providers::Factory::getSenderData(sender());
    APP_ASSERT(data.isValid());
    emit addContactsToGroup(data.toInt());
}

void MenuHandler::removeContactsFromGroupTriggered()
{
    const QVariant data = Providers::Factory::getSenderData(sender());
    APP_ASSERT(data.isValid());
    emit removeContactsFromGroup(data.toInt());
}

// Steps every selection popup shares: a fresh configuration of the one provider.
void MenuHandler::prepareProvider(Orq::Actions::Source* source, bool activeComms)
{
    // Comes before any change to the provider, and is emitted even when there is no provider.
    emit aboutToOpenMenu();
    // The previous popup's connection hangs on the same provider. Left in place, one pick in the
    // new menu would also run the old popup's handler.
    disconnectBlfActions();
    setAcceptedActions(activeComms);
    if (!m_Provider)
        return;
    m_Provider->setActionSource(source);
    if (m_ProvidersFactory)
        m_Provider->registerActionEnabler(m_ProvidersFactory->getCommsSessionWatcherEnabler());
}

void MenuHandler::populateAddRemoveGroupMenus(const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts,
    QObject* receiver, const QList<Orq::Contacts::IContact*>& selection, QMenu* addMenu, QMenu* removeMenu)
{
    // Returns with the menus untouched, neither filled nor disabled, when any of the three is
    // missing.
    if (!contacts || !addMenu || !removeMenu)
        return;
    QList<int> contactIds;
    for (const Orq::Contacts::IContact* contact : selection) {
        if (contact)
            contactIds << contact->getId();
    }
    // A group goes to the remove menu only if all the contacts are in it. With A in groups 5 and 7
    // and B only in 7, group 7 can be removed from, while group 5 is offered for adding although A
    // is already there.
    const QSet<int> common = commonGroupIds(contacts, selection);
    // A read-only contact list or a selection without contacts leaves both menus empty, and the
    // last two lines then disable them.
    if (!contacts->isReadOnly() && !contactIds.isEmpty()) {
        for (Orq::Contacts::IGroup* group : contacts->groups()) {
            if (!isEditableGroup(group))
                continue;
            const bool member = common.contains(group->getId());
            auto* action = new QAction(group->name(), member ? removeMenu : addMenu);
            // The action carries all its receiver needs, since the slots take no arguments: the
            // group id as data and the contact ids as a property. CONTACT_ID holds a list even for
            // a single contact.
            action->setData(group->getId());
            action->setProperty("CONTACT_ID", QVariant::fromValue(contactIds));
            // The factory performs the change; without it the entry is shown disabled.
            action->setEnabled(ActionsHelper::connectByName(
                action, receiver, member ? "removeFromGroupTriggered()" : "addToGroupTriggered()"));
            (member ? removeMenu : addMenu)->addAction(action);
        }
    }
    // Disabling a QMenu also disables its menuAction, so an empty submenu shows as a greyed entry
    // in the parent menu.
    addMenu->setEnabled(!addMenu->isEmpty());
    removeMenu->setEnabled(!removeMenu->isEmpty());
}

void MenuHandler::showPopupMenu(bool forHistoryEntry, bool newComms, QPoint pos)
{
    APP_LOG(2) << Q_FUNC_INFO;
    // The mixed menu needs something selected on both sides. A history entry gets the ordinary
    // menu even when active communications are selected too.
    if (m_ContactSource && m_ActiveCommsSource && !m_ContactSource->getSources().isEmpty()
        && !m_ActiveCommsSource->getSources().isEmpty() && !forHistoryEntry) {
        showMixedPopupMenu();
        return;
    }
    prepareProvider(m_ContactSource, false);
    ActionsHelper helper(m_Contacts, m_CommsSessionController, m_ProvidersFactory);
    // Marks where the group menus go; deleting it takes it out of the menu again.
    QScopedPointer<QAction> anchor(new QAction);
    const int context = forHistoryEntry ? ActionsHelper::HistoryFlag : ActionsHelper::ContactFlag;
    QMenu* menu = helper.createPopupMenu(m_Provider, anchor.data(), context, nullptr);
    if (!forHistoryEntry)
        addGroupMenus(menu, anchor.data(), context);
    // Taken after the group menus are in, so the timeline entries land above everything else. In
    // an empty menu the anchor stands in; Qt appends when the given action is not in the menu.
    QAction* before = menu->actions().isEmpty() ? anchor.data() : menu->actions().first();
    addCustomTimeLineActionsToMenu(menu, newComms, before);
    // Must follow the last insertion, since the anchor may itself be the position used above, and
    // precede openMenu, so that the marker is not shown as an entry.
    anchor.reset();
    emit openMenu(menu, pos);
}

void MenuHandler::showMixedPopupMenu()
{
    APP_LOG(2) << Q_FUNC_INFO;
    APP_ASSERT(m_ContactSource && m_ActiveCommsSource);
    // Joins both selections into one source for this popup alone.
    auto* mixed = new Orq::Actions::MixedSourceComposite(m_Config, m_ContactSource, m_ActiveCommsSource, this);
    prepareProvider(mixed, false);
    ActionsHelper helper(m_Contacts, m_CommsSessionController, m_ProvidersFactory);
    QMenu* menu = helper.createMixedMenu(m_Provider, ActionsHelper::MixedFlag);
    // Sessions and contacts may go while the menu is open.
    CHECKED_CONNECT(m_ContactSource, &Orq::Actions::SourceComposite::sourceDestroyed, menu, &QMenu::close);
    CHECKED_CONNECT(m_ActiveCommsSource, &Orq::Actions::SourceComposite::sourceDestroyed, menu, &QMenu::close);
    // The combined source goes with its menu. deleteLater puts that off to the event loop, so the
    // menu's destruction is finished first.
    CHECKED_CONNECT(menu, &QObject::destroyed, mixed, &QObject::deleteLater);
    emit openMenu(menu);
}

void MenuHandler::popupGroupMenu(QVariant group)
{
    // QML passes the group as a QObject inside the variant; anything else casts to null and opens
    // no menu.
    auto* iGroup = qobject_cast<Orq::Contacts::IGroup*>(group.value<QObject*>());
    if (!iGroup)
        return;
    // Fixed groups have no menu, with Favorites as the one exception.
    if (iGroup->isFixed() && iGroup->getId() != ActionsHelper::KFavoritesGroupId)
        return;
    // The menu owns the group's source, so the provider lets go of it when the menu goes.
    auto* source = new Orq::Actions::ContactGroupSource(iGroup, m_Contacts.data(), nullptr);
    // The provider needs the source before the menu can be built, so the source starts without a
    // parent and is handed to the menu once that exists.
    prepareProvider(source, false);
    ActionsHelper helper(m_Contacts, m_ProvidersFactory);
    QMenu* menu = helper.createMenu(m_Provider);
    source->setParent(menu);
    // Answer Call of a group that is one ringing team line picks that call up, as the team telephony
    // window does; nothing else answers it.
    if (m_Provider) {
        // The menu is the connection's context, so Qt ends it when the menu is destroyed. The
        // stored handle lets prepareProvider cut it earlier, when another popup opens first.
        m_BlfActionsConnection = QObject::connect(m_Provider, &Orq::Actions::Provider::actionTriggered, menu,
            [this](Orq::Actions::ActionData& data, Orq::Actions::Source& actionSource) {
                const QList<Orq::Contacts::IContact*> lines = actionSource.contacts();
                // Other actions, and groups with no contact or more than one, are left to the
                // general commActionTriggered connection, which receives every pick as well.
                if (data.getId() != Orq::Actions::ActionIds::AnswerCall || lines.size() != 1)
                    return;
                // Created at the first pickup and reused by later ones.
                if (!m_TeamLinePickup)
                    m_TeamLinePickup = new TeamLinePickup(m_Session, m_ProvidersFactory, this);
                m_TeamLinePickup->pickUp(lines.first());
            });
    }
    emit openMenu(menu);
}

void MenuHandler::openSearchFieldMenu()
{
    prepareProvider(m_ContactSource, false);
    ActionsHelper helper(m_Contacts, m_ProvidersFactory);
    // No anchor is needed, because no group menus are inserted here.
    QMenu* menu = helper.createPopupMenu(m_Provider, nullptr, ActionsHelper::CommunicationOnlyFlag, nullptr);
    if (m_TextFieldActionsHandler) {
        menu->addSeparator();
        menu->addActions(m_TextFieldActionsHandler->getEditActions(menu, false));
    }
    emit openMenu(menu);
}

void MenuHandler::showBlfContactMenu(QObject* contact)
{
    auto* source = new Orq::Actions::ContactSource(qobject_cast<Orq::Contacts::IContact*>(contact), nullptr);
    prepareProvider(source, false);
    ActionsHelper helper(m_Contacts, m_CommsSessionController, m_ProvidersFactory);
    QScopedPointer<QAction> anchor(new QAction);
    QMenu* menu = helper.createPopupMenu(m_Provider, anchor.data(), ActionsHelper::AnswerFlag, nullptr);
    source->setParent(menu);
    // Lives with the menu, which the window deletes only after its pick has run; the next popup
    // cuts it even when the menu outlives it.
    if (m_Provider) {
        // Relays the source together with the data, which commActionTriggered does not carry.
        m_BlfActionsConnection = QObject::connect(m_Provider, &Orq::Actions::Provider::actionTriggered, menu,
            [this](Orq::Actions::ActionData& data, Orq::Actions::Source& actionSource) {
                emit menuActionTriggered(data, actionSource);
            });
    }
    anchor.reset();
    emit openMenu(menu);
}

void MenuHandler::disconnectBlfActions()
{
    // The handle already tests false when the menu it depended on is gone, so this disconnects
    // only a popup that still exists.
    if (m_BlfActionsConnection)
        QObject::disconnect(m_BlfActionsConnection);
    m_BlfActionsConnection = {};
}

void MenuHandler::addGroupMenus(QMenu* menu, QAction* anchor, int context)
{
    // Works on the source that prepareProvider set, so it must run after it. Any source other than
    // a contact composite adds nothing.
    const auto* composite
        = m_Provider ? qobject_cast<Orq::Actions::ContactSourceComposite*>(m_Provider->getActionSource()) : nullptr;
    if (!composite || !m_Contacts)
        return;
    const QList<QObject*> sources = composite->getSources();
    if (sources.isEmpty())
        return;
    const QList<Orq::Contacts::IGroup*> groups = m_Contacts->groups();
    // One contact gets submenus whose entries call the factory directly. Several contacts get a
    // block that works through this handler's signals.
    if (sources.size() == 1) {
        auto* contact = qobject_cast<Orq::Contacts::IContact*>(sources.first());
        if (contact && isGroupable(contact))
            addSingleContactGroupMenus(menu, anchor, contact);
        return;
    }
    // Without groups the whole block is left out, Delete Contacts included.
    if (groups.isEmpty())
        return;
    QList<Orq::Contacts::IContact*> selection;
    for (QObject* source : sources) {
        auto* contact = qobject_cast<Orq::Contacts::IContact*>(source);
        if (!contact)
            continue;
        // One temporary or directory contact drops the block for the whole selection, whereas
        // sources that are not contacts are merely skipped.
        if (!isGroupable(contact))
            return;
        selection << contact;
    }
    addMultiContactGroupBlock(menu, anchor, context, selection);
}

void MenuHandler::addSingleContactGroupMenus(QMenu* menu, QAction* anchor, Orq::Contacts::IContact* contact)
{
    auto* addMenu = new QMenu(tr("Add to Group"), menu);
    auto* removeMenu = new QMenu(tr("Remove from Group"), menu);
    // Both go before the same anchor, so Add stays above Remove. As children of the menu, the
    // submenus are deleted with it.
    menu->insertAction(anchor, addMenu->menuAction());
    menu->insertAction(anchor, removeMenu->menuAction());
    populateAddRemoveGroupMenus(m_Contacts, m_ProvidersFactory, {contact}, addMenu, removeMenu);
}

void MenuHandler::addMultiContactGroupBlock(
    QMenu* menu, QAction* anchor, int context, const QList<Orq::Contacts::IContact*>& selection)
{
    const QSet<int> common = commonGroupIds(m_Contacts, selection);
    const bool readOnly = m_Contacts->isReadOnly();
    // Collected first and inserted in one call, which keeps this order above the anchor: Add,
    // Remove, separator, Delete. A read-only list leaves the separator and a disabled Delete.
    QList<QAction*> block;
    if (!readOnly) {
        auto* addMenu = new QMenu(tr("Add to Group"), menu);
        auto* removeMenu = new QMenu(tr("Remove from Group"), menu);
        for (Orq::Contacts::IGroup* group : m_Contacts->groups()) {
            if (!isEditableGroup(group))
                continue;
            const bool member = common.contains(group->getId());
            auto* action = new QAction(group->name(), menu);
            // Read back by the two group slots through sender(). Their signals pass on this id
            // alone, not the contacts.
            action->setData(group->getId());
            if (member) {
                CHECKED_CONNECT(action, &QAction::triggered, this, &MenuHandler::removeContactsFromGroupTriggered);
                removeMenu->addAction(action);
            } else {
                CHECKED_CONNECT(action, &QAction::triggered, this, &MenuHandler::addContactsToGroupTriggered);
                addMenu->addAction(action);
            }
        }
        addMenu->menuAction()->setEnabled(!addMenu->isEmpty());
        removeMenu->menuAction()->setEnabled(!removeMenu->isEmpty());
        block << addMenu->menuAction() << removeMenu->menuAction();
    }
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    block << separator;
    if (context != ActionsHelper::HistoryFlag) {
        auto* remove = new QAction(tr("Delete Contacts"), menu);
        // Connected to a signal, so the click is passed straight on to whoever listens to this
        // handler.
        CHECKED_CONNECT(remove, &QAction::triggered, this, &MenuHandler::removeContactsTriggered);
        remove->setEnabled(!readOnly);
        block << remove;
    }
    menu->insertActions(anchor, block);
}

void MenuHandler::addCustomTimeLineActionsToMenu(QMenu* menu, bool newComms, QAction* before)
{
    const auto* composite
        = m_Provider ? qobject_cast<Orq::Actions::ContactSourceComposite*>(m_Provider->getActionSource()) : nullptr;
    if (!composite)
        return;
    const QList<QObject*> sources = composite->getSources();
    if (sources.isEmpty())
        return;
    // The first source alone decides whether the selection is treated as voicemail.
    auto* first = qobject_cast<Orq::Models::TimelineEntryVoiceMail*>(sources.first());
    const bool voicemail = first && first->entryType() == Orq::Models::TimelineEntry::Voicemail;
    QList<Orq::Models::TimelineEntry*> entries;
    for (QObject* source : sources) {
        if (auto* entry = qobject_cast<Orq::Models::TimelineEntry*>(source))
            entries << entry;
    }

    if (voicemail && sources.size() == 1) {
        QList<QAction*> items;
        const bool hasMedia = !first->getMediaPath().isEmpty();
        // Tested before the media state, so a fax gets Open and not Play or Pause.
        if (first->getMessageKind() == Orq::Models::TimelineEntryVoiceMail::FaxMessage) {
            auto* open = new QAction(tr("Open"), menu);
            // Queued, so the slot runs from the event loop after the menu has finished handling
            // the click; Save As below does the same.
            CHECKED_CONNECT(open, &QAction::triggered, first, &Orq::Models::TimelineEntryVoiceMail::openFaxMessage,
                Qt::QueuedConnection);
            open->setEnabled(hasMedia);
            // The media state is read once, while the menu is built; an open menu does not switch
            // between Play and Pause.
            items << open;
        } else if (first->getMediaState() == Orq::Models::TimelineEntryVoiceMail::MediaPlaying) {
            auto* pause = new QAction(tr("Pause"), menu);
            CHECKED_CONNECT(pause, &QAction::triggered, first, &Orq::Models::TimelineEntryVoiceMail::pauseMedia);
            items << pause;
        } else {
            auto* play = new QAction(tr("Play"), menu);
            CHECKED_CONNECT(play, &QAction::triggered, first, &Orq::Models::TimelineEntryVoiceMail::playMedia);
            play->setEnabled(first->getMediaState() != Orq::Models::TimelineEntryVoiceMail::MediaUnavailable);
            items << play;
        }
        // A new message gets Mark as Viewed further down instead.
        if (!newComms) {
            auto* markNew = new QAction(tr("Mark as New"), menu);
            CHECKED_CONNECT(markNew, &QAction::triggered, first, &Orq::Models::TimelineEntry::voiceMailUnRead);
            items << markNew;
        }
        auto* save = new QAction(tr("Save As..."), menu);
        CHECKED_CONNECT(
            save, &QAction::triggered, first, &Orq::Models::TimelineEntryVoiceMail::saveMedia, Qt::QueuedConnection);
        save->setEnabled(hasMedia);
        auto* remove = new QAction(tr("Delete"), menu);
        CHECKED_CONNECT(remove, &QAction::triggered, this, &MenuHandler::deleteVoiceMails);
        items << save << remove;
        menu->insertActions(before, items);
    } else if (voicemail) {
        // With several voicemails both marks are offered, whatever newComms says.
        auto* viewed = new QAction(tr("Mark Selected Viewed"), menu);
        auto* markNew = new QAction(tr("Mark Selected New"), menu);
        auto* remove = new QAction(tr("Delete Selected"), menu);
        CHECKED_CONNECT(remove, &QAction::triggered, this, &MenuHandler::deleteVoiceMails);
        menu->insertActions(before, {viewed, markNew, remove});
        // One click reaches every entry, as each is connected to the same action. An entry
        // destroyed while the menu is open simply loses its connection.
        for (Orq::Models::TimelineEntry* entry : qAsConst(entries)) {
            CHECKED_CONNECT(viewed, &QAction::triggered, entry, &Orq::Models::TimelineEntry::voiceMailRead);
            CHECKED_CONNECT(markNew, &QAction::triggered, entry, &Orq::Models::TimelineEntry::voiceMailUnRead);
        }
    }

    // Several voicemails already have Mark Selected Viewed from the block above. A single
    // voicemail, or any number of other entries, still needs this one.
    if (newComms && !(voicemail && sources.size() > 1)) {
        auto* viewed = new QAction(tr("Mark as Viewed"), menu);
        const QList<QAction*> actions = menu->actions();
        // Position 1 is right below the first voicemail command, giving Play, Mark as Viewed, Save
        // As..., Delete. Other entries get it at the very top, followed by a separator. In an
        // empty menu the target is null and Qt appends.
        const int at = voicemail ? 1 : 0;
        QAction* target = at < actions.size() ? actions.at(at) : nullptr;
        menu->insertAction(target, viewed);
        if (!voicemail)
            menu->insertSeparator(target);
        // What "viewed" means depends on the entry: voicemail is marked read, a chat drops its
        // unread messages, a call resets its missed calls. Entries of other types are not
        // connected.
        for (Orq::Models::TimelineEntry* entry : qAsConst(entries)) {
            if (voicemail)
                CHECKED_CONNECT(viewed, &QAction::triggered, entry, &Orq::Models::TimelineEntry::voiceMailRead);
            else if (entry->entryType() == Orq::Models::TimelineEntry::Chat)
                CHECKED_CONNECT(viewed, &QAction::triggered, entry, &Orq::Models::TimelineEntry::dismissUnreadMessages);
            else if (entry->entryType() == Orq::Models::TimelineEntry::Call)
                CHECKED_CONNECT(viewed, &QAction::triggered, entry, &Orq::Models::TimelineEntry::resetMissedCalls);
        }
    }
    // Divides the timeline entries from the provider's actions. It is added even when nothing was
    // inserted above; by default QMenu hides leading separators and merges consecutive ones.
    menu->insertSeparator(before);
}

} // namespace Utils
