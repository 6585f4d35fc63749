/*
 * Gives the directory searches a common base that holds the request, the contact store, the group
 * and the searching state. A subclass must supply searchType() and displayName(), and can change
 * how results are handled by overriding clear(), createContact(), useDisplayName() or the result
 * slots. Callers show the group, start a search with a text and clear it again; the results arrive
 * through the slots.
 */
#pragma once

#include <Orq/Contacts/Search.h>
#include <Orq/Controllers/Search/SearchController.h>
#include <Orq/Utils/SharedPointer.h>

#include <QObject>
#include <QPointer>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Contacts {
class ContactsImpl;
class IContact;
class IGroup;
} // namespace Contacts
namespace Models {
class SearchGroups;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
namespace Search {

// One directory search: sends the typed text to the session's search controller and shows the
// people it answers with as one named group of the search groups (or, without search groups, in
// its own contact store only).
class Search : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool searching READ isSearching NOTIFY searching)
    Q_PROPERTY(int minimumSearchLength READ minimumSearchLength CONSTANT)
public:
    using ResultList = QList<Orq::Controllers::Search::ContactSearchResultPtr>;

    // Null for a type without a search of its own.
    static Search* create(Orq::Sessions::SessionManagerBase* sessionManager,
        Orq::Controllers::Search::SearchController* controller, Orq::Contacts::Search::SearchType type,
        const Orq::Configuration::Config* configuration, Orq::Models::SearchGroups* searchGroups, QObject* parent);

    ~Search() override;

    // Without a controller the base answers false to all four of these questions.
    virtual bool isEnabled() const;
    virtual bool isAvailable() const;
    virtual bool isAllowed() const;
    virtual bool isReady() const;
    virtual void showGroup();
    virtual void hideGroup();
    virtual void firstFetch();
    virtual void updatePrimarySortField();
    virtual void updateFuriganaSelected();
    virtual Orq::Contacts::Search::SearchType searchType() const = 0;
    virtual QString displayName() const = 0;
    virtual void clear();

    void startSearch(const QString& text);
    void clearSearch();
    // The store stays owned by the search and is deleted with it.
    Orq::Contacts::ContactsImpl* contacts() const { return m_Contacts; }
    // The property is declared CONSTANT, so bindings do not follow a later change; subclasses that
    // set a length do so in their constructors.
    void setMinimumSearchLength(int length) { m_MinimumSearchLength = length; }
    int minimumSearchLength() const { return m_MinimumSearchLength; }
    bool isSearching() const { return m_Searching; }
    void retranslate();
    Orq::Utils::SharedPointer<Orq::Contacts::IGroup> group() const { return m_Group; }

signals:
    void searching(bool searching);

public slots:
    // doSearch() connects these slots through the base class; as they are virtual, an override is
    // reached without a connection of its own.
    virtual void onPartialResult(const Utils::Search::Search::ResultList& results);
    virtual void onSearchDone(const Utils::Search::Search::ResultList& results);
    virtual void onSearchError(int code, const QString& error);

protected:
    Search(Orq::Sessions::SessionManagerBase* sessionManager, Orq::Controllers::Search::SearchController* controller,
        const Orq::Configuration::Config* configuration, Orq::Models::SearchGroups* searchGroups,
        bool firstFetchPending, QObject* parent);

    virtual Orq::Contacts::IContact* createContact(const Orq::Controllers::Search::ContactSearchResultPtr& result);
    void doSearch(const Orq::Controllers::Search::ContactSearchData& data);
    void cancelSearch();
    void setSearching(bool on);
    void showResults(const ResultList& results);
    bool hasGroup() const;
    virtual bool useDisplayName(const Orq::Controllers::Search::ContactSearchResultPtr& result) const;
    // The configured minimum length of directory texts.
    static int configuredMinimumLength(const Orq::Configuration::Config* configuration);

    Orq::Controllers::Search::SearchController* m_Controller;
    const Orq::Configuration::Config* m_Config;
    // Turns null by itself when the request is destroyed, so it must be tested before each use.
    QPointer<Orq::Controllers::Search::SearchRequest> m_Request;
    Orq::Contacts::ContactsImpl* m_Contacts;
    // Null when none were given or when they are gone; startSearch() then runs without asking for
    // a group.
    QPointer<Orq::Models::SearchGroups> m_SearchGroups;
    // Null until showGroup() has made it, and kept while the group is hidden.
    Orq::Utils::SharedPointer<Orq::Contacts::IGroup> m_Group;
    int m_MinimumSearchLength = 1;
    bool m_FirstFetchPending;
    bool m_Searching = false;
};

} // namespace Search
} // namespace Utils
