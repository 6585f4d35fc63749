#pragma once

#include <Orq/Models/SortedRows.h>

#include <QAbstractProxyModel>
#include <QRegExp>
#include <QVector>

#include <vector>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Models {
class Groups;

// Sorts a grouped list (Groups, SearchGroups) without breaking its groups: each header stays above
// its members and the groups keep their order; members are sorted by name. Hides the members of
// closed groups and, when asked, offline members. A row added, removed or changed costs logarithmic
// time in the length of the list: the rows are kept sorted in a tree, with their sort keys, and one
// change never renumbers or re-reads the rest.
class ContactGroupSortProxy : public QAbstractProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showOffline READ showOffline WRITE setShowOffline NOTIFY showOfflineChanged)
    Q_PROPERTY(bool sortByLastName READ sortByLastName WRITE setSortByLastName NOTIFY sortByLastNameChanged)
public:
    // A row's sort key (public for its type information only).
    struct Key
    {
        int groupOrder = 0;
        bool header = false;
        // By last name: the last name, then the first; else the display name alone.
        QString name;
        QString firstName;
    };

    ContactGroupSortProxy(Sessions::SessionManagerBase* session, QObject* parent);
    ~ContactGroupSortProxy() override;

    void setSourceModel(QAbstractItemModel* sourceModel) override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    // Until the first sort the rows keep the source's order; a negative column restores it.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    bool showOffline() const { return m_ShowOffline; }
    void setShowOffline(bool show);
    bool sortByLastName() const { return m_SortByLastName; }
    void setSortByLastName(bool byLastName);
    // Case-insensitive sorting (the default); a case-sensitive sort puts upper case first.
    void setCaseInsensitive(bool on);
    // Keeps the contacts that have the text in a name, an address, a number or the title.
    void setFilterFixedString(const QString& text);
    void setFilterCaseSensitivity(Qt::CaseSensitivity sensitivity);
    // Reads every row's keys and filter again, for a change the source did not announce.
    void invalidate();

signals:
    void showOfflineChanged();
    void sortByLastNameChanged();

private:
    bool sorted() const { return m_SortColumn >= 0; }
    int compare(int a, int b) const;
    bool accepts(int sourceRow) const;
    Key makeKey(int sourceRow) const;
    void makeKeys();
    void rebuild();
    void refilter();
    // handles: the rows from firstRow on, in source order.
    void refilter(const std::vector<int>& handles, int firstRow);
    // Re-sorts every row, keeping persistent indexes (a selection) on their rows.
    void resort();
    void hideRows(std::vector<int> handles);
    void showRows(std::vector<int> handles);

    void sourceRowsInserted(const QModelIndex& parent, int first, int last);
    void sourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void sourceRowsRemoved(const QModelIndex& parent, int first, int last);
    void sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void sourceLayoutAboutToBeChanged();
    void sourceLayoutChanged();

    // The source when it is the grouped contact list, whose rows are read directly.
    const Groups* m_Groups = nullptr;
    bool m_ShowOffline = true;
    bool m_SortByLastName = false;
    int m_SortColumn = -1;
    Qt::SortOrder m_SortOrder = Qt::AscendingOrder;
    Qt::CaseSensitivity m_SortCase = Qt::CaseInsensitive;
    QRegExp m_Filter;
    // By handle; made while the rows are sorted.
    std::vector<Key> m_Keys;
    SortedRows m_Rows;
    // What the persistent indexes stood on while the source rearranges its rows.
    QModelIndexList m_LayoutProxy;
    QVector<QPersistentModelIndex> m_LayoutSource;
};

} // namespace Models
} // namespace Orq
