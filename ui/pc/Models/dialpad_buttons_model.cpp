#include "Models/dialpad_buttons_model.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Actions/Action.h>

namespace Models {

namespace {

using Orq::Actions::Action;

bool isDialpadAction(int id)
{
    return id == Action::Call || id == Action::VideoCall || id == Action::VekCall;
}

} // namespace

DialpadButtonsModel::DialpadButtonsModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    // Order and default depend on how many buttons there are: once that changes, the rows already
    // placed are ordered again and their default flag re-read. Queued, because the proxy is still
    // inside its own update while it announces the rows.
    const auto recount = [this] {
        invalidate();
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {IsDefaultActionRole});
    };
    CHECKED_CONNECT(this, &QAbstractItemModel::rowsInserted, this, recount, Qt::QueuedConnection);
    CHECKED_CONNECT(this, &QAbstractItemModel::rowsRemoved, this, recount, Qt::QueuedConnection);
}

int DialpadButtonsModel::sourceActionId(const QModelIndex& sourceIndex) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source || !sourceIndex.isValid())
        return -1;
    // The action travels under the source's role named "action".
    const int role = source->roleNames().key(QByteArrayLiteral("action"), -1);
    APP_ASSERT_RETURN(role >= 0, -1);
    const auto* action = qobject_cast<const Action*>(sourceIndex.data(role).value<QObject*>());
    // An action the service does not offer here stays in its provider, hidden.
    return action && action->isVisible() ? action->getId() : -1;
}

bool DialpadButtonsModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    return source && isDialpadAction(sourceActionId(source->index(sourceRow, 0, sourceParent)));
}

int DialpadButtonsModel::acceptedRowCount() const
{
    const QAbstractItemModel* source = sourceModel();
    const int rows = source ? source->rowCount() : 0;
    int count = 0;
    for (int row = 0; row < rows; ++row) {
        if (filterAcceptsRow(row, QModelIndex()))
            ++count;
    }
    return count;
}

bool DialpadButtonsModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftId = sourceActionId(left);
    const int rightId = sourceActionId(right);
    switch (acceptedRowCount()) {
    case 3:
        return leftId == Action::VideoCall || (leftId == Action::Call && rightId == Action::VekCall);
    case 2:
        return leftId == Action::Call;
    default:
        return false;
    }
}

bool DialpadButtonsModel::isDefaultAction(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    return rowCount() == 1 || sourceActionId(mapToSource(index)) == Action::Call;
}

QVariant DialpadButtonsModel::data(const QModelIndex& index, int role) const
{
    if (role == IsDefaultActionRole)
        return isDefaultAction(index);
    return QSortFilterProxyModel::data(index, role);
}

QHash<int, QByteArray> DialpadButtonsModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(IsDefaultActionRole, QByteArrayLiteral("isDefaultAction"));
    return names;
}

} // namespace Models
