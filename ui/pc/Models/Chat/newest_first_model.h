#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>

namespace Models {
namespace Chat {

// The rows of a list model in the opposite order. The chat view lays the conversation out from
// the bottom up over it, so the newest message is the view's origin: the view opens there and
// stays there however the rows above are measured.
// Older rows are fetched only when the view asks in so many words (fetchOlder), never by a view's
// own fetchMore: a view fetches while it makes its last row, which may be during a flick, and rows
// that come in at the far end of a moving bottom-to-top view, with a frame late, are laid out at
// places guessed from before they came.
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
    // Whether the source holds older rows not listed yet, and lists the next of them.
    Q_INVOKABLE bool canFetchOlder() const;
    Q_INVOKABLE void fetchOlder();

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
