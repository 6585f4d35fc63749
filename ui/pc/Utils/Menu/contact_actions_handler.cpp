/*
 * Links the entries of a contact menu to the platform actions of the current contacts and votes on
 * which entries show. The provider's action source is the starting point: setUpMenuItems turns it
 * into m_Contacts, walks the layout, has connectMenuItem link single entries and fills the two
 * group submenus last. Changes of source, actions, groups or language lead back to that method. A
 * handler built on the store's provider cannot change its source; one with a provider of its own
 * does so through onSourceChanged.
 */
#include "contact_actions_handler.h"

#include "Providers/factory.h"
#include "Utils/Actions/actions_helper.h"
#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/property_notifier_11.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/SourceComposite.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Services/Xmpp/XmppJidValidator.h>

#include <QEvent>
#include <QMenu>

namespace Utils {

namespace {

using Menu::MenuItem;
using Menu::MenuModel;
using Orq::Actions::Action;
using Orq::Contacts::IContact;

const char* const KHiddenMenuProperty = "QMenu";

// "{ a, b }"
template <typename List, typename Format> QString bracedList(const List& list, Format format)
{
    // An empty list gives "{ }".
    QString text = QStringLiteral("{");
    bool first = true;
    for (const auto& element : list) {
        text += first ? QStringLiteral(" ") : QStringLiteral(", ");
        text += format(element);
        first = false;
    }
    return text + QStringLiteral(" }");
}

// The widget menu that a group submenu mirrors; made on first use, gone with the model.
QMenu* hiddenMenuOf(MenuModel* model)
{
    auto* menu = qvariant_cast<QMenu*>(model->property(KHiddenMenuProperty));
    if (!menu) {
        // A QMenu takes only a widget as parent, which the model is not, so its life is tied to
        // the model by the signal instead.
        menu = new QMenu;
        QObject::connect(model, &QObject::destroyed, menu, &QObject::deleteLater);
        model->setProperty(KHiddenMenuProperty, QVariant::fromValue(menu));
    }
    return menu;
}

// makeOwnProvider hands these ids to the provider as the accepted ones, so an action that
// connectMenuItem is to find there has to be in this list.
QList<int> platformActionIds(const MenuBarLayout& layout)
{
    QList<int> ids;
    for (const MenuBar::LayoutItem& item : layout.getActionItems(true)) {
        if (item.getType() == MenuBar::ItemType::EORQAction)
            ids << item.getId();
    }
    // The add-contact and private-chat entries run these two.
    ids << Orq::Actions::ActionIds::AddContact << Action::Chat;
    return ids;
}

} // namespace

ContactActionsHandler* ContactActionsHandler::create(
    MenuActionStore& store, const MenuBarLayout& layout, QObject* parent)
{
    auto* handler = new ContactActionsHandler(&store, layout, parent);
    if (!store.getActionsProvider())
        APP_LOG(3) << "actionStore.getActionsProvider()";
    // The constructor only makes connections; this first pass gives the entries their state.
    handler->setUpMenuItems(false);
    return handler;
}

ContactActionsHandler* ContactActionsHandler::createForSource(MenuActionStore& store, const MenuBarLayout& layout,
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts, Providers::Factory* factory, QObject* source,
    QObject* parent)
{
    auto* handler = new ContactActionsHandler(&store, layout, contacts, factory, parent);
    handler->onSourceChanged(source);
    // Without a source (a group session) nothing changed, but the entries still have to go.
    if (!source)
        handler->setUpMenuItems(false);
    return handler;
}

ContactActionsHandler* ContactActionsHandler::createForSession(MenuActionStore& store, const MenuBarLayout& layout,
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts, Providers::Factory* factory,
    Orq::Controllers::CommunicationSession* session, QObject* parent)
{
    // The session's contact unless the session is a group; the platform keeps naming the first
    // peer of a call after it became a conference.
    auto* contact = new PropertyNotifier11(session, "contact", QMetaType::QObjectStar, parent);
    auto* isGroup = new PropertyNotifier11(session, "isGroup", QMetaType::Bool, parent);
    const QPointer<Orq::Controllers::CommunicationSession> guard = session;
    // Read through the guard at each query, so a session that is gone gives null, just as a group
    // does.
    contact->setGetAsObject(
        [guard]() -> QObject* { return guard && !guard->isGroup() ? guard->getContact() : nullptr; });
    ContactActionsHandler* handler = createForSource(store, layout, contacts, factory, contact->getAsObject(), parent);

    QList<QPointer<MenuItem>> entries;
    for (const MenuBar::LayoutItem& item : layout.getSubItems()) {
        auto* entry = qobject_cast<MenuItem*>(store.getMenuItem(item.getId()));
        if (!entry) {
            APP_LOG(4) << "menuItem failed. Continuing/breaking with failed assertion";
            continue;
        }
        entries << entry;
    }
    // Both notifiers lead here because the contact getter depends on isGroup as well. When a call
    // with one contact becomes a conference, the getter turns to null, the source is cleared and
    // the submenus are voted hidden, with isGroup as the voter.
    const auto follow = [handler, contact, isGroup, entries] {
        handler->onSourceChanged(contact->getAsObject());
        const bool single = !isGroup->getAsBool();
        for (const QPointer<MenuItem>& entry : entries) {
            if (entry)
                entry->getAggregator()->setVisibleBySender(single, isGroup);
        }
    };
    CHECKED_CONNECT(contact, &Orq::Utils::PropertyNotifier::changed, handler, follow);
    CHECKED_CONNECT(isGroup, &Orq::Utils::PropertyNotifier::changed, handler, follow);
    // The signals report only later changes. The source was already set by createForSource, so
    // onSourceChanged returns early here and this call is about the visibility votes.
    follow();
    return handler;
}

ContactActionsHandler::ContactActionsHandler(MenuActionStore* store, const MenuBarLayout& layout, QObject* parent)
    : QObject(parent)
    , m_Store(store)
    , m_Layout(layout)
{
    APP_LOG(2) << "ContactActionsHandler: " << addressText(this);
    m_ContactsManager = store ? store->getContactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    if (m_ContactsManager.isNull())
        APP_LOG(3) << "!m_ContactsManager.isNull()";
    m_ProvidersFactory = store ? store->getProvidersFactory() : nullptr;
    if (!m_ProvidersFactory)
        APP_LOG(3) << "m_ProvidersFactory";

    // With the store's provider m_OwnActionsProvider stays null, which makes onSourceChanged
    // refuse: the source is then not this handler's to replace. Only its actionsChanged signal is
    // followed.
    if (store && store->getActionsProvider()) {
        m_ActionsProvider = store->getActionsProvider();
        connectSource(m_ActionsProvider->actionSource());
    } else if (!m_ProvidersFactory) {
        APP_LOG(4) << "m_ProvidersFactory failed. Returning from failed assertion";
        return;
    } else {
        makeOwnProvider();
        if (m_ContactsManager) {
            // The add-contact entry depends on storedContact, so a new contact calls for a full
            // pass, not just for the groups.
            CHECKED_CONNECT(m_ContactsManager.data(), &Orq::Contacts::Contacts::contactAdded, this,
                &ContactActionsHandler::onActionsChanged);
        }
    }
    // A renamed group is renamed in the group submenus as well.
    if (m_ContactsManager) {
        CHECKED_CONNECT(m_ContactsManager.data(), &Orq::Contacts::Contacts::groupModified, this,
            &ContactActionsHandler::onGroupsModified);
    }
    if (!parent || !parent->isWidgetType())
        QObjectLanguageChange::registerObject(this);
}

ContactActionsHandler::ContactActionsHandler(MenuActionStore* store, const MenuBarLayout& layout,
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts, Providers::Factory* factory, QObject* parent)
    : QObject(parent)
    , m_Store(store)
    , m_Layout(layout)
    , m_ContactsManager(contacts)
    , m_ProvidersFactory(factory)
{
    APP_LOG(2) << "ContactActionsHandler: " << addressText(this);
    // Needs m_ProvidersFactory and m_Layout, which the initialiser list has set. The provider has
    // no source yet; createForSource gives it one right after construction.
    makeOwnProvider();
    if (!m_ProvidersFactory)
        APP_LOG(3) << "m_ProvidersFactory";
    if (!m_ActionsProvider)
        APP_LOG(3) << "m_ActionsProvider";
    if (m_ContactsManager.isNull()) {
        APP_LOG(3) << "contactsMgr";
    } else {
        using Orq::Contacts::Contacts;
        // These five signals change what the group submenus offer but not whom the menu is for, so
        // they lead to the groups-only pass.
        CHECKED_CONNECT(
            m_ContactsManager.data(), &Contacts::groupAdded, this, &ContactActionsHandler::onGroupsModified);
        CHECKED_CONNECT(
            m_ContactsManager.data(), &Contacts::groupRemoved, this, &ContactActionsHandler::onGroupsModified);
        CHECKED_CONNECT(
            m_ContactsManager.data(), &Contacts::groupsReordered, this, &ContactActionsHandler::onGroupsModified);
        CHECKED_CONNECT(
            m_ContactsManager.data(), &Contacts::groupModified, this, &ContactActionsHandler::onGroupsModified);
        CHECKED_CONNECT(
            m_ContactsManager.data(), &Contacts::readOnlyChanged, this, &ContactActionsHandler::onGroupsModified);
    }
    if (m_ActionsProvider) {
        // The provider is an item model whose rows are its actions. A row that comes or goes can
        // give an entry its action or take it away, hence the full pass.
        CHECKED_CONNECT(
            m_ActionsProvider, &QAbstractItemModel::rowsInserted, this, &ContactActionsHandler::onActionsChanged);
        CHECKED_CONNECT(
            m_ActionsProvider, &QAbstractItemModel::rowsRemoved, this, &ContactActionsHandler::onActionsChanged);
    }
    if (!parent || !parent->isWidgetType())
        QObjectLanguageChange::registerObject(this);
}

ContactActionsHandler::~ContactActionsHandler()
{
    APP_LOG(2) << "ContactActionsHandler: " << addressText(this);
}

void ContactActionsHandler::makeOwnProvider()
{
    if (!m_ProvidersFactory)
        return;
    m_OwnActionsProvider = m_ProvidersFactory->createActionsProvider(this, true);
    // Lookups go through m_ActionsProvider, whoever made the provider; m_OwnActionsProvider being
    // set is what permits a change of source.
    m_ActionsProvider = m_OwnActionsProvider;
    if (!m_OwnActionsProvider)
        return;
    m_OwnActionsProvider->setAcceptedActions(platformActionIds(m_Layout), false);
    // Calls and chats wait, like every other offer of them, until the session can carry them.
    m_OwnActionsProvider->registerActionEnabler(m_ProvidersFactory->getCommsSessionWatcherEnabler());
}

bool ContactActionsHandler::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setUpMenuItems(false);
    return QObject::event(event);
}

