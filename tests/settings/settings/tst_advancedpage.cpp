/*
 * Builds the Advanced preferences page around a session object, works its items the way the view
 * would, and then compares what the settings stores, the credential store and the emitted signals
 * show. AdvancedPageFixture owns the configuration, the session and the page; a test hands it a
 * callback that puts credentials or room data into the session before the page is configured.
 * Accounts supplies the credentials and is declared ahead of the fixture that borrows them, so
 * that it is destroyed after it. The application and proxy stores are shared by all the tests, so
 * init() clears the keys they use before every run. Most checks follow the change directly,
 * without an event loop in between, and so rely on the page reacting synchronously.
 */
#include "Dialogs/message_window.h"
#include "Utils/Settings/Items/proxy_selection_item.h"
#include "Utils/Settings/Items/settings_credential_item.h"
#include "Utils/Settings/PageContentProviders/advanced_page_handler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "application.h"

#include "testhandlers.h"

#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>

#include <QApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

using Config = Orq::Configuration::ConfigId;

using namespace Utils::Settings;
using Id = SettingsItemTextId;
using namespace Orq::Utils::Credentials;

namespace {

// Keys of the application store. init() removes them, so a test that writes none of them sees the
// page's defaults, and a test that needs a value has to write it before it builds the fixture.
const QString KBasic = QStringLiteral("settings/loggingenabled");
const QString KAdvanced = QStringLiteral("settings/advloggingenabled");
const QString KAnalytics = QStringLiteral("settings/hub/hub_analytics_enabled");
const QString KHubService = QStringLiteral("settings/hub/hub_service_enabled");

// Makes a new settings object on each call. The objects share one scope, so a value written
// through a temporary here is what the page, or the next call, reads.
Orq::Settings appStore()
{
    return Orq::Settings(Orq::Settings::ApplicationSettings);
}

// Both the name of the fixture's session and the name under which Accounts::stored() and the PIN
// checks look things up. They have to agree, or the tests would read another user's entries.
const QString KAdvancedUser = QStringLiteral("alice@example.com");

// The accounts of a signed-in session: the credential store in a folder of its own and the
// session's credentials over it.
struct Accounts
{
    // types sets which accounts the session offers and in which order. The LDAP name and password
    // come from the test; left empty, the directory account exists without a login.
    explicit Accounts(
        const QList<Type>& types, const QString& ldapUser = QString(), const QString& ldapPassword = QString())
        : store(dir.filePath(QStringLiteral("key")), dir.filePath(QStringLiteral("store")))
    {
        // Three accounts get data: VEK with name and password, SIP with the name prefixed by
        // "sip-", LDAP from the arguments. XMPP gets none, which is why its block is expected to
        // show an empty user name.
        UserCredentials current;
        CredentialsData account;
        account.setUsername(KAdvancedUser);
        account.setPassword(QStringLiteral("secret"));
        current.setCredentials(VEK, account);
        CredentialsData provisioned;
        provisioned.setUsername(QStringLiteral("sip-") + KAdvancedUser);
        current.setCredentials(SIP, provisioned);
        CredentialsData ldap;
        ldap.setUsername(ldapUser);
        ldap.setPassword(ldapPassword);
        current.setCredentials(LDAP, ldap);
        // The user asked to keep passwords.
        store.setSavePassword(true);
        // current has to be complete by now, since it is handed over here. The manager gets no
        // parent; a fixture's session takes it over later through setCredentialsManager().
        session = new SessionCredentialsManager(&store, current, types, nullptr);
    }
    // The QPointer is null once the session, or a test, has deleted the manager, and deleting null
    // does nothing. If no session took the manager, this is what frees it.
    ~Accounts() { delete session.data(); }

    // Reads from the store rather than from the session's manager, so it shows what was really
    // written. Handing credentials to the manager does not store them:
    // directoryCredentialsWithoutSessionCredentials() passes "dir-user" to Accounts and still
    // expects an empty name here.
    CredentialsData stored(Type type) const
    {
        UserCredentials credentials;
        store.getCredentials(KAdvancedUser, credentials);
        return credentials.getCredentials(type);
    }

    // Declared before store, whose constructor needs the folder's path. Members are destroyed in
    // reverse order, so the folder is removed after the store has gone.
    QTemporaryDir dir;
    CredentialsManager store;
    // The session takes it over.
    QPointer<SessionCredentialsManager> session;
};

// The Advanced page built for a session with the given configuration values, or signed out.
struct AdvancedPageFixture
{
    // For tests that need nothing in the session beforehand: delegates with a callback that does
    // nothing.
    explicit AdvancedPageFixture(bool signedIn, QList<int> flags = {})
        : AdvancedPageFixture(signedIn, flags, [](AdvancedPageFixture&) {})
    {
    }

