/*
 * Narrows the list of all contacts to the executives and keeps it sorted by display name. Each
 * row's contact is fetched from the source model through ContactRole; the filter reads its
 * executive flag, and the sort compares names first and ids second.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Models/ExecutiveContacts.h>
#include <Orq/Models/Roles.h>

namespace Orq {
namespace Models {

namespace {

const Contacts::IContact* contactAt(const QModelIndex& index)
{
    // Gives null for a row that holds no contact, so callers must test the result.
    return qobject_cast<const Contacts::IContact*>(index.data(ContactRole).value<QObject*>());
}

} // namespace

ExecutiveContacts::ExecutiveContacts(Contacts::Contacts* contacts, QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(contacts->getModel(Contacts::Contacts::AllContacts));
    setSortCaseSensitivity(Qt::CaseInsensitive);
    sort(0);
    // Marking a person as an executive changes no role the list announces.
    connect(contacts, &Contacts::Contacts::contactChanged, this, &ExecutiveContacts::invalidate);
}

bool ExecutiveContacts::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const Contacts::IContact* contact = contactAt(sourceModel()->index(sourceRow, 0, sourceParent));
    return contact && contact->info().executive;
}

bool ExecutiveContacts::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const Contacts::IContact* a = contactAt(left);
    const Contacts::IContact* b = contactAt(right);
    if (!a || !b)
        return a < b;
    const int order = a->displayName().compare(b->displayName(), Qt::CaseInsensitive);
    // The id breaks ties: "Anna" with id 4 and "anna" with id 9 compare equal by name, so 4 comes
    // first.
    return order != 0 ? order < 0 : a->getId() < b->getId();
}

} // namespace Models
} // namespace Orq
