/*
 * Checks how a settings page list is built from a session's configuration, how one page at a time
 * becomes active, and what the model reports while doing so. A test installs page handlers that
 * supply the items, unless it wants the program's own, then creates a model, calls configure()
 * with a session or null, and drives it with activatePage(). Results are read through model roles,
 * signal spies, the flags the test handlers recorded and the captured log. Handlers are installed
 * before the model is built, since configure() fills the pages from them.
 */
#include "testmain.h"

#include "eventturns.h"
#include "logwatch.h"
#include "testhandlers.h"

#include "Utils/Settings/settings_model.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QMetaObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QUrl>

using Config = Orq::Configuration::ConfigId;

using namespace Utils::Settings;
using TestSupport::LogWatch;
using TestSupport::TestHandlers;
using TestSupport::TestPageHandler;

namespace {

using P = SettingsPageType;
using Items = QMap<QString, QString>;

// Bundles a session with the configuration it points to. Members are destroyed in reverse order of
// declaration, so the session goes first and its pointer to config stays valid for as long as it
// exists. Keep config declared above session.
struct ModelSession
{
    explicit ModelSession(const QList<int>& on)
        : session(QStringLiteral("alice"))
    {
        // An ID that is not listed is left unset, so an empty list gives a signed-in session with
        // nothing configured.
        for (int id : on)
            config.setValue(id, true);
        session.setConfiguration(&config);
    }

    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session;
};

// Every page type the tests can show.
const QList<int> KEveryPageConfiguration = {106, 91, 110, 204, 221, 394, 319};

// Reads the types through data(), as a view would, so a comparison with an expected list checks
// row count, order and TypeRole together.
QList<int> pageTypes(const SettingsModel& model)
{
    QList<int> types;
    for (int row = 0; row < model.rowCount(); ++row)
        types << model.data(model.index(row), SettingsModel::TypeRole).toInt();
    return types;
}

// One label per section, plus the Media page's video size drop-down and a reported switch on the
// Media and Advanced pages under the same key.
void pageContent(
    TestPageHandler& handler, SettingsSection* section, Orq::Sessions::SessionManagerBase*, QObject* parent)
{
    switch (section->getType()) {
    case SettingsSectionType::Video:
        // This text comes back as the reported value in reportedSettingsAreHandedOverOnce, under
        // the key "VideoSizes".
        handler.texts.insert(SettingsItemTextId::VideoSizes, QStringLiteral("HD"));
        handler.addItem(section, SettingsItemType::DropDown, SettingsItemTextId::VideoSizes, parent);
        break;
    case SettingsSectionType::Audio:
        // Left as created, while the Troubleshoot switch with the same key is set on. The value
        // reported for the key therefore tells which of the two switches won.
        handler.addItem(section, SettingsItemType::SwitchWithColumn, SettingsItemTextId::EnableHubAnalytics, parent);
        break;
    case SettingsSectionType::Troubleshoot:
        handler.addItem(section, SettingsItemType::SwitchWithColumn, SettingsItemTextId::EnableHubAnalytics, parent)
            ->setOn(true);
        break;
    default:
        handler.addItem(section, SettingsItemType::Label, SettingsItemTextId::None, parent);
        break;
    }
}

} // namespace

// Qt Test calls initTestCase() first and then the private slots in order of declaration. A slot
// ending in _data fills the table for the slot of the same name, which then runs once per row.
// Each test builds its own model, but meta type and QML registrations last for the whole process.
class TestSettingsModel : public QObject
{
    Q_OBJECT

private:
    // Returns the last activation flag each page's handler recorded, in row order. If one handler
    // recorded nothing, the list comes back empty and fails against the expected one. With five
    // rows and Media active, the result {false, true, false, false, false} thus also proves that
    // the inactive pages were notified.
    QList<bool> activations(const SettingsModel& model) const
    {
        QList<bool> last;
        for (int row = 0; row < model.rowCount(); ++row) {
            const auto* page = model.findPage(SettingsPageType::Value(pageTypes(model).at(row)));
            const QList<bool>& heard = TestSupport::handlerOf(page)->activations;
            if (heard.isEmpty())
                return {};
            last << heard.last();
        }
        return last;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        // QSignalSpy stores signal arguments as QVariant and needs the type registered to do so.
        // The map sent by itemsCollected could otherwise not be read back.
        qRegisterMetaType<QMap<QString, QString>>();
    }

