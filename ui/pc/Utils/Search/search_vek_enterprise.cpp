/*
 * Fetches a directory once with a query that carries no typed text and keeps adding the batches to
 * the store. firstFetch() starts the request, each batch first updates the result count, and
 * createContact() uses that count to decide whether a new contact stays subscribed.
 */
#include "Utils/Search/search_vek_enterprise.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/IContact.h>

namespace Utils {
namespace Search {

namespace {

// Above this many people, watching each one's presence costs more than it shows.
const int KPresenceWatchLimit = 100;

} // namespace

SearchVekEnterprise::SearchVekEnterprise(Orq::Sessions::SessionManagerBase* sessionManager,
    Orq::Controllers::Search::SearchController* controller, const Orq::Configuration::Config* configuration,
    Orq::Models::SearchGroups* searchGroups, QObject* parent)
    : SearchVek(sessionManager, controller, configuration, searchGroups, true, parent)
    , m_ResultLimit(
          configuration ? configuration->value(Orq::Configuration::ConfigId::DirectorySearchResultLimit).toInt() : 0)
{
    setMinimumSearchLength(0);
}

Orq::Contacts::Search::SearchType SearchVekEnterprise::searchType() const
{
    return Orq::Contacts::Search::VekEnterprise;
}

void SearchVekEnterprise::firstFetch()
{
    // The flag falls with the first call, so later calls send nothing.
    if (m_FirstFetchPending)
        doSearch(Orq::Controllers::Search::ContactSearchData());
    m_FirstFetchPending = false;
}

void SearchVekEnterprise::clear()
{
}

void SearchVekEnterprise::onPartialResult(const ResultList& results)
{
    // Read before the base creates the contacts, because createContact() compares it.
    if (m_Controller)
        m_ResultCount = m_Controller->getResultCount(searchType());
    SearchVek::onPartialResult(results);
}

void SearchVekEnterprise::onSearchDone(const ResultList& results)
{
    if (m_Controller)
        m_ResultCount = m_Controller->getResultCount(searchType());
    SearchVek::onSearchDone(results);
}

Orq::Contacts::IContact* SearchVekEnterprise::createContact(
    const Orq::Controllers::Search::ContactSearchResultPtr& result)
{
    Orq::Contacts::IContact* contact = SearchVek::createContact(result);
    // With 150 results a limit of 0 or 500 turns the subscription off, while a limit of 50 leaves
    // it alone; 100 results leave it alone under any limit.
    if (contact && m_ResultCount > KPresenceWatchLimit && (m_ResultLimit > KPresenceWatchLimit || m_ResultLimit == 0))
        contact->setSubscribed(false);
    return contact;
}

} // namespace Search
} // namespace Utils
