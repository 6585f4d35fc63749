/*
 * Keeps one submenu per participant in step with the rows of the participant model. m_Stores holds
 * the stores in row order and is the index for the rest: m_StoreToMenu and m_Handlers hang off its
 * pointers. Inserted rows either move a known submenu or add one; removed rows delete the store,
 * and onStoreDestroyed does the bookkeeping for that as well as for a store that dies with its
 * participant. A reset reuses the same two paths, so submenus of participants who stay are kept.
 */
#include "comms_participants_handler.h"

#include "Providers/factory.h"
#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Menu/contact_actions_handler.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"

#include <Orq/Actions/Provider.h>
#include <Orq/Actions/SourceComposite.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/Roles.h>
#include <Orq/Utils/PropertyNotifier.h>

#include <QAbstractItemModel>
#include <QEvent>

namespace Utils {

namespace {

const int KMaxTitleLength = 60;

// A row out of range, an empty role or an object of another type each end as null, which callers
// have to test.
Orq::Data::CommsSessionParticipant* participantAt(const QAbstractItemModel* model, int row)
{
    return qobject_cast<Orq::Data::CommsSessionParticipant*>(
        model->index(row, 0).data(Orq::Models::ParticipantRole).value<QObject*>());
}

} // namespace

CommsParticipantsHandler::CommsParticipantsHandler(Menu::MenuModel* menu, QAbstractItemModel* model,
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, Providers::Factory* providersFactory,
    Actions::ParticipantMenuActions* participantMenuActions, Orq::Controllers::CommunicationSession* session,
    QObject* parent)
    : QObject(parent)
    , m_Layout(MenuBar::WindowContext::ECommsWindow, MenuBar::MenuId::ECommsParticipant)
    , m_Menu(menu)
    , m_Model(model)
    , m_Contacts(std::move(contacts))
    , m_ProvidersFactory(providersFactory)
    , m_ParticipantMenuActions(participantMenuActions)
    , m_Session(session)
{
    APP_LOG(2) << this;
    // addItem fills each submenu from the first sub item of the layout, so there must be exactly
    // one.
    APP_ASSERT(m_Layout.getSubItems().count() == 1);
    MenuBarLayoutFilter::filter(Application::config(), m_Layout);
    APP_CHECK(m_Session);
    APP_ASSERT(m_Menu && m_Model);

    // Insertions are handled once the rows can be read, removals while positions in m_Stores still
    // match the rows. A changed layout may mean a new order, which the reset path sorts out by
    // moving.
    CHECKED_CONNECT(model, &QAbstractItemModel::rowsInserted, this, &CommsParticipantsHandler::onRowsInserted);
    CHECKED_CONNECT(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CommsParticipantsHandler::onRowsRemoved);
    CHECKED_CONNECT(model, &QAbstractItemModel::modelReset, this, &CommsParticipantsHandler::onModelReset);
    CHECKED_CONNECT(model, &QAbstractItemModel::layoutChanged, this, &CommsParticipantsHandler::onModelReset);
    // Participants already in the list send no signal, so they are added by hand.
    if (model->rowCount() > 0)
        onRowsInserted(QModelIndex(), 0, model->rowCount() - 1);

    // Qt sends LanguageChange to the application and its widgets, not to a plain QObject like this
    // one, hence the registration. event() passes the change on to the titles.
    if (!parent || !parent->isWidgetType())
        QObjectLanguageChange::registerObject(this);
}

CommsParticipantsHandler::~CommsParticipantsHandler()
{
    APP_LOG(2) << this;
    // The menu goes with this handler: the submenus are the menu's to delete.
    m_Destroying = true;
    // Each delete runs onStoreDestroyed, which takes the store out of m_Stores; that is what ends
    // this loop. It has to happen in this body, while the lists and the slot still exist.
    while (!m_Stores.isEmpty())
        delete m_Stores.last();
}

bool CommsParticipantsHandler::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
    return QObject::event(event);
}

// Other entries may share the menu, so a position in m_Stores is not a menu row. With two submenus
// at menu rows 3 and 4, index 1 gives 4, while index 2 has no store and gives -1.
int CommsParticipantsHandler::menuRow(int index) const
{
    const Menu::MenuItem* item = m_StoreToMenu.value(m_Stores.value(index));
    return item && m_Menu ? m_Menu->indexOf(const_cast<Menu::MenuItem*>(item)) : -1;
}

