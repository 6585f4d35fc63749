/*
 * Presents the session's timeline entries as a list model, newest first, leaving out voicemail
 * when the voicemail type is 0. The rows are pointers to entries held by TimelineData, whose
 * signals drive the model: an added entry is inserted in place, a changed one is reported for its
 * row, and a reset rebuilds the list. Contact changes are passed on to the rows showing that
 * contact. A map from entry to row is rebuilt only when a change needs it after the rows have
 * moved.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include "orqlog.h"

namespace Orq {
namespace Models {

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
    // A null session leaves m_Data null, and the model then stays empty.
    if (m_Data) {
        connect(m_Data, &TimelineData::entryAdded, this, &Timeline::onEntryAdded);
        connect(m_Data, &TimelineData::entryChanged, this, &Timeline::onEntryChanged);
        connect(m_Data, &TimelineData::reset, this, [this] {
            beginResetModel();
            reload();
            endResetModel();
            emit unreadCountChanged();
        });
    }
    if (m_Contacts)
        connect(m_Contacts.data(), &Contacts::Contacts::contactChanged, this, &Timeline::onContactChanged);
}

int Timeline::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Rows.size();
}

QVariant Timeline::data(const QModelIndex& index, int role) const
{
    // Rejects invalid, out-of-range and child indexes, because at() below does no recoverable
    // range check.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TimelineEntry* entry = m_Rows.at(index.row());
    const Contacts::IContact* contact = entry->contact();
    switch (role) {
    case ItemKindRole:
        return int(KindTimeline);
    case TimelineEntryRole:
        return QVariant::fromValue(static_cast<QObject*>(const_cast<TimelineEntry*>(entry)));
    case ContactRole:
        return QVariant::fromValue(static_cast<QObject*>(const_cast<Contacts::IContact*>(contact)));
    case Qt::DisplayRole:
    case DisplayNameRole:
        return entry->displayName();
    case EntryTypeRole:
        return entry->entryType();
    case DirectionRole:
        return entry->direction();
    case TimeRole:
        return entry->time();
    case DurationRole:
        return entry->duration();
    case IsNewRole:
        return entry->hasNewComms();
    case ImAddressRole:
        // Without a contact, the entry's address serves one of two roles, decided by "@":
        // "ann@host" is given as the IM address with an empty phone number, while "1234" is given
        // as the phone number with an empty IM address.
        return contact ? contact->imAddress()
                       : (entry->address().contains(QLatin1Char('@')) ? entry->address() : QString());
    case PhoneNumberRole:
        return contact ? contact->phoneNumber()
                       : (entry->address().contains(QLatin1Char('@')) ? QString() : entry->address());
    case InitialsRole:
        return contact ? contact->initials()
                       : Contacts::IContact::initialsOf(QString(), QString(), entry->displayName());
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

// Counts the rows of this model, so voicemail left out by accepts() is not included, unlike in
// TimelineData::unreadCount().
int Timeline::unreadCount() const
{
    return int(
        std::count_if(m_Rows.cbegin(), m_Rows.cend(), [](const TimelineEntry* entry) { return entry->hasNewComms(); }));
}

TimelineEntry* Timeline::entryAt(int row) const
{
    // value() gives a null pointer for a row out of range.
    return m_Rows.value(row);
}

void Timeline::fetchCallLogs()
{
    // The simulated service keeps its history in memory: fetching shows what it holds now.
    ORQ_LOG(1) << "Timeline: fetching call logs";
    beginResetModel();
    reload();
    endResetModel();
    emit unreadCountChanged();
}

// Both reload() and onEntryAdded() must apply this filter, or an entry could appear on arrival and
// vanish at the next reload.
bool Timeline::accepts(const TimelineEntry* entry) const
{
    switch (entry->entryType()) {
    case TimelineEntry::Voicemail:
        return m_VoicemailType != 0;
    default:
        return true;
    }
}

// Sends no model signals itself: once views may be attached, callers must wrap it in
// beginResetModel() and endResetModel(). The filter keeps the order of the source, which
// onEntryAdded() relies on for its binary search.
void Timeline::reload()
{
    m_Rows.clear();
    m_RowOf.clear();
    if (!m_Data)
        return;
    const QVector<TimelineEntry*>& entries = m_Data->entries();
    m_Rows.reserve(entries.size());
    for (TimelineEntry* entry : entries) {
        if (accepts(entry))
            m_Rows.append(entry);
    }
    m_RowMapDirty = true;
}

void Timeline::onEntryAdded(TimelineEntry* entry)
{
    if (!accepts(entry))
        return;
    // Newest first: the entry goes before the first older one.
    auto it = std::upper_bound(m_Rows.cbegin(), m_Rows.cend(), entry->time(),
        [](const QDateTime& t, const TimelineEntry* e) { return t > e->time(); });
    // With rows at 10:00, 09:00 and 08:00, a new entry at 09:00 gets row 2, after the equal one,
    // matching the order TimelineData uses.
    const int row = int(it - m_Rows.cbegin());
    beginInsertRows(QModelIndex(), row, row);
    m_Rows.insert(row, entry);
    // Rows below the insertion have shifted by one, so the map is marked stale. Rebuilding it
    // later lets a run of additions cost one rebuild instead of one each.
    m_RowMapDirty = true;
    endInsertRows();
    if (entry->hasNewComms())
        emit unreadCountChanged();
}

// Looks the row up in the map, rebuilding that first if it is stale. An entry that accepts() left
// out is not in the map, gives -1 and is ignored.
void Timeline::onEntryChanged(TimelineEntry* entry)
{
    if (m_RowMapDirty) {
        m_RowOf.clear();
        for (int row = 0; row < m_Rows.size(); ++row)
            m_RowOf.insert(m_Rows.at(row), row);
        m_RowMapDirty = false;
    }
    const int row = m_RowOf.value(entry, -1);
    if (row < 0)
        return;
    // The new flag is what TimelineEntry::setNew() changes before this signal chain starts, so
    // views need to refresh just that role and the unread count.
    emit dataChanged(index(row), index(row), {IsNewRole});
    emit unreadCountChanged();
}

// Reduces the changed roles to those data() takes from the contact, so that other contact changes
// cause no repaint. One contact can have many entries, hence the scan goes through the whole list.
void Timeline::onContactChanged(Contacts::IContact* contact, const QVector<int>& roles)
{
    static const QVector<int> shown{
        DisplayNameRole, InitialsRole, ImAddressRole, PhoneNumberRole, PresenceStateRole, AvatarRole};
    QVector<int> changed;
    for (int role : roles) {
        if (shown.contains(role))
            changed.append(role);
    }
    if (changed.isEmpty())
        return;
    for (int row = 0; row < m_Rows.size(); ++row) {
        if (m_Rows.at(row)->contact() == contact)
            emit dataChanged(index(row), index(row), changed);
    }
}

} // namespace Models
} // namespace Orq
