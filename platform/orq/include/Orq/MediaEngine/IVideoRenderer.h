#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>

namespace Orq {
namespace MediaEngine {

// Where the media engine puts the frames of one video stream (the camera's or the far end's). The
// engine delivers frames on its own thread; updatePainting announces each one, and the user
// interface takes the current frame when it paints.
class IVideoRenderer : public QObject
{
    Q_OBJECT
public:
    static IVideoRenderer* CreateVideoRenderer(QObject* parent);

    // Null while no stream is attached or the stream has stopped.
    QImage currentFrame() const;
    bool hasFrame() const;
    // Width over height of the stream; 4:3 before the first frame.
    float aspectRatio() const;

    // The engine's side: a new frame, or none once the stream stops.
    void deliverFrame(const QImage& frame);
    void clearFrame();

signals:
    void videoAspectRatioChanged(float aspectRatio);
    void updatePainting();

private:
    explicit IVideoRenderer(QObject* parent);

    mutable QMutex m_Mutex;
    QImage m_Frame;
    float m_AspectRatio = 4.0f / 3.0f;
};

} // namespace MediaEngine
} // namespace Orq