// Gates the group submenus and the deletion of several contacts. Null, id 0, a temporary contact
// and a directory contact each rule it out.
bool ContactActionsHandler::isEditable(const IContact* contact)
{
    return contact && contact->getId() != 0 && !contact->isTemporary() && !contact->isDirectoryContact();
}

void ContactActionsHandler::connectSource(Orq::Actions::Source* source)
{
    // The old source may live on, and its signals would go on starting passes for a menu that no
    // longer shows it. A null source just leaves nothing connected.
    if (m_ConnectedSource)
        disconnect(
            m_ConnectedSource, &Orq::Actions::Source::actionsChanged, this, &ContactActionsHandler::onActionsChanged);
    m_ConnectedSource = source;
    if (source)
        CHECKED_CONNECT(source, &Orq::Actions::Source::actionsChanged, this, &ContactActionsHandler::onActionsChanged);
}

void ContactActionsHandler::onSourceChanged(QObject* source)
{
    if (!m_OwnActionsProvider) {
        APP_LOG(4) << "m_OwnActionsProvider failed. Returning from failed assertion";
        return;
    }
    Orq::Actions::Source* current = m_OwnActionsProvider->actionSource();
    const auto* wrapped = qobject_cast<const Orq::Actions::ContactSource*>(current);
    // Callers pass a contact, but the provider holds a wrapper around it, so both are compared.
    // Passing contact C again finds the wrapper of C and keeps it; passing null with no source set
    // returns too.
    if (source == current || (wrapped && source && wrapped->getContact() == source))
        return;

    auto* actionSource = qobject_cast<Orq::Actions::Source*>(source);
    // A contact is the source of its own actions through a wrapper of ours.
    auto* contact = qobject_cast<IContact*>(source);
    if (!actionSource && source && !contact)
        APP_LOG(3) << "source == sourceObject";
    if (m_ContactsManager.isNull()) {
        APP_LOG(4) << "!m_ContactsManager.isNull() failed. Returning from failed assertion";
        return;
    }
    // The contact with id 0 is not taken as a source; the previous one stays in force.
    if (contact && contact == m_ContactsManager->getContact(0))
        return;
    if (contact)
        actionSource = new Orq::Actions::ContactSource(contact, this);

    m_OwnActionsProvider->setActionSource(actionSource);
    connectSource(actionSource);
    // The old wrapper goes only after provider and signal have moved to the new source, and by
    // deleteLater because this call may stem from one of its signals. A wrapper with another
    // parent belongs to someone else and is left alone.
    if (wrapped && wrapped->parent() == this)
        const_cast<Orq::Actions::ContactSource*>(wrapped)->deleteLater();
    setUpMenuItems(false);
}

