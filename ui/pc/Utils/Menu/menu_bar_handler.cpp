/*
 * Builds menu models out of layouts. MenuBarHandler gathers the managers and providers it is given
 * and starts the walk in createActions(); the MenuActionStore below it turns each layout item into
 * an entry, a group of entries or a nested layout, and creates the handlers that serve them.
 * Entries belong to their models, while the store keeps weak pointers to them by id, through which
 * handlers and QML find them. The store's parent doubles as its window, and its class decides what
 * is reachable: several sections log and stay out when the session, provider or window they need
 * is absent.
 */
#include "menu_bar_handler.h"

#include "Providers/default_call_action_provider.h"
#include "Providers/factory.h"
#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Calls/call_settings_toolbar_helper.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/MainWindow/presence_helper.h"
#include "Utils/Menu/call_security_handler.h"
#include "Utils/Menu/comms_actions_handler.h"
#include "Utils/Menu/comms_participants_handler.h"
#include "Utils/Menu/contact_actions_handler.h"
#include "Utils/Menu/current_communications_handler.h"
#include "Utils/Menu/executives_handler.h"
#include "Utils/Menu/groups_handler.h"
#include "Utils/Menu/incoming_call_handler.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/selection_actions_handler.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "Utils/Menu/transfer_conference_handler.h"
#include "application.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/SecurityClassificationController.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/PropertyNotifier.h>
#include <ZQ/Core/Backtrace.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QQmlEngine>
#include <QStringListModel>

