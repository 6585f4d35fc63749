/*
 * Turns an address template into the published address and tracks each load through its state.
 * reload() checks network, sleep and profile, doLoad fetches a server token if one is needed, and
 * finishLoad publishes first the address and then the outcome. Losing the network or going to
 * sleep sets ELoading; when that ends the state must go back to ENone before reload() is called,
 * because reload() ignores requests while loading. doLoad and resolveUrl are virtual, so a
 * subclass can change how the address is obtained and still end in finishLoad.
 */
#include "Utils/Network/url_loader.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>
#include <Orq/Utils/HashedHex.h>
#include <Orq/Utils/WebButtonHelper.h>
#include <Orq/Vek/TokenFetcher.h>
#include <Orq/Vek/TokenRetriever.h>

#include <QPointer>

namespace Utils {

namespace {

// Matched without regard to case both where the password is fetched and where it is filled in; the
// two places must agree.
const QLatin1String KPasswordPlaceholder("%(Password)");
const QLatin1String KLanguageKey("settings/language/active");

// Filled before the profile arrived, the user's fields of the address would be empty.
bool needsOwnProfile(const QString& urlTemplate, const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts)
{
    if (!Orq::Utils::WebButtonHelper::containsContactToken(urlTemplate) || contacts.isNull())
        return false;
    // Contact 0 is taken as the user's own. If there is none, the load is not held back.
    const Orq::Contacts::IContact* own = contacts->getContact(0);
    return own && !own->getContactProperty(Orq::Contacts::IContact::ProfileLoaded).toBool();
}

// Base64 of the UTF-8 bytes, percent-encoded: a raw "+" would reach the server as a blank, "/"
// and "=" could end a path segment or a query item.
QString passwordForAddress(const QString& password)
{
    // The text "a?>" gives "YT8+" in Base64 and "YT8%2B" in the address.
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(password.toUtf8().toBase64())));
}

} // namespace

struct UrlLoader::Private
{
    QString urlTemplate;
    // The address published last; empty before the first load ends and after a failed one.
    QUrl url;
    // Stays empty when the password is not wanted or not permitted; the placeholder is then
    // replaced by nothing.
    QString encodedPassword;
    State state = ENone;
    // True unless the constructor finds that the template needs a profile that has not arrived, so
    // other templates never wait.
    bool profileLoaded = true;
    bool networkAvailable = true;
    bool sleeping = false;
    // Only for a template that needs a server token.
    Orq::Vek::TokenFetcher* tokenFetcher = nullptr;
    // Not owned; reads as null once the configuration is destroyed.
    QPointer<const Orq::Configuration::Config> config;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts;
};

