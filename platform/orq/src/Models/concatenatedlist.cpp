/*
 * Joins several parts into one flat list model, where a part is either another model or a number
 * of rows a derived class looks after itself. m_Offsets holds the first row of each part and, at
 * its end, the total; a hidden part keeps its row count but takes up no rows. Signals of a source
 * are shifted by its part's offset and repeated as the list's own, then passed to the source...
 * hooks for the derived class. A change goes in a fixed order: begin call, m_Parts, m_Offsets, end
 * call.
 */
#include <Orq/Models/ConcatenatedList.h>

#include <algorithm>

namespace Orq {
namespace Models {

// The single 0 is the total of an empty list, which lets rowCount() read the last offset without a
// check.
ConcatenatedList::ConcatenatedList(QObject* parent)
    : QAbstractListModel(parent)
    , m_Offsets{0}
{
}

int ConcatenatedList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Offsets.last();
}

QModelIndex ConcatenatedList::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column != 0 || row >= m_Offsets.last() || parent.isValid())
        return {};
    return createIndex(row, 0);
}

QVariant ConcatenatedList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Rows of an own part have no source, so this gives an empty QVariant for them; a derived
    // class has to answer for those itself.
    return sourceIndex(locate(index.row())).data(role);
}

ConcatenatedList::Location ConcatenatedList::locate(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // The last part that starts at or above row: parts without shown rows before it start at the same row.
    const auto it = std::upper_bound(m_Offsets.cbegin(), m_Offsets.cend() - 1, row);
    // The search finds the first offset above row, and one step back is the part. With parts of 3
    // shown, 2 hidden and 4 shown rows the offsets are 0, 3, 3, 7: row 2 is row 2 of part 0, and
    // row 3 skips the hidden part to become row 0 of part 2.
    const int part = int(it - m_Offsets.cbegin()) - 1;
    return {part, row - m_Offsets.at(part)};
}

int ConcatenatedList::partOffset(int part) const
{
    return part >= 0 && part < m_Parts.size() ? m_Offsets.at(part) : -1;
}

int ConcatenatedList::partRows(int part) const
{
    // A hidden part reports its rows too, so this is not the number of rows visible in the list.
    return part >= 0 && part < m_Parts.size() ? m_Parts.at(part).rows : 0;
}

bool ConcatenatedList::isPartShown(int part) const
{
    return part >= 0 && part < m_Parts.size() && m_Parts.at(part).shown;
}

QAbstractItemModel* ConcatenatedList::partSource(int part) const
{
    return part >= 0 && part < m_Parts.size() ? m_Parts.at(part).source.data() : nullptr;
}

int ConcatenatedList::partOf(const QAbstractItemModel* source) const
{
    return source ? sourcePart(source) : -1;
}

QModelIndex ConcatenatedList::sourceIndex(const Location& location) const
{
    QAbstractItemModel* source = partSource(location.part);
    return source ? source->index(location.row, 0) : QModelIndex();
}

// A position out of range means the end, and the one really used is returned. Part numbers behind
// it go up by one, so numbers kept by a caller go stale. A source may be in one part only, as
// m_PartOf keeps a single number for it.
int ConcatenatedList::insertSourcePart(int position, QAbstractItemModel* source, bool shown)
{
    if (position < 0 || position > m_Parts.size())
        position = m_Parts.size();
    const int rows = source ? source->rowCount() : 0;
    const int first = m_Offsets.at(position);
    if (shown && rows > 0)
        beginInsertRows(QModelIndex(), first, first + rows - 1);
    // The source is stored twice: once to read from and once as the key for m_PartOf.
    m_Parts.insert(position, {source, source, rows, shown});
    // A placeholder that keeps m_Offsets one longer than m_Parts; updateOffsets() then works out
    // the real values.
    m_Offsets.insert(position, first);
    reindexParts(position);
    updateOffsets(position);
    if (shown && rows > 0)
        endInsertRows();
    if (source)
        connectSource(source);
    return position;
}