namespace Utils {

namespace {

using Menu::MenuItem;
using Menu::MenuModel;
using MenuBar::ItemType;
using MenuBar::LayoutItem;
using Orq::Actions::ActionIds;

// Class names of the objects a store can be made for; matched by name so that the store works
// with whichever of them the program has.
const char* const KMainWindowClass = "QML::MainWindow";
const char* const KLoginWindowClass = "QML::LoginWindow";
const char* const KCommsUiDataClass = "Utils::CommunicationSessionUiData";

// How many receivers an action's triggered() has. QObject keeps that count to itself and its
// subclasses; a member pointer named through a subclass reads it on any action.
struct ActionReceivers : QObject
{
    static int count(const QAction* action)
    {
        // receivers() is declared in QObject, so the expression has the type of a QObject member
        // and can be applied to a plain QAction, although the name is reached through the
        // subclass.
        return (action->*(&ActionReceivers::receivers))(SIGNAL(triggered(bool)));
    }
};

// Tests the object itself and not its parents; null, or an object of another class, gives null.
QObject* parentOfClass(QObject* window, const char* className)
{
    return window && window->inherits(className) ? window : nullptr;
}

// The id of a layout item as its type reads it, for log records.
QString idText(const LayoutItem& item)
{
    const int id = item.getId();
    // The same number stands for different things under different types, so the type picks how it
    // is written.
    switch (item.getType()) {
    case ItemType::EORQAction:
        return QStringLiteral("Orq::Actions::Action::Id(%1)").arg(id);
    case ItemType::EProviderAction:
        return QStringLiteral("Providers::MenuActionId (%1)").arg(id);
    case ItemType::EMenuBarAction:
        return MenuBar::actionIdToString(id);
    case ItemType::ECommsWindowAction:
        return QStringLiteral("Utils::Actions::CommunicationsWindowMenuActions::ActionType(%1)").arg(id);
    case ItemType::EActionGroup:
        return MenuBar::actionGroupIdToString(id);
    case ItemType::EMenu:
        return MenuBar::menuIdToString(id);
    case ItemType::ELayout:
        return MenuBar::contextToString(id);
    case ItemType::EText:
        return MenuBar::textIdToString(id);
    default:
        return QStringLiteral("no id");
    }
}

} // namespace

void MenuActionStore::logInvalidId(const QString& idText)
{
    APP_LOG(4) << "invalid id: " << idText;
    APP_CHECK(false);
}

// ---------------------------------------------------------------------------------------------
// MenuActionStore

MenuActionStore::MenuActionStore(Orq::Actions::Provider* actionsProvider,
    Actions::ParticipantMenuActions* participantMenuActions, Orq::Controllers::CommunicationSession* session,
    QObject* parent)
    : QObject(parent)
    , m_ParticipantMenuActions(participantMenuActions)
    , m_ActionsProvider(actionsProvider)
    , m_Session(session)
    , m_Window(parent)
{
    APP_LOG(2) << "store: " << addressText(this);
    // Widgets hear of language changes themselves; anything else has to ask for it.
    if (!parent || !parent->isWidgetType())
        QObjectLanguageChange::registerObject(this);
}

MenuActionStore::~MenuActionStore()
{
    APP_LOG(2) << "store: " << addressText(this);
    // The entries die with the models, after this store: that is no early death to warn about.
    for (const QPointer<MenuItem>& item : qAsConst(m_MenuItems)) {
        // An entry may have gone already, which leaves its weak pointer null.
        if (item)
            disconnect(item, &MenuItem::aboutToBeDestroyed, this, &MenuActionStore::menuItemAboutToBeDestroyed);
    }
    m_MenuItems.clear();
    m_SessionStateWatchers.clear();
    m_Contexts.clear();
}

// Makes the entry, titles it and, for four of the types, registers it by id. The key is the bare
// number without the type, so those four share one range of ids. Provider and communications
// window entries are made but not registered, so getMenuItem() cannot find them. The caller still
// has to add the entry to the model.
MenuItem* MenuActionStore::createMenuItem(const LayoutItem& item, MenuModel* menu)
{
    MenuItem* entry = MenuItem::fromLayoutItem(item, menu);
    if (!entry)
        return nullptr;
    setText(entry);

    switch (item.getType()) {
    case ItemType::EORQAction:
    case ItemType::EMenuBarAction:
    case ItemType::EMenu:
    case ItemType::EText: {
        // A later entry of the same id takes the place of the earlier, which from then on may
        // go without a warning.
        QPointer<MenuItem>& registered = m_MenuItems[item.getId()];
        if (registered && registered != entry)
            disconnect(registered, &MenuItem::aboutToBeDestroyed, this, &MenuActionStore::menuItemAboutToBeDestroyed);
        registered = entry;
        CHECKED_CONNECT(entry, &MenuItem::aboutToBeDestroyed, this, &MenuActionStore::menuItemAboutToBeDestroyed);
    } break;
    default:
        break;
    }
    return entry;
}

// Sends one layout item to the code that builds its type. Submenus and nested layouts lead back
// here for their own items, so a whole tree is built from one call per top item.
void MenuActionStore::populateMenu(MenuModel* menu, const LayoutItem& item)
{
    APP_LOG(1) << "Item: " << MenuBar::itemTypeToString(item.getType()) << " id: " << idText(item);
    APP_ASSERT(menu);

    switch (item.getType()) {
    case ItemType::EORQAction:
    case ItemType::EProviderAction:
    case ItemType::EMenuBarAction:
    case ItemType::ECommsWindowAction:
        if (MenuItem* entry = createMenuItem(item, menu)) {
            // Connected before it is added, so the entry is wired up by the time the model
            // announces the row.
            connectMenuItem(item, entry);
            menu->addMenuItem(entry, -1);
        }
        break;
    case ItemType::EActionGroup:
        populateActionGroup(menu, item);
        break;
    case ItemType::EMenu:
        // Two menus get their content from a provider or helper; the others are filled from the
        // layout's own subitems.
        switch (item.getId()) {
        case MenuBar::MenuId::EDefaultCallType:
            addDefaultCallTypeMenu(menu, item);
            break;
        case MenuBar::MenuId::EAvailability:
            addAvailabilityMenu(menu);
            break;
        default:
            if (MenuItem* entry = createMenuItem(item, menu)) {
                // Filled before it is added: MenuAdapter looks for a submenu at the moment the row
                // arrives.
                populateMenu(entry, item);
                menu->addMenuItem(entry, -1);
                if (item.getId() == MenuBar::MenuId::ECallSecurity)
                    followSessionCall(entry);
            }
            break;
        }
        break;
    case ItemType::ELayout:
        populateNestedLayout(menu, item);
        break;
    case ItemType::EText:
        if (MenuItem* entry = createMenuItem(item, menu)) {
            // A heading is titled by the section it heads; until then it would be an empty row.
            const QPointer<MenuItem> label = entry;
            // Shows the heading only while it has text. The store is the sender of the vote, so
            // other votes on the entry stand beside it.
            const auto vote = [this, label] {
                if (label)
                    label->getAggregator()->setVisibleBySender(!label->getText().isEmpty(), this);
            };
            CHECKED_CONNECT(entry, &MenuItem::textChanged, this, vote);
            // textChanged reports later changes only, so the state at the start needs a vote of
            // its own.
            vote();
            menu->addMenuItem(entry, -1);
        }
        break;
    case ItemType::ESeparator:
        // Goes past createMenuItem(), as a separator needs neither a title nor a place in the id
        // map.
        if (MenuItem* entry = MenuItem::fromLayoutItem(item, menu))
            menu->addMenuItem(entry, -1);
        break;
    default:
        APP_LOG(4) << "invalid type: " << MenuBar::itemTypeToString(item.getType());
        APP_CHECK(false);
        break;
    }
}

void MenuActionStore::addDefaultCallTypeMenu(MenuModel* menu, const LayoutItem& item)
{
    // The provider hangs on the application object, which may not exist; both cases end in the
    // same null.
    Providers::DefaultCallActionProvider* provider
        = Application::instance() ? Application::instance()->getDefaultCallActionProvider() : nullptr;
    if (!provider) {
        APP_LOG(4) << "provider failed. Continuing/breaking with failed assertion";
        return;
    }
    // The provider offers no choice with fewer than two dialing services: no menu then.
    QMenu* choices = provider->getMenu();
    // Unlike a missing provider this is an ordinary state, so it is logged at a lower level and
    // the menu is left out.
    if (!choices) {
        APP_LOG(1) << "no choice of dialing service";
        return;
    }
    if (MenuItem* entry = createMenuItem(item, menu)) {
        // The adapter belongs to the entry; it mirrors the title action and lists the choices as
        // the submenu.
        new Menu::MenuItemAdapter(entry, choices);
        menu->addMenuItem(entry, -1);
    }
}

void MenuActionStore::addAvailabilityMenu(MenuModel* menu)
{
    if (!m_ProvidersFactory) {
        APP_LOG(4) << "m_ProvidersFactory failed. Continuing/breaking with failed assertion";
        return;
    }
    PresenceHelper* helper = m_ProvidersFactory->getPresenceHelper();
    if (!helper) {
        APP_LOG(4) << "helper failed. Continuing/breaking with failed assertion";
        return;
    }
    // Connected ahead of availabilityMenuItem(), so that a connectItem sent during that call is
    // heard as well.
    CHECKED_CONNECT(helper, &PresenceHelper::connectItem, this, &MenuActionStore::connectSessionStateWatcher);
    // The helper owns its menu; the bar only lists it.
    if (MenuItem* availability = helper->availabilityMenuItem())
        menu->addMenuItem(availability, -1);
}

// Keeps the entry enabled only while the session has a call. The notifier is a child of the entry,
// so the watching ends with it, and it is also the sender of the vote.
void MenuActionStore::followSessionCall(MenuItem* menuItem)
{
    auto* notifier = new Orq::Utils::PropertyNotifier(m_Session, "call", QMetaType::QObjectStar, menuItem);
    const QPointer<MenuItem> entry = menuItem;
    const auto vote = [this, entry, notifier] {
        if (entry)
            entry->getAggregator()->setEnabledBySender(notifier->getAsObject() != nullptr, notifier);
    };
    CHECKED_CONNECT(notifier, &Orq::Utils::PropertyNotifier::changed, this, vote);
    // Sets the state for the call present now; the connection covers only what changes afterwards.
    vote();
}

void MenuActionStore::populateMenu(MenuItem* menuItem, const LayoutItem& item)
{
    APP_ASSERT(menuItem);
    APP_ASSERT(item.getType() == MenuBar::ItemType::EMenu);
    APP_LOG(1) << "Menu: " << addressText(menuItem) << " id: " << idText(item);
    // The submenu model is made even when there are no subitems, which is why createActions()
    // tests for emptiness and not only for a missing model.
    MenuModel* submenu = menuItem->getCreateMenuModel(false);
    for (const LayoutItem& subItem : item.getSubItems())
        populateMenu(submenu, subItem);
}

// Fills in a section whose entries are not spelled out in the layout. A case whose provider,
// window or session is absent logs it and breaks, leaving the rest of the menu to be built as
// usual.
void MenuActionStore::populateActionGroup(MenuModel* menu, const LayoutItem& item)
{
    using MenuBar::ActionGroupId;
    switch (item.getId()) {
    case ActionGroupId::ECallPullAndPark:
        if (!m_MenuActionProvider) {
            APP_LOG(4) << "m_MenuActionProvider failed. Continuing/breaking with failed assertion";
            break;
        }
        addCallPullAndPark(menu);
        break;
    case ActionGroupId::EContactListStyle:
        if (!m_MenuActionProvider) {
            APP_LOG(4) << "m_MenuActionProvider failed. Continuing/breaking with failed assertion";
            break;
        }
        addContactListStyle(menu);
        break;
    case ActionGroupId::EVoiceMailCommsActions:
        addVoiceMailCommsActions(menu, item);
        break;
    case ActionGroupId::ECallSettings: {
        // Only the main window has the call settings helper, so this goes through getMainWindow(),
        // which falls back on the application's window when the store hangs on something else.
        auto* window = qobject_cast<QML::MainWindow*>(getMainWindow());
        if (!window) {
            APP_LOG(4) << "mainWindow failed. Continuing/breaking with failed assertion";
            break;
        }
        Utils::CallSettingsToolbarHelper* callSettings = window->getCallSettingsToolbarHelper();
        if (!callSettings) {
            APP_LOG(4) << "callSettings failed. Continuing/breaking with failed assertion";
            break;
        }
        callSettings->addItemsToMenu(menu);
        break;
    }
    case ActionGroupId::EGroups:
        // The factory performs the edit and remove commands of each group.
        new GroupsHandler(menu, getContactsManager(), m_ProvidersFactory, menu);
        break;
    case ActionGroupId::ECurrentCommunications: {
        // Both lookups can fall back on other sources than this store's own members. Having no
        // session is a normal state here, hence the low log level.
        Providers::Factory* factory = getProvidersFactory();
        Orq::Sessions::SessionManagerBase* sessionMgr = targetSessionManager();
        if (!factory || !sessionMgr) {
            APP_LOG(1) << "no session for " << idText(item);
            break;
        }
        new CurrentCommunicationsHandler(
            menu, this, factory->getCommunicationsWindowManager(), sessionMgr->commsSessionController(), menu);
        break;
    }
    case ActionGroupId::ETransferToCommunications:
    case ActionGroupId::EConferenceWithCommunications:
        // Both groups use one handler; the flag tells it which of the two it serves.
        addTransferConferenceHandler(menu, item.getId() == ActionGroupId::ETransferToCommunications);
        break;
    case ActionGroupId::ECallSecurityLevels:
        addCallSecurityHandler(menu);
        break;
    case ActionGroupId::ECommsParticipants: {
        // The participants belong to one session's window, so the store's parent has to be that
        // session's UI data.
        auto* uiData = qobject_cast<CommunicationSessionUiData*>(getCommsUiData());
        if (!m_SessionMgr || !uiData) {
            APP_LOG(4) << "m_SessionMgr && uiData failed. Continuing/breaking with failed assertion";
            break;
        }
        new CommsParticipantsHandler(menu, uiData->getParticipantsModel(), m_SessionMgr->contactsManager(),
            m_ProvidersFactory, m_ParticipantMenuActions, m_Session, menu);
        break;
    }
    case ActionGroupId::ECallAsExecutiveAssistant:
        addExecutiveHandler(menu);
        break;
    case ActionGroupId::ETransferToExecutive:
        addExecutiveTransferHandler(menu);
        break;
    default:
        logInvalidId(idText(item));
        break;
    }
}

void MenuActionStore::addTransferConferenceHandler(MenuModel* menu, bool isTransfer)
{
    // Only a session's own menu lists the sessions its call can go to.
    if (!m_Session) {
        APP_LOG(1) << "no session for the transfer and conference section";
        return;
    }
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = getContactsManager();
    // The contact with id 0 is taken as the user's own. Its address is handed to the handler, and
    // without it the section is not made.
    const Orq::Contacts::IContact* own = contacts ? contacts->getContact(0) : nullptr;
    if (!own) {
        APP_LOG(4) << "ownContact failed. Returning from failed assertion";
        return;
    }
    Providers::Factory* factory = getProvidersFactory();
    Orq::Sessions::SessionManagerBase* sessionMgr = targetSessionManager();
    // From here on the factory and the session manager are optional: a missing one is passed on as
    // a null pointer and does not stop the section.
    new TransferConferenceHandler(menu, isTransfer, own->imAddress(),
        factory ? factory->getCommunicationsWindowManager() : nullptr,
        sessionMgr ? sessionMgr->commsSessionController() : nullptr, m_Session, menu);
}

void MenuActionStore::addCallSecurityHandler(MenuModel* menu)
{
    Orq::Controllers::SecurityClassificationController* controller
        = m_SessionMgr ? m_SessionMgr->securityClassificationController() : nullptr;
    if (!controller) {
        APP_LOG(4) << "securityClassCtrl failed. Returning from failed assertion";
        return;
    }
    new CallSecurityHandler(menu, controller->getCallClassificationsModel(), menu);
    // The session applies the level picked.
    if (auto* uiData = qobject_cast<CommunicationSessionUiData*>(getCommsUiData()))
        CHECKED_CONNECT(
            menu, &MenuModel::triggered, uiData, &CommunicationSessionUiData::callClassificationsMenuTriggered);
}

void MenuActionStore::addExecutiveHandler(MenuModel* menu)
{
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = getContactsManager();
    if (contacts.isNull()) {
        APP_LOG(4) << "!getContactsManager().isNull() failed. Continuing/breaking with failed assertion";
        return;
    }
    // May be null. The section is built all the same, and only the connection that starts the call
    // is left out.
    auto* window = qobject_cast<QML::MainWindow*>(getMainWindow());
    auto* notifier = new Orq::Utils::PropertyNotifier(window, "executiveCallContact", QMetaType::QObjectStar, menu);
    new ExecutiveHandler(this, contacts->getModel(Orq::Contacts::Contacts::Executives), notifier, menu, menu);
    if (window)
        CHECKED_CONNECT(menu, &MenuModel::triggered, window, &QML::MainWindow::callAsExecutiveMenuTriggered);
}

void MenuActionStore::addExecutiveTransferHandler(MenuModel* menu)
{
    // Only a session's own menu lists where its call can go.
    if (!m_Session) {
        APP_LOG(1) << "no session for the executive transfer section";
        return;
    }
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = getContactsManager();
    if (contacts.isNull()) {
        APP_LOG(4) << "!contactsMgr.isNull() failed. Continuing/breaking with failed assertion";
        return;
    }
    new ExecutiveTransferHandler(
        this, contacts->getModel(Orq::Contacts::Contacts::Executives), contacts, m_Session, menu, menu);
}

// Spreads the provider's park actions over the menu. The pull action gets an entry by the retrieve
// entry, the provider's submenu goes under the retrieve entry, and what remains is added at the
// end. Each action placed is struck off the list, so none shows up twice.
void MenuActionStore::addCallPullAndPark(MenuModel* menu)
{
    // The provider fills widget menus; the entries mirror their actions.
    auto* qMenu = new QMenu;
    // The widget menu has no parent and must live as long as the entries that mirror its actions,
    // so its end is tied to the model's. The submenu below is its child and goes with it.
    CHECKED_CONNECT(menu, &QObject::destroyed, qMenu, &QObject::deleteLater);
    auto* subQMenu = new QMenu(qMenu);
    m_MenuActionProvider->addCallParkActions(qMenu, subQMenu);

    QList<QAction*> qActions = qMenu->actions();
    // Found only if the layout named the retrieve menu before this group, since createMenuItem()
    // is what registers it.
    MenuItem* retrieveItem = getMenuItem(MenuBar::MenuId::ERetrieveParkedCall);

    QAction* act = m_MenuActionProvider->getAction(Providers::ActionPullCall);
    // removeAll() returns how many it took out; zero means that the provider did not put the pull
    // action in the menu.
    if (qActions.removeAll(act) > 0) {
        MenuItem* pullItem = menu->createMenuItem(QString());
        new Menu::MenuItemAdapter(pullItem, act);
        voteUnserved(pullItem, act);
        // The retrieve entry's row is given as the place; with no retrieve entry it is -1, as for
        // the entries added last.
        menu->addMenuItem(pullItem, retrieveItem ? menu->indexOf(retrieveItem) : -1);
    } else {
        APP_LOG(4) << "qActions.removeAll( act ) > 0 failed";
    }

    if (!subQMenu->isEmpty()) {
        // The submenu's title action is struck off because the retrieve entry stands for it; left
        // in, it would become a second entry.
        if (qActions.removeAll(subQMenu->menuAction()) <= 0)
            APP_LOG(4) << "qActions.removeAll( subQMenu->menuAction() ) > 0 failed";
        if (retrieveItem)
            new Menu::MenuItemAdapter(retrieveItem, subQMenu);
    } else if (retrieveItem) {
        // With nothing to retrieve the entry is hidden by a vote and not removed, so it can still
        // be looked up by id.
        retrieveItem->getAggregator()->setVisibleBySender(false, subQMenu);
    }

    // With the other actions struck off, a separator may be left at the end with nothing after it.
    if (!qActions.isEmpty() && qActions.last()->isSeparator())
        qActions.removeLast();
    for (QAction* action : qAsConst(qActions)) {
        MenuItem* entry = menu->createMenuItem(QString());
        new Menu::MenuItemAdapter(entry, action);
        voteUnserved(entry, action);
        menu->addMenuItem(entry, -1);
    }
    // The retrieve submenu ends in one entry per action of its widget menu.
    MenuModel* retrieveMenu = retrieveItem && !subQMenu->isEmpty() ? retrieveItem->getMenuModel() : nullptr;
    if (retrieveMenu) {
        const QList<QAction*> retrieveActions = subQMenu->actions();
        // The mirrored actions are the last rows. With 5 rows and 3 actions first is 2, so rows 2,
        // 3 and 4 pair with actions 0, 1 and 2. Should there be fewer rows than actions, first is
        // negative and the loop passes over the rows below 0.
        const int first = retrieveMenu->rowCount() - retrieveActions.size();
        for (int i = 0; i < retrieveActions.size(); ++i) {
            if (first + i >= 0)
                voteUnserved(retrieveMenu->getItemAt(first + i), retrieveActions.at(i));
        }
    }
}

// Casts its vote under the same sender as voteUnserved(), so that a handler which takes over an
// entry can answer the refusal given there.
void MenuActionStore::setServed(MenuItem* menuItem)
{
    if (menuItem)
        menuItem->getAggregator()->setEnabledBySender(true, this);
}

void MenuActionStore::voteUnserved(MenuItem* menuItem, QAction* action)
{
    APP_ASSERT(menuItem && action);
    // The entry's adapter only follows the action's state; whoever hears triggered() runs it.
    if (ActionReceivers::count(action) == 0)
        menuItem->getAggregator()->setEnabledBySender(false, this);
}

void MenuActionStore::addContactListStyle(MenuModel* menu)
{
    auto* qMenu = new QMenu;
    CHECKED_CONNECT(menu, &QObject::destroyed, qMenu, &QObject::deleteLater);
    m_MenuActionProvider->getSortContactsMenu(qMenu, nullptr);
    // Built on the model and not on an entry, so the styles stand directly in this menu and not in
    // a submenu.
    new Menu::MenuItemAdapter(menu, qMenu);
}

// Uses a store of its own for these entries. In this store their ids would take the place of
// entries registered earlier under the same ids.
void MenuActionStore::addVoiceMailCommsActions(MenuModel* menu, const LayoutItem& item)
{
    MenuBarLayout layout(item.getWindowContext(), MenuBar::Context::EVoiceMailCommsActions);
    MenuBarLayoutFilter::filter(Application::config(), layout);
    auto* nested = new MenuBarHandler(layout, nullptr, nullptr, menu);
    // Given a target, the nested handler adds its entries straight to this menu and makes no
    // model.
    nested->createActions(menu);
    if (!m_ProvidersFactory) {
        APP_LOG(4) << "factory failed. Continuing/breaking with failed assertion";
        return;
    }
    // From the factory check on, a missing object leaves out only the handler; the entries are in
    // the menu already.
    CommunicationsWindowManager* commsWinMgr = m_ProvidersFactory->getCommunicationsWindowManager();
    if (!commsWinMgr) {
        APP_LOG(4) << "commsWinMgr failed. Continuing/breaking with failed assertion";
        return;
    }
    // The entries call the voice mail through the platform's actions for its contact.
    ContactActionsHandler::createForSource(
        *nested, layout, getContactsManager(), m_ProvidersFactory, commsWinMgr->getVoiceMailContact(), nested);
}

// Puts the items of another layout straight into this menu, with no submenu around them, and then
// sees that the section has a handler.
void MenuActionStore::populateNestedLayout(MenuModel* menu, const LayoutItem& item)
{
    // For an item of this type the id names the layout to expand.
    const auto context = static_cast<MenuBar::Context::Value>(item.getId());
    MenuBarLayout layout(item.getWindowContext(), context);
    // Filtered by the configuration before the items are read, so entries ruled out there are
    // never created.
    MenuBarLayoutFilter::filter(Application::config(), layout);
    // A layout naming itself would nest without end.
    APP_CHECK(layout.countItems(item.getType(), item.getId()) == 0);

    for (const LayoutItem& subItem : layout.getSubItems())
        populateMenu(menu, subItem);

    // A section can occur in several menus. Its entries are made each time, but one handler per
    // store serves it, as a second would act on the same ids again.
    if (m_Contexts.contains(context))
        return;
    // Comes after the loop, when the section's entries are registered and a handler can find them
    // by id.
    createSectionHandler(context, layout);
    m_Contexts.append(context);
}

// Chooses the handler that runs a nested layout's entries. It is given this store, for finding the
// entries, and the filtered layout, which tells what the section holds.
void MenuActionStore::createSectionHandler(MenuBar::Context::Value context, const MenuBarLayout& layout)
{
    switch (context) {
    case MenuBar::Context::EIncomingCall: {
        Orq::Sessions::SessionManagerBase* sessionMgr = targetSessionManager();
        // Without a session manager the handler is still made, with null controllers.
        new IncomingCallHandler(this, layout, sessionMgr ? sessionMgr->callController() : nullptr,
            sessionMgr ? sessionMgr->vekCallController() : nullptr, this);
        break;
    }
    case MenuBar::Context::EContactsEditActions:
        ContactActionsHandler::create(*this, layout, this);
        break;
    case MenuBar::Context::ECommsContactActions:
        ContactActionsHandler::createForSession(
            *this, layout, getContactsManager(), getProvidersFactory(), m_Session, this);
        break;
    case MenuBar::Context::ESelectedContactsActions: {
        SelectionActionsHandler* handler = SelectionActionsHandler::create(*this, layout, this);
        // Only a MenuBarHandler has the windowChanged signal; in a plain store the selection
        // handler works without it.
        if (auto* bar = qobject_cast<MenuBarHandler*>(this))
            CHECKED_CONNECT(bar, &MenuBarHandler::windowChanged, handler, &SelectionActionsHandler::onWindowChanged);
        break;
    }
    case MenuBar::Context::EContactsCommsActions:
        SelectionActionsHandler::create(*this, layout, this);
        break;
    case MenuBar::Context::ECommsActions:
        new CommsActionsHandler(this, layout, m_Session, m_ActionsProvider, this);
        break;
    default:
        logInvalidId(MenuBar::contextToString(context));
        break;
    }
}

// The lookup for QML, hence the plain int and the QObject result. An unknown id and an entry
// already destroyed both give null.
QObject* MenuActionStore::getMenuItem(int id) const
{
    MenuItem* item = m_MenuItems.value(id);
    // The entry belongs to its model; QML must never collect it.
    if (item)
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

// This and the next three overloads read the same map as the int version. They let C++ callers
// pass an enumerator as it is and get a MenuItem back, with null for an id not registered.
MenuItem* MenuActionStore::getMenuItem(Orq::Actions::ActionIds::Id id) const
{
    return m_MenuItems.value(id);
}

MenuItem* MenuActionStore::getMenuItem(MenuBar::ActionId::Value id) const
{
    return m_MenuItems.value(id);
}

MenuItem* MenuActionStore::getMenuItem(MenuBar::MenuId::Value id) const
{
    return m_MenuItems.value(id);
}

MenuItem* MenuActionStore::getMenuItem(MenuBar::TextId::Value id) const
{
    return m_MenuItems.value(id);
}

// Gives QML a voter on an entry, made for the given context, so that it can take part in the
// entry's state beside the votes cast here.
QObject* MenuActionStore::getVoterObject(int id, QObject* context)
{
    MenuItem* item = m_MenuItems.value(id);
    if (!item)
        return nullptr;
    AggregationVoter* voter = item->getCreateVoter(context);
    // The voter must not be collected by the QML engine, for the same reason as the entry itself.
    if (voter)
        QQmlEngine::setObjectOwnership(voter, QQmlEngine::CppOwnership);
    return voter;
}

// The store's own factory wins; the menu handler's is used only when none was set.
Providers::Factory* MenuActionStore::getProvidersFactory() const
{
    if (m_ProvidersFactory)
        return m_ProvidersFactory;
    return m_MenuHandler ? m_MenuHandler->getProvidersFactory() : nullptr;
}

// Asks the menu handler first and the session second. With neither the result is a null pointer,
// so callers have to test it.
Orq::Utils::SharedPointer<Orq::Contacts::Contacts> MenuActionStore::getContactsManager() const
{
    if (m_MenuHandler)
        return m_MenuHandler->getContactsManager();
    if (m_SessionMgr)
        return m_SessionMgr->contactsManager();
    return Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
}

QObject* MenuActionStore::getMainWindow() const
{
    // A store that hangs on the main window uses that one; others, such as those of a session, ask
    // the application.
    if (QObject* window = parentOfClass(m_Window, KMainWindowClass))
        return window;
    const Application* application = Application::instance();
    if (!application) {
        APP_LOG(4) << "GETAPP() failed. Returning from failed assertion with return value";
        return nullptr;
    }
    QObject* window = application->getMainWindow();
    if (!window)
        APP_LOG(4) << "mainWindow failed";
    return window;
}

QObject* MenuActionStore::getLoginWindow() const
{
    return parentOfClass(m_Window, KLoginWindowClass);
}

QObject* MenuActionStore::getCommsUiData() const
{
    return parentOfClass(m_Window, KCommsUiDataClass);
}

Orq::Data::CommsSessionParticipant* MenuActionStore::getParticipant() const
{
    return qobject_cast<Orq::Data::CommsSessionParticipant*>(m_Window);
}

// Shortens a text to leave room for reserve further characters, but never allows less than half
// the limit. With limit 20 and reserve 5, 15 are allowed, so a text of 18 keeps its first 14 and
// gets the translated mark. With reserve 15 the half applies and 10 are allowed.
QString MenuActionStore::limitTextLength(const QString& text, int limit, int reserve)
{
    const int allowed = reserve <= 0 ? limit : qMax(limit - reserve, limit / 2);
    if (text.length() <= allowed)
        return text;
    // The lower bound keeps a limit of 0 from giving left() a negative count, which would return
    // the whole text.
    return text.left(qMax(allowed - 1, 0)) + QCoreApplication::translate("Utils::MenuBarHandler", "...");
}

// Replaces the handler; null takes it away. Pass disconnectOld as false when the old one is being
// destroyed, since it is then no longer a whole object to disconnect from.
void MenuActionStore::setTextFieldActionsHandler(QObject* handler, bool disconnectOld)
{
    if (m_TextFieldActionsHandler && disconnectOld)
        disconnect(m_TextFieldActionsHandler, nullptr, this, nullptr);
    m_TextFieldActionsHandler = qobject_cast<TextFieldActionsHandler*>(handler);
    // Fires when an object was given but is of another class, in which case the store ends up
    // without a handler.
    APP_CHECK(m_TextFieldActionsHandler || !handler);
    if (m_TextFieldActionsHandler) {
        CHECKED_CONNECT(
            m_TextFieldActionsHandler, &QObject::destroyed, this, &MenuBarHandler::onTextFieldActionsHandlerDestroyed);
    }
}

void MenuActionStore::onTextFieldActionsHandlerDestroyed(QObject* handler)
{
    if (!handler)
        handler = sender();
    // Only addresses are compared, because the derived part is gone by the time destroyed() is
    // sent. A handler that was replaced earlier does not match and leaves the present one in
    // place.
    if (handler && handler == static_cast<QObject*>(m_TextFieldActionsHandler))
        setTextFieldActionsHandler(nullptr, false);
}

// Reached only for registered entries that die while the store lives; the destructor and
// createMenuItem() disconnect the ones that may go.
void MenuActionStore::menuItemAboutToBeDestroyed()
{
    auto* item = qobject_cast<MenuItem*>(sender());
    APP_LOG(3) << "MenuItem (" << addressText(sender()) << ", " << (item ? item->getText() : QStringLiteral("NULL"))
               << ") about to be destroyed even though it's still in " << addressText(this);
    // Called from within the signal, while the code that destroys the entry is still on the stack.
    ZQ::Core::do_backtrace();
    APP_LOG(4) << Q_FUNC_INFO << " "
               << "MenuItem destroyed before MenuActionStore containing it was destroyed";
}

bool MenuActionStore::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Covers the registered entries only; provider and communications window entries are not
        // in this map.
        for (const QPointer<MenuItem>& item : qAsConst(m_MenuItems)) {
            if (item)
                setText(item);
        }
    }
    return QObject::event(event);
}

