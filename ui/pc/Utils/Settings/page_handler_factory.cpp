#include "page_handler_factory.h"

#include "Utils/Settings/PageContentProviders/advanced_page_handler.h"
#include "Utils/Settings/PageContentProviders/extensions_page_handler.h"
#include "Utils/Settings/PageContentProviders/general_page_handler.h"
#include "Utils/Settings/PageContentProviders/incomingcalls.h"
#include "Utils/Settings/PageContentProviders/media_page_handler.h"
#include "Utils/Settings/PageContentProviders/outgoing_calls_handler.h"
#include "Utils/Settings/PageContentProviders/services_page_handler.h"
#include "Utils/Settings/PageContentProviders/voicemail.h"
#include "Utils/Settings/page_content_provider.h"
#include "Utils/Settings/settings_page.h"

#include <QHash>

namespace Utils {
namespace Settings {

namespace {

QHash<int, PageHandlerFactory::Creator>& replacedCreators()
{
    static QHash<int, PageHandlerFactory::Creator> creators;
    return creators;
}

// The handlers of the pages, one line each as they are built.
PageContentProvider* createBuiltIn(SettingsPageType::Value type, QObject* apiController, SettingsPage* page)
{
    switch (type) {
    case SettingsPageType::General:
        return new GeneralPageHandler(page);
    case SettingsPageType::Media:
        return new MediaPageHandler(page);
    case SettingsPageType::Advanced:
        return new AdvancedPageHandler(page);
    case SettingsPageType::IncomingCalls:
        return new IncomingCallsHandler(page);
    case SettingsPageType::OutgoingCalls:
        return new OutgoingCallsHandler(page);
    case SettingsPageType::Voicemail:
        return new VoicemailPageHandler(page);
    case SettingsPageType::Extensions:
        return new ExtensionsPageHandler(apiController, page);
    case SettingsPageType::Services:
        return new ServicesPageHandler(page);
    case SettingsPageType::Invalid:
        break;
    }
    return nullptr;
}

} // namespace

PageContentProvider* PageHandlerFactory::create(
    SettingsPageType::Value type, QObject* apiController, SettingsPage* page)
{
    const auto replaced = replacedCreators().constFind(type);
    if (replaced != replacedCreators().constEnd())
        return (*replaced)(apiController, page);
    return createBuiltIn(type, apiController, page);
}

void PageHandlerFactory::setCreator(SettingsPageType::Value type, Creator creator)
{
    if (creator)
        replacedCreators().insert(type, std::move(creator));
    else
        replacedCreators().remove(type);
}

} // namespace Settings
} // namespace Utils
