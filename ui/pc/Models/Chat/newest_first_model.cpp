/*
 * Mirrors a list model so that its last row comes first, holding no copy of the rows. Each read
 * turns its row into a source row using the present row count, and the source's change signals are
 * translated the same way. Insertions and removals are announced before the source changes, since
 * the arithmetic needs the old count. Moves cost a full reset, while layout changes carry
 * persistent indexes over.
 */
#include "newest_first_model.h"

#include "Utils/Base/app_logging.h"

namespace Models {
namespace Chat {

NewestFirstModel::NewestFirstModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

NewestFirstModel::~NewestFirstModel() = default;

// The switch lies inside one reset, so views never see rows of the old source mixed with the new.
// Null is accepted and leaves an empty list.
void NewestFirstModel::setSourceModel(QAbstractItemModel* source)
{
    if (source == m_Source)
        return;
    beginResetModel();
    if (m_Source)
        m_Source->disconnect(this);
    m_Source = source;
    if (source) {
        CHECKED_CONNECT(
            source, &QAbstractItemModel::rowsAboutToBeInserted, this, &NewestFirstModel::onRowsAboutToBeInserted);
        CHECKED_CONNECT(source, &QAbstractItemModel::rowsInserted, this, &NewestFirstModel::endInsertRows);
        CHECKED_CONNECT(
            source, &QAbstractItemModel::rowsAboutToBeRemoved, this, &NewestFirstModel::onRowsAboutToBeRemoved);
        CHECKED_CONNECT(source, &QAbstractItemModel::rowsRemoved, this, &NewestFirstModel::endRemoveRows);
        CHECKED_CONNECT(source, &QAbstractItemModel::dataChanged, this, &NewestFirstModel::onDataChanged);
        CHECKED_CONNECT(source, &QAbstractItemModel::modelAboutToBeReset, this, &NewestFirstModel::beginResetModel);
        CHECKED_CONNECT(source, &QAbstractItemModel::modelReset, this, &NewestFirstModel::endResetModel);
        // Moves turn the order around in ways a mirror cannot follow row by row: read everything again.
        CHECKED_CONNECT(source, &QAbstractItemModel::rowsAboutToBeMoved, this, &NewestFirstModel::beginResetModel);
        CHECKED_CONNECT(source, &QAbstractItemModel::rowsMoved, this, &NewestFirstModel::endResetModel);
        CHECKED_CONNECT(
            source, &QAbstractItemModel::layoutAboutToBeChanged, this, &NewestFirstModel::onLayoutAboutToBeChanged);
        CHECKED_CONNECT(source, &QAbstractItemModel::layoutChanged, this, &NewestFirstModel::onLayoutChanged);
        // The bare reset makes views read the list again once the source has gone.
        CHECKED_CONNECT(source, &QObject::destroyed, this, [this] {
            beginResetModel();
            endResetModel();
        });
    }
    endResetModel();
}

// The mirror is its own inverse, so this serves both directions. With 5 rows, 0 gives 4, 4 gives
// 0, and 5 or -1 gives -1.
int NewestFirstModel::sourceRow(int row) const
{
    const int count = rowCount();
    return row >= 0 && row < count ? count - 1 - row : -1;
}

int NewestFirstModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_Source ? 0 : m_Source->rowCount();
}

QVariant NewestFirstModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    // m_Source needs no test: without a source the row count is 0 and no index passes the check
    // above.
    return m_Source->index(sourceRow(index.row()), 0).data(role);
}

QHash<int, QByteArray> NewestFirstModel::roleNames() const
{
    return m_Source ? m_Source->roleNames() : QAbstractListModel::roleNames();
}

bool NewestFirstModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_Source && m_Source->canFetchMore(QModelIndex());
}

void NewestFirstModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid() && m_Source)
        m_Source->fetchMore(QModelIndex());
}

void NewestFirstModel::onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // Rows inserted before source row first land after the mirrored rows of first and on.
    const int at = rowCount() - first;
    // The count is still the old one. With 5 rows, two appended at source rows 5 and 6 become rows
    // 0 and 1; one inserted at source row 0 becomes row 5.
    beginInsertRows(QModelIndex(), at, at + last - first);
}

void NewestFirstModel::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // Mirroring swaps the ends, and the smaller row must come first: of 5 rows, removing source
    // rows 3 to 4 removes rows 0 to 1.
    beginRemoveRows(QModelIndex(), sourceRow(last), sourceRow(first));
}

void NewestFirstModel::onDataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (topLeft.parent().isValid())
        return;
    // The ends are swapped here too, so that the range still runs from top to bottom.
    emit dataChanged(index(sourceRow(bottomRight.row())), index(sourceRow(topLeft.row())), roles);
}

void NewestFirstModel::onLayoutAboutToBeChanged()
{
    // Sent before the indexes are collected, because receivers may create persistent indexes in
    // answer to it. Each is then paired with a persistent index of the source, which the source
    // itself keeps up to date while it reorders.
    emit layoutAboutToBeChanged();
    m_LayoutRows = persistentIndexList();
    m_LayoutSource.clear();
    for (const QModelIndex& row : qAsConst(m_LayoutRows))
        m_LayoutSource << QPersistentModelIndex(m_Source->index(sourceRow(row.row()), 0));
}

void NewestFirstModel::onLayoutChanged()
{
    QModelIndexList moved;
    // Keeps the order of m_LayoutRows, as old and new are matched by position. Of 4 rows, row 0
    // stands for source row 3; if that moves to source row 1, the index becomes row 2. A row that
    // vanished gives an invalid index.
    for (const QPersistentModelIndex& source : qAsConst(m_LayoutSource))
        moved << (source.isValid() ? index(sourceRow(source.row())) : QModelIndex());
    changePersistentIndexList(m_LayoutRows, moved);
    m_LayoutRows.clear();
    m_LayoutSource.clear();
    emit layoutChanged();
}

} // namespace Chat
} // namespace Models
