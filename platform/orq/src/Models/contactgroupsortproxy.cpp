/*
 * Presents a flat source list of group headers and contacts as a sorted, filtered list. Each
 * source row is known by a handle in m_Rows, which ties together its source row, its view row and
 * whether it shows; m_Keys holds the sort text under the same handle. Changes in the source arrive
 * through the connected slots, which update keys first, then places, then which rows show, and
 * announce each step to the views. A Groups source is read directly, any other through its roles.
 */
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/ContactGroupSortProxy.h>
#include <Orq/Models/ContactList.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/Roles.h>

#include <algorithm>

namespace Orq {
namespace Models {

namespace {

// An empty role list gives false, so a caller that takes "no roles" to mean "everything changed"
// has to test for that itself.
bool anyOf(const QVector<int>& roles, std::initializer_list<int> wanted)
{
    return std::any_of(roles.cbegin(), roles.cend(),
        [&wanted](int role) { return std::find(wanted.begin(), wanted.end(), role) != wanted.end(); });
}

// Compares the names exactly, whatever m_SortCase says: a change from "ann" to "Ann" counts as a
// new key even when the sort ignores case.
bool sameKey(const ContactGroupSortProxy::Key& a, const ContactGroupSortProxy::Key& b)
{
    return a.groupOrder == b.groupOrder && a.header == b.header && a.name == b.name && a.firstName == b.firstName;
}

} // namespace

// The comparator reads m_Keys by handle at every call, so a handle's key has to be in place before
// m_Rows compares it.
ContactGroupSortProxy::ContactGroupSortProxy(Sessions::SessionManagerBase* /*session*/, QObject* parent)
    : QAbstractProxyModel(parent)
    , m_Rows([this](int a, int b) { return compare(a, b); })
{
}

ContactGroupSortProxy::~ContactGroupSortProxy() = default;

void ContactGroupSortProxy::setSourceModel(QAbstractItemModel* model)
{
    beginResetModel();
    if (QAbstractItemModel* old = sourceModel())
        disconnect(old, nullptr, this, nullptr);
    QAbstractProxyModel::setSourceModel(model);
    // Null for any other kind of model, which makes makeKey() and accepts() go through the
    // source's roles instead.
    m_Groups = qobject_cast<const Groups*>(model);
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &ContactGroupSortProxy::sourceRowsInserted);
        connect(
            model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ContactGroupSortProxy::sourceRowsAboutToBeRemoved);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ContactGroupSortProxy::sourceRowsRemoved);
        connect(model, &QAbstractItemModel::dataChanged, this, &ContactGroupSortProxy::sourceDataChanged);
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
            &ContactGroupSortProxy::sourceLayoutAboutToBeChanged);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ContactGroupSortProxy::sourceLayoutChanged);
        // A move of source rows takes the same path as a layout change: persistent indexes are
        // saved before it and every row is placed again after it.
        connect(
            model, &QAbstractItemModel::rowsAboutToBeMoved, this, &ContactGroupSortProxy::sourceLayoutAboutToBeChanged);
        connect(model, &QAbstractItemModel::rowsMoved, this, &ContactGroupSortProxy::sourceLayoutChanged);
        // Opens a reset that the modelReset handler below closes, once the rows have been read
        // again.
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &ContactGroupSortProxy::beginResetModel);
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            rebuild();
            endResetModel();
        });
        // The rows and m_Groups refer to a source that is going away, so they are dropped within a
        // reset and the views end up with an empty list.
        connect(model, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_Groups = nullptr;
            m_Rows.clear();
            m_Keys.clear();
            endResetModel();
        });
    }
    // Runs inside the reset, so views that read the model on modelReset find the new rows already
    // in place.
    rebuild();
    endResetModel();
}

QModelIndex ContactGroupSortProxy::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex ContactGroupSortProxy::parent(const QModelIndex& /*child*/) const
{
    return QModelIndex();
}

QModelIndex ContactGroupSortProxy::sibling(int row, int column, const QModelIndex& index) const
{
    return index.isValid() ? this->index(row, column) : QModelIndex();
}

int ContactGroupSortProxy::rowCount(const QModelIndex& parent) const
{
    // Counts the shown rows only; hidden ones stay in m_Rows but have no place in the view.
    return parent.isValid() ? 0 : m_Rows.acceptedCount();
}

int ContactGroupSortProxy::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool ContactGroupSortProxy::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}

