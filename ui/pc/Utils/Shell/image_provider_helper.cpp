/*
 * Registers the session's avatar and preview image providers on the shared QML engine and takes
 * them off again. The engine must exist before either call, and it owns what is added, so removing
 * a provider also lets go of the engine's hold on the session's object.
 */
#include "Utils/Shell/image_provider_helper.h"

#include "Providers/avatar_image_provider.h"
#include "Providers/factory.h"
#include "Providers/scrape_preview_provider.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Shell/shared_qml_engine.h"

#include <QQmlEngine>

namespace Utils {

namespace {

const QString KAvatarsProvider = QStringLiteral("avatars");
const QString KPreviewsProvider = QStringLiteral("previews");

} // namespace

ImageProviderHelper::ImageProviderHelper(QObject* parent)
    : QObject(parent)
{
}

void ImageProviderHelper::addSessionImageProviders(Providers::Factory* factory)
{
    QQmlEngine* engine = SharedQmlEngineHelper::engine();
    APP_ASSERT(engine);
    APP_ASSERT(factory);
    // A provider left by a session that never closed would make the engine refuse the new one.
    if (engine->imageProvider(KAvatarsProvider))
        engine->removeImageProvider(KAvatarsProvider);
    engine->addImageProvider(KAvatarsProvider, factory->createAvatarImageProvider());
    if (engine->imageProvider(KPreviewsProvider))
        engine->removeImageProvider(KPreviewsProvider);
    // The factory may give no preview provider; the old one is already gone by then, so no earlier
    // session's previews remain reachable.
    if (Providers::ScrapePreviewProvider* previews = factory->createScrapePreviewProvider())
        engine->addImageProvider(KPreviewsProvider, previews);
}

void ImageProviderHelper::removeSessionImageProviders()
{
    QQmlEngine* engine = SharedQmlEngineHelper::engine();
    APP_ASSERT(engine);
    engine->removeImageProvider(KAvatarsProvider);
    engine->removeImageProvider(KPreviewsProvider);
}

} // namespace Utils
