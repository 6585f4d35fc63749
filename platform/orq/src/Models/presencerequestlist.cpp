/*
 * A flat list model over contact pointers, which shares its row data and role names with
 * ContactList. Rows come and go through append() and remove(), and contactChanged() makes views
 * read a row again.
 */
#include <Orq/Models/ContactList.h>
#include <Orq/Models/PresenceRequestList.h>

namespace Orq {
namespace Models {

PresenceRequestList::PresenceRequestList(QObject* parent)
    : QAbstractListModel(parent)
{
}

int PresenceRequestList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Rows.size();
}

QVariant PresenceRequestList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return ContactList::contactData(m_Rows.at(index.row()), role);
}

QHash<int, QByteArray> PresenceRequestList::roleNames() const
{
    return ContactList::contactRoleNames();
}

// Passes over null and contacts already listed, so a contact has at most one row and remove()
// needs to take out just the first match.
void PresenceRequestList::append(Contacts::IContact* contact)
{
    if (!contact || m_Rows.contains(contact))
        return;
    beginInsertRows(QModelIndex(), m_Rows.size(), m_Rows.size());
    m_Rows.append(contact);
    endInsertRows();
}

bool PresenceRequestList::remove(Contacts::IContact* contact)
{
    const int row = m_Rows.indexOf(contact);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_Rows.remove(row);
    endRemoveRows();
    return true;
}

// Without a role list, dataChanged() makes views refresh the whole row; a contact that is not
// listed is ignored.
void PresenceRequestList::contactChanged(Contacts::IContact* contact)
{
    const int row = m_Rows.indexOf(contact);
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}

} // namespace Models
} // namespace Orq
