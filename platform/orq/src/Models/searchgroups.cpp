/*
 * Joins several search result models into one list, putting a header row above each model's
 * results that can fold them away. addSearchModel() gives every section two neighbouring parts,
 * header and results, so halving a part number yields its section: parts 6 and 7 belong to section
 * 3. Sections are hidden and shown again but not deleted, which keeps section numbers valid in the
 * connected lambdas. Each section stores an online flag per result row and their sum; the
 * source... methods adjust both as a result model changes and then announce the header.
 */
#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/ContactList.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/SearchGroups.h>

#include <algorithm>

namespace Orq {
namespace Models {

SearchGroups::SearchGroups(const Configuration::Config* /*config*/, QObject* parent)
    : ConcatenatedList(parent)
{
}

Utils::SharedPointer<Contacts::IGroup> SearchGroups::addSearchModel(QAbstractItemModel* model)
{
    auto* group = new Contacts::IGroup(-1, QString(), this);
    const int section = m_Sections.size();
    // The section goes in before its parts, because data() and the source... methods look it up by
    // part number. It starts out shown, with no online flags.
    m_Sections.append({group, {}, 0, true});
    insertOwnPart(headerPart(section), 1);
    // Without a model an empty part still takes the results' slot, so that two parts per section
    // holds for the sections that follow.
    if (model)
        insertSourcePart(resultPart(section), model, group->isOpen());
    else
        insertOwnPart(resultPart(section), 0);
    // Counts the rows the model already holds; later changes are counted as they come.
    recount(section);

    connect(group, &Contacts::IGroup::isOpenChanged, this, [this, section, group] {
        // Opening the group of a hidden section must not bring its results into view, so both
        // conditions have to hold.
        setPartShown(resultPart(section), m_Sections.at(section).shown && group->isOpen());
        headerChanged(section, {IsOpenRole});
    });
    connect(group, &Contacts::IGroup::nameChanged, this, [this, section] {
        headerChanged(section, {DisplayNameRole, GroupNameRole});
        // Result rows answer GroupNameRole as well, so a new name concerns them and not just the
        // header.
        partDataChanged(resultPart(section), 0, partRows(resultPart(section)) - 1, {GroupNameRole});
    });
    return group;
}

int SearchGroups::sectionOf(const Contacts::IGroup* group) const
{
    for (int section = 0; section < m_Sections.size(); ++section) {
        if (m_Sections.at(section).group == group)
            return section;
    }
    return -1;
}

bool SearchGroups::hasGroup(const Contacts::IGroup* group) const
{
    const int section = group ? sectionOf(group) : -1;
    return section >= 0 && m_Sections.at(section).shown;
}

// Accepts the -1 of sectionOf() and does nothing then, which lets addGroup() and removeGroup()
// pass unknown or null groups straight on.
void SearchGroups::showSection(int section, bool shown)
{
    if (section < 0 || m_Sections.at(section).shown == shown)
        return;
    m_Sections[section].shown = shown;
    setPartShown(headerPart(section), shown);
    // A group that was folded when hidden comes back folded: its header returns without the
    // results.
    setPartShown(resultPart(section), shown && m_Sections.at(section).group->isOpen());
}

void SearchGroups::addGroup(Contacts::IGroup* group)
{
    showSection(group ? sectionOf(group) : -1, true);
}

void SearchGroups::removeGroup(Contacts::IGroup* group)
{
    showSection(group ? sectionOf(group) : -1, false);
}

// Roles about the group get the same answer on a header and on its result rows. For the rest, the
// header is served by ContactList and a result row by its own source model.
QVariant SearchGroups::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Location location = locate(index.row());
    if (location.part < 0)
        return {};
    const int section = location.part / 2;
    const Contacts::IGroup* group = m_Sections.at(section).group;
    switch (role) {
    case GroupRole:
        return QVariant::fromValue(static_cast<QObject*>(const_cast<Contacts::IGroup*>(group)));
    case GroupNameRole:
        return group->name();
    case IsOpenRole:
        return group->isOpen();
    case GroupOrderRole:
        // Sections are only ever appended: the index is fixed for a section's life.
        return section;
    case MemberCountRole:
        return partRows(resultPart(section));
    case OnlineCountRole:
        return m_Sections.at(section).onlineCount;
    default:
        break;
    }
    if (location.part == headerPart(section))
        return ContactList::groupHeaderData(group, role);
    return sourceIndex(location).data(role);
}

QHash<int, QByteArray> SearchGroups::roleNames() const
{
    return ContactList::contactRoleNames();
}

bool SearchGroups::isOnline(int part, int row) const
{
    const QAbstractItemModel* results = partSource(part);
    return results && isOnlineState(results->index(row, 0).data(PresenceStateRole).toInt());
}

// Rebuilds flags and sum from the model, for when single changes can't be followed.
void SearchGroups::recount(int section)
{
    Section& counted = m_Sections[section];
    const int rows = partRows(resultPart(section));
    counted.online.resize(rows);
    counted.onlineCount = 0;
    for (int row = 0; row < rows; ++row) {
        counted.online[row] = isOnline(resultPart(section), row);
        counted.onlineCount += counted.online.at(row) ? 1 : 0;
    }
}

void SearchGroups::headerChanged(int section, const QVector<int>& roles)
{
    partDataChanged(headerPart(section), 0, 0, roles);
}

void SearchGroups::sourceRowsInserted(int part, int first, int last)
{
    Section& section = m_Sections[part / 2];
    // Opens a gap of offline flags, so flags further down stay with their rows: for rows 2 to 4,
    // three flags are inserted at 2 and then filled from the model.
    section.online.insert(first, last - first + 1, false);
    for (int row = first; row <= last; ++row) {
        section.online[row] = isOnline(part, row);
        section.onlineCount += section.online.at(row) ? 1 : 0;
    }
    headerChanged(part / 2, {MemberCountRole, OnlineCountRole});
}

void SearchGroups::sourceRowsRemoved(int part, int first, int last)
{
    Section& section = m_Sections[part / 2];
    // The stored flags tell how many of the removed rows were online, so the model need not be
    // asked about them. They must be counted before they are dropped.
    section.onlineCount -= int(std::count(section.online.cbegin() + first, section.online.cbegin() + last + 1, true));
    section.online.remove(first, last - first + 1);
    headerChanged(part / 2, {MemberCountRole, OnlineCountRole});
}

void SearchGroups::sourceRowsRearranged(int part)
{
    recount(part / 2);
    headerChanged(part / 2, {MemberCountRole, OnlineCountRole});
}

void SearchGroups::sourceDataChanged(int part, int first, int last, const QVector<int>& roles)
{
    // An empty role list means that any role may have changed, so it counts as a presence change.
    if (!roles.isEmpty() && !roles.contains(PresenceStateRole))
        return;
    Section& section = m_Sections[part / 2];
    const int before = section.onlineCount;
    for (int row = first; row <= last && row < section.online.size(); ++row) {
        const bool online = isOnline(part, row);
        // Adds 1 for a row coming online, -1 for one going offline and 0 otherwise. If one row
        // comes and another goes, the sum is unchanged and the header is not announced.
        section.onlineCount += int(online) - int(section.online.at(row));
        section.online[row] = online;
    }
    if (section.onlineCount != before)
        headerChanged(part / 2, {OnlineCountRole});
}

} // namespace Models
} // namespace Orq
