// The Incoming Calls page's handler on a session of its own: which items the services and the
// configuration give, how each item follows its service on the server (busy, errors, values), and
// what the user's changes send.
#include "../../common/testmain.h"

#include "Utils/Settings/Items/call_forwarding_item.h"
#include "Utils/Settings/Items/morvessant_anywhere_location_item.h"
#include "Utils/Settings/Items/simultaneous_ring_detail_item.h"
#include "Utils/Settings/PageContentProviders/incomingcalls.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/MorvessantAnywhereController.h>
#include <Orq/Controllers/SimultaneousRingController.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::MorvessantAnywhereController;
using Orq::Controllers::QYRLocation;
using Orq::Controllers::QYRLocationList;
using Orq::Controllers::SimultaneousRingController;
using Orq::Services::CallSettingsObject;
using Utils::Settings::CallForwardingItem;
using Utils::Settings::IncomingCallsHandler;
using Utils::Settings::MorvessantAnywhereLocationItem;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;
using Utils::Settings::SimultaneousRingDetailItem;
using Id = Utils::Settings::SettingsItemTextId;
using ConfigValues = QHash<int, QVariant>;
using Ids = QList<int>;

// QFETCH reads each column's value out of a QVariant, so the hash type has to be known to the
// meta-type system. The alias is needed here: written out, the comma in QHash<int, QVariant> would
// split the macro's argument in two. The macro also has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(ConfigValues)

namespace {

// Serves twice: as the services a fixture provisions by default, and as the list answered() polls.
// A type added here is therefore both offered by the server and waited for.
const QList<int> KAllTypes{CallSettingsObject::DoNotDisturb, CallSettingsObject::AnonymousCallRejection,
    CallSettingsObject::CallForwardingAlways, CallSettingsObject::CallForwardingBusy,
    CallSettingsObject::CallForwardingNoAnswer, CallSettingsObject::CallForwardingNotReachable,
    CallSettingsObject::SimultaneousRing, CallSettingsObject::RemoteOffice, CallSettingsObject::CallWaiting,
    CallSettingsObject::MorvessantAnywhere};
// The order matters to forwardingGroupSwitch(), which keeps one spy per entry and picks them by
// position: 0 is CallForwardingAlways, 3 is CallForwardingNotReachable.
const QList<int> KForwardingTypes{CallSettingsObject::CallForwardingAlways, CallSettingsObject::CallForwardingBusy,
    CallSettingsObject::CallForwardingNoAnswer, CallSettingsObject::CallForwardingNotReachable};

// The default configuration of the fixture. It leaves WebPop out, so the expected lists built on
// it hold no web pop items. Answer confirmation is on because simultaneousRingRows() expects it on
// the listed numbers.
ConfigValues forwardingConfig()
{
    return {{Config::CallForwardingSettings1, true}, {Config::SimultaneousRingAnswerConfirmation, true}};
}

// The page's section built on a session whose server answers without delay (still from the event
// loop), once the server has reported the services.
struct IncomingPageFixture
{
    // Everything the server is to report is put in place first, then the section is configured,
    // and only then are the services requested. The handler thus sees the services arrive as it
    // would in a running session, and the tests start on a page that has come to rest.
    explicit IncomingPageFixture(const ConfigValues& values = forwardingConfig(), const QList<int>& types = KAllTypes,
        const QStringList& ringNumbers = {}, const QStringList& locations = {})
        : session(QStringLiteral("alice"))
        , section(SettingsSectionType::IncomingCalls, nullptr)
        , handler(nullptr)
    {
        config.setValues(values);
        session.setConfiguration(&config);
        // The types have to be set before provisionServices(), and the delay before the first
        // request, so that no answer is held back by a default delay.
        server()->setProvisionedTypes(types);
        server()->setResponseDelay(0);
        server()->provisionServices();
        ring()->setResponseDelay(0);
        anywhere()->setResponseDelay(0);
        // Numbers and locations go in before the section exists, so they play the part of data
        // already on the server and not of changes made on the page.
        for (const QString& number : ringNumbers)
            ring()->addNumber(number);
        for (const QString& number : locations)
            anywhere()->addLocation(number, QString(), false);
        // The handler must be attached before the services are requested, otherwise it could miss
        // the report that makes it build its items.
        section.configure(&handler, &session);
        // The spy is connected before the request, so the signal cannot slip by between the two.
        // The wait runs the event loop, which the server needs to deliver its answer at all, even
        // with a delay of 0.
        QSignalSpy ready(server(), &Orq::Services::CallSettingsHandler::servicesReady);
        server()->requestServices();
        ready.wait();
        settle();
    }

