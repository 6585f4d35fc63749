#pragma once

#include <Orq/Contacts/Search.h>

#include <QMap>
#include <QObject>

class QAbstractItemModel;

namespace Orq {
namespace Controllers {
namespace Search {
class SearchController;
}
} // namespace Controllers
namespace Models {
class SearchGroups;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
namespace Search {

class Search;

// Owns the session's directory searches and runs them on the main window's search text: each
// search that can run shows its result group and searches again on every new text.
class SearchManager : public QObject
{
    Q_OBJECT
public:
    SearchManager(Orq::Sessions::SessionManagerBase* sessionManager, Orq::Models::SearchGroups* searchGroups,
        Orq::Controllers::Search::SearchController* controller, QObject* parent);
    ~SearchManager() override;

    void addSearch(Search* search);
    void showSearch(int type);
    void hideSearch(int type);
    // The whole enterprise directory (fetched at once), for the window's directory view; null
    // without one.
    QAbstractItemModel* createEnterpriseSearch();
    void setSearchText(const QString& text);
    bool isSearching(int type) const;
    QList<Search*> searches() const;
    Search* enterpriseSearch() const { return m_EnterpriseSearch; }
    void retranslate();
    void clear();

    // The text the searches run with, which their result contacts keep.
    static QString searchText() { return s_SearchText; }

signals:
    void enterpriseSearching(bool searching);

public slots:
    void firstTimeCheck(Orq::Contacts::Search::SearchType searchType);

private:
    void stopAll();

    QMap<int, Search*> m_Searches;
    Search* m_EnterpriseSearch = nullptr;
    Orq::Models::SearchGroups* m_SearchGroups;
    Orq::Controllers::Search::SearchController* m_Controller;
    Orq::Sessions::SessionManagerBase* m_SessionManager;
    static QString s_SearchText;
};

} // namespace Search
} // namespace Utils
