#pragma once

#include <Orq/Models/TimelineRecord.h>

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QVector>

#include <deque>

namespace Orq {
namespace Contacts {
class IContact;
}
namespace Models {

class TimelineEntry;

// The session's history, newest first. It keeps its entries as records and makes an entry object
// for a record when one is asked for; the object lives as long as the record.
class TimelineData : public QObject
{
    Q_OBJECT
public:
    explicit TimelineData(QObject* parent = nullptr);
    ~TimelineData() override;

    // Newest first.
    const QVector<TimelineRecord*>& records() const { return m_Records; }
    int count() const { return m_Records.size(); }
    // The object of a record of this history, made on first use; null for null.
    TimelineEntry* entry(const TimelineRecord* record) const;
    // The object of the entry at position (newest first); null outside the history.
    TimelineEntry* entryAt(int position) const;
    bool contains(const TimelineEntry* entry) const;
    int unreadCount() const;
    // The address of the newest call this user placed, as the service's call history keeps it;
    // empty when there is none.
    QString getLastOutgoingCallNumber() const;

    // Drivers of the simulated service. addEntry keeps the list newest first.
    TimelineEntry* addEntry(int entryType, int direction, const QDateTime& time, int duration,
        Contacts::IContact* contact, const QString& displayName, const QString& address, bool isNew);
    // A chat with several people, kept under the chat's own address.
    TimelineEntry* addChatWithSeveral(int direction, const QDateTime& time,
        const QList<Contacts::IContact*>& participants, const QString& displayName, const QString& address, bool isNew);
    // A whole history at once: records appended in any order with appendRecord (their serials are
    // given), then sorted and announced with reset() by endAppend.
    void reserve(int count);
    TimelineRecord& appendRecord();
    void endAppend();
    // The chat entry of the conversation at the address (the newest, where there are several);
    // null when there is none. A look-up by address, whatever the history's length.
    const TimelineRecord* conversation(const QString& address) const;
    // The entry moves to its new time, with the direction and newness given; its object stays.
    void renewEntry(const TimelineRecord* record, const QDateTime& time, int direction, bool isNew);
    // The service forgets the entry; its object, if one was made, is deleted on a later turn.
    void removeEntry(const TimelineRecord* record);
    void removeEntry(TimelineEntry* entry);
    // Changes of an entry, announced with entryChanged (what a view shows) and the object's signals.
    void setNew(const TimelineRecord* record, bool isNew);
    void setMediaState(const TimelineRecord* record, int state);
    // How voicemail plays: muted or not, and its volume from 0 to 100, as the system's output is.
    bool mediaMuted() const { return m_MediaMuted; }
    int mediaVolume() const { return m_MediaVolume; }
    void setMediaMuted(bool muted);
    void setMediaVolume(int volume);
    // Driver: the service refuses to delete voicemail while on.
    void setVoicemailDeleteRefused(bool refused) { m_DeleteRefused = refused; }
    bool voicemailDeleteRefused() const { return m_DeleteRefused; }
    void clear();
    // The service refuses to delete voicemail, or to mark it heard or new.
    void failVoicemailDelete() { emit voicemailDeleteFailed(); }
    void failVoicemailReadStatus() { emit voicemailSetReadStatusFailed(); }

signals:
    void voicemailDeleteFailed();
    void voicemailSetReadStatusFailed();
    void entryAdded(const Orq::Models::TimelineRecord* record);
    void entryChanged(const Orq::Models::TimelineRecord* record);
    void entryRemoved(const Orq::Models::TimelineRecord* record);
    void reset();

private:
    int insertPosition(const QDateTime& time) const;
    TimelineEntry* insertEntry(TimelineRecord* record);
    TimelineRecord* newRecord();
    // The record's object keeps a copy of it and goes; the record's room is taken again.
    void release(TimelineRecord* record);
    void indexChats() const;
    void forgetChat(const TimelineRecord* record);

    // The records' room: a deque keeps their addresses, which views and objects hold, while it grows.
    std::deque<TimelineRecord> m_Store;
    QVector<TimelineRecord*> m_Free;
    QVector<TimelineRecord*> m_Records;
    mutable QHash<const TimelineRecord*, TimelineEntry*> m_Objects;
    // The chat records by case-folded address, made at the first look-up after a whole history came.
    mutable QHash<QString, QVector<const TimelineRecord*>> m_Chats;
    mutable bool m_ChatsIndexed = false;
    bool m_DeleteRefused = false;
    bool m_MediaMuted = false;
    int m_MediaVolume = 100;
    // Each voicemail object made so far hears of a change of the playback's output.
    void announceMediaOutput();
};

} // namespace Models
} // namespace Orq
