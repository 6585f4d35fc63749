/*
 * Sorts and filters a flat source model of group headers and contacts. Comparisons read a cache
 * with one key per source row; it is filled when a comparison first needs it, then patched as the
 * source announces inserted, removed or changed rows, or dropped when rows move or the model
 * resets. Keys come straight from the rows of a Groups model and through data roles from other
 * models. Filtering is separate: it reads the source's roles itself and does not use the keys. The
 * cache must be right before the base class re-sorts, which fixes the order of several calls here.
 */
#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/ContactGroupSortProxy.h>
#include <Orq/Models/ContactList.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/Roles.h>

#include <QRegExp>

namespace Orq {
namespace Models {

ContactGroupSortProxy::ContactGroupSortProxy(Sessions::SessionManagerBase* /*session*/, QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
}

void ContactGroupSortProxy::setSourceModel(QAbstractItemModel* model)
{
    // Cutting the old model off keeps its later row signals from patching keys that belong to the
    // new one.
    if (QAbstractItemModel* old = sourceModel())
        disconnect(old, nullptr, this, nullptr);
    invalidateKeys();
    // Null for other kinds of model, which sends makeKey down the slower path through index and
    // data().
    m_Groups = qobject_cast<const Groups*>(model);
    // Connected before the base class connects, so the keys are fresh when it re-sorts.
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &ContactGroupSortProxy::insertKeys);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ContactGroupSortProxy::removeKeys);
        connect(model, &QAbstractItemModel::rowsMoved, this, &ContactGroupSortProxy::invalidateKeys);
        connect(model, &QAbstractItemModel::modelReset, this, &ContactGroupSortProxy::invalidateKeys);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ContactGroupSortProxy::invalidateKeys);
        connect(model, &QAbstractItemModel::dataChanged, this, &ContactGroupSortProxy::updateKeys);
    }
    QSortFilterProxyModel::setSourceModel(model);
}

void ContactGroupSortProxy::sort(int column, Qt::SortOrder order)
{
    invalidateKeys();
    QSortFilterProxyModel::sort(column, order);
}

void ContactGroupSortProxy::setShowOffline(bool show)
{
    if (show == m_ShowOffline)
        return;
    m_ShowOffline = show;
    // The flag matters only to filterAcceptsRow, so the order and the cached keys stay as they
    // are.
    invalidateFilter();
    emit showOfflineChanged();
}

void ContactGroupSortProxy::setSortByLastName(bool byLastName)
{
    if (byLastName == m_SortByLastName)
        return;
    m_SortByLastName = byLastName;
    // The key text depends on this flag. The keys go before invalidate() re-sorts, or it would
    // compare the names chosen for the old setting.
    invalidateKeys();
    invalidate();
    emit sortByLastNameChanged();
}

