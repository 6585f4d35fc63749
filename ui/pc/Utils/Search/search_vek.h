#pragma once

#include "Utils/Search/search.h"

namespace Utils {
namespace Search {

// The server's directory of the user's company.
class SearchVek : public Search
{
    Q_OBJECT
public:
    SearchVek(Orq::Sessions::SessionManagerBase* sessionManager, Orq::Controllers::Search::SearchController* controller,
        const Orq::Configuration::Config* configuration, Orq::Models::SearchGroups* searchGroups,
        bool firstFetchPending, QObject* parent);

    Orq::Contacts::Search::SearchType searchType() const override;
    QString displayName() const override;
};

} // namespace Search
} // namespace Utils
