#include "libqml/items/full_screen_video.h"

#include "Utils/app_logging.h"
#include "libqml/window/full_screen_video_window.h"

#include <Orq/Models/TimelineEntry.h>

namespace QML {

FullScreenVideo::FullScreenVideo(QQuickItem* parent)
    : QQuickItem(parent)
    , m_Window(new FullScreenVideoWindow)
{
    CHECKED_CONNECT(this, &FullScreenVideo::enterFullScreen, m_Window.data(), &FullScreenVideoWindow::enterFullScreen);
    CHECKED_CONNECT(m_Window.data(), &FullScreenVideoWindow::exitFullScreen, this, &FullScreenVideo::exitFullScreen);
}

FullScreenVideo::~FullScreenVideo()
{
    delete m_Window;
}

FullScreenVideoWindow* FullScreenVideo::fullScreenWindow() const
{
    return m_Window;
}

QObject* FullScreenVideo::entry() const
{
    return m_Window ? m_Window->entry() : nullptr;
}

void FullScreenVideo::setEntry(QObject* entry)
{
    auto* voicemail = qobject_cast<Orq::Models::TimelineEntryVoiceMail*>(entry);
    if (!m_Window || voicemail == m_Window->entry())
        return;
    m_Window->setEntry(voicemail);
    emit entryChanged(voicemail);
}

} // namespace QML