void ContactActionsHandler::onActionsChanged()
{
    setUpMenuItems(false);
}

void ContactActionsHandler::onGroupsModified()
{
    setUpMenuItems(true);
}

void ContactActionsHandler::onContactDestroyed(QObject* contact)
{
    // The contact is only a QObject by now: compare as QObjects instead of casting down.
    for (int i = m_Contacts.size() - 1; i >= 0; --i) {
        if (static_cast<QObject*>(m_Contacts.at(i)) == contact)
            m_Contacts.removeAt(i);
    }
}

// Looks through the wrappers down to the objects they stand for: a composite gives its sources, a
// contact wrapper its contact, another source itself. No source, or a wrapper whose contact is
// gone, gives an empty list.
QList<QObject*> ContactActionsHandler::getSources() const
{
    if (!m_ActionsProvider) {
        APP_LOG(4) << "m_ActionsProvider failed. Returning from failed assertion with return value";
        return {};
    }
    Orq::Actions::Source* source = m_ActionsProvider->actionSource();
    if (!source)
        return {};
    if (auto* composite = qobject_cast<Orq::Actions::SourceComposite*>(source))
        return composite->getSources();
    if (auto* single = qobject_cast<Orq::Actions::ContactSource*>(source))
        return single->getContact() ? QList<QObject*>{single->getContact()} : QList<QObject*>{};
    return {source};
}