// Goes from view row to handle to source row. A row with no handle gives an invalid index.
QModelIndex ContactGroupSortProxy::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel())
        return QModelIndex();
    const int handle = m_Rows.handleAtRow(proxyIndex.row());
    return handle < 0 ? QModelIndex() : sourceModel()->index(m_Rows.sourceRow(handle), proxyIndex.column());
}

// A hidden source row still has a handle, so acceptance is checked as well: only a shown row has a
// view row to point at.
QModelIndex ContactGroupSortProxy::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.parent().isValid())
        return QModelIndex();
    const int handle = m_Rows.handleAt(sourceIndex.row());
    if (handle < 0 || !m_Rows.isAccepted(handle))
        return QModelIndex();
    return createIndex(m_Rows.row(handle), sourceIndex.column());
}

// A negative column means source order. Keys depend on neither column nor direction, so they are
// built only when sorting starts; when it stops they are blanked, which lets go of the names they
// share with the contacts.
void ContactGroupSortProxy::sort(int column, Qt::SortOrder order)
{
    const bool wasSorted = sorted();
    m_SortColumn = column < 0 ? -1 : column;
    m_SortOrder = order;
    if (sorted() && !wasSorted)
        makeKeys();
    else if (!sorted())
        m_Keys.assign(m_Keys.size(), Key());
    resort();
}

void ContactGroupSortProxy::setShowOffline(bool show)
{
    if (show == m_ShowOffline)
        return;
    m_ShowOffline = show;
    refilter();
    emit showOfflineChanged();
}

void ContactGroupSortProxy::setSortByLastName(bool byLastName)
{
    if (byLastName == m_SortByLastName)
        return;
    m_SortByLastName = byLastName;
    if (sorted()) {
        // Which names go into a key depends on this setting, so the keys are made anew before the
        // rows are compared again.
        makeKeys();
        resort();
    }
    emit sortByLastNameChanged();
}

// Keys hold the names unfolded and compare() applies the case rule, so sorting again is enough.
// The filter has a case setting of its own.
void ContactGroupSortProxy::setCaseInsensitive(bool on)
{
    const Qt::CaseSensitivity sensitivity = on ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (sensitivity == m_SortCase)
        return;
    m_SortCase = sensitivity;
    if (sorted())
        resort();
}

void ContactGroupSortProxy::setFilterFixedString(const QString& text)
{
    // The text is matched literally, so "." or "*" stand for themselves. The case setting carries
    // over from the previous filter.
    m_Filter = QRegExp(text, m_Filter.caseSensitivity(), QRegExp::FixedString);
    refilter();
}

void ContactGroupSortProxy::setFilterCaseSensitivity(Qt::CaseSensitivity sensitivity)
{
    if (sensitivity == m_Filter.caseSensitivity())
        return;
    m_Filter.setCaseSensitivity(sensitivity);
    // An empty filter lets through the same rows under either case rule, so nothing needs checking
    // again.
    if (!m_Filter.isEmpty())
        refilter();
}

void ContactGroupSortProxy::invalidate()
{
    if (sorted())
        makeKeys();
    refilter();
    if (sorted())
        resort();
}

// Orders by group, then header before members, then name, then first name. With keys (group 1,
// header), (group 1, "Ann") and (group 0, "Zoe"), ascending order puts Zoe first, then the header,
// then Ann. Descending negates the whole result, so a header then follows its members. Without
// sorting all rows compare equal.
int ContactGroupSortProxy::compare(int a, int b) const
{
    if (!sorted())
        return 0;
    const Key& x = m_Keys[a];
    const Key& y = m_Keys[b];
    int order = 0;
    if (x.groupOrder != y.groupOrder) {
        order = x.groupOrder < y.groupOrder ? -1 : 1;
    } else if (x.header != y.header) {
        order = x.header ? -1 : 1;
    } else {
        for (const auto part : {&Key::name, &Key::firstName}) {
            // Many people share a name, and the directory shares its text among them: the same text
            // needs no folding to be found equal.
            if ((x.*part).isSharedWith(y.*part))
                continue;
            order = QString::compare(x.*part, y.*part, m_SortCase);
            if (order != 0)
                break;
        }
    }
    return m_SortOrder == Qt::AscendingOrder ? order : -order;
}

