#pragma once

#include "Utils/Chat/text_selection.h"

#include <QMap>
#include <QSortFilterProxyModel>

namespace Models {
namespace Chat {

class NewestFirstModel;

// The chat pane's order of a message model: the history links first, then every row by time.
// Consecutive rows of one sender on one day form a group, which the two group roles delimit.
class SortedMessageModel : public QSortFilterProxyModel
{
    Q_OBJECT
    // The same rows, newest first, for the chat view that lays them out from the bottom up.
    Q_PROPERTY(QAbstractItemModel* newestFirst READ newestFirst CONSTANT)
public:
    // IsFirstOfDayRole: the row opens a day (the date separator goes above it).
    enum Roles : int { IsFirstMessageRole = 336, IsLastMessageRole = 337, IsFirstOfDayRole = 338 };

    explicit SortedMessageModel(QObject* parent = nullptr);
    ~SortedMessageModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The whole text of every row but the history row, keyed by proxy row; the caller owns them.
    Q_INVOKABLE QMap<int, Utils::TextSelection*> getWholeSelection() const;
    QAbstractItemModel* newestFirst() const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private slots:
    void onRowsInserted(const QModelIndex& parent, int start, int end);

private:
    bool startsNewGroup(int a, int b) const;
    bool startsNewDay(int row) const;

    NewestFirstModel* m_NewestFirst;
};

} // namespace Chat
} // namespace Models
