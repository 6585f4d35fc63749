#pragma once

#include <QSortFilterProxyModel>

namespace Orq {
namespace Contacts {
class Contacts;
}
namespace Models {

// The executives on whose behalf the user may place calls: the store's contacts marked so, by name.
class ExecutiveContacts : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    ExecutiveContacts(Contacts::Contacts* contacts, QObject* parent);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace Models
} // namespace Orq