ContactActionsHandler::Context ContactActionsHandler::getContext(QObject* source)
{
    // The order of the tests counts. A chat entry is tried before the plain timeline entry, so it
    // brings its contacts with an id instead of a single one, and an address with an owner part is
    // a meeting room even if it has a room domain too. An unknown source leaves the contact list
    // empty.
    Context context;
    if (auto* contact = qobject_cast<IContact*>(source)) {
        context.contacts << contact;
    } else if (auto* chat = qobject_cast<Orq::Models::TimelineEntryChat*>(source)) {
        context.type = Context::ESeveralContactsChat;
        for (IContact* contact : chat->getContacts()) {
            if (!contact) {
                APP_LOG(4) << "!contact.isNull() failed. Continuing/breaking with failed assertion";
                continue;
            }
            if (contact->getId() != 0)
                context.contacts << contact;
        }
    } else if (auto* entry = qobject_cast<Orq::Models::TimelineEntry*>(source)) {
        if (IContact* contact = entry->contact())
            context.contacts << contact;
        // A room's entry stands for the room: its owner's (My Room) or everyone's in it.
        using Orq::Services::Xmpp::XmppJidValidator;
        if (!XmppJidValidator::getRoomJidPart(entry->address(), XmppJidValidator::OwnerJid).isEmpty())
            context.type = Context::EMeetingRoom;
        else if (!XmppJidValidator::getRoomJidPart(entry->address(), XmppJidValidator::RoomDomain).isEmpty())
            context.type = Context::EGroupChat;
    }
    return context;
}

bool ContactActionsHandler::hasOnlyEditableContacts() const
{
    // Without this, an empty selection would pass the loop and count as editable.
    if (m_Contacts.isEmpty())
        return false;
    for (const IContact* contact : m_Contacts) {
        if (!isEditable(contact))
            return false;
    }
    return true;
}

bool ContactActionsHandler::hasOnlyPlainContexts() const
{
    // No sources at all gives true; setUpMenuItems therefore pairs this with
    // hasOnlyEditableContacts, which needs at least one contact.
    for (QObject* source : getSources()) {
        if (getContext(source).type != Context::EContacts)
            return false;
    }
    return true;
}

