#include "recent_messages_model.h"

#include "Utils/Base/app_logging.h"

#include <algorithm>

namespace Models {
namespace Chat {

RecentMessagesModel::RecentMessagesModel(QAbstractItemModel* source, int chunk, QObject* parent)
    : QAbstractListModel(parent)
    , m_Source(source)
    , m_Chunk(std::max(1, chunk))
{
    if (!source)
        return;
    m_Unlisted = std::max(0, source->rowCount() - m_Chunk);
    CHECKED_CONNECT(
        source, &QAbstractItemModel::rowsAboutToBeInserted, this, &RecentMessagesModel::onRowsAboutToBeInserted);
    CHECKED_CONNECT(source, &QAbstractItemModel::rowsInserted, this, &RecentMessagesModel::onRowsInserted);
    CHECKED_CONNECT(
        source, &QAbstractItemModel::rowsAboutToBeRemoved, this, &RecentMessagesModel::onRowsAboutToBeRemoved);
    CHECKED_CONNECT(source, &QAbstractItemModel::rowsRemoved, this, &RecentMessagesModel::onRowsRemoved);
    CHECKED_CONNECT(source, &QAbstractItemModel::dataChanged, this, &RecentMessagesModel::onDataChanged);
    CHECKED_CONNECT(source, &QAbstractItemModel::modelAboutToBeReset, this, &RecentMessagesModel::beginResetModel);
    CHECKED_CONNECT(source, &QAbstractItemModel::modelReset, this, &RecentMessagesModel::onModelReset);
    // A source that reorders its rows is read again from its newest chunk.
    CHECKED_CONNECT(source, &QAbstractItemModel::layoutAboutToBeChanged, this, &RecentMessagesModel::beginResetModel);
    CHECKED_CONNECT(source, &QAbstractItemModel::layoutChanged, this, &RecentMessagesModel::onModelReset);
    CHECKED_CONNECT(source, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_Unlisted = 0;
        endResetModel();
    });
}

RecentMessagesModel::~RecentMessagesModel() = default;

int RecentMessagesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_Source ? 0 : m_Source->rowCount() - m_Unlisted;
}

QVariant RecentMessagesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    return m_Source->index(index.row() + m_Unlisted, 0).data(role);
}

QHash<int, QByteArray> RecentMessagesModel::roleNames() const
{
    return m_Source ? m_Source->roleNames() : QAbstractListModel::roleNames();
}

bool RecentMessagesModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_Unlisted > 0;
}

void RecentMessagesModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        fetch(m_Chunk);
}

void RecentMessagesModel::fetchAll()
{
    fetch(m_Unlisted);
}

void RecentMessagesModel::fetch(int rows)
{
    const int count = std::min(rows, m_Unlisted);
    if (count <= 0)
        return;
    beginInsertRows(QModelIndex(), 0, count - 1);
    m_Unlisted -= count;
    endInsertRows();
}

void RecentMessagesModel::onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    m_Announced = first >= m_Unlisted;
    m_UnlistedChange = m_Announced ? 0 : last - first + 1;
    if (m_Announced)
        beginInsertRows(QModelIndex(), first - m_Unlisted, last - m_Unlisted);
}

void RecentMessagesModel::onRowsInserted(const QModelIndex& parent, int, int)
{
    if (parent.isValid())
        return;
    m_Unlisted += m_UnlistedChange;
    m_UnlistedChange = 0;
    if (m_Announced)
        endInsertRows();
    m_Announced = false;
}

void RecentMessagesModel::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    m_UnlistedChange = -std::max(0, std::min(last, m_Unlisted - 1) - first + 1);
    m_Announced = last >= m_Unlisted;
    if (m_Announced)
        beginRemoveRows(QModelIndex(), std::max(first, m_Unlisted) - m_Unlisted, last - m_Unlisted);
}

void RecentMessagesModel::onRowsRemoved(const QModelIndex& parent, int, int)
{
    if (parent.isValid())
        return;
    m_Unlisted += m_UnlistedChange;
    m_UnlistedChange = 0;
    if (m_Announced)
        endRemoveRows();
    m_Announced = false;
}

void RecentMessagesModel::onDataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (topLeft.parent().isValid() || bottomRight.row() < m_Unlisted)
        return;
    const int first = std::max(topLeft.row(), m_Unlisted) - m_Unlisted;
    emit dataChanged(index(first), index(bottomRight.row() - m_Unlisted), roles);
}

void RecentMessagesModel::onModelReset()
{
    m_Unlisted = m_Source ? std::max(0, m_Source->rowCount() - m_Chunk) : 0;
    endResetModel();
}

} // namespace Chat
} // namespace Models
