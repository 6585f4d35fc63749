#pragma once

#include <QSortFilterProxyModel>

namespace Orq {
namespace Models {

// The active communications the main window lists: sessions that have a call, chat or share.
class ActiveCommsFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ActiveCommsFilter(QObject* parent);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

} // namespace Models
} // namespace Orq