// Adds the context's contacts to m_Contacts, each once and without null or id 0. Sources with the
// contacts 5 and then 5, 7 leave 5, 7. False means there was nothing to look at, or just a single
// contact already held.
bool ContactActionsHandler::handleContext(const Context& context)
{
    if (context.contacts.isEmpty())
        return false;
    if (context.contacts.size() == 1 && m_Contacts.contains(context.contacts.first()))
        return false;
    for (IContact* contact : context.contacts) {
        if (!contact) {
            APP_LOG(4) << "contact failed. Continuing/breaking with failed assertion";
            continue;
        }
        if (contact->getId() == 0 || m_Contacts.contains(contact))
            continue;
        m_Contacts.append(contact);
        // Unique: a contact kept from the last rebuild is still connected.
        connect(contact, &QObject::destroyed, this, &ContactActionsHandler::onContactDestroyed, Qt::UniqueConnection);
        // A handled contact that joins or leaves a group changes what the group submenus offer.
        connect(
            contact, &IContact::groupIdsChanged, this, &ContactActionsHandler::onGroupsModified, Qt::UniqueConnection);
    }
    return true;
}

// An entry voted off is hidden as well as greyed. This handler is the voter, so the action's own
// votes stay separate.
void ContactActionsHandler::voteOn(MenuItem* menuItem, bool on)
{
    menuItem->getAggregator()->setEnabledBySender(on, this);
    menuItem->getAggregator()->setVisibleBySender(on, this);
}

void ContactActionsHandler::setUpMenuItems(bool groupsOnly)
{
    if (!groupsOnly) {
        // Works out who left, so that contacts who stay keep their connections. With A, B held and
        // sources giving B, C, old shrinks to A, m_Contacts becomes B, C, and only A is
        // disconnected. A groups-only pass skips this because the source is unchanged.
        QList<IContact*> old = m_Contacts;
        m_Contacts.clear();
        for (QObject* source : getSources()) {
            const Context context = getContext(source);
            for (IContact* contact : context.contacts)
                old.removeAll(contact);
            handleContext(context);
        }
        for (IContact* contact : qAsConst(old)) {
            if (contact)
                disconnect(contact, nullptr, this, nullptr);
        }
    }
    if (!m_Store)
        return;

    // Editable contacts alone are not enough: a chat with several of them, or a room, stands for
    // the conversation, so deleting or grouping its contacts is not offered.
    const bool plainEditable = hasOnlyEditableContacts() && hasOnlyPlainContexts();
    MenuItem* addMenu = nullptr;
    MenuItem* removeMenu = nullptr;
    for (const MenuBar::LayoutItem& item : m_Layout.getActionItems(true)) {
        switch (item.getType()) {
        case MenuBar::ItemType::EORQAction: {
            // This leaves the switch, not the loop. A groups-only pass thus skips the action items
            // and still reaches the submenus.
            if (groupsOnly)
                break;
            const auto id = static_cast<Orq::Actions::ActionIds::Id>(item.getId());
            MenuItem* menuItem = m_Store->getMenuItem(id);
            if (!menuItem)
                break;
            const bool connected = connectMenuItem(menuItem, id);
            voteOn(menuItem, connected);
            APP_LOG(0) << "ORQ action: " << item.getId() << " has action in store: " << true
                       << " is connected: " << connected;
            break;
        }
        case MenuBar::ItemType::EMenuBarAction: {
            if (groupsOnly)
                break;
            MenuItem* menuItem = m_Store->getMenuItem(static_cast<MenuBar::ActionId::Value>(item.getId()));
            if (!menuItem)
                break;
            switch (item.getId()) {
            case MenuBar::ActionId::EDeleteContacts:
                // Offered for two or more contacts; with a single one this entry is voted off.
                voteOn(menuItem, m_Contacts.size() >= 2 && plainEditable);
                break;
            case MenuBar::ActionId::EAddContact:
                if (m_ContactsManager.isNull()) {
                    APP_LOG(4) << "m_ContactsManager.Ptr() failed. Continuing/breaking with failed assertion";
                    break;
                }
                // The order of the conditions matters: first() relies on the size test before it,
                // and the entry is linked only for a contact that is not stored yet.
                voteOn(menuItem,
                    m_Contacts.size() == 1 && !m_ContactsManager->storedContact(m_Contacts.first())
                        && connectMenuItem(menuItem, Orq::Actions::ActionIds::AddContact));
                break;
            case MenuBar::ActionId::EPrivateChat:
                voteOn(menuItem, connectMenuItem(menuItem, Action::Chat));
                break;
            default:
                APP_LOG(0) << "Unhandled id: " << item.getId();
                break;
            }
            break;
        }
        case MenuBar::ItemType::EMenu: {
            MenuItem* menuItem = m_Store->getMenuItem(static_cast<MenuBar::MenuId::Value>(item.getId()));
            if (!menuItem)
                break;
            // With contact actions not allowed the submenu is greyed, its visibility vote stays as
            // it was and it is not filled.
            menuItem->getAggregator()->setEnabledBySender(m_ContactActionsAllowed, this);
            if (!m_ContactActionsAllowed)
                break;
            menuItem->getAggregator()->setVisibleBySender(plainEditable, this);
            if (!plainEditable)
                break;
            if (item.getId() == MenuBar::MenuId::EAddToGroup) {
                addMenu = menuItem;
            } else if (item.getId() == MenuBar::MenuId::ERemoveFromGroup) {
                removeMenu = menuItem;
            } else {
                APP_LOG(4) << "invalid id: " << item.getId();
                APP_CHECK(false);
            }
            break;
        }
        default:
            APP_LOG(4) << "invalid type: " << int(item.getType());
            APP_CHECK(false);
            break;
        }
    }
    if (m_ContactsManager.isNull()) {
        APP_LOG(4) << "!m_ContactsManager.isNull() failed. Returning from failed assertion";
        return;
    }
    if (!m_ProvidersFactory) {
        APP_LOG(4) << "m_ProvidersFactory failed. Returning from failed assertion";
        return;
    }
    // One call fills both submenus together, so they are only noted during the loop. If the layout
    // or the store lacks one of them, neither is filled.
    if (addMenu && removeMenu)
        fillGroupMenus(addMenu, removeMenu);
}

