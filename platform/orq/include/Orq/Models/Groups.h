#pragma once

#include <Orq/Models/ConcatenatedList.h>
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
// A contact in two groups has two rows; contacts in no group go under "Other Contacts".
// A change of one contact costs the rows it has, not the size of the directory.
class Groups : public ConcatenatedList
{
    Q_OBJECT
public:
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
    struct MemberSlot
    {
        int id;
        int member;
    };
    struct Section
    {
        Contacts::IGroup* group;
        QVector<Contacts::IContact*> members;
        int online;
        int order; // what GroupOrderRole answers: changes only when the user moves the group
        // Where each member is in members, in contact-id order and found by halving: a few bytes a
        // member, where a hash took a block of its own for each.
        std::vector<MemberSlot> memberIndex;
    };
    // The index in members of the member with id; -1 when the section has none.
    static int memberOf(const Section& section, int id);
    static void indexMember(Section& section, int id, int member);
    // Forgets the member at index member; those after it move up by one.
    static void unindexMember(Section& section, int member);

    void rebuild();
    void reindexSections(int fromSection);
    int sectionOf(const Contacts::IGroup* group) const;
    void watchGroup(Contacts::IGroup* group);
    Contacts::IGroup* otherGroup();
    int otherSection() const;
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
    void onContactChanged(Contacts::IContact* contact, const QVector<int>& roles);

    Contacts::Contacts* m_Contacts;
    QVector<Section> m_Sections;
    QHash<const Contacts::IGroup*, int> m_SectionOf;
    // Whether the online counts count a contact, by its id (ids are small and dense), so a presence
    // change adjusts them by one.
    Utils::IdFlags m_CountedOnline;
    int m_NextOrder = 0;
    QPointer<Contacts::IGroup> m_OtherGroup;
};

} // namespace Models
} // namespace Orq