// Reads the source row, not the handle, so it must be called while the source and m_Rows agree on
// row numbers, or with the number the source uses now.
ContactGroupSortProxy::Key ContactGroupSortProxy::makeKey(int sourceRow) const
{
    Key key;
    QModelIndex index;
    const Contacts::IContact* member = nullptr;
    const Contacts::IGroup* group = nullptr;
    if (m_Groups) {
        const Groups::Row row = m_Groups->rowAt(sourceRow);
        key.groupOrder = row.groupOrder;
        // A member's row carries its group too, so only a row with a group and no member is a
        // header.
        key.header = row.group && !row.member;
        member = row.member;
        group = row.group;
    } else {
        index = sourceModel()->index(sourceRow, 0);
        key.groupOrder = index.data(GroupOrderRole).toInt();
        key.header = index.data(IsGroupHeaderRole).toBool();
    }
    // The member is asked before the group for the same reason: a member's row has both, and its
    // own names are the ones to sort by.
    const auto text = [&](int role) {
        if (member)
            return ContactList::contactData(member, role).toString();
        if (group)
            return ContactList::groupHeaderData(group, role).toString();
        return index.data(role).toString();
    };
    // The names themselves, shared with the contact: a joined or folded copy per row would cost more
    // memory than the folding at compare time costs time.
    if (!key.header && m_SortByLastName) {
        // Last name "Smith" and first name "Ann" give the key ("Smith", "Ann"). A contact with
        // only the first name "Bob" gives ("", "Bob") and sorts ahead of those with a last name.
        // With neither, the display name below is used.
        key.name = text(LastNameRole);
        key.firstName = text(FirstNameRole);
        if (!key.name.isEmpty() || !key.firstName.isEmpty())
            return key;
        key.firstName.clear();
    }
    key.name = text(DisplayNameRole);
    return key;
}

// Handles need not match source rows after insertions and removals, so the key of each row is
// stored under its handle: with a source order of {2, 0, 1}, the key of source row 0 goes to
// m_Keys[2].
void ContactGroupSortProxy::makeKeys()
{
    const std::vector<int> order = m_Rows.sourceOrder();
    m_Keys.resize(m_Rows.capacity());
    for (int row = 0; row < int(order.size()); ++row)
        m_Keys[order[row]] = makeKey(row);
}

// Reads everything from the source again and gives out new handles, so none may be kept across it.
// It emits nothing itself: callers wrap it in a model reset or a layout change.
void ContactGroupSortProxy::rebuild()
{
    const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
    std::vector<bool> accepted(rows);
    for (int row = 0; row < rows; ++row)
        accepted[row] = accepts(row);
    // Gives each handle an entry before m_Rows is reset, so that a comparison made during the
    // reset has a key to read.
    m_Keys.assign(rows, Key());
    m_Rows.reset(accepted);
    if (sorted()) {
        makeKeys();
        m_Rows.resort();
    }
}

void ContactGroupSortProxy::refilter()
{
    refilter(m_Rows.sourceOrder(), 0);
}

// handles[i] must belong to source row firstRow + i: with firstRow 5, the second handle is judged
// by source row 6. Rows that already have the right state are left out and cause no signals.
void ContactGroupSortProxy::refilter(const std::vector<int>& handles, int firstRow)
{
    std::vector<int> hidden;
    std::vector<int> shown;
    for (int i = 0; i < int(handles.size()); ++i) {
        const bool accepted = accepts(firstRow + i);
        if (accepted != m_Rows.isAccepted(handles[i]))
            (accepted ? shown : hidden).push_back(handles[i]);
    }
    hideRows(std::move(hidden));
    showRows(std::move(shown));
}