void ContactActionsHandler::fillGroupMenus(MenuItem* addMenu, MenuItem* removeMenu)
{
    MenuModel* addModel = addMenu->getCreateMenuModel(false);
    MenuModel* removeModel = removeMenu->getCreateMenuModel(false);
    // Starts from empty so that groups do not appear twice. The groups are first put into the
    // hidden widget menus, which are then copied entry by entry into the item models that the
    // submenus show.
    addModel->clear();
    removeModel->clear();
    QMenu* addQMenu = hiddenMenuOf(addModel);
    QMenu* removeQMenu = hiddenMenuOf(removeModel);
    for (QMenu* menu : {addQMenu, removeQMenu}) {
        // clear() deletes at once only actions the menu itself owns; deleteLater covers those with
        // another parent. For one that clear() has deleted, the pending deletion is dropped with
        // it.
        for (QAction* action : menu->actions())
            action->deleteLater();
        menu->clear();
    }
    MenuHandler::populateAddRemoveGroupMenus(m_ContactsManager, m_ProvidersFactory, m_Contacts, addQMenu, removeQMenu);
    Menu::MenuItemAdapter::createSubItems(addModel, addQMenu);
    Menu::MenuItemAdapter::createSubItems(removeModel, removeQMenu);
    // A submenu without groups to offer is shown greyed.
    addMenu->getAggregator()->setEnabledBySender(!addQMenu->isEmpty(), addModel);
    // The models are the voters here. This handler has already voted on the same entries in
    // setUpMenuItems, and using it again would replace that vote: an empty group list and a ban on
    // contact actions are separate reasons to grey.
    removeMenu->getAggregator()->setEnabledBySender(!removeQMenu->isEmpty(), removeModel);
}

