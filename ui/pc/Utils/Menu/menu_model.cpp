/*
 * Holds the entries of one menu as a flat list model and keeps what depends on them up to date.
 * Adding an entry connects its signals to the model; changes in its visibility or enabled state
 * then lead to a new scan, whose result is voted through m_Voter. Separator visibility is worked
 * out later, by a short timer that gathers several changes into one pass. Picks and the presence
 * of shortcuts travel upwards from submenus to the models that contain them. One entry may occupy
 * several rows, so it is released only when its last row goes.
 */
#include "menu_model.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_item.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace Utils {
namespace Menu {

namespace {
// In milliseconds. Starting the running single-shot timer again restarts it, so a burst of
// additions ends in one pass, 5 ms after the last.
const int SeparatorUpdateDelay = 5;
}

MenuModel::MenuModel(QObject* parent, uint windowContext)
    : QAbstractListModel(parent)
    , m_WindowContext(windowContext)
    , m_Voter(new AggregationVoter(static_cast<QObject*>(this)))
    , m_SeparatorTimer(new QTimer(this))
{
    // For queued connections and spies of the signals that carry them.
    static const bool registered = (qRegisterMetaType<MenuItem*>("Utils::Menu::MenuItem*"),
        qRegisterMetaType<MenuModel*>("Utils::Menu::MenuModel*"), true);
    Q_UNUSED(registered)
    m_SeparatorTimer->setSingleShot(true);
    m_SeparatorTimer->setInterval(SeparatorUpdateDelay);
    CHECKED_CONNECT(m_SeparatorTimer, &QTimer::timeout, this, &MenuModel::updateSeparatorVisibility);
    // The count arrives as the bool argument, which onCheckItems ignores; the signal merely
    // prompts a new scan.
    CHECKED_CONNECT(this, &MenuModel::countChanged, this, &MenuModel::onCheckItems);
    // An empty model starts by voting its entry disabled and hidden.
    onCheckItems(false);
}

MenuModel::~MenuModel() = default;

// Copies the menu's actions in order and calls itself for each submenu. A submenu's model gets its
// entry as parent, so it is destroyed along with that entry.
MenuModel* MenuModel::createModelFromQMenu(QMenu* menu, QObject* parent)
{
    APP_ASSERT_RETURN(menu, nullptr);
    auto* model = new MenuModel(parent, uint(MenuBar::WindowContext::EAllContexts));
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        MenuItem* entry = model->createMenuItem(action->text());
        new MenuItemAdapter(entry, action);
        // The submenu must be set before addMenuItem runs, since that is where a submenu's
        // triggered signal is connected.
        if (QMenu* submenu = action->menu())
            entry->setMenuModel(createModelFromQMenu(submenu, entry));
        model->addMenuItem(entry, -1);
    }
    return model;
}

MenuItem* MenuModel::createMenuItem(const QString& text)
{
    return new MenuItem(text, this, m_WindowContext);
}

// Inserts at row, or appends when row is negative or past the end: with 3 entries, rows -1 and 7
// both become 3. A null item is refused and null returned.
MenuItem* MenuModel::addMenuItem(MenuItem* item, int row)
{
    APP_ASSERT_RETURN(item, nullptr);
    if (row < 0 || row > m_Items.size())
        row = m_Items.size();

    // Qt::UniqueConnection matters when an entry is added to a second row: without it every signal
    // would arrive twice, and one pick would be reported as two.
    connect(item, &MenuItem::aboutToBeDestroyed, this, &MenuModel::onMenuItemDestroyed, Qt::UniqueConnection);
    connect(item, &MenuItem::shortcutTextChanged, this, &MenuModel::updateHasShortcuts, Qt::UniqueConnection);
    connect(item, &MenuItem::menuModelChanged, this, &MenuModel::onItemMenuModelChanged, Qt::UniqueConnection);
    if (MenuModel* submenu = item->getMenuModel())
        connect(submenu, &MenuModel::hasShortcutsChanged, this, &MenuModel::updateHasShortcuts, Qt::UniqueConnection);
    // Separators are kept out of these connections. Their visibility is set by
    // updateSeparatorVisibility, and listening to it would start the timer again after each pass.
    if (!item->isSeparator()) {
        if (MenuModel* submenu = item->getMenuModel())
            connect(submenu, &MenuModel::triggered, this, &MenuModel::onMenuMenuItemTriggered, Qt::UniqueConnection);
        connect(item, &MenuItem::triggered, this, &MenuModel::onMenuItemTriggered, Qt::UniqueConnection);
        connect(item, &MenuItem::isVisibleChanged, this, &MenuModel::onItemVisibleChanged, Qt::UniqueConnection);
        connect(item, &MenuItem::isEnabledChanged, this, &MenuModel::onCheckItems, Qt::UniqueConnection);
    }

    beginInsertRows(QModelIndex(), row, row);
    m_Items.insert(row, item);
    endInsertRows();

    emit countChanged(rowCount());
    m_SeparatorTimer->start();
    updateHasShortcuts();
    return item;
}

