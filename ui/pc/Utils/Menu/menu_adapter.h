#pragma once

#include <QHash>
#include <QModelIndex>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

namespace Utils {
namespace Menu {

class MenuItem;
class MenuModel;

// Shows a menu model as a native popup menu: one action per entry and one menu per submenu,
// kept in step with the entries and the rows. A triggered action triggers its entry.
class MenuAdapter : public QObject
{
    Q_OBJECT
public:
    // A child of model; it goes with the model or after the menu.
    MenuAdapter(MenuModel* model, QMenu* menu, int windowContext);
    // For a menu that belongs to an entry: its submenu fills the menu, the entry its title action.
    MenuAdapter(MenuItem* item, QMenu* menu, int windowContext);
    ~MenuAdapter() override;

private slots:
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onRowsMoved(const QModelIndex& parent, int first, int last, const QModelIndex& destination, int row);
    void onModelReseted();
    void onMenuModelAboutToChange(Utils::Menu::MenuModel* oldModel, Utils::Menu::MenuModel* newModel);
    void onMenuObjectDestroyed();

private:
    void connectAndAddMenu(MenuModel* model, QMenu* menu);
    void handleRowsInserted(MenuModel* model, QMenu* menuOrMenuBar, int first, int last);
    void createMenu(MenuModel* model, QAction* action);
    void linkToAction(MenuItem* item, QAction* action);
    void setActionDetails(MenuItem* item, QAction* action);
    void cleanUp(MenuItem* menuItem);
    void cleanUp(MenuModel* menuModel, bool deleteMenu);

    // Decides which entries' shortcuts the actions take.
    int m_WindowContext;
    QPointer<QObject> m_MenuObject;
    QHash<MenuItem*, QAction*> m_Actions;
    QHash<MenuModel*, QMenu*> m_Menus;
};

// Presents an existing action (or every action of a widget menu) as menu entries, so that a
// native action can take part in a menu model.
class MenuItemAdapter : public QObject
{
    Q_OBJECT
public:
    // A child of item.
    MenuItemAdapter(MenuItem* item, QAction* action);
    // The item mirrors the menu's title action and its submenu lists the menu's actions.
    MenuItemAdapter(MenuItem* item, QMenu* menu);
    // A child of model, which lists the widget's actions.
    MenuItemAdapter(MenuModel* model, QWidget* widget);

    static void createSubItems(MenuModel* menuModel, QWidget* menu);
    // Runs the action for an entry that has flipped its check mark already: only the signal, so that
    // the action's own trigger logic does not flip it a second time.
    static void forwardTrigger(QAction* action, bool checked);

    void updateMenuItem(QAction* action);
    // The action the entry mirrors; null for a model adapter and once the action is gone.
    QAction* action() const { return m_Action; }

private slots:
    void onQActionChanged();

private:
    MenuItem* m_MenuItem;
    QPointer<QAction> m_Action;
    // The entry had no shortcut of its own, so it shows the action's.
    bool m_ShortcutFromAction;
};

} // namespace Menu
} // namespace Utils