// Links an entry to the provider's action of this id and returns whether it can run; the callers
// turn that into their votes. An action with sub-actions also gives the entry a submenu, provided
// there is exactly one source.
bool ContactActionsHandler::connectMenuItem(MenuItem* menuItem, int actionId)
{
    if (!menuItem) {
        APP_LOG(4) << "menuItem failed. Returning from failed assertion with return value";
        return false;
    }
    if (!m_ActionsProvider) {
        APP_LOG(4) << "m_ActionsProvider failed. Returning from failed assertion with return value";
        return false;
    }
    Action* action = m_ActionsProvider->getActionById(actionId);
    if (!action)
        return false;
    AggregationEnabler* aggregator = menuItem->getAggregator();
    // Called again on each full pass, so the former links go first. Otherwise one click would run
    // the action once per pass made.
    disconnect(menuItem, nullptr, action, nullptr);
    disconnect(action, nullptr, aggregator, nullptr);
    if (!m_ContactActionsAllowed) {
        // Its signals are cut by now, so a vote left behind would freeze the action's last state
        // on the entry.
        aggregator->removeVoter(action);
        return false;
    }

    // Queued: the action runs from the event loop, after the menu has closed.
    const QPointer<Orq::Actions::Provider> provider = m_ActionsProvider;
    // The action is the context object: a click still queued when it is destroyed is dropped. It
    // is also what lets the disconnect above find this link on the next pass. The provider gets a
    // guard of its own, since the call goes through it by id.
    CHECKED_CONNECT(
        menuItem, &MenuItem::triggered, action,
        [provider, actionId] {
            if (provider)
                provider->triggerAction(actionId);
        },
        Qt::QueuedConnection);
    const auto follow = [aggregator, action] {
        aggregator->setEnabledBySender(action->isEnabled(), action);
        aggregator->setVisibleBySender(action->isVisible(), action);
    };
    // The aggregator is the context, so the disconnect above reaches this link too. Unlike a plain
    // enabled signal, changed carries no value, hence both states are read afresh and voted with
    // the action as the voter.
    CHECKED_CONNECT(action, &Action::changed, aggregator, follow);
    follow();
    if (m_Store)
        m_Store->setServed(menuItem);

    const Orq::Actions::ActionData data = action->getActionData();
    const QList<QObject*> sources = getSources();
    APP_LOG(0) << "sources: " << bracedList(sources, [](const QObject* source) { return addressText(source); })
               << " submenus: " << bracedList(data.getSubActions(), [](const Orq::Actions::ActionData& sub) {
                      return QString::number(sub.getId());
                  });

    const std::vector<Orq::Actions::ActionData>& subActions = data.getSubActions();
    // Sub-actions are offered for a single source only. In the other cases a submenu from an
    // earlier pass is taken off, and the entry itself runs the action.
    if (sources.size() != 1 || subActions.empty()) {
        menuItem->setMenuModel(nullptr);
        return true;
    }
    // One entry per number the action can go to; the first keeps the entry's shortcut.
    MenuModel* subModel = menuItem->getCreateMenuModel(false);
    const Context context = getContext(sources.first());
    // Used for the texts alone and may be null, for instance when the source is of an unknown
    // type.
    const IContact* contact = context.contacts.isEmpty() ? nullptr : context.contacts.first();
    const int count = int(subActions.size());
    for (int i = 0; i < count; ++i) {
        // Entries are reused by position, and getItemAt gives null past the end. With 1 entry and
        // 3 sub-actions, row 0 is relinked and renamed while rows 1 and 2 are made.
        MenuItem* subItem = subModel->getItemAt(i);
        const bool isNew = !subItem;
        if (isNew)
            subItem = subModel->createMenuItem(QString());
        // A reused entry still has its link from the last pass and would run its sub-action twice.
        disconnect(subItem, nullptr, action, nullptr);
        // The position is captured, not the sub-action, so the entries must stay in the order of
        // getSubActions.
        CHECKED_CONNECT(
            subItem, &MenuItem::triggered, action,
            [provider, actionId, i] {
                if (provider)
                    provider->triggerSubAction(actionId, i);
            },
            Qt::QueuedConnection);
        subItem->setShortcut(i == 0 ? menuItem->getShortcut() : QKeySequence());
        subItem->setText(ActionsHelper::translatedText(&subActions.at(size_t(i)), contact, true));
        subItem->setProperty("SUBMENU_ACTION", i);
        if (isNew)
            subModel->addMenuItem(subItem, -1);
    }
    // Drops what is left from a longer list: with 3 entries and 2 sub-actions, row 2 goes. Taking
    // the last row each time leaves the positions before it unchanged.
    while (subModel->rowCount() > count)
        subModel->removeMenuItem(subModel->rowCount() - 1);
    return true;
}

} // namespace Utils
