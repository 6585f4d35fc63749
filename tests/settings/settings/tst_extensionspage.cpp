/*
 * Builds a real settings page over an API controller and a session owned by the test, then checks
 * the sections, items and texts that come out. The fixture takes the sign-in state, the
 * configuration values and the Outlook plugin, and creates the page on first access. Connectors
 * added before that access must be read when the page is configured, while later ones have to
 * reach it as changes. What the tests store must therefore be written before the page is first
 * asked for, and the two keys in the application store are cleared between rows.
 */
#include "Utils/Settings/PageContentProviders/extensions_page_handler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "application.h"
#include "testhandlers.h"

#include "../../common/testmain.h"

#include <Orq/ApiProvider/ConnectorData.h>
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QPointer>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using Config = Orq::Configuration::ConfigId;

using namespace Utils::Settings;
using Id = SettingsItemTextId;
using Orq::ApiProvider::ConnectorData;

namespace {

const QString KApiEnabled = QStringLiteral("settings/api_provider_enabled");
const QString KAllowConnectors = QStringLiteral("settings/api_provider_allow_connectors");

// Makes a new Settings object on each call; a value written through one is read back through
// another, as connectorPolicySeeding() does.
Orq::Settings extensionsStore()
{
    return Orq::Settings(Orq::Settings::ApplicationSettings);
}

// The Extensions page over an API provider that already knows the connectors of the test.
struct ExtensionsPageFixture
{
    // The session is created and configured in both cases; signedIn only decides whether the page
    // is given a pointer to it. The page is not built here, so the caller can still add connectors
    // or write settings.
    ExtensionsPageFixture(bool signedIn, const QHash<int, QVariant>& values, bool outlook = false)
        : session(QStringLiteral("alice@example.com"))
    {
        apiController.InitializeController();
        config.setValues(values);
        session.setConfiguration(&config);
        if (outlook)
            session.addOutlookPlugin();
        signedInSession = signedIn ? &session : nullptr;
    }

    // Built on demand, so that a test can add connectors first.
    SettingsPage& page()
    {
        // configure() runs once per fixture, so later calls return the same page and items fetched
        // earlier can be followed across changes.
        if (!m_Page) {
            m_Page.reset(new SettingsPage(SettingsPageType::Extensions, &apiController, nullptr));
            m_Page->configure(signedInSession);
        }
        return *m_Page;
    }

    QList<int> sectionTypes() { return TestSupport::sectionTypes(page()); }

    // Gives the items of the first section with this type, or an empty list if the page has no
    // such section. A caller can't tell a missing section from one without items.
    QList<SettingsItem*> items(SettingsSectionType::Value type)
    {
        for (SettingsSection* section : page().getSections()) {
            if (section->getType() == type)
                return section->getItemsList();
        }
        return {};
    }

    // The connector list's rows: one switch per connector.
    QList<SettingsItem*> connectorRows()
    {
        // The section holds the help text at 0 and the connector list at 1. With any other size
        // the result is empty, so an empty result alone doesn't prove that the section is there.
        const QList<SettingsItem*> manage = items(SettingsSectionType::ManageExtensions);
        return manage.size() == 2 ? manage.at(1)->childItemList() : QList<SettingsItem*>();
    }

    // Needs the ManageExtensions section to be present: value(0) of an empty list is a null
    // pointer, and it is dereferenced here.
    QString help() { return items(SettingsSectionType::ManageExtensions).value(0)->getDescription(false); }

    Orq::ApiProvider::Controller apiController;
    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session;
    Orq::Sessions::SessionManagerBase* signedInSession = nullptr;

private:
    // Declared last so that it is destroyed first, while the controller, configuration and session
    // it was given pointers to still exist.
    QScopedPointer<SettingsPage> m_Page;
};

// Keeps the order of the items, so a comparison with the result checks their order as well as
// their texts.
QStringList descriptions(const QList<SettingsItem*>& items)
{
    QStringList result;
    for (const SettingsItem* item : items)
        result << item->getDescription(false);
    return result;
}

} // namespace

class TestExtensionsPage : public QObject
{
    Q_OBJECT

    // The signed-in user's store, which sign-in would place in the user's folder.
    QTemporaryDir m_UserStore;

private slots:
    void initTestCase() { Orq::Settings::setPath(Orq::Settings::UserSettings, m_UserStore.path()); }

    // QtTest calls this before each test and each data row. The keys are removed rather than set
    // to false, because the rows treat a missing value differently from a stored one.
    void init()
    {
        Orq::Settings store = extensionsStore();
        store.remove(KApiEnabled);
        store.remove(KAllowConnectors);
    }

