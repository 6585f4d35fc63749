#pragma once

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
// (online, favourites). Kept in the store's order, which is the order of the ids, so a contact's
// row is found by bisection.
class ContactList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Kind : int { All, Online, Favorites, Empty };

    ContactList(Contacts::Contacts* contacts, Kind kind, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Contacts::IContact* contactAt(int row) const { return m_Rows.value(row); }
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
    // The row a contact with this id has or would have.
    int insertionRow(int id) const;
    void rebuildRows();
    void onContactAdded(Contacts::IContact* contact);
    void onContactRemoved(int id);
    void onContactChanged(Contacts::IContact* contact, const QVector<int>& roles);

    Contacts::Contacts* m_Contacts;
    Kind m_Kind;
    QVector<Contacts::IContact*> m_Rows;
    // The rows' ids, side by side: a bisection over them stays in a few cache lines instead of
    // visiting a contact at every step.
    QVector<int> m_Ids;
};

} // namespace Models
} // namespace Orq
