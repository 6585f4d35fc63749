#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QVector>

namespace Orq {
namespace Contacts {
class Contacts;
class IContact;
class IGroup;
} // namespace Contacts
namespace Models {

// The grouped contact list: for each group a header row followed by one row per member.
// A contact in two groups has two rows; contacts in no group go under "Other Contacts".
class Groups : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit Groups(Contacts::Contacts* contacts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The group a row belongs to (its header's group for member rows); null for rows outside.
    Contacts::IGroup* groupAt(int row) const;
    Contacts::IContact* contactAt(int row) const;

private:
    struct Section
    {
        Contacts::IGroup* group;
        QVector<Contacts::IContact*> members;
        int offset; // row of the header
        int online;
    };

    void rebuild();
    void recomputeOffsets(int fromSection);
    int sectionOfRow(int row) const;
    int sectionOf(const Contacts::IGroup* group) const;
    void ensureRowMap() const;
    void watchGroup(Contacts::IGroup* group);
    Contacts::IGroup* otherGroup();
    int otherSection() const;

    void insertSection(int position, Contacts::IGroup* group, const QVector<Contacts::IContact*>& members);
    void removeSection(int section);
    void insertMember(int section, Contacts::IContact* contact);
    void removeMember(int section, int memberIndex);
    void headerChanged(int section, const QVector<int>& roles);

    void onGroupAdded(Contacts::IGroup* group);
    void onGroupRemoved(Contacts::IGroup* group);
    void onContactAdded(Contacts::IContact* contact);
    void onContactAddedToGroup(Contacts::IContact* contact, Contacts::IGroup* group);
    void onContactRemoved(int id);
    void onContactChanged(Contacts::IContact* contact, const QVector<int>& roles);

    Contacts::Contacts* m_Contacts;
    QVector<Section> m_Sections;
    int m_RowCount = 0;
    QPointer<Contacts::IGroup> m_OtherGroup;
    // contact id -> member rows; rebuilt on demand after structural changes
    mutable QHash<int, QVector<int>> m_RowsById;
    mutable bool m_RowMapDirty = true;
};

} // namespace Models
} // namespace Orq
