/*
 * Mirrors an item model of contacts as a section of menu entries and votes on which of them show.
 * The base class turns the model's row signals into changes to m_Items, a list of contact and
 * entry pairs in row order. For each new row it asks the subclass for an entry through
 * createMenuItem, and after each batch it calls modelUpdated so the subclass can refresh
 * visibility. One subclass makes checkable entries that carry the contact's id, the other makes
 * entries that transfer a session's call. The pairs hold guarded pointers, so either half can turn
 * null while the pair stays in the list.
 */
#include "executives_handler.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/Roles.h>
#include <Orq/Utils/PropertyNotifier.h>
#include <ZQ/Sip/Uri.h>

#include <QAbstractItemModel>
#include <QEvent>

namespace Utils {

// ---------------------------------------------------------------------------------------------
// ExecutiveHandlerBase

ExecutiveHandlerBase::ExecutiveHandlerBase(
    MenuActionStore* store, QAbstractItemModel* model, Menu::MenuModel* menu, QObject* parent)
    : QObject(parent)
    , m_ActionStore(store)
    , m_Model(model)
    , m_Menu(menu)
{
    APP_ASSERT(model);
    APP_ASSERT(menu);
    CHECKED_CONNECT(model, &QAbstractItemModel::rowsInserted, this, &ExecutiveHandlerBase::onRowsInserted);
    CHECKED_CONNECT(model, &QAbstractItemModel::rowsRemoved, this, &ExecutiveHandlerBase::onRowsRemoved);
    // The slot is virtual, so a reset reaches the subclass's override even though the base class
    // makes the connection.
    CHECKED_CONNECT(model, &QAbstractItemModel::modelReset, this, &ExecutiveHandlerBase::onModelReset);
    // A layout change can reorder rows without inserting or removing any, so the section is
    // rebuilt as after a reset.
    CHECKED_CONNECT(model, &QAbstractItemModel::layoutChanged, this, &ExecutiveHandlerBase::onModelReset);
    // Built on the next turn, when the subclass makes the entries.
    QMetaObject::invokeMethod(this, &ExecutiveHandlerBase::onModelReset, Qt::QueuedConnection);
}

MenuActionStore* ExecutiveHandlerBase::getActionStore() const
{
    return m_ActionStore;
}

// An entry that has been deleted elsewhere comes out as a null pointer, so callers have to check
// each element.
QList<Menu::MenuItem*> ExecutiveHandlerBase::getMenuItems() const
{
    QList<Menu::MenuItem*> items;
    for (const auto& entry : m_Items)
        items << entry.second.data();
    return items;
}

// Compares addresses only, and the first match wins. Pass a live contact: null would match a pair
// whose contact has been destroyed.
Menu::MenuItem* ExecutiveHandlerBase::menuItemForContact(const QObject* contact) const
{
    for (const auto& entry : m_Items) {
        if (entry.first == contact)
            return entry.second;
    }
    return nullptr;
}

// Takes the old entries out of the menu, empties the list and then replays the whole model as one
// insertion.
void ExecutiveHandlerBase::onModelReset()
{
    APP_LOG(2) << "entries: " << m_Items.size();
    for (const auto& entry : qAsConst(m_Items)) {
        if (entry.second && m_Menu)
            m_Menu->removeMenuItem(entry.second.data());
    }
    m_Items.clear();
    // A model with three rows is replayed as rows 0 to 2. An empty model has nothing to insert, so
    // modelUpdated is called directly and the visibility still follows the emptied list.
    if (m_Model && m_Model->rowCount() > 0)
        onRowsInserted(QModelIndex(), 0, m_Model->rowCount() - 1);
    else
        modelUpdated();
}

void ExecutiveHandlerBase::onRowsInserted(const QModelIndex& /*parent*/, int start, int end)
{
    // The model is held by a guarded pointer and tested on each pass, so the loop stops if it goes
    // away while entries are being made.
    for (int row = start; row <= end && m_Model; ++row) {
        QObject* contact = m_Model->index(row, 0).data(Orq::Models::ContactRole).value<QObject*>();
        // The pair joins m_Items only after this call, so createMenuItem still sees the list
        // without the new row. The transfer subclass relies on that to find the neighbours of the
        // new entry.
        Menu::MenuItem* menuItem = createMenuItem(contact, row);
        if (!menuItem)
            continue;
        // The entry reads as the executive's name, now and whenever it changes.
        auto* notifier = new Orq::Utils::PropertyNotifier(contact, "displayName", QMetaType::QString, menuItem);
        new Orq::Utils::PropertySetter(menuItem, "text", notifier);
        APP_LOG(1) << "Adding ( " << menuItem << ") text: " << menuItem->getText();
        // The position is clamped because a row without an entry leaves the list shorter than the
        // model. If row 1 of rows 0 to 2 gave none, row 2 meets a list of size 1 and goes in at
        // index 1.
        m_Items.insert(
            qBound(0, row, m_Items.size()), qMakePair(QPointer<QObject>(contact), QPointer<Menu::MenuItem>(menuItem)));
    }
    modelUpdated();
}

void ExecutiveHandlerBase::onRowsRemoved(const QModelIndex& /*parent*/, int start, int end)
{
    QList<QPointer<Menu::MenuItem>> taken;
    // The list closes up after each take, so the same index is taken again and again: removing
    // rows 1 to 2 from A, B, C, D takes B, then C, both at index 1. The size test ends the loop
    // when the list holds fewer entries than the model had rows.
    for (int row = start; row <= end && start < m_Items.size(); ++row) {
        const auto entry = m_Items.takeAt(start);
        // Cuts the contact's connections to this handler, so a later id change does not arrive for
        // a contact that has no entry.
        if (entry.first)
            disconnect(entry.first, nullptr, this, nullptr);
        taken << entry.second;
    }
    // The menu is changed only after the list has been trimmed in full, so m_Items already has its
    // final content by then.
    for (const QPointer<Menu::MenuItem>& menuItem : qAsConst(taken)) {
        if (!menuItem) {
            APP_LOG(4) << "menuItem failed. Continuing/breaking with failed assertion";
            continue;
        }
        APP_LOG(1) << "Removing ( " << menuItem.data() << ") text: " << menuItem->getText();
        if (m_Menu)
            m_Menu->removeMenuItem(menuItem.data());
    }
    modelUpdated();
}

// ---------------------------------------------------------------------------------------------
// ExecutiveHandler

ExecutiveHandler::ExecutiveHandler(MenuActionStore* store, QAbstractItemModel* model,
    Orq::Utils::PropertyNotifier* execContactNotifier, Menu::MenuModel* menu, QObject* parent)
    : ExecutiveHandlerBase(store, model, menu, parent)
    , m_ExecContactNotifier(execContactNotifier)
{
    APP_LOG(2) << this;
    APP_ASSERT(execContactNotifier);
    CHECKED_CONNECT(execContactNotifier, &Orq::Utils::PropertyNotifier::changed, this,
        [this] { onExecutiveContactChanged(m_ExecContactNotifier ? m_ExecContactNotifier->getAsObject() : nullptr); });
    APP_ASSERT(menu);
    // createMenuItem places entries at the model row plus one, which is right only if the label
    // stands at row 0 and is alone at the start: model row 0 then lands on menu row 1.
    APP_CHECK(store && menu->indexOf(store->getMenuItem(MenuBar::TextId::ECallAs)) == 0);
    APP_CHECK(menu->rowCount() == 1);
    setExecutiveLabelText();
    // A QWidget hands LanguageChange on to its child objects. With any other parent, or none, the
    // handler has to register itself to have its label translated again.
    if (!parent || !parent->isWidgetType())
        QObjectLanguageChange::registerObject(this);
}

ExecutiveHandler::~ExecutiveHandler()
{
    APP_LOG(2) << this;
}

bool ExecutiveHandler::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setExecutiveLabelText();
    return QObject::event(event);
}

