#pragma once

#include <Orq/Contacts/ContactRef.h>
#include <Orq/Contacts/IContact.h>

#include <QDateTime>
#include <QMetaType>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QVector>

namespace Orq {
namespace Models {

// One entry of the history as the service keeps it: a plain record, so that a long history costs no
// object per entry. A TimelineEntry is made of a record when someone needs an object.
struct TimelineRecord
{
    QDateTime time;
    // May be null: the other party is not a stored contact.
    Contacts::ContactRef contact;
    QString displayName;
    QString address;
    // Seconds.
    int duration = 0;
    // Unique among the service's history entries.
    int serial = 0;
    // TimelineEntry::Type, ::Direction, ::SubType and TimelineEntryVoiceMail::MediaState.
    qint8 type = 0;
    qint8 direction = 0;
    qint8 subType = 0;
    qint8 mediaState = 0;
    bool isNew = false;
    bool redirectedToHuntGroup = false;
    // A chat of the account's made-up past: the service alone keeps its messages.
    bool keptByService = false;

    // A voicemail's media in the service's store; empty while it has none.
    QString mediaFile() const { return m_Rare ? m_Rare->mediaFile : QString(); }
    void setMediaFile(const QString& path);
    // A chat with several people: the stored contacts among them (a contact may be gone since);
    // empty for any other entry.
    QVector<Contacts::ContactPtr> participants() const
    {
        return m_Rare ? m_Rare->participants : QVector<Contacts::ContactPtr>();
    }
    void addParticipant(Contacts::IContact* participant);

    // The next serial of the service.
    static int nextSerial();

private:
    // What few entries have, apart, so that each record of a long history stays small; copies of a
    // record share it until one of them changes it.
    struct Rare : QSharedData
    {
        QString mediaFile;
        QVector<Contacts::ContactPtr> participants;
    };
    QSharedDataPointer<Rare> m_Rare;
};

} // namespace Models
} // namespace Orq

Q_DECLARE_METATYPE(const Orq::Models::TimelineRecord*)
