#pragma once

#include <QIdentityProxyModel>
#include <QItemSelection>
#include <QPointer>

class QItemSelectionModel;

namespace Orq {
namespace Models {

// Adds the role "selected", which follows a selection model over this proxy. Rows whose item kind
// differs from the handler's item type cannot be selected.
class SelectionHandler : public QIdentityProxyModel
{
    Q_OBJECT
public:
    SelectionHandler(QAbstractItemModel* source, int itemType, QObject* parent);

    void setSelectionModel(QItemSelectionModel* selectionModel);
    QItemSelectionModel* selectionModel() const { return m_SelectionModel; }
    int itemType() const { return m_ItemType; }

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

    int m_ItemType;
    QPointer<QItemSelectionModel> m_SelectionModel;
};

} // namespace Models
} // namespace Orq
