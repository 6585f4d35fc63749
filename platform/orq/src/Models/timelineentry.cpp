/*
 * Presents one history record as a QObject, or carries a record of its own when it belongs to no
 * history. Reads go through m_Record, which points at a record of the history until detach copies
 * it into m_Own. With a history, changes of the new flag and media state are handed to it, and it
 * signals back through the entry; without one, the entry writes its record and emits the signal
 * itself. The make functions choose the class that fits the type.
 */
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Simulation/Refusals.h>

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include "orqlog.h"

namespace Orq {
namespace Models {

void TimelineRecord::setMediaFile(const QString& path)
{
    // Allocated on first use, so records with neither media file nor participants need no Rare.
    if (!m_Rare)
        m_Rare = new Rare;
    m_Rare->mediaFile = path;
}

void TimelineRecord::addParticipant(Contacts::IContact* participant)
{
    if (!m_Rare)
        m_Rare = new Rare;
    m_Rare->participants.append(participant);
}

// Counts from 1 across histories and standalone entries alike; a reused record gets a fresh serial
// when it is added.
int TimelineRecord::nextSerial()
{
    static int lastSerial = 0;
    return ++lastSerial;
}

TimelineEntry::TimelineEntry(int entryType, int direction, const QDateTime& time, int duration,
    Contacts::IContact* contact, const QString& displayName, const QString& address, bool isNew, QObject* parent)
    : QObject(parent)
{
    m_Own.type = qint8(entryType);
    m_Own.direction = qint8(direction);
    m_Own.time = time;
    m_Own.duration = duration;
    m_Own.contact = contact;
    m_Own.displayName = displayName;
    m_Own.address = address;
    m_Own.isNew = isNew;
    m_Own.serial = TimelineRecord::nextSerial();
}

TimelineEntry::TimelineEntry(TimelineRecord* record, TimelineData* history)
    : QObject(history)
    , m_Record(record)
    , m_History(history)
{
}

TimelineEntry* TimelineEntry::make(int entryType, int direction, const QDateTime& time, int duration,
    Contacts::IContact* contact, const QString& displayName, const QString& address, bool isNew, QObject* parent)
{
    if (entryType == Voicemail)
        return new TimelineEntryVoiceMail(
            entryType, direction, time, duration, contact, displayName, address, isNew, parent);
    if (entryType == Call)
        return new TimelineEntryCall(
            entryType, direction, time, duration, contact, displayName, address, isNew, parent);
    return new TimelineEntry(entryType, direction, time, duration, contact, displayName, address, isNew, parent);
}

// The class is chosen once, so type and participants must be filled in before an object is asked
// for. A chat without participants gets a plain entry.
TimelineEntry* TimelineEntry::make(TimelineRecord* record, TimelineData* history)
{
    if (record->type == Voicemail)
        return new TimelineEntryVoiceMail(record, history);
    if (record->type == Call)
        return new TimelineEntryCall(record, history);
    if (record->type == Chat && !record->participants().isEmpty())
        return new TimelineEntryChat(record, history);
    return new TimelineEntry(record, history);
}

void TimelineEntry::detach()
{
    if (m_Record == &m_Own)
        return;
    // Copied before the pointer moves, while the history's record is still intact. Later changes
    // stay in this copy.
    m_Own = *m_Record;
    m_Record = &m_Own;
    m_History = nullptr;
}

QString TimelineEntry::displayName() const
{
    if (const Contacts::IContact* contact = m_Record->contact.data())
        return contact->displayName();
    // Without a contact the stored name wins, then the address: an empty name with address 1001
    // shows 1001.
    return m_Record->displayName.isEmpty() ? m_Record->address : m_Record->displayName;
}

void TimelineEntry::markRead()
{
    setNew(false);
}

void TimelineEntry::voiceMailRead()
{
    if (!refuseReadStatus())
        markRead();
}

void TimelineEntry::voiceMailUnRead()
{
    if (!refuseReadStatus())
        setNew(true);
}

// True means the change was refused and reported to the history, so the flag must stay. Without a
// history, take is not reached.
bool TimelineEntry::refuseReadStatus()
{
    if (!m_History || !Simulation::Refusals::take(QStringLiteral("voicemailread")))
        return false;
    m_History->failVoicemailReadStatus();
    return true;
}

void TimelineEntry::dismissUnreadMessages()
{
    markRead();
}

void TimelineEntry::resetMissedCalls()
{
    if (entryType() == Call)
        setNew(false);
}

void TimelineEntry::setNew(bool isNew)
{
    // The history announces the change to its views and then through this object.
    if (m_History) {
        m_History->setNew(m_Record, isNew);
        return;
    }
    if (isNew == m_Record->isNew)
        return;
    m_Record->isNew = isNew;
    emit changed();
}

QList<Contacts::IContact*> TimelineEntryChat::getContacts() const
{
    QList<Contacts::IContact*> contacts;
    for (const Contacts::ContactPtr& participant : record()->participants())
        contacts.append(participant.data());
    return contacts;
}

void TimelineEntryVoiceMail::setMediaState(int state)
{
    // The history emits mediaStateChanged through this object, so emitting here too would announce
    // it twice.
    if (TimelineData* data = history()) {
        data->setMediaState(record(), state);
        return;
    }
    if (state == getMediaState())
        return;
    mutableRecord()->mediaState = qint8(state);
    emit mediaStateChanged();
}

void TimelineEntryVoiceMail::setMediaFile(const QString& path)
{
    if (path == getMediaPath())
        return;
    mutableRecord()->setMediaFile(path);
    emit mediaPathChanged();
}

void TimelineEntryVoiceMail::setMediaPosition(qint64 position)
{
    // Negative positions become 0. The position lives in this object and not in the record.
    position = qMax<qint64>(0, position);
    if (position == m_MediaPosition)
        return;
    m_MediaPosition = position;
    emit mediaPositionChanged(position);
}

bool TimelineEntryVoiceMail::isMediaMuted() const
{
    return history() && history()->mediaMuted();
}

int TimelineEntryVoiceMail::getMediaVolume() const
{
    // The volume belongs to the history; an entry without one reports full volume.
    return history() ? history()->mediaVolume() : 100;
}

void TimelineEntryVoiceMail::playMedia()
{
    if (getMediaState() == MediaUnavailable)
        return;
    // Playing again while already playing emits no state change but still marks the entry read.
    setMediaState(MediaPlaying);
    markRead();
}

void TimelineEntryVoiceMail::pauseMedia()
{
    if (getMediaState() == MediaPlaying)
        setMediaState(MediaPaused);
}

void TimelineEntryVoiceMail::saveMedia()
{
    const QString media = getMediaPath();
    if (media.isEmpty())
        return;
    const QString target = QFileDialog::getSaveFileName(nullptr, QString(), QFileInfo(media).fileName());
    // Empty when the dialog was cancelled.
    if (target.isEmpty())
        return;
    QFile::remove(target);
    if (!QFile::copy(media, target))
        ORQ_LOG(3) << "Voicemail: could not save " << media << " as " << target;
}

void TimelineEntryVoiceMail::openFaxMessage()
{
    const QString media = getMediaPath();
    if (media.isEmpty())
        return;
    markRead();
    // fromLocalFile keeps characters such as # in the path from being read as URL syntax.
    QDesktopServices::openUrl(QUrl::fromLocalFile(media));
}

QObject* TimelineEntry::contactObject() const
{
    return m_Record->contact.data();
}

} // namespace Models
} // namespace Orq