// Handles outlast a reordering while view rows do not, so persistent indexes are noted by handle
// before the sort and turned back into rows after it.
void ContactGroupSortProxy::resort()
{
    // Sent before the persistent indexes are listed, since a receiver may create more of them in
    // response and those must be carried over too.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList from = persistentIndexList();
    std::vector<int> handles;
    handles.reserve(from.size());
    for (const QModelIndex& index : from)
        handles.push_back(m_Rows.handleAtRow(index.row()));
    if (sorted())
        m_Rows.resort();
    else
        m_Rows.restoreSourceOrder();
    QModelIndexList to;
    to.reserve(from.size());
    for (int i = 0; i < from.size(); ++i)
        to.append(handles[i] < 0 ? QModelIndex() : index(m_Rows.row(handles[i]), from.at(i).column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// All handles passed in must be showing, as their view rows are what gets removed.
void ContactGroupSortProxy::hideRows(std::vector<int> handles)
{
    // From the bottom up, a run of neighbouring rows at a time: the rows above stay where they are.
    std::vector<int> rows;
    rows.reserve(handles.size());
    for (int handle : handles)
        rows.push_back(m_Rows.row(handle));
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // Rows {7, 6, 3} are removed as 6 to 7 and then 3.
    for (size_t i = 0; i < rows.size();) {
        const int last = rows[i];
        int first = last;
        size_t next = i + 1;
        while (next < rows.size() && rows[next] == first - 1)
            first = rows[next++];
        beginRemoveRows(QModelIndex(), first, last);
        // Hiding a row moves the ones below it up, so going from last to first keeps the remaining
        // row numbers of the run true.
        for (int row = last; row >= first; --row)
            m_Rows.setAccepted(m_Rows.handleAtRow(row), false);
        endRemoveRows();
        i = next;
    }
}

void ContactGroupSortProxy::showRows(std::vector<int> handles)
{
    // In sorted order: rows with no shown row between them arrive together, each run below the
    // runs before it.
    std::sort(handles.begin(), handles.end(), [this](int a, int b) { return m_Rows.lessThan(a, b); });
    // For a hidden handle, row() gives the number of shown rows ahead of it. These are all read
    // before anything is shown, and "added" makes up for the runs put in since: {2, 2, 5} inserts
    // rows 2 to 3, then row 5 + 2 = 7.
    std::vector<int> below;
    below.reserve(handles.size());
    for (int handle : handles)
        below.push_back(m_Rows.row(handle));
    int added = 0;
    for (size_t i = 0; i < handles.size();) {
        size_t next = i + 1;
        while (next < handles.size() && below[next] == below[i])
            ++next;
        const int first = below[i] + added;
        const int rows = int(next - i);
        beginInsertRows(QModelIndex(), first, first + rows - 1);
        for (size_t k = i; k < next; ++k)
            m_Rows.setAccepted(handles[k], true);
        endInsertRows();
        added += rows;
        i = next;
    }
}

void ContactGroupSortProxy::sourceRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // Every new row takes its place in the source order before any is shown, so that the rows
    // after them map to the source's rows as they now are.
    std::vector<int> shown;
    for (int row = first; row <= last; ++row) {
        const int handle = m_Rows.allocate();
        // A new handle may lie beyond the present keys, so m_Keys grows along with the capacity of
        // m_Rows.
        if (int(m_Keys.size()) < m_Rows.capacity())
            m_Keys.resize(m_Rows.capacity());
        m_Keys[handle] = sorted() ? makeKey(row) : Key();
        // Goes in as hidden, after its key is set: the key decides its sorted place, and the
        // visible row count must not change until showRows() announces it.
        m_Rows.insert(handle, row, false);
        if (accepts(row))
            shown.push_back(handle);
    }
    showRows(std::move(shown));
}

// Rows are hidden while the source still has them, so views can read their data during the
// removal. The handles themselves go in sourceRowsRemoved().
void ContactGroupSortProxy::sourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    std::vector<int> hidden;
    for (int row = first; row <= last; ++row) {
        const int handle = m_Rows.handleAt(row);
        if (handle >= 0 && m_Rows.isAccepted(handle))
            hidden.push_back(handle);
    }
    hideRows(std::move(hidden));
}

void ContactGroupSortProxy::sourceRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    for (int row = first; row <= last; ++row) {
        // Asks for "first" each time because the following rows close the gap: removing rows 4 to
        // 6 takes away the handle at row 4 three times.
        const int handle = m_Rows.handleAt(first);
        if (handle < 0)
            break;
        m_Rows.remove(handle);
        m_Keys[handle] = Key();
    }
}

