/*
 * Builds the Advanced settings page from stored settings, configuration flags and a signed-in or
 * signed-out state, then checks its sections, items, signals and stored values. A test that needs
 * a starting state writes it to the store before it creates a Fixture, which configures the page
 * in its constructor. It then acts on the items, or changes the store behind them, and compares
 * both sides. The stores outlast a single test, so init removes the keys used here before each
 * one.
 */
#include "Dialogs/message_window.h"
#include "Utils/Settings/Items/proxy_selection_item.h"
#include "Utils/Settings/PageContentProviders/advanced_page_handler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "application.h"

#include "../common/testmain.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QApplication>
#include <QDesktopServices>
#include <QPushButton>
#include <QSignalSpy>

using namespace Utils::Settings;
using Id = SettingsItemTextId;

namespace {

const QString KBasic = QStringLiteral("settings/loggingenabled");
const QString KAdvanced = QStringLiteral("settings/advloggingenabled");
const QString KAnalytics = QStringLiteral("settings/hub/hub_analytics_enabled");
const QString KHubService = QStringLiteral("settings/hub/hub_service_enabled");

// Each call makes its own store object. Tests and page therefore meet in the stored settings, not
// in a shared object, and a write through one has to be seen through the others.
Orq::Settings appStore()
{
    return Orq::Settings(Orq::Settings::ApplicationSettings);
}

// The Advanced page built for a session with the given configuration values, or signed out.
struct Fixture
{
    // Flags are configuration keys to set to true; the rest stay unset. The session always exists,
    // but the page gets it only when signedIn is true. Signed out, it gets null, so flags have no
    // way to it through the session.
    explicit Fixture(bool signedIn, QList<int> flags = {})
        : session(QStringLiteral("alice@example.com"))
        , page(SettingsPageType::Advanced, &apiController, nullptr)
    {
        // The configuration is filled and attached to the session before configure, so that the
        // page finds the flags when it is set up.
        for (int flag : flags)
            config.setValue(flag, true);
        session.setConfiguration(&config);
        page.configure(signedIn ? &session : nullptr);
    }

    AdvancedPageHandler* handler() const { return qobject_cast<AdvancedPageHandler*>(page.getContentProvider()); }

    // Gives null when the page has no such section. ids accepts that and returns an empty list, so
    // a comparison fails with a message instead of crashing.
    SettingsSection* section(SettingsSectionType::Value type) const
    {
        for (SettingsSection* candidate : page.getSections()) {
            if (candidate->getType() == type)
                return candidate;
        }
        return nullptr;
    }

    // Returns the first match in page order, looking only at the lists the sections hand out
    // directly. It gives null when no item has the id, so check the result where the item may be
    // absent.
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

