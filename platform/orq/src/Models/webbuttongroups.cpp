/*
 * Shows a list of button groups, held as variant maps, as a flat model that setGroups replaces
 * whole within a reset.
 */
#include <Orq/Models/WebButtonGroups.h>

namespace Orq {
namespace Models {

int WebButtonGroups::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Groups.size();
}

QVariant WebButtonGroups::data(const QModelIndex& index, int role) const
{
    // Rejects foreign and out-of-range indexes, so at() below stays within m_Groups.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const QVariantMap group = m_Groups.at(index.row()).toMap();
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return group.value(QStringLiteral("name"));
    case LinksRole:
        return group.value(QStringLiteral("links"));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> WebButtonGroups::roleNames() const
{
    // Views read the map's links under the name linkList.
    return {{NameRole, "name"}, {LinksRole, "linkList"}};
}

void WebButtonGroups::setGroups(const QVariantList& groups)
{
    beginResetModel();
    m_Groups = groups;
    endResetModel();
}

} // namespace Models
} // namespace Orq
