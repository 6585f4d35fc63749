/*
 * Narrows a timeline model to one kind of entry: the chosen type is held here, and each change of
 * it makes the proxy ask again which source rows to show.
 */
#include <Orq/Models/Roles.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>

namespace Orq {
namespace Models {

TimelineFilter::TimelineFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void TimelineFilter::setType(int type)
{
    // A value outside All to Chats, or the current one, changes nothing and emits nothing.
    if (type < All || type > Chats || type == m_Type)
        return;
    m_Type = type;
    invalidateFilter();
    emit typeChanged();
}

bool TimelineFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const int entryType = sourceModel()->index(sourceRow, 0, sourceParent).data(EntryTypeRole).toInt();
    switch (m_Type) {
    case Calls:
        return entryType == TimelineEntry::Call;
    case Voicemail:
        return entryType == TimelineEntry::Voicemail;
    case Chats:
        return entryType == TimelineEntry::Chat;
    // All ends up here, so entries of a kind with no case above show only under it.
    default:
        return true;
    }
}

} // namespace Models
} // namespace Orq
