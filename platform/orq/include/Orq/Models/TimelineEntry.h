#pragma once

#include <Orq/Contacts/IContact.h>
#include <Orq/Models/TimelineRecord.h>

#include <QDateTime>
#include <QObject>

namespace Orq {
namespace Models {

class TimelineData;

// One entry of the history: a call, a chat or a voicemail. The history makes one of its record when
// asked and reads and changes the record through it; one made by itself keeps its own.
class TimelineEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int entryType READ entryType CONSTANT)
    Q_PROPERTY(int direction READ direction CONSTANT)
    Q_PROPERTY(QDateTime time READ time CONSTANT)
    Q_PROPERTY(int duration READ duration CONSTANT)
    Q_PROPERTY(QObject* contact READ contactObject CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(bool hasNewComms READ hasNewComms NOTIFY changed)
    Q_PROPERTY(int subType READ subType CONSTANT)
public:
    enum Type : int { Call = 0, Chat = 1, Voicemail = 2 };
    Q_ENUM(Type)
    enum Direction : int { Incoming = 0, Outgoing = 1, Missed = 2 };
    // What a voicemail entry carries; the key names are what the history shows.
    enum SubType : int { Audio = 0, Video = 1, Fax = 2 };
    Q_ENUM(SubType)

    TimelineEntry(int entryType, int direction, const QDateTime& time, int duration, Contacts::IContact* contact,
        const QString& displayName, const QString& address, bool isNew, QObject* parent = nullptr);
    // A TimelineEntryVoiceMail for a voicemail, a TimelineEntryCall for a call, a plain entry otherwise
    // (a record's chat with several people is a TimelineEntryChat).
    static TimelineEntry* make(int entryType, int direction, const QDateTime& time, int duration,
        Contacts::IContact* contact, const QString& displayName, const QString& address, bool isNew,
        QObject* parent = nullptr);

    int entryType() const { return m_Record->type; }
    int direction() const { return m_Record->direction; }
    QDateTime time() const { return m_Record->time; }
    // Seconds.
    int duration() const { return m_Record->duration; }
    // May be null: the other party is not a stored contact.
    Contacts::IContact* contact() const { return m_Record->contact.data(); }
    // The contact's name when there is one, else the name the service gave.
    QString displayName() const;
    QString address() const { return m_Record->address; }
    bool hasNewComms() const { return m_Record->isNew; }
    int subType() const { return m_Record->subType; }
    // Driver of the simulated service.
    void setSubType(int subType) { m_Record->subType = qint8(subType); }
    // Unique among the service's history entries.
    QString id() const { return QString::number(m_Record->serial); }
    // What the entry reads; the history's record while the history has it.
    const TimelineRecord* record() const { return m_Record; }

public slots:
    void markRead();
    // A missed call no longer counts as new.
    void resetMissedCalls();
    // Requests to the service, which menus connect their actions to: a voicemail heard or to be heard
    // again, a chat's messages seen. Slots rather than signals the entry connects to itself, so that
    // a long history carries no connections per entry.
    void voiceMailRead();
    void voiceMailUnRead();
    void dismissUnreadMessages();

signals:
    void changed();

protected:
    friend class TimelineData;
    // An object of the history's record.
    TimelineEntry(TimelineRecord* record, TimelineData* history);
    static TimelineEntry* make(TimelineRecord* record, TimelineData* history);
    // The history forgot the record: the object goes on with a copy of it.
    void detach();
    TimelineRecord* mutableRecord() const { return m_Record; }
    TimelineData* history() const { return m_History; }

private:
    QObject* contactObject() const;
    void setNew(bool isNew);
    // A change of a voicemail's read status that the service refuses on demand; true when refused.
    bool refuseReadStatus();

    TimelineRecord m_Own;
    TimelineRecord* m_Record = &m_Own;
    TimelineData* m_History = nullptr;
};

// A call of the history.
class TimelineEntryCall : public TimelineEntry
{
    Q_OBJECT
public:
    // The direction of the call as the call service counts it; a missed call is an incoming one.
    enum CallDirection : int { CallIncoming = 1, CallOutgoing = 2 };

    using TimelineEntry::TimelineEntry;

    int callDirection() const { return direction() == Outgoing ? CallOutgoing : CallIncoming; }
    bool isMissed() const { return direction() == Missed; }
    // The call went on to a hunt group the user belongs to.
    bool isRedirectedToHuntGroup() const { return record()->redirectedToHuntGroup; }
    // Driver of the simulated service.
    void setRedirectedToHuntGroup(bool on) { mutableRecord()->redirectedToHuntGroup = on; }
};

// A group chat started with several people: the contacts in it.
class TimelineEntryChat : public TimelineEntry
{
    Q_OBJECT
public:
    using TimelineEntry::TimelineEntry;

    // The stored contacts the chat was with; null where one is gone since.
    QList<Contacts::IContact*> getContacts() const;
};

// A voicemail or fax message with its media, which the service plays from its store.
class TimelineEntryVoiceMail : public TimelineEntry
{
    Q_OBJECT
    Q_PROPERTY(int mediaState READ getMediaState NOTIFY mediaStateChanged)
    Q_PROPERTY(QString mediaPath READ getMediaPath NOTIFY mediaPathChanged)
    Q_PROPERTY(bool videoMessage READ isVideoMessage CONSTANT)
    // The system's output as the message plays: muted, and the volume from 0 to 100.
    Q_PROPERTY(bool mediaMuted READ isMediaMuted NOTIFY mediaOutputChanged)
    Q_PROPERTY(int mediaVolume READ getMediaVolume NOTIFY mediaOutputChanged)
public:
    enum MediaState : int { MediaStopped = 0, MediaUnavailable = 6, MediaPaused = 8, MediaPlaying = 9 };
    enum MessageKind : int { VoiceMessage = 0, VideoMessage = 1, FaxMessage = 2 };

    using TimelineEntry::TimelineEntry;

    int getMediaState() const { return record()->mediaState; }
    int getMessageKind() const { return subType(); }
    bool isVideoMessage() const { return getMessageKind() == VideoMessage; }
    // Drivers of the simulated service.
    void setMediaState(int state);
    void setMessageKind(int kind) { setSubType(kind); }
    // Where the service keeps the message's media; empty while it has none.
    void setMediaFile(const QString& path);
    QString getMediaPath() const { return record()->mediaFile(); }
    // Where playback stands, in milliseconds: a player that hands the message over passes it on.
    qint64 getMediaPosition() const { return m_MediaPosition; }
    void setMediaPosition(qint64 position);
    bool isMediaMuted() const;
    int getMediaVolume() const;

public slots:
    // Playing counts as hearing the message.
    void playMedia();
    void pauseMedia();
    // Asks where to save a copy of the media (nothing without media).
    void saveMedia();
    // Opens the fax with the system's viewer (nothing without media).
    void openFaxMessage();

signals:
    void mediaStateChanged();
    void mediaPathChanged();
    void mediaPositionChanged(qint64 position);
    void mediaOutputChanged();

private:
    qint64 m_MediaPosition = 0;
};

} // namespace Models
} // namespace Orq
