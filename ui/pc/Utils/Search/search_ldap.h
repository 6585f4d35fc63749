#pragma once

#include "Utils/Search/search.h"

namespace Utils {
namespace Search {

// The corporate LDAP directory.
class SearchLdap : public Search
{
    Q_OBJECT
public:
    SearchLdap(Orq::Sessions::SessionManagerBase* sessionManager,
        Orq::Controllers::Search::SearchController* controller, const Orq::Configuration::Config* configuration,
        Orq::Models::SearchGroups* searchGroups, QObject* parent);

    Orq::Contacts::Search::SearchType searchType() const override;
    QString displayName() const override;

protected:
    // An entry whose display name is only its first and last name gets none of its own.
    bool useDisplayName(const Orq::Controllers::Search::ContactSearchResultPtr& result) const override;
};

} // namespace Search
} // namespace Utils