    // prepare gives the session what the test needs before the page is built.
    template <typename Prepare>
    AdvancedPageFixture(bool signedIn, QList<int> flags, Prepare prepare)
        : session(KAdvancedUser)
        , page(SettingsPageType::Advanced, &apiController, nullptr)
    {
        // Configuration values are switched on by id; an id not listed stays unset, which several
        // tests use as the "not configured" case.
        for (int flag : flags)
            config.setValue(flag, true);
        // The session is given the address of config, so a prepare callback can still change
        // config afterwards, as credentialBlocks() does with setHasLdapCredentials().
        session.setConfiguration(&config);
        // Has to run before configure(): the credential and room blocks are built from what the
        // session holds at that moment.
        prepare(*this);
        // A null session builds the signed-out page. The session member exists all the same, but
        // the page is not told of it.
        page.configure(signedIn ? &session : nullptr);
    }

    // The Credentials section's items in page order, or an empty list when the page has no such
    // section, as when signed out.
    QList<SettingsItem*> credentials() const
    {
        SettingsSection* found = section(SettingsSectionType::Credentials);
        return found ? found->getItemsList() : QList<SettingsItem*>();
    }

    // Null both when the page has no item with this text id and when the item found is of another
    // class, so callers check the result once.
    SettingsCredentialItem* credentialItem(Id::Value id) const
    {
        return qobject_cast<SettingsCredentialItem*>(item(id));
    }

    // The page's content provider as its concrete type, needed to connect to its logging signals
    // and to label items made outside the page.
    AdvancedPageHandler* handler() const { return qobject_cast<AdvancedPageHandler*>(page.getContentProvider()); }

    // Null when the page does not show a section of this type. Callers that use the result
    // directly count on the section being there for their configuration.
    SettingsSection* section(SettingsSectionType::Value type) const
    {
        for (SettingsSection* candidate : page.getSections()) {
            if (candidate->getType() == type)
                return candidate;
        }
        return nullptr;
    }

    // Looks at the items directly in the sections and returns the first match. Text ids can
    // repeat: the configuration address has a caption and a field that both carry DMUrl, so this
    // returns the caption, and the field has to be taken from the section's list.
    SettingsItem* item(Id::Value id) const
    {
        for (SettingsSection* candidate : page.getSections()) {
            for (SettingsItem* top : candidate->getItemsList()) {
                if (top->getTextId() == id)
                    return top;
            }
        }
        return nullptr;
    }

    // The order of these members matters. page is constructed with the address of apiController
    // and later pointed at session, so it comes last and is destroyed first, while both still
    // exist. For the same reason config stands before session.
    Orq::ApiProvider::Controller apiController;
    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session;
    SettingsPage page;
};

// Text ids as plain integers, so that they compare directly with the QList<int> columns of the
// data functions. A null section gives an empty list, and the comparison then fails instead of
// crashing.
QList<int> sectionIds(const SettingsSection* section)
{
    QList<int> result;
    if (section) {
        for (const SettingsItem* item : section->getItemsList())
            result << item->getTextId();
    }
    return result;
}

// Takes the folder the application opens, instead of the desktop's file manager.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // The handler is registered for the whole process and is called by slot name, so open has to
    // remain a slot under exactly this name.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Without this, file URLs opened after the test would still be directed at an object that no
    // longer exists.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

// A slot ending in _data supplies rows to the slot of the same name. init() runs before each row,
// and each row builds its own fixture, so rows do not depend on one another's page.
class TestAdvancedPage : public QObject
{
    Q_OBJECT

    // The signed-in user's store, which sign-in would place in the user's folder.
    QTemporaryDir m_UserStore;

private slots:
    // Done once before the first test, so that user settings opened later, by the page or by a
    // test, land in the temporary folder.
    void initTestCase() { Orq::Settings::setPath(Orq::Settings::UserSettings, m_UserStore.path()); }

    // Removes the keys rather than writing false, because an absent key has a default of its own:
    // with nothing stored, basic logging is on. The user store is not cleared here; the My Room
    // tests write the entries they rely on themselves.
    void init()
    {
        Orq::Settings store = appStore();
        for (const QString& key :
            {KBasic, KAdvanced, KAnalytics, KHubService, QStringLiteral("defaults/dm_config_file")})
            store.remove(key);
        // proxyItemReadsAndWritesTheStore() leaves a proxy type and a server behind; without this
        // the next page would start from them instead of from "no proxy".
        Orq::Settings proxy(Orq::Settings::ProxySettings);
        for (const char* key : {"proxy_settings/type", "proxy_settings/httpserver", "proxy_settings/httpport",
                 "proxy_settings/httpsserver", "proxy_settings/httpsport"})
            proxy.remove(QString::fromLatin1(key));
    }

