#pragma once

#include "Utils/Search/search.h"

namespace Utils {
namespace Search {

// The contacts of the local Outlook installation.
class SearchOutlook : public Search
{
    Q_OBJECT
public:
    SearchOutlook(Orq::Sessions::SessionManagerBase* sessionManager,
        Orq::Controllers::Search::SearchController* controller, const Orq::Configuration::Config* configuration,
        Orq::Models::SearchGroups* searchGroups, QObject* parent);

    Orq::Contacts::Search::SearchType searchType() const override;
    QString displayName() const override;

    // The text an Outlook error is logged with.
    static QString errorText(int code, const QString& error);

public slots:
    void onSearchError(int code, const QString& error) override;
};

} // namespace Search
} // namespace Utils
