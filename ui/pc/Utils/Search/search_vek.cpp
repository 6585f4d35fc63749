/*
 * Searches the server's directory through the common base, adding no more than its type, name and
 * minimum length.
 */
#include "Utils/Search/search_vek.h"

namespace Utils {
namespace Search {

SearchVek::SearchVek(Orq::Sessions::SessionManagerBase* sessionManager,
    Orq::Controllers::Search::SearchController* controller, const Orq::Configuration::Config* configuration,
    Orq::Models::SearchGroups* searchGroups, bool firstFetchPending, QObject* parent)
    : Search(sessionManager, controller, configuration, searchGroups, firstFetchPending, parent)
{
    // SearchVekEnterprise runs this too and then sets its own length of 0.
    setMinimumSearchLength(configuredMinimumLength(configuration));
}

Orq::Contacts::Search::SearchType SearchVek::searchType() const
{
    return Orq::Contacts::Search::Vek;
}

QString SearchVek::displayName() const
{
    return QObject::tr("Directory");
}

} // namespace Search
} // namespace Utils
