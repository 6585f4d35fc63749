/*
 * Searches the Outlook contacts through the common base and logs why a search failed, choosing the
 * text by the error code.
 */
#include "Utils/Search/search_outlook.h"

#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QCoreApplication>

namespace Utils {
namespace Search {

// Sets no minimum length, so the base's 1 holds and a single letter starts a search.
SearchOutlook::SearchOutlook(Orq::Sessions::SessionManagerBase* sessionManager,
    Orq::Controllers::Search::SearchController* controller, const Orq::Configuration::Config* configuration,
    Orq::Models::SearchGroups* searchGroups, QObject* parent)
    : Search(sessionManager, controller, configuration, searchGroups, true, parent)
{
}

Orq::Contacts::Search::SearchType SearchOutlook::searchType() const
{
    return Orq::Contacts::Search::Outlook;
}

QString SearchOutlook::displayName() const
{
    return QObject::tr("Outlook");
}

QString SearchOutlook::errorText(int code, const QString& error)
{
    switch (code) {
    case 1:
        return QCoreApplication::translate("Utils::Search::SearchOutlook", "Outlook search is initializing", "ERROR");
    case 2:
        return QCoreApplication::translate("Utils::Search::SearchOutlook", "Operation timeout", "ERROR");
    // Code 3 can bring its own text: "Access denied" is returned as it is, while an empty text
    // falls through to the general message at the end.
    case 3:
        if (!error.isEmpty())
            return error;
        break;
    default:
        break;
    }
    return QCoreApplication::translate(
        "Utils::Search::SearchOutlook", "Unknown error while obtaining contacts from Outlook", "ERROR");
}

void SearchOutlook::onSearchError(int code, const QString& error)
{
    // The base ends the search and clears its results first; the log entry changes no state.
    Search::onSearchError(code, error);
    ZQ::Core::Logging::ApacheLogger(__FILE__, __LINE__, Q_FUNC_INFO, 4, "ContactSearchLogger")
        << "Outlook error: " << errorText(code, error);
}

} // namespace Search
} // namespace Utils
