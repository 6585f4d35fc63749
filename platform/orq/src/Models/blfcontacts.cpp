#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Models/BlfContacts.h>
#include <Orq/Models/BlfContactsSort.h>
#include <Orq/Models/ContactList.h>
#include <Orq/Models/Helper.h>
#include <Orq/Models/Roles.h>

namespace Orq {
namespace Models {

BlfContacts::BlfContacts(Contacts::Contacts* contacts, QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(contacts->getModel(Contacts::Contacts::AllContacts));
}

bool BlfContacts::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const Contacts::IContact* contact = ContactList::contactOf(sourceModel()->index(sourceRow, 0, sourceParent));
    return contact && contact->blfState() != Contacts::IContact::BlfUnknown;
}

BlfContactsSort::BlfContactsSort(int primarySortField, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_PrimarySortField(primarySortField)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void BlfContactsSort::changePrimarySortField(int field)
{
    if (field == m_PrimarySortField)
        return;
    m_PrimarySortField = field;
    invalidate();
}

bool BlfContactsSort::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const Contacts::IContact* a = ContactList::contactOf(left);
    const Contacts::IContact* b = ContactList::contactOf(right);
    if (!a || !b)
        return a < b;
    const auto key = [this](const Contacts::IContact* contact) {
        const QString first = contact->firstName();
        const QString last = contact->lastName();
        if (first.isEmpty() && last.isEmpty())
            return contact->displayName();
        return m_PrimarySortField == Helper::SortByFirstName ? first + QLatin1Char(' ') + last
                                                             : last + QLatin1Char(' ') + first;
    };
    const int order = key(a).compare(key(b), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a->getId() < b->getId();
}

} // namespace Models
} // namespace Orq
