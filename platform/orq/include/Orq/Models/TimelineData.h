#pragma once

#include <QDateTime>
#include <QObject>
#include <QVector>

namespace Orq {
namespace Contacts {
class IContact;
}
namespace Models {

class TimelineEntry;

// The session's history, newest first. It owns its entries.
class TimelineData : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    const QVector<TimelineEntry*>& entries() const { return m_Entries; }
    int unreadCount() const;
    // The address of the newest call this user placed, as the service's call history keeps it;
    // empty when there is none.
    QString getLastOutgoingCallNumber() const;

    // Drivers of the simulated service. addEntry keeps the list newest first.
    TimelineEntry* addEntry(int entryType, int direction, const QDateTime& time, int duration,
        Contacts::IContact* contact, const QString& displayName, const QString& address, bool isNew);
    // Adds many entries at once and announces them with reset().
    void addEntries(const QVector<TimelineEntry*>& entries);
    // The service forgets the entry; it is deleted on a later turn.
    void removeEntry(TimelineEntry* entry);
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
    void entryAdded(Orq::Models::TimelineEntry* entry);
    void entryChanged(Orq::Models::TimelineEntry* entry);
    void entryRemoved(Orq::Models::TimelineEntry* entry);
    void reset();

private:
    int insertPosition(const QDateTime& time) const;
    void watch(TimelineEntry* entry);

    QVector<TimelineEntry*> m_Entries;
    bool m_DeleteRefused = false;
};

} // namespace Models
} // namespace Orq
