/*
 * Shows a session's history of calls, chats and voicemails as a list, newest first, with unread
 * counts by type. The model keeps pointers to the records of TimelineData and their times in two
 * parallel vectors, oldest first, and converts positions to rows when read. Marking as read and
 * deleting are passed to TimelineData, whose signals come back to the onEntry... methods, and
 * these update vectors, unread set and views. Contact changes find their rows through a table
 * sorted by contact, built when it first pays off and dropped by reload().
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Refusals.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "orqlog.h"

namespace Orq {
namespace Models {

namespace {

// Orders the table of entries by contact; a contact's entries are found by halving it.
const auto byContact
    = [](const auto& a, const auto& b) { return std::less<const Contacts::IContact*>()(a.contact, b.contact); };

// As TimelineEntry::displayName, without an object.
QString displayNameOf(const TimelineRecord* record)
{
    // The contact's current name wins over the name stored with the record, and the bare address
    // is the last resort.
    if (const Contacts::IContact* contact = record->contact.data())
        return contact->displayName();
    return record->displayName.isEmpty() ? record->address : record->displayName;
}

} // namespace

Timeline::Timeline(Sessions::SessionManagerBase* session, Utils::SharedPointer<Contacts::Contacts> contacts,
    int voicemailType, bool commsDb, QObject* parent)
    : QAbstractListModel(parent)
    , m_Data(session ? session->timelineData() : nullptr)
    , m_Contacts(contacts)
    , m_VoicemailType(voicemailType)
    , m_CommsDb(commsDb)
{
    // The simulated service keeps chats in its own history whatever the communications database says.
    Q_UNUSED(m_CommsDb)
    reload();
    if (m_Data) {
        connect(m_Data, &TimelineData::entryAdded, this, &Timeline::onEntryAdded);
        connect(m_Data, &TimelineData::entryChanged, this, &Timeline::onEntryChanged);
        connect(m_Data, &TimelineData::voicemailDeleteFailed, this, &Timeline::voicemailDeleteFailed);
        connect(m_Data, &TimelineData::voicemailSetReadStatusFailed, this, &Timeline::voicemailSetReadStatusFailed);
        connect(m_Data, &TimelineData::entryRemoved, this, &Timeline::onEntryRemoved);
        // A call starting silences the voicemail being played.
        connect(this, &Timeline::pauseMedia, m_Data, [data = m_Data.data()] {
            for (const TimelineRecord* record : data->records()) {
                if (record->mediaState == TimelineEntryVoiceMail::MediaPlaying)
                    data->setMediaState(record, TimelineEntryVoiceMail::MediaPaused);
            }
        });
        // The system's output reaches the voicemail that plays.
        connect(this, &Timeline::mediaMuteChanged, m_Data, &TimelineData::setMediaMuted);
        connect(this, &Timeline::mediaVolumeChanged, m_Data, &TimelineData::setMediaVolume);
        connect(m_Data, &TimelineData::reset, this, [this] {
            // The vectors are emptied and refilled between the two reset calls, so views don't
            // read rows while they are being replaced.
            beginResetModel();
            reload();
            endResetModel();
            emit unreadCountChanged();
        });
    }
    if (m_Contacts)
        connect(m_Contacts.data(), &Contacts::Contacts::contactChanged, this, &Timeline::onContactChanged);
    connect(this, &Timeline::unreadCountChanged, this, [this] {
        // The counts by type derive from the same unread set, so one signal stands for them all.
        emit newCallsCountChanged();
        emit newChatsCountChanged();
        emit messages(unreadVoiceMailsCount(), 0);
    });
}

int Timeline::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Entries.size();
}

QVariant Timeline::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // rowOfPosition() works in both directions: with 10 entries, row 0 is position 9 and position
    // 9 is row 0.
    const TimelineRecord* entry = m_Entries.at(rowOfPosition(index.row()));
    const Contacts::IContact* contact = entry->contact.data();
    switch (role) {
    case ItemKindRole:
        return int(KindTimeline);
    case TimelineEntryRole:
        // The object is made here, for the views and menus that ask for one.
        return QVariant::fromValue(static_cast<QObject*>(m_Data ? m_Data->entry(entry) : nullptr));
    case ContactRole:
        return QVariant::fromValue(static_cast<QObject*>(const_cast<Contacts::IContact*>(contact)));
    case Qt::DisplayRole:
    case DisplayNameRole:
        return displayNameOf(entry);
    case EntryTypeRole:
        return int(entry->type);
    case DirectionRole:
        return int(entry->direction);
    case TimeRole:
        return entry->time;
    case DurationRole:
        return entry->duration;
    case IsNewRole:
        return entry->isNew;
    case ImAddressRole:
        // Without a contact, the address decides: one with an @ is offered as an IM address, any
        // other as a phone number, so one of the two roles stays empty.
        return contact ? contact->imAddress()
                       : (entry->address.contains(QLatin1Char('@')) ? entry->address : QString());
    case PhoneNumberRole:
        return contact ? contact->phoneNumber()
                       : (entry->address.contains(QLatin1Char('@')) ? QString() : entry->address);
    case InitialsRole:
        return contact ? contact->initials()
                       : Contacts::IContact::initialsOf(QString(), QString(), displayNameOf(entry));
    case PresenceStateRole:
        return contact ? contact->presenceState() : int(PresenceUnknown);
    case AvatarRole:
        return contact ? contact->avatar() : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> Timeline::roleNames() const
{
    return {{ItemKindRole, "itemKind"}, {TimelineEntryRole, "entry"}, {ContactRole, "contact"},
        {DisplayNameRole, "displayName"}, {EntryTypeRole, "entryType"}, {DirectionRole, "direction"},
        {TimeRole, "time"}, {DurationRole, "duration"}, {IsNewRole, "isNew"}, {ImAddressRole, "imAddress"},
        {PhoneNumberRole, "phoneNumber"}, {InitialsRole, "initials"}, {PresenceStateRole, "presenceState"},
        {AvatarRole, "avatar"}};
}

int Timeline::unreadCount() const
{
    return m_Unread.size();
}

int Timeline::missedCallsCount() const
{
    return unreadOfType(TimelineEntry::Call);
}

int Timeline::unreadVoiceMailsCount() const
{
    return unreadOfType(TimelineEntry::Voicemail);
}

int Timeline::newChatsCount() const
{
    return unreadOfType(TimelineEntry::Chat);
}

// Walks the unread entries alone, so the cost doesn't grow with the length of the history.
int Timeline::unreadOfType(int type) const
{
    return int(std::count_if(
        m_Unread.cbegin(), m_Unread.cend(), [type](const TimelineRecord* entry) { return entry->type == type; }));
}

TimelineEntry* Timeline::entryAt(int row) const
{
    return row >= 0 && row < m_Entries.size() && m_Data ? m_Data->entry(m_Entries.at(rowOfPosition(row))) : nullptr;
}

// Reads the record directly and so doesn't ask TimelineData for an entry object as entryAt() does.
// A row out of range gives -1.
int Timeline::entryTypeAt(int row) const
{
    return row >= 0 && row < m_Entries.size() ? m_Entries.at(rowOfPosition(row))->type : -1;
}

void Timeline::fetchCallLogs()
{
    // The simulated service keeps its history in memory and announces every added, changed and
    // removed entry, which this model follows as it comes: it already shows all a fetch would bring.
    // Reloading would only cost a reset of the whole history and the view's place in it.
    ORQ_LOG(1) << "Timeline: fetching call logs; " << m_Entries.size() << " entries held";
}

bool Timeline::accepts(const TimelineRecord* entry) const
{
    switch (entry->type) {
    case TimelineEntry::Voicemail:
        // A voicemail type of 0 keeps voicemails out of the list and, as the entries are not held,
        // out of the unread counts.
        return m_VoicemailType != 0;
    default:
        return true;
    }
}

// The first position whose time is not earlier than msecs, or the number of entries if all are
// older. It needs m_Times in ascending order.
int Timeline::firstPositionAt(qint64 msecs) const
{
    return int(std::lower_bound(m_Times.cbegin(), m_Times.cend(), msecs) - m_Times.cbegin());
}

// Halves the times to reach the first equal one, then compares pointers among entries of the same
// millisecond. This relies on a record's time staying as it was when the entry was taken in.
// Returns -1 for an entry not held.
int Timeline::rowOf(const TimelineRecord* entry) const
{
    const qint64 msecs = entry->time.toMSecsSinceEpoch();
    for (int position = firstPositionAt(msecs); position < m_Times.size() && m_Times.at(position) == msecs;
         ++position) {
        if (m_Entries.at(position) == entry)
            return rowOfPosition(position);
    }
    return -1;
}

void Timeline::countUnread(const TimelineRecord* entry)
{
    if (entry->isNew)
        m_Unread.insert(entry);
}

// A negative type stands for all types. setNew() goes to TimelineData; the unread set shrinks when
// onEntryChanged() hears of it.
void Timeline::markRead(int type)
{
    if (m_Unread.isEmpty() || !m_Data)
        return;
    // Each entry leaves the unread set as it is marked, so the walk goes over a copy, oldest first.
    QVector<const TimelineRecord*> unread;
    for (const TimelineRecord* entry : qAsConst(m_Unread)) {
        if (type < 0 || entry->type == type)
            unread.append(entry);
    }
    std::sort(unread.begin(), unread.end(),
        [this](const TimelineRecord* a, const TimelineRecord* b) { return rowOf(a) > rowOf(b); });
    for (const TimelineRecord* entry : qAsConst(unread))
        m_Data->setNew(entry, false);
}

void Timeline::clearMissedHistory()
{
    markRead(-1);
}

void Timeline::clearMissedCalls()
{
    markRead(TimelineEntry::Call);
}

void Timeline::clearMissedChatItems()
{
    markRead(TimelineEntry::Chat);
}

void Timeline::clearUnreadVoiceMails()
{
    markRead(TimelineEntry::Voicemail);
}

// Fills the vectors without telling the views; the handler of the reset signal wraps it in a model
// reset, and the constructor needs none.
void Timeline::reload()
{
    m_Entries.clear();
    m_Times.clear();
    // The table and the unread set hold pointers to records too, so they must go together with the
    // entries.
    forgetEntriesByContact();
    m_Unread.clear();
    if (!m_Data)
        return;
    const QVector<TimelineRecord*>& entries = m_Data->records();
    m_Entries.reserve(entries.size());
    m_Times.reserve(entries.size());
    // The records come newest first. Read backwards they give ascending times, which the search by
    // halving needs, and a newest arrival is then appended at the end without moving other
    // entries.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (!accepts(*it))
            continue;
        m_Entries.append(*it);
        m_Times.append((*it)->time.toMSecsSinceEpoch());
        countUnread(*it);
    }
}

// Also resets the mark of an earlier contact change, so after a reload the first change is again
// served by a plain scan.
void Timeline::forgetEntriesByContact()
{
    m_ByContact.clear();
    m_ByContact.squeeze();
    m_LaterByContact.clear();
    m_ByContactMade = false;
    m_ContactChangedBefore = false;
}

// Made when contacts change, not with the history: a long history would sort its entries
// before the window that shows it has painted.
const QVector<Timeline::ContactEntry>& Timeline::entriesByContact()
{
    // Later entries don't enter the sorted table; they wait in m_LaterByContact, and
    // onContactChanged() reads both.
    if (m_ByContactMade)
        return m_ByContact;
    m_ByContactMade = true;
    m_LaterByContact.clear();
    m_ByContact.reserve(m_Entries.size());
    for (const TimelineRecord* entry : qAsConst(m_Entries)) {
        // Entries without a contact are left out, as no contact change can concern them.
        if (const Contacts::IContact* contact = entry->contact.data())
            m_ByContact.append({contact, entry});
    }
    std::sort(m_ByContact.begin(), m_ByContact.end(), byContact);
    return m_ByContact;
}

void Timeline::onEntryAdded(const TimelineRecord* entry)
{
    // Entries of a type not shown are ignored, and so is one already held, which would otherwise
    // appear twice.
    if (!accepts(entry) || rowOf(entry) >= 0)
        return;
    // Before every entry at least as new: among equal times the newer arrival is the lower row.
    const qint64 msecs = entry->time.toMSecsSinceEpoch();
    const int position = firstPositionAt(msecs);
    // The row is counted from the end, before the insertion. With times 10, 20, 20 and 30, a new
    // 20 gets position 1 and row 4 - 1 = 3, below the two equal ones.
    const int row = m_Entries.size() - position;
    beginInsertRows(QModelIndex(), row, row);
    m_Entries.insert(position, entry);
    m_Times.insert(position, msecs);
    countUnread(entry);
    // Before the table is made nothing is noted, because building it reads m_Entries, which then
    // includes this entry.
    if (const Contacts::IContact* contact = entry->contact.data(); contact && m_ByContactMade)
        m_LaterByContact[contact].append(entry);
    endInsertRows();
    // Sent after the insertion is complete, so that listeners reading the model find the new row.
    if (entry->isNew)
        emit unreadCountChanged();
}

// Looks for a voicemail by its serial number; an id that is not a number matches none. A failed
// deletion is logged and signalled.
void Timeline::deleteVoiceMail(const QString& id)
{
    bool valid = false;
    const int serial = id.toInt(&valid);
    const auto it = std::find_if(m_Entries.cbegin(), m_Entries.cend(), [valid, serial](const TimelineRecord* entry) {
        return valid && entry->serial == serial && entry->type == TimelineEntry::Voicemail;
    });
    // Refusals::take() stands last and is therefore asked only about a deletion that nothing else
    // has stopped.
    if (it == m_Entries.cend() || !m_Data || m_Data->voicemailDeleteRefused()
        || Simulation::Refusals::take(QStringLiteral("voicemaildelete"))) {
        ORQ_LOG(3) << "Voicemail " << id << " not deleted";
        emit voicemailDeleteFailed();
        return;
    }
    // The row is not removed here: it goes when TimelineData announces the removal and
    // onEntryRemoved() runs.
    m_Data->removeEntry(*it);
}

void Timeline::onEntryRemoved(const TimelineRecord* entry)
{
    const int row = rowOf(entry);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // Must be worked out before the removal, since the conversion depends on the number of
    // entries.
    const int position = rowOfPosition(row);
    m_Entries.remove(position);
    m_Times.remove(position);
    const bool wasUnread = m_Unread.remove(entry);
    const Contacts::IContact* contact = entry->contact.data();
    // An entry that arrived after the table was made is in the side list, an older one in the
    // table, so both places are searched.
    if (contact && m_ByContactMade) {
        const auto later = m_LaterByContact.find(contact);
        if (later != m_LaterByContact.end())
            later->removeOne(entry);
    }
    // Among its contact's entries; an entry whose contact is gone is looked for everywhere.
    auto first = m_ByContact.begin();
    auto last = m_ByContact.end();
    if (contact) {
        // The key needs no entry, because byContact compares the contacts alone.
        std::tie(first, last) = std::equal_range(first, last, ContactEntry{contact, nullptr}, byContact);
    }
    const auto found = std::find_if(first, last, [entry](const ContactEntry& item) { return item.entry == entry; });
    // Erasing one item leaves the rest sorted. If the table was not made it is empty, and nothing
    // is found.
    if (found != last)
        m_ByContact.erase(found);
    endRemoveRows();
    if (wasUnread)
        emit unreadCountChanged();
}

void Timeline::onEntryChanged(const TimelineRecord* entry)
{
    const int row = rowOf(entry);
    if (row < 0)
        return;
    emit dataChanged(index(row), index(row), {IsNewRole});
    // Comparing the size before and after shows whether the entry really changed sides; a repeated
    // report of the same state sends no count signal.
    const int unread = m_Unread.size();
    if (entry->isNew)
        m_Unread.insert(entry);
    else
        m_Unread.remove(entry);
    if (m_Unread.size() != unread)
        emit unreadCountChanged();
}

void Timeline::onContactChanged(Contacts::IContact* contact, const QVector<int>& roles)
{
    static const QVector<int> shown{
        DisplayNameRole, InitialsRole, ImAddressRole, PhoneNumberRole, PresenceStateRole, AvatarRole};
    QVector<int> changed;
    // Keeps the roles that rows take from the contact. If none is left, the search for rows is
    // spared.
    for (int role : roles) {
        if (shown.contains(role))
            changed.append(role);
    }
    if (changed.isEmpty())
        return;
    QVector<int> rows;
    if (!m_ByContactMade && !m_ContactChangedBefore) {
        // One change, such as the user's own profile arriving at sign-in, is cheaper to serve by
        // reading the entries than by sorting them; the table pays off from the second change on.
        m_ContactChangedBefore = true;
        for (int position = 0; position < m_Entries.size(); ++position) {
            if (m_Entries.at(position)->contact.data() == contact)
                rows.append(rowOfPosition(position));
        }
    } else {
        const QVector<ContactEntry>& byContactTable = entriesByContact();
        const auto range = std::equal_range(
            byContactTable.cbegin(), byContactTable.cend(), ContactEntry{contact, nullptr}, byContact);
        // rowOf() is asked now because the table stores entries, not rows, and rows shift with
        // every insertion and removal.
        for (auto it = range.first; it != range.second; ++it)
            rows.append(rowOf(it->entry));
        for (const TimelineRecord* entry : m_LaterByContact.value(contact))
            rows.append(rowOf(entry));
    }
    // Table and side list yield rows in no useful order; sorted, they are announced from the top
    // down.
    std::sort(rows.begin(), rows.end());
    for (int row : qAsConst(rows)) {
        // The key may be the address of a contact that is gone and whose memory a new one took.
        if (row >= 0 && m_Entries.at(rowOfPosition(row))->contact.data() == contact)
            emit dataChanged(index(row), index(row), changed);
    }
}

// Unread chats keep their state, unlike in clearMissedHistory(). Calls are marked first, then
// voicemails, each type from its oldest entry on.
void Timeline::clearMissedCallsAndVoiceMails()
{
    markRead(TimelineEntry::Call);
    markRead(TimelineEntry::Voicemail);
}

} // namespace Models
} // namespace Orq