    // An invalid QVariant in apiStored means that nothing is stored. Signed in, that shows the
    // section, whereas a stored false hides it; signed out, nothing stored hides it and a stored
    // true shows it.
    void sections_data()
    {
        using S = SettingsSectionType;
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QVariant>("apiStored");
        QTest::addColumn<bool>("outlook");
        QTest::addColumn<QList<int>>("sections");
        const QHash<int, QVariant> none;
        QTest::newRow("API from the configuration") << true << QVariant() << false << QList<int>{S::ManageExtensions};
        QTest::newRow("API switched off") << true << QVariant(false) << false << QList<int>();
        QTest::newRow("signed out, API off by default") << false << QVariant() << false << QList<int>();
        QTest::newRow("signed out, API switched on")
            << false << QVariant(true) << false << QList<int>{S::ManageExtensions};
        // The lists are compared in order, so the contacts section has to come before the one for
        // the connectors.
        QTest::newRow("with Outlook") << true << QVariant() << true
                                      << QList<int>{S::ContactsAndCalendars, S::ManageExtensions};
    }

    void sections()
    {
        QFETCH(bool, signedIn);
        QFETCH(QVariant, apiStored);
        QFETCH(bool, outlook);
        if (apiStored.isValid())
            extensionsStore().setValue(KApiEnabled, apiStored);
        // Both values are true in each row, so the rows differ only in sign-in, stored value and
        // Outlook plugin.
        ExtensionsPageFixture f(signedIn, {{319, true}, {191, true}}, outlook);
        f.apiController.addConnector("Calendar bridge", "Acme", "Puts calls in the diary", "2.1");
        QTEST(f.sectionTypes(), "sections");
    }

    // The Outlook switches follow the service's options and start from the user's store.
    void outlookSwitches_data()
    {
        QTest::addColumn<QList<int>>("configuration");
        QTest::addColumn<QStringList>("switches");
        QTest::newRow("search") << QList<int>{Config::OutlookContactSearch}
                                << QStringList{"Enable Outlook contact search"};
        QTest::newRow("calendar") << QList<int>{Config::OutlookCalendar, Config::Presence}
                                  << QStringList{"Enable Outlook calendar"};
        // The calendar switch needs both options: OutlookCalendar alone gives no switch, while
        // contact search needs no second option.
        QTest::newRow("calendar without presence") << QList<int>{Config::OutlookCalendar} << QStringList();
        QTest::newRow("both") << QList<int>{Config::OutlookContactSearch, Config::OutlookCalendar, Config::Presence}
                              << QStringList{"Enable Outlook contact search", "Enable Outlook calendar"};
    }

    void outlookSwitches()
    {
        QFETCH(QList<int>, configuration);
        QHash<int, QVariant> values{{319, true}};
        for (int id : configuration)
            values.insert(id, true);
        ExtensionsPageFixture f(true, values, true);
        // The page does not exist yet; items() below builds it, so the switches must pick these
        // values up as their starting state. The two values are opposite, so a switch bound to the
        // other one's key would start wrong.
        Orq::Settings user(Orq::Settings::UserSettings, f.session.userLocalData());
        user.setValue(QStringLiteral("settings/outlook_search_enabled"), false);
        user.setValue(QStringLiteral("settings/outlook_calendar_enabled"), true);
        const QList<SettingsItem*> switches = f.items(SettingsSectionType::ContactsAndCalendars);
        QTEST(descriptions(switches), "switches");
        for (SettingsItem* item : switches) {
            QCOMPARE(item->getType(), SettingsItemType::SwitchWithColumn);
            const bool calendar = item->getTextId() == Id::EnableOutlookCalendar;
            // The calendar was stored as true and the search as false, so being on has to equal
            // being the calendar switch. After the flip below, the calendar's key must hold false
            // and the search's key true.
            QCOMPARE(item->isOn(), calendar);
            // The switch writes the user's store.
            item->setOn(!calendar);
            const QString key = calendar ? QStringLiteral("settings/outlook_calendar_enabled")
                                         : QStringLiteral("settings/outlook_search_enabled");
            QCOMPARE(user.value(key).toBool(), !calendar);
        }
        // Reported toward the API provider as the switches stand.
        if (!switches.isEmpty())
            QCOMPARE(f.page().getApiItems().size(), switches.size());
    }

    void connectorRows()
    {
        ConnectorData* accepted = nullptr;
        ExtensionsPageFixture f(true, {{319, true}});
        accepted = f.apiController.addConnector("Calendar bridge", "Acme", "Puts calls in the diary", "2.1");
        // Set before the page is built, so the row has to read state and connection at creation
        // instead of learning them from a change.
        accepted->setState(ConnectorData::Accepted);
        accepted->setConnected(true);
        f.apiController.addConnector("Recorder", "Contoso", "Records calls", "1.0");

        const QList<SettingsItem*> rows = f.connectorRows();
        QCOMPARE(descriptions(rows), (QStringList{"Calendar bridge", "Recorder"}));
        QVERIFY(rows.at(0)->isOn());
        // No state was set on this connector, and its switch shows off.
        QVERIFY(!rows.at(1)->isOn());
        QCOMPARE(descriptions(rows.at(0)->childItemList()),
            (QStringList{
                "Connected: Yes", "Vendor Name: Acme", "Description: Puts calls in the diary", "Version: 2.1"}));
        QCOMPARE(rows.at(1)->childItemList().at(0)->getDescription(false), QStringLiteral("Connected: No"));
        QCOMPARE(f.help(), QStringLiteral("Restart this application for changes to take effect."));
    }

