#pragma once

#include <Orq/Models/ConcatenatedList.h>
#include <Orq/Models/RankedSet.h>
#include <Orq/Utils/IdFlags.h>

#include <QHash>
#include <QPointer>
#include <QVector>

#include <vector>

namespace Orq {
namespace Contacts {
class Contacts;
class IContact;
class IGroup;
} // namespace Contacts
namespace Models {

// The grouped contact list: for each group a header row followed by one row per member; each
// group is one part of a concatenated list.
// A contact in two groups has two rows; contacts in no group go under "Other Contacts". The
// favourites have a group of their own besides, listed first while there is one.
// A change of one contact costs the rows it has, not the size of the directory.
class Groups : public ConcatenatedList
{
    Q_OBJECT
public:
    // The built-in group of the favourites.
    static const int KFavoritesGroupId = 0xFFFFF4;

    explicit Groups(Contacts::Contacts* contacts, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The group a row belongs to (its header's group for member rows); null for rows outside.
    Contacts::IGroup* groupAt(int row) const;
    Contacts::IContact* contactAt(int row) const;
    // What a sort reads of every row, without a QVariant per role. group is null for rows outside,
    // member for a header.
    struct Row
    {
        int groupOrder = 0;
        const Contacts::IGroup* group = nullptr;
        const Contacts::IContact* member = nullptr;
    };
    Row rowAt(int row) const;

private:
    // A section's members in the order they joined. A member keeps its slot while it stays, so one
    // that leaves renumbers no other: its row is the rank of its slot among the slots in use.
    class Members
    {
    public:
        explicit Members(const QVector<Contacts::IContact*>& members = {});
        int size() const { return m_Used.size(); }
        Contacts::IContact* at(int row) const { return m_Slots.at(m_Used.select(row)); }
        // The row of the member with id; -1 when there is none.
        int rowOf(int id) const;
        void append(Contacts::IContact* contact);
        Contacts::IContact* takeAt(int row);
        QVector<Contacts::IContact*> toVector() const;

    private:
        struct Slot
        {
            int id;
            int slot;
        };
        std::vector<Slot>::const_iterator find(int id) const;
        // Gives up the free slots once they are as many as the members.
        void compact();

        QVector<Contacts::IContact*> m_Slots; // null where a member left
        RankedSet m_Used;
        // Each member's slot, in contact-id order and found by halving: a few bytes a member, where a
        // hash took a block of its own for each.
        std::vector<Slot> m_ById;
    };
    struct Section
    {
        Contacts::IGroup* group;
        Members members;
        int online;
        int order; // what GroupOrderRole answers: changes only when the user moves the group
    };
    // The row among the members of the member with id; -1 when the section has none.
    static int memberOf(const Section& section, int id) { return section.members.rowOf(id); }
    void rebuild();
    void reindexSections(int fromSection);
    int sectionOf(const Contacts::IGroup* group) const;
    void watchGroup(Contacts::IGroup* group);
    Contacts::IGroup* otherGroup();
    int otherSection() const;
    Contacts::IGroup* favoritesGroup();
    int favoritesSection() const;
    // A section the list makes up (not one of the store's groups), which goes with its last member.
    bool isMadeUp(int section) const;
    void addFavorite(Contacts::IContact* contact);
    void removeFavorite(const Contacts::IContact* contact);
    // The sections in which contact has a row.
    QVector<int> sectionsOf(const Contacts::IContact* contact) const;
    Section makeSection(Contacts::IGroup* group, const QVector<Contacts::IContact*>& members, int order);
    bool countsOnline(const Contacts::IContact* contact) const;

    void insertSection(int position, Section section);
    void removeSection(int section);
    void insertMember(int section, Contacts::IContact* contact);
    void removeMember(int section, int memberIndex);
    void headerChanged(int section, const QVector<int>& roles);

    void onGroupAdded(Contacts::IGroup* group);
    void onGroupRemoved(Contacts::IGroup* group);
    void onGroupsReordered();
    void onContactAdded(Contacts::IContact* contact);
    void onContactAddedToGroup(Contacts::IContact* contact, Contacts::IGroup* group);
    void onContactRemovedFromGroup(Contacts::IContact* contact, Contacts::IGroup* group);
    void onContactRemoved(int id);
    void onContactIdChanged(Contacts::IContact* contact, int oldId);
    void onContactChanged(Contacts::IContact* contact, const QVector<int>& roles);

    Contacts::Contacts* m_Contacts;
    QVector<Section> m_Sections;
    QHash<const Contacts::IGroup*, int> m_SectionOf;
    // Whether the online counts count a contact, by its id (ids are small and dense), so a presence
    // change adjusts them by one.
    Utils::IdFlags m_CountedOnline;
    int m_NextOrder = 0;
    QPointer<Contacts::IGroup> m_OtherGroup;
    QPointer<Contacts::IGroup> m_FavoritesGroup;
};

} // namespace Models
} // namespace Orq
