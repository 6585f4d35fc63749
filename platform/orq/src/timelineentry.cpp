/*
 * Models one timeline item and its voicemail variant, with a new flag and a media state. Reading,
 * dismissing or playing an item leads to setNew(), whose changed signal TimelineData passes on to
 * the models. Setters signal only real changes, so repeated calls cause no extra updates.
 */
#include <Orq/Models/TimelineEntry.h>

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include "orqlog.h"

namespace Orq {
namespace Models {

TimelineEntry::TimelineEntry(int entryType, int direction, const QDateTime& time, int duration,
    Contacts::IContact* contact, const QString& displayName, const QString& address, bool isNew, QObject* parent)
    : QObject(parent)
    , m_Type(entryType)
    , m_Direction(direction)
    , m_Time(time)
    , m_Duration(duration)
    , m_Contact(contact)
    , m_DisplayName(displayName)
    , m_Address(address)
    , m_New(isNew)
{
    // Ids count up from "1" in each run of the program, so they identify an entry only within that
    // run.
    static int lastId = 0;
    m_Id = QString::number(++lastId);
    // Emitting these signals is enough to change the flag, as the entry listens to itself.
    connect(this, &TimelineEntry::voiceMailRead, this, &TimelineEntry::markRead);
    connect(this, &TimelineEntry::dismissUnreadMessages, this, &TimelineEntry::markRead);
    connect(this, &TimelineEntry::voiceMailUnRead, this, [this] { setNew(true); });
}

// Voicemail and calls get their own subclass; other types use the base class. The parent given
// here owns the entry.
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

QString TimelineEntry::displayName() const
{
    // The contact's current name wins over the stored one, so a renamed contact shows up in old
    // entries.
    if (m_Contact)
        return m_Contact->displayName();
    return m_DisplayName.isEmpty() ? m_Address : m_DisplayName;
}

void TimelineEntry::markRead()
{
    setNew(false);
}

void TimelineEntry::resetMissedCalls()
{
    if (m_Type == Call)
        setNew(false);
}

void TimelineEntry::setNew(bool isNew)
{
    if (isNew == m_New)
        return;
    m_New = isNew;
    emit changed();
}

void TimelineEntryVoiceMail::setMediaState(int state)
{
    if (state == m_MediaState)
        return;
    m_MediaState = state;
    emit mediaStateChanged();
}

// Unavailable media leaves the entry new; otherwise it is marked read even if it was already
// playing.
void TimelineEntryVoiceMail::playMedia()
{
    if (m_MediaState == MediaUnavailable)
        return;
    setMediaState(MediaPlaying);
    markRead();
}

void TimelineEntryVoiceMail::pauseMedia()
{
    if (m_MediaState == MediaPlaying)
        setMediaState(MediaPaused);
}

void TimelineEntryVoiceMail::saveMedia()
{
    if (m_MediaFile.isEmpty())
        return;
    const QString target = QFileDialog::getSaveFileName(nullptr, QString(), QFileInfo(m_MediaFile).fileName());
    // An empty name means the dialog was cancelled.
    if (target.isEmpty())
        return;
    // QFile::copy() does not overwrite an existing file.
    QFile::remove(target);
    if (!QFile::copy(m_MediaFile, target))
        ORQ_LOG(3) << "Voicemail: could not save " << m_MediaFile << " as " << target;
}

void TimelineEntryVoiceMail::openFaxMessage()
{
    if (m_MediaFile.isEmpty())
        return;
    // Marked read before the file is handed to the desktop, whether or not it then opens.
    markRead();
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_MediaFile));
}

QObject* TimelineEntry::contactObject() const
{
    return m_Contact.data();
}

} // namespace Models
} // namespace Orq