// The callback is where the derived class changes its own data, so that this happens between the
// begin and end calls. It runs for a hidden or empty part too, just without signals.
int ConcatenatedList::insertOwnPart(int position, int rows, bool shown, const std::function<void()>& change)
{
    if (position < 0 || position > m_Parts.size())
        position = m_Parts.size();
    const int first = m_Offsets.at(position);
    if (shown && rows > 0)
        beginInsertRows(QModelIndex(), first, first + rows - 1);
    if (change)
        change();
    m_Parts.insert(position, {nullptr, nullptr, rows, shown});
    m_Offsets.insert(position, first);
    reindexParts(position);
    updateOffsets(position);
    if (shown && rows > 0)
        endInsertRows();
    return position;
}

void ConcatenatedList::removePart(int part, const std::function<void()>& change)
{
    if (part < 0 || part >= m_Parts.size())
        return;
    // A copy, because the entry is gone by the time the end call and the disconnect need it.
    const Part removed = m_Parts.at(part);
    const bool announce = removed.shown && removed.rows > 0;
    if (announce)
        beginRemoveRows(QModelIndex(), m_Offsets.at(part), m_Offsets.at(part) + removed.rows - 1);
    if (change)
        change();
    m_Parts.remove(part);
    m_Offsets.remove(part);
    if (removed.key)
        m_PartOf.remove(removed.key);
    reindexParts(part);
    updateOffsets(part);
    if (announce)
        endRemoveRows();
    if (removed.source)
        disconnect(removed.source, nullptr, this, nullptr);
}

void ConcatenatedList::removeAllParts()
{
    beginResetModel();
    // Kept so the sources can be disconnected after the reset, when m_Parts is already empty.
    const QVector<Part> parts = m_Parts;
    m_Parts.clear();
    m_PartOf.clear();
    updateOffsets(0);
    endResetModel();
    for (const Part& part : parts) {
        if (part.source)
            disconnect(part.source, nullptr, this, nullptr);
    }
}

void ConcatenatedList::setPartShown(int part, bool shown)
{
    if (part < 0 || part >= m_Parts.size() || m_Parts.at(part).shown == shown)
        return;
    const int first = m_Offsets.at(part);
    const int rows = m_Parts.at(part).rows;
    // An empty part just changes its flag, since there is no valid row range to announce.
    if (rows > 0) {
        if (shown)
            beginInsertRows(QModelIndex(), first, first + rows - 1);
        else
            beginRemoveRows(QModelIndex(), first, first + rows - 1);
    }
    m_Parts[part].shown = shown;
    // The part's own start does not move, only those behind it. Showing the hidden part of 2 rows
    // in offsets 0, 3, 3, 7 inserts rows 3 to 4 and gives 0, 3, 5, 9.
    updateOffsets(part + 1);
    if (rows > 0) {
        if (shown)
            endInsertRows();
        else
            endRemoveRows();
    }
}

// Takes row numbers within the part: with the part at offset 5, rows 1 to 2 are announced as 6 to
// 7. The row count changes only in the matching end call, as Qt expects. There is one m_Pending,
// so pairs must not be nested.
void ConcatenatedList::beginInsertPartRows(int part, int first, int last)
{
    m_Pending = {part, last - first + 1, m_Parts.at(part).shown};
    if (m_Pending.announced)
        beginInsertRows(QModelIndex(), m_Offsets.at(part) + first, m_Offsets.at(part) + last);
}

void ConcatenatedList::endInsertPartRows()
{
    // Cleared before endInsertRows(), whose slots may start another change. The announced flag
    // from the begin call decides whether there is an insertion to end.
    const Pending pending = m_Pending;
    m_Pending = {};
    if (pending.part < 0 || pending.part >= m_Parts.size())
        return;
    m_Parts[pending.part].rows += pending.count;
    updateOffsets(pending.part + 1);
    if (pending.announced)
        endInsertRows();
}

