/*
 * Passes a source model through unchanged and adds a role telling whether a row is selected, so
 * that delegates can read the selection like other data. The selection itself stays in a
 * QItemSelectionModel set from outside; its changes are turned into dataChanged() for the added
 * role. Rows of a kind other than the given item type cannot be selected.
 */
#include <Orq/Models/Roles.h>
#include <Orq/Models/SelectionHandler.h>

#include <QItemSelectionModel>

namespace Orq {
namespace Models {

SelectionHandler::SelectionHandler(QAbstractItemModel* source, int itemType, QObject* parent)
    : QIdentityProxyModel(parent)
    , m_ItemType(itemType)
{
    setSourceModel(source);
}

void SelectionHandler::setSelectionModel(QItemSelectionModel* selectionModel)
{
    if (selectionModel == m_SelectionModel)
        return;
    // Only rows selected in the old or the new model change: a long list is not announced whole.
    QItemSelection changed;
    if (m_SelectionModel) {
        disconnect(m_SelectionModel, nullptr, this, nullptr);
        changed = m_SelectionModel->selection();
    }
    // Must be set before the announcement below, since views answer it by calling data(), which
    // reads this member.
    m_SelectionModel = selectionModel;
    if (selectionModel) {
        connect(selectionModel, &QItemSelectionModel::selectionChanged, this, &SelectionHandler::onSelectionChanged);
        changed.merge(selectionModel->selection(), QItemSelectionModel::Select);
    }
    onSelectionChanged(changed, QItemSelection());
}

QVariant SelectionHandler::data(const QModelIndex& index, int role) const
{
    if (role != SelectedRole)
        return QIdentityProxyModel::data(index, role);
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // The selection model has to work on this proxy, not on the source, because the index asked
    // about belongs to the proxy.
    return m_SelectionModel && m_SelectionModel->model() == this && m_SelectionModel->isSelected(index);
}

Qt::ItemFlags SelectionHandler::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QIdentityProxyModel::flags(index);
    if (index.isValid() && index.data(ItemKindRole).toInt() != m_ItemType)
        result &= ~Qt::ItemIsSelectable;
    return result;
}

QHash<int, QByteArray> SelectionHandler::roleNames() const
{
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    names.insert(SelectedRole, "selected");
    return names;
}

void SelectionHandler::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    for (const QItemSelection& selection : {selected, deselected}) {
        for (const QItemSelectionRange& range : selection) {
            // Ranges of another model have row numbers that mean nothing here.
            if (range.model() != this)
                continue;
            emit dataChanged(index(range.top(), 0), index(range.bottom(), 0), {SelectedRole});
        }
    }
}

} // namespace Models
} // namespace Orq
