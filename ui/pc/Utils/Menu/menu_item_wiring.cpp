#include "menu_bar_handler.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/aggregation_enabler.h"
#include "Utils/app_logging.h"
#include "Utils/textfield_actions_handler.h"

#include <Orq/Sessions/SessionManagerBase.h>

#include <QAction>

// What each menu-bar entry runs and what drives its state.

namespace Utils {

using Menu::MenuItem;
using MenuBar::ItemType;
using MenuBar::LayoutItem;

void MenuActionStore::connectMenuItem(const LayoutItem& item, MenuItem* menuItem)
{
    switch (item.getType()) {
    case ItemType::EORQAction:
        // Section handlers link these to their platform actions; none of them is made yet, and
        // an entry that runs nothing is not offered as if it did.
        menuItem->getAggregator()->setEnabledBySender(false, this);
        break;
    case ItemType::EProviderAction:
        connectMenuItem(menuItem, static_cast<Providers::ApplicationActionId>(item.getId()));
        break;
    case ItemType::EMenuBarAction:
        connectMenuItem(menuItem, static_cast<MenuBar::ActionId::Value>(item.getId()));
        break;
    case ItemType::ECommsWindowAction:
        connectCommsWindowMenuItem(menuItem, item.getId());
        break;
    default:
        APP_LOG(4) << "invalid type: " << MenuBar::itemTypeToString(item.getType());
        APP_CHECK(false);
        break;
    }
}

void MenuActionStore::connectMenuItem(MenuItem* menuItem, Providers::ApplicationActionId providerActionId)
{
    APP_ASSERT(m_MenuActionProvider);
    APP_ASSERT(menuItem);
    QAction* action = m_MenuActionProvider->getAction(providerActionId);
    if (!action)
        return;
    new Menu::MenuItemAdapter(menuItem, action);
    voteUnserved(menuItem, action);
    if (providerActionId == Providers::ActionCopyGuestJoinLink
        || providerActionId == Providers::ActionResetGuestJoinLink)
        connectSessionStateWatcher(SessionStateWatcherEnabler::EXmppSession, menuItem);
}

void MenuActionStore::connectMenuItem(
    MenuItem* menuItem, Providers::ApplicationActionId providerActionId, Qt::ConnectionType type)
{
    APP_ASSERT(m_MenuActionProvider);
    APP_ASSERT(menuItem);
    QAction* action = m_MenuActionProvider->getAction(providerActionId);
    APP_ASSERT(action);
    CHECKED_CONNECT(menuItem, &MenuItem::triggered, action, &QAction::triggered, type);
}

void MenuActionStore::connectMenuItem(MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    using MenuBar::ActionId;
    APP_ASSERT(menuItem);
    switch (id) {
    case ActionId::EQuit:
        connectMenuItem(menuItem, Providers::ActionQuit, Qt::QueuedConnection);
        break;
    case ActionId::ESignOut:
        connectMenuItem(menuItem, Providers::ActionSignOut, Qt::QueuedConnection);
        break;
    case ActionId::ESignIn:
        CHECKED_CONNECT(menuItem, SIGNAL(triggered()), getLoginWindow(), SLOT(signin()));
        break;
    case ActionId::ECancelSignIn:
        CHECKED_CONNECT(menuItem, SIGNAL(triggered()), getLoginWindow(), SIGNAL(signoutClicked()));
        break;
    case ActionId::ECut:
    case ActionId::ECopy:
    case ActionId::EPaste:
    case ActionId::ESelectAll:
        connectTextFieldAction(menuItem, id);
        break;
    case ActionId::EAcceptIncomingVekCall:
    case ActionId::EAnswerIncomingCallWithAudio:
    case ActionId::EAnswerIncomingCallWithVideo:
    case ActionId::EDeclineIncomingCall:
        // The incoming-call section wires these to the ringing call.
        break;
    default:
        if (!MenuBar::isActionId(id) || id == ActionId::EInvalid) {
            logInvalidId(MenuBar::actionIdToString(id));
            break;
        }
        // Targets in the main window, the session windows and the session's controllers.
        APP_LOG(1) << "no wiring for " << MenuBar::actionIdToString(id);
        menuItem->getAggregator()->setEnabledBySender(false, this);
        break;
    }
}

void MenuActionStore::connectCommsWindowMenuItem(MenuItem* menuItem, int commsWindowActionId)
{
    APP_ASSERT(m_CommsWindowMenuActions);
    APP_ASSERT(menuItem);
    // The session's window actions cannot be looked up from here yet: an entry that cannot run
    // its action is not offered.
    APP_LOG(1) << "no window action " << commsWindowActionId;
    menuItem->getAggregator()->setVisibleBySender(false, this);
}

void MenuActionStore::connectTextFieldAction(MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    using MenuBar::ActionId;
    APP_ASSERT(menuItem);
    AggregationEnabler* aggregator = menuItem->getAggregator();
    aggregator->setEnabledBySender(m_TextFieldActionsHandler != nullptr, this);
    if (!m_TextFieldActionsHandler)
        return;

    TextFieldActionsHandler* handler = m_TextFieldActionsHandler;
    bool can = false;
    void (TextFieldActionsHandler::*stateSignal)(bool) = nullptr;
    void (TextFieldActionsHandler::*command)() = nullptr;
    switch (id) {
    case ActionId::ECut:
        can = handler->canCut();
        stateSignal = &TextFieldActionsHandler::cutEnabled;
        command = &TextFieldActionsHandler::cut;
        break;
    case ActionId::ECopy:
        can = handler->canCopy();
        stateSignal = &TextFieldActionsHandler::copyEnabled;
        command = &TextFieldActionsHandler::copy;
        break;
    case ActionId::EPaste:
        can = handler->canPaste();
        stateSignal = &TextFieldActionsHandler::pasteEnabled;
        command = &TextFieldActionsHandler::paste;
        break;
    case ActionId::ESelectAll:
        can = handler->canSelectAll();
        stateSignal = &TextFieldActionsHandler::selectAllEnabled;
        command = &TextFieldActionsHandler::selectAll;
        break;
    default:
        logInvalidId(MenuBar::actionIdToString(id));
        return;
    }
    aggregator->setEnabledBySender(can, handler);
    CHECKED_CONNECT(handler, stateSignal, aggregator, &AggregationEnabler::setEnabled, Qt::UniqueConnection);
    CHECKED_CONNECT(menuItem, &MenuItem::triggered, handler, command, Qt::UniqueConnection);
}

void MenuActionStore::connectSessionStateWatcher(SessionStateWatcherEnabler::Type type, MenuItem* menuItem)
{
    APP_ASSERT(m_SessionMgr);
    APP_ASSERT(menuItem);
    SessionStateWatcherEnabler*& watcher = m_SessionStateWatchers[type];
    if (!watcher)
        watcher = new SessionStateWatcherEnabler(m_SessionMgr, type, this);
    if (!watcher->connectAggregator(menuItem->getAggregator()))
        APP_LOG(4) << "watcher->connectAggregator( menuItem->getAggregator() ) failed";
}

} // namespace Utils