UrlLoader::UrlLoader(
    const QString& urlTemplate, bool resolvePassword, Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : UrlLoader(urlTemplate, resolvePassword, session->configuration(), session->contactsManager(),
        session->getTokenRetriever(), session->credentialsManager(), session->isOnline(), parent)
{
    followSession(session);
}

void UrlLoader::followSession(Orq::Sessions::SessionManagerBase* session)
{
    // The signal reports only later changes, so the present value is read here. The network's
    // first value comes in through the constructor.
    d->sleeping = session->isSleeping();
    CHECKED_CONNECT(session, &Orq::Sessions::SessionManagerBase::reconnectionStateChanged, this,
        &UrlLoader::onReconnectionStateChanged);
    CHECKED_CONNECT(session, &Orq::Sessions::SessionManagerBase::sleepingChanged, this, &UrlLoader::onSleepingChanged);
}

// Prepares what a load needs but starts none: the state stays ENone until reload() or a session
// event.
UrlLoader::UrlLoader(const QString& urlTemplate, bool resolvePassword, const Orq::Configuration::Config* config,
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts, Orq::Vek::TokenRetriever* retriever,
    const Orq::Utils::Credentials::SessionCredentialsManager* credentials, bool networkAvailable, QObject* parent)
    : QObject(parent)
    , d(new Private)
{
    d->urlTemplate = urlTemplate;
    d->networkAvailable = networkAvailable;
    d->config = config;
    d->contacts = contacts;
    // A password goes only to an https address.
    const bool secure = QUrl(urlTemplate, QUrl::TolerantMode).scheme() == QLatin1String("https");
    if (resolvePassword && secure && credentials && urlTemplate.contains(KPasswordPlaceholder, Qt::CaseInsensitive)) {
        Orq::Utils::Credentials::CredentialsData data;
        if (credentials->getCurrentCredentials(Orq::Utils::Credentials::VEK, data))
            d->encodedPassword = passwordForAddress(data.getPassword());
    }
    // Without a usable retriever there is no fetcher, and doLoad resolves the template at once
    // with an empty token.
    if (Orq::Utils::WebButtonHelper::containsVQToken(urlTemplate) && retriever && retriever->isAvailable()) {
        d->tokenFetcher = new Orq::Vek::TokenFetcher(retriever, config, this);
        CHECKED_CONNECT(d->tokenFetcher, &Orq::Vek::TokenFetcher::tokenFetched, this, &UrlLoader::onTokenFetched);
    }
    if (needsOwnProfile(urlTemplate, contacts)) {
        d->profileLoaded = false;
        CHECKED_CONNECT(
            contacts.data(), &Orq::Contacts::Contacts::ownProfileChanged, this, &UrlLoader::onOwnProfileLoaded);
    }
}

// Defined here because unique_ptr needs the complete Private type to delete it.
UrlLoader::~UrlLoader() = default;

QUrl UrlLoader::url() const
{
    return d->url;
}

UrlLoader::State UrlLoader::state() const
{
    return d->state;
}

bool UrlLoader::networkAvailable() const
{
    return d->networkAvailable;
}

bool UrlLoader::isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme();
    // QUrl stores the scheme in lower case, so a plain comparison is enough. The host is checked
    // separately, as an address can be valid without one.
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

QString UrlLoader::origin() const
{
    if (!isWebAddress(d->url))
        return QString();
    return d->url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString(QUrl::FullyEncoded);
}

bool UrlLoader::staysInView(const QUrl& url) const
{
    // Before an address is published nothing stays in the view. Only the hosts are compared, so a
    // link to another path or port of the same host does stay.
    return isWebAddress(d->url) && isWebAddress(url) && url.host().compare(d->url.host(), Qt::CaseInsensitive) == 0;
}

void UrlLoader::logState() const
{
    APP_LOG(1) << "Network: " << d->networkAvailable << ", isSleeping: " << d->sleeping;
}

bool UrlLoader::canLoad() const
{
    return d->networkAvailable && !d->sleeping;
}

const Orq::Configuration::Config* UrlLoader::config() const
{
    return d->config.data();
}

void UrlLoader::reload()
{
    logState();
    // A request made while offline or asleep is not remembered; the handlers below call reload()
    // themselves when that ends. During a load another request is dropped, since the open load
    // will announce its address anyway.
    if (!canLoad() || d->state == ELoading)
        return;
    setState(ELoading);
    // Otherwise the load goes on once the profile is there.
    if (!Orq::Utils::WebButtonHelper::containsContactToken(d->urlTemplate) || d->profileLoaded)
        doLoad();
}

void UrlLoader::onOwnProfileLoaded()
{
    APP_ASSERT(!d->contacts.isNull());
    // The profile is waited for only once, so later profile changes do not start loads.
    disconnect(d->contacts.data(), nullptr, this, nullptr);
    d->profileLoaded = true;
    // With no load waiting, the flag alone is enough for the next reload().
    if (d->state != ELoading)
        return;
    // Quietly, so that reload() starts the held-back load.
    d->state = ENone;
    reload();
}

void UrlLoader::doLoad()
{
    logState();
    if (!canLoad())
        return;
    // The load stays open in ELoading until onTokenFetched finishes it.
    if (d->tokenFetcher) {
        d->tokenFetcher->fetchToken();
        return;
    }
    finishLoad(resolveUrl(QString(), false), false);
}

void UrlLoader::onTokenFetched(QString token, bool error)
{
    finishLoad(resolveUrl(token, error), error);
}

void UrlLoader::finishLoad(const QUrl& url, bool error)
{
    // A template that does not resolve to a web address is never shown.
    const bool refused = !error && !isWebAddress(url);
    if (refused)
        APP_LOG(3) << "Not a web address; nothing is loaded";
    // Must run before setState: the state still being ELoading is what forces the announcement of
    // an unchanged address. It also means that listeners to stateChanged already find the new
    // address. A "file:" result is refused, so an empty address and EFailed go out.
    setUrl(refused ? QUrl() : url, d->state == ELoading);
    setState(error || refused ? EFailed : ESuccess);
}

void UrlLoader::setState(State state)
{
    if (state == d->state)
        return;
    d->state = state;
    emit stateChanged(state);
}

void UrlLoader::setUrl(const QUrl& url, bool forced)
{
    // A forced call emits urlChanged even for an equal address, which is how a view is told to
    // load the same page again.
    if (url == d->url && !forced)
        return;
    // The address can hold a password or a token: only its hash goes to the log.
    APP_LOG(1) << "Url changed: [" << Orq::Utils::toHashedHex(url.toString()) << "] !=\t\t\t\t\t ["
               << Orq::Utils::toHashedHex(d->url.toString()) << "] by force: " << forced;
    d->url = url;
    emit urlChanged(url);
}

QUrl UrlLoader::resolveUrl(const QString& token, bool error)
{
    if (error)
        return QUrl();
    QString text = d->urlTemplate;
    // Read at each load, so a changed language takes effect with the next one.
    const QString language = Orq::Settings(Orq::Settings::ApplicationSettings).value(QString(KLanguageKey)).toString();
    Orq::Utils::WebButtonHelper::resolveUrl(d->contacts, d->config.data(), text, language, token);
    // Filled in last, so the helper does not search the password's text for placeholders.
    text.replace(KPasswordPlaceholder, d->encodedPassword, Qt::CaseInsensitive);
    return QUrl(text, QUrl::TolerantMode);
}

void UrlLoader::onReconnectionStateChanged(Orq::Sessions::SessionManagerBase* session, bool reconnecting)
{
    Q_UNUSED(session)
    const bool available = !reconnecting;
    // A repeated report of the same condition changes nothing and does not restart the load.
    if (available == d->networkAvailable)
        return;
    d->networkAvailable = available;
    emit networkAvailableChanged();
    if (!available) {
        setState(ELoading);
        return;
    }
    // If the computer is still asleep, reload() returns early here and onSleepingChanged(false)
    // starts the load later.
    setState(ENone);
    reload();
}

void UrlLoader::onSleepingChanged(bool sleeping)
{
    APP_LOG(2) << (sleeping ? "sleeping" : "not sleeping");
    d->sleeping = sleeping;
    if (sleeping) {
        setState(ELoading);
        return;
    }
    // ELoading has to be cleared or reload() would ignore the call. If the network is still away
    // on waking, the load starts from onReconnectionStateChanged instead.
    setState(ENone);
    reload();
}

} // namespace Utils
