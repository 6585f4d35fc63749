#pragma once

#include "Utils/Search/search_vek.h"

namespace Utils {
namespace Search {

// The whole enterprise directory: fetched once, its batches add up, and the window filters it.
class SearchVekEnterprise : public SearchVek
{
    Q_OBJECT
public:
    SearchVekEnterprise(Orq::Sessions::SessionManagerBase* sessionManager,
        Orq::Controllers::Search::SearchController* controller, const Orq::Configuration::Config* configuration,
        Orq::Models::SearchGroups* searchGroups, QObject* parent);

    Orq::Contacts::Search::SearchType searchType() const override;
    void firstFetch() override;
    // Batches add up: only clearSearch() empties the results.
    void clear() override;

public slots:
    void onPartialResult(const Utils::Search::Search::ResultList& results) override;
    void onSearchDone(const Utils::Search::Search::ResultList& results) override;

protected:
    Orq::Contacts::IContact* createContact(const Orq::Controllers::Search::ContactSearchResultPtr& result) override;

private:
    int m_ResultCount = 0;
    int m_ResultLimit;
};

} // namespace Search
} // namespace Utils
