/*
 * Checks how a SettingsPage picks its sections, title, icon and help keyword, and what it passes
 * on to the API controller. A typical test installs a TestHandlers with a fill function, builds a
 * page, calls configure with a session or null, and compares the resulting sections or the calls
 * the handler recorded. The page gets its handler while it is being constructed, so the handlers
 * have to be installed first. Failed assertions are counted through a LogWatch created ahead of
 * the calls in question. Help is tested in stages: item id to keyword, object tree to item id, and
 * then a real QML window that joins the two.
 */
#include "testmain.h"

#include "eventturns.h"
#include "logwatch.h"
#include "testhandlers.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QUrl>

using Config = Orq::Configuration::ConfigId;

using namespace Utils::Settings;
using TestSupport::LogWatch;
using TestSupport::sectionTypes;
using TestSupport::TestHandlers;
using TestSupport::TestPageHandler;

namespace {

// A control as QML declares one: a class property, not a dynamic one.
class FocusControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant settingsTextId MEMBER m_TextId)
public:
    FocusControl(const QVariant& textId, QObject* parent)
        : QObject(parent)
        , m_TextId(textId)
    {
    }

private:
    // A QVariant rather than an int, so that a test can declare the property and still leave it
    // invalid, or give it a text or a number that is no item id.
    QVariant m_TextId;
};

// The signed-in session with the given configuration values switched on.
struct PageSession
{
    // Ids that are not listed stay unset instead of being set to false, so the rows with an empty
    // list also check that a missing value counts as off.
    explicit PageSession(const QList<int>& on)
        : session(QStringLiteral("alice"))
    {
        for (int id : on)
            config.setValue(id, true);
        session.setConfiguration(&config);
    }

    // Declared before the session, which is given its address: members are destroyed in reverse
    // order, so the configuration is still alive while the session goes.
    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session;
};

// Fills the sections the way the API tests need them.
void reportedItems(
    TestPageHandler& handler, SettingsSection* section, Orq::Sessions::SessionManagerBase*, QObject* parent)
{
    // The drop-down shows a language name, but the API is expected to report its code: the text
    // "Deutsch" has to come out as "de" in getApiItems.
    handler.languageCodes.insert(QStringLiteral("Deutsch"), QStringLiteral("de"));
    handler.texts.insert(SettingsItemTextId::Languages, QStringLiteral("Deutsch"));
    handler.texts.insert(SettingsItemTextId::OutputDevices, QStringLiteral("Speakers"));
    handler.texts.insert(SettingsItemTextId::VideoSizes, QStringLiteral("HD"));
    handler.texts.insert(SettingsItemTextId::InputDevices, QStringLiteral("Microphone"));
    // Each section gets at least one item, because a page drops sections that are left empty. The
    // kinds differ so that both the reported and the ignored cases occur.
    switch (section->getType()) {
    case SettingsSectionType::Language:
        handler.addItem(section, SettingsItemType::DropDown, SettingsItemTextId::Languages, parent);
        break;
    case SettingsSectionType::Login:
        // Not an API section: never reported.
        handler.addItem(section, SettingsItemType::DropDown, SettingsItemTextId::InputDevices, parent);
        break;
    case SettingsSectionType::Troubleshoot: {
        // Switched on here so that the two logging switches report different values: this one
        // "true", the next one, left as created, "false".
        handler.addItem(section, SettingsItemType::SwitchWithColumn, SettingsItemTextId::EnableBasicLogging, parent)
            ->setOn(true);
        handler.addItem(section, SettingsItemType::SwitchWithColumn, SettingsItemTextId::EnableAdvancedLogging, parent);
        // Other kinds are not reported.
        handler.addItem(section, SettingsItemType::Switch, SettingsItemTextId::EnableHubAnalytics, parent);
        handler.addItem(section, SettingsItemType::Button, SettingsItemTextId::ClearAllLogs, parent);
        // Nor is anything below the top level.
        SettingsItem* column = handler.addItem(section, SettingsItemType::Column, SettingsItemTextId::None, parent);
        // Built directly instead of through addItem, so it is known only as a child of the column
        // and not as an item of the section. Its QObject parent is still the one passed in, which
        // lets findItem reach it.
        auto* nested = new SettingsItem(SettingsItemType::DropDown, &handler, SettingsItemTextId::VideoSizes, parent);
        column->addChildItem(nested);
        break;
    }
    default:
        // A label keeps the section on the page without adding anything to the values collected
        // for the API.
        handler.addItem(section, SettingsItemType::Label, SettingsItemTextId::None, parent);
        break;
    }
}

