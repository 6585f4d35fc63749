/*
 * Keeps one search per type in a map and drives them from the same text. setSearchText() stores
 * the text, shows or hides the groups, stops what is running and then starts each search that is
 * able to run. The enterprise directory is held apart from the map: it is made on demand and is
 * not touched by the text or by clear().
 */
#include "Utils/Search/search_manager.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Search/search.h"

#include <Orq/Contacts/ContactsImpl.h>
#include <Orq/Controllers/Search/SearchController.h>

namespace Utils {
namespace Search {

// Shared by all managers, because Search::createContact() reads it without having a manager at
// hand.
QString SearchManager::s_SearchText;

SearchManager::SearchManager(Orq::Sessions::SessionManagerBase* sessionManager, Orq::Models::SearchGroups* searchGroups,
    Orq::Controllers::Search::SearchController* controller, QObject* parent)
    : QObject(parent)
    , m_SearchGroups(searchGroups)
    , m_Controller(controller)
    , m_SessionManager(sessionManager)
{
    const Orq::Configuration::Config* config = controller ? controller->config() : nullptr;
    for (const auto type : {Orq::Contacts::Search::Vek, Orq::Contacts::Search::Outlook, Orq::Contacts::Search::Ldap}) {
        // Created without a parent: the destructor deletes the searches by hand.
        if (Search* search = Search::create(sessionManager, controller, type, config, searchGroups, nullptr))
            addSearch(search);
    }
}

SearchManager::~SearchManager()
{
    for (Search* search : qAsConst(m_Searches)) {
        if (search) {
            // The request is cancelled while the search object is still whole.
            search->clearSearch();
            delete search;
        }
    }
    if (m_EnterpriseSearch) {
        m_EnterpriseSearch->clearSearch();
        delete m_EnterpriseSearch;
    }
}

// Takes ownership. A search of the same type is deleted first, so a type has at most one.
void SearchManager::addSearch(Search* search)
{
    APP_ASSERT(search);
    const int type = search->searchType();
    delete m_Searches.value(type);
    m_Searches.insert(type, search);
    showSearch(type);
}

void SearchManager::showSearch(int type)
{
    if (Search* search = m_Searches.value(type))
        search->showGroup();
}

void SearchManager::hideSearch(int type)
{
    if (Search* search = m_Searches.value(type))
        search->hideGroup();
}

QAbstractItemModel* SearchManager::createEnterpriseSearch()
{
    if (!m_EnterpriseSearch) {
        m_EnterpriseSearch = Search::create(m_SessionManager, m_Controller, Orq::Contacts::Search::VekEnterprise,
            m_Controller ? m_Controller->config() : nullptr, m_SearchGroups, nullptr);
    }
    if (!m_EnterpriseSearch)
        return nullptr;
    // Connected before firstFetch(), which can emit searching(true) at once.
    CHECKED_CONNECT(m_EnterpriseSearch, &Search::searching, this, &SearchManager::enterpriseSearching);
    m_EnterpriseSearch->firstFetch();
    return m_EnterpriseSearch->contacts()->getModel(Orq::Contacts::Contacts::AllContacts);
}

void SearchManager::firstTimeCheck(Orq::Contacts::Search::SearchType searchType)
{
    // create() may return null, and that null is stored too, so loops over the map must test each
    // entry.
    if (!m_Searches.value(searchType)) {
        m_Searches.insert(searchType,
            Search::create(m_SessionManager, m_Controller, searchType, m_Controller ? m_Controller->config() : nullptr,
                m_SearchGroups, nullptr));
    }
    if (Search* search = m_Searches.value(searchType))
        search->firstFetch();
}

void SearchManager::setSearchText(const QString& text)
{
    ZQ::Core::Logging::CTraceScope scope(
        __FILE__, "Utils::Search::SearchManager::setSearchText", __LINE__, true, "ContactSearchLogger");
    if (text.isEmpty()) {
        clear();
        return;
    }
    // Must be set before a search starts, because createContact() gives it to each new contact.
    s_SearchText = text;
    // The groups come first: with search groups, startSearch() does not run while its own group is
    // not shown.
    for (auto it = m_Searches.cbegin(); it != m_Searches.cend(); ++it) {
        if (!it.value())
            continue;
        if (it.value()->isAvailable())
            showSearch(it.key());
        else
            hideSearch(it.key());
    }
    // Old requests and results go before the new searches start, also for those that will not run
    // this time.
    stopAll();
    for (Search* search : qAsConst(m_Searches)) {
        if (search && search->isAvailable() && search->isEnabled() && search->isAllowed() && search->isReady())
            search->startSearch(s_SearchText);
    }
}

bool SearchManager::isSearching(int type) const
{
    if (m_Searches.contains(type)) {
        const Search* search = m_Searches.value(type);
        return search && search->isSearching();
    }
    // A type missing from the map can still be the enterprise search, which is held apart.
    return m_EnterpriseSearch && m_EnterpriseSearch->searchType() == type && m_EnterpriseSearch->isSearching();
}

QList<Search*> SearchManager::searches() const
{
    QList<Search*> made;
    for (Search* search : m_Searches) {
        if (search)
            made.append(search);
    }
    return made;
}

void SearchManager::retranslate()
{
    for (Search* search : qAsConst(m_Searches)) {
        if (search && search->isAvailable())
            search->retranslate();
    }
}

void SearchManager::clear()
{
    s_SearchText.clear();
    stopAll();
}

void SearchManager::stopAll()
{
    for (Search* search : qAsConst(m_Searches)) {
        if (search)
            search->clearSearch();
    }
}

} // namespace Search
} // namespace Utils