    // Shows that the analytics switch needs two things. Signed out with the configuration value
    // set, it is absent; signed in without the value, it is absent too; with both, it stands
    // between the logging switches and the folder button.
    void sectionsAndItems_data()
    {
        using S = SettingsSectionType;
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QList<int>>("configuration");
        QTest::addColumn<QList<int>>("sections");
        QTest::addColumn<QList<int>>("troubleshooting");
        const QList<int> logging{Id::EnableBasicLogging, Id::EnableAdvancedLogging, Id::OpenFolder, Id::ClearAllLogs};
        const QList<int> withAnalytics{Id::EnableBasicLogging, Id::EnableAdvancedLogging, Id::EnableHubAnalytics,
            Id::OpenFolder, Id::ClearAllLogs};
        // Cookies stays empty and never shows.
        QTest::newRow("signed out") << false << QList<int>{Config::HubAnalytics}
                                    << QList<int>{S::Troubleshoot, S::Proxy} << logging;
        // The Credentials section appears with a session alone, even though this fixture sets no
        // credentials manager: the caption and field of the configuration address are always put
        // into it.
        QTest::newRow("signed in") << true << QList<int>() << QList<int>{S::Troubleshoot, S::Proxy, S::Credentials}
                                   << logging;
        QTest::newRow("signed in, analytics") << true << QList<int>{Config::HubAnalytics}
                                              << QList<int>{S::Troubleshoot, S::Proxy, S::Credentials} << withAnalytics;
    }

    void sectionsAndItems()
    {
        QFETCH(bool, signedIn);
        QFETCH(QList<int>, configuration);
        QFETCH(QList<int>, sections);
        QFETCH(QList<int>, troubleshooting);
        AdvancedPageFixture f(signedIn, configuration);
        // The lists are compared whole, so the order of sections and items counts as well as their
        // presence. Once they match, the lookups further down cannot return null.
        QCOMPARE(TestSupport::sectionTypes(f.page), sections);
        QCOMPARE(sectionIds(f.section(SettingsSectionType::Troubleshoot)), troubleshooting);
        // The proxy section consists of one composite item, which carries the restart hint as its
        // text and holds the choice, the servers and the ports.
        QCOMPARE(sectionIds(f.section(SettingsSectionType::Proxy)), QList<int>{Id::ProxyRestartText});
        QCOMPARE(f.item(Id::ProxyRestartText)->getType(), SettingsItemType::ProxySelection);
        QCOMPARE(f.item(Id::OpenFolder)->getType(), SettingsItemType::Button);
        QCOMPARE(f.item(Id::ClearAllLogs)->getType(), SettingsItemType::ButtonSecondary);
        QCOMPARE(f.item(Id::EnableBasicLogging)->getDescription(false), QStringLiteral("Basic Logging"));
        QCOMPARE(f.item(Id::ProxyRestartText)->getDescription(false),
            QStringLiteral("Restart this application for changes to take effect."));
    }

    // An invalid QVariant stands for a key that is not stored. In the last row detailed logging is
    // stored as on while basic is off: the switch still shows on but is disabled, so building the
    // page does not alter the stored choice.
    void loggingSwitchesStartFromTheStore_data()
    {
        QTest::addColumn<QVariant>("basic");
        QTest::addColumn<QVariant>("advanced");
        QTest::addColumn<bool>("basicOn");
        QTest::addColumn<bool>("advancedOn");
        QTest::addColumn<bool>("advancedEnabled");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << true << false << true;
        QTest::newRow("both on") << QVariant(true) << QVariant(true) << true << true << true;
        QTest::newRow("basic off") << QVariant(false) << QVariant(true) << false << true << false;
    }

    void loggingSwitchesStartFromTheStore()
    {
        QFETCH(QVariant, basic);
        QFETCH(QVariant, advanced);
        // Writes just the values a row gives; for an invalid one the key stays absent, as init()
        // left it.
        if (basic.isValid())
            appStore().setValue(KBasic, basic);
        if (advanced.isValid())
            appStore().setValue(KAdvanced, advanced);
        AdvancedPageFixture f(false);
        QTEST(f.item(Id::EnableBasicLogging)->isOn(), "basicOn");
        QTEST(f.item(Id::EnableAdvancedLogging)->isOn(), "advancedOn");
        QTEST(f.item(Id::EnableAdvancedLogging)->isEnabled(), "advancedEnabled");
    }

    // Unlike a page that starts with basic logging off, switching it off by hand also switches
    // detailed logging off and stores that. Switching it on again enables the detailed switch but
    // does not bring its old value back.
    void basicLoggingOffTakesDetailedLoggingWithIt()
    {
        appStore().setValue(KBasic, true);
        appStore().setValue(KAdvanced, true);
        AdvancedPageFixture f(false);
        SettingsItem* basic = f.item(Id::EnableBasicLogging);
        SettingsItem* detailed = f.item(Id::EnableAdvancedLogging);
        QStringList heard;
        // Each signal also tells what the store held when it was sent.
        connect(f.handler(), &AdvancedPageHandler::enableBasicLogging, this, [&heard](bool on) {
            // arg() prints a bool as 1 or 0, so "basic 0 stored 0" means the signal said off and
            // the store already held off. Were the signal sent before the write, the text would
            // end in 1.
            heard << QStringLiteral("basic %1 stored %2").arg(on).arg(appStore().value(KBasic).toBool());
        });
        connect(f.handler(), &AdvancedPageHandler::enableAdvancedLogging, this, [&heard](bool on) {
            heard << QStringLiteral("detailed %1 stored %2").arg(on).arg(appStore().value(KAdvanced).toBool());
        });

        basic->setOn(false);
        // Fixes the order as well: basic is stored and announced first, then detailed. A listener
        // that reads the store on either signal finds the matching value.
        QCOMPARE(heard, (QStringList{"basic 0 stored 0", "detailed 0 stored 0"}));
        QVERIFY(!detailed->isOn());
        QVERIFY(!detailed->isEnabled());

        // Cleared so that the next comparison holds the effect of switching on alone: one signal,
        // and none for the detailed switch.
        heard.clear();
        basic->setOn(true);
        QCOMPARE(heard, QStringList{"basic 1 stored 1"});
        QVERIFY(detailed->isEnabled());
        QVERIFY(!detailed->isOn());

        // A change of the key elsewhere reaches the switch.
        appStore().setValue(KAdvanced, true);
        QVERIFY(detailed->isOn());
    }