// ---------------------------------------------------------------------------------------------
// MenuBarHandler

MenuBarHandler::MenuBarHandler(const MenuBarLayout& layout, Orq::Sessions::SessionManagerBase* sessionMgr,
    Providers::MenuActionProvider* menuActionProvider, Providers::Factory* providersFactory,
    Actions::CommunicationsWindowMenuActions* commsWindowMenuActions,
    Actions::ParticipantMenuActions* participantMenuActions, TextFieldActionsHandler* textFieldActionsHandler,
    QObject* parent)
    : MenuActionStore(nullptr, participantMenuActions, nullptr, parent)
    , m_Layout(layout)
{
    // These members belong to the base class, whose constructor does not take them, so they are
    // set here in the body.
    m_SessionMgr = sessionMgr;
    m_MenuActionProvider = menuActionProvider;
    setTextFieldActionsHandler(textFieldActionsHandler, true);
    m_CommsWindowMenuActions = commsWindowMenuActions;
    m_ProvidersFactory = providersFactory;
    // Works because the base constructor has already stored parent as the window. Under any other
    // parent the session and the actions provider stay null.
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(getCommsUiData());
    if (!uiData) {
        APP_LOG(4) << "commsUiData failed. Returning from failed assertion";
        return;
    }
    m_Session = uiData->getSession();
    if (m_Session) {
        // The Call, Video and Call from Phone entries offer to add a medium or to end the one
        // that runs, so their texts follow the session's call.
        using Orq::Controllers::CommunicationSession;
        CHECKED_CONNECT(
            m_Session.data(), &CommunicationSession::callStateChanged, this, &MenuBarHandler::retitlePlatformActions);
        CHECKED_CONNECT(
            m_Session.data(), &CommunicationSession::callChanged, this, &MenuBarHandler::retitlePlatformActions);
        CHECKED_CONNECT(
            m_Session.data(), &CommunicationSession::videoStateChanged, this, &MenuBarHandler::retitlePlatformActions);
        CHECKED_CONNECT(m_Session.data(), &CommunicationSession::sessionStateChanged, this,
            &MenuBarHandler::retitlePlatformActions);
    }
    m_ActionsProvider = uiData->getActionsProvider();
    if (!m_ActionsProvider)
        APP_LOG(4) << "m_ActionsProvider failed. Returning from failed assertion";
}

