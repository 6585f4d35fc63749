/*
 * Builds the address of a hub page on top of the base loader. The base's reload() calls doLoad,
 * which goes on to loadWithHubToken at once or leaves the load open until the login reports its
 * token; resolveUrl then lets the base fill in the template and adds the query items, and
 * finishLoad publishes the result. The login is optional: without one the page loads with no login
 * token item.
 */
#include "Utils/Network/hub_url_loader.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/HubLogin.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QCoreApplication>
#include <QUrlQuery>

namespace Utils {

HubUrlLoader::HubUrlLoader(
    const QString& urlTemplate, bool resolvePassword, Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : UrlLoader(urlTemplate, resolvePassword, session->configuration(), session->contactsManager(), nullptr,
        session->credentialsManager(), session->isOnline(), parent)
    , m_HubLogin(session->hubLogin())
{
    // The protected base constructor used here does not follow the session, so this call is needed
    // for reconnection and sleep to have an effect.
    followSession(session);
    CHECKED_CONNECT(session, &Orq::Sessions::SessionManagerBase::hubAnalyticsChanged, this, &HubUrlLoader::reload);
    if (m_HubLogin) {
        CHECKED_CONNECT(
            m_HubLogin.data(), &Orq::Sessions::HubLogin::hubTokenChanged, this, &HubUrlLoader::onHubTokenChanged);
        CHECKED_CONNECT(
            m_HubLogin.data(), &Orq::Sessions::HubLogin::hubTokenFetched, this, &HubUrlLoader::onHubTokenFetched);
    }
}

// When the login is not ready, nothing is finished and the state stays ELoading, which
// onHubTokenFetched takes as the sign of a waiting load.
void HubUrlLoader::doLoad()
{
    APP_TRACE_SCOPE();
    logState();
    if (!canLoad())
        return;
    // Without the token yet, the load goes on when it is fetched.
    if (!m_HubLogin || m_HubLogin->isReady())
        loadWithHubToken();
}

QString HubUrlLoader::hubToken() const
{
    // A token "a+b/c=" becomes "a%2Bb%2Fc%3D". Encoding it here matters because QUrlQuery leaves a
    // "+" as it is.
    return m_HubLogin ? QString::fromLatin1(QUrl::toPercentEncoding(m_HubLogin->getHubToken())) : QString();
}

void HubUrlLoader::loadWithHubToken()
{
    const QString token = hubToken();
    // An empty token is an error only when there is a login to supply one. With a login the load
    // then ends as EFailed; without a login it goes on.
    const bool error = m_HubLogin && token.isEmpty();
    finishLoad(resolveUrl(token, error), error);
}

void HubUrlLoader::onHubTokenFetched()
{
    APP_ASSERT(m_HubLogin);
    // A token that arrives while no load is open leaves the current page alone.
    if (state() == ELoading)
        loadWithHubToken();
}

void HubUrlLoader::onHubTokenChanged(QString token)
{
    Q_UNUSED(token)
    setState(ELoading);
    // The token is read from the login again. As the state is now ELoading, the address is
    // announced even if it comes out the same.
    loadWithHubToken();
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
    // Both the configuration and the user's setting must agree; a setting never stored counts as
    // agreement, a missing configuration as refusal.
    const bool analytics = configuration && configuration->value(Orq::Configuration::ConfigId::HubAnalytics).toBool()
        && settings.value(QStringLiteral("settings/hub/hub_analytics_enabled"), true).toBool();
    // An empty value still reads "key=": the hub tells an empty item from a missing one.
    const auto present = [](const QString& value) { return value.isNull() ? QStringLiteral("") : value; };
    // The configuration is dereferenced only when analytics is on, which implies that it exists.
    const auto item = [configuration, analytics, present](Orq::Configuration::ConfigId::Id id) {
        return present(analytics ? configuration->value(id).toString() : QString());
    };
    APP_LOG(1) << (analytics ? "Analytics enabled." : "Analytics disabled.");
    // With analytics off the three identifiers are sent empty and the opt-out is added:
    // "serviceProviderId=&resellerId=&companyId=&nohubmetrics=yes".
    query.addQueryItem(QStringLiteral("serviceProviderId"), item(Orq::Configuration::ConfigId::HubServiceProviderId));
    query.addQueryItem(QStringLiteral("resellerId"), item(Orq::Configuration::ConfigId::HubResellerId));
    query.addQueryItem(QStringLiteral("companyId"), item(Orq::Configuration::ConfigId::HubCompanyId));
    if (!analytics)
        query.addQueryItem(QStringLiteral("nohubmetrics"), QStringLiteral("yes"));
    query.addQueryItem(QStringLiteral("app_name"), QCoreApplication::applicationName());
    query.addQueryItem(
        QStringLiteral("lang"), present(settings.value(QStringLiteral("settings/language/active")).toString()));
    if (m_HubLogin) {
        // The session's own login replaces any the template carries.
        for (const char* key : {"hubLoginToken", "tev", "id", "password"})
            query.removeQueryItem(QString::fromLatin1(key));
        // addQueryItem appends and does not replace, hence the removal first. A template query
        // "id=5&x=1" keeps x, loses id and gains the token.
        query.addQueryItem(QStringLiteral("hubLoginToken"), hubToken());
    }
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::TolerantMode);
    return url;
}

} // namespace Utils
