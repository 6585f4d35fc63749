#pragma once

#include <QAbstractListModel>
#include <QVariantList>

namespace Orq {
namespace Models {

// The groups of links of the web button, in the server's order: per row the group's name ("name") and
// its links ("linkList", not "links", which a view's own names would hide), each a map {"name", "url",
// "targetMain"}.
class WebButtonGroups : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles : int { NameRole = Qt::UserRole + 1, LinksRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Groups as maps {"name", "links"}.
    void setGroups(const QVariantList& groups);

private:
    QVariantList m_Groups;
};

} // namespace Models
} // namespace Orq
