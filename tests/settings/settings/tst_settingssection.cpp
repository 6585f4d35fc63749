/*
 * Checks a single SettingsSection without a page around it: its header, its list of items, its
 * visibility, filling by a handler, and delayed activation. The item tests add, delete or refill
 * items and watch itemsChanged together with the resulting list. FilledSection supplies a nested
 * tree for the tests of refilling and activation. Activation is asynchronous in two stages, first
 * a timer for the section and then a queued call for the item, so that test has to run the event
 * loop before it counts signals.
 */
#include "testmain.h"

#include "eventturns.h"
#include "logwatch.h"
#include "testhandlers.h"

#include <Orq/Sessions/SessionManagerBase.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QSharedPointer>
#include <QSignalSpy>

using namespace Utils::Settings;
using TestSupport::LogWatch;
using TestSupport::TestPageHandler;

namespace {

// A section filled as a handler would fill it:
//   CallWaiting
//   Column (None)
//     RemoteOffice
//       RemoteOfficeNumber
//   HideNumber
struct FilledSection
{
    // Only callWaiting, column and hideNumber go through addItem and so become items of the
    // section. The other two hang below the column through addChildItem, yet all five have the
    // section as their QObject parent.
    FilledSection()
        : handler(nullptr)
        , section(SettingsSectionType::IncomingCalls, nullptr)
    {
        callWaiting = handler.addItem(&section, SettingsItemType::Switch, SettingsItemTextId::CallWaiting, &section);
        column = handler.addItem(&section, SettingsItemType::Column, SettingsItemTextId::None, &section);
        remoteOffice = new SettingsItem(
            SettingsItemType::SwitchWithColumn, &handler, SettingsItemTextId::RemoteOffice, &section);
        column->addChildItem(remoteOffice);
        number = new SettingsItem(
            SettingsItemType::InputField, &handler, SettingsItemTextId::RemoteOfficeNumber, &section);
        remoteOffice->addChildItem(number);
        hideNumber = handler.addItem(&section, SettingsItemType::Switch, SettingsItemTextId::HideNumber, &section);
    }

    // Declared before the section so that it is destroyed after it: the items belong to the
    // section and were created with this handler's address.
    TestPageHandler handler;
    SettingsSection section;
    // Plain pointers to items owned by the section. They dangle once the section is configured
    // again, so a test that does this must take QPointers first.
    SettingsItem* callWaiting;
    SettingsItem* column;
    SettingsItem* remoteOffice;
    SettingsItem* number;
    SettingsItem* hideNumber;
};

} // namespace

