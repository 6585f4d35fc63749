/*
 * Keeps Qt menus and menu models in step, in both directions. MenuAdapter walks a model's rows,
 * makes an action per entry and a menu per submenu, then follows the model's row, reset and
 * submenu signals. Two hashes, entry to action and model to menu, are its shared state; the model
 * slots find their place through sender(), so a model must be in the hash before its signals
 * arrive. MenuItemAdapter goes the other way: it copies an existing action's state into an entry
 * and hands the entry's trigger back to the action.
 */
#include "menu_adapter.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/Utils/PropertyNotifier.h>

#include <QAction>
#include <QIcon>
#include <QMenu>

namespace Utils {
namespace Menu {

namespace {

// Application actions of the menu action provider that the platform menus place themselves.
const int AboutAction = 0;
const int OptionsAction = 1;
// Both ends count: ids 10 to 13 become checkable in setActionDetails(), 14 does not.
const int FirstContactListToggle = 10;
const int LastContactListToggle = 13;
const int HelpAction = 16;
const int UpdateEmergencyAddressAction = 17;

// An entry's property mirrored on its action. The notifier belongs to the entry and goes with the
// action, so that entries shown again and again do not pile them up.
void bindProperty(MenuItem* item, QAction* action, const char* property, QMetaType::Type type)
{
    auto* notifier = new Orq::Utils::PropertyNotifier(item, property, type, item);
    new Orq::Utils::PropertySetter(action, property, notifier);
    QObject::connect(action, &QObject::destroyed, notifier, &QObject::deleteLater);
}

} // namespace

MenuAdapter::MenuAdapter(MenuModel* model, QMenu* menu, int windowContext)
    : QObject(model)
    , m_WindowContext(windowContext)
    , m_MenuObject(menu)
{
    APP_ASSERT(model && menu);
    CHECKED_CONNECT(menu, &QObject::destroyed, this, &MenuAdapter::onMenuObjectDestroyed);
    connectAndAddMenu(model, menu);
    // An empty model gives the range 0 to -1, for which the loop does nothing; its rows come later
    // through onRowsInserted().
    handleRowsInserted(model, menu, 0, model->rowCount() - 1);
}

// The title action is linked too, although no row of the submenu's model stands for it, so it sits
// in m_Actions beside the row actions.
MenuAdapter::MenuAdapter(MenuItem* item, QMenu* menu, int windowContext)
    : MenuAdapter(item ? item->getCreateMenuModel(false) : nullptr, menu, windowContext)
{
    if (item && menu)
        linkToAction(item, menu->menuAction());
}

MenuAdapter::~MenuAdapter()
{
    // Complains only when the menu is gone while actions are still listed; onMenuObjectDestroyed()
    // empties the hashes, so a normal end never gets here with both.
    if (!(m_MenuObject || m_Actions.isEmpty()))
        APP_LOG(4) << "m_MenuObject || m_Actions.isEmpty() failed. Returning from failed assertion";
}

void MenuAdapter::connectAndAddMenu(MenuModel* model, QMenu* menu)
{
    // Entered before the connections are made, because the row slots look the menu up here by the
    // sending model.
    m_Menus.insert(model, menu);
    CHECKED_CONNECT(model, &QAbstractItemModel::rowsInserted, this, &MenuAdapter::onRowsInserted, Qt::UniqueConnection);
    // The signal before the removal is used, since onRowsRemoved() still has to read the leaving
    // entries from their rows.
    CHECKED_CONNECT(
        model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &MenuAdapter::onRowsRemoved, Qt::UniqueConnection);
    CHECKED_CONNECT(model, &QAbstractItemModel::rowsMoved, this, &MenuAdapter::onRowsMoved, Qt::UniqueConnection);
    // Also taken before the change: onModelReseted() needs the old entries to find their actions.
    CHECKED_CONNECT(
        model, &QAbstractItemModel::modelAboutToBeReset, this, &MenuAdapter::onModelReseted, Qt::UniqueConnection);
}

void MenuAdapter::handleRowsInserted(MenuModel* model, QMenu* menuOrMenuBar, int first, int last)
{
    APP_ASSERT(model && menuOrMenuBar);
    for (int row = first; row <= last; ++row) {
        MenuItem* item = model->getItemAt(row);
        if (!item) {
            APP_LOG(4) << "item failed. Continuing/breaking with failed assertion";
            continue;
        }
        CHECKED_CONNECT(item, &MenuItem::menuModelAboutToChange, this, &MenuAdapter::onMenuModelAboutToChange,
            Qt::UniqueConnection);

        // The menu is the action's parent, so the action dies with it; createMenu() relies on that
        // parent being a widget.
        auto* action = new QAction(menuOrMenuBar);
        // Rows arrive one at a time, so the next row's action (if made yet) marks the place.
        QAction* before = m_Actions.value(model->getItemAt(row + 1));
        // A null place appends. With rows 0 to 2 filled in turn each action goes to the end; an
        // entry put in at row 1 later finds the action of the entry now at row 2 and lands before
        // it.
        menuOrMenuBar->insertAction(before, action);
        linkToAction(item, action);
        if (MenuModel* subModel = item->getMenuModel())
            createMenu(subModel, action);
    }
}

// Gives the action a submenu and fills it through handleRowsInserted(), which calls back here for
// deeper levels. The action arrives either newly made or with its former menu just taken off.
void MenuAdapter::createMenu(MenuModel* model, QAction* action)
{
    auto* actionParent = qobject_cast<QWidget*>(action->parent());
    APP_CHECK(actionParent);
    QMenu* menu = action->menu();
    if (!menu) {
        // The parent widget owns the menu, because QAction::setMenu() takes no ownership.
        menu = new QMenu(actionParent);
        action->setMenu(menu);
    }
    // Carries the action's enabled state over to the submenu widget; the notifier is a child of
    // the menu and ends with it.
    auto* notifier = new Orq::Utils::PropertyNotifier(action, "enabled", QMetaType::Bool, menu);
    new Orq::Utils::PropertySetter(menu, "enabled", notifier);

    connectAndAddMenu(model, menu);
    handleRowsInserted(model, menu, 0, model->rowCount() - 1);
}

void MenuAdapter::linkToAction(MenuItem* item, QAction* action)
{
    APP_ASSERT(item && action);
    m_Actions.insert(item, action);
    // Read once only: an entry that turns into a separator later is not followed, unlike the
    // properties bound below.
    action->setSeparator(item->isSeparator());
    // The entry's value (a state code, a number) travels with the action for its readers.
    if (item->getData().isValid())
        action->setData(item->getData());
    CHECKED_CONNECT(action, &QAction::triggered, item, &MenuItem::trigger);

    bindProperty(item, action, "text", QMetaType::QString);
    // Followed, not copied once: an entry made checkable after it is shown must show its mark.
    bindProperty(item, action, "checkable", QMetaType::Bool);
    bindProperty(item, action, "checked", QMetaType::Bool);
    bindProperty(item, action, "enabled", QMetaType::Bool);
    bindProperty(item, action, "visible", QMetaType::Bool);

    // The lambdas live as long as the action, which is deleted later than its entry may be, hence
    // the guarded pointer.
    const QPointer<MenuItem> source(item);
    // Contexts are bit masks and one common bit is enough: an entry with 6 matches an adapter with
    // 2 (6 & 2 = 2) but not one with 1 (6 & 1 = 0), whose action then takes no shortcut from the
    // entry.
    if (item->getWindowContext() & uint(m_WindowContext)) {
        Functor::connectAndExec(
            [source, action] {
                if (source)
                    action->setShortcut(source->getShortcut());
            },
            action, item, &MenuItem::shortcutChanged);
    }
    Functor::connectAndExec(
        [source, action] {
            // An empty source keeps the last icon.
            if (source && !source->getIconSource().isEmpty())
                action->setIcon(QIcon(QStringLiteral(":%1").arg(source->getIconSource())));
        },
        action, item, &MenuItem::iconSourceChanged);

    // Comes after the entry's own shortcut has been dealt with, because the details may set a
    // standard one. Entries not made from a layout have no such type and skip this.
    if (item->getLayoutItemType() != MenuBar::ItemType::EInvalid)
        setActionDetails(item, action);
}

void MenuAdapter::setActionDetails(MenuItem* item, QAction* action)
{
    // An id means something only together with its type, so the type is sorted out first and the
    // id compared within it.
    const MenuBar::ItemType::Value type = item->getLayoutItemType();
    const int id = item->getId();
    switch (type) {
    case MenuBar::ItemType::EProviderAction:
        if (id == AboutAction || id == UpdateEmergencyAddressAction) {
            action->setMenuRole(QAction::ApplicationSpecificRole);
        } else if (id == OptionsAction) {
            action->setMenuRole(QAction::PreferencesRole);
            action->setShortcut(QKeySequence::Preferences);
            action->setShortcutContext(Qt::ApplicationShortcut);
        } else if (id >= FirstContactListToggle && id <= LastContactListToggle) {
            action->setCheckable(true);
        } else if (id == HelpAction) {
            action->setShortcut(QKeySequence::HelpContents);
            // With this context the key works only while a widget holding the action has the
            // focus, so the menu can show it without claiming it for the whole window.
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        break;
    case MenuBar::ItemType::EMenuBarAction:
        if (id == MenuBar::ActionId::EQuit) {
            action->setMenuRole(QAction::QuitRole);
            action->setShortcutContext(Qt::WidgetShortcut);
        } else if (id == MenuBar::ActionId::ESignOut) {
            action->setShortcutContext(Qt::WidgetShortcut);
            action->setMenuRole(QAction::ApplicationSpecificRole);
        } else if (id == MenuBar::ActionId::ESignIn || id == MenuBar::ActionId::ECancelSignIn) {
            action->setMenuRole(QAction::ApplicationSpecificRole);
        }
        break;
    case MenuBar::ItemType::EORQAction:
    case MenuBar::ItemType::ECommsWindowAction:
    case MenuBar::ItemType::EMenu:
    case MenuBar::ItemType::EText:
    case MenuBar::ItemType::ESeparator:
        break;
    // Groups and layouts are expanded into their members when a menu is built, so no entry of
    // these types is expected here.
    case MenuBar::ItemType::EActionGroup:
    case MenuBar::ItemType::ELayout:
    default:
        APP_LOG(4) << "invalid type: " << MenuBar::itemTypeToString(type);
        APP_CHECK(false);
        break;
    }
}

// Takes one entry out of the adapter, then everything below it: the submenu's entries go through
// the other cleanUp(), which comes back here for each of them.
void MenuAdapter::cleanUp(MenuItem* menuItem)
{
    APP_ASSERT(menuItem);
    // take() removes the pair from the hash, so no later lookup can return an action that is
    // waiting for deletion.
    if (QAction* action = m_Actions.take(menuItem)) {
        // Out of the menu now and deaf to keys while it waits for deletion.
        const QList<QWidget*> widgets = action->associatedWidgets();
        for (QWidget* widget : widgets)
            widget->removeAction(action);
        action->setShortcut(QKeySequence());
        // Deletion is put off because this can run while the action's own signal is still being
        // delivered.
        action->deleteLater();
    } else {
        APP_LOG(4) << "condition: ( m_Actions.take( menuItem ) ) failed";
    }
    if (MenuModel* subModel = menuItem->getMenuModel())
        cleanUp(subModel, true);
}

// With deleteMenu false, as on a reset, the menu and the connections stay, so that the model's
// next rows can fill the same menu again.
void MenuAdapter::cleanUp(MenuModel* menuModel, bool deleteMenu)
{
    APP_ASSERT(menuModel);
    const QList<MenuItem*> items = menuModel->getItems();
    for (MenuItem* item : items)
        cleanUp(item);
    if (!deleteMenu)
        return;
    // The model is shown no more: its later rows must not reach this adapter.
    disconnect(menuModel, nullptr, this, nullptr);
    if (QMenu* menu = m_Menus.take(menuModel))
        menu->deleteLater();
    else
        APP_LOG(4) << "condition: ( m_Menus.take( menuModel ) ) failed";
}

void MenuAdapter::onRowsInserted(const QModelIndex& /*parent*/, int first, int last)
{
    auto* model = qobject_cast<MenuModel*>(sender());
    handleRowsInserted(model, m_Menus.value(model), first, last);
}

void MenuAdapter::onRowsRemoved(const QModelIndex& /*parent*/, int first, int last)
{
    auto* model = qobject_cast<MenuModel*>(sender());
    QMenu* menu = m_Menus.value(model);
    APP_ASSERT(model && menu);
    for (int row = first; row <= last; ++row) {
        MenuItem* item = model->getItemAt(row);
        if (!item)
            continue;
        // Looked up before cleanUp() runs, which takes the action out of the hash.
        if (QAction* action = m_Actions.value(item))
            menu->removeAction(action);
        cleanUp(item);
    }
}

// Repeats on the menu a move the model has already made. The menu still has the old order, and row
// counts in that order too. Moving rows 0 to 1 of A B C D to row 3 takes D as the anchor, puts B
// before D, then A before B, and gives C A B D.
void MenuAdapter::onRowsMoved(
    const QModelIndex& /*parent*/, int first, int last, const QModelIndex& /*destination*/, int row)
{
    auto* model = qobject_cast<MenuModel*>(sender());
    QMenu* menu = m_Menus.value(model);
    APP_ASSERT(model && menu);
    // A copy, so the old positions stay valid while the menu changes.
    const QList<QAction*> actions = menu->actions();
    // A target row past the last action leaves the anchor null, which means the end of the menu.
    QAction* anchor = row >= 0 && row < actions.size() ? actions.at(row) : nullptr;
    // Goes backwards, with each moved action as the next anchor, to keep the block's own order.
    for (int position = qMin(last, actions.size() - 1); position >= first; --position) {
        QAction* moved = actions.at(position);
        menu->removeAction(moved);
        menu->insertAction(anchor, moved);
        anchor = moved;
    }
}

void MenuAdapter::onModelReseted()
{
    auto* model = qobject_cast<MenuModel*>(sender());
    APP_ASSERT(model);
    cleanUp(model, false);
}

void MenuAdapter::onMenuModelAboutToChange(MenuModel* oldModel, MenuModel* newModel)
{
    QAction* action = m_Actions.value(qobject_cast<MenuItem*>(sender()));
    APP_ASSERT(action);
    // Taken off first: the old menu is about to be deleted, and createMenu() would otherwise fill
    // that menu instead of making a new one.
    action->setMenu(nullptr);
    if (oldModel)
        cleanUp(oldModel, true);
    if (newModel)
        createMenu(newModel, action);
}

// The adapter is a child of the model, which can outlive the menu, so it ends itself here. Actions
// and submenus are children of the dying menu and go with it; only the hashes need emptying.
void MenuAdapter::onMenuObjectDestroyed()
{
    m_MenuObject = nullptr;
    m_Actions.clear();
    m_Menus.clear();
    deleteLater();
}

// Whether the shortcut comes from the action is settled before the first update, because that
// update may fill the entry's shortcut and the test would then fail.
MenuItemAdapter::MenuItemAdapter(MenuItem* item, QAction* action)
    : QObject(item)
    , m_MenuItem(item)
    , m_Action(action)
    , m_ShortcutFromAction(item && item->getShortcut(true).isEmpty())
{
    APP_ASSERT(item);
    if (action) {
        CHECKED_CONNECT(action, &QAction::changed, this, &MenuItemAdapter::onQActionChanged);
        const QPointer<QAction> target(action);
        CHECKED_CONNECT(item, &MenuItem::triggered, action, [target](bool checked) {
            if (target)
                forwardTrigger(target, checked);
        });
    }
    updateMenuItem(action);
}

void MenuItemAdapter::forwardTrigger(QAction* action, bool checked)
{
    APP_ASSERT(action);
    // The action takes the entry's check mark first, as its own trigger would do.
    if (action->isCheckable())
        action->setChecked(checked);
    emit action->triggered(checked);
}

MenuItemAdapter::MenuItemAdapter(MenuItem* item, QMenu* menu)
    : MenuItemAdapter(item, menu ? menu->menuAction() : nullptr)
{
    if (item)
        createSubItems(item->getCreateMenuModel(false), menu);
}

MenuItemAdapter::MenuItemAdapter(MenuModel* model, QWidget* widget)
    : QObject(model)
    , m_MenuItem(nullptr)
    , m_ShortcutFromAction(false)
{
    createSubItems(model, widget);
}

// Lists the actions the widget has at this moment; later additions are not noticed. Each adapter
// is a child of its entry, so nobody has to keep it.
void MenuItemAdapter::createSubItems(MenuModel* menuModel, QWidget* menu)
{
    APP_ASSERT(menu && menuModel);
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        MenuItem* item = menuModel->createMenuItem(QString());
        new MenuItemAdapter(item, action);
        // Added after its adapter has copied the state, so whoever hears of the new row finds a
        // complete entry.
        menuModel->addMenuItem(item, -1);
    }
}

void MenuItemAdapter::updateMenuItem(QAction* action)
{
    APP_ASSERT(action);
    APP_ASSERT(m_MenuItem);
    m_MenuItem->setIsSeparator(action->isSeparator());
    m_MenuItem->setIsCheckable(action->isCheckable());
    m_MenuItem->setIsChecked(action->isChecked());
    // An action without text leaves the entry the text it already has, such as one from a layout.
    if (!action->text().isEmpty())
        m_MenuItem->setText(action->text());
    if (m_ShortcutFromAction)
        m_MenuItem->setShortcut(action->shortcut());
    // The votes are cast in the action's name, which keeps them apart from votes others cast on
    // the same entry, such as MenuActionStore::voteUnserved().
    m_MenuItem->getAggregator()->setEnabledBySender(action->isEnabled(), action);
    m_MenuItem->getAggregator()->setVisibleBySender(action->isVisible(), action);
}

void MenuItemAdapter::onQActionChanged()
{
    updateMenuItem(qobject_cast<QAction*>(sender()));
}

} // namespace Menu
} // namespace Utils

#include "moc_menu_adapter.cpp"
