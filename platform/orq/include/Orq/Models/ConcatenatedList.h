#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QVector>

#include <functional>

namespace Orq {
namespace Models {

// One list made of parts laid one after another: the rows of a source model, or rows of the
// joining model's own (a group's header, a closing row). A part can be hidden, which takes its
// rows out of the list until it is shown again. Changes of a source are forwarded row by row
// with the part's offset; a reset or the destruction of a source only touches that part's rows.
// Subclasses answer data() with locate() and, for their own rows, announce changes with the
// begin/end pairs below.
class ConcatenatedList : public QAbstractListModel
{
    Q_OBJECT
public:
    struct Location
    {
        int part = -1;
        int row = -1; // within the part
    };

    explicit ConcatenatedList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Without the two virtual calls of the base class: a sort over the list asks for an index
    // millions of times.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    // Source rows answer with the source's data; own rows answer nothing.
    QVariant data(const QModelIndex& index, int role) const override;

    int partCount() const { return m_Parts.size(); }
    // The part and its row at row of the list; part -1 for rows outside.
    Location locate(int row) const;
    // The row of the part's first row, whether the part is shown or not.
    int partOffset(int part) const;
    // The rows the part has, shown or not.
    int partRows(int part) const;
    bool isPartShown(int part) const;
    QAbstractItemModel* partSource(int part) const;
    int partOf(const QAbstractItemModel* source) const;
    QModelIndex sourceIndex(const Location& location) const;

protected:
    // Adds a part before position (the end for -1) and returns its index.
    int insertSourcePart(int position, QAbstractItemModel* source, bool shown = true);
    // change, when given, runs between the announcement and its end: the subclass's own data
    // follows the new part there.
    int insertOwnPart(int position, int rows, bool shown = true, const std::function<void()>& change = {});
    void removePart(int part, const std::function<void()>& change = {});
    // Drops every part at once, announced as a reset.
    void removeAllParts();
    void setPartShown(int part, bool shown);

    // Own rows of a part; first and last are rows of the part.
    void beginInsertPartRows(int part, int first, int last);
    void endInsertPartRows();
    void beginRemovePartRows(int part, int first, int last);
    void endRemovePartRows();
    // Emits dataChanged for rows first..last of a shown part.
    void partDataChanged(int part, int first, int last, const QVector<int>& roles = {});

    // Called after a source part's rows came, went or changed, shown or not; first and last are
    // rows of the source. Rearranged: reset, reordered or gone, every row is to be read again.
    virtual void sourceRowsInserted(int /*part*/, int /*first*/, int /*last*/) { }
    virtual void sourceRowsRemoved(int /*part*/, int /*first*/, int /*last*/) { }
    virtual void sourceRowsRearranged(int /*part*/) { }
    virtual void sourceDataChanged(int /*part*/, int /*first*/, int /*last*/, const QVector<int>& /*roles*/) { }

private:
    struct Part
    {
        QPointer<QAbstractItemModel> source;
        const QObject* key; // the source as it was added, to find the part once the source is gone
        int rows;
        bool shown;
    };
    struct Pending
    {
        int part = -1;
        int count = 0;
        bool announced = false;
    };

    void connectSource(QAbstractItemModel* source);
    void updateOffsets(int fromPart);
    void reindexParts(int fromPart);
    int sourcePart(const QObject* source) const;
    void beginLayout(const QObject* source);
    void endLayout(const QObject* source);
    void dropRows(int part);

    QVector<Part> m_Parts;
    QVector<int> m_Offsets; // m_Offsets[p]: row of part p's first row; one more entry for the end
    QHash<const QObject*, int> m_PartOf;
    Pending m_Pending;
    QModelIndexList m_LayoutProxy;
    QList<QPersistentModelIndex> m_LayoutSource;
};

} // namespace Models
} // namespace Orq
