/*
 * Shows the contacts as one flat list of sections, each a header row followed by its member rows,
 * where section s is part s of the ConcatenatedList base. The made-up favourites section stands
 * first and the made-up section of ungrouped contacts last; each exists only while it has members,
 * whereas a real group keeps its header when empty. The constructor builds the list from the
 * store, then the store's signals change rows or sections in place. m_SectionOf finds a group's
 * section, and m_CountedOnline holds the ids that the online counts include.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/ContactList.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/Roles.h>

#include <algorithm>
#include <limits>

namespace Orq {
namespace Models {

namespace {

// "Other Contacts" sorts after every group, the favourites before every group.
const int KOtherOrder = std::numeric_limits<int>::max();
const int KFavoritesOrder = std::numeric_limits<int>::min();

} // namespace

Groups::Groups(Contacts::Contacts* contacts, QObject* parent)
    : ConcatenatedList(parent)
    , m_Contacts(contacts)
{
    rebuild();
    connect(contacts, &Contacts::Contacts::groupAdded, this, &Groups::onGroupAdded);
    connect(contacts, &Contacts::Contacts::groupRemoved, this, &Groups::onGroupRemoved);
    connect(contacts, &Contacts::Contacts::contactAdded, this, &Groups::onContactAdded);
    connect(contacts, &Contacts::Contacts::contactAddedToGroup, this, &Groups::onContactAddedToGroup);
    connect(contacts, &Contacts::Contacts::contactRemoved, this, &Groups::onContactRemoved);
    connect(contacts, &Contacts::Contacts::contactIdChanged, this, &Groups::onContactIdChanged);
    connect(contacts, &Contacts::Contacts::contactChanged, this, &Groups::onContactChanged);
    connect(contacts, &Contacts::Contacts::groupsReordered, this, &Groups::onGroupsReordered);
    connect(contacts, &Contacts::Contacts::contactRemovedFromGroup, this, &Groups::onContactRemovedFromGroup);
}

// The group roles answer alike for a header and its members, so a member row also carries its
// group's name, order and counts. Other roles depend on the row: location.row 0 is the header,
// giving member -1, and location.row 3 is members.at(2).
QVariant Groups::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Location location = locate(index.row());
    if (location.part < 0)
        return {};
    const Section& section = m_Sections.at(location.part);
    const int member = location.row - 1;
    switch (role) {
    case GroupRole:
        return QVariant::fromValue(static_cast<QObject*>(section.group));
    case GroupNameRole:
        return section.group->name();
    case IsOpenRole:
        return section.group->isOpen();
    case GroupOrderRole:
        return section.order;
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
    const int s = locate(row).part;
    return s < 0 ? nullptr : m_Sections.at(s).group;
}

// Gives null both for a header row and for a row outside the list; groupAt() tells the two apart,
// as it finds a group for the header.
Contacts::IContact* Groups::contactAt(int row) const
{
    const Location location = locate(row);
    if (location.part < 0 || location.row == 0)
        return nullptr;
    return m_Sections.at(location.part).members.at(location.row - 1);
}

Groups::Row Groups::rowAt(int row) const
{
    const Location location = locate(row);
    if (location.part < 0)
        return {};
    const Section& section = m_Sections.at(location.part);
    return {section.order, section.group, location.row == 0 ? nullptr : section.members.at(location.row - 1)};
}

// Keeps contacts in slots that stay put when another one leaves: a taken slot turns null and drops
// out of m_Used, so a row is the rank of a slot among the used ones. With slots 0 to 3 and slot 1
// taken, the contact in slot 3 is at row 2. m_ById, sorted by id, leads from an id to its slot by
// binary search.
Groups::Members::Members(const QVector<Contacts::IContact*>& members)
    : m_Slots(members)
{
    m_Used.assign(std::vector<bool>(size_t(members.size()), true));
    m_ById.reserve(size_t(members.size()));
    for (int m = 0; m < members.size(); ++m)
        m_ById.push_back({members.at(m)->getId(), m});
    // Members are in id order already, but for those who joined the group later.
    std::sort(m_ById.begin(), m_ById.end(), [](const Slot& a, const Slot& b) { return a.id < b.id; });
}

std::vector<Groups::Members::Slot>::const_iterator Groups::Members::find(int id) const
{
    const auto slot
        = std::lower_bound(m_ById.cbegin(), m_ById.cend(), id, [](const Slot& slot, int id) { return slot.id < id; });
    return slot != m_ById.cend() && slot->id == id ? slot : m_ById.cend();
}

int Groups::Members::rowOf(int id) const
{
    const auto slot = find(id);
    return slot == m_ById.cend() ? -1 : m_Used.rank(slot->slot);
}

// The newcomer takes a fresh slot at the end, and so the last row, whatever its id; only m_ById is
// kept sorted.
void Groups::Members::append(Contacts::IContact* contact)
{
    const int slot = m_Slots.size();
    m_Slots.append(contact);
    m_Used.insert(slot);
    const int id = contact->getId();
    m_ById.insert(
        std::lower_bound(m_ById.begin(), m_ById.end(), id, [](const Slot& slot, int id) { return slot.id < id; }),
        {id, slot});
}

// The row must exist, since select() answers -1 for others and that is no slot. Slots behind the
// taken one do not move, so their entries in m_ById hold until compact() renumbers them.
Contacts::IContact* Groups::Members::takeAt(int row)
{
    const int slot = m_Used.select(row);
    Contacts::IContact* contact = m_Slots.at(slot);
    m_Slots[slot] = nullptr;
    m_Used.remove(slot);
    const auto entry = find(contact->getId());
    if (entry != m_ById.cend())
        m_ById.erase(entry);
    compact();
    return contact;
}

QVector<Contacts::IContact*> Groups::Members::toVector() const
{
    QVector<Contacts::IContact*> members;
    members.reserve(size());
    for (Contacts::IContact* contact : m_Slots) {
        if (contact)
            members.append(contact);
    }
    return members;
}

// Drops the null slots once they outnumber the contacts by 64 or more, which spreads the cost of
// copying over many removals: 100 contacts are compacted when the slots reach 264.
void Groups::Members::compact()
{
    if (m_Slots.size() < 2 * size() + 64)
        return;
    // rank() turns an old slot into its number after packing, so this must run while m_Used still
    // describes the old slots.
    for (Slot& entry : m_ById)
        entry.slot = m_Used.rank(entry.slot);
    m_Slots = toVector();
    m_Used.assign(std::vector<bool>(size_t(m_Slots.size()), true));
}

// Asks what the counts include, not what the contact's presence is now: the presence may have
// changed already while the section counts still hold the old state.
bool Groups::countsOnline(const Contacts::IContact* contact) const
{
    return m_CountedOnline.contains(contact->getId());
}

// Counts through countsOnline(), so m_CountedOnline must know the members first; rebuild()
// therefore gathers the online ids of all contacts before it makes a section.
Groups::Section Groups::makeSection(Contacts::IGroup* group, const QVector<Contacts::IContact*>& members, int order)
{
    Section section{group, Members(members), 0, order};
    for (const Contacts::IContact* member : members) {
        if (countsOnline(member))
            ++section.online;
    }
    return section;
}

void Groups::rebuild()
{
    m_Sections.clear();
    m_CountedOnline.clear();
    QVector<Contacts::IContact*> favorites;
    for (Contacts::IContact* contact : m_Contacts->contacts()) {
        if (isOnlineState(contact->presenceState()))
            m_CountedOnline.set(contact->getId(), true);
        if (contact->isFavorite())
            favorites.append(contact);
    }
    if (!favorites.isEmpty()) {
        // Members stay in id order, as in every section.
        std::sort(favorites.begin(), favorites.end(),
            [](const Contacts::IContact* a, const Contacts::IContact* b) { return a->getId() < b->getId(); });
        m_Sections.append(makeSection(favoritesGroup(), favorites, KFavoritesOrder));
    }
    for (Contacts::IGroup* group : m_Contacts->groups()) {
        m_Sections.append(makeSection(group, m_Contacts->members(group), m_NextOrder++));
        watchGroup(group);
    }
    const QVector<Contacts::IContact*> ungrouped = m_Contacts->ungrouped();
    if (!ungrouped.isEmpty())
        m_Sections.append(makeSection(otherGroup(), ungrouped, KOtherOrder));
    reindexSections(0);
    // Made before any view watches: the parts need no announcement.
    for (int s = 0; s < m_Sections.size(); ++s)
        insertOwnPart(s, 1 + m_Sections.at(s).members.size());
}

// Must follow an insertion or removal in m_Sections, starting at the first position that shifted;
// the entries of earlier sections still hold.
void Groups::reindexSections(int fromSection)
{
    for (int s = fromSection; s < m_Sections.size(); ++s)
        m_SectionOf.insert(m_Sections.at(s).group, s);
}

int Groups::sectionOf(const Contacts::IGroup* group) const
{
    return m_SectionOf.value(group, -1);
}

// The lambdas keep the group, not its section number, since sections shift as others come and go;
// a group without a section is passed over. With this as context, onGroupRemoved() can drop both
// connections in one disconnect().
void Groups::watchGroup(Contacts::IGroup* group)
{
    connect(group, &Contacts::IGroup::nameChanged, this, [this, group] {
        const int s = sectionOf(group);
        if (s < 0)
            return;
        partDataChanged(s, 0, 0, {DisplayNameRole, GroupNameRole});
        partDataChanged(s, 1, m_Sections.at(s).members.size(), {GroupNameRole});
    });
    connect(group, &Contacts::IGroup::isOpenChanged, this, [this, group] {
        const int s = sectionOf(group);
        if (s < 0)
            return;
        partDataChanged(s, 0, m_Sections.at(s).members.size(), {IsOpenRole});
    });
}

// Made on first use and then kept, even while its section is gone, so that watchGroup() connects
// it just once.
Contacts::IGroup* Groups::otherGroup()
{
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

Contacts::IGroup* Groups::favoritesGroup()
{
    if (!m_FavoritesGroup) {
        m_FavoritesGroup = new Contacts::IGroup(KFavoritesGroupId, tr("Favorites"), this);
        watchGroup(m_FavoritesGroup);
    }
    return m_FavoritesGroup;
}

int Groups::favoritesSection() const
{
    return m_FavoritesGroup ? sectionOf(m_FavoritesGroup) : -1;
}

bool Groups::isMadeUp(int section) const
{
    return section == otherSection() || section == favoritesSection();
}

void Groups::addFavorite(Contacts::IContact* contact)
{
    const int s = favoritesSection();
    if (s < 0)
        insertSection(0, makeSection(favoritesGroup(), {contact}, KFavoritesOrder));
    else
        insertMember(s, contact);
}

void Groups::removeFavorite(const Contacts::IContact* contact)
{
    const int s = favoritesSection();
    const int member = s < 0 ? -1 : memberOf(m_Sections.at(s), contact->getId());
    if (member < 0)
        return;
    if (m_Sections.at(s).members.size() == 1)
        removeSection(s);
    else
        removeMember(s, member);
}

// A group the store names counts only if its section holds the contact, so onContactChanged() can
// use memberOf() on the result without testing for -1.
QVector<int> Groups::sectionsOf(const Contacts::IContact* contact) const
{
    QVector<int> sections;
    const int id = contact->getId();
    for (const Contacts::IGroup* group : m_Contacts->groupsOf(contact)) {
        const int s = sectionOf(group);
        if (s >= 0 && memberOf(m_Sections.at(s), id) >= 0)
            sections.append(s);
    }
    for (const int madeUp : {otherSection(), favoritesSection()}) {
        if (madeUp >= 0 && memberOf(m_Sections.at(madeUp), id) >= 0)
            sections.append(madeUp);
    }
    return sections;
}

void Groups::insertSection(int position, Section section)
{
    const int rows = 1 + section.members.size();
    insertOwnPart(position, rows, true, [&] {
        m_Sections.insert(position, std::move(section));
        reindexSections(position);
    });
}

void Groups::removeSection(int s)
{
    removePart(s, [this, s] {
        // The map entry goes first, while m_Sections.at(s) is still the section being removed.
        m_SectionOf.remove(m_Sections.at(s).group);
        m_Sections.remove(s);
        reindexSections(s);
    });
}

// Passes over a contact already listed, which onContactAdded() relies on when it is called for a
// contact that is still among the favourites.
void Groups::insertMember(int s, Contacts::IContact* contact)
{
    if (memberOf(m_Sections.at(s), contact->getId()) >= 0)
        return;
    // Row 0 is the header, so with 3 members the newcomer goes to row 4, matching append(), which
    // puts it last.
    const int row = 1 + m_Sections.at(s).members.size();
    beginInsertPartRows(s, row, row);
    m_Sections[s].members.append(contact);
    endInsertPartRows();
    QVector<int> roles{MemberCountRole};
    if (countsOnline(contact)) {
        ++m_Sections[s].online;
        roles << OnlineCountRole;
    }
    headerChanged(s, roles);
}

void Groups::removeMember(int s, int memberIndex)
{
    beginRemovePartRows(s, 1 + memberIndex, 1 + memberIndex);
    Contacts::IContact* contact = m_Sections[s].members.takeAt(memberIndex);
    endRemovePartRows();
    QVector<int> roles{MemberCountRole};
    if (countsOnline(contact)) {
        --m_Sections[s].online;
        roles << OnlineCountRole;
    }
    headerChanged(s, roles);
}

void Groups::headerChanged(int s, const QVector<int>& roles)
{
    partDataChanged(s, 0, 0, roles);
}

// The new group goes in front of the ungrouped section: with favourites, two groups and the
// ungrouped, otherSection() is 3, so the new group takes 3 and the ungrouped section moves to 4.
void Groups::onGroupAdded(Contacts::IGroup* group)
{
    const int other = otherSection();
    insertSection(
        other >= 0 ? other : m_Sections.size(), makeSection(group, m_Contacts->members(group), m_NextOrder++));
    watchGroup(group);
}

// A group's order changes only when the user moves it; its rows then carry the new key.
void Groups::onGroupsReordered()
{
    const QList<Contacts::IGroup*> groups = m_Contacts->groups();
    // Sections stay where they are and only their keys change. The made-up groups are not among
    // the store's, so indexOf() gives -1 and they keep their extreme keys.
    for (int s = 0; s < m_Sections.size(); ++s) {
        const int order = groups.indexOf(m_Sections.at(s).group);
        if (order < 0 || order == m_Sections.at(s).order)
            continue;
        m_Sections[s].order = order;
        partDataChanged(s, 0, m_Sections.at(s).members.size(), {GroupOrderRole});
    }
    // The keys now run from 0 to the number of groups less one, so the next new group must get at
    // least that number: after ordering 3 groups, 3 or more.
    m_NextOrder = qMax(m_NextOrder, groups.size());
}

void Groups::onGroupRemoved(Contacts::IGroup* group)
{
    const int s = sectionOf(group);
    if (s < 0)
        return;
    // Copied before the section goes, as the loop below still needs the members.
    const QVector<Contacts::IContact*> members = m_Sections.at(s).members.toVector();
    removeSection(s);
    disconnect(group, nullptr, this, nullptr);
    for (Contacts::IContact* contact : members) {
        if (m_Contacts->groupsOf(contact).isEmpty())
            onContactAdded(contact);
    }
}

void Groups::onContactAdded(Contacts::IContact* contact)
{
    // Noted before any insertion, because makeSection() and insertMember() count the contact by
    // it.
    if (isOnlineState(contact->presenceState()))
        m_CountedOnline.set(contact->getId(), true);
    if (contact->isFavorite())
        addFavorite(contact);
    const QVector<Contacts::IGroup*> groups = m_Contacts->groupsOf(contact);
    if (groups.isEmpty()) {
        const int other = otherSection();
        if (other < 0)
            insertSection(m_Sections.size(), makeSection(otherGroup(), {contact}, KOtherOrder));
        else
            insertMember(other, contact);
        return;
    }
    for (Contacts::IGroup* group : groups) {
        const int s = sectionOf(group);
        if (s >= 0)
            insertMember(s, contact);
    }
}

// Leaving the ungrouped section comes first; it may remove that whole section, so the group's
// section is looked up only afterwards.
void Groups::onContactAddedToGroup(Contacts::IContact* contact, Contacts::IGroup* group)
{
    const int other = otherSection();
    if (other >= 0) {
        const int m = memberOf(m_Sections.at(other), contact->getId());
        if (m >= 0) {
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

void Groups::onContactRemovedFromGroup(Contacts::IContact* contact, Contacts::IGroup* group)
{
    const int s = sectionOf(group);
    const int member = s < 0 ? -1 : memberOf(m_Sections.at(s), contact->getId());
    if (member >= 0)
        removeMember(s, member);
    // Out of its last group, the contact joins those outside any.
    if (m_Contacts->groupsOf(contact).isEmpty())
        onContactAdded(contact);
}

void Groups::onContactRemoved(int id)
{
    // The store has forgotten the contact's groups already: look in every section, last first so
    // that a section that goes moves none still to be looked at.
    for (int s = m_Sections.size() - 1; s >= 0; --s) {
        const int member = memberOf(m_Sections.at(s), id);
        if (member < 0)
            continue;
        if (isMadeUp(s) && m_Sections.at(s).members.size() == 1)
            removeSection(s);
        else
            removeMember(s, member);
    }
    // Cleared last, since removeMember() above still reads it to lower the online counts.
    m_CountedOnline.set(id, false);
}

// The sections keep their members in id order: the contact leaves under its old id and comes back
// under the new one.
void Groups::onContactIdChanged(Contacts::IContact* contact, int oldId)
{
    onContactRemoved(oldId);
    onContactAdded(contact);
}

// Rows are refreshed and counts adjusted before the favourite change is applied. A contact that
// comes online and becomes a favourite at once is then counted once: makeSection() or
// insertMember() sees the new online state, and the favourites section is not yet among those
// given the delta.
void Groups::onContactChanged(Contacts::IContact* contact, const QVector<int>& roles)
{
    const int id = contact->getId();
    int onlineDelta = 0;
    if (roles.contains(PresenceStateRole)) {
        const bool online = isOnlineState(contact->presenceState());
        // Compared with the counted state, so a repeated signal without a real change leaves the
        // counts alone.
        if (online != countsOnline(contact)) {
            onlineDelta = online ? 1 : -1;
            m_CountedOnline.set(id, online);
        }
    }
    for (int s : sectionsOf(contact)) {
        const int member = memberOf(m_Sections.at(s), id);
        partDataChanged(s, 1 + member, 1 + member, roles);
        if (onlineDelta != 0) {
            m_Sections[s].online += onlineDelta;
            headerChanged(s, {OnlineCountRole});
        }
    }
    if (roles.contains(FavoriteRole)) {
        if (contact->isFavorite())
            addFavorite(contact);
        else
            removeFavorite(contact);
    }
}

} // namespace Models
} // namespace Orq
