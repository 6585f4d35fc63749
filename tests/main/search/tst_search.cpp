// The directory searches and their manager against the simulated service's search controller:
// what is sent, how batches fill the result groups, what a result becomes, and which searches run.
#include "../../common/testmain.h"

#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Search/search_outlook.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/ContactsImpl.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Controllers/Search/SearchController.h>
#include <Orq/Models/ContactGroupSortProxy.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/SearchFilter.h>
#include <Orq/Models/SearchGroups.h>

#include <QAbstractItemModel>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using namespace Orq::Contacts::Search;
using Orq::Controllers::Search::ContactSearchResult;
using Orq::Controllers::Search::ContactSearchResultPtr;
using Orq::Controllers::Search::SearchController;
using Orq::Controllers::Search::SearchRequest;
using Utils::Search::Search;
using Utils::Search::SearchManager;
namespace Key = Orq::Contacts::Properties;

namespace {

SearchController::Entry searchPerson(const QString& first, const QString& last, const QString& phone = QString())
{
    SearchController::Entry entry;
    entry.firstName = first;
    entry.lastName = last;
    entry.displayName = first + QLatin1Char(' ') + last;
    entry.uri = (first + QLatin1Char('.') + last).toLower() + QStringLiteral("@example.com");
    entry.phone = phone;
    return entry;
}

// Everybody shares the first name, so one text such as "carl" finds them all and the row count
// equals the count given here. Numbers are padded to four digits: person 7 is "Carl Person7" with
// the phone "+1 555 90007".
QVector<SearchController::Entry> people(int count, const QString& first = QStringLiteral("Carl"))
{
    QVector<SearchController::Entry> made;
    for (int n = 0; n < count; ++n)
        made.append(searchPerson(
            first, QStringLiteral("Person%1").arg(n), QStringLiteral("+1 555 9%1").arg(n, 4, 10, QLatin1Char('0'))));
    return made;
}

// Finished results for the tests that emit a request's signals themselves instead of letting the
// controller answer from its entries. The numbering starts at 0 on each call, so a later batch has
// to be cut out of a longer list to hold different people.
QList<ContactSearchResultPtr> results(int count)
{
    QList<ContactSearchResultPtr> made;
    for (int n = 0; n < count; ++n) {
        auto result = ContactSearchResultPtr::create();
        result->m_FirstName = QStringLiteral("Result");
        result->m_LastName = QString::number(n);
        result->m_DisplayName = QStringLiteral("Result %1").arg(n);
        result->m_Uri = QStringLiteral("result%1@example.com").arg(n);
        made.append(result);
    }
    return made;
}

// Counts the contacts in the search's own store, so group headers are not included and it works
// for a search made without groups too.
int rows(const Search* search)
{
    return search->contacts()->getModel(Orq::Contacts::Contacts::AllContacts)->rowCount();
}

// Null for an empty store. Callers either verify the pointer or have compared the row count first.
Orq::Contacts::IContact* firstContact(const Search* search)
{
    const QList<Orq::Contacts::IContact*> contacts = search->contacts()->contacts();
    return contacts.isEmpty() ? nullptr : contacts.first();
}

// The names of the group headers the groups show, in order.
QStringList headers(const QAbstractItemModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // Header rows and contact rows come from the same flat model, and only the role tells them
        // apart. Contacts that have already arrived therefore don't disturb the comparison.
        if (index.data(Orq::Models::IsGroupHeaderRole).toBool())
            names << index.data(Orq::Models::DisplayNameRole).toString();
    }
    return names;
}

} // namespace

// Each test that needs a controller builds its own Fixture, so entries, delays and recorded
// requests don't carry over. Tests either let the controller answer and wait with QTRY macros, or
// set a long delay and emit the request's signals by hand, which makes the outcome checkable at
// once. QTEST compares a value with the named column of the current data row.
class TestSearch : public QObject
{
    Q_OBJECT

    // A controller that answers on the next turn, with one search of each kind's directory filled.
    struct Fixture
    {
        // The order of the members matters: the controller and the groups receive the address of
        // the configuration, so it must be constructed before them and destroyed after them. Tests
        // declare their searches and managers after the Fixture for the same reason.
        Orq::Configuration::Config config;
        SearchController controller{&config, nullptr};
        Orq::Models::SearchGroups groups{&config, nullptr};