void ContactGroupSortProxy::setCaseInsensitive(bool on)
{
    // Keys hold the names unfolded and lessThan applies the case setting, so they survive this
    // change.
    setSortCaseSensitivity(on ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

ContactGroupSortProxy::Key ContactGroupSortProxy::makeKey(int sourceRow) const
{
    Key key;
    QModelIndex index;
    const Contacts::IContact* member = nullptr;
    const Contacts::IGroup* group = nullptr;
    if (m_Groups) {
        const Groups::Row row = m_Groups->rowAt(sourceRow);
        key.groupOrder = row.groupOrder;
        key.header = row.group && !row.member;
        member = row.member;
        group = row.group;
    } else {
        index = sourceModel()->index(sourceRow, 0);
        key.groupOrder = index.data(GroupOrderRole).toInt();
        key.header = index.data(IsGroupHeaderRole).toBool();
    }
    // Picks the cheapest source the row offers; the index is valid only when the source is not a
    // Groups model.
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
        key.name = text(LastNameRole);
        key.firstName = text(FirstNameRole);
        if (!key.name.isEmpty() || !key.firstName.isEmpty())
            return key;
        key.firstName.clear();
    }
    key.name = text(DisplayNameRole);
    return key;
}

const ContactGroupSortProxy::Key& ContactGroupSortProxy::keyOf(int sourceRow) const
{
    // Valid keys follow the source's rows as they come and go: a sort asks for keys a million times
    // and need not count the source's rows each time.
    if (!m_KeysValid || sourceRow >= m_Keys.size()) {
        // One missing key rebuilds them all, so a single comparison after a change can cost a pass
        // over the whole source.
        const int rows = sourceModel()->rowCount();
        m_Keys.clear();
        m_Keys.reserve(rows);
        for (int row = 0; row < rows; ++row)
            m_Keys.append(makeKey(row));
        m_KeysValid = true;
    }
    return m_Keys.at(sourceRow);
}

void ContactGroupSortProxy::updateKeys(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (!m_KeysValid)
        return;
    static const QVector<int> keyRoles{GroupOrderRole, IsGroupHeaderRole, DisplayNameRole, FirstNameRole, LastNameRole};
    // An empty role list means that anything may have changed; otherwise changes such as presence
    // leave the keys alone.
    if (!roles.isEmpty()
        && std::none_of(roles.cbegin(), roles.cend(), [](int role) { return keyRoles.contains(role); }))
        return;
    if (bottomRight.row() >= m_Keys.size()) {
        invalidateKeys();
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        m_Keys[row] = makeKey(row);
}

// Opens a gap in the cache and fills it. With five keys and rows 2 to 3 inserted, the old key 2
// moves to 4 and only rows 2 and 3 are made anew. While the keys are invalid there is nothing to
// patch, as the next comparison builds them all.
void ContactGroupSortProxy::insertKeys(const QModelIndex& parent, int first, int last)
{
    if (!m_KeysValid || parent.isValid())
        return;
    if (first > m_Keys.size()) {
        invalidateKeys();
        return;
    }
    m_Keys.insert(first, last - first + 1, Key());
    for (int row = first; row <= last; ++row)
        m_Keys[row] = makeKey(row);
}

void ContactGroupSortProxy::removeKeys(const QModelIndex& parent, int first, int last)
{
    if (!m_KeysValid || parent.isValid())
        return;
    if (last >= m_Keys.size()) {
        invalidateKeys();
        return;
    }
    // Later keys slide down with their rows: after removing rows 2 to 3, key 4 becomes key 2 and
    // needs no new text.
    m_Keys.remove(first, last - first + 1);
}

bool ContactGroupSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const Key& a = keyOf(left.row());
    const Key& b = keyOf(right.row());
    // Group order comes first, so a group's rows stay together whatever the names in them.
    if (a.groupOrder != b.groupOrder)
        return a.groupOrder < b.groupOrder;
    if (a.header != b.header)
        return a.header;
    // Without last-name sorting both first names are empty, so the second round finds them equal.
    for (const auto part : {&Key::name, &Key::firstName}) {
        // Many people share a name, and the directory shares its text among them: the same text
        // needs no folding to be found equal.
        if ((a.*part).isSharedWith(b.*part))
            continue;
        const int byName = QString::compare(a.*part, b.*part, sortCaseSensitivity());
        if (byName != 0)
            return byName < 0;
    }
    // Equal names fall back to the source order, so the result does not depend on how the sort
    // runs.
    return left.row() < right.row();
}

bool ContactGroupSortProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (index.data(IsGroupHeaderRole).toBool())
        return true;
    const QVariant open = index.data(IsOpenRole);
    // Hides the members of a closed group. A source that gives no value for this role, such as
    // ContactList, counts as open.
    if (open.isValid() && !open.toBool())
        return false;
    if (!m_ShowOffline && index.data(PresenceStateRole).toInt() == PresenceOffline)
        return false;
    // A filter text keeps the contacts that have it in a name, an address, a number or the title.
    const QRegExp filter = filterRegExp();
    if (filter.isEmpty())
        return true;
    for (int role : {DisplayNameRole, FirstNameRole, LastNameRole, ImAddressRole, PhoneNumberRole, TitleRole}) {
        if (filter.indexIn(index.data(role).toString()) >= 0)
            return true;
    }
    return false;
}

} // namespace Models
} // namespace Orq
