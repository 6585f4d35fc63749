#include "view_share_yrm.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Webcollab/WebcollabNew.h>

#include <QPainter>

namespace QML {

namespace {

const qreal KMaxEnlargement = 4;

} // namespace

ViewShareYrm::ViewShareYrm(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    APP_LOG(2) << Q_FUNC_INFO;
}

ViewShareYrm::~ViewShareYrm()
{
    APP_LOG(2) << Q_FUNC_INFO;
}

QObject* ViewShareYrm::webcollab() const
{
    return m_Webcollab.data();
}

void ViewShareYrm::resizeViewShare(int w, int h)
{
    APP_LOG(2) << Q_FUNC_INFO;
    // A zero height (an item not laid out yet) has no ratio.
    const double ratio = h > 0 ? double(w) / double(h) : m_AspectRatio;
    if (!qFuzzyCompare(ratio, m_AspectRatio)) {
        m_AspectRatio = ratio;
        emit aspectRatioChanged();
    }
    update();
}

void ViewShareYrm::shareImageReady(QImage frame)
{
    m_Image = frame;
    if (!m_ShareStarted) {
        m_ShareStarted = true;
        emit shareShownChanged();
        emit shareStarted();
    }
    update();
}

void ViewShareYrm::setWebCollab(QObject* wc)
{
    APP_LOG(2) << Q_FUNC_INFO;
    auto* share = qobject_cast<Orq::Webcollab::WebcollabNew*>(wc);
    if (share == m_Webcollab)
        return;
    // One connection to the share followed now: a share bound again after it ended would otherwise
    // deliver each frame twice.
    if (m_Webcollab)
        disconnect(m_Webcollab, nullptr, this, nullptr);
    m_Webcollab = share;
    // Whatever is bound next is a share of its own, announced again by its first frame.
    m_Image = QImage();
    if (m_ShareStarted) {
        m_ShareStarted = false;
        emit shareShownChanged();
    }
    update();
    if (!share)
        return;
    CHECKED_CONNECT(share, &Orq::Webcollab::WebcollabNew::frameChanged, this, &ViewShareYrm::shareImageReady);
    // A view made while the share runs shows the current frame at once, not only from the next one.
    if (!share->getLastFrame().isNull())
        shareImageReady(share->getLastFrame());
}

void ViewShareYrm::setBackgroundColor(QColor color)
{
    m_BackgroundColor = color;
}

QRectF ViewShareYrm::targetRect(const QSizeF& frame, const QSizeF& item)
{
    const QRectF whole(QPointF(0, 0), item);
    QSizeF scaled = frame;
    scaled.scale(item, Qt::KeepAspectRatio);
    QSizeF size = scaled;
    if (frame.width() <= item.width() && frame.height() <= item.height())
        size = (frame * KMaxEnlargement).boundedTo(scaled);
    QRectF rect(QPointF(0, 0), size);
    rect.moveCenter(whole.center());
    return rect;
}

void ViewShareYrm::paint(QPainter* painter)
{
    const QRectF whole(0, 0, width(), height());
    painter->fillRect(whole, m_BackgroundColor);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (m_Image.isNull())
        return;
    painter->drawImage(targetRect(m_Image.size(), whole.size()), m_Image);
}

} // namespace QML
