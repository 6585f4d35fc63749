#pragma once

// A menu section whose entries act on the contacts at hand: the contact of a communication, a
// participant, or (through the selection subclass) the main window's selection. Each platform
// action entry runs the action of the same id on those contacts and is offered only while the
// action exists; the add-to-group and remove-from-group submenus list the groups that apply. All
// of it is rebuilt when the action source or its actions change.

#include "Utils/Menu/menu_bar_layout.h"

#include <Orq/Utils/SharedPointer.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlContext> // declares QList<QObject*> as a meta type before any moc output asks for it

namespace Orq {
namespace Actions {
class Provider;
class Source;
} // namespace Actions
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Controllers {
class CommunicationSession;
}
} // namespace Orq

namespace Providers {
class Factory;
}

namespace Utils {

class MenuActionStore;

namespace Menu {
class MenuItem;
}

class ContactActionsHandler : public QObject
{
    Q_OBJECT
public:
    // The contacts that one action source stands for.
    struct Context
    {
        enum Type : int { EContacts = 0, EMeetingRoom = 1, EGroupChat = 2, ESeveralContactsChat = 3 };
        QList<Orq::Contacts::IContact*> contacts;
        int type = EContacts;
    };

    // Serves the store's own provider, else a provider of its own whose source is set later.
    static ContactActionsHandler* create(MenuActionStore& store, const MenuBarLayout& layout, QObject* parent);
    // Serves a provider of its own on the given source (a contact; null for none).
    static ContactActionsHandler* createForSource(MenuActionStore& store, const MenuBarLayout& layout,
        const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts, Providers::Factory* factory,
        QObject* source, QObject* parent);
    // Serves a provider of its own on the contact of a one-to-one session; a group session (also a
    // call that grew into a conference) has no single contact, and the section's entries hide.
    static ContactActionsHandler* createForSession(MenuActionStore& store, const MenuBarLayout& layout,
        const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts, Providers::Factory* factory,
        Orq::Controllers::CommunicationSession* session, QObject* parent);

    ContactActionsHandler(MenuActionStore* store, const MenuBarLayout& layout, QObject* parent);
    ContactActionsHandler(MenuActionStore* store, const MenuBarLayout& layout,
        const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts, Providers::Factory* factory,
        QObject* parent);
    ~ContactActionsHandler() override;

    bool event(QEvent* event) override;

    const QList<Orq::Contacts::IContact*>& getContacts() const { return m_Contacts; }
    Orq::Actions::Provider* getActionsProvider() const { return m_ActionsProvider; }
    // A contact the user may put into groups or delete: stored, not temporary, not a search result.
    static bool isEditable(const Orq::Contacts::IContact* contact);
    // What one source of the provider stands for.
    static Context getContext(QObject* source);

public slots:
    void onSourceChanged(QObject* source);
    void onActionsChanged();
    void onGroupsModified();
    void onContactDestroyed(QObject* contact);

protected:
    // The participants section fills a participant's submenu after the handler is made.
    friend class CommsParticipantsHandler;

    virtual void setUpMenuItems(bool groupsOnly);
    // Takes the context's contacts into m_Contacts; false when it adds nothing new.
    virtual bool handleContext(const Context& context);

    // The provider's source, split into the sources a composite is made of.
    QList<QObject*> getSources() const;
    bool hasOnlyEditableContacts() const;
    bool hasOnlyPlainContexts() const;

    MenuActionStore* m_Store;
    MenuBarLayout m_Layout;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_ContactsManager;
    Providers::Factory* m_ProvidersFactory = nullptr;
    Orq::Actions::Provider* m_OwnActionsProvider = nullptr;
    Orq::Actions::Provider* m_ActionsProvider = nullptr;
    bool m_ContactActionsAllowed = true;
    QList<Orq::Contacts::IContact*> m_Contacts;

private:
    void makeOwnProvider();
    void connectSource(Orq::Actions::Source* source);
    // Links the entry to the provider's action; false when the action is missing or not allowed.
    bool connectMenuItem(Menu::MenuItem* menuItem, int actionId);
    void voteOn(Menu::MenuItem* menuItem, bool on);
    void fillGroupMenus(Menu::MenuItem* addMenu, Menu::MenuItem* removeMenu);

    QPointer<Orq::Actions::Source> m_ConnectedSource;
};

} // namespace Utils