    void pagesFollowTheConfiguration_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QList<int>>("configuration");
        QTest::addColumn<QList<int>>("pages");
        // The full configuration is supplied on purpose: without a session it must not matter, and
        // just the two pages that need no configuration remain.
        QTest::newRow("signed out") << false << KEveryPageConfiguration << QList<int>{P::General, P::Advanced};
        QTest::newRow("nothing configured") << true << QList<int>() << QList<int>{P::General, P::Advanced};
        QTest::newRow("106: media and outgoing calls")
            << true << QList<int>{Config::SoftphoneCalls}
            << QList<int>{P::General, P::Media, P::OutgoingCalls, P::Advanced};
        QTest::newRow("134: media") << true << QList<int>{Config::Chat}
                                    << QList<int>{P::General, P::Media, P::Advanced};
        // Outgoing calls can be brought in by 363, 106 or 204. This row shows that 363 is enough
        // alone and brings no other page with it.
        QTest::newRow("363 without 204 and 106")
            << true << QList<int>{Config::DeskPhoneCalls} << QList<int>{P::General, P::OutgoingCalls, P::Advanced};
        QTest::newRow("204: both call pages")
            << true << QList<int>{Config::ServerCallSettings}
            << QList<int>{P::General, P::IncomingCalls, P::OutgoingCalls, P::Advanced};
        QTest::newRow("221: voicemail") << true << QList<int>{Config::VoicemailSettings}
                                        << QList<int>{P::General, P::Voicemail, P::Advanced};
        QTest::newRow("394: services") << true << QList<int>{Config::Hub}
                                       << QList<int>{P::General, P::Services, P::Advanced};
        QTest::newRow("319: extensions") << true << QList<int>{Config::ApiProvider}
                                         << QList<int>{P::General, P::Extensions, P::Advanced};
        // Neither 134 nor 363 is in this configuration: 106 already brings both the Media and the
        // OutgoingCalls page. OutgoingCalls is also brought by 204, yet it must be listed once.
        QTest::newRow("everything") << true << KEveryPageConfiguration
                                    << QList<int>{P::General, P::Media, P::IncomingCalls, P::OutgoingCalls,
                                           P::Voicemail, P::Services, P::Extensions, P::Advanced};
    }

    void pagesFollowTheConfiguration()
    {
        QFETCH(bool, signedIn);
        QFETCH(QList<int>, configuration);
        QFETCH(QList<int>, pages);
        const TestHandlers handlers(TestSupport::oneLabelEach);
        ModelSession session(configuration);
        SettingsModel model(nullptr, nullptr);
        // Attached before configure() so that it watches the rebuild as well. In QtTest mode a
        // breach of the item model contract, such as wrong begin and end signals, fails the
        // running test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        model.configure(signedIn ? &session.session : nullptr);

        QCOMPARE(pageTypes(model), pages);
        // Pages without sections are gone entirely, with their handlers.
        QCOMPARE(model.findChildren<SettingsPage*>().size(), pages.size());
        QCOMPARE(handlers.handlers().size(), pages.size());
    }

    // With the program's own handlers: what the login window's preferences list.
    void builtInPagesWithoutSession()
    {
        // No TestHandlers object exists in this test, which is what leaves the built-in handlers
        // in place.
        SettingsModel model(nullptr, nullptr);
        model.configure(nullptr);
        QCOMPARE(pageTypes(model), (QList<int>{P::General, P::Advanced}));
        model.activatePage(SettingsPageType::Advanced);
        QCOMPARE(model.getActivePage()->getTitle(), QStringLiteral("Advanced"));
        QCOMPARE(model.data(model.index(1), SettingsModel::IconBaseRole).toString(),
            QStringLiteral("qrc:/windows/MainWindow/settings_advanced"));
    }

    // Roles are read by number here instead of by enumerator, so renumbering them fails this test
    // even if the names stay the same.
    void rows()
    {
        const TestHandlers handlers(TestSupport::oneLabelEach);
        SettingsModel model(nullptr, nullptr);
        model.configure(nullptr);
        QCOMPARE(
            model.roleNames(), (QHash<int, QByteArray>{{0, "title"}, {1, "iconBase"}, {2, "type"}, {3, "active"}}));
        model.activatePage(P::Advanced);
        // Signed out, the rows are General at 0 and Advanced at 1. The active role must be true
        // for row 1 and false for row 0.
        const QModelIndex advanced = model.index(1);
        QCOMPARE(model.data(advanced, 0).toString(), QStringLiteral("Advanced"));
        QCOMPARE(model.data(advanced, 1).toString(), QStringLiteral("qrc:/windows/MainWindow/settings_advanced"));
        QCOMPARE(model.data(advanced, 2).toInt(), int(P::Advanced));
        QCOMPARE(model.data(advanced, 3).toBool(), true);
        QCOMPARE(model.data(model.index(0), 3).toBool(), false);
    }

    void invalidReads()
    {
        const TestHandlers handlers(TestSupport::oneLabelEach);
        SettingsModel model(nullptr, nullptr);
        model.configure(nullptr);
        const LogWatch log;
        // The model has rows 0 and 1, so index(2) yields an invalid QModelIndex whose row is -1.
        // That is why this read and the next one log the same text.
        QVERIFY(!model.data(model.index(2), 2).isValid());
        QVERIFY(!model.data(QModelIndex(), 2).isValid());
        // The index is valid here and the role is not, as the model's roles are 0 to 3. This takes
        // a different path: a failed assertion, logged under 4 instead of 3.
        QVERIFY(!model.data(model.index(0), Qt::UserRole + 1).isValid());
        QCOMPARE(log.texts(3),
            QStringList({"trying to access invalid item, valid: false, index: -1",
                "trying to access invalid item, valid: false, index: -1"}));
        QCOMPARE(log.texts(4), QStringList({"false failed. Returning from failed assertion with return value"}));
    }

    void reportedSettingsAreHandedOverOnce()
    {
        const TestHandlers handlers(pageContent);
        Orq::ApiProvider::Controller controller;
        ModelSession session({106, 110});
        SettingsModel model(&controller, nullptr);
        QSignalSpy collected(&model, &SettingsModel::itemsCollected);
        // The controller gets the same signal as the spy, so the two comparisons below check both
        // what was sent and what arrived.
        connect(&model, &SettingsModel::itemsCollected, &controller, &Orq::ApiProvider::Controller::setSettingCache);

        // Signed out, the Advanced page and its reported switch exist, but nothing may be handed
        // over.
        model.configure(nullptr);
        QCOMPARE(collected.count(), 0);

        model.configure(&session.session);
        // Three reporting items on two pages lead to a single signal: the map is sent after the
        // pages are complete, not page by page.
        QCOMPARE(collected.count(), 1);
        // The Advanced page comes after the Media page: its value of the shared key wins.
        const Items expected{{"VideoSizes", "HD"}, {"EnableHubAnalytics", "true"}};
        QCOMPARE(collected.first().first().value<Items>(), expected);
        QCOMPARE(controller.settingCache(), expected);
        // Handing over empties the lists on the pages themselves, so the same items cannot be
        // reported again from there.
        for (const SettingsPage* page : model.findChildren<SettingsPage*>())
            QVERIFY(page->getApiItems().isEmpty());

        // Nothing is carried over into the next rebuild.
        ModelSession plain({});
        model.configure(&plain.session);
        QCOMPARE(collected.count(), 2);
        // With nothing configured the Media page is gone, and VideoSizes with it. The remaining
        // key comes from the switch on the Advanced page.
        QCOMPARE(collected.last().first().value<Items>(), Items({{"EnableHubAnalytics", "true"}}));
    }

    // QMetaType::type() looks types up by their exact registered name, so the full namespace
    // spelling matters. An unregistered name gives UnknownType, and the failure message prints
    // which one it was.
    void metaTypesAreRegistered()
    {
        SettingsModel model(nullptr, nullptr);
        for (const char* name : {"Utils::Settings::SettingsPageType::Value",
                 "Utils::Settings::SettingsSectionType::Value", "Utils::Settings::SettingsItemTextId::Value"})
            QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    }

    // Runs one model through a chain of activations, where each step relies on the state left by
    // the previous one. The signal count is cumulative: 1 for Media, still 1 for Media again, 2
    // for IncomingCalls, 3 for Invalid, 4 for IncomingCalls again and 5 for Voicemail.
    void activatingPages()
    {
        const TestHandlers handlers(TestSupport::oneLabelEach);
        ModelSession session({106, 204});
        SettingsModel model(nullptr, nullptr);
        model.configure(&session.session);
        QCOMPARE(pageTypes(model), QList<int>({P::General, P::Media, P::IncomingCalls, P::OutgoingCalls, P::Advanced}));
        // Both spies are created after configure(), so signals from the rebuild do not enter the
        // counts.
        QSignalSpy changed(&model, &SettingsModel::activePageChanged);
        QSignalSpy rowsChanged(&model, &QAbstractItemModel::dataChanged);

        model.activatePage(P::Media);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().first().value<QObject*>(), model.findPage(P::Media));
        QCOMPARE(model.property("activePage").value<QObject*>(), model.findPage(P::Media));
        QCOMPARE(activations(model), QList<bool>({false, true, false, false, false}));
        // The page list redraws the row that became active.
        QVERIFY(!rowsChanged.isEmpty());
        // Argument 2 of dataChanged is the list of changed roles. Just the active role may be
        // named, because title, icon and type stay as they were.
        QCOMPARE(rowsChanged.last().at(2).value<QVector<int>>(), QVector<int>({SettingsModel::ActiveRole}));

        // Naming Invalid for section and item means that no target is asked for, so this equals
        // the plain call above and changes nothing.
        model.activatePage(P::Media, SettingsSectionType::Invalid, SettingsItemTextId::Invalid);
        QCOMPARE(changed.count(), 1);

        model.activatePage(P::IncomingCalls);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(activations(model), QList<bool>({false, false, true, false, false}));
        // Row 1 is Media, which must lose its flag when IncomingCalls takes over.
        QCOMPARE(model.data(model.index(1), SettingsModel::ActiveRole).toBool(), false);

        // Closing the view: nobody is active, but the view reopens on the page last shown.
        model.activatePage(P::Invalid);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.last().first().value<QObject*>(), nullptr);
        QCOMPARE(model.activePageType(), int(P::Invalid));
        QCOMPARE(model.getActivePage(), model.findPage(P::IncomingCalls));
        QCOMPARE(activations(model), QList<bool>({false, false, false, false, false}));

        // The same page again counts as a change after Invalid.
        model.activatePage(P::IncomingCalls);
        QCOMPARE(changed.count(), 4);

        // A page the model does not hold: nothing shown, the request remembered.
        model.activatePage(P::Voicemail);
        QCOMPARE(changed.count(), 5);
        QCOMPARE(changed.last().first().value<QObject*>(), nullptr);
        // Unlike after Invalid, the page last shown is not returned: the request for Voicemail,
        // which needs 221 in the configuration, has replaced it.
        QCOMPARE(model.getActivePage(), nullptr);
        QCOMPARE(model.activePageType(), int(P::Voicemail));
        QCOMPARE(activations(model), QList<bool>({false, false, false, false, false}));
    }

    // activatePage() takes a plain int, so a number without an enumerator can reach it. Such a
    // value is refused and logged, and the active page stays. Voicemail in activatingPages
    // differs: it is a known type that the model merely does not hold, and that request is
    // accepted.
    void unknownPageIsRefused()
    {
        const TestHandlers handlers(TestSupport::oneLabelEach);
        SettingsModel model(nullptr, nullptr);
        model.configure(nullptr);
        model.activatePage(P::Advanced);
        QSignalSpy changed(&model, &SettingsModel::activePageChanged);
        const LogWatch log;

        model.activatePage(8);

        QCOMPARE(changed.count(), 0);
        QCOMPARE(model.activePageType(), int(P::Advanced));
        QCOMPARE(log.texts(3),
            QStringList({"trying to activate unknown page: Utils::Settings::SettingsPageType::Value(8)"}));
    }

    void activationReachesSectionAndItem()
    {
        const TestHandlers handlers(pageContent);
        Orq::ApiProvider::Controller controller;
        ModelSession session({110});
        SettingsModel model(&controller, nullptr);
        model.configure(&session.session);
        model.activatePage(P::Media);
        SettingsPage* media = model.findPage(P::Media);
        SettingsSection* video = media->getSections().at(1);
        QCOMPARE(video->getType(), SettingsSectionType::Video);
        SettingsItem* sizes = video->getItemsList().first();
        // The spies start after Media was activated, so a page change counted below can come only
        // from the later calls.
        QSignalSpy changed(&model, &SettingsModel::activePageChanged);
        QSignalSpy sectionActivated(video, &SettingsSection::activated);
        QSignalSpy itemActivated(sizes, &SettingsItem::activated);

        // Already active: no page change, yet the section and the item come into view.
        model.activatePage(P::Media, SettingsSectionType::Video, SettingsItemTextId::VideoSizes);

        QCOMPARE(changed.count(), 0);
        // The item's signal is delivered later, from the event loop. wait() succeeds only for a
        // signal emitted while it is waiting, so a direct emission inside activatePage() would
        // fail here. The section's count is read after the wait for the same reason.
        QVERIFY(itemActivated.wait(1000));
        QCOMPARE(sectionActivated.count(), 1);

        // A section on a page that is not there is not looked for elsewhere.
        QVERIFY(TestSupport::singleShotsFiredAfter([&model] {
            model.activatePage(P::Voicemail, SettingsSectionType::Video, SettingsItemTextId::VideoSizes);
        }));
        // Since activation arrives late, the count is read after singleShotsFiredAfter() has
        // returned. It still holds the 1 from the earlier request.
        QCOMPARE(sectionActivated.count(), 1);

        // Opened from elsewhere: the page changes and the section still comes into view.
        model.activatePage(P::Media, SettingsSectionType::Video, SettingsItemTextId::VideoSizes);
        // The first change was the request for the absent Voicemail page, which left no page
        // active, and the second is the return to Media.
        QCOMPARE(changed.count(), 2);
        QVERIFY(itemActivated.wait(1000));
        QCOMPARE(sectionActivated.count(), 2);
    }

    // With 134 configured the rows are General, Media and Advanced. Stepping does not wrap around:
    // beyond either end the result is Invalid. When the active type has no row, next gives General
    // and previous gives Invalid, and each of the two calls logs one failed assertion, hence 2.
    void stepping_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("failedAssertions");
        QTest::newRow("first") << int(P::General) << int(P::Media) << int(P::Invalid) << 0;
        QTest::newRow("middle") << int(P::Media) << int(P::Advanced) << int(P::General) << 0;
        QTest::newRow("last") << int(P::Advanced) << int(P::Invalid) << int(P::Media) << 0;
        QTest::newRow("none active") << int(P::Invalid) << int(P::General) << int(P::Invalid) << 2;
        QTest::newRow("active type not in the model") << int(P::Voicemail) << int(P::General) << int(P::Invalid) << 2;
    }

    void stepping()
    {
        QFETCH(int, active);
        QFETCH(int, next);
        QFETCH(int, previous);
        QFETCH(int, failedAssertions);
        const TestHandlers handlers(TestSupport::oneLabelEach);
        ModelSession session({134});
        SettingsModel model(nullptr, nullptr);
        model.configure(&session.session);
        // Skipping the call leaves the model as it is before any activation, which differs from
        // having been closed with Invalid.
        if (active != P::Invalid)
            model.activatePage(active);
        const LogWatch log;
        QCOMPARE(int(model.nextPageType()), next);
        QCOMPARE(int(model.prevPageType()), previous);
        QStringList expected;
        for (int i = 0; i < failedAssertions; ++i)
            expected << QStringLiteral("index != -1 failed");
        QCOMPARE(log.texts(4), expected);
    }

    // The model is never configured here, so it has no rows at all and both directions must give
    // Invalid.
    void steppingThroughAnEmptyModel()
    {
        SettingsModel model(nullptr, nullptr);
        QCOMPARE(model.nextPageType(), P::Invalid);
        QCOMPARE(model.prevPageType(), P::Invalid);
    }

    // activeChanges lists the page types announced by activePageChanged, with -1 standing for a
    // null page. Emptying an inactive page announces nothing, emptying the active Media page moves
    // to General, and emptying General while it is active leaves no page active.
    void emptiedPageLeavesTheList_data()
    {
        QTest::addColumn<int>("emptied");
        QTest::addColumn<int>("active");
        QTest::addColumn<QList<int>>("activeChanges");
        QTest::newRow("inactive page") << int(P::Media) << int(P::Advanced) << QList<int>();
        QTest::newRow("active page: General first") << int(P::Media) << int(P::Media) << QList<int>({P::General});
        QTest::newRow("General itself while active") << int(P::General) << int(P::General) << QList<int>({-1});
    }

    void emptiedPageLeavesTheList()
    {
        QFETCH(int, emptied);
        QFETCH(int, active);
        QFETCH(QList<int>, activeChanges);
        const TestHandlers handlers(TestSupport::oneLabelEach);
        ModelSession session({134});
        SettingsModel model(nullptr, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.configure(&session.session);
        model.activatePage(active);
        // QPointer turns null when the page is deleted, which lets the end of the test check that
        // the object is really gone.
        QPointer<SettingsPage> page = model.findPage(SettingsPageType::Value(emptied));
        // The row has to be noted now, as the page can no longer be found in the list after its
        // removal.
        const int row = pageTypes(model).indexOf(emptied);
        QList<int> changes;
        QStringList order;
        connect(&model, &SettingsModel::activePageChanged, this, [&](QObject* activePage) {
            auto* p = qobject_cast<SettingsPage*>(activePage);
            changes << (p ? int(p->getType()) : -1);
            order << "active";
        });
        // A failing QCOMPARE returns from the lambda, not from the test. "removed" is then not
        // recorded, and the check on order below fails too.
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex&, int first, int last) {
            QCOMPARE(first, row);
            QCOMPARE(last, row);
            order << "removed";
        });

        // The last item of the page's last sections goes (a server-side entry was deleted).
        for (SettingsSection* section : page->getSections())
            delete section->getItemsList().first();

        QCOMPARE(changes, activeChanges);
        QVERIFY(order.contains(QLatin1String("removed")));
        // When General takes over, the change must be announced before the row is removed, so that
        // listeners have moved to the new page while the old one is still listed. No order is
        // required when the page becomes null.
        if (!activeChanges.isEmpty() && activeChanges.first() != -1)
            QCOMPARE(order.first(), QStringLiteral("active"));
        QVERIFY(!pageTypes(model).contains(emptied));
        // Compared before the event loop runs again: if page were already null, a null active page
        // would compare equal to it.
        QVERIFY(model.getActivePage() != page);
        // The page object is deleted later than its row is removed, so the check keeps processing
        // events until the pointer is null.
        QTRY_VERIFY(page.isNull());
    }

    // What the preferences view binds to, read the way the view reads it.
    void qmlReadsTheTree()
    {
        // The URI and version 2.0 must match the import in the QML text below. Uncreatable
        // registration lets QML use the enumerators without being able to create the objects.
        const char* const uri = "Kelvandor";
        qmlRegisterUncreatableType<SettingsPageType>(uri, 2, 0, "SettingsPageType", QString());
        qmlRegisterUncreatableType<SettingsSectionType>(uri, 2, 0, "SettingsSectionType", QString());
        qmlRegisterUncreatableType<SettingsItemType>(uri, 2, 0, "SettingsItemType", QString());
        qmlRegisterUncreatableType<SettingsItemTextId>(uri, 2, 0, "SettingsItemTextId", QString());
        qmlRegisterUncreatableType<SettingsItem>(uri, 2, 0, "SettingsItem", QString());
        qmlRegisterUncreatableType<SettingsSection>(uri, 2, 0, "SettingsSection", QString());

        // The section type is not looked at, so each section gets a column holding one drop-down.
        // This gives the view a nested item to reach through childItems.
        const TestHandlers handlers([](TestPageHandler& handler, SettingsSection* section,
                                        Orq::Sessions::SessionManagerBase*, QObject* parent) {
            SettingsItem* column = handler.addItem(section, SettingsItemType::Column, SettingsItemTextId::None, parent);
            column->addChildItem(
                new SettingsItem(SettingsItemType::DropDown, &handler, SettingsItemTextId::VideoSizes, parent));
        });
        ModelSession session({110});
        SettingsModel model(nullptr, nullptr);
        model.configure(&session.session);

        // Engine, component and view are declared after the model and are destroyed before it, so
        // no binding outlives the object it reads.
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("settingsModel"), &model);
        QQmlComponent component(&engine);
        // onCompleted activates Media while create() is still running, so the properties can be
        // read right after it without an event loop. The bindings guard against a null page
        // because none is active when they are first evaluated. Reading 2 sections instead of the
        // fallback -1 proves that the change signal updated them.
        component.setData(
            "import QtQml 2.2\n"
            "import Kelvandor 2.0\n"
            "QtObject {\n"
            "    Component.onCompleted: settingsModel.activatePage(SettingsPageType.Media)\n"
            "    readonly property var page: settingsModel.activePage\n"
            "    readonly property string title: page ? page.title : ''\n"
            "    readonly property int sections: page ? page.sections.length : -1\n"
            "    readonly property string header: page ? page.sections[1].header : ''\n"
            "    readonly property var column: page ? page.sections[1].items[0] : null\n"
            "    readonly property bool isColumn: column ? column.type === SettingsItemType.Column : false\n"
            "    readonly property int children: column ? column.childItems.length : -1\n"
            "    readonly property bool childIsSizes: column\n"
            "        ? column.childItems[0].textId === SettingsItemTextId.VideoSizes : false\n"
            "    function next() { return settingsModel.nextPageType() }\n"
            "}\n",
            QUrl());
        QScopedPointer<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));

        QCOMPARE(model.activePageType(), int(P::Media));
        QCOMPARE(view->property("title").toString(), QStringLiteral("Media"));
        QCOMPARE(view->property("sections").toInt(), 2);
        QCOMPARE(view->property("header").toString(), QStringLiteral("Video"));
        QVERIFY(view->property("isColumn").toBool());
        QCOMPARE(view->property("children").toInt(), 1);
        QVERIFY(view->property("childIsSizes").toBool());
        QVariant next;
        // A function written in QML returns its result as a QVariant, so the return argument must
        // have that type even though the value is a number.
        QVERIFY(QMetaObject::invokeMethod(view.data(), "next", Q_RETURN_ARG(QVariant, next)));
        QCOMPARE(next.toInt(), int(P::Advanced));
    }

    // Advanced exists both before and after the rebuild, yet it is not activated again: the second
    // configure() announces a null page and getActivePage() returns null. Both spies start after
    // the first build and activation, so each count of 1 belongs to the second configure().
    void rebuildForgetsTheActivePage()
    {
        const TestHandlers handlers(TestSupport::oneLabelEach);
        ModelSession session({134});
        SettingsModel model(nullptr, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.configure(nullptr);
        model.activatePage(P::Advanced);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &SettingsModel::activePageChanged);

        model.configure(&session.session);

        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.getActivePage(), nullptr);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<QObject*>(), nullptr);
        // The type is kept until the next activation.
        QCOMPARE(model.activePageType(), int(P::Advanced));
    }
};

// The test class is defined in this .cpp file, so its moc output has to be included here, after
// the class definition.
SOFTPHONE_TEST_MAIN_GUI(TestSettingsModel)
#include "tst_settingsmodel.moc"
