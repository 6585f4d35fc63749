#include "room_members_model.h"

#include "Utils/Base/string_helper.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>

namespace Models {
namespace Chat {

RoomMembersModel::RoomMembersModel(Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, QObject* parent)
    : QAbstractListModel(parent)
    , m_Contacts(contacts)
{
}

int RoomMembersModel::rowCount(const QModelIndex&) const
{
    return m_Members.size();
}

QVariant RoomMembersModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_Members.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_Members.at(index.row()).second;
    if (role == Qt::CheckStateRole)
        return m_CheckStates.at(index.row());
    return QVariant();
}

bool RoomMembersModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || index.row() < 0 || index.row() >= m_Members.size())
        return false;
    m_CheckStates[index.row()] = value.toInt();
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags RoomMembersModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

void RoomMembersModel::addMembers(const QStringList& members)
{
    for (const QString& jid : members) {
        const Orq::Contacts::ContactPtr contact
            = m_Contacts ? m_Contacts->lookupContact(jid, false, false) : Orq::Contacts::ContactPtr();
        const QString name = Utils::displayablePeerText(contact ? contact->displayName() : jid);
        const int row = m_Members.size();
        beginInsertRows(QModelIndex(), row, row);
        m_Members.append(qMakePair(jid, name));
        m_CheckStates.append(Qt::Unchecked);
        endInsertRows();
    }
}

QStringList RoomMembersModel::checkedMemberJids() const
{
    QStringList jids;
    for (int row = 0; row < m_Members.size(); ++row) {
        if (m_CheckStates.at(row) == Qt::Checked)
            jids.append(m_Members.at(row).first);
    }
    return jids;
}

int RoomMembersModel::removeCheckedMembers()
{
    int row = 0;
    while (row < m_Members.size()) {
        if (m_CheckStates.at(row) != Qt::Checked) {
            ++row;
            continue;
        }
        beginRemoveRows(QModelIndex(), row, row);
        m_Members.removeAt(row);
        m_CheckStates.removeAt(row);
        endRemoveRows();
    }
    return m_Members.size();
}

} // namespace Chat
} // namespace Models