    Orq::Services::CallSettingsHandler* server() { return session.getCallSettingsHandler(); }
    CallSettingsObject* service(int type) { return server()->getCallSettingsObject(type); }
    SimultaneousRingController* ring() { return SimultaneousRingController::ofSession(&session); }
    MorvessantAnywhereController* anywhere() { return MorvessantAnywhereController::ofSession(&session); }

    // Whether the server has answered every request sent to it.
    bool answered()
    {
        // A service that was not provisioned has no object and counts as answered, so a fixture
        // with only some of the types, or none, does not wait for the rest. The two controllers
        // below are treated the same way when they are null.
        for (int type : KAllTypes) {
            if (CallSettingsObject* object = service(type); object && !object->getDone())
                return false;
        }
        return (!ring() || ring()->isDone()) && (!anywhere() || anywhere()->isDone());
    }

    // Lets every answer of the server and every update queued after it arrive: the server has no
    // request left open, and the updates its answers queued, a few calls deep, have run.
    bool settle()
    {
        // One run of the event loop may itself queue further updates, so several passes are made.
        // A chain of updates that grows deeper than this needs a higher number here.
        const int KQueuedDepth = 5;
        // Returns at once when nothing is open, and otherwise runs the event loop until the
        // condition holds or the default timeout of five seconds passes. The result tells only
        // whether the requests ended in time; the passes below run in either case.
        const bool done = QTest::qWaitFor([this] { return answered(); });
        for (int step = 0; step < KQueuedDepth; ++step)
            QCoreApplication::processEvents();
        return done;
    }

    // Walks the tree depth first, a parent before its children, and appends to the caller's list.
    // Matches therefore come out in page order, which is what lets the tests speak of the first
    // and the last row.
    static void collect(const QList<SettingsItem*>& items, Id::Value id, QList<SettingsItem*>& found)
    {
        for (SettingsItem* item : items) {
            if (item->getTextId() == id)
                found << item;
            collect(item->childItemList(), id, found);
        }
    }

    // Searches the tree afresh on each call, so the result shows the page as it is now. Tests call
    // it again after a change instead of keeping an old list.
    QList<SettingsItem*> items(Id::Value id) const
    {
        QList<SettingsItem*> found;
        collect(section.getItemsList(), id, found);
        return found;
    }

    // The first match in page order, or null when the page has no such item, since value(0) on an
    // empty list gives a default value instead of asserting.
    SettingsItem* item(Id::Value id) const { return items(id).value(0); }

    // Some blocks are wrapped in an item without a text of its own. Such an item is named by its
    // first child, so a wrapper whose first child is SimultaneousRing is listed as
    // SimultaneousRing. A wrapper without children stays Id::None and would show up in the
    // comparison.
    Ids topLevelIds() const
    {
        Ids ids;
        for (SettingsItem* top : section.getItemsList())
            ids << (top->getTextId() == Id::None && !top->childItemList().isEmpty()
                    ? top->childItemList().first()->getTextId()
                    : top->getTextId());
        return ids;
    }

    // Includes the entry row, which comes last while there is room: nine numbers give ten rows,
    // and no number gives one.
    QList<SimultaneousRingDetailItem*> ringRows() const
    {
        QList<SimultaneousRingDetailItem*> rows;
        for (SettingsItem* item : items(Id::SimultaneousRingDetail))
            rows << qobject_cast<SimultaneousRingDetailItem*>(item);
        return rows;
    }

