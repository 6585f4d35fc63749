/*
 * Links menu entries of the layout to the platform actions with the same ids. The constructor and
 * three session signals lead to the one pass in onCheckActions, which looks up entry and action
 * for each layout item, renews their links and casts votes on the entry's visible and enabled
 * state. Since a pass first drops the links of the pass before, it can be repeated at will.
 */
#include "comms_actions_handler.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Controllers/CommunicationSession.h>

namespace Utils {

using Orq::Actions::Action;
using Orq::Controllers::CommunicationSession;

// The layout is copied, but the store is held by a plain pointer and has to outlive this handler's
// passes. The provider is guarded and may go earlier.
CommsActionsHandler::CommsActionsHandler(MenuActionStore* store, const MenuBarLayout& layout,
    CommunicationSession* session, Orq::Actions::Provider* provider, QObject* parent)
    : QObject(parent)
    , m_ActionStore(store)
    , m_Layout(layout)
    , m_ActionsProvider(provider)
{
    APP_LOG(2) << this;
    if (session) {
        CHECKED_CONNECT(
            session, &CommunicationSession::sessionStateChanged, this, &CommsActionsHandler::onCheckActions);
        CHECKED_CONNECT(session, &CommunicationSession::videoStateChanged, this, &CommsActionsHandler::onCheckActions);
        CHECKED_CONNECT(session, &CommunicationSession::chatActiveChanged, this, &CommsActionsHandler::onCheckActions);
    } else {
        APP_LOG(4) << "QObject::connect( session, sessionStateChanged, this, onCheckActions ) failed";
    }
    onCheckActions();
}

CommsActionsHandler::~CommsActionsHandler()
{
    APP_LOG(2) << this;
}

void CommsActionsHandler::onCheckActions()
{
    for (const MenuBar::LayoutItem& item : m_Layout.getActionItems(true)) {
        if (item.getType() != MenuBar::ItemType::EORQAction) {
            APP_LOG(4) << "invalid type: " << MenuBar::itemTypeToString(item.getType());
            APP_CHECK(false);
            continue;
        }
        const auto id = static_cast<Orq::Actions::ActionIds::Id>(item.getId());
        Menu::MenuItem* entry = m_ActionStore ? m_ActionStore->getMenuItem(id) : nullptr;
        Action* action = nullptr;
        if (entry) {
            // Without a provider the entry is left as the last pass set it: neither its links nor
            // its votes are touched.
            if (!m_ActionsProvider) {
                APP_LOG(4) << "m_ActionsProvider failed. Continuing/breaking with failed assertion";
                continue;
            }
            entry->setText(m_ActionStore->getText(id, MenuBar::Context::EInvalid));
            AggregationEnabler* aggregator = entry->getAggregator();
            action = m_ActionsProvider->getActionById(id);
            if (action) {
                // Exactly one trigger link and one enabled link, however often the session changes.
                disconnect(entry, nullptr, action, nullptr);
                // This also cuts the aggregator's link to the action's enabled signal, which is
                // made again below. Without it each session change would add one more.
                disconnect(action, nullptr, aggregator, nullptr);
                // Queued: the action runs after the menu has closed.
                CHECKED_CONNECT(
                    entry, &Menu::MenuItem::triggered, action, qOverload<>(&Action::trigger), Qt::QueuedConnection);
                CHECKED_CONNECT(action, &Action::enabled, aggregator, &AggregationEnabler::setEnabled);
                // The signal reports only later changes, so the present state is voted by hand,
                // with the action as the voter.
                aggregator->setEnabledBySender(action->isEnabled(), action);
                m_ActionStore->setServed(entry);
            }
            // A second voter beside the action: this handler votes on whether the action exists at
            // all, the action on whether it is enabled. For a missing action only these two votes
            // are cast, both false.
            aggregator->setVisibleBySender(action != nullptr, this);
            aggregator->setEnabledBySender(action != nullptr, this);
        }
        // Logged after the votes, so the visible and enabled values are the resulting ones.
        APP_LOG(0) << "ORQ action: " << Action::enumToString(static_cast<Action::Id>(id))
                   << " has action in store: " << (entry != nullptr) << " is connected: " << (action != nullptr)
                   << " is visible: " << (entry && entry->isVisible())
                   << " is enabled: " << (entry && entry->isEnabled());
    }
}

} // namespace Utils
