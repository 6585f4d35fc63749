/*
 * Turns the id part of an image URL into a picture. requestImage splits the id at its slashes,
 * parses the number and scales the result, while imageFor chooses the source by the first part.
 * Captures come from ScrapingObjectManager, icons and share previews from the controller, which is
 * held weakly, so that a request after its deletion gives a null image.
 */
#include "scrape_preview_provider.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Webcollab/ApplicationIcons.h>
#include <Orq/Webcollab/WebcollabControllerNew.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <YRMClient/ScrapingObjectManager.h>

#include <QUrl>

namespace Providers {

ScrapePreviewProvider::ScrapePreviewProvider(Orq::Webcollab::WebcollabControllerNew* controller)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_Controller(controller)
{
}

QImage ScrapePreviewProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QStringList s = id.split(QLatin1Char('/'));
    APP_ASSERT_RETURN(s.size() >= 2, QImage());
    // The number's place depends on the kind: "windows/42" has it in part 1,
    // "sharepreview/a%2Fb/7" in part 2. The percent-encoding keeps a slash in the share id from
    // adding a part.
    const bool sharePreview = s.at(0) == QLatin1String("sharepreview") && s.size() >= 3;
    bool ok = false;
    const quint64 number = s.at(sharePreview ? 2 : 1).toULongLong(&ok, 10);
    APP_ASSERT_RETURN(ok, QImage());

    QImage image = imageFor(s, number);
    // The request is a box to fit into, not an exact size: a 1600 x 900 capture asked for at 400 x
    // 400 comes back as 400 x 225.
    if (requestedSize.isValid() && !image.isNull())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::FastTransformation);
    if (size)
        *size = image.size();
    return image;
}

QImage ScrapePreviewProvider::imageFor(const QStringList& parts, quint64 number) const
{
    const QString& kind = parts.at(0);
    const qint64 targetId = qint64(number);
    if (kind == QLatin1String("windows") || kind == QLatin1String("applications")) {
        // Zero is refused for windows and applications only; "displays/0" is passed on below.
        APP_ASSERT_RETURN(targetId != 0, QImage());
        return kind == QLatin1String("windows")
            ? YRMClient::ScrapingObjectManager::getWindowImage(targetId).value()
            : YRMClient::ScrapingObjectManager::getApplicationImage(targetId).value();
    }
    if (kind == QLatin1String("displays"))
        return YRMClient::ScrapingObjectManager::getDisplayImage(targetId).value();
    if (kind == QLatin1String("appicons")) {
        Orq::Webcollab::ApplicationIcons* icons = m_Controller ? m_Controller->getApplicationIcons() : nullptr;
        return icons ? icons->getApplicationIcon(targetId) : QImage();
    }
    if (kind == QLatin1String("sharepreview") && parts.size() >= 3) {
        // The number only makes each preview's URL new, so that QML asks again.
        const QString shareId = QUrl::fromPercentEncoding(parts.at(1).toUtf8());
        Orq::Webcollab::WebcollabNew* share = m_Controller ? m_Controller->getWebcollab(shareId) : nullptr;
        return share ? share->getSharePreview() : QImage();
    }
    return QImage();
}

} // namespace Providers