void ExecutiveHandler::setExecutiveLabelText()
{
    Menu::MenuItem* label = getActionStore() ? getActionStore()->getMenuItem(MenuBar::TextId::ECallAs) : nullptr;
    APP_ASSERT(label);
    label->setText(tr("Call As:"));
}

// Makes the entry with an empty text, since the base class binds the text to the contact's name
// once this returns.
Menu::MenuItem* ExecutiveHandler::createMenuItem(QObject* contactObject, int row)
{
    auto* contact = qobject_cast<Orq::Contacts::IContact*>(contactObject);
    APP_ASSERT_RETURN(contact, nullptr);
    // A rebuild of the section meets the contacts of the entries it removed again: one connection each.
    disconnect(contact, &Orq::Contacts::IContact::idChanged, this, &ExecutiveHandler::onContactIdChanged);
    CHECKED_CONNECT(contact, &Orq::Contacts::IContact::idChanged, this, &ExecutiveHandler::onContactIdChanged);
    APP_ASSERT_RETURN(m_Menu, nullptr);
    Menu::MenuItem* menuItem = m_Menu->createMenuItem(QString());
    menuItem->setIsCheckable(true);
    menuItem->setData(contact->getId());
    m_Menu->addMenuItem(menuItem, row + 1);
    return menuItem;
}

