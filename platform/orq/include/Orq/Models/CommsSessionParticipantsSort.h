#pragma once

#include <QSortFilterProxyModel>

namespace Orq {
namespace Models {

// The participants of a session in name order: by the primary sort field (Helper::SortField),
// then by the whole name. The source is a CommsSessionParticipants.
class CommsSessionParticipantsSort : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // phoneticNames: names sort by their reading where the service gives one; withGuests: pending
    // guests are listed too. This service gives neither distinction.
    CommsSessionParticipantsSort(int primarySortField, bool phoneticNames, bool withGuests, QObject* parent = nullptr);

    int primarySortField() const { return m_PrimarySortField; }
    void changePrimarySortField(int field);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString sortKey(const QModelIndex& index) const;

    int m_PrimarySortField;
};

} // namespace Models
} // namespace Orq