// Works in three steps: rows whose sort key changed are moved, rows whose acceptance changed are
// hidden or shown, and dataChanged is emitted for what is then visible.
void ContactGroupSortProxy::sourceDataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (!topLeft.isValid() || topLeft.parent().isValid())
        return;
    const int first = topLeft.row();
    const int last = std::min(bottomRight.row(), m_Rows.count() - 1);
    // A row keeps its handle while it moves, hides or shows.
    std::vector<int> handles;
    for (int row = first; row <= last; ++row)
        handles.push_back(m_Rows.handleAt(row));
    // By Qt's convention an empty role list means that any role may have changed.
    const bool all = roles.isEmpty();
    if (sorted()
        && (all || anyOf(roles, {GroupOrderRole, IsGroupHeaderRole, DisplayNameRole, FirstNameRole, LastNameRole}))) {
        std::vector<int> changed;
        for (int i = 0; i < int(handles.size()); ++i) {
            Key fresh = makeKey(first + i);
            if (!sameKey(fresh, m_Keys[handles[i]])) {
                m_Keys[handles[i]] = std::move(fresh);
                changed.push_back(handles[i]);
            }
        }
        // One row moves; many (a group moved, its members with it) are sorted again in one go.
        if (changed.size() > 1) {
            resort();
        } else if (changed.size() == 1) {
            const int handle = changed.front();
            const int from = m_Rows.row(handle);
            const int to = m_Rows.rowAfterReposition(handle);
            // A hidden row, or one that stays where it is, changes place without a move signal,
            // since the views see no difference.
            if (!m_Rows.isAccepted(handle) || to == from) {
                m_Rows.reposition(handle);
            } else {
                // Qt counts the destination in rows as they are before the move, so moving down
                // needs one more: from 2 to 5 passes 6, from 5 to 2 passes 2.
                beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
                m_Rows.reposition(handle);
                endMoveRows();
            }
        }
    }
    // Presence matters only while offline contacts are hidden, and the text roles only while a
    // filter text is set, so other updates skip the filter.
    const bool filtered = all || anyOf(roles, {IsGroupHeaderRole, IsOpenRole})
        || (!m_ShowOffline && roles.contains(PresenceStateRole))
        || (!m_Filter.isEmpty()
            && anyOf(roles, {DisplayNameRole, FirstNameRole, LastNameRole, ImAddressRole, PhoneNumberRole, TitleRole}));
    if (filtered)
        refilter(handles, first);
    // The rows that show, in runs of neighbours.
    std::vector<int> rows;
    for (int handle : handles) {
        if (m_Rows.isAccepted(handle))
            rows.push_back(m_Rows.row(handle));
    }
    std::sort(rows.begin(), rows.end());
    // Neighbours in the source may lie apart in the view, so the sorted view rows are split up:
    // {3, 4, 8} is announced as 3 to 4 and 8 to 8.
    for (size_t i = 0; i < rows.size();) {
        size_t next = i + 1;
        while (next < rows.size() && rows[next] == rows[next - 1] + 1)
            ++next;
        emit dataChanged(index(rows[i], topLeft.column()), index(rows[next - 1], bottomRight.column()), roles);
        i = next;
    }
}

// Pairs each persistent index of this proxy with one in the source. The source keeps its own up to
// date while it rearranges, which handles cannot do here because rebuild() replaces them.
void ContactGroupSortProxy::sourceLayoutAboutToBeChanged()
{
    emit layoutAboutToBeChanged();
    m_LayoutProxy = persistentIndexList();
    m_LayoutSource.clear();
    m_LayoutSource.reserve(m_LayoutProxy.size());
    for (const QModelIndex& index : qAsConst(m_LayoutProxy))
        m_LayoutSource.append(QPersistentModelIndex(mapToSource(index)));
}

void ContactGroupSortProxy::sourceLayoutChanged()
{
    // The source rearranged its rows in ways it does not tell: every row takes its place again.
    rebuild();
    QModelIndexList to;
    to.reserve(m_LayoutSource.size());
    // A row that no longer shows maps to an invalid index, which invalidates the persistent index
    // that pointed at it.
    for (const QPersistentModelIndex& source : qAsConst(m_LayoutSource))
        to.append(mapFromSource(source));
    changePersistentIndexList(m_LayoutProxy, to);
    m_LayoutProxy.clear();
    m_LayoutSource.clear();
    emit layoutChanged();
}

bool ContactGroupSortProxy::accepts(int sourceRow) const
{
    if (m_Groups) {
        // Read directly: every row of the directory is asked at sign-in.
        const Groups::Row row = m_Groups->rowAt(sourceRow);
        // Headers show even when their group is closed or no member matches the filter. A row with
        // neither member nor group is left out.
        if (!row.member)
            return row.group;
        if (!row.group->isOpen() || (!m_ShowOffline && row.member->presenceState() == PresenceOffline))
            return false;
    } else {
        const QModelIndex index = sourceModel()->index(sourceRow, 0);
        if (index.data(IsGroupHeaderRole).toBool())
            return true;
        // A source that does not answer IsOpenRole gives an invalid value, which counts as open.
        const QVariant open = index.data(IsOpenRole);
        if (open.isValid() && !open.toBool())
            return false;
        if (!m_ShowOffline && index.data(PresenceStateRole).toInt() == PresenceOffline)
            return false;
    }
    // A filter text keeps the contacts that have it in a name, an address, a number or the title.
    if (m_Filter.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0);
    for (int role : {DisplayNameRole, FirstNameRole, LastNameRole, ImAddressRole, PhoneNumberRole, TitleRole}) {
        if (m_Filter.indexIn(index.data(role).toString()) >= 0)
            return true;
    }
    return false;
}

} // namespace Models
} // namespace Orq
