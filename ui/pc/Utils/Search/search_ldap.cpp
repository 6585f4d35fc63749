/*
 * Searches the LDAP directory through the common base, with the configured minimum length and its
 * own rule for display names.
 */
#include "Utils/Search/search_ldap.h"

namespace Utils {
namespace Search {

SearchLdap::SearchLdap(Orq::Sessions::SessionManagerBase* sessionManager,
    Orq::Controllers::Search::SearchController* controller, const Orq::Configuration::Config* configuration,
    Orq::Models::SearchGroups* searchGroups, QObject* parent)
    : Search(sessionManager, controller, configuration, searchGroups, true, parent)
{
    setMinimumSearchLength(configuredMinimumLength(configuration));
}

Orq::Contacts::Search::SearchType SearchLdap::searchType() const
{
    return Orq::Contacts::Search::Ldap;
}

QString SearchLdap::displayName() const
{
    return QObject::tr("Corporate Directory");
}

bool SearchLdap::useDisplayName(const Orq::Controllers::Search::ContactSearchResultPtr& result) const
{
    const QString name = result->displayName();
    // "Ann" and "Lee" with the display name "Ann Lee" give false, "Dr. Ann Lee" gives true. One
    // arg() call fills in both names, so a "%2" inside the first is left alone.
    return !name.isEmpty() && name != QStringLiteral("%1 %2").arg(result->firstName(), result->lastName());
}

} // namespace Search
} // namespace Utils