    // Items with this text id but of another class are left out, so callers can use each pointer
    // without a null check. The entry row is among the rows.
    QList<MorvessantAnywhereLocationItem*> locationRows() const
    {
        QList<MorvessantAnywhereLocationItem*> rows;
        for (SettingsItem* item : items(Id::MorvessantAnywhereLocation)) {
            if (auto* row = qobject_cast<MorvessantAnywhereLocationItem*>(item))
                rows << row;
        }
        return rows;
    }

    // The entry row is told from the rows of existing locations by not being expandable. Its
    // number would not do, because a test may just have typed one into it. Null when no such row
    // is shown.
    MorvessantAnywhereLocationItem* entryRow() const
    {
        for (MorvessantAnywhereLocationItem* row : locationRows()) {
            if (!row->getAllowExpansion())
                return row;
        }
        return nullptr;
    }

    QList<QYRLocation*> locations() { return qobject_cast<QYRLocationList*>(anywhere()->getLocations())->getList(); }

    // Looks in the controller's list, not in the page's rows, so it shows what was really saved.
    // The number must match exactly. Null means there is no such location, and the tests poll for
    // that to see an addition or a removal take effect.
    QYRLocation* location(const QString& number)
    {
        for (QYRLocation* location : locations()) {
            if (location->getPhoneNumber() == number)
                return location;
        }
        return nullptr;
    }

    // The order of the members is part of the design. They are destroyed from the last to the
    // first, so the handler and the section go before the session they were configured with, and
    // the session goes before the configuration it was given by pointer.
    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session;
    SettingsSection section;
    IncomingCallsHandler handler;
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. Each test builds its own fixture, so services, numbers and locations do
// not carry over. The settings folder is shared by the whole run, so a stored web pop address
// outlives the test that wrote it.
class TestIncomingCallsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // VekErrorInfo travels as a signal argument. Queued delivery has to copy it by its
        // meta-type, which works only once the type is registered.
        qRegisterMetaType<Orq::Vek::VekErrorInfo>();
        QVERIFY(m_UserFolder.isValid());
        // Sends the user settings to a temporary folder before a session is created, so the web
        // pop tests neither read nor overwrite the settings of whoever runs them.
        Orq::Settings::setPath(Orq::Settings::UserSettings, m_UserFolder.path());
    }

    // One item per service the subscriber has, in the page's order; the forwarding group only when
    // the configuration offers it and a forwarding service exists.
    void itemsFollowServicesAndConfiguration_data()
    {
        QTest::addColumn<ConfigValues>("config");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<Ids>("expected");

        // The expected order is the page's, not that of KAllTypes: the four forwarding services
        // become one CallForwarding entry, placed after AnonymousCallRejection.
        const Ids all{Id::DoNotDisturb, Id::AnonymousCallRejection, Id::CallForwarding, Id::SimultaneousRing,
            Id::RemoteOffice, Id::CallWaiting, Id::MorvessantAnywhere};
        QTest::newRow("every service") << forwardingConfig() << KAllTypes << all;
        QList<int> withoutDnd = KAllTypes;
        withoutDnd.removeOne(CallSettingsObject::DoNotDisturb);
        // DoNotDisturb is the first expected id, so mid(1) is the full list without it.
        QTest::newRow("no do not disturb") << forwardingConfig() << withoutDnd << all.mid(1);
        // Each flag is given alone, which shows that one of them is enough to offer the group and
        // that none depends on another.
        for (int flag : {209, 210, 211})
            QTest::addRow("forwarding offered by %d", flag) << ConfigValues{{flag, true}} << KAllTypes << all;
        Ids noForwarding = all;
        noForwarding.removeOne(Id::CallForwarding);
        QTest::newRow("forwarding not offered") << ConfigValues() << KAllTypes << noForwarding;
        QList<int> noForwardingServices = KAllTypes;
        for (int type : KForwardingTypes)
            noForwardingServices.removeOne(type);
        QTest::newRow("no forwarding service") << forwardingConfig() << noForwardingServices << noForwarding;
        // The web pop switch depends on the configuration and not on a service, and it comes after
        // the service items.
        QTest::newRow("web pop") << ConfigValues{{Config::WebPop, true}} << QList<int>{CallSettingsObject::CallWaiting}
                                 << Ids{Id::CallWaiting, Id::WebpopSwitch};
    }