// For a bar without a session: no factory, session manager or menu handler is set, so sections
// that need them stay out. The nested voice mail handler is made this way.
MenuBarHandler::MenuBarHandler(const MenuBarLayout& layout, Providers::MenuActionProvider* menuActionProvider,
    TextFieldActionsHandler* textFieldActionsHandler, QObject* parent)
    : MenuActionStore(nullptr, nullptr, nullptr, parent)
    , m_Layout(layout)
{
    m_MenuActionProvider = menuActionProvider;
    setTextFieldActionsHandler(textFieldActionsHandler, true);
}

// Takes what it needs from the menu handler and keeps the handler too, which getContactsManager()
// then prefers over the session.
MenuBarHandler::MenuBarHandler(const MenuBarLayout& layout, MenuHandler* menuHandler, QObject* parent)
    : MenuActionStore(nullptr, nullptr, nullptr, parent)
    , m_Layout(layout)
{
    m_MenuHandler = menuHandler;
    APP_ASSERT(menuHandler);
    m_MenuActionProvider = menuHandler->getMenuActionProvider();
    m_SessionMgr = menuHandler->getSession();
    setTextFieldActionsHandler(menuHandler->getTextFieldActionsHandler(), true);
    m_ProvidersFactory = menuHandler->getProvidersFactory();
}

