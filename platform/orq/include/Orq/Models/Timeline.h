#pragma once

#include <Orq/Utils/SharedPointer.h>

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <QVector>

namespace Orq {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Sessions {
class SessionManagerBase;
}
namespace Models {

class TimelineData;
class TimelineEntry;
struct TimelineRecord;

// The history of calls, chats and voicemail of the session, newest first.
class Timeline : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadCountChanged)
    // The new entries of one kind: the history tabs' badges.
    Q_PROPERTY(int missedCallsCount READ missedCallsCount NOTIFY unreadCountChanged)
    Q_PROPERTY(int unreadVoiceMailsCount READ unreadVoiceMailsCount NOTIFY unreadCountChanged)
public:
    // voicemailType: 0 lists no voicemail, 1 or 2 lists it. commsDb: the history comes from the
    // communications database (the simulated service keeps one history either way).
    Timeline(Sessions::SessionManagerBase* session, Utils::SharedPointer<Contacts::Contacts> contacts,
        int voicemailType, bool commsDb, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int unreadCount() const;
    int missedCallsCount() const;
    int unreadVoiceMailsCount() const;
    // The unread badges' counts: missed calls and chats not seen yet.
    int newCallsCount() const { return missedCallsCount(); }
    int newChatsCount() const;
    TimelineEntry* entryAt(int row) const;
    // The TimelineEntry::Type of a row's entry, -1 for no row.
    int entryTypeAt(int row) const;
    // When the user last looked at the call logs; invalid until then.
    QDateTime lastCallLogsVisitedTime() const { return m_LastCallLogsVisited; }
    void setLastCallLogsVisitedTime(const QDateTime& time) { m_LastCallLogsVisited = time; }

public slots:
    void fetchCallLogs();
    // Marks the new entries of every kind, or of one kind, as seen.
    void clearMissedHistory();
    void clearMissedCalls();
    void clearMissedChatItems();
    void clearUnreadVoiceMails();
    void clearMissedCallsAndVoiceMails();
    // Asks the service to delete the voicemail with the entry id; voicemailDeleteFailed when it cannot.
    void deleteVoiceMail(const QString& id);

signals:
    void mediaMuteChanged(bool muted);
    void mediaVolumeChanged(int volume);
    // A call started: the voicemail being played pauses.
    void pauseMedia();
    void voicemailDeleteFailed();
    void voicemailSetReadStatusFailed();
    void unreadCountChanged();
    // Each change of the unread entries reports the kinds' counts, changed or not.
    void newCallsCountChanged();
    void newChatsCountChanged();
    // The message-waiting report: new voice and video messages (the service has no video ones).
    void messages(QVariant voice, QVariant video);

private:
    bool accepts(const TimelineRecord* record) const;
    int unreadOfType(int type) const;
    // Rows are newest first; m_Entries holds them oldest first, so that a new entry is appended.
    // An entry is found again by its time.
    int rowOfPosition(int position) const { return m_Entries.size() - 1 - position; }
    int rowOf(const TimelineRecord* record) const;
    // The first position whose entry is at least as new as msecs.
    int firstPositionAt(qint64 msecs) const;
    void countUnread(const TimelineRecord* record);
    // type: a TimelineEntry::Type, or -1 for every kind.
    void markRead(int type);
    void reload();
    void onEntryAdded(const TimelineRecord* record);
    void onEntryChanged(const TimelineRecord* record);
    void onEntryRemoved(const TimelineRecord* record);
    void onContactChanged(Contacts::IContact* contact, const QVector<int>& roles);

    QPointer<TimelineData> m_Data;
    Utils::SharedPointer<Contacts::Contacts> m_Contacts;
    int m_VoicemailType;
    bool m_CommsDb;
    QVector<const TimelineRecord*> m_Entries;
    // The entries' times in milliseconds, side by side: a bisection over them reads neither the
    // entries nor their dates.
    QVector<qint64> m_Times;
    // The entries of each contact: a table sorted by contact, made in one go when first needed, and
    // the entries that came since.
    struct ContactEntry
    {
        const Contacts::IContact* contact;
        const TimelineRecord* entry;
    };
    const QVector<ContactEntry>& entriesByContact();
    void forgetEntriesByContact();
    QVector<ContactEntry> m_ByContact;
    QHash<const Contacts::IContact*, QVector<const TimelineRecord*>> m_LaterByContact;
    bool m_ByContactMade = false;
    bool m_ContactChangedBefore = false;
    QSet<const TimelineRecord*> m_Unread;
    QDateTime m_LastCallLogsVisited;
};

} // namespace Models
} // namespace Orq
