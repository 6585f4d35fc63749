#pragma once

#include <QSortFilterProxyModel>
#include <QVector>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Models {
class Groups;

// Sorts a grouped list (Groups, SearchGroups) without breaking its groups: each header stays above
// its members and the groups keep their order; members are sorted by name. Hides the members of
// closed groups and, when asked, offline members. The sort keys are kept per source row and follow
// inserted, removed and changed rows one by one, so one change never re-reads the whole source.
class ContactGroupSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showOffline READ showOffline WRITE setShowOffline NOTIFY showOfflineChanged)
    Q_PROPERTY(bool sortByLastName READ sortByLastName WRITE setSortByLastName NOTIFY sortByLastNameChanged)
public:
    // A row's sort key (public for its type information only).
    struct Key
    {
        int groupOrder;
        bool header;
        // By last name: the last name, then the first; else the display name alone.
        QString name;
        QString firstName;
    };

    ContactGroupSortProxy(Sessions::SessionManagerBase* session, QObject* parent);

    void setSourceModel(QAbstractItemModel* sourceModel) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    bool showOffline() const { return m_ShowOffline; }
    void setShowOffline(bool show);
    bool sortByLastName() const { return m_SortByLastName; }
    void setSortByLastName(bool byLastName);
    // Case-insensitive sorting (the default); a case-sensitive sort puts upper case first.
    void setCaseInsensitive(bool on);

signals:
    void showOfflineChanged();
    void sortByLastNameChanged();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    Key makeKey(int sourceRow) const;
    const Key& keyOf(int sourceRow) const;
    void invalidateKeys() { m_KeysValid = false; }
    void updateKeys(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void insertKeys(const QModelIndex& parent, int first, int last);
    void removeKeys(const QModelIndex& parent, int first, int last);

    // The source when it is the grouped contact list, whose rows are read directly.
    const Groups* m_Groups = nullptr;
    bool m_ShowOffline = true;
    bool m_SortByLastName = false;
    mutable QVector<Key> m_Keys;
    mutable bool m_KeysValid = false;
};

} // namespace Models
} // namespace Orq

// A row added or removed moves the keys after it: as one block, not one at a time.
Q_DECLARE_TYPEINFO(Orq::Models::ContactGroupSortProxy::Key, Q_MOVABLE_TYPE);