// Qt Test runs each private slot separately, with rows from the matching _data slot. Sections are
// created without a parent on the stack, and items are given the section as parent, so they go
// with it.
class TestSettingsSection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TestSupport::startLog()); }

    void header_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("header");
        // Four types have an empty header on purpose. They are listed with the others so that the
        // test can demand that no assertion fails for them.
        const QList<QPair<int, QString>> headers = {
            {SettingsSectionType::Language, "Language"},
            {SettingsSectionType::Login, "Login"},
            {SettingsSectionType::Notifications, "Notifications"},
            {SettingsSectionType::DeviceID, "Device ID"},
            {SettingsSectionType::Accessibility, "Accessibility"},
            {SettingsSectionType::Audio, "Audio"},
            {SettingsSectionType::Video, "Video"},
            {SettingsSectionType::TestCall, ""},
            {SettingsSectionType::IncomingCalls, ""},
            {SettingsSectionType::OutgoingCalls, ""},
            {SettingsSectionType::Voicemail, ""},
            {SettingsSectionType::Hub, "Hub"},
            {SettingsSectionType::TeamTelephony, "Team Telephony"},
            {SettingsSectionType::PresenceRules, "Availability Rules"},
            {SettingsSectionType::Queues, "Queues"},
            {SettingsSectionType::ContactsAndCalendars, "Contacts & Calendars"},
            {SettingsSectionType::ExtensionSettings, "Extension Settings"},
            {SettingsSectionType::ManageExtensions, "Manage Extensions"},
            {SettingsSectionType::Troubleshoot, "Troubleshooting"},
            {SettingsSectionType::Proxy, "Proxy"},
            {SettingsSectionType::Credentials, "Credentials"},
            {SettingsSectionType::Cookies, "Cookies"},
        };
        // Rows are named after the enum key, so a failure shows which section type it concerns.
        for (const auto& entry : headers)
            QTest::newRow(qPrintable(valueKey<SettingsSectionType::Value>(entry.first))) << entry.first << entry.second;
    }

    void header()
    {
        QFETCH(int, type);
        QFETCH(QString, header);
        SettingsSection section(SettingsSectionType::Value(type), nullptr);
        const LogWatch log;
        QCOMPARE(section.property("header").toString(), header);
        // This is what separates an intentionally empty header from that of an unknown type, which
        // is empty too but logs a failed assertion.
        QCOMPARE(log.texts(4), QStringList());
    }

    void headerOfAnUnknownTypeIsEmpty_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("Invalid") << int(SettingsSectionType::Invalid);
        // One more than the highest section type: the table above has 22 entries.
        QTest::newRow("past the last") << 22;
    }

    void headerOfAnUnknownTypeIsEmpty()
    {
        QFETCH(int, type);
        SettingsSection section(SettingsSectionType::Value(type), nullptr);
        // Created after the section, so the single record expected below belongs to getHeader.
        const LogWatch log;
        QCOMPARE(section.getHeader(), QString());
        QCOMPARE(log.texts(4), QStringList({"false failed. Returning from failed assertion with return value"}));
    }

    void languageChangeReReadsTheHeader()
    {
        SettingsSection section(SettingsSectionType::PresenceRules, nullptr);
        QSignalSpy spy(&section, &SettingsSection::headerChanged);
        QEvent event(QEvent::LanguageChange);
        // Delivered synchronously, so no event loop is needed. The signal must carry the header
        // text itself, which for PresenceRules reads "Availability Rules".
        QCoreApplication::sendEvent(&section, &event);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QStringLiteral("Availability Rules"));
    }

    void itemsAreTrackedNotDuplicated()
    {
        SettingsSection section(SettingsSectionType::Audio, nullptr);
        QSignalSpy changed(&section, &SettingsSection::itemsChanged);
        auto* first
            = new SettingsItem(SettingsItemType::DropDown, nullptr, SettingsItemTextId::OutputDevices, &section);
        auto* second
            = new SettingsItem(SettingsItemType::DropDown, nullptr, SettingsItemTextId::InputDevices, &section);
        section.addItem(first);
        section.addItem(second);
        QCOMPARE(changed.count(), 2);

        const LogWatch log;
        // Adding an item twice is refused with a failed assertion: no signal, and the order stays
        // as it was. Otherwise one deletion would have to remove two entries.
        section.addItem(first);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(section.getItemsList(), QList<SettingsItem*>({first, second}));
        QCOMPARE(log.texts(4), QStringList({"!m_Items.contains(item) failed. Returning from failed assertion"}));

        // The view QML gets of the same list. Its count and at are function pointers that take the
        // property itself as an argument.
        QQmlListProperty<SettingsItem> items = section.getItems();
        QCOMPARE(items.count(&items), 2);
        QCOMPARE(items.at(&items, 1), second);
        // With two items the valid indexes are 0 and 1. Index 2 must give null and not read past
        // the end.
        QCOMPARE(items.at(&items, 2), nullptr);

        // A handler that deletes an item (a server-side entry that went) shrinks the list at once.
        delete first;
        // The count goes from 2 to 3 although nobody called the section: it notices the
        // destruction itself, so a handler may simply delete an item.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(section.getItemsList(), QList<SettingsItem*>({second}));
    }

    void visibility()
    {
        SettingsSection section(SettingsSectionType::Queues, nullptr);
        QSignalSpy spy(&section, &SettingsSection::visibleChanged);
        // A section starts out visible, so this changes nothing and must stay silent. Of the two
        // calls with false below, only the first is a change.
        section.setVisible(true);
        QCOMPARE(spy.count(), 0);
        section.setVisible(false);
        section.setVisible(false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(section.property("visible").toBool(), false);
    }

    void configureHasTheHandlerFillIt()
    {
        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice"));
        // The fill function uses the parent it is handed, which lets the test check that configure
        // passes the section itself as the owner of new items.
        TestPageHandler handler(
            nullptr, [](TestPageHandler& h, SettingsSection* s, Orq::Sessions::SessionManagerBase*, QObject* parent) {
                h.addItem(s, SettingsItemType::Switch, SettingsItemTextId::EnablePopupErrors, parent);
                h.addItem(s, SettingsItemType::Switch, SettingsItemTextId::EnableTooltips, parent);
            });
        SettingsSection section(SettingsSectionType::Accessibility, nullptr);
        QSignalSpy changed(&section, &SettingsSection::itemsChanged);

        section.configure(&handler, &session);

        QCOMPARE(handler.populated.size(), 1);
        QCOMPARE(handler.populated.first().section, &section);
        QCOMPARE(handler.populated.first().session, &session);
        QCOMPARE(handler.populated.first().itemParent, &section);
        // One per added item, none for clearing an empty section.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(section.getItemsList().size(), 2);
        for (SettingsItem* item : section.getItemsList())
            QCOMPARE(item->parent(), &section);
    }

    void configureAgainReplacesEverything()
    {
        FilledSection filled;
        // Taken before configure, because the plain pointers in FilledSection cannot show whether
        // an item was deleted.
        const QList<QPointer<SettingsItem>> before
            = {filled.callWaiting, filled.column, filled.remoteOffice, filled.number, filled.hideNumber};
        QSignalSpy changed(&filled.section, &SettingsSection::itemsChanged);

        // The handler was built without a fill function, so nothing is added again and whatever is
        // left would be a leftover of the first fill.
        filled.section.configure(&filled.handler, nullptr);

        // Nested items were owned by the section too; none of the first fill may linger.
        for (const QPointer<SettingsItem>& item : before)
            QVERIFY(item.isNull());
        // One signal for the whole clearing, although three top-level items went. Deleting items
        // one at a time would emit it for each.
        QCOMPARE(changed.count(), 1);
        QVERIFY(filled.section.getItemsList().isEmpty());
        QVERIFY(filled.section.findChildren<SettingsItem*>().isEmpty());
    }

    void activation_data()
    {
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("activatedItem");
        QTest::newRow("section only") << int(SettingsItemTextId::Invalid) << QString();
        // None is a real id in the tree, since the column carries it, yet asking for it must
        // activate the section only.
        QTest::newRow("None is no item") << int(SettingsItemTextId::None) << QString();
        QTest::newRow("top-level item") << int(SettingsItemTextId::HideNumber) << "hideNumber";
        QTest::newRow("child before later top-level items") << int(SettingsItemTextId::RemoteOffice) << "remoteOffice";
        // The search goes down two levels, and only the item found is activated, not the column or
        // remoteOffice above it.
        QTest::newRow("grandchild, not its parents") << int(SettingsItemTextId::RemoteOfficeNumber) << "number";
        // An id that is not in the tree does not stop the section from being activated. Only the
        // item's signal is missing.
        QTest::newRow("absent item") << int(SettingsItemTextId::DoNotDisturb) << QString();
    }

    void activation()
    {
        QFETCH(int, textId);
        QFETCH(QString, activatedItem);
        FilledSection filled;
        // Names stand in for the items because the rows are written before the items exist. An
        // empty activatedItem matches no key, so every spy must then stay at 0.
        const QMap<QString, SettingsItem*> items = {{"callWaiting", filled.callWaiting}, {"column", filled.column},
            {"remoteOffice", filled.remoteOffice}, {"number", filled.number}, {"hideNumber", filled.hideNumber}};
        QMap<QString, QSharedPointer<QSignalSpy>> spies;
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            spies.insert(it.key(), QSharedPointer<QSignalSpy>::create(it.value(), &SettingsItem::activated));
        QSignalSpy sectionActivated(&filled.section, &SettingsSection::activated);
        QElapsedTimer elapsed;
        elapsed.start();

        filled.section.activate(SettingsItemTextId::Value(textId));

        // Nothing may be emitted from within activate itself. The signal has to come later, from
        // the event loop.
        QCOMPARE(sectionActivated.count(), 0);
        QVERIFY(sectionActivated.wait(1000));
        // The clock was started before activate, so this checks that the section waits at least 10
        // ms before it signals.
        QVERIFY(elapsed.elapsed() >= 10);
        // The item hears of it through a queued call.
        QVERIFY(TestSupport::queuedCallsRan());
        QCOMPARE(sectionActivated.count(), 1);
        for (auto it = spies.cbegin(); it != spies.cend(); ++it)
            QCOMPARE(it.value()->count(), it.key() == activatedItem ? 1 : 0);

        // The next activation of the section does not reach the item again.
        filled.section.activate(SettingsItemTextId::Invalid);
        QVERIFY(sectionActivated.wait(1000));
        QVERIFY(TestSupport::queuedCallsRan());
        // Counts are totals, so the item activated in the first round must still show 1. A 2 would
        // mean that the connection or the remembered id had outlived its activation.
        for (auto it = spies.cbegin(); it != spies.cend(); ++it)
            QCOMPARE(it.value()->count(), it.key() == activatedItem ? 1 : 0);
    }
};

// TestSettingsSection is declared with Q_OBJECT in a .cpp file, so its moc output is included
// below, after the class.
SOFTPHONE_TEST_MAIN_GUI(TestSettingsSection)
#include "tst_settingssection.moc"