MenuItem* MenuModel::addSeparator(int row)
{
    MenuItem* separator = createMenuItem(QString());
    separator->setIsSeparator(true);
    return addMenuItem(separator, row);
}

void MenuModel::removeMenuItem(int index)
{
    APP_ASSERT(index >= 0 && index < rowCount());
    removeRow(index, true);
}

void MenuModel::removeMenuItem(MenuItem* item)
{
    removeMenuItem(indexOf(item));
}

void MenuModel::moveItem(int fromIndex, int toIndex)
{
    APP_ASSERT(fromIndex >= 0 && fromIndex < rowCount());
    APP_ASSERT(toIndex >= 0 && toIndex < rowCount());
    if (fromIndex == toIndex)
        return;
    // Qt wants the destination as the row to insert before, counted prior to the move. Moving row
    // 1 to row 3 therefore passes 4, while moving row 3 to row 1 passes 1.
    beginMoveRows(QModelIndex(), fromIndex, fromIndex, QModelIndex(), fromIndex < toIndex ? toIndex + 1 : toIndex);
    m_Items.move(fromIndex, toIndex);
    endMoveRows();
    m_SeparatorTimer->start();
}

void MenuModel::moveItem(MenuItem* item, int toIndex)
{
    moveItem(indexOf(item), toIndex);
}

void MenuModel::clear()
{
    beginResetModel();
    // The list is emptied before the entries are released, so release finds no remaining row that
    // shows the same submenu and cuts its forwarding.
    const QList<MenuItem*> items = m_Items;
    m_Items.clear();
    // A row may hold an entry twice; it is let go once.
    QSet<MenuItem*> released;
    for (MenuItem* item : items) {
        if (item && !released.contains(item)) {
            released.insert(item);
            release(item);
        }
    }
    endResetModel();
    emit countChanged(rowCount());
    updateHasShortcuts();
}

MenuItem* MenuModel::getItemAt(int row) const
{
    return row >= 0 && row < m_Items.size() ? m_Items.at(row) : nullptr;
}

// The id is ignored and a negative startRow counts as 0. Returns -1 when no row from there on has
// the type.
int MenuModel::findRowOfType(MenuBar::ItemType::Value type, int /*id*/, int startRow) const
{
    for (int row = qMax(0, startRow); row < m_Items.size(); ++row) {
        if (m_Items.at(row) && m_Items.at(row)->getLayoutItemType() == type)
            return row;
    }
    return -1;
}

// Hidden entries still count as content. A menu holding just a separator is empty when
// labelsAndSeparators is false, and not empty when it is true.
bool MenuModel::isEmpty(bool labelsAndSeparators) const
{
    const Summary summary = scan(true);
    if (!summary.empty)
        return false;
    return !(labelsAndSeparators && summary.hasLabelsOrSeparators);
}

int MenuModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_Items.size();
}

QVariant MenuModel::data(const QModelIndex& modelIndex, int role) const
{
    const int index = modelIndex.row();
    APP_ASSERT_RETURN(index >= 0 && index < rowCount(), QVariant());
    if (role != MenuItemRole)
        return QVariant();
    return QVariant::fromValue(m_Items.at(index));
}

QHash<int, QByteArray> MenuModel::roleNames() const
{
    return {{MenuItemRole, "menuItem"}};
}

void MenuModel::onMenuItemDestroyed()
{
    auto* item = static_cast<MenuItem*>(sender());
    // Walks backwards, so that taking a row out does not shift the ones still to be checked. The
    // item is already being destroyed, hence no release.
    for (int row = m_Items.size() - 1; row >= 0; --row) {
        if (m_Items.at(row) == item)
            removeRow(row, false);
    }
}

void MenuModel::onMenuItemTypeChanged()
{
    auto* menuItem = qobject_cast<MenuItem*>(sender());
    APP_ASSERT(menuItem);
    if (MenuModel* submenu = menuItem->getMenuModel())
        connect(submenu, &MenuModel::triggered, this, &MenuModel::onMenuMenuItemTriggered, Qt::UniqueConnection);
    for (int row = 0; row < m_Items.size(); ++row) {
        if (m_Items.at(row) == menuItem)
            emit dataChanged(index(row), index(row), {MenuItemRole});
    }
}

void MenuModel::onMenuItemTriggered(bool /*checked*/)
{
    onMenuMenuItemTriggered(qobject_cast<MenuItem*>(sender()));
}

// Also receives triggered from submenus, so a pick deep down climbs level by level and each model
// reports the entry that was picked, not the one that opened the submenu.
void MenuModel::onMenuMenuItemTriggered(MenuItem* menuItem)
{
    APP_ASSERT(menuItem);
    emit triggered(menuItem);
}

// One visible entry keeps the menu visible, but enabling it takes an entry that is visible and
// enabled at once. A visible disabled entry beside a hidden enabled one gives visible but
// disabled.
void MenuModel::onCheckItems(bool)
{
    const Summary summary = scan(false);
    m_Voter->setEnabled(summary.enabledAndVisible);
    m_Voter->setVisible(summary.visible);
}

