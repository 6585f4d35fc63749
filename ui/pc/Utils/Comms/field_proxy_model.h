#pragma once

#include <QList>
#include <QSortFilterProxyModel>

namespace Utils {

// The contact card's fields in the order the card shows them: names, company, numbers, address,
// electronic addresses, conference numbers, web; last names first where phonetic names are used.
class FieldProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FieldProxyModel(QObject* parent);

    // Reads the order again (the phonetic-name choice may have changed) and sorts by it.
    void updateFieldOrder();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QList<int> m_Order;
};

} // namespace Utils
