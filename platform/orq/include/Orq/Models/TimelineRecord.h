#pragma once

#include <Orq/Contacts/IContact.h>

#include <QDateTime>
#include <QMetaType>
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
    Contacts::ContactPtr contact;
    QString displayName;
    QString address;
    // A voicemail's media in the service's store; empty while it has none.
    QString mediaFile;
    // A chat with several people: the stored contacts among them (a contact may be gone since);
    // empty for any other entry.
    QVector<Contacts::ContactPtr> participants;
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

    // The next serial of the service.
    static int nextSerial();
};

} // namespace Models
} // namespace Orq

Q_DECLARE_METATYPE(const Orq::Models::TimelineRecord*)
