/*
 * Runs a directory query and turns its answers into contacts of a store that each search owns.
 * startSearch() checks the text and passes it to doSearch(), which asks the controller for a
 * request and connects its signals; the answers then go through showResults() to createContact().
 * The visible group is built over the model of that same store. When there are search groups,
 * showGroup() has to come before startSearch(), because a search without a shown group just clears
 * itself.
 */
#include "Utils/Search/search.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Search/search_ldap.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Search/search_outlook.h"
#include "Utils/Search/search_vek.h"
#include "Utils/Search/search_vek_enterprise.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/ContactsImpl.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Models/SearchGroups.h>

namespace Utils {
namespace Search {

namespace Key = Orq::Contacts::Properties;
using Orq::Controllers::Search::ContactSearchData;
using Orq::Controllers::Search::ContactSearchResultPtr;

namespace {

// A batch larger than this closes its group, so that it does not push the rest out of sight.
const int KMaxOpenGroupResults = 10;

struct AdditionalField
{
    // Looked up as it stands in a QVariantMap, so upper and lower case matter.
    const char* name;
    int key;
};

// In this order: a later field with the same key wins ("l" over "city").
const AdditionalField KAdditionalFields[] = {{"emailAddress", Key::Email}, {"mail", Key::Email},
    {"yahooId", Key::YahooId}, {"title", Key::Title}, {"department", Key::Department}, {"location", Key::Location},
    {"groupId", Key::GroupId}, {"city", Key::City}, {"l", Key::City}, {"country", Key::Country}, {"st", Key::State},
    {"zip", Key::PostalCode}, {"mobile", Key::Mobile}, {"homephone", Key::HomePhone}, {"pager", Key::Pager},
    {"postalcode", Key::PostalCode}, {"streetaddress", Key::StreetAddress}, {"state", Key::State}, {"web", Key::Web},
    {"confnumber", Key::ConferenceNumber}, {"confid", Key::ConferenceId}, {"securitypin", Key::SecurityPin}};

} // namespace

// A plain Vek search starts with no first fetch pending; the other classes pass true to the base
// themselves. With a null parent, as SearchManager passes, the caller owns the result.
Search* Search::create(Orq::Sessions::SessionManagerBase* sessionManager,
    Orq::Controllers::Search::SearchController* controller, Orq::Contacts::Search::SearchType type,
    const Orq::Configuration::Config* configuration, Orq::Models::SearchGroups* searchGroups, QObject* parent)
{
    switch (type) {
    case Orq::Contacts::Search::Vek:
        return new SearchVek(sessionManager, controller, configuration, searchGroups, false, parent);
    case Orq::Contacts::Search::VekEnterprise:
        return new SearchVekEnterprise(sessionManager, controller, configuration, searchGroups, parent);
    case Orq::Contacts::Search::Outlook:
        return new SearchOutlook(sessionManager, controller, configuration, searchGroups, parent);
    case Orq::Contacts::Search::Ldap:
        return new SearchLdap(sessionManager, controller, configuration, searchGroups, parent);
    }
    return nullptr;
}

// The group cannot be made here: it needs searchType() and displayName(), which are pure virtual
// until the subclass is built. showGroup() makes it later.
Search::Search(Orq::Sessions::SessionManagerBase* sessionManager,
    Orq::Controllers::Search::SearchController* controller, const Orq::Configuration::Config* configuration,
    Orq::Models::SearchGroups* searchGroups, bool firstFetchPending, QObject* parent)
    : QObject(parent)
    , m_Controller(controller)
    , m_Config(configuration)
    , m_Contacts(new Orq::Contacts::ContactsImpl(configuration, sessionManager))
    , m_SearchGroups(searchGroups)
    , m_FirstFetchPending(firstFetchPending)
{
}

Search::~Search()
{
    delete m_Contacts;
}

// Without a configuration, or with a value that is no number, this gives 0, and then startSearch()
// turns no text away for its length.
int Search::configuredMinimumLength(const Orq::Configuration::Config* configuration)
{
    return configuration ? configuration->value(Orq::Configuration::ConfigId::SearchMinimumLength).toInt() : 0;
}

bool Search::isEnabled() const
{
    return m_Controller && m_Controller->isEnabled(searchType());
}

bool Search::isAvailable() const
{
    return m_Controller && m_Controller->isAvailable(searchType());
}

bool Search::isAllowed() const
{
    return m_Controller && m_Controller->isAllowed(searchType());
}

bool Search::isReady() const
{
    return m_Controller && m_Controller->isReady(searchType());
}

// m_Group outlives hideGroup(), so a set pointer does not mean that the group is on show; the
// search groups must be asked.
bool Search::hasGroup() const
{
    return m_SearchGroups && m_Group && m_SearchGroups->hasGroup(m_Group.data());
}

void Search::showGroup()
{
    if (!m_SearchGroups || !isEnabled() || !isAllowed())
        return;
    // A group made earlier is put back rather than made again, so hiding and showing does not pile
    // up groups over the same store.
    if (m_Group) {
        if (!hasGroup())
            m_SearchGroups->addGroup(m_Group.data());
        return;
    }
    m_Group = m_SearchGroups->addSearchModel(m_Contacts->getModel(Orq::Contacts::Contacts::AllContacts));
    if (m_Group) {
        m_Group->setDirectoryGroup(true);
        m_Group->setName(displayName());
    }
}

void Search::hideGroup()
{
    if (!hasGroup())
        return;
    // The request is not cancelled here, just cut off, so that late answers no longer fill the
    // store.
    if (m_Request)
        m_Request->disconnect(this);
    m_SearchGroups->removeGroup(m_Group.data());
}

void Search::firstFetch()
{
    m_FirstFetchPending = false;
}

void Search::updatePrimarySortField()
{
    if (m_Contacts)
        m_Contacts->updatePrimarySortField();
}

void Search::updateFuriganaSelected()
{
    if (m_Contacts)
        m_Contacts->updateFuriganaSelected();
}

// showResults() calls this before each batch, so a subclass that overrides it with an empty body
// makes its batches add up.
void Search::clear()
{
    m_Contacts->reset();
}

void Search::startSearch(const QString& text)
{
    // Old results are cleared here too, so that they do not stay beside a text they do not match.
    // The length is taken before the asterisk is added: with a minimum of 3, "ab" clears, "abc" is
    // sent as "abc*", and a typed "abc*" goes out unchanged.
    if (text.size() < m_MinimumSearchLength || (m_SearchGroups && !hasGroup()) || !m_Controller) {
        clearSearch();
        return;
    }
    QString sent = text;
    if (!sent.endsWith(QLatin1Char('*')))
        sent += QLatin1Char('*');
    doSearch(ContactSearchData(sent, 4294967295u));
}

// Resets the store directly instead of through clear(), so it also empties a search whose clear()
// does nothing.
void Search::clearSearch()
{
    cancelSearch();
    if (m_Contacts)
        m_Contacts->reset();
}

void Search::retranslate()
{
    if (m_Group)
        m_Group->setName(displayName());
}

void Search::doSearch(const ContactSearchData& data)
{
    if (!isAvailable())
        return;
    m_Request = m_Controller->doSearch(searchType(), data);
    if (!m_Request)
        return;
    setSearching(true);
    using Request = Orq::Controllers::Search::SearchRequest;
    CHECKED_CONNECT(m_Request.data(), &Request::partialResult, this, &Search::onPartialResult);
    CHECKED_CONNECT(m_Request.data(), &Request::searchDone, this, &Search::onSearchDone);
    CHECKED_CONNECT(m_Request.data(), &Request::searchError, this, &Search::onSearchError);
}

void Search::cancelSearch()
{
    if (m_Controller && m_Request)
        m_Controller->cancelSearch(m_Request.data());
    setSearching(false);
}

void Search::setSearching(bool on)
{
    if (m_Group)
        m_Group->setSearching(on);
    // The group is told on each call, but the signal goes out just when the state flips: from
    // idle, the calls true, true, false emit twice.
    if (m_Searching == on)
        return;
    m_Searching = on;
    emit searching(on);
}

void Search::onPartialResult(const ResultList& results)
{
    showResults(results);
}

void Search::onSearchDone(const ResultList& results)
{
    setSearching(false);
    showResults(results);
}

void Search::onSearchError(int code, const QString& error)
{
    Q_UNUSED(code)
    Q_UNUSED(error)
    setSearching(false);
    clear();
}

void Search::showResults(const ResultList& results)
{
    if (!m_Contacts)
        return;
    clear();
    // 10 results leave the group open, 11 close it; each batch is judged by its own size.
    if (m_Group)
        m_Group->setOpen(results.size() <= KMaxOpenGroupResults);
    for (const ContactSearchResultPtr& result : results)
        createContact(result);
}

bool Search::useDisplayName(const ContactSearchResultPtr& /*result*/) const
{
    return true;
}

Orq::Contacts::IContact* Search::createContact(const ContactSearchResultPtr& result)
{
    if (!result)
        return nullptr;
    QHash<int, QVariant> properties;
    if (!result->uri().isEmpty())
        properties.insert(Key::Uri, result->uri());
    if (useDisplayName(result))
        properties.insert(Key::DisplayName, result->displayName());
    properties.insert(Key::FirstName, result->firstName());
    properties.insert(Key::LastName, result->lastName());
    properties.insert(Key::HiraganaFirstName, result->hiraganafirstName());
    properties.insert(Key::HiraganaLastName, result->hiraganalastName());
    properties.insert(Key::Jid, result->jid().toLower());
    properties.insert(Key::Phone, result->phone());
    properties.insert(Key::MorvessantUid, result->morvessantuid());
    const QVariantMap more = result->additionalData();
    for (const AdditionalField& field : KAdditionalFields) {
        const QString value = more.value(QLatin1String(field.name)).toString();
        // An empty value does not replace an earlier one: with city "Paris" and l "Lyon" the
        // contact gets "Lyon", with an empty l it keeps "Paris".
        if (!value.isEmpty())
            properties.insert(field.key, value);
    }
    const QString address = more.value(QStringLiteral("addressLine1")).toString() + QLatin1Char(' ')
        + more.value(QStringLiteral("addressLine2")).toString();
    // Two empty lines join to a single space, which counts as no address, so a value from
    // "streetaddress" stays. Otherwise the joined lines replace it.
    if (address != QLatin1String(" "))
        properties.insert(Key::StreetAddress, address);
    properties.insert(Key::Extension, more.value(QStringLiteral("extension")).toString());
    properties.insert(Key::BridgeId, more.value(QStringLiteral("bridgeId")).toString());
    properties.insert(Key::RoomId, more.value(QStringLiteral("roomId")).toString());

    Orq::Contacts::IContact* contact = m_Contacts->createContact(-1);
    if (!contact)
        return nullptr;
    // The properties are set before the contact enters the store. If either step fails, the
    // contact is deleted here; after success it stays with the store.
    if (contact->updateContactProperties(properties, {}, false) && m_Contacts->addContact(contact, false, true)) {
        contact->setDirectoryContact(true);
        // Taken from the manager when the result arrives, so setSearchText() must store the new
        // text before it starts the searches.
        contact->setSearchText(SearchManager::searchText());
        return contact;
    }
    delete contact;
    return nullptr;
}

} // namespace Search
} // namespace Utils
