#pragma once

#include <Orq/Contacts/IContact.h>

#include <QDateTime>
#include <QObject>

namespace Orq {
namespace Models {

// One entry of the history: a call, a chat or a voicemail.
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
    // A TimelineEntryVoiceMail for a voicemail, a TimelineEntryCall for a call, a plain entry otherwise.
    static TimelineEntry* make(int entryType, int direction, const QDateTime& time, int duration,
        Contacts::IContact* contact, const QString& displayName, const QString& address, bool isNew,
        QObject* parent = nullptr);

    int entryType() const { return m_Type; }
    int direction() const { return m_Direction; }
    QDateTime time() const { return m_Time; }
    // Seconds.
    int duration() const { return m_Duration; }
    // May be null: the other party is not a stored contact.
    Contacts::IContact* contact() const { return m_Contact.data(); }
    // The contact's name when there is one, else the name the service gave.
    QString displayName() const;
    QString address() const { return m_Address; }
    bool hasNewComms() const { return m_New; }
    int subType() const { return m_SubType; }
    // Driver of the simulated service.
    void setSubType(int subType) { m_SubType = subType; }
    // Unique among the service's history entries.
    QString id() const { return m_Id; }

public slots:
    void markRead();
    // A missed call no longer counts as new.
    void resetMissedCalls();

signals:
    void changed();
    // Requests to the service: a voicemail heard or to be heard again, a chat's messages seen.
    void voiceMailRead();
    void voiceMailUnRead();
    void dismissUnreadMessages();

private:
    QObject* contactObject() const;
    void setNew(bool isNew);

    int m_Type;
    int m_Direction;
    QDateTime m_Time;
    int m_Duration;
    Contacts::ContactPtr m_Contact;
    QString m_DisplayName;
    QString m_Address;
    bool m_New;
    int m_SubType = Audio;
    QString m_Id;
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
    bool isRedirectedToHuntGroup() const { return m_RedirectedToHuntGroup; }
    // Driver of the simulated service.
    void setRedirectedToHuntGroup(bool on) { m_RedirectedToHuntGroup = on; }

private:
    bool m_RedirectedToHuntGroup = false;
};

// A voicemail or fax message with its media, which the service plays from its store.
class TimelineEntryVoiceMail : public TimelineEntry
{
    Q_OBJECT
    Q_PROPERTY(int mediaState READ getMediaState NOTIFY mediaStateChanged)
public:
    enum MediaState : int { MediaStopped = 0, MediaUnavailable = 6, MediaPaused = 8, MediaPlaying = 9 };
    enum MessageKind : int { VoiceMessage = 0, FaxMessage = 2 };

    using TimelineEntry::TimelineEntry;

    int getMediaState() const { return m_MediaState; }
    int getMessageKind() const { return subType(); }
    // Drivers of the simulated service.
    void setMediaState(int state);
    void setMessageKind(int kind) { setSubType(kind); }
    // Where the service keeps the message's media; empty while it has none.
    void setMediaFile(const QString& path) { m_MediaFile = path; }
    QString mediaFile() const { return m_MediaFile; }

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

private:
    int m_MediaState = MediaStopped;
    QString m_MediaFile;
};

} // namespace Models
} // namespace Orq
