#pragma once

#include <Orq/Models/RankedSet.h>

#include <QAbstractListModel>
#include <QHash>
#include <QVector>

namespace Orq {
namespace Contacts {
class Contacts;
class IContact;
class IGroup;
} // namespace Contacts
namespace Models {

// A flat list of the store's contacts, all of them or those that pass the list's kind
// (online, favourites). Kept in the store's order, which is the order of the ids; a contact's row
// is found, added and removed in logarithmic time whatever the directory's size.
class ContactList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Kind : int { All, Online, Favorites, Empty };

    ContactList(Contacts::Contacts* contacts, Kind kind, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Contacts::IContact* contactAt(int row) const;
    // The contact of a row of any list over contacts (its ContactRole), or null.
    static const Contacts::IContact* contactOf(const QModelIndex& index);
    // The QML role names of every contact list model.
    static QHash<int, QByteArray> contactRoleNames();
    // The value of a contact role for contact.
    static QVariant contactData(const Contacts::IContact* contact, int role);
    // What a group's header row answers for the roles a contact row has.
    static QVariant groupHeaderData(const Contacts::IGroup* group, int role);

private:
    bool accepts(const Contacts::IContact* contact) const;
    int rowOf(int id) const;
    // The slot of an id, -1 for an id below the first slot.
    int slotOf(int id) const { return m_FirstId < 0 ? -1 : id - m_FirstId; }
    // Makes room for the id's slot; its slot.
    int makeSlot(int id);
    void rebuildRows();
    void onContactAdded(Contacts::IContact* contact);
    void onContactRemoved(int id);
    void onContactIdChanged(Contacts::IContact* contact, int oldId);
    void unlist(int id, int row);
    void onContactChanged(Contacts::IContact* contact, const QVector<int>& roles);

    Contacts::Contacts* m_Contacts;
    Kind m_Kind;
    // The listed contacts by id, from m_FirstId on: slots of contacts not listed are empty. The rows
    // are the filled slots in order; m_Listed ranks them, so that a row comes and goes without
    // moving the rows after it.
    int m_FirstId = -1;
    QVector<Contacts::IContact*> m_Slots;
    RankedSet m_Listed;
};

} // namespace Models
} // namespace Orq
