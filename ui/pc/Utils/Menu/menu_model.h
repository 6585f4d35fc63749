#pragma once

#include "Utils/Menu/menu_bar_layout.h"

#include <QAbstractListModel>
#include <QList>

class QMenu;
class QTimer;

namespace Utils {

class AggregationVoter;

namespace Menu {

class MenuItem;

// The entries of one menu or submenu, as QML draws them (role "menuItem"). It votes the state of
// the entry that opens it, hides separators that would stand first, last or twice in a row, and
// forwards the triggers of its entries and of their submenus as one signal.
class MenuModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // Whether an entry here or in a submenu has a shortcut: a drawn menu must then make its
    // entries before it opens, as a shortcut works only while its entry is made.
    Q_PROPERTY(bool hasShortcuts READ hasShortcuts NOTIFY hasShortcutsChanged)

public:
    enum Role { MenuItemRole = Qt::UserRole + 1 };

    MenuModel(QObject* parent, uint windowContext);
    ~MenuModel() override;

    // A model mirroring the actions of a widget menu, submenus included.
    static MenuModel* createModelFromQMenu(QMenu* menu, QObject* parent);

    // A new entry of this model's window context, owned by the model and not inserted.
    MenuItem* createMenuItem(const QString& text);
    // A negative row, or one past the end, appends.
    MenuItem* addMenuItem(MenuItem* item, int row = -1);
    MenuItem* addSeparator(int row = -1);
    void removeMenuItem(int index);
    void removeMenuItem(MenuItem* item);
    void moveItem(int fromIndex, int toIndex);
    void moveItem(MenuItem* item, int toIndex);
    void clear();

    Q_INVOKABLE Utils::Menu::MenuItem* getItemAt(int row) const;
    const QList<MenuItem*>& getItems() const { return m_Items; }
    int indexOf(MenuItem* item) const { return m_Items.indexOf(item); }
    // The id is accepted for the callers' sake and not compared.
    int findRowOfType(MenuBar::ItemType::Value type, int id, int startRow = 0) const;
    // True while no entry is anything but a label or separator; with labelsAndSeparators, a
    // model holding those is not empty either.
    bool isEmpty(bool labelsAndSeparators) const;

    AggregationVoter* getVoter() const { return m_Voter; }
    uint getWindowContext() const { return m_WindowContext; }
    bool hasShortcuts() const { return m_HasShortcuts; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& modelIndex, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged(int count);
    void hasShortcutsChanged(bool hasShortcuts);
    void triggered(Utils::Menu::MenuItem* item);

private slots:
    void onMenuItemDestroyed();
    void onMenuItemTypeChanged();
    void onMenuItemTriggered(bool checked);
    void onMenuMenuItemTriggered(Utils::Menu::MenuItem* item);
    void onCheckItems(bool);
    void onItemVisibleChanged(bool visible);
    void updateSeparatorVisibility();
    void updateHasShortcuts();
    void onItemMenuModelChanged(Utils::Menu::MenuModel* submenu);

private:
    struct Summary
    {
        bool empty = true;
        bool enabledAndVisible = false;
        bool visible = false;
        bool hasLabelsOrSeparators = false;
    };
    Summary scan(bool stopAtFirst) const;
    void removeRow(int index, bool disconnectItem);
    void release(MenuItem* item);

    uint m_WindowContext;
    QList<MenuItem*> m_Items;
    AggregationVoter* m_Voter;
    QTimer* m_SeparatorTimer;
    bool m_HasShortcuts = false;
};

} // namespace Menu
} // namespace Utils