// Searches the QObject children of each section recursively, so nested items are found as well as
// top-level ones. The first match wins, and null comes back if no section holds the id. The
// callers here use the result unchecked, so they must ask only for items that reportedItems adds
// to that page.
SettingsItem* findItem(const SettingsPage& page, SettingsItemTextId::Value textId)
{
    for (SettingsSection* section : page.getSections()) {
        for (SettingsItem* item : section->findChildren<SettingsItem*>()) {
            if (item->getTextId() == textId)
                return item;
        }
    }
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot with the same name plus _data first,
// to supply its rows. Tests share no members: pages, sessions and handlers are local to each
// function, so rows do not depend on one another.
class TestSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. If the log cannot be started, Qt Test skips them all,
    // which matters because many of them compare logged records.
    void initTestCase() { QVERIFY(TestSupport::startLog()); }

    // Enum values travel as int, so that one column type serves pages, configuration ids and
    // sections. The expected sections are an ordered list: the right sections in the wrong order
    // fail the row.
    void sectionsFollowSessionAndConfiguration_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QList<int>>("configuration");
        QTest::addColumn<QList<int>>("sections");
        using S = SettingsSectionType;
        using P = SettingsPageType;
        const QList<int> none;
        QTest::newRow("General signed out") << int(P::General) << false << none << QList<int>{S::Language, S::Login};
        QTest::newRow("General signed in")
            << int(P::General) << true << none << QList<int>{S::Language, S::Login, S::Notifications, S::Accessibility};
        // All the values listed here are switched on, yet nothing may appear: without a session
        // the configuration does not count.
        QTest::newRow("Media signed out")
            << int(P::Media) << false << QList<int>{Config::VideoCalls, Config::SoftphoneCalls, Config::TestCall}
            << none;
        QTest::newRow("Media, audio needs only the session") << int(P::Media) << true << none << QList<int>{S::Audio};
        QTest::newRow("Media with video")
            << int(P::Media) << true << QList<int>{Config::VideoCalls} << QList<int>{S::Audio, S::Video};
        // One of the two required values is not enough, so only Audio remains. The next row adds
        // Config::TestCall and the section appears.
        QTest::newRow("Media, test call needs 106 and 91")
            << int(P::Media) << true << QList<int>{Config::SoftphoneCalls} << QList<int>{S::Audio};
        QTest::newRow("Media with test call")
            << int(P::Media) << true << QList<int>{Config::SoftphoneCalls, Config::TestCall}
            << QList<int>{S::Audio, S::TestCall};
        QTest::newRow("Incoming calls") << int(P::IncomingCalls) << true << QList<int>{Config::ServerCallSettings}
                                        << QList<int>{S::IncomingCalls};
        // Neither of these values opens the incoming page, although the row below shows that
        // DeskPhoneCalls alone opens the outgoing one. The two pages follow different conditions.
        QTest::newRow("Incoming calls without 204")
            << int(P::IncomingCalls) << true << QList<int>{Config::SoftphoneCalls, Config::DeskPhoneCalls} << none;
        QTest::newRow("Outgoing calls by 363")
            << int(P::OutgoingCalls) << true << QList<int>{Config::DeskPhoneCalls} << QList<int>{S::OutgoingCalls};
        QTest::newRow("Outgoing calls by 204")
            << int(P::OutgoingCalls) << true << QList<int>{Config::ServerCallSettings} << QList<int>{S::OutgoingCalls};
        QTest::newRow("Outgoing calls without")
            << int(P::OutgoingCalls) << true << QList<int>{Config::VoicemailSettings} << none;
        QTest::newRow("Voicemail") << int(P::Voicemail) << true << QList<int>{Config::VoicemailSettings}
                                   << QList<int>{S::Voicemail};
        // The values are listed in another order than the sections: CallCenterQueues comes first,
        // but Queues is expected last. The page fixes the order, not the configuration.
        QTest::newRow("Services, all") << int(P::Services) << true
                                       << QList<int>{Config::CallCenterQueues, Config::PresenceRules,
                                              Config::TeamTelephony, Config::Hub}
                                       << QList<int>{S::Hub, S::TeamTelephony, S::PresenceRules, S::Queues};
        QTest::newRow("Services, rules only")
            << int(P::Services) << true << QList<int>{Config::PresenceRules} << QList<int>{S::PresenceRules};
        QTest::newRow("Services, none") << int(P::Services) << true << none << none;
        QTest::newRow("Extensions signed out")
            << int(P::Extensions) << false << none << QList<int>{S::ExtensionSettings, S::ManageExtensions};
        QTest::newRow("Extensions signed in")
            << int(P::Extensions) << true << none
            << QList<int>{S::ContactsAndCalendars, S::ExtensionSettings, S::ManageExtensions};
        // Signing in only appends here: Troubleshoot and Proxy keep positions 0 and 1, which other
        // tests rely on when they pick sections by index.
        QTest::newRow("Advanced signed out")
            << int(P::Advanced) << false << none << QList<int>{S::Troubleshoot, S::Proxy};
        QTest::newRow("Advanced signed in")
            << int(P::Advanced) << true << none << QList<int>{S::Troubleshoot, S::Proxy, S::Credentials, S::Cookies};
    }

    void sectionsFollowSessionAndConfiguration()
    {
        QFETCH(int, page);
        QFETCH(bool, signedIn);
        QFETCH(QList<int>, configuration);
        QFETCH(QList<int>, sections);
        // Must exist before the page is built, since the page asks for its handler in its
        // constructor. One label for each section means none is dropped for being empty, so the
        // result depends on session and configuration alone.
        const TestHandlers handlers(TestSupport::oneLabelEach);
        PageSession session(configuration);
        SettingsPage settingsPage(page, nullptr, nullptr);

        // The configured session exists in both cases. Passing null is what makes the page signed
        // out.
        settingsPage.configure(signedIn ? &session.session : nullptr);

        QCOMPARE(sectionTypes(settingsPage), sections);
        QCOMPARE(settingsPage.hasSections(), !sections.isEmpty());
        // Only one page exists, so the first handler is its handler. Each recorded call must have
        // received the same session as configure, null included, and the section itself as the
        // parent for new items.
        for (const TestPageHandler::Populated& populated : handlers.handlers().first()->populated) {
            QCOMPARE(populated.session, signedIn ? &session.session : nullptr);
            QCOMPARE(populated.itemParent, populated.section);
        }
    }

    void configurationValuesWithoutAConfigurationAreFalse()
    {
        // Would fill any section that was offered, so an empty page below can only mean that the
        // conditions were not met.
        const TestHandlers handlers(TestSupport::oneLabelEach);
        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice"));
        SettingsPage page(SettingsPageType::Services, nullptr, nullptr);
        page.configure(&session);
        QVERIFY(!page.hasSections());
        // Both gaps in the chain give false instead of failing: a session without a configuration,
        // and no session at all.
        QVERIFY(!SettingsPage::configurationValue(&session, Config::Hub));
        QVERIFY(!SettingsPage::configurationValue(nullptr, Config::Hub));

        // Values come as the service sends them: texts too.
        Orq::Configuration::Config config;
        // The pair tells conversion from mere presence: both values are set and neither text is
        // empty, yet only "true" may count as on.
        config.setValue(Config::Hub, QStringLiteral("true"));
        config.setValue(Config::PresenceRules, QStringLiteral("false"));
        session.setConfiguration(&config);
        QVERIFY(SettingsPage::configurationValue(&session, Config::Hub));
        QVERIFY(!SettingsPage::configurationValue(&session, Config::PresenceRules));
    }

    void sectionsTheHandlerLeavesEmptyAreDropped()
    {
        // Leaves Login untouched and fills any other section. Signed out, the General page offers
        // Language and Login, so exactly one of them should survive.
        const TestHandlers handlers([](TestPageHandler& handler, SettingsSection* section,
                                        Orq::Sessions::SessionManagerBase*, QObject* parent) {
            if (section->getType() != SettingsSectionType::Login)
                handler.addItem(section, SettingsItemType::Label, SettingsItemTextId::None, parent);
        });
        SettingsPage page(SettingsPageType::General, nullptr, nullptr);
        page.configure(nullptr);
        QCOMPARE(sectionTypes(page), QList<int>({SettingsSectionType::Language}));
        // The dropped section must be gone as a child of the page too, not just missing from its
        // list.
        QCOMPARE(page.findChildren<SettingsSection*>().size(), 1);
    }

    void reconfigureRebuildsSilently()
    {
        const TestHandlers handlers(TestSupport::oneLabelEach);
        PageSession session({});
        SettingsPage page(SettingsPageType::General, nullptr, nullptr);
        page.configure(&session.session);
        // Guards the pointer, so that the test can see whether the first build's section was
        // really destroyed by the second configure.
        QPointer<SettingsSection> old = page.getSections().first();
        // Attached after the first configure, so only the second one is counted.
        QSignalSpy changed(&page, &SettingsPage::sectionsChanged);

        page.configure(nullptr);

        // No event loop has run since configure, so the old sections must have been deleted
        // directly and not through a deferred delete.
        QVERIFY(old.isNull());
        QCOMPARE(sectionTypes(page), QList<int>({SettingsSectionType::Language, SettingsSectionType::Login}));
        // The list shrank from four sections to two without a signal. Clearing the old sections
        // must not be mistaken for a section losing its last item, which does emit
        // sectionsChanged.
        QCOMPARE(changed.count(), 0);
    }

    void pageWithoutHandlerHasNoSections()
    {
        // The creator is swapped only while the page is constructed. An empty Creator then clears
        // it again, so later tests are unaffected, and the page keeps the null handler it was
        // given.
        PageHandlerFactory::setCreator(SettingsPageType::General, [](QObject*, SettingsPage*) { return nullptr; });
        SettingsPage page(SettingsPageType::General, nullptr, nullptr);
        PageHandlerFactory::setCreator(SettingsPageType::General, PageHandlerFactory::Creator());
        page.configure(nullptr);
        QVERIFY(!page.hasSections());

        const LogWatch log;
        // There is no handler to tell, so the call gives up with one failed assertion. The
        // configure above copes with the missing handler without needing this path.
        page.pageChanged(&page);
        QCOMPARE(log.texts(4), QStringList({"m_ContentProvider failed. Returning from failed assertion"}));
    }

    // Covers numbers on both sides of the enum's range as well as Invalid itself, which must all
    // end up the same.
    void unknownPageType_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("past the last") << 8;
        QTest::newRow("far past the last") << 1000;
        QTest::newRow("below Invalid") << -2;
        QTest::newRow("Invalid") << int(SettingsPageType::Invalid);
    }

    // A number that names no page makes a page with nothing, and never a value outside the enum.
    void unknownPageType()
    {
        QFETCH(int, type);
        const TestHandlers handlers(TestSupport::oneLabelEach);
        // Starts before the page exists, so anything logged by the constructor would count towards
        // the total at the end.
        const LogWatch log;
        SettingsPage page(type, nullptr, nullptr);
        // The number is replaced during construction. Code that later switches on getType
        // therefore meets Invalid and never the raw 8 or 1000.
        QCOMPARE(page.getType(), SettingsPageType::Invalid);
        page.configure(nullptr);
        QCOMPARE(page.getContentProvider(), nullptr);
        QVERIFY(!page.hasSections());
        QCOMPARE(page.getTitle(), QString());
        QCOMPARE(page.getIconBase(), QString());
        QCOMPARE(page.getHelpContext(), QString());
        // Pins the total over the constructor, configure and the getters together. A getter that
        // begins or stops asserting on an Invalid page changes this number.
        QCOMPARE(log.texts(4).size(), 5);
    }

    void titleAndIcon_data()
    {
        // The icon column holds only the last part of the path. The test puts the common qrc
        // prefix in front of it.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("help");
        using P = SettingsPageType;
        QTest::newRow("General") << int(P::General) << "General"
                                 << "settings_general"
                                 << "general";
        QTest::newRow("Media") << int(P::Media) << "Media"
                               << "settings_media"
                               << "media";
        QTest::newRow("IncomingCalls") << int(P::IncomingCalls) << "Incoming Calls"
                                       << "settings_incomingcalls"
                                       << "incomingcalls";
        QTest::newRow("OutgoingCalls") << int(P::OutgoingCalls) << "Outgoing Calls"
                                       << "settings_outgoingcalls"
                                       << "outgoingcalls";
        QTest::newRow("Voicemail") << int(P::Voicemail) << "Voicemail"
                                   << "settings_voicemail"
                                   << "voicemail";
        QTest::newRow("Services") << int(P::Services) << "Services"
                                  << "settings_services"
                                  << "services";
        QTest::newRow("Extensions") << int(P::Extensions) << "Extensions"
                                    << "settings_extensions"
                                    << "extensions";
        QTest::newRow("Advanced") << int(P::Advanced) << "Advanced"
                                  << "settings_advanced"
                                  << "advanced";
    }

    void titleAndIcon()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(QString, help);
        const TestHandlers handlers(TestSupport::oneLabelEach);
        SettingsPage page(type, nullptr, nullptr);
        // Read through the meta object, as a QML binding would, so the property declarations are
        // tested along with the getters.
        QCOMPARE(page.property("title").toString(), title);
        QCOMPARE(page.property("iconBase").toString(), QStringLiteral("qrc:/windows/MainWindow/") + icon);
        // Nothing has the focus: the page's own keyword.
        QCOMPARE(page.getHelpContext(), help);

        QSignalSpy titleChanged(&page, &SettingsPage::titleChanged);
        QEvent event(QEvent::LanguageChange);
        // sendEvent delivers synchronously, so the spy can be read without running the event loop.
        // The text is the same before and after, which shows that the signal follows the event and
        // not a difference in the title.
        QCoreApplication::sendEvent(&page, &event);
        QCOMPARE(titleChanged.count(), 1);
        QCOMPARE(titleChanged.first().first().toString(), title);
    }

    void reportedValuesAreCollectedAndFollowed()
    {
        const TestHandlers handlers(reportedItems);
        // Declared before the pages that receive its address, so it outlives them.
        Orq::ApiProvider::Controller controller;
        PageSession session({});
        SettingsPage general(SettingsPageType::General, &controller, nullptr);
        SettingsPage advanced(SettingsPageType::Advanced, &controller, nullptr);

        general.configure(&session.session);
        advanced.configure(&session.session);

        // Signed in, General also has Login, Notifications and Accessibility. Login's drop-down
        // and the labels in the other two must not show up in the map.
        QCOMPARE(general.getApiItems(), (QMap<QString, QString>{{"Languages", "de"}}));
        // Keys are the names of the text ids, and switches are reported as the texts "true" and
        // "false". The plain switch, the button and the nested drop-down in the same section are
        // absent.
        QCOMPARE(advanced.getApiItems(),
            (QMap<QString, QString>{{"EnableBasicLogging", "true"}, {"EnableAdvancedLogging", "false"}}));

        // Later changes of collected items go straight to the API provider; others never do.
        findItem(advanced, SettingsItemTextId::EnableAdvancedLogging)->setOn(true);
        // These two are the items passed over when collecting: one is nested below a column, the
        // other sits in a section that is not exposed. Both values really change, so a stray
        // connection would show up in the cache.
        findItem(advanced, SettingsItemTextId::VideoSizes)->setValue(QStringLiteral("Small"));
        findItem(general, SettingsItemTextId::InputDevices)->setValue(QStringLiteral("Headset"));
        // Only the change made after configure is in the cache. EnableBasicLogging was collected
        // as "true" but never changed, so it must not appear.
        QCOMPARE(controller.settingCache(), (QMap<QString, QString>{{"EnableAdvancedLogging", "true"}}));
    }

    void nothingIsCollectedWithoutASession()
    {
        const TestHandlers handlers(reportedItems);
        Orq::ApiProvider::Controller controller;
        SettingsPage page(SettingsPageType::Advanced, &controller, nullptr);
        // Troubleshoot is shown even when signed out, so its switches exist. What is missing is
        // the session that collecting requires.
        page.configure(nullptr);
        QVERIFY(page.getApiItems().isEmpty());
        // reportedItems turned this switch on, so this is a real change. If the page had connected
        // to the item, the cache would no longer be empty.
        findItem(page, SettingsItemTextId::EnableBasicLogging)->setOn(false);
        QVERIFY(controller.settingCache().isEmpty());
    }

    void withoutControllerValuesAreStillCollected()
    {
        const TestHandlers handlers(reportedItems);
        PageSession session({});
        // An ordinary QObject in the controller's place: the page accepts it but cannot use it as
        // a Controller.
        QObject notAController;
        SettingsPage page(SettingsPageType::General, &notAController, nullptr);
        const LogWatch log;
        // Has to be registered before configure. Besides swallowing Qt's warning about the null
        // connection end, it makes the test fail if that warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("invalid nullptr parameter")));
        page.configure(&session.session);
        QCOMPARE(page.getApiItems(), (QMap<QString, QString>{{"Languages", "de"}}));
        const QStringList records = log.texts(4);
        // One record because one item is collected: the Language drop-down is the only item for
        // which a connection to the controller is attempted.
        QCOMPARE(records.size(), 1);
        // Only the signal's name and the ending of the record are fixed, so the wording between
        // them may change without breaking the test.
        QVERIFY2(records.first().contains(QLatin1String("settingChanged")), qPrintable(records.first()));
        QVERIFY2(records.first().endsWith(QLatin1String(" failed")), qPrintable(records.first()));
    }

    void emptiedSectionLeavesThePage()
    {
        const TestHandlers handlers(TestSupport::oneLabelEach);
        SettingsPage page(SettingsPageType::Advanced, nullptr, nullptr);
        page.configure(nullptr);
        SettingsSection* troubleshoot = page.getSections().at(0);
        // A QPointer, because the section is examined again after the page has let go of it.
        QPointer<SettingsSection> proxy = page.getSections().at(1);
        // Together with the label from oneLabelEach this gives the section two items, so that
        // removing one can be told apart from removing the last.
        auto* second = new SettingsItem(SettingsItemType::Label, nullptr, SettingsItemTextId::None, proxy);
        proxy->addItem(second);
        QSignalSpy changed(&page, &SettingsPage::sectionsChanged);

        // A section that still has items stays.
        delete proxy->getItemsList().first();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(page.getSections().size(), 2);

        // Deleting the last item empties the section. The page notices without being configured
        // again, removes the section from its list and signals once.
        delete second;
        QCOMPARE(changed.count(), 1);
        QCOMPARE(page.getSections(), QList<SettingsSection*>({troubleshoot}));
        // The section leaves the list at once but is still alive here. QTRY_VERIFY then runs the
        // event loop until the deferred deletion has taken place, so code holding the pointer must
        // not keep it past that point.
        QVERIFY(!proxy.isNull());
        QTRY_VERIFY(proxy.isNull());
    }

    void pageChangeTellsTheHandler()
    {
        const TestHandlers handlers(TestSupport::oneLabelEach);
        SettingsPage page(SettingsPageType::General, nullptr, nullptr);
        SettingsPage other(SettingsPageType::Advanced, nullptr, nullptr);
        // The handler is told on each call, with true only when the new page is its own. Another
        // page and null both give false, and the repeated false is passed on as well.
        page.pageChanged(&page);
        page.pageChanged(&other);
        page.pageChanged(nullptr);
        QCOMPARE(TestSupport::handlerOf(&page)->activations, QList<bool>({true, false, false}));
    }

    void activateSection_data()
    {
        QTest::addColumn<int>("section");
        // Position of the section expected to be activated, or -1 for none. The loop index starts
        // at 0 and so never matches -1.
        QTest::addColumn<int>("activated");
        QTest::newRow("shown section") << int(SettingsSectionType::Proxy) << 1;
        QTest::newRow("section of another page") << int(SettingsSectionType::Audio) << -1;
        // Cookies does belong to this page, but only when signed in, and the test configures
        // without a session.
        QTest::newRow("section not shown") << int(SettingsSectionType::Cookies) << -1;
        QTest::newRow("Invalid") << int(SettingsSectionType::Invalid) << -1;
    }

    void activateSection()
    {
        QFETCH(int, section);
        QFETCH(int, activated);
        const TestHandlers handlers(TestSupport::oneLabelEach);
        SettingsPage page(SettingsPageType::Advanced, nullptr, nullptr);
        page.configure(nullptr);
        // Spies are QObjects and cannot be copied into a list, hence the shared pointers. They are
        // added in the order of getSections, so an index means the same in both lists.
        QList<QSharedPointer<QSignalSpy>> spies;
        for (SettingsSection* s : page.getSections())
            spies << QSharedPointer<QSignalSpy>::create(s, &SettingsSection::activated);

        // A section is activated from a timer of its own.
        QVERIFY(TestSupport::singleShotsFiredAfter(
            [&page, section] { page.activateSection(section, SettingsItemTextId::Invalid); }));
        // Checks every section shown, so activating the right one together with a neighbour also
        // fails.
        for (int i = 0; i < spies.size(); ++i)
            QCOMPARE(spies.at(i)->count(), i == activated ? 1 : 0);
    }

    void apiExposedSections()
    {
        QList<int> exposed;
        // Walks the whole enum, from Invalid up to Cookies as its last value, so exposing a
        // further section by accident is caught. A value added after Cookies would need the upper
        // bound moved.
        for (int type = SettingsSectionType::Invalid; type <= SettingsSectionType::Cookies; ++type) {
            if (SettingsPage::isApiExposedSection(SettingsSectionType::Value(type)))
                exposed << type;
        }
        // The order is that of the enum values, since the loop collects them in ascending order.
        QCOMPARE(exposed,
            QList<int>({SettingsSectionType::Language, SettingsSectionType::Audio, SettingsSectionType::Video,
                SettingsSectionType::ContactsAndCalendars, SettingsSectionType::Troubleshoot}));
    }

    // An empty keyword comes in two forms: ids such as Languages are accepted silently, while
    // others also log a failed assertion. The logged column keeps the two apart.
    void itemHelpKeywords_data()
    {
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("logged");
        using T = SettingsItemTextId;
        QTest::newRow("DoNotDisturb") << int(T::DoNotDisturb) << "doNotDisturb" << false;
        QTest::newRow("AnonymousCallRejection") << int(T::AnonymousCallRejection) << "anonymousCallRejection" << false;
        QTest::newRow("CallForwarding") << int(T::CallForwarding) << "callForwarding" << false;
        // Several ids may share one help topic: this one leads to the same keyword as
        // CallForwarding.
        QTest::newRow("CallForwardingWhenUnreachable")
            << int(T::CallForwardingWhenUnreachable) << "callForwarding" << false;
        QTest::newRow("SimultaneousRing") << int(T::SimultaneousRing) << "simultaneousRingPersonal" << false;
        QTest::newRow("SimultaneousRingDetail")
            << int(T::SimultaneousRingDetail) << "simultaneousRingPersonal" << false;
        QTest::newRow("RemoteOfficeNumber") << int(T::RemoteOfficeNumber) << "remoteOffice" << false;
        QTest::newRow("CallWaiting") << int(T::CallWaiting) << "callWaiting" << false;
        QTest::newRow("MorvessantAnywhere") << int(T::MorvessantAnywhere) << "morvessantAnywhere" << false;
        QTest::newRow("MorvessantAnywhereLocation")
            << int(T::MorvessantAnywhereLocation) << "morvessantAnywhere" << false;
        QTest::newRow("AutomaticCallback") << int(T::AutomaticCallback) << "automaticCallback" << false;
        QTest::newRow("HighlightCall") << int(T::HighlightCall) << "highlightToCall" << false;
        QTest::newRow("HighlightCallServicesLinkText")
            << int(T::HighlightCallServicesLinkText) << "highlightToCall" << false;
        QTest::newRow("HideNumber") << int(T::HideNumber) << "hideNumber" << false;
        // From here on the keyword is empty. These first two rows expect no record, the remaining
        // ones exactly one each.
        QTest::newRow("Languages") << int(T::Languages) << QString() << false;
        QTest::newRow("MyRoomPin2") << int(T::MyRoomPin2) << QString() << false;
        QTest::newRow("LinkHubDesc") << int(T::LinkHubDesc) << QString() << true;
        QTest::newRow("LinkHub") << int(T::LinkHub) << QString() << true;
        QTest::newRow("EnableHubAnalytics") << int(T::EnableHubAnalytics) << QString() << true;
        QTest::newRow("Invalid") << int(T::Invalid) << QString() << true;
        QTest::newRow("None") << int(T::None) << QString() << true;
        QTest::newRow("ClearAllCookies") << int(T::ClearAllCookies) << QString() << true;
        QTest::newRow("an error text") << int(T::CallWaitingError) << QString() << true;
    }

    void itemHelpKeywords()
    {
        QFETCH(int, textId);
        QFETCH(QString, keyword);
        QFETCH(bool, logged);
        const LogWatch log;
        // A static call, so neither a page nor a handler is involved, and any record comes from
        // the lookup itself.
        QCOMPARE(SettingsPage::getHelpContextForItem(SettingsItemTextId::Value(textId)), keyword);
        QCOMPARE(log.texts(4).size(), logged ? 1 : 0);
    }

    void focusSearch_data()
    {
        QTest::addColumn<QVariant>("controlId");
        QTest::addColumn<QVariant>("innerId");
        QTest::addColumn<int>("found");
        // An invalid QVariant: the control declares the property but has no value in it, so the
        // search has to go on upwards.
        const QVariant none;
        QTest::newRow("the object itself") << none << QVariant(43) << 43;
        QTest::newRow("an ancestor") << QVariant(43) << none << 43;
        QTest::newRow("the nearest one") << QVariant(43) << QVariant(53) << 53;
        // A declared value stops the search only if it is a usable id. Here -1 on the inner
        // control is passed over and the outer 43 is found; the next two rows do the same with a
        // text and with 999.
        QTest::newRow("Invalid goes on to the parent") << QVariant(43) << QVariant(-1) << 43;
        QTest::newRow("unconvertible goes on") << QVariant(43) << QVariant(QStringLiteral("callWaiting")) << 43;
        QTest::newRow("not a text id goes on") << QVariant(43) << QVariant(999) << 43;
        QTest::newRow("nowhere") << none << none << -1;
    }

    void focusSearch()
    {
        QFETCH(QVariant, controlId);
        QFETCH(QVariant, innerId);
        QFETCH(int, found);
        QObject window;
        // The chain going up from the focus object is inner, control, window. Only the two in the
        // middle declare the property, and inner is reached first, which is why 53 wins over 43.
        FocusControl control(controlId, &window);
        FocusControl inner(innerId, &control);
        QObject focus;
        focus.setParent(&inner);
        // A dynamic property is not a control's.
        focus.setProperty("settingsTextId", 29);
        // The rows expect 43, 53 or -1 and never 29, so taking the dynamic property set on the
        // starting object would show up as a wrong result.
        QCOMPARE(int(SettingsPage::findFocusItemSettingsTextId(&focus)), found);
        focus.setParent(nullptr);
    }

    void nullFocus()
    {
        const LogWatch log;
        // Null is answered with Invalid, the same result as a search that finds nothing, but it
        // leaves a record behind.
        QCOMPARE(SettingsPage::findFocusItemSettingsTextId(nullptr), SettingsItemTextId::Invalid);
        QCOMPARE(log.texts(0),
            QStringList({"object is NULL, returning Utils::Settings::SettingsItemTextId::Value(Invalid)"}));
    }

    void helpFollowsTheFocusedControl_data()
    {
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("help");
        QTest::addColumn<int>("failedAssertions");
        QTest::newRow("call waiting") << int(SettingsItemTextId::CallWaiting) << "callWaiting" << 0;
        // No keyword for the item means falling back to the page's own, "services". The next row
        // has the same result, but its lookup also logs a failed assertion.
        QTest::newRow("without a keyword of its own") << int(SettingsItemTextId::EnableHub) << "services" << 0;
        QTest::newRow("hub link") << int(SettingsItemTextId::LinkHub) << "services" << 1;
    }

    // The road the windows take: the focus object of a QML window, searched upwards.
    void helpFollowsTheFocusedControl()
    {
        QFETCH(int, textId);
        QFETCH(QString, help);
        QFETCH(int, failedAssertions);
        const TestHandlers handlers(TestSupport::oneLabelEach);
        SettingsPage page(SettingsPageType::Services, nullptr, nullptr);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The id is declared on the Item and not on the TextInput that takes the focus, so the
        // page has to climb at least one level. Being declared in QML, it is a class property,
        // which the search accepts.
        component.setData(QStringLiteral("import QtQuick 2.5\n"
                                         "import QtQuick.Window 2.2\n"
                                         "Window {\n"
                                         "    width: 100; height: 100\n"
                                         "    Item {\n"
                                         "        objectName: 'control'; anchors.fill: parent\n"
                                         "        property int settingsTextId: %1\n"
                                         "        TextInput { objectName: 'input'; anchors.fill: parent }\n"
                                         "    }\n"
                                         "}\n")
                              .arg(textId)
                              .toUtf8(),
            QUrl());
        // The caller owns what create returns. If the QML fails to load, the cast gives null and
        // the next check prints the component's errors. The window is declared after the engine
        // and is therefore destroyed before it.
        QScopedPointer<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        window->show();
        window->requestActivate();
        // The application's focus object comes from the active window, so the test waits for
        // activation before it gives the input the focus.
        QVERIFY(QTest::qWaitForWindowActive(window.data()));
        auto* input = window->findChild<QQuickItem*>(QStringLiteral("input"));
        QVERIFY(input);
        input->forceActiveFocus();
        // Confirms the starting point. Without it, a window that failed to take the focus would
        // look like a fault in the help lookup, or pass unnoticed in the rows that expect
        // "services".
        QCOMPARE(QGuiApplication::focusObject(), input);

        // Created only after the window is set up, so the count covers the help lookup alone.
        const LogWatch log;
        QCOMPARE(page.getHelpContext(), help);
        QCOMPARE(log.texts(4).size(), failedAssertions);
    }
};

// FocusControl and TestSettingsPage both carry Q_OBJECT inside a .cpp file, so the moc output has
// to be included below, after both classes are complete.
SOFTPHONE_TEST_MAIN_GUI(TestSettingsPage)
#include "tst_settingspage.moc"