void ConcatenatedList::beginRemovePartRows(int part, int first, int last)
{
    m_Pending = {part, last - first + 1, m_Parts.at(part).shown};
    if (m_Pending.announced)
        beginRemoveRows(QModelIndex(), m_Offsets.at(part) + first, m_Offsets.at(part) + last);
}

void ConcatenatedList::endRemovePartRows()
{
    const Pending pending = m_Pending;
    m_Pending = {};
    if (pending.part < 0 || pending.part >= m_Parts.size())
        return;
    m_Parts[pending.part].rows -= pending.count;
    updateOffsets(pending.part + 1);
    if (pending.announced)
        endRemoveRows();
}

void ConcatenatedList::partDataChanged(int part, int first, int last, const QVector<int>& roles)
{
    // A hidden part has no rows in the list to report, and a range that does not fit the part is
    // dropped.
    if (!isPartShown(part) || first > last || first < 0 || last >= m_Parts.at(part).rows)
        return;
    const int offset = m_Offsets.at(part);
    emit dataChanged(index(offset + first), index(offset + last), roles);
}

void ConcatenatedList::updateOffsets(int fromPart)
{
    m_Offsets.resize(m_Parts.size() + 1);
    // Continues from the part before, so the offset of that one must already be right. A fromPart
    // equal to the number of parts is allowed and rewrites only the total.
    int row = fromPart > 0
        ? m_Offsets.at(fromPart - 1) + (m_Parts.at(fromPart - 1).shown ? m_Parts.at(fromPart - 1).rows : 0)
        : 0;
    for (int p = fromPart; p < m_Parts.size(); ++p) {
        m_Offsets[p] = row;
        if (m_Parts.at(p).shown)
            row += m_Parts.at(p).rows;
    }
    m_Offsets[m_Parts.size()] = row;
}

void ConcatenatedList::reindexParts(int fromPart)
{
    for (int p = fromPart; p < m_Parts.size(); ++p) {
        // Own parts have no key and are not looked up.
        if (m_Parts.at(p).key)
            m_PartOf.insert(m_Parts.at(p).key, p);
    }
}

int ConcatenatedList::sourcePart(const QObject* source) const
{
    return m_PartOf.value(source, -1);
}

// Empties a part whose source is being reset or destroyed, working from the stored count and not
// asking the source. A hidden part is emptied without signals.
void ConcatenatedList::dropRows(int part)
{
    const int rows = m_Parts.at(part).rows;
    if (rows == 0)
        return;
    const bool shown = m_Parts.at(part).shown;
    if (shown)
        beginRemoveRows(QModelIndex(), m_Offsets.at(part), m_Offsets.at(part) + rows - 1);
    m_Parts[part].rows = 0;
    updateOffsets(part + 1);
    if (shown)
        endRemoveRows();
}