void ExecutiveHandler::modelUpdated()
{
    // Runs after each batch of inserted or removed rows, so the menu appears when the second
    // executive arrives and goes when only one is left.
    Menu::MenuItem* assistantMenu
        = getActionStore() ? getActionStore()->getMenuItem(MenuBar::MenuId::EExecutiveAssistant) : nullptr;
    APP_ASSERT(assistantMenu);
    // One executive is the only one to call for: no choice to offer.
    assistantMenu->getAggregator()->setVisibleBySender(m_Items.size() > 1, this);
}

// The rebuild makes new entries that know nothing of the earlier check mark, so it has to come
// first and the current executive is marked afterwards.
void ExecutiveHandler::onModelReset()
{
    ExecutiveHandlerBase::onModelReset();
    onExecutiveContactChanged(m_ExecContactNotifier ? m_ExecContactNotifier->getAsObject() : nullptr);
}

void ExecutiveHandler::onExecutiveContactChanged(QObject* contact)
{
    // Visits every entry, so the former executive loses the mark in the same pass. A null contact
    // clears all marks; the extra test on entry.first keeps a destroyed contact, which also reads
    // as null, from matching it.
    for (const auto& entry : qAsConst(m_Items)) {
        if (entry.second)
            entry.second->setIsChecked(entry.first && entry.first == contact);
    }
}

void ExecutiveHandler::onContactIdChanged()
{
    // sender() is set only while a signal is being delivered, so this slot cannot be called
    // directly.
    const auto* contact = qobject_cast<const Orq::Contacts::IContact*>(sender());
    APP_ASSERT(contact);
    APP_LOG(1) << "Contact ID updated: " << contact->getId();
    Menu::MenuItem* menuItem = menuItemForContact(contact);
    APP_ASSERT(menuItem);
    menuItem->setData(contact->getId());
}

// ---------------------------------------------------------------------------------------------
// ExecutiveTransferHandler

ExecutiveTransferHandler::ExecutiveTransferHandler(MenuActionStore* store, QAbstractItemModel* model,
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, Orq::Controllers::CommunicationSession* session,
    Menu::MenuModel* menu, QObject* parent)
    : ExecutiveHandlerBase(store, model, menu, parent)
    , m_Session(session)
    , m_Contacts(std::move(contacts))
{
    APP_LOG(2) << this;
    APP_ASSERT(!m_Contacts.isNull());
    // Visibility depends on the session's current call as well as on the model, so a change of
    // call runs the same refresh as a change of rows.
    if (session)
        CHECKED_CONNECT(session, &Orq::Controllers::CommunicationSession::callChanged, this,
            &ExecutiveTransferHandler::modelUpdated);
}

ExecutiveTransferHandler::~ExecutiveTransferHandler()
{
    APP_LOG(2) << this;
}

