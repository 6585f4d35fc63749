/*
 * Turns the renderer's frames into a textured node of the Qt Quick scene. A new frame reaches
 * onFrame() through the event queue, which updates showingVideo and asks for a repaint; the scene
 * graph then calls updatePaintNode(), which fetches the current frame itself, so several queued
 * notices may end in one paint.
 */
#include "libqml/items/video_item.h"

#include "Utils/Base/app_logging.h"

#include <Orq/MediaEngine/IVideoRenderer.h>

#include <QQuickWindow>
#include <QSGSimpleTextureNode>

namespace QML {

VideoItem::VideoItem(QQuickItem* parent)
    : QQuickItem(parent)
    , m_Renderer(Orq::MediaEngine::IVideoRenderer::CreateVideoRenderer(this))
{
    // Without this flag the scene graph would not call updatePaintNode().
    setFlag(QQuickItem::ItemHasContents);
    CHECKED_CONNECT(m_Renderer, &Orq::MediaEngine::IVideoRenderer::videoAspectRatioChanged, this,
        &VideoItem::videoAspectRatioChanged);
    // Frames come on the media engine's thread; painting happens on ours.
    CHECKED_CONNECT(
        m_Renderer, &Orq::MediaEngine::IVideoRenderer::updatePainting, this, &VideoItem::onFrame, Qt::QueuedConnection);
}

VideoItem::~VideoItem() = default;

float VideoItem::videoAspectRatio() const
{
    return m_Renderer->aspectRatio();
}

QObject* VideoItem::videoRendererObject() const
{
    return m_Renderer;
}

void VideoItem::onFrame()
{
    const bool showing = m_Renderer->hasFrame();
    if (showing != m_ShowingVideo) {
        m_ShowingVideo = showing;
        emit showingVideoChanged();
    }
    // Needed without a frame too, so that the last picture is removed.
    update();
}

QSGNode* VideoItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data)
{
    Q_UNUSED(data)
    const QImage frame = m_Renderer->currentFrame();
    if (frame.isNull() || !window() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    auto* textureNode = static_cast<QSGSimpleTextureNode*>(node);
    if (!textureNode) {
        textureNode = new QSGSimpleTextureNode;
        // The node deletes its old texture when it gets the next one; otherwise each frame would
        // leak one.
        textureNode->setOwnsTexture(true);
    }
    textureNode->setRect(0, 0, width(), height());
    textureNode->setTexture(window()->createTextureFromImage(frame));
    textureNode->markDirty(QSGNode::DirtyMaterial);
    return textureNode;
}

} // namespace QML
