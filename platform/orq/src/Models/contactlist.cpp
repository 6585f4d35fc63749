/*
 * Lists the store's contacts of one kind, in id order. Each contact sits in m_Slots at its id
 * minus m_FirstId, and m_Listed marks the slots in use: the rank of a slot there is its row, so
 * gaps between ids take up no rows. Store signals add, remove or refresh single rows, while a
 * store reset reads everything again. The static role functions are also used by
 * ContactGroupSortProxy to read names without going through an index.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/ContactList.h>
#include <Orq/Models/Roles.h>

#include <algorithm>

namespace Orq {
namespace Models {

ContactList::ContactList(Contacts::Contacts* contacts, Kind kind, QObject* parent)
    : QAbstractListModel(parent)
    , m_Contacts(contacts)
    , m_Kind(kind)
{
    rebuildRows();
    // The Empty kind never reads the store, here or in rebuildRows(), and so needs no signals from
    // it.
    if (kind == Empty)
        return;
    connect(contacts, &Contacts::Contacts::contactAdded, this, &ContactList::onContactAdded);
    connect(contacts, &Contacts::Contacts::contactRemoved, this, &ContactList::onContactRemoved);
    connect(contacts, &Contacts::Contacts::contactIdChanged, this, &ContactList::onContactIdChanged);
    connect(contacts, &Contacts::Contacts::contactChanged, this, &ContactList::onContactChanged);
    // Opens the reset that the contactsReset handler closes after the rows have been read again.
    connect(contacts, &Contacts::Contacts::contactsAboutToBeReset, this, &ContactList::beginResetModel);
    connect(contacts, &Contacts::Contacts::contactsReset, this, [this] {
        rebuildRows();
        endResetModel();
    });
}

// Goes through ContactRole rather than the row, so it also works on indexes of proxy models. Gives
// null for a group header, whose ContactRole holds a null object.
const Contacts::IContact* ContactList::contactOf(const QModelIndex& index)
{
    return qobject_cast<const Contacts::IContact*>(index.data(ContactRole).value<QObject*>());
}

int ContactList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Listed.size();
}

// With m_FirstId 10 and ids 10, 12 and 15 listed, row 1 selects slot 2, the contact with id 12. A
// row that is not there gives null.
Contacts::IContact* ContactList::contactAt(int row) const
{
    const int slot = m_Listed.select(row);
    return slot < 0 ? nullptr : m_Slots.at(slot);
}

QVariant ContactList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return contactData(contactAt(index.row()), role);
}

QHash<int, QByteArray> ContactList::roleNames() const
{
    return contactRoleNames();
}

QHash<int, QByteArray> ContactList::contactRoleNames()
{
    return {{ItemKindRole, "itemKind"}, {ContactRole, "contact"}, {GroupRole, "group"},
        {DisplayNameRole, "displayName"}, {FirstNameRole, "firstName"}, {LastNameRole, "lastName"},
        {PresenceStateRole, "presenceState"}, {StatusTextRole, "statusText"}, {InitialsRole, "initials"},
        {ImAddressRole, "imAddress"}, {PhoneNumberRole, "phoneNumber"}, {TitleRole, "title"},
        {GroupNameRole, "groupName"}, {IsGroupHeaderRole, "isGroupHeader"}, {IsOpenRole, "isOpen"},
        {MemberCountRole, "memberCount"}, {OnlineCountRole, "onlineCount"}, {FavoriteRole, "favorite"},
        {AvatarRole, "avatar"}};
}

QVariant ContactList::contactData(const Contacts::IContact* contact, int role)
{
    if (!contact)
        return {};
    switch (role) {
    case ItemKindRole:
        return int(KindContact);
    case ContactRole:
        // Stored as a plain QObject pointer because contactOf() takes it out as that type; the
        // variant holds it non-const, hence the cast.
        return QVariant::fromValue(static_cast<QObject*>(const_cast<Contacts::IContact*>(contact)));
    case ContactIdRole:
        return contact->getId();
    case OnlineRole:
        return isOnlineState(contact->presenceState());
    case Qt::DisplayRole:
    case DisplayNameRole:
        return contact->displayName();
    case FirstNameRole:
        return contact->firstName();
    case LastNameRole:
        return contact->lastName();
    case PresenceStateRole:
        return contact->presenceState();
    case StatusTextRole:
        return contact->statusText();
    case InitialsRole:
        return contact->initials();
    case ImAddressRole:
        return contact->imAddress();
    case PhoneNumberRole:
        return contact->phoneNumber();
    case TitleRole:
        return contact->title();
    case IsGroupHeaderRole:
        return false;
    case FavoriteRole:
        return contact->isFavorite();
    case AvatarRole:
        return contact->avatar();
    default:
        // Group roles such as IsOpenRole come back invalid, which ContactGroupSortProxy::accepts()
        // reads as "not closed".
        return {};
    }
}

bool ContactList::accepts(const Contacts::IContact* contact) const
{
    switch (m_Kind) {
    case All:
        return true;
    case Online:
        return isOnlineState(contact->presenceState());
    case Favorites:
        return contact->isFavorite();
    case Empty:
        return false;
    }
    return false;
}

// Gives -1 for an id that is not listed, which the signal handlers use as their test for
// membership.
int ContactList::rowOf(int id) const
{
    const int slot = slotOf(id);
    return m_Listed.contains(slot) ? m_Listed.rank(slot) : -1;
}

// Makes room for the id and returns its slot, but leaves filling and marking it to the caller. A
// negative m_FirstId means that no id has been placed yet.
int ContactList::makeSlot(int id)
{
    if (m_FirstId < 0)
        m_FirstId = id;
    if (id < m_FirstId) {
        // Ids only grow in the store; should one come below the first, the slots move up for it.
        const int shift = m_FirstId - id;
        // With m_FirstId 10 and a new id 7, three empty slots go in front and contact 10 moves
        // from slot 0 to slot 3. The marks are then rebuilt from the filled slots, which relies on
        // a slot being non-null exactly when it is listed.
        m_Slots.insert(0, shift, nullptr);
        m_FirstId = id;
        std::vector<bool> listed(size_t(m_Slots.size()), false);
        for (int slot = 0; slot < m_Slots.size(); ++slot)
            listed[size_t(slot)] = m_Slots.at(slot) != nullptr;
        m_Listed.assign(listed);
    }
    const int slot = id - m_FirstId;
    if (slot >= m_Slots.size())
        m_Slots.resize(slot + 1);
    return slot;
}

// Emits nothing, so it has to run in the constructor or within a model reset.
void ContactList::rebuildRows()
{
    m_Slots.clear();
    m_Listed.clear();
    m_FirstId = -1;
    if (m_Kind == Empty)
        return;
    const QList<Contacts::IContact*> contacts = m_Contacts->contacts();
    if (contacts.isEmpty())
        return;
    // The store keeps its contacts in id order.
    m_FirstId = contacts.first()->getId();
    // Ids 4 to 9 need 9 - 4 + 1 = 6 slots. Ids that are missing or of another kind leave theirs
    // null.
    m_Slots.resize(contacts.last()->getId() - m_FirstId + 1);
    std::vector<bool> listed(size_t(m_Slots.size()), false);
    for (Contacts::IContact* contact : contacts) {
        const int slot = contact->getId() - m_FirstId;
        if (slot >= 0 && slot < m_Slots.size() && accepts(contact)) {
            m_Slots[slot] = contact;
            listed[size_t(slot)] = true;
        }
    }
    m_Listed.assign(listed);
}

// Also called for id and content changes, so a contact that is already listed is ignored rather
// than given a second row.
void ContactList::onContactAdded(Contacts::IContact* contact)
{
    // Listed contacts have ids from 1 on; the user's own is 0, temporary ones have none.
    if (contact->getId() <= 0 || !accepts(contact) || rowOf(contact->getId()) >= 0)
        return;
    const int slot = makeSlot(contact->getId());
    // The rank of a slot not yet marked is the number of listed contacts with lower ids, which is
    // the row it will take.
    const int row = m_Listed.rank(slot);
    beginInsertRows(QModelIndex(), row, row);
    m_Slots[slot] = contact;
    m_Listed.insert(slot);
    endInsertRows();
}

void ContactList::onContactRemoved(int id)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    unlist(id, row);
}

// A new id is the store's highest: the last row keeps its place, any other goes to the end.
void ContactList::onContactIdChanged(Contacts::IContact* contact, int oldId)
{
    const int row = rowOf(oldId);
    if (row < 0) {
        onContactAdded(contact);
        return;
    }
    // With ids 3, 5 and 9 listed, changing 5 to 12 removes row 1 and adds it back as row 2.
    // Changing 9 to 12 leaves it at row 2, so only its id is announced.
    if (row != rowCount() - 1) {
        unlist(oldId, row);
        onContactAdded(contact);
        return;
    }
    const int oldSlot = slotOf(oldId);
    // The old slot is emptied before makeSlot() is called, because that may shift the slots and
    // rebuild the marks from whatever is filled.
    m_Slots[oldSlot] = nullptr;
    m_Listed.remove(oldSlot);
    const int slot = makeSlot(contact->getId());
    m_Slots[slot] = contact;
    m_Listed.insert(slot);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {ContactIdRole});
}

// "row" must be the current row of this id. Slot and mark are cleared together, as makeSlot()
// depends on the two agreeing.
void ContactList::unlist(int id, int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    const int slot = slotOf(id);
    m_Slots[slot] = nullptr;
    m_Listed.remove(slot);
    endRemoveRows();
}

// A change can keep a contact listed, drop it or bring it in, for example when someone in an
// Online list signs out or in. It is brought in only if the store holds this very object under its
// id.
void ContactList::onContactChanged(Contacts::IContact* contact, const QVector<int>& roles)
{
    const int row = rowOf(contact->getId());
    const bool accepted = accepts(contact);
    if (row >= 0 && accepted) {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed, roles);
    } else if (row >= 0) {
        unlist(contact->getId(), row);
    } else if (accepted && m_Contacts->getContact(contact->getId()) == contact && contact->getId() > 0) {
        onContactAdded(contact);
    }
}

// The group must not be null. Text roles of a contact give an empty string here, so a view can
// bind to them for headers and contacts alike.
QVariant ContactList::groupHeaderData(const Contacts::IGroup* group, int role)
{
    switch (role) {
    case ItemKindRole:
        return int(KindNone);
    case Qt::DisplayRole:
    case DisplayNameRole:
        return group->name();
    case IsGroupHeaderRole:
        return true;
    case FavoriteRole:
        return false;
    case PresenceStateRole:
        return int(PresenceUnknown);
    case ContactRole:
        return QVariant::fromValue(static_cast<QObject*>(nullptr));
    case InitialsRole:
    case StatusTextRole:
    case ImAddressRole:
    case PhoneNumberRole:
    case TitleRole:
    case AvatarRole:
    case FirstNameRole:
    case LastNameRole:
        return QString();
    default:
        return {};
    }
}

} // namespace Models
} // namespace Orq
