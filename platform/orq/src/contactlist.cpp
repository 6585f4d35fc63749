/*
 * Presents a contact store as a flat list model, narrowed to one kind of contact and ordered by
 * id. Two parallel arrays hold the rows and their ids, so that a row is found by binary search
 * without touching the contacts; both must change together. The store's signals insert, remove or
 * refresh single rows, and a store reset becomes a model reset around a full rebuild. The role
 * lookups for a contact and for a group header need no model index, which lets the sort proxy call
 * them directly.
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
    // An Empty list never reads the store, neither here nor in rebuildRows, so it needs none of
    // its signals.
    if (kind == Empty)
        return;
    connect(contacts, &Contacts::Contacts::contactAdded, this, &ContactList::onContactAdded);
    connect(contacts, &Contacts::Contacts::contactRemoved, this, &ContactList::onContactRemoved);
    connect(contacts, &Contacts::Contacts::contactChanged, this, &ContactList::onContactChanged);
    // The model reset opens before the store clears its contacts and closes once the rows are
    // rebuilt, so views do not read rows in between.
    connect(contacts, &Contacts::Contacts::contactsAboutToBeReset, this, &ContactList::beginResetModel);
    connect(contacts, &Contacts::Contacts::contactsReset, this, [this] {
        rebuildRows();
        endResetModel();
    });
}

// Goes through ContactRole, so it takes an index of another model or proxy that answers that role.
// Group headers and invalid indexes give null.
const Contacts::IContact* ContactList::contactOf(const QModelIndex& index)
{
    return qobject_cast<const Contacts::IContact*>(index.data(ContactRole).value<QObject*>());
}

int ContactList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Rows.size();
}

QVariant ContactList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return contactData(m_Rows.at(index.row()), role);
}

QHash<int, QByteArray> ContactList::roleNames() const
{
    return contactRoleNames();
}

QHash<int, QByteArray> ContactList::contactRoleNames()
{
    // The group roles are named here although contactData has no value for them. ContactIdRole and
    // OnlineRole are the reverse: answered there, but without a name.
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
        // Stored as a plain QObject pointer, the type contactOf reads back before casting it to a
        // contact.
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

// Finds the first place whose id is not smaller, which needs m_Ids in ascending order. With ids 3,
// 5 and 9, id 5 gives row 1, id 7 gives row 2 and id 12 gives row 3, the end.
int ContactList::insertionRow(int id) const
{
    return int(std::lower_bound(m_Ids.cbegin(), m_Ids.cend(), id) - m_Ids.cbegin());
}

int ContactList::rowOf(int id) const
{
    const int row = insertionRow(id);
    return row < m_Ids.size() && m_Ids.at(row) == id ? row : -1;
}

void ContactList::rebuildRows()
{
    m_Rows.clear();
    m_Ids.clear();
    if (m_Kind == Empty)
        return;
    // Contacts are appended unsorted, so the binary searches rely on the store listing them by
    // ascending id.
    const QList<Contacts::IContact*> contacts = m_Contacts->contacts();
    m_Rows.reserve(contacts.size());
    m_Ids.reserve(contacts.size());
    for (Contacts::IContact* contact : contacts) {
        if (accepts(contact)) {
            m_Rows.append(contact);
            m_Ids.append(contact->getId());
        }
    }
}

void ContactList::onContactAdded(Contacts::IContact* contact)
{
    // A contact that is listed already is ignored, so hearing of it twice cannot make a second
    // row.
    if (!accepts(contact) || rowOf(contact->getId()) >= 0)
        return;
    const int row = insertionRow(contact->getId());
    beginInsertRows(QModelIndex(), row, row);
    m_Rows.insert(row, contact);
    m_Ids.insert(row, contact->getId());
    endInsertRows();
}

void ContactList::onContactRemoved(int id)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_Rows.remove(row);
    m_Ids.remove(row);
    endRemoveRows();
}

// A change can move a contact into or out of the list. In an Online list, a contact going offline
// loses its row, one coming online gains a row at the place its id gives, and one that stays
// online only has its row refreshed.
void ContactList::onContactChanged(Contacts::IContact* contact, const QVector<int>& roles)
{
    const int row = rowOf(contact->getId());
    const bool accepted = accepts(contact);
    if (row >= 0 && accepted) {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed, roles);
    } else if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_Rows.remove(row);
        m_Ids.remove(row);
        endRemoveRows();
    } else if (accepted && m_Contacts->getContact(contact->getId()) == contact && contact->getId() > 0) {
        // The checks before this keep out contacts the store does not hold, and the own contact,
        // whose id is 0 and which has no row.
        onContactAdded(contact);
    }
}

// The group must not be null. Text a header lacks comes back as an empty string, while roles not
// named here, IsOpenRole among them, give an invalid variant.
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