void MenuModel::onItemVisibleChanged(bool /*visible*/)
{
    onCheckItems(false);
    m_SeparatorTimer->start();
}

void MenuModel::updateSeparatorVisibility()
{
    QList<MenuItem*> collected;
    bool anySeparator = false;
    for (MenuItem* item : qAsConst(m_Items)) {
        if (!item) {
            APP_LOG(4) << "item failed. Continuing/breaking with failed assertion";
            continue;
        }
        // Separators are collected even while hidden; otherwise one that was hidden earlier could
        // never be shown again. Hidden entries drop out, so separators on both sides of them
        // become neighbours.
        if (item->isSeparator() || item->isVisible()) {
            collected.append(item);
            anySeparator = anySeparator || item->isSeparator();
        }
    }
    if (!anySeparator)
        return;

    // Judged against the entry just before, shown or not: of a run only the first can show.
    bool entryFollows = false;
    // Filled from the end, so each position knows whether a non-separator comes later. For S A S S
    // B S only the second S shows: the first leads, the third follows a separator, and the last
    // has nothing after it. Text labels count as entries here, unlike in scan.
    QVector<bool> entryAfter(collected.size());
    for (int k = collected.size() - 1; k >= 0; --k) {
        entryAfter[k] = entryFollows;
        entryFollows = entryFollows || !collected.at(k)->isSeparator();
    }
    for (int k = 0; k < collected.size(); ++k) {
        MenuItem* separator = collected.at(k);
        if (!separator->isSeparator())
            continue;
        const bool shown = k != 0 && !collected.at(k - 1)->isSeparator() && entryAfter[k];
        separator->getAggregator()->setVisibleBySender(shown, this);
    }
}

void MenuModel::updateHasShortcuts()
{
    const bool has = std::any_of(m_Items.cbegin(), m_Items.cend(), [](const MenuItem* item) {
        return item
            && (!item->getShortcut().isEmpty() || (item->getMenuModel() && item->getMenuModel()->hasShortcuts()));
    });
    // Signalling only real changes keeps the models above, which listen to hasShortcutsChanged,
    // from recomputing for nothing.
    if (has == m_HasShortcuts)
        return;
    m_HasShortcuts = has;
    emit hasShortcutsChanged(has);
}

void MenuModel::onItemMenuModelChanged(MenuModel* submenu)
{
    if (submenu)
        connect(submenu, &MenuModel::hasShortcutsChanged, this, &MenuModel::updateHasShortcuts, Qt::UniqueConnection);
    updateHasShortcuts();
}

// Labels and separators are noted but never count as content. With stopAtFirst the first real
// entry ends the scan, so hasLabelsOrSeparators is complete only if no such entry exists, which is
// the one case where isEmpty reads it.
MenuModel::Summary MenuModel::scan(bool stopAtFirst) const
{
    Summary summary;
    for (MenuItem* item : m_Items) {
        if (!item)
            continue;
        if (item->isSeparator() || item->getLayoutItemType() == MenuBar::ItemType::EText) {
            summary.hasLabelsOrSeparators = true;
            continue;
        }
        summary.empty = false;
        if (item->isVisible()) {
            summary.visible = true;
            summary.enabledAndVisible = summary.enabledAndVisible || item->isEnabled();
        }
        // Once both flags are true no later row can change them, so the full scan may stop early
        // too.
        if (stopAtFirst || (summary.enabledAndVisible && summary.visible))
            break;
    }
    return summary;
}

void MenuModel::removeRow(int index, bool disconnectItem)
{
    beginRemoveRows(QModelIndex(), index, index);
    MenuItem* item = m_Items.takeAt(index);
    endRemoveRows();
    // The row is already out of the list, so contains asks about other rows: an entry shown twice
    // keeps its connections until the second one goes.
    if (item && !m_Items.contains(item) && disconnectItem)
        release(item);
    emit countChanged(rowCount());
    m_SeparatorTimer->start();
    updateHasShortcuts();
}

void MenuModel::release(MenuItem* item)
{
    // Cuts every connection from the entry to this model, including aboutToBeDestroyed, so its
    // later deletion does not come back as a row removal.
    disconnect(item, nullptr, this, nullptr);
    // Its submenu would go on forwarding picks to a menu the entry has left.
    if (MenuModel* submenu = item->getMenuModel()) {
        const bool stillShown = std::any_of(m_Items.cbegin(), m_Items.cend(),
            [submenu](MenuItem* other) { return other && other->getMenuModel() == submenu; });
        if (!stillShown)
            disconnect(submenu, &MenuModel::triggered, this, &MenuModel::onMenuMenuItemTriggered);
    }
    // Only entries parented to this model are deleted; others live on with their owner.
    // deleteLater waits for the event loop, so an entry may be removed while handling its own
    // signal.
    if (item->parent() == this)
        item->deleteLater();
}

} // namespace Menu
} // namespace Utils

#include "moc_menu_model.cpp"
