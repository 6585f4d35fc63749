/*
 * Holds the latest video frame and its aspect ratio behind a mutex, so one thread can deliver
 * frames while another paints. Signals go out after the lock is released, so that a directly
 * connected slot can call the getters without blocking on it.
 */
#include <Orq/MediaEngine/IVideoRenderer.h>

#include <QMutexLocker>

namespace Orq {
namespace MediaEngine {

IVideoRenderer* IVideoRenderer::CreateVideoRenderer(QObject* parent)
{
    return new IVideoRenderer(parent);
}

IVideoRenderer::IVideoRenderer(QObject* parent)
    : QObject(parent)
{
}

QImage IVideoRenderer::currentFrame() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Frame;
}

bool IVideoRenderer::hasFrame() const
{
    QMutexLocker lock(&m_Mutex);
    return !m_Frame.isNull();
}

float IVideoRenderer::aspectRatio() const
{
    QMutexLocker lock(&m_Mutex);
    return m_AspectRatio;
}

void IVideoRenderer::deliverFrame(const QImage& frame)
{
    // Zero means there is no new ratio to announce; a null frame keeps the previous one.
    float ratio = 0;
    {
        QMutexLocker lock(&m_Mutex);
        m_Frame = frame;
        if (!frame.isNull() && frame.height() > 0) {
            const float next = float(frame.width()) / float(frame.height());
            if (!qFuzzyCompare(next, m_AspectRatio))
                ratio = m_AspectRatio = next;
        }
    }
    if (ratio > 0)
        emit videoAspectRatioChanged(ratio);
    emit updatePainting();
}

void IVideoRenderer::clearFrame()
{
    {
        QMutexLocker lock(&m_Mutex);
        if (m_Frame.isNull())
            return;
        // The ratio stays, so a next frame of the same shape announces no change.
        m_Frame = QImage();
    }
    emit updatePainting();
}

} // namespace MediaEngine
} // namespace Orq