Menu::MenuItem* ExecutiveTransferHandler::createMenuItem(QObject* contactObject, int row)
{
    auto* contact = qobject_cast<Orq::Contacts::IContact*>(contactObject);
    APP_ASSERT_RETURN(contact, nullptr);
    APP_ASSERT_RETURN(m_Menu, nullptr);
    Menu::MenuItem* menuItem = m_Menu->createMenuItem(QString());
    // This vote is cast under the handler itself, while modelUpdated votes under the session and
    // the contact, so the three reasons for hiding an entry stay apart.
    if (contact->getId() == 0)
        menuItem->getAggregator()->setVisibleBySender(false, this);
    // The session is captured as a guarded pointer, so picking the entry after the session has
    // gone does nothing. The address is read once, when the entry is made.
    const QPointer<Orq::Controllers::CommunicationSession> session = m_Session;
    const QString address = contact->callableAddress();
    auto* functor = new Functor(
        [session, address] {
            if (session)
                session->transferCall(address);
        },
        menuItem);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, functor, &Functor::exec);

    // Before the entry now at the row, else after the one before it; the first entry goes where
    // the section starts, after the Transfer to executive entry and its separator.
    const Menu::MenuItem* next = row < m_Items.size() ? m_Items.at(row).second.data() : nullptr;
    const Menu::MenuItem* previous = row > 0 && row - 1 < m_Items.size() ? m_Items.at(row - 1).second.data() : nullptr;
    // With entries A and B at menu rows 2 and 3, a contact at model row 1 takes menu row 3 and
    // pushes B down, while one at model row 2 has no next entry and goes behind B, to row 4.
    int menuRow = -1;
    if (next)
        menuRow = m_Menu->indexOf(const_cast<Menu::MenuItem*>(next));
    else if (previous)
        menuRow = m_Menu->indexOf(const_cast<Menu::MenuItem*>(previous)) + 1;
    else
        menuRow = m_Menu->findRowOfType(MenuBar::ItemType::ESeparator, 0) + 1;
    m_Menu->addMenuItem(menuItem, menuRow);
    return menuItem;
}

// Casts two votes per entry: one under the session, shared by the whole section, and one under the
// contact, which singles out the executive on the call.
void ExecutiveTransferHandler::modelUpdated()
{
    APP_ASSERT(m_Session);
    const Orq::MediaEngine::CallBasePtr call = m_Session->getCall();
    const bool executiveCall = call && call->isExecutiveCall();
    const bool entries = !m_Items.isEmpty();

    QList<Menu::MenuItem*> items = getMenuItems();
    // The section's heading gets the same vote as the entries. It is null when the store is gone,
    // which the loop skips.
    items << (getActionStore() ? getActionStore()->getMenuItem(MenuBar::ActionId::ETransferToExecutive) : nullptr);
    for (Menu::MenuItem* menuItem : qAsConst(items)) {
        if (!menuItem) {
            APP_LOG(4) << "menuItem failed. Continuing/breaking with failed assertion";
            continue;
        }
        menuItem->getAggregator()->setVisibleBySender(entries && executiveCall, m_Session);
    }

    APP_ASSERT(!m_Contacts.isNull());
    // The executive who is on the call is not offered as a target.
    const Orq::Utils::SharedPointer<Orq::Contacts::IContact> executive = executiveCall
        ? m_Contacts->lookupContact(UTQS(call->getExecutiveUri(), false), false, true)
        : Orq::Utils::SharedPointer<Orq::Contacts::IContact>();
    // Without an executive call the looked-up contact is null, so each live entry gets a showing
    // vote here and the one hidden during an earlier call is released.
    for (const auto& entry : qAsConst(m_Items)) {
        if (!entry.second || !entry.first) {
            APP_LOG(4) << "objMiPair.second failed. Continuing/breaking with failed assertion";
            continue;
        }
        entry.second->getAggregator()->setVisibleBySender(entry.first != executive.data(), entry.first);
    }
}

} // namespace Utils