MenuBarHandler::~MenuBarHandler()
{
    APP_LOG(2) << "handler: " << addressText(this);
}

// Builds the menus from the layout, once. With a target the items go straight into it, whatever
// their type. Without one the handler makes a model of its own as the bar, where only menus are
// accepted at the top level.
void MenuBarHandler::createActions(MenuModel* target)
{
    APP_CHECK(!m_Layout.getSubItems().isEmpty());
    // The menu bar is built once.
    if (hasMenuItems()) {
        // A second call would register new entries over the old ones and list everything twice.
        APP_LOG(4) << "m_MenuItems.isEmpty() failed. Returning from failed assertion";
        return;
    }

    MenuModel* model = target;
    if (!model) {
        APP_ASSERT(!m_MenuModel);
        // Given this handler as its parent, so the bar's model ends with it.
        m_MenuModel = new MenuModel(this, m_Layout.getWindowContext());
        model = m_MenuModel;
    }

    for (const LayoutItem& item : m_Layout.getSubItems()) {
        APP_LOG(1) << " Item id: " << idText(item) << " count: " << item.getSubItems().size();
        if (target) {
            populateMenu(target, item);
            continue;
        }
        if (item.getType() != ItemType::EMenu) {
            APP_LOG(4) << "layoutItem.getType() == MenuBar::ItemType::EMenu failed. Continuing/breaking with failed "
                          "assertion";
            continue;
        }
        MenuItem* entry = createMenuItem(item, model);
        if (!entry)
            continue;
        populateMenu(entry, item);
        // Conversations shows its heading even while no communication is open.
        const bool labelsAndSeparators = item.getId() == MenuBar::MenuId::EConversations;
        // An empty menu is hidden by a vote and still added below, so it keeps its place and its
        // id.
        if (entry->getMenuModel() && entry->getMenuModel()->isEmpty(labelsAndSeparators))
            entry->getAggregator()->setVisibleBySender(false, this);
        model->addMenuItem(entry, -1);
    }
}

void MenuBarHandler::setWindow(QObject* /*window*/)
{
}

void MenuBarHandler::setWindow()
{
}

} // namespace Utils

// Here, where the menu model is complete, so that the meta-object can register its pointer type.
#include "moc_menu_bar_handler.cpp"