    void itemsFollowServicesAndConfiguration()
    {
        QFETCH(ConfigValues, config);
        QFETCH(QList<int>, types);
        QFETCH(Ids, expected);
        IncomingPageFixture f(config, types);
        // Compares contents and order, so an item in the wrong place fails just as a missing one
        // does.
        QCOMPARE(f.topLevelIds(), expected);
    }

    // A service switch starts off, is busy while the server works and follows what it reports.
    void serviceSwitchFollowsTheServer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("textId");
        QTest::newRow("do not disturb") << int(CallSettingsObject::DoNotDisturb) << int(Id::DoNotDisturb);
        QTest::newRow("anonymous rejection")
            << int(CallSettingsObject::AnonymousCallRejection) << int(Id::AnonymousCallRejection);
        QTest::newRow("call waiting") << int(CallSettingsObject::CallWaiting) << int(Id::CallWaiting);
        QTest::newRow("remote office") << int(CallSettingsObject::RemoteOffice) << int(Id::RemoteOffice);
    }

    void serviceSwitchFollowsTheServer()
    {
        QFETCH(int, type);
        QFETCH(int, textId);
        IncomingPageFixture f;
        SettingsItem* toggle = f.item(Id::Value(textId));
        QVERIFY(toggle);
        QVERIFY(!toggle->isOn());

        // The service object takes the new state at once, while the item stays busy until the
        // server has answered. That is why the next two checks are made without waiting and only
        // the end of the busy state is polled for.
        toggle->setOn(true);
        QVERIFY(f.service(type)->getActive());
        QVERIFY(toggle->isWaiting());
        QTRY_VERIFY(!toggle->isWaiting());

        // Changed elsewhere: the page's fetch brings it.
        f.service(type)->setActive(false);
        // The item reads the service object directly, so it is off before an answer has come.
        QVERIFY(!toggle->isOn());
        f.handler.activate(true);
        QVERIFY(toggle->isWaiting());
        QTRY_VERIFY(!toggle->isWaiting());
    }

    // The text under an item that failed: the server's text and code, or the program's own text of
    // the error's kind.
    void errorTexts_data()
    {
        // The kind is a plain number here and is cast to the callback's error type where the
        // signal is emitted.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("server error") << 5 << "Number refused\nError Code: 4010";
        QTest::newRow("authentication") << 2 << "Authentication failed";
        QTest::newRow("network") << 3 << "Network error";
        // An error of this kind still sets the error id on the block; only the text stays empty.
        QTest::newRow("kind without a text") << 7 << "";
    }

    void errorTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        IncomingPageFixture f(forwardingConfig(), KAllTypes, {QStringLiteral("+15550177")});
        // Errors of simultaneous ring are shown on the block around the switch, not on the switch
        // itself, hence the parent.
        auto* column = qobject_cast<SettingsItem*>(f.item(Id::SimultaneousRing)->parent());
        QVERIFY(column);
        // Emitting the controller's signal by hand reaches kinds of error that a refused number
        // would not produce. The checks that follow do not wait, so the handler has to react
        // within the emit.
        emit f.ring()->operationFailed(
            Orq::Vek::VekCallback::Error(kind), Orq::Vek::VekErrorInfo{QStringLiteral("Number refused"), 4010});
        QCOMPARE(column->getErrorTextId(), Id::SimultaneousRingError);
        QCOMPARE(column->getErrorText(false), expected);
        f.ring()->fetchServiceStatus();
        QTRY_COMPARE(column->getErrorTextId(), Id::NoError);
    }

    // A forward-to number the server refuses shows its error under that forwarding, which keeps
    // its number; a good one clears it.
    void refusedForwardingNumber()
    {
        IncomingPageFixture f;
        auto* always = qobject_cast<CallForwardingItem*>(f.item(Id::CallForwardingAlways));
        QVERIFY(always);
        // Kept to show that a refused number is dropped and the item goes back to what it had,
        // whatever that was.
        const QString before = always->getForwardToPhoneNumber();
        always->setForwardToPhoneNumber(QStringLiteral("12ab"));
        QVERIFY(always->isWaiting());
        QTRY_COMPARE(always->getErrorTextId(), Id::CallForwardingAlwaysError);
        // Only the end is compared, because the server's own wording comes before the code.
        QVERIFY(always->getErrorText(false).endsWith(QStringLiteral("\nError Code: 4010")));
        QCOMPARE(always->getForwardToPhoneNumber(), before);
        QVERIFY(always->getUseErrorResetLink());
        // The other kinds are untouched.
        QCOMPARE(f.item(Id::CallForwardingWhenBusy)->getErrorTextId(), Id::NoError);

        always->setForwardToPhoneNumber(QStringLiteral("+1 555 0123"));
        QTRY_COMPARE(always->getErrorTextId(), Id::NoError);
        // The number is kept as typed, spaces included.
        QCOMPARE(always->getForwardToPhoneNumber(), QStringLiteral("+1 555 0123"));
    }

    // The ring selector shows for the kinds that count rings; a ring count is sent as a number.
    void ringsOfForwarding()
    {
        IncomingPageFixture f;
        auto* noAnswer = qobject_cast<CallForwardingItem*>(f.item(Id::CallForwardingWhenUnaswered));
        auto* busy = qobject_cast<CallForwardingItem*>(f.item(Id::CallForwardingWhenBusy));
        QVERIFY(noAnswer && busy);
        QVERIFY(noAnswer->getUseNumberOfRings());
        QVERIFY(!busy->getUseNumberOfRings());
        QSignalSpy shown(noAnswer, &CallForwardingItem::numberOfRingsChanged);
        // The item takes and reports the count as text, while the service holds a number: "5" goes
        // in, 5 is stored, and "5" comes back in the signal.
        noAnswer->setNumberOfRings(QStringLiteral("5"));
        QTRY_COMPARE(f.service(CallSettingsObject::CallForwardingNoAnswer)->getNumberOfRings(), 5);
        QCOMPARE(shown.last().first().toString(), QStringLiteral("5"));
    }

    // Closing the group switches every forwarding off; opening it asks for each kind's content;
    // a forwarding switched on elsewhere opens the group without a request.
    void forwardingGroupSwitch()
    {
        IncomingPageFixture f;
        SettingsItem* group = f.item(Id::CallForwarding);
        QVERIFY(group && !group->isOn());
        // One child for each entry of KForwardingTypes.
        QCOMPARE(group->childItemList().size(), 4);

        // A spy cannot be copied, so the list holds pointers. doneChanged serves as the sign of a
        // request: it fires with false when a service starts waiting for the server.
        QList<QSignalSpy*> requests;
        for (int type : KForwardingTypes)
            requests << new QSignalSpy(f.service(type), &CallSettingsObject::doneChanged);
        f.service(CallSettingsObject::CallForwardingNoAnswer)->setActive(true);
        f.service(CallSettingsObject::CallForwardingBusy)->setActive(true);
        QTRY_VERIFY(group->isOn());
        // Without this a late request could arrive after the counts below were read, and the test
        // would pass by being too early.
        QVERIFY(f.settle());
        // Only the two changes went to the server.
        QCOMPARE(requests.at(0)->count(), 0);
        QCOMPARE(requests.at(3)->count(), 0);

        group->setOn(false);
        for (int type : KForwardingTypes)
            QVERIFY2(!f.service(type)->getActive(), qPrintable(QString::number(type)));
        QTRY_VERIFY(f.service(CallSettingsObject::CallForwardingAlways)->getDone());
        // CallForwardingAlways was never on, yet a request went out for it: closing the group
        // sends the off state for this kind too.
        QVERIFY(requests.at(0)->count() > 0);
        QVERIFY(!group->isOn());

        // Cleared so that the first signal recorded from here on belongs to the opening of the
        // group and not to the closing before it.
        for (QSignalSpy* spy : requests)
            spy->clear();
        group->setOn(true);
        // Each kind is asked for: it waits for the server's answer.
        for (QSignalSpy* spy : requests)
            QVERIFY(!spy->isEmpty() && !spy->first().first().toBool());
        qDeleteAll(requests);
    }

    // "Reset" under a failed forwarding asks the server again, which clears the error.
    void resetLinkFetchesAgain()
    {
        IncomingPageFixture f;
        SettingsItem* busy = f.item(Id::CallForwardingWhenBusy);
        qobject_cast<CallForwardingItem*>(busy)->setForwardToPhoneNumber(QStringLiteral("nope"));
        QTRY_COMPARE(busy->getErrorTextId(), Id::CallForwardingWhenBusyError);
        // Stands for the user's click on the link. The item turns busy within the emit, and the
        // error goes only once the answer has come.
        emit busy->errorResetLinkClicked();
        QVERIFY(busy->isWaiting());
        QTRY_COMPARE(busy->getErrorTextId(), Id::NoError);
    }

    // Up to ten numbers are listed with an entry row after them while there is room; a number
    // left empty is not listed.
    void simultaneousRingRows_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("entryRow");
        // Gives +15550100 to +15550108.
        QStringList nine;
        for (int i = 0; i < 9; ++i)
            nine << QStringLiteral("+1555010%1").arg(i);
        // The row count includes the entry row: 0 + 1 = 1 and 9 + 1 = 10, while ten numbers fill
        // the list and leave no entry row. An empty tenth number takes no place, so the last case
        // is again 9 + 1.
        QTest::newRow("none") << QStringList() << 1 << true;
        QTest::newRow("nine") << nine << 10 << true;
        QTest::newRow("ten") << (nine + QStringList{QStringLiteral("+15550199")}) << 10 << false;
        QTest::newRow("nine and an empty one") << (nine + QStringList{QString()}) << 10 << true;
    }

    void simultaneousRingRows()
    {
        QFETCH(QStringList, numbers);
        QFETCH(int, rows);
        QFETCH(bool, entryRow);
        IncomingPageFixture f(forwardingConfig(), KAllTypes, numbers);
        const QList<SimultaneousRingDetailItem*> shown = f.ringRows();
        QCOMPARE(shown.size(), rows);
        // The last row is the entry row exactly when its number is empty.
        QCOMPARE(shown.last()->getPhoneNumber().isEmpty(), entryRow);
        // Answer confirmation is offered on listed numbers only.
        QCOMPARE(shown.last()->getShowAnswerConfirmation(), !entryRow);
    }

    void simultaneousRingAnswerConfirmationFollowsConfiguration()
    {
        // Leaves out SimultaneousRingAnswerConfirmation, so even a row with a number does not
        // offer it.
        IncomingPageFixture f(
            ConfigValues{{Config::CallForwardingSettings1, true}}, KAllTypes, {QStringLiteral("+15550177")});
        QVERIFY(!f.ringRows().first()->getShowAnswerConfirmation());
    }

    // The switch sends nothing without a number to ring; a number typed while it is off is added
    // and the service stays off.
    void simultaneousRingSwitchAndEntryRow()
    {
        IncomingPageFixture f;
        SettingsItem* toggle = f.item(Id::SimultaneousRing);
        // Counts changes of the controller's state, so it also catches a switch that went on and
        // straight back off, which a check of getActive() at the end would miss.
        QSignalSpy sent(f.ring(), &SimultaneousRingController::activeChanged);
        toggle->setOn(true);
        QVERIFY(!f.ring()->getActive());
        toggle->setOn(false);
        QCOMPARE(sent.count(), 0);

        f.ringRows().last()->setPhoneNumber(QStringLiteral("+15550188"));
        // The new number and a fresh entry row after it.
        QTRY_COMPARE(f.ringRows().size(), 2);
        QCOMPARE(f.ringRows().first()->getPhoneNumber(), QStringLiteral("+15550188"));
        QVERIFY(!f.ring()->getActive());

        toggle->setOn(true);
        QVERIFY(f.ring()->getActive());
        QTRY_VERIFY(f.ring()->isDone());
        // A number the server refuses: the error on the block, no number added, and an empty entry
        // row to try again with.
        f.ringRows().last()->setPhoneNumber(QStringLiteral("ring me"));
        auto* column = qobject_cast<SettingsItem*>(f.item(Id::SimultaneousRing)->parent());
        QTRY_COMPARE(column->getErrorTextId(), Id::SimultaneousRingError);
        QVERIFY(column->getErrorText(false).contains(QStringLiteral("ring me")));
        // Still +15550188 and the entry row; the refused text has not become a row.
        QCOMPARE(f.ringRows().size(), 2);
        QCOMPARE(f.ringRows().last()->getPhoneNumber(), QString());
        f.ringRows().last()->setPhoneNumber(QStringLiteral("+15550189"));
        QTRY_COMPARE(f.ringRows().size(), 3);
        // New numbers go after the existing ones, so the second sits at index 1, before the entry
        // row.
        QCOMPARE(f.ringRows().at(1)->getPhoneNumber(), QStringLiteral("+15550189"));
        QCOMPARE(column->getErrorTextId(), Id::NoError);
    }

    // A reported change of the services builds the blocks anew instead of a second copy.
    void servicesReportedTwice()
    {
        IncomingPageFixture f(
            forwardingConfig(), KAllTypes, {QStringLiteral("+15550177")}, {QStringLiteral("+15550142")});
        QSignalSpy ready(f.server(), &Orq::Services::CallSettingsHandler::servicesReady);
        f.server()->requestServices();
        QVERIFY(ready.wait());
        QVERIFY(f.settle());
        QCOMPARE(f.items(Id::SimultaneousRing).size(), 1);
        QCOMPARE(f.items(Id::MorvessantAnywhere).size(), 1);
        // One number or location plus its entry row. Had the second report added another copy of
        // the blocks, there would be four.
        QCOMPARE(f.ringRows().size(), 2);
        QCOMPARE(f.locationRows().size(), 2);
    }

    void anywhereLocationAddedFromTheEntryRow()
    {
        IncomingPageFixture f;
        MorvessantAnywhereLocationItem* entry = f.entryRow();
        QVERIFY(entry);
        entry->setPhoneNumber(QStringLiteral("+15550166"));
        QTRY_VERIFY(f.location(QStringLiteral("+15550166")));
        // A location typed into the entry row starts switched off.
        QVERIFY(!f.location(QStringLiteral("+15550166"))->getActive());
        QTRY_COMPARE(f.locationRows().size(), 2);
        QCOMPARE(f.entryRow()->getPhoneNumber(), QString());

        // Refused while the entry row holds the number: the error is the row's; emptying it clears it.
        entry->setPhoneNumber(QStringLiteral("+15550166"));
        QTRY_COMPARE(entry->getErrorTextId(), Id::MorvessantAnywhereError);
        QVERIFY(entry->getErrorText(false).contains(QStringLiteral("exists already")));
        entry->setPhoneNumber(QString());
        // Checked without waiting: emptying the field clears the error by itself, with no answer
        // from the server needed.
        QCOMPARE(entry->getErrorTextId(), Id::NoError);
    }

    // A changed number is a new location with the row's values, and the old one goes; an emptied
    // number removes the location.
    void anywhereLocationEdited()
    {
        IncomingPageFixture f(forwardingConfig(), KAllTypes, {}, {QStringLiteral("+15550142")});
        MorvessantAnywhereLocationItem* row = f.locationRows().first();
        QCOMPARE(row->getPhoneNumber(), QStringLiteral("+15550142"));
        row->setDescription(QStringLiteral("Mobile"));
        row->setCallControl(true);
        QTRY_COMPARE(f.location(QStringLiteral("+15550142"))->getDescription(), QStringLiteral("Mobile"));

        // The row is looked up anew after each change, so the test does not rely on a row object
        // outliving an update of the list.
        f.locationRows().first()->setPhoneNumber(QStringLiteral("+15550143"));
        QTRY_VERIFY(!f.location(QStringLiteral("+15550142")));
        QTRY_VERIFY(f.location(QStringLiteral("+15550143")));
        QYRLocation* moved = f.location(QStringLiteral("+15550143"));
        // The location can exist before its other values have arrived, so the description is
        // polled for.
        QTRY_COMPARE(moved->getDescription(), QStringLiteral("Mobile"));
        QVERIFY(moved->getMorvessantCallControl());
        // The edit replaced the location; the old one is not left beside it.
        QCOMPARE(f.locations().size(), 1);
        QTRY_COMPARE(f.locationRows().size(), 2);
        QCOMPARE(f.locationRows().first()->getLocationDescription(), QStringLiteral("Mobile"));

        f.locationRows().first()->setPhoneNumber(QString());
        QTRY_COMPARE(f.locations().size(), 0);
        // Only the entry row is left.
        QTRY_COMPARE(f.locationRows().size(), 1);
    }

    // The switch opens by itself for an active location; closing it saves every location off.
    void anywhereSwitch()
    {
        IncomingPageFixture f(
            forwardingConfig(), KAllTypes, {}, {QStringLiteral("+15550142"), QStringLiteral("+15550143")});
        SettingsItem* toggle = f.item(Id::MorvessantAnywhere);
        QVERIFY(!toggle->isOn());
        // Changed on the location itself, as if from elsewhere, and the switch follows at once.
        // The second location is switched on too, so that closing has more than one to save.
        f.locations().first()->setActive(true);
        QVERIFY(toggle->isOn());
        f.locations().last()->setActive(true);
        QTRY_VERIFY(f.locationRows().first()->getActive());

        toggle->setOn(false);
        QTRY_VERIFY(f.anywhere()->isDone());
        for (QYRLocation* location : f.locations())
            QVERIFY(!location->getActive());
        QVERIFY(!toggle->isOn());
    }

    void webpopAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("error");
        QTest::newRow("trimmed") << "  https://crm.example.com/pop  "
                                 << "https://crm.example.com/pop" << false;
        // The address is stored trimmed even when it is invalid, and the error is shown as well.
        QTest::newRow("invalid, stored anyway") << " not a url "
                                                << "not a url" << true;
        QTest::newRow("cleared") << ""
                                 << "" << false;
    }

    void webpopAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, error);
        // WebPop brings the items and WebPopAddressEditable enables the address field. No service
        // is provisioned, so the page holds web pop alone.
        IncomingPageFixture f(ConfigValues{{Config::WebPop, true}, {Config::WebPopAddressEditable, true}}, {});
        SettingsItem* field = f.item(Id::WebpopURL);
        QVERIFY(field && field->isEnabled());
        // Puts a bad address in first, so that each row is a real change. For the "cleared" row it
        // also means there is a text to remove and an error that has to go.
        field->setValue(QStringLiteral("ftp:bad"));
        field->setValue(typed);
        // Opens the user's store separately from the page, which proves the address was written
        // and is not merely held by the field.
        Orq::Settings store(Orq::Settings::UserSettings, f.session.userLocalData());
        QCOMPARE(store.value(QStringLiteral("webpop/url")).toString(), stored);
        QCOMPARE(field->getValue(false), stored);
        // The error belongs to the switch, not to the address field.
        QCOMPARE(f.item(Id::WebpopSwitch)->getErrorTextId(), error ? Id::WebpopError : Id::NoError);
    }

    void webpopAddressNotEditable()
    {
        IncomingPageFixture f(ConfigValues{{Config::WebPop, true}}, {});
        Orq::Settings(Orq::Settings::UserSettings, f.session.userLocalData())
            .setValue(QStringLiteral("webpop/url"), QStringLiteral("https://crm.example.com"));
        SettingsItem* field = f.item(Id::WebpopURL);
        QVERIFY(!field->isEnabled());
        // The field stays empty although an address is stored: without WebPopAddressEditable the
        // page does not show it.
        QCOMPARE(field->getValue(false), QString());
    }

    void unservedTextIsRefused()
    {
        IncomingPageFixture f;
        // Calls the handler directly, past the item. DoNotDisturb has no text to set, so the
        // handler has to answer false.
        QVERIFY(!f.handler.setText(*f.item(Id::DoNotDisturb), QStringLiteral("x")));
    }

private:
    // Belongs to the test object, so the folder exists before initTestCase() and is removed with
    // its contents after the last test.
    QTemporaryDir m_UserFolder;
};

// The include below is needed because the Q_OBJECT class is declared in a .cpp file: its
// meta-object code has to be compiled in this same file.
SOFTPHONE_TEST_MAIN_GUI(TestIncomingCallsPage)
#include "tst_incomingcallspage.moc"