    // Two keys drive one switch: the analytics key decides whether it is on, the service key
    // whether it can be used. Here the service is stored as off, so the switch is on but disabled.
    void analyticsFollowTheHubService()
    {
        appStore().setValue(KHubService, false);
        appStore().setValue(KAnalytics, true);
        AdvancedPageFixture f(true, {404, 394});
        SettingsItem* analytics = f.item(Id::EnableHubAnalytics);
        QVERIFY(analytics);
        QVERIFY(analytics->isOn());
        QVERIFY(!analytics->isEnabled());

        // Written through a separate settings object, and the switch has to follow before the next
        // statement runs.
        appStore().setValue(KHubService, true);
        QVERIFY(analytics->isEnabled());

        // Created after the set-up so that it counts the user's change alone. One setOn() has to
        // both store the value and make the session emit its signal once.
        QSignalSpy sessionHears(&f.session, &Orq::Sessions::SessionManagerBase::hubAnalyticsChanged);
        analytics->setOn(false);
        QCOMPARE(appStore().value(KAnalytics).toBool(), false);
        QCOMPARE(sessionHears.count(), 1);
    }

    // init() has removed the stored service key, so the configuration decides whether the
    // analytics switch is enabled. Its presence is the same in both rows, since both set
    // HubAnalytics.
    void hubServiceDefaultsToTheConfiguration_data()
    {
        QTest::addColumn<QList<int>>("configuration");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("394 set") << QList<int>{Config::HubAnalytics, Config::Hub} << true;
        QTest::newRow("394 not set") << QList<int>{Config::HubAnalytics} << false;
    }

    void hubServiceDefaultsToTheConfiguration()
    {
        QFETCH(QList<int>, configuration);
        AdvancedPageFixture f(true, configuration);
        QTEST(f.item(Id::EnableHubAnalytics)->isEnabled(), "enabled");
    }

    void buttonsReachTheLogFolder_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("cleared");
        QTest::newRow("cancel") << QStringLiteral("Cancel") << 0;
        QTest::newRow("delete") << QStringLiteral("Delete Logs") << 1;
    }

    // The signals are emitted directly on the items, which stands in for the view's button clicks.
    // Opening the folder acts at once; clearing the logs has to wait for the user's answer.
    void buttonsReachTheLogFolder()
    {
        QFETCH(QString, answer);
        QFETCH(int, cleared);
        AdvancedPageFixture f(false);
        UrlCatcher desktop;
        QSignalSpy clears(f.handler(), &AdvancedPageHandler::clearAllLogs);
        emit f.item(Id::OpenFolder)->clicked();
        QCOMPARE(desktop.opened.size(), 1);
        QVERIFY(desktop.opened.at(0).toLocalFile().endsWith(QLatin1String("/logs")));

        emit f.item(Id::ClearAllLogs)->clicked();
        // Nothing may be cleared merely because the button was pressed.
        QCOMPARE(clears.count(), 0);
        Dialogs::MessageWindow* box = nullptr;
        // The box comes up through the event loop, so it is polled for. The inner parentheses mark
        // the assignment as intended; the loop ends as soon as box is not null.
        QTRY_VERIFY((box = TestSupport::shownMessageWindow()));
        QCOMPARE(box->windowTitle(), QStringLiteral("Confirm Deletion"));
        QCOMPARE(box->text(), QStringLiteral("Delete all log files for this application?"));
        QPushButton* cancel = TestSupport::buttonLabelled(box, QStringLiteral("Cancel"));
        QVERIFY(cancel);
        // With Cancel as the default button, pressing Enter keeps the logs.
        QVERIFY(cancel->isDefault());
        QPushButton* button = TestSupport::buttonLabelled(box, answer);
        QVERIFY(button);
        button->click();
        QCOMPARE(clears.count(), cleared);
        // Waits until the box has closed; otherwise the next row could find this one and click in
        // it.
        QTRY_VERIFY(!TestSupport::shownMessageWindow());
    }

