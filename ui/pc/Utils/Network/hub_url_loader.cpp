#include "Utils/Network/hub_url_loader.h"

#include "Utils/app_logging.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QCoreApplication>
#include <QUrlQuery>

namespace Utils {

namespace {

// The identifiers the hub's analytics count by.
enum HubAnalyticsId { ServiceProviderId = 405, ResellerId = 406, CompanyId = 407 };

} // namespace

HubUrlLoader::HubUrlLoader(
    const QString& urlTemplate, bool resolvePassword, Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : UrlLoader(urlTemplate, resolvePassword, session, parent)
{
    CHECKED_CONNECT(session, &Orq::Sessions::SessionManagerBase::hubAnalyticsChanged, this, &HubUrlLoader::reload);
}

void HubUrlLoader::doLoad()
{
    APP_TRACE_SCOPE();
    UrlLoader::doLoad();
}

QUrl HubUrlLoader::resolveUrl(const QString& token, bool error)
{
    if (error) {
        APP_LOG(3) << "Error no token.";
        return QUrl();
    }
    return addQueries(UrlLoader::resolveUrl(token, false).toString());
}

QUrl HubUrlLoader::addQueries(const QString& text) const
{
    QUrl url(text, QUrl::TolerantMode);
    QUrlQuery query(url);
    const Orq::Settings settings(Orq::Settings::ApplicationSettings);
    const Orq::Configuration::Config* configuration = config();
    const bool analytics = configuration && configuration->value(Orq::Configuration::ConfigId::HubAnalytics).toBool()
        && settings.value(QStringLiteral("settings/hub/hub_analytics_enabled"), true).toBool();
    // An empty value still reads "key=": the hub tells an empty item from a missing one.
    const auto present = [](const QString& value) { return value.isNull() ? QStringLiteral("") : value; };
    const auto item = [configuration, analytics, present](
                          int id) { return present(analytics ? configuration->value(id).toString() : QString()); };
    APP_LOG(1) << (analytics ? "Analytics enabled." : "Analytics disabled.");
    query.addQueryItem(QStringLiteral("serviceProviderId"), item(ServiceProviderId));
    query.addQueryItem(QStringLiteral("resellerId"), item(ResellerId));
    query.addQueryItem(QStringLiteral("companyId"), item(CompanyId));
    if (!analytics)
        query.addQueryItem(QStringLiteral("nohubmetrics"), QStringLiteral("yes"));
    query.addQueryItem(QStringLiteral("app_name"), QCoreApplication::applicationName());
    query.addQueryItem(
        QStringLiteral("lang"), present(settings.value(QStringLiteral("settings/language/active")).toString()));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::TolerantMode);
    return url;
}

} // namespace Utils
