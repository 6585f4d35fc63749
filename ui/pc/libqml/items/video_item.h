#pragma once

#include <QQuickItem>

namespace Orq {
namespace MediaEngine {
class IVideoRenderer;
}
} // namespace Orq

namespace QML {

// Paints the frames of one video stream, stretched to the item; the QML keeps the aspect ratio by
// sizing the item from videoAspectRatio. The call code attaches a stream to videoRenderer.
class VideoItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(float videoAspectRatio READ videoAspectRatio NOTIFY videoAspectRatioChanged)
    Q_PROPERTY(QObject* videoRenderer READ videoRendererObject CONSTANT)
    // A frame is there to show; false before the stream starts and once it stops.
    Q_PROPERTY(bool showingVideo READ isShowingVideo NOTIFY showingVideoChanged)
public:
    explicit VideoItem(QQuickItem* parent = nullptr);
    ~VideoItem() override;

    Orq::MediaEngine::IVideoRenderer* videoRenderer() const { return m_Renderer; }
    float videoAspectRatio() const;
    bool isShowingVideo() const { return m_ShowingVideo; }

signals:
    void videoAspectRatioChanged(float aspectRatio);
    void updatePainting();
    void showingVideoChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    QObject* videoRendererObject() const;
    void onFrame();

    Orq::MediaEngine::IVideoRenderer* m_Renderer;
    bool m_ShowingVideo = false;
};

} // namespace QML
