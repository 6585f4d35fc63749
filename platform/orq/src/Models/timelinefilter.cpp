/*
 * Narrows a timeline model to calls, voicemails or chats: resetFilter stores the type and
 * refilters, and filterAcceptsRow tests source rows against it.
 */
#include <Orq/Models/Roles.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>

namespace Orq {
namespace Models {

TimelineFilter::TimelineFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void TimelineFilter::resetFilter(int type)
{
    // The range test needs All to stay the lowest enumerator and Chats the highest.
    if (type < All || type > Chats || type == m_Type)
        return;
    m_Type = type;
    invalidateFilter();
    emit typeChanged();
}

void TimelineFilter::setSourceModel(QAbstractItemModel* model)
{
    // Set before the base call, which may already filter rows.
    m_Timeline = qobject_cast<Timeline*>(model);
    QSortFilterProxyModel::setSourceModel(model);
}

bool TimelineFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_Type == All)
        return true;
    // A Timeline gives the type directly; other models go through EntryTypeRole.
    const int entryType = m_Timeline && !sourceParent.isValid()
        ? m_Timeline->entryTypeAt(sourceRow)
        : sourceModel()->index(sourceRow, 0, sourceParent).data(EntryTypeRole).toInt();
    switch (m_Type) {
    case Calls:
        return entryType == TimelineEntry::Call;
    case Voicemail:
        return entryType == TimelineEntry::Voicemail;
    case Chats:
        return entryType == TimelineEntry::Chat;
    default:
        return true;
    }
}

} // namespace Models
} // namespace Orq
