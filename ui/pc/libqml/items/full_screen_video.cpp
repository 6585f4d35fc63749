/*
 * Connects its own request signal to the method that makes the window on first use and then shows
 * it. The window's exit signal is forwarded as this item's own. The entry is kept here, so it can
 * be handed over both when the window is made and whenever it changes afterwards.
 */
#include "libqml/items/full_screen_video.h"

#include "Utils/Base/app_logging.h"
#include "libqml/window/full_screen_video_window.h"

#include <Orq/Models/TimelineEntry.h>

namespace QML {

FullScreenVideo::FullScreenVideo(QQuickItem* parent)
    : QQuickItem(parent)
{
    CHECKED_CONNECT(this, &FullScreenVideo::enterFullScreen, this, &FullScreenVideo::showFullScreen);
}

void FullScreenVideo::showFullScreen(bool continuePlayback)
{
    if (!m_Window) {
        m_Window = new FullScreenVideoWindow;
        m_Window->setEntry(m_Entry);
        CHECKED_CONNECT(
            m_Window.data(), &FullScreenVideoWindow::exitFullScreen, this, &FullScreenVideo::exitFullScreen);
    }
    m_Window->enterFullScreen(continuePlayback);
}

FullScreenVideo::~FullScreenVideo()
{
    // The window is made without a parent, so it must be deleted here.
    delete m_Window;
}

FullScreenVideoWindow* FullScreenVideo::fullScreenWindow() const
{
    return m_Window;
}

QObject* FullScreenVideo::entry() const
{
    return m_Entry;
}

void FullScreenVideo::setEntry(QObject* entry)
{
    auto* voicemail = qobject_cast<Orq::Models::TimelineEntryVoiceMail*>(entry);
    if (voicemail == m_Entry)
        return;
    m_Entry = voicemail;
    if (m_Window)
        m_Window->setEntry(voicemail);
    emit entryChanged(voicemail);
}

} // namespace QML