        Fixture()
        {
            config.setValue(Config::SearchMinimumLength, 2);
            controller.setDelay(0);
            // Both directories answer to "carl", since "Carla" starts with it too: three rows from
            // the one, two from the other. The different counts show which directory filled a
            // store. The enterprise directory has no entries until a test sets them.
            controller.setEntries(Vek, people(3));
            controller.setEntries(Ldap, people(2, QStringLiteral("Carla")));
        }
        // The search gets no parent, so the caller owns it and keeps it in a QScopedPointer. The
        // result can be null, as createByType shows for type 3.
        Search* make(SearchType type, bool withGroups = true)
        {
            return Search::create(nullptr, &controller, type, &config, withGroups ? &groups : nullptr, nullptr);
        }
        // Requests are found as children of the controller, and QObject lists children in the
        // order they were added, so the last one is the newest. Null when no request exists.
        SearchRequest* lastRequest() const
        {
            const QList<SearchRequest*> requests = controller.findChildren<SearchRequest*>();
            return requests.isEmpty() ? nullptr : requests.last();
        }
    };

private slots:
    // The row for type 3 leaves its name and minimum as fillers, because the test returns before
    // reading them. The Fixture configures a minimum of 2, which the server directory and LDAP are
    // expected to report; the enterprise directory and Outlook have 0 and 1 instead.
    void createByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::newRow("server directory") << 1 << true << "Directory" << 2;
        QTest::newRow("enterprise directory") << 2 << true << "Directory" << 0;
        QTest::newRow("type 3") << 3 << false << "" << 0;
        QTest::newRow("Outlook") << 6 << true << "Outlook" << 1;
        QTest::newRow("LDAP") << 7 << true << "Corporate Directory" << 2;
    }
    void createByType()
    {
        QFETCH(int, type);
        QFETCH(bool, made);
        Fixture f;
        QScopedPointer<Search> search(f.make(SearchType(type)));
        QCOMPARE(bool(search), made);
        // A type without a search ends here as a pass, once the comparison above has confirmed
        // that null was expected.
        if (!search)
            return;
        QCOMPARE(int(search->searchType()), type);
        QTEST(search->displayName(), "name");
        QTEST(search->minimumSearchLength(), "minimum");
    }

    // The first search fills three rows and the second is left running, so the short text meets
    // both old results and an open request. It has to cancel the request, empty the store and send
    // nothing itself.
    void shortTextClearsInsteadOfSearching()
    {
        Fixture f;
        QScopedPointer<Search> search(f.make(Vek));
        search->showGroup();
        // Raises the configured minimum of 2, so that "ab" becomes too short while "carl" still
        // passes.
        search->setMinimumSearchLength(3);
        search->startSearch(QStringLiteral("carl"));
        QTRY_COMPARE(rows(search.data()), 3);
        // Applies to the next request: with this delay the second search is certain to be still
        // running when the short text arrives.
        f.controller.setDelay(60000);
        search->startSearch(QStringLiteral("carl"));
        QVERIFY(search->isSearching());
        QCOMPARE(f.controller.runningRequests(), 1);

        search->startSearch(QStringLiteral("ab"));
        // Still the two requests for "carl"; a third would mean that the short text had been sent.
        QCOMPARE(f.controller.requestsMade().size(), 2);
        QCOMPARE(f.controller.runningRequests(), 0);
        QVERIFY(!search->isSearching());
        QCOMPARE(rows(search.data()), 0);
    }

    // Only an asterisk at the end counts as already present: "ab*" stays as it is, while "a*b"
    // still gets one and becomes "a*b*".
    void asteriskAppendedOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plain") << "ab"
                               << "ab*";
        QTest::newRow("with asterisk") << "ab*"
                                       << "ab*";
        QTest::newRow("asterisk inside") << "a*b"
                                         << "a*b*";
    }
    void asteriskAppendedOnce()
    {
        QFETCH(QString, typed);
        Fixture f;
        QScopedPointer<Search> search(f.make(Vek));
        search->showGroup();
        search->startSearch(typed);
        // The controller records a request as soon as it is made, so the text can be checked
        // without waiting for the answer.
        QCOMPARE(f.controller.requestsMade().size(), 1);
        QTEST(f.controller.requestsMade().first().text, "sent");
    }

    // The two rows sit on either side of the limit: ten results still open the group, eleven close
    // it.
    void batchSizeOpensOrClosesGroup_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("open");
        QTest::newRow("10 results") << 10 << true;
        QTest::newRow("11 results") << 11 << false;
    }
    void batchSizeOpensOrClosesGroup()
    {
        QFETCH(int, count);
        QFETCH(bool, open);
        Fixture f;
        f.controller.setEntries(Vek, people(count));
        QScopedPointer<Search> search(f.make(Vek));
        search->showGroup();
        // The group starts in the opposite state, so the final comparison passes only if the
        // search itself has set it.
        search->group()->setOpen(!open);
        search->startSearch(QStringLiteral("carl"));
        QTRY_VERIFY(!search->isSearching());
        QCOMPARE(rows(search.data()), count);
        QCOMPARE(search->group()->isOpen(), open);
    }

    // Each batch of the server directory replaces the one before; the enterprise directory's add up.
    void partialBatches_data()
    {
        // Five results arrive and then three more. Replacing leaves the 3 of the second batch;
        // adding up gives 5 + 3 = 8.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("shown");
        QTest::newRow("server directory") << int(Vek) << 3;
        QTest::newRow("enterprise directory") << int(VekEnterprise) << 8;
    }
    void partialBatches()
    {
        QFETCH(int, type);
        Fixture f;
        f.controller.setDelay(60000);
        QScopedPointer<Search> search(f.make(SearchType(type)));
        search->showGroup();
        // The enterprise directory is fetched as a whole and takes no text here; the server
        // directory needs one to start.
        if (type == VekEnterprise)
            search->firstFetch();
        else
            search->startSearch(QStringLiteral("res"));
        SearchRequest* request = f.lastRequest();
        QVERIFY(request);
        QVERIFY(search->isSearching());
        emit request->partialResult(results(5));
        // Takes results 5 to 7, people who were not in the first batch. With repeated people, a
        // store that merged duplicates could show a smaller sum.
        emit request->partialResult(results(8).mid(5));
        QVERIFY2(search->isSearching(), "partial results do not end the search");
        QTEST(rows(search.data()), "shown");
    }

    // Four results are in the store when the error comes. The server directory drops them, while
    // the enterprise directory keeps what it has fetched so far.
    void errorEmptiesResults_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kept");
        QTest::newRow("server directory") << int(Vek) << 0;
        QTest::newRow("enterprise directory") << int(VekEnterprise) << 4;
    }
    void errorEmptiesResults()
    {
        QFETCH(int, type);
        Fixture f;
        f.controller.setDelay(60000);
        QScopedPointer<Search> search(f.make(SearchType(type)));
        search->showGroup();
        search->startSearch(QStringLiteral("res"));
        SearchRequest* request = f.lastRequest();
        QVERIFY(request);
        emit request->partialResult(results(4));
        // The spy starts after the search has begun, so the single signal expected below is the
        // one for its end.
        QSignalSpy searching(search.data(), &Search::searching);
        emit request->searchError(SearchController::Failed, QStringLiteral("server gone"));
        QTEST(rows(search.data()), "kept");
        QVERIFY(!search->isSearching());
        QCOMPARE(searching.count(), 1);
    }

    // For LDAP a display name that merely joins first and last name is dropped, so "Carla Weber"
    // goes and "Dr. Carla Weber" stays. The server directory keeps the name either way.
    void ldapDisplayNameOnlyWhenItSaysMore_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<bool>("kept");
        QTest::newRow("LDAP, first and last name") << int(Ldap) << "Carla Weber" << false;
        QTest::newRow("LDAP, own display name") << int(Ldap) << "Dr. Carla Weber" << true;
        QTest::newRow("LDAP, empty") << int(Ldap) << "" << false;
        QTest::newRow("server directory, first and last name") << int(Vek) << "Carla Weber" << true;
    }
    void ldapDisplayNameOnlyWhenItSaysMore()
    {
        QFETCH(int, type);
        QFETCH(QString, displayName);
        Fixture f;
        f.controller.setDelay(60000);
        QScopedPointer<Search> search(f.make(SearchType(type)));
        search->showGroup();
        search->startSearch(QStringLiteral("carla"));
        auto result = ContactSearchResultPtr::create();
        result->m_FirstName = QStringLiteral("Carla");
        result->m_LastName = QStringLiteral("Weber");
        result->m_DisplayName = displayName;
        emit f.lastRequest()->searchDone({result});
        Orq::Contacts::IContact* contact = firstContact(search.data());
        QVERIFY(contact);
        // An empty name would equal an empty stored name and look kept, so the second condition
        // makes that row count as not kept.
        QTEST(contact->info().displayName == displayName && !displayName.isEmpty(), "kept");
    }

    // Several keys can feed one property, and an empty value counts as missing: "l" wins over
    // "city" unless it is empty, and the street address is used only when the address lines are
    // empty. Two address lines are joined with a space, giving "Hall 2 Floor 3".
    void additionalDataFillsProperties_data()
    {
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("l over city") << QVariantMap{{"city", "Berlin"}, {"l", "Potsdam"}} << int(Key::City)
                                     << "Potsdam";
        QTest::newRow("city when l is empty")
            << QVariantMap{{"city", "Berlin"}, {"l", ""}} << int(Key::City) << "Berlin";
        QTest::newRow("street address without address lines")
            << QVariantMap{{"streetaddress", "Main St 1"}, {"addressLine1", ""}, {"addressLine2", ""}}
            << int(Key::StreetAddress) << "Main St 1";
        QTest::newRow("address lines over street address")
            << QVariantMap{{"streetaddress", "Main St 1"}, {"addressLine1", "Hall 2"}, {"addressLine2", "Floor 3"}}
            << int(Key::StreetAddress) << "Hall 2 Floor 3";
        QTest::newRow("mail") << QVariantMap{{"mail", "c@example.com"}} << int(Key::Email) << "c@example.com";
        QTest::newRow("extension always set") << QVariantMap{} << int(Key::Extension) << "";
    }
    void additionalDataFillsProperties()
    {
        QFETCH(QVariantMap, data);
        QFETCH(int, key);
        Fixture f;
        f.controller.setDelay(60000);
        QScopedPointer<Search> search(f.make(Vek));
        search->showGroup();
        search->startSearch(QStringLiteral("carla"));
        auto result = ContactSearchResultPtr::create();
        result->m_FirstName = QStringLiteral("Carla");
        // Written in mixed case on purpose: the contact must carry the address in lower case, as
        // compared at the end of the test.
        result->m_Jid = QStringLiteral("Carla@Example.COM");
        result->m_AdditionalData = data;
        emit f.lastRequest()->searchDone({result});
        Orq::Contacts::IContact* contact = firstContact(search.data());
        QVERIFY(contact);
        QTEST(contact->getContactProperty(key).toString(), "expected");
        QCOMPARE(contact->getContactProperty(Key::Jid).toString(), QStringLiteral("carla@example.com"));
        QVERIFY(contact->isDirectoryContact());
    }

    // Large enterprise directories do not watch every person's presence.
    void enterprisePresenceWatch_data()
    {
        // The same 150 people are watched with a limit of 50 but not with 500 or with none, while
        // 100 people are watched without a limit. The limit affects only the watching here: the
        // test expects all 150 rows in every case.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("watched");
        QTest::newRow("150, no limit") << 150 << 0 << false;
        QTest::newRow("150, limit 500") << 150 << 500 << false;
        QTest::newRow("150, limit 50") << 150 << 50 << true;
        QTest::newRow("100, no limit") << 100 << 0 << true;
    }
    void enterprisePresenceWatch()
    {
        QFETCH(int, count);
        QFETCH(int, limit);
        Fixture f;
        f.config.setValue(Config::DirectorySearchResultLimit, limit);
        // Splits the answer into several batches, 150 people into 40, 40, 40 and 30. The loop
        // below then checks contacts from all of them, so a decision made for a single batch would
        // show up.
        f.controller.setBatchSize(40);
        f.controller.setEntries(VekEnterprise, people(count));
        QScopedPointer<Search> search(f.make(VekEnterprise));
        search->firstFetch();
        QTRY_VERIFY(!search->isSearching());
        QCOMPARE(rows(search.data()), count);
        for (Orq::Contacts::IContact* contact : search->contacts()->contacts())
            QTEST(contact->isSubscribed(), "watched");
        // Fetched once only.
        search->firstFetch();
        QCOMPARE(f.controller.requestsMade().size(), 1);
    }

    // Codes 1 and 2 have fixed texts and ignore the one passed in, so the "x" disappears. Code 3
    // passes its own text on unchanged, markup included, and falls back to the general message
    // when it is empty. Another code gives the general message even when a text came with it.
    void outlookErrorText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("logged");
        QTest::newRow("initializing") << 1 << "x"
                                      << "Outlook search is initializing";
        QTest::newRow("timeout") << 2 << ""
                                 << "Operation timeout";
        QTest::newRow("own text") << 3 << "MAPI <b>failed</b>"
                                  << "MAPI <b>failed</b>";
        QTest::newRow("no text") << 3 << ""
                                 << "Unknown error while obtaining contacts from Outlook";
        QTest::newRow("other code") << 9 << "text"
                                    << "Unknown error while obtaining contacts from Outlook";
    }
    void outlookErrorText()
    {
        QFETCH(int, code);
        QFETCH(QString, error);
        QTEST(Utils::Search::SearchOutlook::errorText(code, error), "logged");
    }

    // Without groups there is no group to show or open, so group() stays null, yet the results
    // must still reach the search's own store.
    void searchWithoutGroupsUsesItsStore()
    {
        Fixture f;
        QScopedPointer<Search> search(f.make(Vek, false));
        search->startSearch(QStringLiteral("carl"));
        QTRY_COMPARE(rows(search.data()), 3);
        QVERIFY(!search->group());
    }

    // The manager: groups after "My Contacts" in type order, unavailable searches hidden and not run.
    void managerShowsAvailableSearchesInOrder()
    {
        Fixture f;
        QStandardItemModel mine;
        // Added before the manager exists, which puts it above the groups the manager adds. Its
        // header shows although the model is empty.
        f.groups.addSearchModel(&mine)->setName(QStringLiteral("My Contacts"));
        SearchManager manager(nullptr, &f.groups, &f.controller, nullptr);
        manager.setSearchText(QStringLiteral("carl"));
        // Checked before any answer can have arrived: the headers come with the text, not with the
        // results.
        QCOMPARE(headers(&f.groups), (QStringList{"My Contacts", "Directory", "Corporate Directory"}));
        QTRY_VERIFY(!manager.isSearching(Vek) && !manager.isSearching(Ldap));
        const QList<Search*> searches = manager.searches();
        // Outlook is in the list although its group is hidden. The order by type is server
        // directory, Outlook, LDAP, which is why LDAP's two rows are read at index 2.
        QCOMPARE(searches.size(), 3);
        QCOMPARE(rows(searches.at(0)), 3);
        QCOMPARE(rows(searches.at(2)), 2);
        // Guards the loop below, which would pass without checking anything if no request had been
        // made.
        QVERIFY2(!f.controller.requestsMade().isEmpty(), "the searches ran");
        for (const SearchController::Made& made : f.controller.requestsMade())
            QVERIFY2(made.type != Outlook, "Outlook is not available and does not run");
        // No search of this type exists; asking for it must answer false.
        QVERIFY(!manager.isSearching(5));
    }

    void managerFollowsAvailability()
    {
        Fixture f;
        SearchManager manager(nullptr, &f.groups, &f.controller, nullptr);
        manager.setSearchText(QStringLiteral("carl"));
        QCOMPARE(headers(&f.groups), (QStringList{"Directory", "Corporate Directory"}));
        f.controller.setAvailable(Ldap, false);
        f.controller.setAvailable(Outlook, true);
        manager.setSearchText(QStringLiteral("carla"));
        QCOMPARE(headers(&f.groups), (QStringList{"Directory", "Outlook"}));
        // The first two requests belong to the first text, when LDAP was still available, so they
        // are skipped.
        for (const SearchController::Made& made : f.controller.requestsMade().mid(2))
            QVERIFY(made.type != Ldap);
        f.controller.setAvailable(Ldap, true);
        manager.setSearchText(QStringLiteral("carla"));
        // LDAP returns behind Outlook although Outlook became available later than LDAP first was:
        // the place follows the type, not the time. Setting the same text again is enough to bring
        // the group back.
        QCOMPARE(headers(&f.groups), (QStringList{"Directory", "Outlook", "Corporate Directory"}));
    }

    void managerEmptyTextStopsAndKeepsGroups()
    {
        Fixture f;
        f.controller.setDelay(60000);
        SearchManager manager(nullptr, &f.groups, &f.controller, nullptr);
        manager.setSearchText(QStringLiteral("carl"));
        QCOMPARE(f.controller.runningRequests(), 2);
        // The same text again: cancelled and started anew.
        manager.setSearchText(QStringLiteral("carl"));
        QCOMPARE(f.controller.runningRequests(), 2);
        // Two searches ran for each of the two texts. Only two are still running, so the first
        // pair was cancelled and not left to answer late.
        QCOMPARE(f.controller.requestsMade().size(), 4);
        // The text is static, shared by all managers and not reset with the Fixture. The empty
        // text below must clear it as well.
        QCOMPARE(SearchManager::searchText(), QStringLiteral("carl"));

        manager.setSearchText(QString());
        QCOMPARE(f.controller.runningRequests(), 0);
        QVERIFY(!manager.isSearching(Vek));
        QVERIFY(SearchManager::searchText().isEmpty());
        QCOMPARE(headers(&f.groups), (QStringList{"Directory", "Corporate Directory"}));
    }

    void managerEnterpriseSearch()
    {
        Fixture f;
        f.controller.setEntries(VekEnterprise, people(4));
        SearchManager manager(nullptr, &f.groups, &f.controller, nullptr);
        // Connected before the search is created, because creating it already starts the fetch.
        // The two signals expected below are one for the start and one for the end.
        QSignalSpy busy(&manager, &SearchManager::enterpriseSearching);
        QAbstractItemModel* model = manager.createEnterpriseSearch();
        QVERIFY(model);
        QVERIFY(manager.isSearching(VekEnterprise));
        QTRY_COMPARE(model->rowCount(), 4);
        QCOMPARE(busy.count(), 2);
        QVERIFY(!manager.isSearching(VekEnterprise));
        // The text never goes to the enterprise directory: the window filters it.
        manager.setSearchText(QStringLiteral("carl"));
        // Skips the enterprise directory's own fetch, the first request made. None of those caused
        // by the text may go there.
        for (const SearchController::Made& made : f.controller.requestsMade().mid(1))
            QVERIFY(made.type != VekEnterprise);
        QCOMPARE(model->rowCount(), 4);
    }

    // Texts are taken as they are typed, never as patterns: every row here must be found.
    void textsWithPatternCharacters_data()
    {
        // Read as regular expressions, "+49", "(030" and "[ops" would be invalid, the dot would
        // match any character, "\b" would be a word boundary and the question mark would make the
        // "o" optional.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::newRow("+49") << "+49"
                             << "Hana Kobayashi"
                             << "+49 30 5550143";
        QTest::newRow("(030") << "(030"
                              << "Ines Schulz"
                              << "(030) 5550146";
        QTest::newRow("dot") << "J.R"
                             << "J.R. Ewing"
                             << "";
        QTest::newRow("bracket") << "[ops"
                                 << "[ops] Desk"
                                 << "";
        QTest::newRow("backslash") << "a\\b"
                                   << "a\\b team"
                                   << "";
        QTest::newRow("question mark") << "who?"
                                       << "who? desk"
                                       << "";
    }
    // Sends one text through three separate filters: the directory search, the local filter and
    // the directory view's proxy. Each must find the named person and leave out "Other Person", so
    // neither matching nothing nor matching everything passes.
    void textsWithPatternCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, phone);
        // The directory search.
        Fixture f;
        SearchController::Entry entry;
        entry.displayName = name;
        // The first word becomes the first name and the rest the last name, so "[ops] Desk" gives
        // "[ops]" and "Desk". The address stays empty, so a match has to come from the names or
        // the phone.
        entry.firstName = name.section(QLatin1Char(' '), 0, 0);
        entry.lastName = name.section(QLatin1Char(' '), 1);
        entry.phone = phone;
        f.controller.setEntries(
            Vek, {entry, searchPerson(QStringLiteral("Other"), QStringLiteral("Person"), "+1 555 0000")});
        QScopedPointer<Search> search(f.make(Vek));
        search->showGroup();
        search->startSearch(text);
        QTRY_VERIFY(!search->isSearching());
        QCOMPARE(rows(search.data()), 1);
        QCOMPARE(firstContact(search.data())->displayName(), name);

        // The local filter and the directory view's filter.
        Orq::Contacts::Contacts store;
        Orq::Contacts::ContactInfo info;
        info.displayName = name;
        info.phoneNumber = phone;
        store.addContact(info, nullptr);
        info.displayName = QStringLiteral("Other Person");
        info.phoneNumber = QStringLiteral("+1 555 0000");
        store.addContact(info, nullptr);
        Orq::Models::SearchFilter local(store.getModel(3), true, nullptr);
        local.setFilterText(text);
        QCOMPARE(local.rowCount(), 1);
        Orq::Models::ContactGroupSortProxy directory(nullptr, nullptr);
        directory.setSourceModel(store.getModel(3));
        directory.setFilterFixedString(text);
        QCOMPARE(directory.rowCount(), 1);
        QCOMPARE(directory.index(0, 0).data(Orq::Models::DisplayNameRole).toString(), name);
    }

    // The simulated directory compares as directory servers do: the start of a name, a word of the
    // display name or the address, whatever the case, accents included.
    void directoryMatches_data()
    {
        // "mar" can match only through "Maria" in the display name, and "anna.l" only through the
        // address. "emile" finds nothing in the address either, because lowering the case of
        // "Émile" keeps the accent. "annabelle" shows that the name must start with the text, not
        // the text with the name.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        QTest::newRow("lower case") << "anna" << 1;
        QTest::newRow("upper case") << "ANNA" << 1;
        QTest::newRow("a later word of the display name") << "mar" << 1;
        QTest::newRow("inside a word") << "aria" << 0;
        QTest::newRow("the address") << "anna.l" << 1;
        QTest::newRow("accented, lower case") << "émi" << 1;
        QTest::newRow("accented, upper case") << "ÉMILE" << 1;
        QTest::newRow("unaccented for accented") << "emile" << 0;
        QTest::newRow("longer than the name") << "annabelle" << 0;
    }
    void directoryMatches()
    {
        QFETCH(QString, text);
        QFETCH(int, found);
        Fixture f;
        SearchController::Entry anna = searchPerson(QStringLiteral("Anna"), QStringLiteral("Lind"));
        anna.displayName = QStringLiteral("Anna Maria Lind");
        f.controller.setEntries(Vek, {anna, searchPerson(QStringLiteral("Émile"), QStringLiteral("Zola"))});
        QScopedPointer<Search> search(f.make(Vek));
        search->showGroup();
        search->startSearch(text);
        QTRY_VERIFY(!search->isSearching());
        QCOMPARE(rows(search.data()), found);
        // The controller's count equals the rows here because so few people stay below its
        // maximum; directoryAnswersItsMaximum covers the case where the two differ.
        QCOMPARE(f.controller.getResultCount(Vek), found);
    }

    // The server directory answers with at most its maximum, and says how many it found.
    void directoryAnswersItsMaximum()
    {
        Fixture f;
        f.controller.setEntries(Vek, people(25));
        // All 25 people match "carl", so the store gets 20 rows while the controller still reports
        // 25. The cut takes from the end: the first entry, "Carl Person0", is still the first
        // contact.
        f.controller.setMaxResults(20);
        QScopedPointer<Search> search(f.make(Vek));
        search->showGroup();
        search->startSearch(QStringLiteral("carl"));
        QTRY_VERIFY(!search->isSearching());
        QCOMPARE(rows(search.data()), 20);
        QCOMPARE(f.controller.getResultCount(Vek), 25);
        QCOMPARE(firstContact(search.data())->displayName(), QStringLiteral("Carl Person0"));
    }
};

// A plain QGuiApplication is enough, since the tests create the searches, the manager and the
// controller themselves and never sign in.
SOFTPHONE_TEST_MAIN_IMPL(QGuiApplication, TestSearch)
#include "tst_search.moc"
