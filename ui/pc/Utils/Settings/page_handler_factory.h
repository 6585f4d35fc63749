#pragma once

#include "Utils/Settings/settings_vocabulary.h"

#include <functional>

class QObject;

namespace Utils {
namespace Settings {

class PageContentProvider;
class SettingsPage;

// Makes the handler of each page type. The table of built-in handlers lives in the .cpp; a page
// type without a handler gets none, and its page then lists no sections.
class PageHandlerFactory
{
public:
    // Makes the handler of one page, with the page as its parent.
    using Creator = std::function<PageContentProvider*(QObject* apiController, SettingsPage* page)>;

    // Null when no handler serves the type.
    static PageContentProvider* create(SettingsPageType::Value type, QObject* apiController, SettingsPage* page);
    // Puts another creator in place of the built-in one (tests bring handlers of their own); an
    // empty creator restores the built-in one.
    static void setCreator(SettingsPageType::Value type, Creator creator);

    PageHandlerFactory() = delete;
};

} // namespace Settings
} // namespace Utils
