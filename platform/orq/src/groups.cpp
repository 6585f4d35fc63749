/*
 * Flattens contact groups into one list: each section takes a header row followed by one row per
 * member, and contacts in no group go into a last section that exists only while it has members.
 * Signals from the contact store reach the on... slots, which change m_Sections through the insert
 * and remove helpers. Those helpers wrap each change in the row notifications views need and call
 * recomputeOffsets(), which keeps offsets and m_RowCount right and marks the id-to-rows map stale.
 * A contact in several groups has several rows.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/ContactList.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/Roles.h>

#include <algorithm>

namespace Orq {
namespace Models {

namespace {

int countOnline(const QVector<Contacts::IContact*>& members)
{
    return int(std::count_if(members.cbegin(), members.cend(),
        [](const Contacts::IContact* c) { return isOnlineState(c->presenceState()); }));
}

} // namespace

Groups::Groups(Contacts::Contacts* contacts, QObject* parent)
    : QAbstractListModel(parent)
    , m_Contacts(contacts)
{
    rebuild();
    connect(contacts, &Contacts::Contacts::groupAdded, this, &Groups::onGroupAdded);
    connect(contacts, &Contacts::Contacts::groupRemoved, this, &Groups::onGroupRemoved);
    connect(contacts, &Contacts::Contacts::contactAdded, this, &Groups::onContactAdded);
    connect(contacts, &Contacts::Contacts::contactAddedToGroup, this, &Groups::onContactAddedToGroup);
    connect(contacts, &Contacts::Contacts::contactRemoved, this, &Groups::onContactRemoved);
    connect(contacts, &Contacts::Contacts::contactChanged, this, &Groups::onContactChanged);
}

int Groups::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_RowCount;
}

QVariant Groups::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int s = sectionOfRow(index.row());
    if (s < 0)
        return {};
    const Section& section = m_Sections.at(s);
    // The header gives -1 and members count from 0: with offset 3, row 3 is the header and row 5
    // is member 1.
    const int member = index.row() - section.offset - 1;
    // These roles describe the section and are answered alike for its header and its members;
    // other roles depend on the kind of row.
    switch (role) {
    case GroupRole:
        return QVariant::fromValue(static_cast<QObject*>(section.group));
    case GroupNameRole:
        return section.group->name();
    case IsOpenRole:
        return section.group->isOpen();
    case GroupOrderRole:
        return section.offset;
    case MemberCountRole:
        return section.members.size();
    case OnlineCountRole:
        return section.online;
    default:
        break;
    }
    if (member >= 0)
        return ContactList::contactData(section.members.at(member), role);
    return ContactList::groupHeaderData(section.group, role);
}

QHash<int, QByteArray> Groups::roleNames() const
{
    return ContactList::contactRoleNames();
}

Contacts::IGroup* Groups::groupAt(int row) const
{
    // The range check is needed because sectionOfRow() would place a row past the end in the last
    // section.
    const int s = row >= 0 && row < m_RowCount ? sectionOfRow(row) : -1;
    return s < 0 ? nullptr : m_Sections.at(s).group;
}

Contacts::IContact* Groups::contactAt(int row) const
{
    const int s = row >= 0 && row < m_RowCount ? sectionOfRow(row) : -1;
    if (s < 0)
        return nullptr;
    const int member = row - m_Sections.at(s).offset - 1;
    return member >= 0 ? m_Sections.at(s).members.at(member) : nullptr;
}

// Sends no model reset, so it suits only the constructor, before a view can be attached. Offsets
// start as 0 and are filled in at the end.
void Groups::rebuild()
{
    m_Sections.clear();
    for (Contacts::IGroup* group : m_Contacts->groups()) {
        const QVector<Contacts::IContact*> members = m_Contacts->members(group);
        m_Sections.append({group, members, 0, countOnline(members)});
        watchGroup(group);
    }
    const QVector<Contacts::IContact*> ungrouped = m_Contacts->ungrouped();
    if (!ungrouped.isEmpty())
        m_Sections.append({otherGroup(), ungrouped, 0, countOnline(ungrouped)});
    recomputeOffsets(0);
}

// Sections before fromSection must already be right, as the count goes on from the one just before
// it. Sections of 2 and 3 members get offsets 0 and 3 and a row count of 7. Passing the number of
// sections is valid: the loop is skipped and only the total is renewed.
void Groups::recomputeOffsets(int fromSection)
{
    int row = fromSection > 0
        ? m_Sections.at(fromSection - 1).offset + 1 + m_Sections.at(fromSection - 1).members.size()
        : 0;
    for (int s = fromSection; s < m_Sections.size(); ++s) {
        m_Sections[s].offset = row;
        row += 1 + m_Sections.at(s).members.size();
    }
    m_RowCount = row;
    m_RowMapDirty = true;
}

// The binary search relies on rising offsets, which hold because even an empty section takes a
// header row. With offsets 0 and 3, row 2 finds section 1 as the first one beyond it and returns
// 0.
int Groups::sectionOfRow(int row) const
{
    // The last section whose header is at or above row.
    auto it = std::upper_bound(
        m_Sections.cbegin(), m_Sections.cend(), row, [](int r, const Section& section) { return r < section.offset; });
    return it == m_Sections.cbegin() ? -1 : int(it - m_Sections.cbegin()) - 1;
}

int Groups::sectionOf(const Contacts::IGroup* group) const
{
    for (int s = 0; s < m_Sections.size(); ++s) {
        if (m_Sections.at(s).group == group)
            return s;
    }
    return -1;
}

// Rebuilds the map from contact id to rows only when it is asked for after a structural change, so
// a run of inserts costs one rebuild.
void Groups::ensureRowMap() const
{
    if (!m_RowMapDirty)
        return;
    m_RowsById.clear();
    m_RowsById.reserve(m_RowCount);
    for (const Section& section : m_Sections) {
        for (int m = 0; m < section.members.size(); ++m)
            m_RowsById[section.members.at(m)->getId()].append(section.offset + 1 + m);
    }
    m_RowMapDirty = false;
}

void Groups::watchGroup(Contacts::IGroup* group)
{
    connect(group, &Contacts::IGroup::nameChanged, this, [this, group] {
        // The section is looked up when the signal arrives, since its position may have moved
        // after the connection was made.
        const int s = sectionOf(group);
        if (s < 0)
            return;
        const Section& section = m_Sections.at(s);
        emit dataChanged(index(section.offset), index(section.offset), {DisplayNameRole, GroupNameRole});
        // Without members the range would run backwards, from offset + 1 to offset.
        if (!section.members.isEmpty())
            emit dataChanged(
                index(section.offset + 1), index(section.offset + section.members.size()), {GroupNameRole});
    });
    connect(group, &Contacts::IGroup::isOpenChanged, this, [this, group] {
        const int s = sectionOf(group);
        if (s < 0)
            return;
        const Section& section = m_Sections.at(s);
        emit dataChanged(index(section.offset), index(section.offset + section.members.size()), {IsOpenRole});
    });
}

Contacts::IGroup* Groups::otherGroup()
{
    // The group is created once and kept when its section goes away, so watchGroup() connects it a
    // single time.
    if (!m_OtherGroup) {
        m_OtherGroup = new Contacts::IGroup(0, tr("Other Contacts"), this);
        watchGroup(m_OtherGroup);
    }
    return m_OtherGroup;
}

int Groups::otherSection() const
{
    return m_OtherGroup ? sectionOf(m_OtherGroup) : -1;
}

void Groups::insertSection(int position, Contacts::IGroup* group, const QVector<Contacts::IContact*>& members)
{
    const int first = position < m_Sections.size() ? m_Sections.at(position).offset : m_RowCount;
    // The last row is inclusive: a header and 3 members inserted at row 4 take rows 4 to 7.
    beginInsertRows(QModelIndex(), first, first + members.size());
    m_Sections.insert(position, {group, members, first, countOnline(members)});
    recomputeOffsets(position);
    endInsertRows();
}

void Groups::removeSection(int s)
{
    const Section& section = m_Sections.at(s);
    beginRemoveRows(QModelIndex(), section.offset, section.offset + section.members.size());
    m_Sections.remove(s);
    recomputeOffsets(s);
    endRemoveRows();
}

void Groups::insertMember(int s, Contacts::IContact* contact)
{
    Section& section = m_Sections[s];
    const int row = section.offset + 1 + section.members.size();
    beginInsertRows(QModelIndex(), row, row);
    m_Sections[s].members.append(contact);
    // The section's own header does not move, so only later offsets need renewing.
    recomputeOffsets(s + 1);
    endInsertRows();
    QVector<int> roles{MemberCountRole};
    if (isOnlineState(contact->presenceState())) {
        ++m_Sections[s].online;
        roles << OnlineCountRole;
    }
    headerChanged(s, roles);
}

void Groups::removeMember(int s, int memberIndex)
{
    const int row = m_Sections.at(s).offset + 1 + memberIndex;
    beginRemoveRows(QModelIndex(), row, row);
    // The contact is kept from takeAt() because its state is still needed for the online count, so
    // it must not be deleted before this returns.
    Contacts::IContact* contact = m_Sections[s].members.takeAt(memberIndex);
    recomputeOffsets(s + 1);
    endRemoveRows();
    QVector<int> roles{MemberCountRole};
    if (isOnlineState(contact->presenceState())) {
        --m_Sections[s].online;
        roles << OnlineCountRole;
    }
    headerChanged(s, roles);
}

void Groups::headerChanged(int s, const QVector<int>& roles)
{
    const QModelIndex header = index(m_Sections.at(s).offset);
    emit dataChanged(header, header, roles);
}

void Groups::onGroupAdded(Contacts::IGroup* group)
{
    const int other = otherSection();
    // A new group goes in front of the ungrouped section, which has to stay last.
    insertSection(other >= 0 ? other : m_Sections.size(), group, m_Contacts->members(group));
    watchGroup(group);
}

void Groups::onGroupRemoved(Contacts::IGroup* group)
{
    const int s = sectionOf(group);
    if (s < 0)
        return;
    // Copied because removeSection() destroys the section that holds the list.
    const QVector<Contacts::IContact*> members = m_Sections.at(s).members;
    removeSection(s);
    disconnect(group, nullptr, this, nullptr);
    for (Contacts::IContact* contact : members) {
        // Relies on the store having dropped the group already; contacts now in no group move to
        // the ungrouped section.
        if (m_Contacts->groupsOf(contact).isEmpty())
            onContactAdded(contact);
    }
}

void Groups::onContactAdded(Contacts::IContact* contact)
{
    const QVector<Contacts::IGroup*> groups = m_Contacts->groupsOf(contact);
    if (groups.isEmpty()) {
        const int other = otherSection();
        if (other < 0)
            insertSection(m_Sections.size(), otherGroup(), {contact});
        else
            insertMember(other, contact);
        return;
    }
    for (Contacts::IGroup* group : groups) {
        const int s = sectionOf(group);
        // A group without a section yet is skipped; onGroupAdded() later reads its members from
        // the store.
        if (s >= 0)
            insertMember(s, contact);
    }
}

void Groups::onContactAddedToGroup(Contacts::IContact* contact, Contacts::IGroup* group)
{
    const int other = otherSection();
    if (other >= 0) {
        const int m = m_Sections.at(other).members.indexOf(contact);
        if (m >= 0) {
            // Taking the last member removes the whole section, so no bare header for ungrouped
            // contacts stays behind.
            if (m_Sections.at(other).members.size() == 1)
                removeSection(other);
            else
                removeMember(other, m);
        }
    }
    const int s = sectionOf(group);
    if (s >= 0)
        insertMember(s, contact);
}

void Groups::onContactRemoved(int id)
{
    ensureRowMap();
    QVector<int> rows = m_RowsById.value(id);
    // Rows are removed from the bottom up so that those still to come stay valid: with rows 2 and
    // 6, removing 2 first would shift 6 to 5.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) {
        const int s = sectionOfRow(row);
        if (s == otherSection() && m_Sections.at(s).members.size() == 1)
            removeSection(s);
        else
            removeMember(s, row - m_Sections.at(s).offset - 1);
    }
}

void Groups::onContactChanged(Contacts::IContact* contact, const QVector<int>& roles)
{
    ensureRowMap();
    const auto it = m_RowsById.constFind(contact->getId());
    if (it == m_RowsById.cend())
        return;
    // A copy, because slots reached by dataChanged could alter the model and rebuild the map
    // during the loop.
    const QVector<int> rows = it.value();
    const bool presence = roles.contains(PresenceStateRole);
    for (int row : rows) {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed, roles);
        if (!presence)
            continue;
        const int s = sectionOfRow(row);
        // The signal does not carry the previous state, so the section is counted afresh instead
        // of adjusted by one.
        const int online = countOnline(m_Sections.at(s).members);
        if (online != m_Sections.at(s).online) {
            m_Sections[s].online = online;
            headerChanged(s, {OnlineCountRole});
        }
    }
}

} // namespace Models
} // namespace Orq
