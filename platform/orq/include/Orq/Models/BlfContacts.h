#pragma once

#include <QSortFilterProxyModel>

namespace Orq {
namespace Contacts {
class Contacts;
}
namespace Models {

// The team lines the user monitors: the store's contacts whose line has a busy-lamp state, in the
// store's order.
class BlfContacts : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    BlfContacts(Contacts::Contacts* contacts, QObject* parent);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

} // namespace Models
} // namespace Orq
