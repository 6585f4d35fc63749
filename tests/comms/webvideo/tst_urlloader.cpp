// The addresses of embedded web views: what a template turns into, when loads run and when they
// are held back, and which addresses are never published.
#include "../../common/testmain.h"

#include "Utils/Network/hub_url_loader.h"
#include "Utils/Network/url_loader.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Sessions/HubLogin.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/TokenIssuer.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

using Config = Orq::Configuration::ConfigId;

using Orq::Sessions::SessionManagerBase;
using Orq::Simulation::TokenIssuer;
using Utils::UrlLoader;

namespace {

// The "é" takes two bytes in UTF-8 but one in Latin-1, so the expected addresses match only if the
// loader encodes the password as UTF-8.
const QString KPassword = QStringLiteral("s3cret:é");

// A signed-in session with a password and a configuration.
struct Session
{
    // Members are destroyed in reverse order, so config goes before the manager that was given its
    // address; configurationGone() covers a manager whose configuration has been deleted.
    SessionManagerBase manager{QStringLiteral("alice")};
    Orq::Configuration::Config config;

    // The password is the only part that varies between tests; the user name is "alice"
    // throughout.
    explicit Session(const QString& password = KPassword)
    {
        // The manager gets the address of config, so a test can still change values afterwards, as
        // hubQueries() does before its load.
        manager.setConfiguration(&config);
        Orq::Utils::Credentials::UserCredentials credentials;
        Orq::Utils::Credentials::CredentialsData data;
        data.setUsername(QStringLiteral("alice"));
        data.setPassword(password);
        // The credentials are stored under VEK, and the same type is the only one listed for the
        // credentials manager below, so the two must be changed together.
        credentials.setCredentials(Orq::Utils::Credentials::VEK, data);
        manager.setCredentialsManager(new Orq::Utils::Credentials::SessionCredentialsManager(
            nullptr, credentials, {Orq::Utils::Credentials::VEK}, nullptr));
    }
};

// Builds the form in which a password is expected in an address: UTF-8 bytes, then Base64, then
// percent-encoding. The last step matters because Base64 may contain "+", "/" and "=", which have
// their own meaning in an address; they become "%2B", "%2F" and "%3D".
QString encodedPassword()
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(KPassword.toUtf8().toBase64())));
}

} // namespace

// The tests share no session: each builds its own, then a loader on top of it, so the loader is
// destroyed first. A load without a token finishes inside reload() or inside the call that ends
// the wait, and is checked directly; loads that need a token finish later and are polled with QTRY
// macros. Only the application settings are common to the tests, and init() resets them.
class TestUrlLoader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Folder;

