#include "page_content_provider.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Settings/settings_item.h"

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

void PageContentProvider::watchField(SettingsItem* item)
{
    m_WatchedFields.insert(item->getTextId(), item);
}

bool PageContentProvider::judgeText(
    SettingsItemTextId::Value textId, const QString& text, SettingsItemTextId::Value reason)
{
    const bool accepted = reason == SettingsItemTextId::NoError;
    if (accepted)
        m_RefusedTexts.remove(textId);
    else
        m_RefusedTexts.insert(textId, text);
    if (SettingsItem* item = m_WatchedFields.value(textId))
        item->setErrorTextId(reason);
    return accepted;
}

bool PageContentProvider::refusedText(SettingsItemTextId::Value textId, QString& text) const
{
    const auto refused = m_RefusedTexts.constFind(textId);
    if (refused == m_RefusedTexts.constEnd())
        return false;
    text = *refused;
    return true;
}

} // namespace Settings
} // namespace Utils