    // Follows the item through all three choices. The stored type is 0 for no proxy, 1 for the
    // system's proxy and 2 for the application's own, and with nothing stored the item starts at
    // no proxy.
    void proxyItemReadsAndWritesTheStore()
    {
        AdvancedPageFixture f(false);
        auto* proxy = qobject_cast<ProxySelectionItem*>(f.item(Id::ProxyRestartText));
        QVERIFY(proxy);
        QVERIFY(proxy->isNoProxy());
        QVERIFY(!proxy->isClientProxy());
        QVERIFY(proxy->getServer().isEmpty());
        // The rule covers the whole text: "8080" matches, while "80a" is refused although it
        // begins with digits.
        QVERIFY(proxy->getPortValidatorRegExp().exactMatch("8080"));
        QVERIFY(!proxy->getPortValidatorRegExp().exactMatch("80a"));
        Orq::Settings store(Orq::Settings::ProxySettings);

        proxy->setClientProxy(true);
        QCOMPARE(store.value("proxy_settings/type").toInt(), 2);
        QVERIFY(proxy->isClientProxy());
        QVERIFY(!proxy->isNoProxy());

        QSignalSpy servers(proxy, &ProxySelectionItem::serverChanged);
        QSignalSpy securePorts(proxy, &ProxySelectionItem::securePortChanged);
        proxy->setServer(QStringLiteral("proxy.example.com"));
        proxy->setSecurePort(QStringLiteral("8443"));
        QCOMPARE(servers.count(), 1);
        QCOMPARE(servers.at(0).at(0).toString(), QStringLiteral("proxy.example.com"));
        QCOMPARE(store.value("proxy_settings/httpserver").toString(), QStringLiteral("proxy.example.com"));
        QCOMPARE(securePorts.at(0).at(0).toString(), QStringLiteral("8443"));

        // A radio button that goes off writes nothing: the group's other button is the choice.
        proxy->setClientProxy(false);
        QVERIFY(proxy->isClientProxy());
        // Choosing no proxy changes the type alone. The server and port stay stored, so the user
        // finds them again when switching back.
        proxy->setNoProxy(true);
        QCOMPARE(store.value("proxy_settings/type").toInt(), 0);
        QCOMPARE(proxy->getServer(), QStringLiteral("proxy.example.com"));

        // A new page reads the stored choice.
        store.setValue("proxy_settings/type", 1);
        // A second page beside the first. It takes the type just written to the store and the port
        // the first page's item wrote, which shows that the port was stored and not merely
        // announced.
        AdvancedPageFixture again(false);
        auto* reread = qobject_cast<ProxySelectionItem*>(again.item(Id::ProxyRestartText));
        QVERIFY(reread->isSystemProxy());
        QCOMPARE(reread->getSecurePort(), QStringLiteral("8443"));
    }

    // With a session but neither credentials nor a room controller, the section holds exactly the
    // caption and the field of the configuration address.
    void configurationAddressIsShownReadOnly()
    {
        appStore().setValue("defaults/dm_config_file", "https://dm.example.com/config");
        AdvancedPageFixture f(true);
        const QList<SettingsItem*> items = f.section(SettingsSectionType::Credentials)->getItemsList();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->getType(), SettingsItemType::Label);
        QCOMPARE(items.at(1)->getType(), SettingsItemType::InputField);
        QVERIFY(items.at(1)->isReadOnly());
        QCOMPARE(items.at(1)->getDescription(false), QStringLiteral("Configuration URL"));
        QCOMPARE(items.at(1)->getValue(false), QStringLiteral("https://dm.example.com/config"));