void ConcatenatedList::connectSource(QAbstractItemModel* source)
{
    // The handlers look the part number up each time, since it changes as parts come and go. Rows
    // below a valid parent are ignored: only the top level of a source is shown.
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
        [this, source](const QModelIndex& parent, int first, int last) {
            const int part = sourcePart(source);
            if (part >= 0 && !parent.isValid())
                beginInsertPartRows(part, first, last);
        });
    connect(source, &QAbstractItemModel::rowsInserted, this,
        [this, source](const QModelIndex& parent, int first, int last) {
            const int part = sourcePart(source);
            if (part < 0 || parent.isValid())
                return;
            // The list is complete again before the hook runs, so the derived class may change
            // parts from there.
            endInsertPartRows();
            sourceRowsInserted(part, first, last);
        });
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this, source](const QModelIndex& parent, int first, int last) {
            const int part = sourcePart(source);
            if (part >= 0 && !parent.isValid())
                beginRemovePartRows(part, first, last);
        });
    connect(
        source, &QAbstractItemModel::rowsRemoved, this, [this, source](const QModelIndex& parent, int first, int last) {
            const int part = sourcePart(source);
            if (part < 0 || parent.isValid())
                return;
            endRemovePartRows();
            sourceRowsRemoved(part, first, last);
        });
    connect(source, &QAbstractItemModel::dataChanged, this,
        [this, source](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
            const int part = sourcePart(source);
            if (part < 0 || topLeft.parent().isValid())
                return;
            partDataChanged(part, topLeft.row(), bottomRight.row(), roles);
            sourceDataChanged(part, topLeft.row(), bottomRight.row(), roles);
        });
    // A reset replaces the part's rows only: the rest of the list and its persistent indexes stay.
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this, source] {
        const int part = sourcePart(source);
        if (part >= 0)
            dropRows(part);
    });
    connect(source, &QAbstractItemModel::modelReset, this, [this, source] {
        const int part = sourcePart(source);
        if (part < 0)
            return;
        // The part was emptied before the reset, so the new rows are simply inserted from 0. With
        // no rows there is no range to announce.
        if (const int rows = source->rowCount()) {
            beginInsertPartRows(part, 0, rows - 1);
            endInsertPartRows();
        }
        sourceRowsRearranged(part);
    });
    connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, [this, source] { beginLayout(source); });
    connect(source, &QAbstractItemModel::layoutChanged, this, [this, source] { endLayout(source); });
    // A move within a source is repeated as a layout change, which spares working out its target
    // row in this list.
    connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, [this, source] { beginLayout(source); });
    connect(source, &QAbstractItemModel::rowsMoved, this, [this, source] { endLayout(source); });
    connect(source, &QObject::destroyed, this, [this, source] {
        // The part stays, empty: its owner decides whether it goes.
        const int part = sourcePart(source);
        if (part < 0)
            return;
        // The source is already being destroyed, so its pointer serves only as a key here and must
        // not be followed.
        m_PartOf.remove(source);
        m_Parts[part].key = nullptr;
        dropRows(part);
        sourceRowsRearranged(part);
    });
}

// A source that moves its rows: persistent indexes into the part follow the source's own.
void ConcatenatedList::beginLayout(const QObject* source)
{
    const int part = sourcePart(source);
    if (part < 0 || !m_Parts.at(part).shown || !m_Parts.at(part).source)
        return;
    // Emitted before the indexes are collected, because listeners may create persistent indexes in
    // response and those have to be carried over too.
    emit layoutAboutToBeChanged();
    m_LayoutProxy.clear();
    m_LayoutSource.clear();
    const int first = m_Offsets.at(part);
    const int rows = m_Parts.at(part).rows;
    for (const QModelIndex& proxy : persistentIndexList()) {
        if (proxy.row() < first || proxy.row() >= first + rows)
            continue;
        m_LayoutProxy.append(proxy);
        // The two lists run in step. For a part at offset 5, row 7 is paired with the source's row
        // 2; if the source moves that to row 0, endLayout() points the index at row 5.
        m_LayoutSource.append(QPersistentModelIndex(m_Parts.at(part).source->index(proxy.row() - first, 0)));
    }
}

void ConcatenatedList::endLayout(const QObject* source)
{
    const int part = sourcePart(source);
    if (part < 0)
        return;
    // A hidden part has no indexes to carry over, so only the hook is called.
    if (!m_Parts.at(part).shown || !m_Parts.at(part).source) {
        sourceRowsRearranged(part);
        return;
    }
    const int first = m_Offsets.at(part);
    QModelIndexList to;
    to.reserve(m_LayoutSource.size());
    // An index whose source row no longer exists becomes invalid instead of pointing at another
    // row.
    for (const QPersistentModelIndex& moved : qAsConst(m_LayoutSource))
        to.append(moved.isValid() ? index(first + moved.row()) : QModelIndex());
    changePersistentIndexList(m_LayoutProxy, to);
    m_LayoutProxy.clear();
    m_LayoutSource.clear();
    emit layoutChanged();
    sourceRowsRearranged(part);
}

} // namespace Models
} // namespace Orq
