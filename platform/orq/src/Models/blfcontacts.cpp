/*
 * Joins the monitored lines of two sources in one table and sorts contacts by name. One source
 * filters the contact store down to contacts with a known line state; the other holds contacts
 * handed in through addUnlistedLine(). BlfContacts only concatenates them, while the order by
 * first or last name comes from BlfContactsSort, a separate proxy that reads the contact behind
 * each row.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Models/BlfContacts.h>
#include <Orq/Models/BlfContactsSort.h>
#include <Orq/Models/ContactList.h>
#include <Orq/Models/Helper.h>
#include <Orq/Models/Roles.h>

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QVector>

namespace Orq {
namespace Models {

namespace {

// The store's contacts whose line is monitored.
class ListedLines : public QSortFilterProxyModel
{
public:
    ListedLines(Contacts::Contacts* contacts, QObject* parent)
        : QSortFilterProxyModel(parent)
    {
        setSourceModel(contacts->getModel(Contacts::Contacts::AllContacts));
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        // A row without a contact is dropped. The proxy tests a row again when the store's model
        // reports a change to it, so a line appears once its state is known and goes when it turns
        // unknown.
        const Contacts::IContact* contact = ContactList::contactOf(sourceModel()->index(sourceRow, 0, sourceParent));
        return contact && contact->blfState() != Contacts::IContact::BlfUnknown;
    }
};

} // namespace

// Rows of contacts no contact list shows; they tell their changes themselves, not through the store.
class BlfContacts::UnlistedLines : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_Lines.size();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        Contacts::IContact* contact = m_Lines.at(index.row());
        if (!contact)
            return {};
        switch (role) {
        case ItemKindRole:
            return int(KindContact);
        case ContactRole:
            return QVariant::fromValue(static_cast<QObject*>(contact));
        case Qt::DisplayRole:
        case DisplayNameRole:
            return contact->name();
        case FirstNameRole:
            return contact->firstName();
        case LastNameRole:
            return contact->lastName();
        case StateRole:
            return int(contact->blfState());
        default:
            return {};
        }
    }

    void add(Contacts::IContact* contact)
    {
        // Refusing a contact already listed also keeps its signals from being connected twice.
        if (!contact || m_Lines.contains(contact))
            return;
        const int row = m_Lines.size();
        beginInsertRows(QModelIndex(), row, row);
        m_Lines.append(contact);
        endInsertRows();
        // Takes the pointer and finds the row at the time of the signal, because the removal of an
        // earlier contact moves the later ones up.
        const auto changed = [this, contact](const QVector<int>& roles) {
            const int at = m_Lines.indexOf(contact);
            if (at >= 0)
                emit dataChanged(index(at), index(at), roles);
        };
        // The signal is not asked which name changed, so all the name roles are announced.
        connect(contact, &Contacts::IContact::changed, this, [changed] {
            changed({Qt::DisplayRole, DisplayNameRole, FirstNameRole, LastNameRole});
        });
        connect(contact, &Contacts::IContact::blfStateChanged, this, [changed] { changed({StateRole}); });
        // By the time destroyed() is emitted the IContact part of the object is gone, so the
        // pointer may be compared here but not used to call the contact.
        connect(contact, &QObject::destroyed, this, [this, contact] {
            const int at = m_Lines.indexOf(contact);
            if (at < 0)
                return;
            beginRemoveRows(QModelIndex(), at, at);
            m_Lines.removeAt(at);
            endRemoveRows();
        });
    }

private:
    // Raw pointers as the keys of their own destroyed(): a guarded one would read null by then.
    QVector<Contacts::IContact*> m_Lines;
};

BlfContacts::BlfContacts(Contacts::Contacts* contacts, QObject* parent)
    : QConcatenateTablesProxyModel(parent)
    , m_Unlisted(new UnlistedLines(this))
{
    // The order of these calls sets the order of the rows: listed lines first, unlisted ones after
    // them.
    addSourceModel(new ListedLines(contacts, this));
    addSourceModel(m_Unlisted);
}

QHash<int, QByteArray> BlfContacts::roleNames() const
{
    return ContactList::contactRoleNames();
}

// The contact stays the caller's; its row goes by itself when the contact is destroyed.
void BlfContacts::addUnlistedLine(Contacts::IContact* contact)
{
    m_Unlisted->add(contact);
}

BlfContactsSort::BlfContactsSort(int primarySortField, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_PrimarySortField(primarySortField)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void BlfContactsSort::changePrimarySortField(int field)
{
    if (field == m_PrimarySortField)
        return;
    m_PrimarySortField = field;
    // The proxy cannot tell that lessThan() now answers differently, so its stored order has to be
    // thrown away.
    invalidate();
}

bool BlfContactsSort::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const Contacts::IContact* a = ContactList::contactOf(left);
    const Contacts::IContact* b = ContactList::contactOf(right);
    if (!a || !b)
        return a < b;
    // Ann Smith and Bob Adams compare as "Ann Smith" and "Bob Adams" by first name, so Ann leads;
    // by last name they are "Smith Ann" and "Adams Bob", so Bob leads. A contact with just a first
    // name gets a key such as " Ann" by last name, and the leading space puts it ahead of names
    // starting with a letter.
    const auto key = [this](const Contacts::IContact* contact) {
        const QString first = contact->firstName();
        const QString last = contact->lastName();
        if (first.isEmpty() && last.isEmpty())
            return contact->displayName();
        return m_PrimarySortField == Helper::SortByFirstName ? first + QLatin1Char(' ') + last
                                                             : last + QLatin1Char(' ') + first;
    };
    const int order = key(a).compare(key(b), Qt::CaseInsensitive);
    // Names that differ in case alone count as equal, so the id decides and the order stays the
    // same from one sort to the next.
    return order != 0 ? order < 0 : a->getId() < b->getId();
}

} // namespace Models
} // namespace Orq
