/*
 * Orders the participants of the source model by display name, led by the first or the last word
 * as m_PrimarySortField says. Rows follow the source order until sort() is called; after that,
 * changes re-sort by themselves.
 */
#include <Orq/Contacts/IContact.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/CommsSessionParticipantsSort.h>
#include <Orq/Models/Helper.h>

namespace Orq {
namespace Models {

CommsSessionParticipantsSort::CommsSessionParticipantsSort(
    int primarySortField, bool phoneticNames, bool withGuests, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_PrimarySortField(primarySortField)
{
    Q_UNUSED(phoneticNames)
    Q_UNUSED(withGuests)
    setDynamicSortFilter(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void CommsSessionParticipantsSort::changePrimarySortField(int field)
{
    if (field == m_PrimarySortField)
        return;
    m_PrimarySortField = field;
    // The source does not change here, so the proxy has to be told to sort again.
    invalidate();
}

QString CommsSessionParticipantsSort::sortKey(const QModelIndex& index) const
{
    const QString name = index.data(CommsSessionParticipants::DisplayNameRole).toString();
    if (m_PrimarySortField == Helper::SortByFirstName)
        return name;
    // Last name first: the name's last word leads.
    const int space = name.lastIndexOf(QLatin1Char(' '));
    // "Ada van Berg" becomes "Berg Ada van"; a single word stays as it is.
    return space < 0 ? name : name.mid(space + 1) + QLatin1Char(' ') + name.left(space);
}

bool CommsSessionParticipantsSort::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int order = QString::localeAwareCompare(sortKey(left).toCaseFolded(), sortKey(right).toCaseFolded());
    if (order != 0)
        return order < 0;
    // Equal names keep their source order, so namesakes do not swap places.
    return left.row() < right.row();
}

} // namespace Models
} // namespace Orq
