#pragma once

// The executives sections of an assistant's menus, one entry per executive of the executives model:
// Call As (a check mark on the executive the user calls for) and the executive team of a Transfer
// To menu (shown while the session's call is an executive call).

#include <Orq/Utils/SharedPointer.h>

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPair>
#include <QPointer>

class QAbstractItemModel;
class QEvent;

namespace Orq {
namespace Contacts {
class Contacts;
}
namespace Controllers {
class CommunicationSession;
}
namespace Utils {
class PropertyNotifier;
}
} // namespace Orq

namespace Utils {

class MenuActionStore;

namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

class ExecutiveHandlerBase : public QObject
{
    Q_OBJECT
public:
    // The handler is a child of menu; its first build runs on the next turn of the event loop.
    ExecutiveHandlerBase(MenuActionStore* store, QAbstractItemModel* model, Menu::MenuModel* menu, QObject* parent);

public slots:
    void onRowsInserted(const QModelIndex& parent, int start, int end);
    void onRowsRemoved(const QModelIndex& parent, int start, int end);
    virtual void onModelReset();

protected:
    // The entry of the contact at the model's row, inserted into the menu; null for none.
    virtual Menu::MenuItem* createMenuItem(QObject* contact, int row) = 0;
    virtual void modelUpdated() = 0;

    MenuActionStore* getActionStore() const;
    QList<Menu::MenuItem*> getMenuItems() const;
    Menu::MenuItem* menuItemForContact(const QObject* contact) const;

    QPointer<MenuActionStore> m_ActionStore;
    QPointer<QAbstractItemModel> m_Model;
    QPointer<Menu::MenuModel> m_Menu;
    QList<QPair<QPointer<QObject>, QPointer<Menu::MenuItem>>> m_Items;
};

// Call As: a checkable entry per executive, checked on the executive the user calls for; the
// Executive Assistant menu shows only for two executives or more.
class ExecutiveHandler : public ExecutiveHandlerBase
{
    Q_OBJECT
public:
    ExecutiveHandler(MenuActionStore* store, QAbstractItemModel* model,
        Orq::Utils::PropertyNotifier* execContactNotifier, Menu::MenuModel* menu, QObject* parent);
    ~ExecutiveHandler() override;

    bool event(QEvent* event) override;

public slots:
    void onModelReset() override;
    void onExecutiveContactChanged(QObject* contact);
    // The sender's entry carries the contact's new id, which picking it passes on.
    void onContactIdChanged();

protected:
    Menu::MenuItem* createMenuItem(QObject* contact, int row) override;
    void modelUpdated() override;

private:
    void setExecutiveLabelText();

    QPointer<Orq::Utils::PropertyNotifier> m_ExecContactNotifier;
};

// The executive team in a session's Transfer To menu: shown during an executive call, without the
// executive who is on it; picking an entry hands the call to that executive.
class ExecutiveTransferHandler : public ExecutiveHandlerBase
{
    Q_OBJECT
public:
    ExecutiveTransferHandler(MenuActionStore* store, QAbstractItemModel* model,
        Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, Orq::Controllers::CommunicationSession* session,
        Menu::MenuModel* menu, QObject* parent);
    ~ExecutiveTransferHandler() override;

public slots:
    void modelUpdated() override;

protected:
    Menu::MenuItem* createMenuItem(QObject* contact, int row) override;

private:
    QPointer<Orq::Controllers::CommunicationSession> m_Session;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
};

} // namespace Utils