    // Members are destroyed in reverse order: the page goes first, while the session,
    // configuration and controller whose addresses were handed out still exist. Keep page last.
    Orq::ApiProvider::Controller apiController;
    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session;
    SettingsPage page;
};

QList<int> ids(const SettingsSection* section)
{
    QList<int> result;
    if (section) {
        for (const SettingsItem* item : section->getItemsList())
            result << item->getTextId();
    }
    return result;
}

// Keeps the page's order, so comparing the result checks the order of sections as well as their
// presence.
QList<int> sectionTypes(const SettingsPage& page)
{
    QList<int> result;
    for (const SettingsSection* section : page.getSections())
        result << section->getType();
    return result;
}

// The test gets no pointer to the window the page opens, so it searches the application's
// top-level widgets. Hidden ones are skipped, so a closed window that is not yet deleted does not
// count.
Dialogs::MessageWindow* openMessageWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<Dialogs::MessageWindow*>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

QPushButton* buttonLabelled(QWidget* window, const QString& text)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Takes the folder the application opens, instead of the desktop's file manager.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Qt calls the handler by the name given here, so open must remain a slot with that name and a
    // QUrl parameter. The object must exist before the action that opens the folder.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Gives file URLs back to the desktop for whatever runs next.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class TestAdvancedPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. Without it, the "nothing
    // stored" row would read values left by an earlier test or run. A test that writes another key
    // must add it here.
    void init()
    {
        Orq::Settings store = appStore();
        for (const QString& key :
            {KBasic, KAdvanced, KAnalytics, KHubService, QStringLiteral("defaults/dm_config_file")})
            store.remove(key);
        Orq::Settings proxy(Orq::Settings::ProxySettings);
        for (const char* key : {"proxy_settings/type", "proxy_settings/httpserver", "proxy_settings/httpport",
                 "proxy_settings/httpsserver", "proxy_settings/httpsport"})
            proxy.remove(QString::fromLatin1(key));
    }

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
        QTest::newRow("signed out") << false << QList<int>{404} << QList<int>{S::Troubleshoot, S::Proxy} << logging;
        QTest::newRow("signed in") << true << QList<int>() << QList<int>{S::Troubleshoot, S::Proxy, S::Credentials}
                                   << logging;
        // Analytics needs both a session and flag 404. The two rows above each lack one of them
        // and show the shorter list.
        QTest::newRow("signed in, analytics")
            << true << QList<int>{404} << QList<int>{S::Troubleshoot, S::Proxy, S::Credentials} << withAnalytics;
    }

    void sectionsAndItems()
    {
        QFETCH(bool, signedIn);
        QFETCH(QList<int>, configuration);
        QFETCH(QList<int>, sections);
        QFETCH(QList<int>, troubleshooting);
        Fixture f(signedIn, configuration);
        QCOMPARE(sectionTypes(f.page), sections);
        QCOMPARE(ids(f.section(SettingsSectionType::Troubleshoot)), troubleshooting);
        // The whole proxy choice is a single item under this text id, which is why the proxy test
        // looks it up by ProxyRestartText and casts it.
        QCOMPARE(ids(f.section(SettingsSectionType::Proxy)), QList<int>{Id::ProxyRestartText});
        QCOMPARE(f.item(Id::ProxyRestartText)->getType(), SettingsItemType::ProxySelection);
        QCOMPARE(f.item(Id::OpenFolder)->getType(), SettingsItemType::Button);
        QCOMPARE(f.item(Id::ClearAllLogs)->getType(), SettingsItemType::ButtonSecondary);
        QCOMPARE(f.item(Id::EnableBasicLogging)->getDescription(false), QStringLiteral("Basic Logging"));
        QCOMPARE(f.item(Id::ProxyRestartText)->getDescription(false),
            QStringLiteral("Restart this application for changes to take effect."));
    }

    void loggingSwitchesStartFromTheStore_data()
    {
        // An invalid QVariant means that the key is left unset, which a bool column could not tell
        // from a stored false.
        QTest::addColumn<QVariant>("basic");
        QTest::addColumn<QVariant>("advanced");
        QTest::addColumn<bool>("basicOn");
        QTest::addColumn<bool>("advancedOn");
        QTest::addColumn<bool>("advancedEnabled");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << true << false << true;
        QTest::newRow("both on") << QVariant(true) << QVariant(true) << true << true << true;
        // On loading, basic logging off only disables the advanced switch, which still shows its
        // stored true. Switching basic off on an open page goes further and turns the advanced one
        // off too.
        QTest::newRow("basic off") << QVariant(false) << QVariant(true) << false << true << false;
    }

    void loggingSwitchesStartFromTheStore()
    {
        QFETCH(QVariant, basic);
        QFETCH(QVariant, advanced);
        if (basic.isValid())
            appStore().setValue(KBasic, basic);
        if (advanced.isValid())
            appStore().setValue(KAdvanced, advanced);
        Fixture f(false);
        QTEST(f.item(Id::EnableBasicLogging)->isOn(), "basicOn");
        QTEST(f.item(Id::EnableAdvancedLogging)->isOn(), "advancedOn");
        QTEST(f.item(Id::EnableAdvancedLogging)->isEnabled(), "advancedEnabled");
    }

    void basicLoggingOffTakesDetailedLoggingWithIt()
    {
        appStore().setValue(KBasic, true);
        appStore().setValue(KAdvanced, true);
        Fixture f(false);
        SettingsItem* basic = f.item(Id::EnableBasicLogging);
        SettingsItem* detailed = f.item(Id::EnableAdvancedLogging);
        QStringList heard;
        // Each signal also tells what the store held when it was sent.
        connect(f.handler(), &AdvancedPageHandler::enableBasicLogging, this, [&heard](bool on) {
            // The lambda runs inside the emit, so it reads the store at that very moment. arg
            // prints a bool as 0 or 1: "basic 0 stored 0" means the new value was written before
            // the signal went out.
            heard << QStringLiteral("basic %1 stored %2").arg(on).arg(appStore().value(KBasic).toBool());
        });
        connect(f.handler(), &AdvancedPageHandler::enableAdvancedLogging, this, [&heard](bool on) {
            heard << QStringLiteral("detailed %1 stored %2").arg(on).arg(appStore().value(KAdvanced).toBool());
        });

        basic->setOn(false);
        // One setOn(false) sends two signals, basic first, and each key is already stored when its
        // signal arrives.
        QCOMPARE(heard, (QStringList{"basic 0 stored 0", "detailed 0 stored 0"}));
        QVERIFY(!detailed->isOn());
        QVERIFY(!detailed->isEnabled());

        heard.clear();
        basic->setOn(true);
        // Switching basic back on sends one signal only: the advanced switch becomes usable again
        // but does not regain its earlier on state.
        QCOMPARE(heard, QStringList{"basic 1 stored 1"});
        QVERIFY(detailed->isEnabled());
        QVERIFY(!detailed->isOn());

        // A change of the key elsewhere reaches the switch.
        appStore().setValue(KAdvanced, true);
        // No event loop runs in between, so the switch must show the new value as soon as setValue
        // returns.
        QVERIFY(detailed->isOn());
    }

    void analyticsFollowTheHubService()
    {
        appStore().setValue(KHubService, false);
        appStore().setValue(KAnalytics, true);
        // Flag 394 would enable the hub service by default, but the stored false wins. The switch
        // is then disabled while still showing its stored true.
        Fixture f(true, {404, 394});
        SettingsItem* analytics = f.item(Id::EnableHubAnalytics);
        QVERIFY(analytics);
        QVERIFY(analytics->isOn());
        QVERIFY(!analytics->isEnabled());

        appStore().setValue(KHubService, true);
        QVERIFY(analytics->isEnabled());

        QSignalSpy sessionHears(&f.session, &Orq::Sessions::SessionManagerBase::hubAnalyticsChanged);
        analytics->setOn(false);
        QCOMPARE(appStore().value(KAnalytics).toBool(), false);
        QCOMPARE(sessionHears.count(), 1);
    }

    void hubServiceDefaultsToTheConfiguration_data()
    {
        QTest::addColumn<QList<int>>("configuration");
        QTest::addColumn<bool>("enabled");
        // Both rows keep 404 so that the item exists; only 394 differs. init has removed the
        // stored hub service key, so the configuration decides.
        QTest::newRow("394 set") << QList<int>{404, 394} << true;
        QTest::newRow("394 not set") << QList<int>{404} << false;
    }

    void hubServiceDefaultsToTheConfiguration()
    {
        QFETCH(QList<int>, configuration);
        Fixture f(true, configuration);
        QTEST(f.item(Id::EnableHubAnalytics)->isEnabled(), "enabled");
    }

    void buttonsReachTheLogFolder_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("cleared");
        QTest::newRow("cancel") << QStringLiteral("Cancel") << 0;
        QTest::newRow("delete") << QStringLiteral("Delete Logs") << 1;
    }

    void buttonsReachTheLogFolder()
    {
        QFETCH(QString, answer);
        QFETCH(int, cleared);
        Fixture f(false);
        UrlCatcher desktop;
        QSignalSpy clears(f.handler(), &AdvancedPageHandler::clearAllLogs);
        emit f.item(Id::OpenFolder)->clicked();
        QCOMPARE(desktop.opened.size(), 1);
        QVERIFY(desktop.opened.at(0).toLocalFile().endsWith(QLatin1String("/logs")));

        emit f.item(Id::ClearAllLogs)->clicked();
        QCOMPARE(clears.count(), 0);
        Dialogs::MessageWindow* box = nullptr;
        // The window may appear only after events are processed, so the macro retries while
        // running the event loop. The assignment inside the condition keeps the pointer found by
        // the successful try.
        QTRY_VERIFY((box = openMessageWindow()));
        QCOMPARE(box->windowTitle(), QStringLiteral("Confirm Deletion"));
        QCOMPARE(box->text(), QStringLiteral("Delete all log files for this application?"));
        QPushButton* cancel = buttonLabelled(box, QStringLiteral("Cancel"));
        QVERIFY(cancel);
        QVERIFY(cancel->isDefault());
        QPushButton* button = buttonLabelled(box, answer);
        QVERIFY(button);
        button->click();
        QCOMPARE(clears.count(), cleared);
        // Waits for the window to go, or the next row could find this one instead of its own.
        QTRY_VERIFY(!openMessageWindow());
    }

    void proxyItemReadsAndWritesTheStore()
    {
        Fixture f(false);
        auto* proxy = qobject_cast<ProxySelectionItem*>(f.item(Id::ProxyRestartText));
        QVERIFY(proxy);
        QVERIFY(proxy->isNoProxy());
        QVERIFY(!proxy->isClientProxy());
        QVERIFY(proxy->getServer().isEmpty());
        QVERIFY(proxy->getPortValidatorRegExp().exactMatch("8080"));
        QVERIFY(!proxy->getPortValidatorRegExp().exactMatch("80a"));
        Orq::Settings store(Orq::Settings::ProxySettings);

        proxy->setClientProxy(true);
        // The stored type is a number: this test shows 2 for the client proxy, 0 for none and,
        // further down, 1 for the system proxy.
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
        proxy->setNoProxy(true);
        QCOMPARE(store.value("proxy_settings/type").toInt(), 0);
        // Choosing no proxy changes the type alone; the server stays stored for a later switch
        // back.
        QCOMPARE(proxy->getServer(), QStringLiteral("proxy.example.com"));

        // A new page reads the stored choice.
        store.setValue("proxy_settings/type", 1);
        Fixture again(false);
        auto* reread = qobject_cast<ProxySelectionItem*>(again.item(Id::ProxyRestartText));
        QVERIFY(reread->isSystemProxy());
        QCOMPARE(reread->getSecurePort(), QStringLiteral("8443"));
    }

    void configurationAddressIsShownReadOnly()
    {
        appStore().setValue("defaults/dm_config_file", "https://dm.example.com/config");
        Fixture f(true);
        const QList<SettingsItem*> items = f.section(SettingsSectionType::Credentials)->getItemsList();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->getType(), SettingsItemType::Label);
        QCOMPARE(items.at(1)->getType(), SettingsItemType::InputField);
        QVERIFY(items.at(1)->isReadOnly());
        QCOMPARE(items.at(1)->getDescription(false), QStringLiteral("Configuration URL"));
        QCOMPARE(items.at(1)->getValue(false), QStringLiteral("https://dm.example.com/config"));

        QSignalSpy values(items.at(1), &SettingsItem::valueChanged);
        // A read-only item ignores setValue altogether: no signal, and the stored address stays.
        items.at(1)->setValue(QStringLiteral("https://other.example.com"));
        QCOMPARE(values.count(), 0);
        QCOMPARE(
            appStore().value("defaults/dm_config_file").toString(), QStringLiteral("https://dm.example.com/config"));
    }

    void onlyTheSignedInPageReportsLogging()
    {
        // Reported toward the API provider: the switches of the troubleshooting section only.
        Fixture signedOut(false);
        QVERIFY(signedOut.page.getApiItems().isEmpty());
        appStore().setValue(KBasic, true);
        Fixture signedIn(true, {404, 394});
        const QMap<QString, QString> reported = signedIn.page.getApiItems();
        // QMap returns its keys sorted, so this list is alphabetical and not in page order.
        QCOMPARE(reported.keys(), (QStringList{"EnableAdvancedLogging", "EnableBasicLogging", "EnableHubAnalytics"}));
        QCOMPARE(reported.value("EnableBasicLogging"), QStringLiteral("true"));
        // Nothing is stored for advanced logging, so its default, off, is what gets reported.
        QCOMPARE(reported.value("EnableAdvancedLogging"), QStringLiteral("false"));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestAdvancedPage)
#include "tst_advancedpage.moc"
