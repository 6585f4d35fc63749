#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>

namespace Models {
namespace Chat {

// The rows of a list model in the opposite order. The chat view lays the conversation out from
// the bottom up over it, so the newest message is the view's origin: the view opens there and
// stays there however the rows above are measured. Asking for more rows is passed on.
class NewestFirstModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit NewestFirstModel(QObject* parent = nullptr);
    ~NewestFirstModel() override;

    void setSourceModel(QAbstractItemModel* source);
    QAbstractItemModel* sourceModel() const { return m_Source.data(); }
    // The source's row of a row of this model, and the other way round; -1 outside.
    int sourceRow(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void onLayoutAboutToBeChanged();
    void onLayoutChanged();

    QPointer<QAbstractItemModel> m_Source;
    QModelIndexList m_LayoutRows;
    QList<QPersistentModelIndex> m_LayoutSource;
};

} // namespace Chat
} // namespace Models