private slots:
    // Points the application settings at a temporary folder before init() writes the first value,
    // so a run does not change the settings of the user who starts it.
    void initTestCase() { Orq::Settings::setPath(Orq::Settings::ApplicationSettings, m_Folder.path()); }

    // Runs before each test function and each data row. It undoes the analytics switch that
    // hubQueries() and hubReloadsWhenAnalyticsChange() turn off, and fixes the language that the
    // expected "/de" and "lang=de" rely on.
    void init()
    {
        Orq::Settings settings(Orq::Settings::ApplicationSettings);
        settings.setValue(QStringLiteral("settings/language/active"), QStringLiteral("de"));
        settings.setValue(QStringLiteral("settings/hub/hub_analytics_enabled"), true);
    }

    // Each row gives a template, whether the password may be filled in, and the expected address
    // and final state. An empty expected address means that nothing may be published.
    void addresses_data()
    {
        QTest::addColumn<QString>("urlTemplate");
        QTest::addColumn<bool>("resolvePassword");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("state");

        const QString password = encodedPassword();
        QTest::newRow("no placeholders") << "https://web.example/page?a=1" << false << "https://web.example/page?a=1"
                                         << int(UrlLoader::ESuccess);
        // Placeholder names are matched regardless of case, and one template may use the same one
        // twice: both items must carry the same encoded password.
        QTest::newRow("password in any case")
            << "https://web.example/?p=%(password)&q=%(PASSWORD)" << true
            << QUrl(QStringLiteral("https://web.example/?p=%1&q=%1").arg(password), QUrl::TolerantMode).toString()
            << int(UrlLoader::ESuccess);
        // When the password is not to be resolved, its placeholder is replaced by nothing instead
        // of staying in the address, and the load still succeeds.
        QTest::newRow("password not asked for")
            << "https://web.example/?p=%(Password)" << false << "https://web.example/?p=" << int(UrlLoader::ESuccess);
        // A password never travels in clear text.
        QTest::newRow("password over http")
            << "http://web.example/?p=%(Password)" << true << "http://web.example/?p=" << int(UrlLoader::ESuccess);
        QTest::newRow("language") << "https://web.example/%(Language)" << false << "https://web.example/de"
                                  << int(UrlLoader::ESuccess);
        // Only web addresses reach a web view.
        QTest::newRow("local file") << "file:///etc/passwd" << false << QString() << int(UrlLoader::EFailed);
        QTest::newRow("script") << "javascript:alert(1)" << false << QString() << int(UrlLoader::EFailed);
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false << QString() << int(UrlLoader::EFailed);
        QTest::newRow("own scheme") << "zorv:call?x" << false << QString() << int(UrlLoader::EFailed);
        // The scheme is an accepted one here, so this row shows that a missing host is enough to
        // refuse an address.
        QTest::newRow("no host") << "https:///path" << false << QString() << int(UrlLoader::EFailed);
        // An empty template ends in EFailed, not in ENone, which is kept for a loader that has not
        // been asked to load.
        QTest::newRow("empty") << "" << false << QString() << int(UrlLoader::EFailed);
    }

    void addresses()
    {
        QFETCH(QString, urlTemplate);
        QFETCH(bool, resolvePassword);
        QFETCH(QString, url);
        QFETCH(int, state);

        Session session;
        UrlLoader loader(urlTemplate, resolvePassword, &session.manager, nullptr);
        QVERIFY(!loader.isHub());
        // Constructing a loader does not start a load; that takes a reload().
        QCOMPARE(loader.state(), UrlLoader::ENone);
        loader.reload();
        // Read straight after reload() with no event loop in between, so these loads must finish
        // synchronously. For refused templates the empty QUrl turns into an empty string, which
        // equals the row's QString().
        QCOMPARE(loader.url().toString(), url);
        QCOMPARE(int(loader.state()), state);
    }

    void passwordArrivesIntact_data()
    {
        QTest::addColumn<bool>("hub");
        QTest::addColumn<QString>("urlTemplate");
        QTest::addColumn<QString>("password");

        // "ÿÿ?>>>" is "w7/Dvz8+Pj4=" in Base64.
        const QString slashAndPlus = QStringLiteral("\u00ff\u00ff?>>>");
        // None of these characters exists in Latin-1, so a conversion through it would lose the
        // password. In UTF-8 the six letters take 12 bytes and the euro sign 3, which makes 15
        // bytes and 20 Base64 characters.
        const QString beyondLatin1 = QStringLiteral("\u043f\u0430\u0440\u043e\u043b\u044c\u20ac");
        // The item after the password shows that the password's end does not spill into the rest
        // of the query.
        const QString inQuery = QStringLiteral("https://web.example/login?p=%(Password)&next=1");
        // The segment after the password reveals an unescaped "/", which would split the password
        // into two segments.
        const QString inPath = QStringLiteral("https://web.example/login/%(Password)/start");
        QTest::newRow("query, + and /") << false << inQuery << slashAndPlus;
        QTest::newRow("query, beyond Latin-1") << false << inQuery << beyondLatin1;
        QTest::newRow("path, + and /") << false << inPath << slashAndPlus;
        QTest::newRow("hub query, + and /") << true << inQuery << slashAndPlus;
        QTest::newRow("hub query, beyond Latin-1") << true << inQuery << beyondLatin1;
    }

    // The server reads back the password the user typed, whatever its characters.
    void passwordArrivesIntact()
    {
        QFETCH(bool, hub);
        QFETCH(QString, urlTemplate);
        QFETCH(QString, password);

        Session session(password);
        // Both kinds are held through the base class, so one test body covers them; deleting
        // through it is fine because QObject's destructor is virtual.
        std::unique_ptr<UrlLoader> loader(hub ? new Utils::HubUrlLoader(urlTemplate, true, &session.manager, nullptr)
                                              : new UrlLoader(urlTemplate, true, &session.manager, nullptr));
        loader->reload();
        QCOMPARE(loader->state(), UrlLoader::ESuccess);
        // What the server gets on the wire, decoded as a server decodes a form's query or a path.
        const QUrl received = QUrl::fromEncoded(loader->url().toEncoded());
        QString sent;
        if (urlTemplate.contains(QLatin1Char('?'))) {
            QString query = received.query(QUrl::FullyEncoded);
            // In a form's query "+" stands for a space. The replacement works on the still encoded
            // text, so a correct "%2B" survives and is decoded to "+" afterwards, while a bare "+"
            // turns into a space and spoils the password.
            query.replace(QLatin1Char('+'), QLatin1Char(' '));
            sent = QUrlQuery(query).queryItemValue(QStringLiteral("p"), QUrl::FullyDecoded);
            QCOMPARE(QUrlQuery(query).queryItemValue(QStringLiteral("next")), QStringLiteral("1"));
        } else {
            // "/login/<password>/start" splits into an empty string, "login", the password and
            // "start", hence four parts with the password at index 2. The split happens before
            // decoding, so "%2F" does not count as a separator.
            const QStringList segments = received.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
            QCOMPARE(segments.size(), 4);
            QCOMPARE(segments.last(), QStringLiteral("start"));
            sent = QUrl::fromPercentEncoding(segments.at(2).toLatin1());
        }
        // With AbortOnBase64DecodingErrors an illegal character, such as a space left by a lost
        // "+", gives an empty result. The default would skip it and could hide the cause.
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(sent.toLatin1(), QByteArray::AbortOnBase64DecodingErrors)),
            password);
    }

    // Every finished load announces its address, so the view reloads the same page.
    void everyLoadAnnouncesItsAddress()
    {
        Session session;
        UrlLoader loader(QStringLiteral("https://web.example/"), false, &session.manager, nullptr);
        QSignalSpy urls(&loader, &UrlLoader::urlChanged);
        QSignalSpy states(&loader, &UrlLoader::stateChanged);
        loader.reload();
        loader.reload();
        QCOMPARE(urls.count(), 2);
        // Each load changes the state twice, to ELoading and then to ESuccess, so two loads make
        // four changes. The address is announced twice although it stays the same.
        QCOMPARE(states.count(), 4);
        QCOMPARE(loader.state(), UrlLoader::ESuccess);
    }

    // Nothing loads while the session reconnects or the computer sleeps; the load happens by itself
    // once that ends.
    void heldBackWhileOfflineOrAsleep_data()
    {
        QTest::addColumn<bool>("sleep");
        QTest::newRow("reconnecting") << false;
        QTest::newRow("sleeping") << true;
    }

    // The hold begins before any reload(), then a reload() is made during it, and finally the hold
    // ends. Both rows share these steps and differ only in the switch used and in what
    // networkAvailable() reports.
    void heldBackWhileOfflineOrAsleep()
    {
        QFETCH(bool, sleep);
        Session session;
        UrlLoader loader(QStringLiteral("https://web.example/"), false, &session.manager, nullptr);
        QSignalSpy urls(&loader, &UrlLoader::urlChanged);
        QSignalSpy available(&loader, &UrlLoader::networkAvailableChanged);
        if (sleep)
            session.manager.setSleeping(true);
        else
            session.manager.setReconnecting(true);
        // Only reconnecting makes the network unavailable; a sleeping session still reports it as
        // available, so this flag alone does not tell whether loads are held back.
        QCOMPARE(loader.networkAvailable(), sleep);
        // The hold itself moves the loader to ELoading, before anything has called reload().
        QCOMPARE(loader.state(), UrlLoader::ELoading);
        loader.reload();
        QCOMPARE(urls.count(), 0);

        if (sleep)
            session.manager.setSleeping(false);
        else
            session.manager.setReconnecting(false);
        QVERIFY(loader.networkAvailable());
        // Reconnecting changes availability twice, to false and back to true; sleeping does not
        // touch it.
        QCOMPARE(available.count(), sleep ? 0 : 2);
        // Exactly one load follows, though both the reload() during the hold and the end of the
        // hold could ask for one.
        QCOMPARE(urls.count(), 1);
        QCOMPARE(loader.state(), UrlLoader::ESuccess);
    }

    // A session that starts while reconnecting loads once it is back.
    void startsOffline()
    {
        Session session;
        session.manager.setReconnecting(true);
        UrlLoader loader(QStringLiteral("https://web.example/"), false, &session.manager, nullptr);
        // The session went offline before the loader existed, so no change signal could tell it;
        // it has to read the session's state when constructed.
        QVERIFY(!loader.networkAvailable());
        loader.reload();
        QVERIFY(loader.url().isEmpty());
        session.manager.setReconnecting(false);
        QCOMPARE(loader.url(), QUrl(QStringLiteral("https://web.example/")));
    }

    // An address with the user's own data waits for the profile the server sends after sign-in,
    // so that it is never published with the user's fields empty; one without loads at once.
    void waitsForTheOwnProfile_data()
    {
        // "profileFirst" loads the profile before the loader is made, and "waits" says whether the
        // first reload() is expected to publish nothing.
        QTest::addColumn<QString>("urlTemplate");
        QTest::addColumn<bool>("hub");
        QTest::addColumn<bool>("profileFirst");
        QTest::addColumn<bool>("waits");
        QTest::addColumn<QString>("url");

        // The "@" of the user's address arrives as "%40" and the space in the name as "%20".
        const QString filled = QStringLiteral("https://web.example/?u=alice%40demo.example&n=Alice%20Marsh");
        const QString both = QStringLiteral("https://web.example/?u=%(UserName)&n=%(DisplayName)");
        QTest::newRow("user fields") << both << false << false << true << filled;
        QTest::newRow("user fields, hub") << both << true << false << true << filled;
        QTest::newRow("profile already there") << both << false << true << false << filled;
        // Here the profile is missing too, but the template does not need it, so the load is not
        // held up.
        QTest::newRow("no user fields") << "https://web.example/?l=%(Language)" << false << false << false
                                        << "https://web.example/?l=de";
    }

    void waitsForTheOwnProfile()
    {
        QFETCH(QString, urlTemplate);
        QFETCH(bool, hub);
        QFETCH(bool, profileFirst);
        QFETCH(bool, waits);
        QFETCH(QString, url);

        Session session;
        Orq::Contacts::Contacts& contacts = *session.manager.contactsManager();
        Orq::Contacts::ContactInfo identity;
        identity.imAddress = QStringLiteral("alice@demo.example");
        // Sets who the user is without loading a profile: the address is known, the display name
        // is not. That is the situation in which a loader has to wait.
        contacts.setOwnContact(identity);
        Orq::Contacts::ContactInfo profile = identity;
        profile.displayName = QStringLiteral("Alice Marsh");
        if (profileFirst)
            contacts.loadOwnProfile(profile);

        // The session has no hub login, so the hub loader waits for the profile alone and not for
        // a token as well.
        std::unique_ptr<UrlLoader> loader(hub ? new Utils::HubUrlLoader(urlTemplate, false, &session.manager, nullptr)
                                              : new UrlLoader(urlTemplate, false, &session.manager, nullptr));
        QSignalSpy urls(loader.get(), &UrlLoader::urlChanged);
        loader->reload();
        QCOMPARE(urls.count(), waits ? 0 : 1);
        if (waits) {
            QCOMPARE(loader->state(), UrlLoader::ELoading);
            // Asking again while waiting changes nothing.
            loader->reload();
            QCOMPARE(urls.count(), 0);
            contacts.loadOwnProfile(profile);
            // One announcement, although reload() was called twice during the wait: repeated
            // requests do not pile up.
            QCOMPARE(urls.count(), 1);
        }
        QCOMPARE(loader->state(), UrlLoader::ESuccess);
        // The items are compared one by one because a hub loader appends its own items to the
        // query. In the row without user fields both sides are empty and therefore equal.
        QCOMPARE(QUrlQuery(loader->url()).queryItemValue(QStringLiteral("u"), QUrl::FullyDecoded),
            QUrlQuery(QUrl(url)).queryItemValue(QStringLiteral("u"), QUrl::FullyDecoded));
        QCOMPARE(QUrlQuery(loader->url()).queryItemValue(QStringLiteral("n"), QUrl::FullyDecoded),
            QUrlQuery(QUrl(url)).queryItemValue(QStringLiteral("n"), QUrl::FullyDecoded));
        // Only a plain loader leaves the rest of the address as the template has it, so only there
        // can the whole address be compared.
        if (!hub)
            QCOMPARE(loader->url(), QUrl(url));
        // Later changes of the profile leave the loader alone until it is asked to load again.
        contacts.loadOwnProfile(profile);
        QCOMPARE(urls.count(), 1);
    }

    // Arriving while the session reconnects, the profile does not load by itself; the session's
    // return does.
    void ownProfileWhileOffline()
    {
        // Two reasons to wait overlap here: the missing profile first, then the lost connection.
        // Publishing is allowed only once both are gone, whichever ends first.
        Session session;
        Orq::Contacts::Contacts& contacts = *session.manager.contactsManager();
        contacts.setOwnContact({});
        UrlLoader loader(QStringLiteral("https://web.example/?n=%(DisplayName)"), false, &session.manager, nullptr);
        // This load is left waiting for the profile, so it is already pending when the session
        // starts to reconnect.
        loader.reload();
        session.manager.setReconnecting(true);
        Orq::Contacts::ContactInfo profile;
        profile.displayName = QStringLiteral("Alice Marsh");
        contacts.loadOwnProfile(profile);
        QVERIFY(loader.url().isEmpty());
        // The profile is there by now, so the session's return completes the pending load without
        // another reload().
        session.manager.setReconnecting(false);
        QCOMPARE(loader.url(), QUrl(QStringLiteral("https://web.example/?n=Alice%20Marsh")));
        QCOMPARE(loader.state(), UrlLoader::ESuccess);
    }

    void hubQueries_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("userAllows");
        QTest::addColumn<QString>("query");

        const QString app = QCoreApplication::applicationName();
        // The template's own "keep=1" stays in front and the loader's items follow in a fixed
        // order. The application name is percent-encoded because it may hold characters such as
        // spaces.
        const QString on = QStringLiteral("keep=1&serviceProviderId=sp&resellerId=rs&companyId=co&app_name=%1&lang=de")
                               .arg(QString::fromLatin1(QUrl::toPercentEncoding(app)));
        // With analytics off the three id items are still present but empty, and
        // "nohubmetrics=yes" is added before the application name.
        const QString off
            = QStringLiteral("keep=1&serviceProviderId=&resellerId=&companyId=&nohubmetrics=yes&app_name=%1&lang=de")
                  .arg(QString::fromLatin1(QUrl::toPercentEncoding(app)));
        // Analytics needs both switches: the service's configuration and the user's setting.
        // Either one being off gives the same query.
        QTest::newRow("analytics on") << true << true << on;
        QTest::newRow("service has none") << false << true << off;
        QTest::newRow("user opted out") << true << false << off;
    }

    void hubQueries()
    {
        QFETCH(bool, configured);
        QFETCH(bool, userAllows);
        QFETCH(QString, query);

        Session session;
        // The three ids are configured in every row, so their empty values in the "off" query come
        // from the switches and not from missing configuration.
        session.config.setValues({{Orq::Configuration::ConfigId::HubAnalytics, configured},
            {Config::HubServiceProviderId, QStringLiteral("sp")}, {Config::HubResellerId, QStringLiteral("rs")},
            {Config::HubCompanyId, QStringLiteral("co")}});
        Orq::Settings(Orq::Settings::ApplicationSettings)
            .setValue(QStringLiteral("settings/hub/hub_analytics_enabled"), userAllows);
        Utils::HubUrlLoader loader(QStringLiteral("https://hub.example/start?keep=1"), true, &session.manager, nullptr);
        QVERIFY(loader.isHub());
        // The same answer must be readable as a property by name, which is how QML would reach it.
        QCOMPARE(loader.property("hub").toBool(), true);
        loader.reload();
        QCOMPARE(loader.state(), UrlLoader::ESuccess);
        QCOMPARE(loader.url().host(), QStringLiteral("hub.example"));
        // Compared as one encoded string, so the order of the items and their escaping count as
        // well as their values.
        QCOMPARE(loader.url().query(QUrl::FullyEncoded), query);
    }

    // The user switching analytics loads the hub again with the new items.
    void hubReloadsWhenAnalyticsChange()
    {
        Session session;
        session.config.setValue(Orq::Configuration::ConfigId::HubAnalytics, true);
        Utils::HubUrlLoader loader(QStringLiteral("https://hub.example/"), false, &session.manager, nullptr);
        loader.reload();
        // Establishes that the first load had analytics on; otherwise the item found at the end
        // would prove no change.
        QVERIFY(!QUrlQuery(loader.url()).hasQueryItem(QStringLiteral("nohubmetrics")));
        Orq::Settings(Orq::Settings::ApplicationSettings)
            .setValue(QStringLiteral("settings/hub/hub_analytics_enabled"), false);
        // The setting is written before the signal is emitted, because the reload that the signal
        // triggers has to find the new value. No reload() is called here.
        emit session.manager.hubAnalyticsChanged();
        QCOMPARE(QUrlQuery(loader.url()).queryItemValue(QStringLiteral("nohubmetrics")), QStringLiteral("yes"));
    }

    // A configuration that went away turns analytics off rather than reading freed memory.
    void configurationGone()
    {
        Session session;
        auto* config = new Orq::Configuration::Config;
        config->setValue(Orq::Configuration::ConfigId::HubAnalytics, true);
        // Replaces the configuration that Session set up with one on the heap, so it can be
        // deleted while the manager lives on.
        session.manager.setConfiguration(config);
        Utils::HubUrlLoader loader(QStringLiteral("https://hub.example/"), false, &session.manager, nullptr);
        // Deleted after the loader is made and before it loads, so the loader cannot rely on a
        // configuration it saw at construction.
        delete config;
        loader.reload();
        QCOMPARE(QUrlQuery(loader.url()).queryItemValue(QStringLiteral("nohubmetrics")), QStringLiteral("yes"));
    }

    // "%(LoginToken)" waits for a token the server issued; a refused one publishes no address.
    void serverToken_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("issued") << false;
        QTest::newRow("refused") << true;
    }

    // Both rows run the same steps; "refused" only decides whether the next token request fails
    // and which outcome is expected.
    void serverToken()
    {
        QFETCH(bool, refused);
        Session session;
        session.manager.addTokenRetriever();
        UrlLoader loader(QStringLiteral("https://web.example/page?t=%(LoginToken)"), false, &session.manager, nullptr);
        // The failure has to be arranged before reload(), since that is what sends the request for
        // the token.
        if (refused)
            TokenIssuer::failNextRequest(TokenIssuer::ServerToken);
        loader.reload();
        // The token comes later through the event loop, so right after reload() the loader is
        // still waiting and has no address.
        QCOMPARE(loader.state(), UrlLoader::ELoading);
        QCOMPARE(loader.url(), QUrl());
        // Waits for the end of loading instead of for one particular state, so that it suits both
        // rows.
        QTRY_VERIFY(loader.state() != UrlLoader::ELoading);
        QCOMPARE(loader.state(), refused ? UrlLoader::EFailed : UrlLoader::ESuccess);
        const QString token = QUrlQuery(loader.url()).queryItemValue(QStringLiteral("t"), QUrl::FullyDecoded);
        // A refused token leaves the address empty, so the item read from it is empty too and must
        // not count as valid.
        QCOMPARE(token.isEmpty(), refused);
        QCOMPARE(TokenIssuer::isValid(TokenIssuer::ServerToken, token), !refused);
        // Every load asks for a fresh token.
        if (!refused) {
            loader.reload();
            // reload() returns with the state at ELoading, as checked above, so this wait cannot
            // be satisfied by the success of the first load.
            QTRY_COMPARE(loader.state(), UrlLoader::ESuccess);
            QVERIFY(QUrlQuery(loader.url()).queryItemValue(QStringLiteral("t"), QUrl::FullyDecoded) != token);
        }
    }

    // The hub's page waits for the login token and carries it in place of the template's own login
    // items; a new token loads the page again with it, and the old one is no good any more.
    void hubLoginToken()
    {
        Session session;
        Orq::Sessions::HubLogin* login = session.manager.addHubLogin();
        // The template mixes items of its own, a and b, with the login items id, hubLoginToken,
        // tev and password; the checks below follow which of them survive.
        Utils::HubUrlLoader loader(
            QStringLiteral("https://hub.example/?a=1&id=x&hubLoginToken=old&tev=2&password=p&b=2"), false,
            &session.manager, nullptr);
        loader.reload();
        QCOMPARE(loader.state(), UrlLoader::ELoading);
        QCOMPARE(loader.url(), QUrl());
        // The loader does not obtain the token by itself here: it stays in ELoading until the
        // session's hub login fetches one.
        login->fetch();
        QTRY_COMPARE(loader.state(), UrlLoader::ESuccess);
        QUrlQuery query(loader.url());
        const QString token = query.queryItemValue(QStringLiteral("hubLoginToken"), QUrl::FullyDecoded);
        QCOMPARE(token, login->getHubToken());
        QVERIFY(TokenIssuer::isValid(TokenIssuer::HubToken, token));
        for (const char* gone : {"id", "tev", "password"})
            QVERIFY2(!query.hasQueryItem(QLatin1String(gone)), gone);
        // Exactly one token item remains, so the template's "old" was replaced and not merely
        // joined by the new one.
        QCOMPARE(query.allQueryItemValues(QStringLiteral("hubLoginToken")).size(), 1);
        // Items that have nothing to do with the login keep their order and stay in front: a, then
        // b.
        QCOMPARE(query.queryItems().first().first, QStringLiteral("a"));
        QCOMPARE(query.queryItems().at(1).first, QStringLiteral("b"));

        QSignalSpy urls(&loader, &UrlLoader::urlChanged);
        login->renew();
        // Checked without polling: the renewed token and the load it causes are both complete when
        // renew() returns, and that load happens once.
        QCOMPARE(urls.count(), 1);
        const QString renewed
            = QUrlQuery(loader.url()).queryItemValue(QStringLiteral("hubLoginToken"), QUrl::FullyDecoded);
        QCOMPARE(renewed, login->getHubToken());
        QVERIFY(!TokenIssuer::isValid(TokenIssuer::HubToken, token));
    }

    // A hub login that delivers no token fails the load; without a hub login nothing waits.
    void hubWithoutToken()
    {
        Session session;
        Orq::Sessions::HubLogin* login = session.manager.addHubLogin();
        Utils::HubUrlLoader loader(QStringLiteral("https://hub.example/"), false, &session.manager, nullptr);
        // Arranged before fetch(), which is the call that requests the token; the reload() in
        // between only puts the loader into its wait.
        TokenIssuer::failNextRequest(TokenIssuer::HubToken);
        loader.reload();
        login->fetch();
        QTRY_COMPARE(loader.state(), UrlLoader::EFailed);
        QCOMPARE(loader.url(), QUrl());

        // This session never gets a hub login. The load therefore finishes inside reload(), and
        // the template's own hubLoginToken is left in place, unlike in hubLoginToken() above.
        Session plain;
        Utils::HubUrlLoader direct(
            QStringLiteral("https://hub.example/?hubLoginToken=t"), false, &plain.manager, nullptr);
        direct.reload();
        QCOMPARE(direct.state(), UrlLoader::ESuccess);
        QCOMPARE(QUrlQuery(direct.url()).queryItemValue(QStringLiteral("hubLoginToken")), QStringLiteral("t"));
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestUrlLoader)
#include "tst_urlloader.moc"
