/*
 * Holds the timeline entries, newest first, and tells listeners about changes. Single additions
 * are placed by binary search and announced one by one, while bulk additions and clearing end in
 * one reset signal. Each entry added is also watched, so that its own change signal comes out as
 * entryChanged.
 */
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>

#include <algorithm>

namespace Orq {
namespace Models {

int TimelineData::unreadCount() const
{
    return int(std::count_if(
        m_Entries.cbegin(), m_Entries.cend(), [](const TimelineEntry* entry) { return entry->hasNewComms(); }));
}

TimelineEntry* TimelineData::addEntry(int entryType, int direction, const QDateTime& time, int duration,
    Contacts::IContact* contact, const QString& displayName, const QString& address, bool isNew)
{
    auto* entry = TimelineEntry::make(entryType, direction, time, duration, contact, displayName, address, isNew, this);
    m_Entries.insert(insertPosition(time), entry);
    watch(entry);
    emit entryAdded(entry);
    return entry;
}

void TimelineData::addEntries(const QVector<TimelineEntry*>& entries)
{
    // Takes ownership through the QObject parent. The stable sort below puts entries already held
    // before new ones of equal time.
    for (TimelineEntry* entry : entries) {
        entry->setParent(this);
        watch(entry);
    }
    m_Entries += entries;
    std::stable_sort(m_Entries.begin(), m_Entries.end(),
        [](const TimelineEntry* a, const TimelineEntry* b) { return a->time() > b->time(); });
    emit reset();
}

QString TimelineData::getLastOutgoingCallNumber() const
{
    // The list is newest first, so the first match is the latest outgoing call.
    for (const TimelineEntry* entry : m_Entries) {
        if (entry->entryType() == TimelineEntry::Call && entry->direction() == TimelineEntry::Outgoing)
            return entry->address();
    }
    return QString();
}

void TimelineData::removeEntry(TimelineEntry* entry)
{
    if (!m_Entries.removeOne(entry))
        return;
    // Listeners can still read the entry here, as its deletion waits for the event loop.
    emit entryRemoved(entry);
    entry->deleteLater();
}

void TimelineData::clear()
{
    // The list is emptied before the signal, so a Timeline reloading on reset drops its pointers
    // before the entries are deleted.
    const QVector<TimelineEntry*> old = m_Entries;
    m_Entries.clear();
    emit reset();
    for (TimelineEntry* entry : old)
        entry->deleteLater();
}

int TimelineData::insertPosition(const QDateTime& time) const
{
    // After every entry at least as new, so equal times keep their arrival order.
    auto it = std::upper_bound(m_Entries.cbegin(), m_Entries.cend(), time,
        [](const QDateTime& t, const TimelineEntry* entry) { return t > entry->time(); });
    return int(it - m_Entries.cbegin());
}

// Call once per entry: a second connection would report each change twice.
void TimelineData::watch(TimelineEntry* entry)
{
    connect(entry, &TimelineEntry::changed, this, [this, entry] { emit entryChanged(entry); });
}

} // namespace Models
} // namespace Orq