void CommsParticipantsHandler::onRowsInserted(const QModelIndex& /*parent*/, int start, int end)
{
    for (int row = start; row <= end; ++row) {
        Orq::Data::CommsSessionParticipant* participant = m_Model ? participantAt(m_Model, row) : nullptr;
        if (!participant) {
            APP_LOG(4) << "participant failed. Continuing/breaking with failed assertion";
            continue;
        }
        // A participant whose id is already known is only moved; adding it again would give it two
        // submenus.
        if (!moveItemWithId(participant->getId(), row))
            addItem(participant, row);
    }
}

void CommsParticipantsHandler::addItem(QObject* participantObject, int index)
{
    auto* participant = qobject_cast<Orq::Data::CommsSessionParticipant*>(participantObject);
    Orq::Contacts::IContact* contact = participant ? participant->getContact() : nullptr;
    APP_ASSERT(contact);
    APP_ASSERT(m_Menu);

    Orq::Actions::Provider* provider
        = m_ProvidersFactory ? m_ProvidersFactory->createActionsProvider(participant, true) : nullptr;
    // The source is a child of the provider and goes with it.
    if (provider)
        provider->setActionSource(new Orq::Actions::ContactSource(contact, provider));

    // The store is the participant's: it dies with the participant.
    auto* store = new MenuActionStore(provider, m_ParticipantMenuActions, m_Session, participant);
    CHECKED_CONNECT(store, &QObject::destroyed, this, &CommsParticipantsHandler::onStoreDestroyed);
    // The handler is a child of the store, so deleting the store ends it too and m_Handlers merely
    // refers to it.
    ContactActionsHandler* handler
        = ContactActionsHandler::createForSource(*store, m_Layout, m_Contacts, m_ProvidersFactory, contact, store);

    Menu::MenuItem* menuItem = m_Menu->createMenuItem(QString());
    // moveItemWithId finds the submenu again by this property.
    menuItem->setProperty("participantId", participant->getId());
    m_StoreToMenu.insert(store, menuItem);

    // A contact with id 0 gets an unfilled, hidden submenu. It still takes its place in m_Stores,
    // so that later rows keep their positions.
    if (contact->getId() != 0) {
        store->populateMenu(menuItem, m_Layout.getSubItems().constFirst());
        handler->setUpMenuItems(false);
        setTextAndVisibility(menuItem, participant);
    } else {
        menuItem->getAggregator()->setVisibleBySender(false, this);
    }

    // Asked before the new store enters m_Stores, because the store now at index is the one to go
    // in front of. With submenus at menu rows 5 and 6, an insertion at index 1 gets row 6; at
    // index 2 it gets -1.
    const int row = menuRow(index);
    APP_LOG(2) << "index: " << index << " / " << row << " name: " << contact->displayName();
    m_Menu->addMenuItem(menuItem, row);
    // Clamped because a row without a participant is skipped, which can leave index beyond the end
    // of the list.
    m_Stores.insert(qBound(0, index, m_Stores.size()), store);
    m_Handlers.insert(store, handler);
}

void CommsParticipantsHandler::setTextAndVisibility(Menu::MenuItem* menuItem, QObject* participantObject)
{
    auto* participant = qobject_cast<Orq::Data::CommsSessionParticipant*>(participantObject);
    const QPointer<Orq::Contacts::IContact> contact = participant ? participant->getContact() : nullptr;
    APP_ASSERT(contact);

    // Contact and submenu can end independently of each other, so the closure holds guarded
    // pointers and does nothing once either is gone.
    const QPointer<Menu::MenuItem> item = menuItem;
    auto* functor = new Functor(
        [item, contact] {
            if (!item || !contact)
                return;
            const QString name = contact->displayName();
            item->setText(MenuActionStore::limitTextLength(
                name.isEmpty() ? CommsParticipantsHandler::tr("Unknown") : name, KMaxTitleLength, 0));
        },
        menuItem);
    CHECKED_CONNECT(contact.data(), &Orq::Contacts::IContact::changed, functor, &Functor::exec);
    CHECKED_CONNECT(this, &CommsParticipantsHandler::languageChanged, functor, &Functor::exec);
    functor->exec();

    APP_ASSERT(m_Session);
    // The submenus show while the session is a group session; the notifier is the voter.
    auto* isGroup = new Orq::Utils::PropertyNotifier(m_Session, "isGroup", QMetaType::Bool, menuItem);
    AggregationEnabler* aggregator = menuItem->getAggregator();
    CHECKED_CONNECT(isGroup, &Orq::Utils::PropertyNotifier::changed, aggregator,
        [aggregator, isGroup](const QVariant& value) { aggregator->setVisibleBySender(value.toBool(), isGroup); });
    // The notifier reports changes only; this casts the vote for the present state.
    aggregator->setVisibleBySender(isGroup->getAsBool(), isGroup);
}

