#pragma once

// The participants section of a session's Communication menu: one submenu per participant, in the
// participant list's order, titled with the participant's name and shown while the session is a
// group. Each submenu is filled by a store of its own, made for the participant and dying with it.

#include "Utils/Menu/menu_bar_layout.h"

#include <Orq/Utils/SharedPointer.h>

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QObject>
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
} // namespace Orq

namespace Providers {
class Factory;
}

namespace Utils {

class ContactActionsHandler;
class MenuActionStore;

namespace Actions {
class ParticipantMenuActions;
}

namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

class CommsParticipantsHandler : public QObject
{
    Q_OBJECT
public:
    // The handler is a child of menu; model is the session's participant list.
    CommsParticipantsHandler(Menu::MenuModel* menu, QAbstractItemModel* model,
        Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, Providers::Factory* providersFactory,
        Actions::ParticipantMenuActions* participantMenuActions, Orq::Controllers::CommunicationSession* session,
        QObject* parent);
    ~CommsParticipantsHandler() override;

    bool event(QEvent* event) override;

signals:
    void languageChanged();

public slots:
    void onRowsInserted(const QModelIndex& parent, int start, int end);
    // Runs before the rows leave the model.
    void onRowsRemoved(const QModelIndex& parent, int start, int end);
    void onModelReset();
    void onStoreDestroyed(QObject* storeObject);

private:
    void addItem(QObject* participant, int index);
    // True when a submenu for the participant id exists (moved to toIndex when it can be).
    bool moveItemWithId(int id, int toIndex);
    void setTextAndVisibility(Menu::MenuItem* menuItem, QObject* participant);
    // The menu row of the submenu of the store at the position of m_Stores; -1 without one.
    int menuRow(int index) const;

    MenuBarLayout m_Layout;
    QPointer<Menu::MenuModel> m_Menu;
    QPointer<QAbstractItemModel> m_Model;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    Providers::Factory* m_ProvidersFactory;
    Actions::ParticipantMenuActions* m_ParticipantMenuActions;
    QPointer<Orq::Controllers::CommunicationSession> m_Session;
    QList<MenuActionStore*> m_Stores;
    QHash<MenuActionStore*, ContactActionsHandler*> m_Handlers;
    // Guarded: a submenu removed with its row is gone before its store.
    QHash<MenuActionStore*, QPointer<Menu::MenuItem>> m_StoreToMenu;
    bool m_Destroying = false;
};

} // namespace Utils
