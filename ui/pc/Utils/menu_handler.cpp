/*
 * Connects the popup menus with the commands behind them. The constructor takes the contacts and
 * the session controller from the session, and one action provider from the factory.
 * setAcceptedActions sets that provider to the commands of the popup at hand, and a triggered
 * action comes out as the signal commActionTriggered. Group commands take another way: their slots
 * read a number from the entry that sent the signal and emit it. The popup methods here have empty
 * bodies.
 */
#include "menu_handler.h"

#include "Providers/factory.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/communications_window_manager.h"
#include "Utils/textfield_actions_handler.h"

#include <Orq/Actions/Provider.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAction>
#include <QMenu>

namespace Utils {

namespace {

// The commands every popup offers, then those of the active-communications menu or of the others.
const QList<int> KCommonActions = {4, 3, 5, 18, 19, 20, 29, 30, 8, 31, 32, 9, 13, 14};
const QList<int> KActiveCommsActions = {7};
const QList<int> KContactActions = {6, 10, 15, 12, 16, 17, 21, 22, 23, 1, 2};

// What a group command carries: a widget action's data or a menu entry's.
QVariant senderData(const QObject* sender)
{
    // The same slots can serve widget menus and menu models, so both kinds of sender are tried. A
    // null sender, as in a direct call outside a signal, fails both casts and ends in the invalid
    // variant.
    if (const auto* action = qobject_cast<const QAction*>(sender))
        return action->data();
    if (const auto* item = qobject_cast<const Menu::MenuItem*>(sender))
        return item->getData();
    return QVariant();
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
    if (session) {
        m_Contacts = session->contactsManager();
        m_CommsSessionController = session->commsSessionController();
    }
    // Without a factory no provider is made, and setAcceptedActions has nothing to set up.
    if (factory)
        m_Provider = factory->createActionsProvider(this, true);
    m_TextFieldActionsHandler = new TextFieldActionsHandler(this);
}

// The body runs before the members are destroyed and before QObject deletes the children, so the
// contacts are let go first.
MenuHandler::~MenuHandler()
{
    m_Contacts = nullptr;
}

Orq::Sessions::SessionManagerBase* MenuHandler::getSession() const
{
    return m_Session;
}

void MenuHandler::setActionChecked(int id, bool checked)
{
    // A missing provider and an id without an action end alike: nothing is changed.
    QAction* action = m_MenuActionProvider ? m_MenuActionProvider->getAction(id) : nullptr;
    if (!action)
        return;
    // Made checkable first, as a check means nothing on an action that is not checkable.
    action->setCheckable(true);
    action->setChecked(checked);
}

void MenuHandler::setAcceptedActions(bool activeComms)
{
    if (!m_Provider)
        return;
    // The two special lists share no id with each other or with the common one. An
    // active-communications popup therefore accepts 14 + 1 = 15 commands, and the others 14 + 11 =
    // 25.
    m_Provider->setAcceptedActions(KCommonActions + (activeComms ? KActiveCommsActions : KContactActions), false);

    // Every popup reconfigures the one provider, so the connection is made once and then refused
    // as a duplicate; only a refusal before any success is a fault.
    static bool connectedOnce = false;
    const bool connected = QObject::connect(
        m_Provider, &Orq::Actions::Provider::actionTriggered, this,
        [this](Orq::Actions::ActionData& data, Orq::Actions::Source&) { emit commActionTriggered(data); },
        Qt::UniqueConnection);
    if (connected)
        connectedOnce = true;
    else if (!connectedOnce)
        APP_LOG(4) << "___uniq_conn3_chk___ failed";
}

void MenuHandler::addContactsToGroupTriggered()
{
    // sender() is set just while a signal is being delivered, so this slot has to be reached
    // through a connection. An entry built without data would turn into 0 in toInt, hence the
    // assertion before the number goes out.
    const QVariant data = senderData(sender());
    APP_ASSERT(data.isValid());
    emit addContactsToGroup(data.toInt());
}

void MenuHandler::removeContactsFromGroupTriggered()
{
    // Follows the same rule as addContactsToGroupTriggered: whoever builds the menu must put the
    // number into the entry's data.
    const QVariant data = senderData(sender());
    APP_ASSERT(data.isValid());
    emit removeContactsFromGroup(data.toInt());
}

// Selection popups: built in the next step.
void MenuHandler::populateAddRemoveGroupMenus(const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>&, QObject*,
    const QList<Orq::Contacts::IContact*>&, QMenu*, QMenu*)
{
}

void MenuHandler::showPopupMenu(bool, bool, QPoint)
{
}

void MenuHandler::popupGroupMenu(QVariant)
{
}

void MenuHandler::openSearchFieldMenu()
{
}

void MenuHandler::showBlfContactMenu(QObject*)
{
}

} // namespace Utils
