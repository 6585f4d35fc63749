#pragma once

#include <QConcatenateTablesProxyModel>

namespace Orq {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Models {

// The team lines the user monitors: the store's contacts whose line has a busy-lamp state, in the
// store's order, then the lines of people the user does not keep as contacts, in the order the
// service reported them.
class BlfContacts : public QConcatenateTablesProxyModel
{
    Q_OBJECT
public:
    BlfContacts(Contacts::Contacts* contacts, QObject* parent);

    QHash<int, QByteArray> roleNames() const override;

    // A line whose contact is in no list (the store keeps it for the line's address); listed once,
    // until the contact goes.
    void addUnlistedLine(Contacts::IContact* contact);

private:
    class UnlistedLines;
    UnlistedLines* m_Unlisted;
};

} // namespace Models
} // namespace Orq
