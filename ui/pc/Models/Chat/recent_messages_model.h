#pragma once

#include <QAbstractListModel>
#include <QPointer>

namespace Models {
namespace Chat {

// The newest rows of a time-ordered list of messages: a chunk when the chat opens, and older ones
// a chunk at a time as the view asks for more (fetchMore), so that a long chat costs what the
// user scrolls through, not what it holds. Messages that come in are always listed; rows that
// come in older than the listed ones wait, as the rest of the older ones do, to be fetched.
class RecentMessagesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    RecentMessagesModel(QAbstractItemModel* source, int chunk, QObject* parent = nullptr);
    ~RecentMessagesModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Lists every row at once (a selection of the whole conversation).
    void fetchAll();
    // Source rows not listed yet: the oldest ones.
    int unlisted() const { return m_Unlisted; }

private:
    void fetch(int rows);
    void onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void onModelReset();

    QPointer<QAbstractItemModel> m_Source;
    const int m_Chunk;
    int m_Unlisted = 0;
    // What the source change under way does to the listed rows.
    bool m_Announced = false;
    int m_UnlistedChange = 0;
};

} // namespace Chat
} // namespace Models
