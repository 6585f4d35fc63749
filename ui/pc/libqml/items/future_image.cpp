/*
 * Shows an asynchronously captured image and can keep it fresh. A load method records the source,
 * reload() asks the capture library for a future, and setImage() swaps it in and follows its
 * outcome. Success schedules a repaint and, when an interval is set, arms the timer that leads
 * back to reload(). Painting reads the result straight from the current future, so no separate
 * copy of the picture is held.
 */
#include "future_image.h"

#include "Utils/Base/app_logging.h"

#include <YRMClient/ScrapingObject.h>
#include <YRMClient/ScrapingObjectManager.h>

#include <QPainter>

FutureImage::FutureImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    CHECKED_CONNECT(this, &FutureImage::loadingFailed, this, &FutureImage::imageLoadedChanged);
    CHECKED_CONNECT(this, &FutureImage::loadingSuccess, this, &FutureImage::imageLoadedChanged);
    // Single shot, so the wait is counted from a finished capture; a slow capture delays the next
    // one instead of overlapping it.
    m_ReloadTimer.setSingleShot(true);
    CHECKED_CONNECT(&m_ReloadTimer, &QTimer::timeout, this, &FutureImage::reload);
}

bool FutureImage::imageLoaded() const
{
    return m_Image && m_Image->getState() == YRMClient::FutureBase::Succeeded;
}

void FutureImage::setBackgroundColor(const QColor& color)
{
    m_BackgroundColor = color;
    doUpdate();
}

void FutureImage::setImage(QSharedPointer<YRMClient::Future<QImage>> image)
{
    // A late answer of the capture this one replaces must not paint or signal.
    if (m_Image)
        m_Image->disconnect(this);
    m_Image = image;
    if (m_Image) {
        switch (m_Image->getState()) {
        case YRMClient::FutureBase::Pending:
            // Connected ahead of loadingSuccess, so the repaint is already scheduled when
            // listeners hear of the success.
            CHECKED_CONNECT(m_Image.data(), &YRMClient::FutureBase::success, this, &FutureImage::doUpdate);
            CHECKED_CONNECT(m_Image.data(), &YRMClient::FutureBase::success, this, &FutureImage::loadingSuccess);
            CHECKED_CONNECT(m_Image.data(), &YRMClient::FutureBase::failure, this, &FutureImage::loadingFailed);
            break;
        case YRMClient::FutureBase::Succeeded:
            doUpdate();
            emit loadingSuccess();
            if (reloadInterval() > 0)
                m_ReloadTimer.start();
            break;
        default:
            emit loadingFailed();
            break;
        }
    }
    emit imageLoadedChanged();
}

void FutureImage::setReloadInterval(int interval)
{
    // An idle timer stays idle here; the new interval then applies once a capture succeeds.
    if (interval == m_ReloadTimer.interval())
        return;
    m_ReloadTimer.setInterval(interval);
    emit reloadIntervalChanged();
}

void FutureImage::reload()
{
    APP_ASSERT(m_ImageSource.type != ImageSource::Unavailable);
    QSharedPointer<YRMClient::Future<QImage>> future;
    switch (m_ImageSource.type) {
    case ImageSource::Window:
        future = YRMClient::ScrapingObjectManager::asyncGetWindowImage(m_ImageSource.value);
        break;
    case ImageSource::Application:
        future = YRMClient::ScrapingObjectManager::asyncGetApplicationImage(m_ImageSource.value);
        break;
    case ImageSource::Display:
        future = YRMClient::ScrapingObjectManager::asyncGetDisplayImage(m_ImageSource.value);
        break;
    case ImageSource::Scraper: {
        // The object is read from the guarded pointer, not from the address in the source value,
        // since that address may outlive the object.
        auto* scraper = qobject_cast<YRMClient::ScrapingObject*>(m_Scraper.data());
        APP_ASSERT(scraper);
        future = scraper->getScrape();
        break;
    }
    default:
        return;
    }
    setImage(future);
}

void FutureImage::loadFromSource(FutureImage::ImageSource source)
{
    m_ImageSource = source;
    reload();
}

void FutureImage::loadWindowImage(qlonglong windowId)
{
    loadFromSource({ImageSource::Window, windowId});
}

void FutureImage::loadApplicationImage(qlonglong pid)
{
    loadFromSource({ImageSource::Application, pid});
}

void FutureImage::loadDisplayImage(qlonglong windowId)
{
    loadFromSource({ImageSource::Display, windowId});
}

void FutureImage::loadFromScraper(QObject* scraper)
{
    // Something else than a scraping object keeps the picture there is.
    APP_ASSERT(qobject_cast<YRMClient::ScrapingObject*>(scraper));
    // Must be set before loadFromSource(), which calls reload() at once and reads it there.
    m_Scraper = scraper;
    loadFromSource({ImageSource::Scraper, qint64(reinterpret_cast<quintptr>(scraper))});
}

void FutureImage::doUpdate()
{
    update();
    if (m_ImageSource.type != ImageSource::Unavailable && reloadInterval() > 0)
        m_ReloadTimer.start();
}

void FutureImage::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRectF whole(0, 0, width(), height());
    // Filled first, so a pending or failed capture shows just the background.
    painter->fillRect(whole, m_BackgroundColor);
    if (!imageLoaded())
        return;
    const QImage image = m_Image->getResult();
    if (image.isNull())
        return;
    QSizeF target = image.size();
    // Fits the whole picture without distortion: 1920x1080 in a 400x400 item becomes 400x225,
    // centred with 87.5 free above and below.
    target.scale(whole.size(), Qt::KeepAspectRatio);
    QRectF rect(QPointF(0, 0), target);
    rect.moveCenter(whole.center());
    painter->drawImage(rect, image);
}