bool CommsParticipantsHandler::moveItemWithId(int id, int toIndex)
{
    for (int from = 0; from < m_Stores.size(); ++from) {
        Menu::MenuItem* menuItem = m_StoreToMenu.value(m_Stores.at(from));
        if (!menuItem) {
            APP_LOG(4) << "menuItem failed. Continuing/breaking with failed assertion";
            continue;
        }
        if (menuItem->property("participantId").toInt() != id)
            continue;
        // Still true, since the submenu exists: false would make onRowsInserted add a second one.
        if (toIndex < 0 || toIndex >= m_Stores.size()) {
            APP_LOG(4) << "toIndex >= 0 && toIndex < m_Stores.size() failed. Returning from failed assertion";
            return true;
        }
        if (toIndex == from)
            return true;
        // The target row is read before either list moves. With A, B, C at menu rows 2, 3, 4,
        // moving C to 0 asks for A's row, 2, and m_Stores becomes C, A, B.
        const int row = menuRow(toIndex);
        APP_LOG(2) << "move from: " << from << " to: " << toIndex << " / " << row;
        if (m_Menu)
            m_Menu->moveItem(menuItem, row);
        m_Stores.move(from, toIndex);
        return true;
    }
    return false;
}

void CommsParticipantsHandler::onRowsRemoved(const QModelIndex& /*parent*/, int start, int end)
{
    // Goes backwards because each delete shortens m_Stores through onStoreDestroyed. Removing 1 to
    // 2 of A, B, C deletes C, then B; going forwards, index 2 would be empty by its turn.
    for (int index = end; index >= start; --index) {
        APP_LOG(2) << "index: " << index;
        MenuActionStore* store = m_Stores.value(index);
        if (!store) {
            APP_LOG(4) << "store failed. Continuing/breaking with failed assertion";
            continue;
        }
        // The store's end takes its submenu out of the menu (onStoreDestroyed): one removal.
        delete store;
    }
}

void CommsParticipantsHandler::onModelReset()
{
    // Rows are placed first and the surplus is cut from the tail. From A, B, C to a model of C, D:
    // C moves to 0 (C, A, B), D is inserted at 1 (C, D, A, B), then B and A are removed.
    const int rows = m_Model ? m_Model->rowCount() : 0;
    if (rows > 0)
        onRowsInserted(QModelIndex(), 0, rows - 1);
    while (m_Stores.size() > rows) {
        const int last = m_Stores.size() - 1;
        onRowsRemoved(QModelIndex(), last, last);
    }
}

void CommsParticipantsHandler::onStoreDestroyed(QObject* storeObject)
{
    // The store is only a QObject by now: find its entry by comparing as QObjects instead of
    // casting down; the entry's pointer then serves as the key.
    QObject* const dying = storeObject ? storeObject : sender();
    MenuActionStore* store = nullptr;
    for (MenuActionStore* candidate : qAsConst(m_Stores)) {
        if (static_cast<QObject*>(candidate) == dying)
            store = candidate;
    }
    if (!store) {
        APP_LOG(4) << "store failed";
        return;
    }
    // The removals are done inside the checks, so APP_CHECK has to evaluate its argument in every
    // build.
    APP_CHECK(m_Stores.removeAll(store) == 1);
    // A participant that dies without its row leaving the list takes its submenu along: left in
    // the menu, its title would follow a contact that may be gone.
    const QPointer<Menu::MenuItem> menuItem = m_StoreToMenu.value(store);
    APP_CHECK(m_StoreToMenu.remove(store) == 1);
    APP_CHECK(m_Handlers.remove(store) == 1);
    if (menuItem && m_Menu && !m_Destroying)
        m_Menu->removeMenuItem(menuItem);
}

} // namespace Utils
