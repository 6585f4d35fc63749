/*
 * Shows a voice mail's video in full screen, in step with its timeline entry. The entry owns path,
 * position, mute state and volume; the getters read them, its change signals are passed on to the
 * scene, and setMediaPosition() writes the position back. enterFullScreen() and
 * exitFullScreenAndHide() frame each showing of the one reusable window.
 */
#include "libqml/window/full_screen_video_window.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Models/TimelineEntry.h>

#include <QMetaObject>
#include <QTimer>

namespace QML {

namespace {

// The player starts once it has taken the source and the position.
const int KPlayDelayMs = 50;

} // namespace

const char* const FullScreenVideoWindow::KQmlUrl = "qrc:/windows/MainWindow/History/VoiceMailFullScreenVideo.qml";

FullScreenVideoWindow::FullScreenVideoWindow()
    : Window(true, true)
{
    setResizeMode(QQuickView::SizeRootObjectToView);
    loadQML(QString::fromLatin1(KQmlUrl), true);
}

Orq::Models::TimelineEntryVoiceMail* FullScreenVideoWindow::entry() const
{
    return m_Entry;
}

void FullScreenVideoWindow::setEntry(Orq::Models::TimelineEntryVoiceMail* entry)
{
    if (entry == m_Entry)
        return;
    // Cuts every connection from the old entry, so its later changes cannot disturb the new one's
    // playback.
    if (m_Entry)
        disconnect(m_Entry, nullptr, this, nullptr);
    m_Entry = entry;
    if (entry) {
        CHECKED_CONNECT(entry, &Orq::Models::TimelineEntryVoiceMail::mediaPathChanged, this,
            &FullScreenVideoWindow::entryMediaPathChanged);
        CHECKED_CONNECT(entry, &Orq::Models::TimelineEntryVoiceMail::mediaPositionChanged, this,
            &FullScreenVideoWindow::mediaPositionChanged);
        CHECKED_CONNECT(entry, &Orq::Models::TimelineEntryVoiceMail::mediaOutputChanged, this,
            &FullScreenVideoWindow::mediaOutputChanged);
    }
    // Sent for a null entry too: the getters then give an empty URL, position 0 and full volume.
    emit mediaSourceChanged(mediaSource());
    emit mediaPositionChanged(mediaPosition());
    emit mediaOutputChanged();
}

QUrl FullScreenVideoWindow::mediaSource() const
{
    // fromUserInput accepts a plain file path as well as a URL.
    return m_Entry ? QUrl::fromUserInput(m_Entry->getMediaPath()) : QUrl();
}

qlonglong FullScreenVideoWindow::mediaPosition() const
{
    return m_Entry ? m_Entry->getMediaPosition() : 0;
}

bool FullScreenVideoWindow::mediaMuted() const
{
    return m_Entry && m_Entry->isMediaMuted();
}

qreal FullScreenVideoWindow::mediaVolume() const
{
    // The entry counts in hundredths: 50 becomes 0.5. Dividing by 100.0 keeps the fraction.
    return m_Entry ? m_Entry->getMediaVolume() / 100.0 : 1.0;
}

QSize FullScreenVideoWindow::minimumWindowSize() const
{
    return QSize(300, 200);
}

bool FullScreenVideoWindow::handleClose()
{
    QMetaObject::invokeMethod(rootObject(), "leaveFullScreen");
    // Refuses the close; the scene is asked to leave full screen instead, and the window stays for
    // the next entry.
    return false;
}

void FullScreenVideoWindow::enterFullScreen(bool continuePlayback)
{
    // Repeated although setEntry() sent them, since the position may have moved since.
    emit mediaSourceChanged(mediaSource());
    emit mediaPositionChanged(mediaPosition());
    showFullScreen();
    requestActivate();
    if (continuePlayback)
        QTimer::singleShot(KPlayDelayMs, Qt::CoarseTimer, this, &FullScreenVideoWindow::playMedia);
}

void FullScreenVideoWindow::exitFullScreenAndHide(bool continuePlayback, bool mediaAtEnd)
{
    emit exitFullScreen(continuePlayback, mediaAtEnd);
    hide();
}

void FullScreenVideoWindow::setMediaPosition(qlonglong position)
{
    if (m_Entry)
        m_Entry->setMediaPosition(position);
}

void FullScreenVideoWindow::entryMediaPathChanged()
{
    emit mediaSourceChanged(mediaSource());
}

} // namespace QML