    void switchingAConnectorSetsItsState()
    {
        ExtensionsPageFixture f(true, {{319, true}});
        ConnectorData* connector = f.apiController.addConnector("Recorder", "Contoso", "Records calls", "1.0");
        // value(0) yields null for an empty list, so a missing row fails the check below instead
        // of reading out of range.
        SettingsItem* row = f.connectorRows().value(0);
        QVERIFY(row);
        row->setOn(true);
        QCOMPARE(connector->state(), int(ConnectorData::Accepted));
        row->setOn(false);
        QCOMPARE(connector->state(), int(ConnectorData::Rejected));

        // The platform's change comes back: the switch follows and the details are read anew.
        QSignalSpy connected(row->childItemList().at(0), &SettingsItem::descriptionChanged);
        connector->setState(ConnectorData::Accepted);
        QVERIFY(row->isOn());
        connector->setConnected(true);
        // Just the last signal is compared, so any the state change raised earlier doesn't matter.
        QCOMPARE(connected.last().at(0).toString(), QStringLiteral("Connected: Yes"));
    }

    void connectorsComeAndGo()
    {
        ExtensionsPageFixture f(true, {{319, true}});
        // This call builds the page while there are no connectors, so the one added below has to
        // reach an existing page.
        QCOMPARE(f.help(), QStringLiteral("You have no extensions installed."));
        QSignalSpy helpTexts(f.items(SettingsSectionType::ManageExtensions).at(0), &SettingsItem::descriptionChanged);

        ConnectorData* later = f.apiController.addConnector("Recorder", "Contoso", "Records calls", "1.0");
        QCOMPARE(descriptions(f.connectorRows()), QStringList{"Recorder"});
        // The help no longer says that nothing is installed.
        QVERIFY(!helpTexts.isEmpty());
        QCOMPARE(
            helpTexts.last().at(0).toString(), QStringLiteral("Restart this application for changes to take effect."));

        // An uninstalled add-in takes its row along instead of leaving it to a dead connector; until
        // the row goes, it reads nothing of the add-in that is gone.
        const QPointer<SettingsItem> row = f.connectorRows().value(0);
        QVERIFY(row);
        const QPointer<ConnectorData> gone = later;
        f.apiController.removeConnector(later);
        // Delivers only the deferred deletion of the connector itself. That opens the gap the next
        // checks look at: the connector is destroyed, its row still exists, and the row's
        // description is empty.
        QCoreApplication::sendPostedEvents(later, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        QVERIFY(row);
        QCOMPARE(row->getDescription(false), QString());
        // The row goes later, through the event loop, which this macro keeps running while it asks
        // again.
        QTRY_VERIFY(f.connectorRows().isEmpty());
        QCOMPARE(f.help(), QStringLiteral("You have no extensions installed."));
    }

    // With the service policy "all" and nothing stored, a signed-in page writes "first-party"; an
    // existing "all" is left as it is. A "first-party" policy or a missing session leads to no
    // write.
    void connectorPolicySeeding_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("servicePolicy");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all, nothing stored") << true << "all"
                                             << ""
                                             << "first-party";
        QTest::newRow("all, already stored") << true << "all"
                                             << "all"
                                             << "all";
        QTest::newRow("first-party") << true << "first-party"
                                     << ""
                                     << "";
        QTest::newRow("signed out") << false << "all"
                                    << ""
                                    << "";
    }

    void connectorPolicySeeding()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, servicePolicy);
        QFETCH(QString, stored);
        if (!stored.isEmpty())
            extensionsStore().setValue(KAllowConnectors, stored);
        // Signed out the API is on only when the user switched it on.
        if (!signedIn)
            extensionsStore().setValue(KApiEnabled, true);
        ExtensionsPageFixture f(signedIn, {{319, true}, {320, servicePolicy}});
        // Building the page is what does the seeding, so this has to come before the store is
        // read.
        f.page();
        QTEST(extensionsStore().value(KAllowConnectors).toString(), "expected");
        QVERIFY(!f.sectionTypes().contains(SettingsSectionType::ExtensionSettings));
    }
};

// The test class is declared in a source file, so the moc output has to be included here for its
// meta-object and slots to be compiled in.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestExtensionsPage)
#include "tst_extensionspage.moc"
