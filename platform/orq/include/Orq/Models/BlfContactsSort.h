#pragma once

#include <QSortFilterProxyModel>

namespace Orq {
namespace Models {

// Monitored team lines sorted by name, first or last name first (a Helper::SortField).
class BlfContactsSort : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    BlfContactsSort(int primarySortField, QObject* parent);

    int primarySortField() const { return m_PrimarySortField; }
    void changePrimarySortField(int field);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int m_PrimarySortField;
};

} // namespace Models
} // namespace Orq
