/*
 * Keeps a call and chat history as plain records, newest first, and makes a QObject for a record
 * when one is asked for. m_Store holds the records, m_Records orders pointers to them, m_Objects
 * maps records to their objects and m_Chats groups chats by case-folded address. Single additions
 * pass through newRecord and insertEntry, which announces them; bulk loads call appendRecord
 * repeatedly and then endAppend, which sorts and emits one reset. Removal blanks a record and
 * keeps it in m_Free for reuse, so a record pointer names an entry just until that entry is
 * removed.
 */
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>

#include <algorithm>

namespace Orq {
namespace Models {

// A long history is mostly records: eight of them fill one of the store's 512-byte blocks.
static_assert(sizeof(TimelineRecord) <= 64, "a history record outgrew an eighth of its block");

namespace {

bool newerFirst(const TimelineRecord* a, const TimelineRecord* b)
{
    return a->time > b->time;
}

} // namespace

TimelineData::TimelineData(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<const TimelineRecord*>();
}

TimelineData::~TimelineData()
{
    // The objects are children; they must not read the records once those are gone.
    for (TimelineEntry* entry : qAsConst(m_Objects))
        entry->detach();
}

TimelineEntry* TimelineData::entry(const TimelineRecord* record) const
{
    if (!record)
        return nullptr;
    // The slot is created empty and filled below, so later calls return the same object. The
    // reference must stay valid meanwhile: make may not insert into m_Objects.
    TimelineEntry*& made = m_Objects[record];
    if (!made)
        made = TimelineEntry::make(const_cast<TimelineRecord*>(record), const_cast<TimelineData*>(this));
    return made;
}

TimelineEntry* TimelineData::entryAt(int position) const
{
    return position >= 0 && position < m_Records.size() ? entry(m_Records.at(position)) : nullptr;
}

bool TimelineData::contains(const TimelineEntry* entry) const
{
    return entry && entry->history() == this;
}

int TimelineData::unreadCount() const
{
    return int(std::count_if(
        m_Records.cbegin(), m_Records.cend(), [](const TimelineRecord* record) { return record->isNew; }));
}

QString TimelineData::getLastOutgoingCallNumber() const
{
    // The list runs newest first, so the first match is the latest call.
    for (const TimelineRecord* record : m_Records) {
        if (record->type == TimelineEntry::Call && record->direction == TimelineEntry::Outgoing)
            return record->address;
    }
    return QString();
}

// Callers rely on a blank record: addChatWithSeveral leaves duration and contact unset, and
// release resets a record before it gets here. The store must not move its elements as it grows,
// since m_Records and m_Objects keep their addresses.
TimelineRecord* TimelineData::newRecord()
{
    if (!m_Free.isEmpty())
        return m_Free.takeLast();
    m_Store.emplace_back();
    return &m_Store.back();
}

TimelineEntry* TimelineData::addEntry(int entryType, int direction, const QDateTime& time, int duration,
    Contacts::IContact* contact, const QString& displayName, const QString& address, bool isNew)
{
    TimelineRecord* record = newRecord();
    record->type = qint8(entryType);
    record->direction = qint8(direction);
    record->time = time;
    record->duration = duration;
    record->contact = contact;
    record->displayName = displayName;
    record->address = address;
    record->isNew = isNew;
    return insertEntry(record);
}

TimelineEntry* TimelineData::addChatWithSeveral(int direction, const QDateTime& time,
    const QList<Contacts::IContact*>& participants, const QString& displayName, const QString& address, bool isNew)
{
    TimelineRecord* record = newRecord();
    record->type = qint8(TimelineEntry::Chat);
    record->direction = qint8(direction);
    record->time = time;
    record->displayName = displayName;
    record->address = address;
    record->isNew = isNew;
    for (Contacts::IContact* participant : participants) {
        // Null participants are dropped; if none remain, TimelineEntry::make builds a plain entry
        // instead of a TimelineEntryChat.
        if (participant)
            record->addParticipant(participant);
    }
    return insertEntry(record);
}

TimelineEntry* TimelineData::insertEntry(TimelineRecord* record)
{
    record->serial = TimelineRecord::nextSerial();
    m_Records.insert(insertPosition(record->time), record);
    // While the index is not built this can be skipped, because indexChats will collect the record
    // from m_Records.
    if (m_ChatsIndexed && record->type == TimelineEntry::Chat)
        m_Chats[record->address.toCaseFolded()].append(record);
    emit entryAdded(record);
    return entry(record);
}

void TimelineData::reserve(int count)
{
    m_Records.reserve(m_Records.size() + count);
}

// Returns a blank record for the caller to fill, without a signal. Order and chat index are
// unreliable until endAppend.
TimelineRecord& TimelineData::appendRecord()
{
    TimelineRecord* record = newRecord();
    record->serial = TimelineRecord::nextSerial();
    m_Records.append(record);
    // Filled in after this.
    m_ChatsIndexed = false;
    return *record;
}

void TimelineData::endAppend()
{
    // Stable: equal times keep the order they came in.
    if (!std::is_sorted(m_Records.cbegin(), m_Records.cend(), newerFirst))
        std::stable_sort(m_Records.begin(), m_Records.end(), newerFirst);
    // Dropped again: a call to conversation during the load could have indexed records that were
    // not filled in yet.
    m_ChatsIndexed = false;
    emit reset();
}

// Found by address, so that a flood of chats with long addresses costs each one look-up.
const TimelineRecord* TimelineData::conversation(const QString& address) const
{
    indexChats();
    const QVector<const TimelineRecord*> chats = m_Chats.value(address.toCaseFolded());
    // A chat list need not be in time order, since insertEntry appends whatever the time and
    // renewEntry changes times in place. With 10:00 listed before a later arrival at 11:00, the
    // scan moves on to 11:00.
    const TimelineRecord* newest = nullptr;
    for (const TimelineRecord* chat : chats) {
        if (!newest || chat->time > newest->time)
            newest = chat;
        // Of equal times, the one the history lists first.
        else if (chat->time == newest->time
            && std::find(m_Records.cbegin(), m_Records.cend(), chat)
                < std::find(m_Records.cbegin(), m_Records.cend(), newest))
            newest = chat;
    }
    return newest;
}

void TimelineData::indexChats() const
{
    if (m_ChatsIndexed)
        return;
    m_Chats.clear();
    for (const TimelineRecord* record : m_Records) {
        if (record->type == TimelineEntry::Chat)
            m_Chats[record->address.toCaseFolded()].append(record);
    }
    m_ChatsIndexed = true;
}

// Must run before release blanks the record, since the key comes from its address.
void TimelineData::forgetChat(const TimelineRecord* record)
{
    if (!m_ChatsIndexed || record->type != TimelineEntry::Chat)
        return;
    const QString key = record->address.toCaseFolded();
    auto chats = m_Chats.find(key);
    if (chats == m_Chats.end())
        return;
    chats->removeOne(record);
    if (chats->isEmpty())
        m_Chats.erase(chats);
}

// Moves an entry to a new time while keeping its record, its serial and any object made for it.
// The chat index needs no update, since type and address stay the same.
void TimelineData::renewEntry(const TimelineRecord* record, const QDateTime& time, int direction, bool isNew)
{
    const auto it = std::find(m_Records.begin(), m_Records.end(), record);
    if (it == m_Records.end())
        return;
    TimelineRecord* renewed = *it;
    m_Records.erase(it);
    // Views find the entry by its time: it leaves them before the time changes.
    emit entryRemoved(renewed);
    renewed->time = time;
    renewed->direction = qint8(direction);
    renewed->isNew = isNew;
    // The entry is a chat of this session now: nothing made up lies at its new time.
    renewed->keptByService = false;
    m_Records.insert(insertPosition(time), renewed);
    emit entryAdded(renewed);
    if (TimelineEntry* made = m_Objects.value(renewed))
        emit made->changed();
}

// The order matters: forgetChat and the listeners of entryRemoved still read the full record,
// which release then blanks for reuse. Listeners must let go of the pointer at that signal.
void TimelineData::removeEntry(const TimelineRecord* record)
{
    const auto it = std::find(m_Records.begin(), m_Records.end(), record);
    if (it == m_Records.end())
        return;
    TimelineRecord* removed = *it;
    m_Records.erase(it);
    forgetChat(removed);
    emit entryRemoved(removed);
    release(removed);
}

void TimelineData::removeEntry(TimelineEntry* entry)
{
    if (contains(entry))
        removeEntry(entry->record());
}

void TimelineData::setNew(const TimelineRecord* record, bool isNew)
{
    if (!record || record->isNew == isNew)
        return;
    const_cast<TimelineRecord*>(record)->isNew = isNew;
    emit entryChanged(record);
    if (TimelineEntry* made = m_Objects.value(record))
        emit made->changed();
}

void TimelineData::setMediaState(const TimelineRecord* record, int state)
{
    if (!record || record->mediaState == state)
        return;
    const_cast<TimelineRecord*>(record)->mediaState = qint8(state);
    if (auto* voicemail = qobject_cast<TimelineEntryVoiceMail*>(m_Objects.value(record)))
        emit voicemail->mediaStateChanged();
}

void TimelineData::setMediaMuted(bool muted)
{
    if (muted == m_MediaMuted)
        return;
    m_MediaMuted = muted;
    announceMediaOutput();
}

void TimelineData::setMediaVolume(int volume)
{
    // Clamped before the comparison, so 150 while the volume is 100 changes and announces nothing.
    volume = qBound(0, volume, 100);
    if (volume == m_MediaVolume)
        return;
    m_MediaVolume = volume;
    announceMediaOutput();
}

void TimelineData::announceMediaOutput()
{
    for (TimelineEntry* made : qAsConst(m_Objects)) {
        if (auto* voicemail = qobject_cast<TimelineEntryVoiceMail*>(made))
            emit voicemail->mediaOutputChanged();
    }
}

void TimelineData::release(TimelineRecord* record)
{
    // The object copies the record in detach before the reset below. deleteLater keeps it alive
    // for code still running in it, such as a slot that asked for the removal.
    if (TimelineEntry* made = m_Objects.take(record)) {
        made->detach();
        made->deleteLater();
    }
    *record = TimelineRecord();
    m_Free.append(record);
}

void TimelineData::clear()
{
    // The members are emptied before reset, so listeners find an empty history, while this copy
    // keeps the objects reachable. They detach next, when their records still exist, and the store
    // goes last.
    const QHash<const TimelineRecord*, TimelineEntry*> objects = m_Objects;
    m_Objects.clear();
    m_Records.clear();
    m_Chats.clear();
    m_ChatsIndexed = false;
    emit reset();
    for (TimelineEntry* made : objects) {
        made->detach();
        made->deleteLater();
    }
    m_Free.clear();
    m_Store.clear();
    m_Store.shrink_to_fit();
}

// Binary search, valid while m_Records is sorted newest first. With 12:00, 11:00 and 10:00 listed,
// 11:00 yields 2, behind the equal entry.
int TimelineData::insertPosition(const QDateTime& time) const
{
    // After every entry at least as new, so equal times keep their arrival order.
    auto it = std::upper_bound(m_Records.cbegin(), m_Records.cend(), time,
        [](const QDateTime& t, const TimelineRecord* record) { return t > record->time; });
    return int(it - m_Records.cbegin());
}

} // namespace Models
} // namespace Orq
