#include "page_content_provider.h"

#include "Utils/Base/app_logging.h"

namespace Utils {
namespace Settings {

PageContentProvider::PageContentProvider(QObject* parent)
    : QObject(parent)
{
}

PageContentProvider::~PageContentProvider() = default;

void PageContentProvider::activate(bool)
{
}

QString PageContentProvider::getLanguageCode(const QString&)
{
    APP_ASSERT_RETURN(false, QString());
}

void PageContentProvider::textIdAssertion(bool quiet, const char* function, SettingsItemTextId::Value textId)
{
    if (quiet)
        return;
    APP_LOG(4) << function << " "
               << QStringLiteral("Using text id: %1").arg(valueLogText<SettingsItemTextId::Value>(textId));
}

} // namespace Settings
} // namespace Utils