        // Being read-only is enforced by the item and not just by the view: setValue() emits no
        // signal and leaves the stored address as it was.
        QSignalSpy values(items.at(1), &SettingsItem::valueChanged);
        items.at(1)->setValue(QStringLiteral("https://other.example.com"));
        QCOMPARE(values.count(), 0);
        QCOMPARE(
            appStore().value("defaults/dm_config_file").toString(), QStringLiteral("https://dm.example.com/config"));
    }

    // The signed-out page has the logging switches too, yet reports nothing; the report depends on
    // the session.
    void onlyTheSignedInPageReportsLogging()
    {
        // Reported toward the API provider: the switches of the troubleshooting section only.
        AdvancedPageFixture signedOut(false);
        QVERIFY(signedOut.page.getApiItems().isEmpty());
        appStore().setValue(KBasic, true);
        AdvancedPageFixture signedIn(true, {404, 394});
        const QMap<QString, QString> reported = signedIn.page.getApiItems();
        // keys() of a QMap come sorted, so this is alphabetical order and not the order on the
        // page. Proxy and credential items do not appear in it.
        QCOMPARE(reported.keys(), (QStringList{"EnableAdvancedLogging", "EnableBasicLogging", "EnableHubAnalytics"}));
        QCOMPARE(reported.value("EnableBasicLogging"), QStringLiteral("true"));
        QCOMPARE(reported.value("EnableAdvancedLogging"), QStringLiteral("false"));
    }

    // One block per account the session offers: the service's accounts read-only with their user
    // name alone, the directory's editable unless the service provisions it.
    void credentialBlocks_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<bool>("provisionedDirectory");
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<QStringList>("usernames");
        // The caption and field of the address lead the section in each row, even with nothing
        // stored. They have no user name, so the usernames column does not count them.
        const QList<int> url{Id::DMUrl, Id::DMUrl};
        QTest::newRow("every account") << QList<int>{SIP, XMPP, VEK, LDAP} << false
                                       << url
                + QList<int>{Id::SIPCredentials, Id::XMPPCredentials, Id::VEKCredentials, Id::LDAPCredentials}
                                       << QStringList{"sip-" + KAdvancedUser, "", KAdvancedUser, "dir-user"};
        // LDAP is among the offered types here but gets no block, because the configuration says
        // the service provisions the directory.
        QTest::newRow("provisioned directory")
            << QList<int>{SIP, VEK, LDAP} << true << url + QList<int>{Id::SIPCredentials, Id::VEKCredentials}
            << QStringList{"sip-" + KAdvancedUser, KAdvancedUser};
        // The blocks follow the order in which the session offers its accounts, not a fixed one.
        QTest::newRow("listed order") << QList<int>{LDAP, VEK} << false
                                      << url + QList<int>{Id::LDAPCredentials, Id::VEKCredentials}
                                      << QStringList{"dir-user", KAdvancedUser};
        QTest::newRow("no accounts") << QList<int>() << false << url << QStringList();
    }

    void credentialBlocks()
    {
        QFETCH(QList<int>, types);
        QFETCH(bool, provisionedDirectory);
        QList<Type> offered;
        // The rows carry plain integers, so the account types are converted back before they go to
        // Accounts.
        for (int type : types)
            offered << Type(type);
        Accounts accounts(offered, QStringLiteral("dir-user"), QStringLiteral("dir-pass"));
        // Both calls belong in the callback: the page decides while it is configured which blocks
        // to build, so setting them afterwards would come too late for this page.
        AdvancedPageFixture f(true, {}, [&](AdvancedPageFixture& built) {
            built.session.setCredentialsManager(accounts.session);
            built.config.setHasLdapCredentials(provisionedDirectory);
        });
        QList<int> items;
        QStringList usernames;
        for (SettingsItem* item : f.credentials()) {
            items << item->getTextId();
            if (auto* credential = qobject_cast<SettingsCredentialItem*>(item)) {
                usernames << credential->getUsername();
                // The directory is the one account the user may edit, so the read-only state and
                // the password are both expected to depend on it.
                const bool directory = credential->getTextId() == Id::LDAPCredentials;
                QCOMPARE(credential->getType(), SettingsItemType::Credentials);
                QCOMPARE(credential->isReadOnly(), !directory);
                // Only the directory's password is ever handed to the view.
                QCOMPARE(credential->getPassword(), directory ? QStringLiteral("dir-pass") : QString());
            }
        }
        QTEST(items, "items");
        QTEST(usernames, "usernames");
        // No configuration address is stored: its caption and field stay empty, so neither shows.
        QVERIFY(f.item(Id::DMUrl)->getDescription(false).isEmpty());
    }

    void credentialLabels_data()
    {
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("label");
        QTest::newRow("SIP") << int(Id::SIPCredentials) << "SIP";
        QTest::newRow("XMPP") << int(Id::XMPPCredentials) << "IM Address (xmpp)";
        QTest::newRow("server") << int(Id::VEKCredentials) << "Morvessant ID";
        QTest::newRow("directory") << int(Id::LDAPCredentials) << "Corporate Directory (LDAP)";
        QTest::newRow("call bridge") << int(Id::CallBridge) << "Call bridge";
        QTest::newRow("dial-in number") << int(Id::MyRoomDialInNumber) << "Phonenumber";
        QTest::newRow("moderator PIN") << int(Id::MyRoomHostPin) << "Moderator PIN";
    }

    // A label depends on the text id and the handler alone, so a free-standing item on a
    // signed-out page is enough. The probe is declared after the fixture and so is destroyed
    // before the handler it refers to.
    void credentialLabels()
    {
        QFETCH(int, textId);
        AdvancedPageFixture f(false);
        SettingsItem probe(SettingsItemType::Label, f.handler(), Id::Value(textId), nullptr);
        QTEST(probe.getDescription(false), "label");
    }

    // The directory account as the view edits it: each step is what one control hands the item,
    // then what the store and the session hold.
    void directoryCredentialsEditing_data()
    {
        // Each step is written as control=value; "password=" hands over an empty password.
        // announced counts the session's credential signals over all the steps.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("announced");
        // The user-name field drops the password at the first keystroke, then hands over the name.
        QTest::newRow("new name, then password") << QStringList{"password=", "username=bob", "password=pw2"} << "bob"
                                                 << "pw2" << 3;
        QTest::newRow("new name only") << QStringList{"password=", "username=bob"} << "bob"
                                       << "" << 2;
        // Emptying an already cleared account still counts: one signal for the password dropped, a
        // second for the name.
        QTest::newRow("name emptied") << QStringList{"password=", "username="} << ""
                                      << "" << 2;
        // A password without a user name is kept from the directory.
        QTest::newRow("password without a name") << QStringList{"password=", "username=", "password=orphan"} << ""
                                                 << "" << 2;
    }

    void directoryCredentialsEditing()
    {
        QFETCH(QStringList, steps);
        Accounts accounts({VEK, LDAP}, QStringLiteral("dir-user"), QStringLiteral("dir-pass"));
        AdvancedPageFixture f(
            true, {}, [&](AdvancedPageFixture& built) { built.session.setCredentialsManager(accounts.session); });
        // Placed before the first step, so that entry 0 is the first edit and carries the original
        // account.
        QSignalSpy announced(&f.session, &Orq::Sessions::SessionManagerBase::credentialsChanged);
        SettingsCredentialItem* directory = f.credentialItem(Id::LDAPCredentials);
        QVERIFY(directory);
        for (const QString& step : steps) {
            // Takes all that follows the first '='. Any step that does not start with "username"
            // is treated as a password, so a new kind of step needs a branch of its own.
            const QString value = step.section(QLatin1Char('='), 1);
            if (step.startsWith(QLatin1String("username")))
                directory->setUsername(value);
            else
                directory->setPassword(value);
        }
        QTEST(accounts.stored(LDAP).getUsername(), "username");
        QTEST(accounts.stored(LDAP).getPassword(), "password");
        CredentialsData current;
        QVERIFY(accounts.session->getCurrentCredentials(LDAP, current));
        // The session's copy has to agree with the store; a name written to one of them alone
        // would fail here or above.
        QTEST(current.getUsername(), "username");
        QTEST(announced.count(), "announced");
        // The first change tells the session what the directory held before.
        const auto old = announced.at(0).at(1).value<CredentialsData>();
        QCOMPARE(old.getUsername(), QStringLiteral("dir-user"));
        QCOMPARE(announced.at(0).at(2).value<Type>(), LDAP);
        // The server account is stored along, untouched.
        QCOMPARE(accounts.stored(VEK).getUsername(), KAdvancedUser);
    }

    // Covers an item that outlives the credentials it was built from: a late edit in the view must
    // neither crash nor write.
    void directoryCredentialsWithoutSessionCredentials()
    {
        Accounts accounts({LDAP}, QStringLiteral("dir-user"));
        AdvancedPageFixture f(
            true, {}, [&](AdvancedPageFixture& built) { built.session.setCredentialsManager(accounts.session); });
        SettingsCredentialItem* directory = f.credentialItem(Id::LDAPCredentials);
        QVERIFY(directory);
        // The session's credentials went away: nothing is stored, nothing is announced.
        delete accounts.session.data();
        // Created after the deletion, so that a signal caused by the removal itself would not be
        // counted as a result of the edit.
        QSignalSpy announced(&f.session, &Orq::Sessions::SessionManagerBase::credentialsChanged);
        directory->setUsername(QStringLiteral("bob"));
        QCOMPARE(announced.count(), 0);
        QVERIFY(accounts.stored(LDAP).getUsername().isEmpty());
    }

    // The My Room block: shown from the user's store, replaced by the service's data, written back
    // by the user.
    void myRoomBlock_data()
    {
        QTest::addColumn<QList<int>>("configuration");
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<bool>("readOnly");
        const QList<int> url{Id::DMUrl, Id::DMUrl};
        const QList<int> room{
            Id::CallBridge, Id::MyRoomDialInNumber, Id::MyRoomHostPin, Id::MyRoomPin1, Id::MyRoomPin2};
        QTest::newRow("editable") << QList<int>() << url + room << false;
        QTest::newRow("service's data") << QList<int>{Config::MyRoomDataReadOnly} << url + room << true;
        QTest::newRow("PINs private") << QList<int>{Config::MyRoomPinsPrivate} << url << false;
    }

    void myRoomBlock()
    {
        QFETCH(QList<int>, configuration);
        QFETCH(bool, readOnly);
        // The entry is written before the controller is added and before the page is configured,
        // so the field can show it from the start: "1111" is what PIN 1 has to read.
        AdvancedPageFixture f(true, configuration, [](AdvancedPageFixture& built) {
            Orq::Sessions::SessionManagerBase& session = built.session;
            Orq::Settings(Orq::Settings::UserSettings, session.userLocalData())
                .setValue(QStringLiteral("security/myRoomPin1"), QStringLiteral("1111"));
            session.addMyRoomController();
        });
        QList<int> items;
        for (SettingsItem* item : f.credentials())
            items << item->getTextId();
        QTEST(items, "items");
        // The row with private PINs has no such item, so the checks inside are skipped and its
        // readOnly value is not used.
        if (SettingsItem* pin = f.item(Id::MyRoomPin1)) {
            QCOMPARE(pin->getType(), SettingsItemType::InputField);
            QCOMPARE(pin->isReadOnly(), readOnly);
            QCOMPARE(pin->getValue(false), QStringLiteral("1111"));
            QCOMPARE(pin->getDescription(false), QStringLiteral("PIN 1"));
        }
    }

    void myRoomDataFromTheServiceReplacesTheFields()
    {
        AdvancedPageFixture f(true, {}, [](AdvancedPageFixture& built) {
            Orq::Sessions::SessionManagerBase& session = built.session;
            Orq::Settings(Orq::Settings::UserSettings, session.userLocalData())
                .setValue(QStringLiteral("security/myRoomHostPin"), QStringLiteral("9999"));
            session.addMyRoomController();
        });
        // Created once the page stands, so loading "9999" from the user's store is not counted;
        // the one signal expected comes from the service's data.
        QSignalSpy hostPins(f.item(Id::MyRoomHostPin), &SettingsItem::valueChanged);
        Orq::MyRoom::RoomInfo room;
        room.dialInNumber = QStringLiteral("+15550177");
        room.conferenceId = QStringLiteral("4242");
        room.securityPin = QStringLiteral("77");
        room.moderatorPin = QStringLiteral("1234");
        // The names differ between the two sides: conferenceId fills PIN 1, securityPin PIN 2 and
        // moderatorPin the host PIN. Here PIN 1 becomes "4242" and PIN 2 "77".
        f.session.myroomController()->setRoom(room);

        const QList<QPair<Id::Value, QString>> expected{{Id::MyRoomDialInNumber, "+15550177"},
            {Id::MyRoomHostPin, "1234"}, {Id::MyRoomPin1, "4242"}, {Id::MyRoomPin2, "77"}};
        for (const auto& field : expected)
            QCOMPARE(f.item(field.first)->getValue(false), field.second);
        QCOMPARE(hostPins.count(), 1);
        QCOMPARE(hostPins.at(0).at(0).toString(), QStringLiteral("1234"));
        // The user's own entry stays in the store.
        QCOMPARE(Orq::Settings(Orq::Settings::UserSettings, f.session.userLocalData())
                     .value(QStringLiteral("security/myRoomHostPin"))
                     .toString(),
            QStringLiteral("9999"));
    }

    // PINs take digits or nothing at all, so emptying a PIN is a valid entry, while a letter or a
    // blank is refused. The dial-in number may hold a plus sign and blanks.
    void myRoomEntriesAreStored_data()
    {
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("dial-in number") << int(Id::MyRoomDialInNumber) << "security/myRoomDialInNumber"
                                        << "+1 555 0177" << true;
        QTest::newRow("moderator PIN") << int(Id::MyRoomHostPin) << "security/myRoomHostPin"
                                       << "2468" << true;
        QTest::newRow("PIN 1") << int(Id::MyRoomPin1) << "security/myRoomPin1"
                               << "1357" << true;
        QTest::newRow("PIN 2 emptied") << int(Id::MyRoomPin2) << "security/myRoomPin2"
                                       << "" << true;
        QTest::newRow("PIN with letters") << int(Id::MyRoomPin1) << "security/myRoomPin1"
                                          << "12ab" << false;
        QTest::newRow("PIN with a blank") << int(Id::MyRoomHostPin) << "security/myRoomHostPin"
                                          << "12 34" << false;
    }

    void myRoomEntriesAreStored()
    {
        QFETCH(int, textId);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Accounts accounts({VEK});
        // The credentials manager is set and the old entries are written before the room
        // controller is added, so both are in place when the controller and the page start to use
        // them.
        AdvancedPageFixture f(true, {}, [&accounts](AdvancedPageFixture& built) {
            Orq::Sessions::SessionManagerBase& session = built.session;
            session.setCredentialsManager(accounts.session);
            // As an earlier version kept them, PINs included.
            Orq::Settings store(Orq::Settings::UserSettings, session.userLocalData());
            for (const char* stored :
                {"security/myRoomDialInNumber", "security/myRoomHostPin", "security/myRoomPin1", "security/myRoomPin2"})
                store.setValue(QString::fromLatin1(stored), QStringLiteral("0"));
            session.addMyRoomController();
        });
        SettingsItem* field = f.item(Id::Value(textId));
        QVERIFY(field);
        // The view refuses what the item's rule refuses while it is typed.
        QCOMPARE(field->getValidatorRegExp().exactMatch(typed), accepted);
        // From "0" to an accepted text gives one signal; a refused text gives none, and the field
        // goes on reading "0".
        QSignalSpy values(field, &SettingsItem::valueChanged);
        field->setValue(typed);
        const QString expected = accepted ? typed : QStringLiteral("0");
        QCOMPARE(field->getValue(false), expected);
        QCOMPARE(values.count(), accepted ? 1 : 0);
        // PINs are kept with the passwords, never in the plain settings; the number stays there.
        const Orq::Settings settings(Orq::Settings::UserSettings, f.session.userLocalData());
        if (textId == Id::MyRoomDialInNumber) {
            QCOMPARE(settings.value(key).toString(), expected);
        } else {
            // This also holds in the rows where the typed PIN is refused. There the user has
            // written nothing, yet the "0" has to be found among the secrets and be gone from the
            // plain settings, so the old PINs are moved without any edit.
            QCOMPARE(accounts.store.getSecret(KAdvancedUser, key), expected);
            QVERIFY(!settings.contains(key));
        }
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestAdvancedPage)
#include "tst_advancedpage.moc"
