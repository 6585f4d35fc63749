// The location the own presence carries: what the helper publishes when the network reports a
// place, when it asks the user instead, and what "My Location" hands back.
#include "../../common/testmain.h"

#include "Dialogs/location_publish.h"
#include "Utils/MainWindow/presence_helper.h"

#include <Orq/Controllers/IPresenceController.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Dialogs::LocationPublish;
using Info = Orq::Utils::Location::Info;
using Orq::Presence::PresenceData;
using Orq::Sessions::SessionManagerBase;
using Utils::PresenceHelper;

namespace {

// Each report made by porto() carries this address. A stored KNewAddress therefore means the
// network has not changed, and a stored KOldAddress means it has.
const QString KNewAddress = QStringLiteral("203.0.113.5");
const QString KOldAddress = QStringLiteral("198.51.100.1");

// The manual place and the state stay empty, so the display text is built from city and country:
// "Porto, PORTUGAL".
Info porto()
{
    Info info;
    info.ipAddress = KNewAddress;
    info.city = QStringLiteral("Porto");
    info.country = QStringLiteral("PORTUGAL");
    info.timeZone = QStringLiteral("+00:00");
    return info;
}

// Hidden windows are found as well, so a result says that the dialog exists, not that it is on
// screen. The first match is returned, which is enough while a single dialog is alive.
LocationPublish* dialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<LocationPublish*>(widget))
            return found;
    }
    return nullptr;
}

// Looks a child up by object name and type. The result is null when there is no dialog or nothing
// matches, so showLocationPublish() or a location report has to come first.
template <typename T> T* part(const char* name)
{
    LocationPublish* window = dialog();
    return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
}

// A session whose stored answers are cleared, its own presence and the helper over both.
struct LocationFixture
{
    // The order of these members matters: the helper is given pointers to the session and the
    // presence, and members are destroyed in reverse, so the spy goes first, then the helper, then
    // the two it points to.
    SessionManagerBase session{QStringLiteral("alice")};
    PresenceData presence;
    std::unique_ptr<PresenceHelper> helper;
    std::unique_ptr<QSignalSpy> published;

    // The stored answers are cleared and the super presence mode is set before the helper exists,
    // so it cannot start from an earlier test's state. The spy comes last and counts only what
    // happens after construction.
    explicit LocationFixture(bool superPresence = false)
    {
        // Each fixture signs in as the same user and so opens the same stored settings; without
        // the removal, one row's answers would decide the next row's outcome.
        Orq::Settings settings(Orq::Settings::UserSettings, session.userLocalData());
        for (const QString& key : {LocationPublish::KDontAskAgain, LocationPublish::KAccepted,
                 LocationPublish::KLastReceivedIpAddress, LocationPublish::KManuallyPublished,
                 LocationPublish::KLastPublishedManualLocation, LocationPublish::KLastPublishedTimezone})
            settings.remove(key);
        session.presenceController()->setUsesSuperPresence(superPresence);
        helper = std::make_unique<PresenceHelper>(&session, &presence, nullptr);
        published = std::make_unique<QSignalSpy>(helper.get(), &PresenceHelper::ownLocationChanged);
    }

    // Writes under the same scope and user as the constructor's clean-up. Tests call it before the
    // report arrives, to play the part of an earlier session.
    void store(const QString& key, const QVariant& value)
    {
        Orq::Settings(Orq::Settings::UserSettings, session.userLocalData()).setValue(key, value);
    }
    QVariant stored(const QString& key) const
    {
        return Orq::Settings(Orq::Settings::UserSettings, session.userLocalData()).value(key);
    }
    Info location() const { return presence.getLocationInfo(); }
};

} // namespace

// Tests that need a helper build their own LocationFixture, while the settings folder is shared by
// the whole run and removed with this object.
class TestLocationPublish : public QObject
{
    Q_OBJECT
    QTemporaryDir m_UserFolder;

private slots:
    void initTestCase()
    {
        // A signal spy records arguments through their meta types, so Info is registered before
        // the first spy is made.
        qRegisterMetaType<Info>();
        QVERIFY(m_UserFolder.isValid());
        // Has to come before any fixture opens the settings, or the tests would read and clear the
        // real user's answers.
        Orq::Settings::setPath(Orq::Settings::UserSettings, m_UserFolder.path());
    }
    // A dialog still on screen from one row would make the next row's visibility check see a
    // question that was never asked.
    void cleanup()
    {
        if (LocationPublish* window = dialog())
            window->hide();
    }

    void networkLocationIsHandled_data();
    void networkLocationIsHandled();
    void theSameAddressIsHandledOnceUntilAReconnection();
    void superPresenceWaitsForTheServersEcho();
    void blankOverBlankNeedsForce_data();
    void blankOverBlankNeedsForce();
    void displayText_data();
    void displayText();
    void timeListRunsFromTheHeadThroughTheTable();
    void daylightSavingMovesTheOffset_data();
    void daylightSavingMovesTheOffset();
    void publishNeedsAPlaceOrATime();
    void publishingAManualLocationKeepsTheAnswer();
    void noLocationPublishesAnEmptyOne();
};

// The first five columns are what earlier sessions and the server mode leave behind; the rest are
// what one report from Porto must lead to.
void TestLocationPublish::networkLocationIsHandled_data()
{
    QTest::addColumn<int>("accepted"); // -1 never answered
    QTest::addColumn<bool>("dontAskAgain");
    QTest::addColumn<QString>("lastAddress");
    QTest::addColumn<QString>("lastManual");
    QTest::addColumn<bool>("superPresence");
    QTest::addColumn<int>("publishes");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("storedAddress");

    // In the input columns an empty string means that nothing is stored; in the expected ones it
    // means a blank place, zone or address.
    const QString none;
    QTest::newRow("first report, nothing stored") << -1 << false << none << none << false << 1 << "Porto, PORTUGAL"
                                                  << "+00:00" << false << KNewAddress;
    // An unchanged address is still published once, because a new session's presence starts
    // without a location.
    QTest::newRow("same address as last session")
        << -1 << false << KNewAddress << none << false << 1 << "Porto, PORTUGAL"
        << "+00:00" << false << KNewAddress;
    // The only row that asks. Nothing is published while the question is open, and the old address
    // stays stored, so the new one does not yet count as dealt with.
    QTest::newRow("new address after the user published")
        << 1 << false << KOldAddress << none << false << 0 << none << none << true << KOldAddress;
    QTest::newRow("new address, never ask again") << 1 << true << KOldAddress << none << false << 1 << "Porto, PORTUGAL"
                                                  << "+00:00" << false << KNewAddress;
    // The one publication here is a blank location, and the reported address is not stored. With
    // super presence, in the next row, even that blank is left out.
    QTest::newRow("user chose no location")
        << 0 << false << KOldAddress << none << false << 1 << none << none << false << KOldAddress;
    QTest::newRow("user chose no location, super presence")
        << 0 << false << KOldAddress << none << true << 0 << none << none << false << KOldAddress;
    // The network reports Porto at +00:00, yet the user's stored place and its +01:00 are
    // published. The new address is stored all the same.
    QTest::newRow("last location was the user's own")
        << 1 << true << KOldAddress << "Home office" << false << 1 << "Home office"
        << "+01:00" << false << KNewAddress;
    QTest::newRow("super presence after the echo") << -1 << false << none << none << true << 1 << "Porto, PORTUGAL"
                                                   << "+00:00" << false << KNewAddress;
}

void TestLocationPublish::networkLocationIsHandled()
{
    QFETCH(int, accepted);
    QFETCH(bool, dontAskAgain);
    QFETCH(QString, lastAddress);
    QFETCH(QString, lastManual);
    QFETCH(bool, superPresence);
    QFETCH(int, publishes);
    QFETCH(QString, place);
    QFETCH(QString, zone);
    QFETCH(bool, asked);
    QFETCH(QString, storedAddress);

    LocationFixture f(superPresence);
    // For -1 the key stays absent, which keeps "never answered" apart from a stored "no".
    if (accepted >= 0)
        f.store(LocationPublish::KAccepted, accepted == 1);
    f.store(LocationPublish::KDontAskAgain, dontAskAgain);
    if (!lastAddress.isEmpty())
        f.store(LocationPublish::KLastReceivedIpAddress, lastAddress);
    if (!lastManual.isEmpty()) {
        // The three keys belong together: the flag says the last location was the user's own, the
        // other two hold its text and its time.
        f.store(LocationPublish::KManuallyPublished, true);
        f.store(LocationPublish::KLastPublishedManualLocation, lastManual);
        f.store(LocationPublish::KLastPublishedTimezone, QStringLiteral("+01:00"));
    }
    // With super presence a report is held until the server has echoed the own location. A blank
    // echo opens the way, and anything it published itself would show up in the count below.
    if (superPresence)
        f.helper->onOwnLocationReceived(Info());

    f.helper->cbSoapActionLocationReceived(porto());

    QCOMPARE(f.published->count(), publishes);
    QCOMPARE(LocationPublish::displayText(f.location()), place);
    QCOMPARE(f.location().timeZone, zone);
    // The dialog has to exist in every row, including those that do not ask; the question itself
    // is told by its visibility.
    QVERIFY(dialog());
    QCOMPARE(dialog()->isVisible(), asked);
    QCOMPARE(f.stored(LocationPublish::KLastReceivedIpAddress).toString(), storedAddress);
}

void TestLocationPublish::theSameAddressIsHandledOnceUntilAReconnection()
{
    LocationFixture f;
    f.helper->cbSoapActionLocationReceived(porto());
    QCOMPARE(f.published->count(), 1);
    // Blanks the presence behind the helper's back. The second report must still be ignored, which
    // shows that the address decides and not the location currently set.
    f.presence.setLocation(Info());

    f.helper->cbSoapActionLocationReceived(porto());
    QCOMPARE(f.published->count(), 1);

    // A full turn, into reconnecting and out again, makes the helper take the same address as new.
    f.session.setReconnecting(true);
    f.session.setReconnecting(false);
    f.helper->cbSoapActionLocationReceived(porto());
    QCOMPARE(f.published->count(), 2);
    // The city was blanked above, so finding it here proves that the second publication really set
    // the location.
    QCOMPARE(f.location().city, QStringLiteral("Porto"));
}

void TestLocationPublish::superPresenceWaitsForTheServersEcho()
{
    LocationFixture f(true);
    f.helper->cbSoapActionLocationReceived(porto());
    // The report is held back, not dropped: the echo below releases a single publication.
    QCOMPARE(f.published->count(), 0);

    Info echo;
    echo.manualLocation = QStringLiteral("Lab 3");
    echo.timeZone = QStringLiteral("+02:00");
    f.helper->onOwnLocationReceived(echo);
    QCOMPARE(f.published->count(), 1);
    // The echoed place is stored as the user's last manual one, as if it had been published from
    // this computer.
    QCOMPARE(f.stored(LocationPublish::KLastPublishedManualLocation).toString(), QStringLiteral("Lab 3"));
    QCOMPARE(f.stored(LocationPublish::KLastPublishedTimezone).toString(), QStringLiteral("+02:00"));

    // Later echoes keep the stored place up to date and publish nothing.
    f.helper->onOwnLocationReceived(porto());
    QCOMPARE(f.published->count(), 1);
}

void TestLocationPublish::blankOverBlankNeedsForce_data()
{
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("publishes");

    // A new fixture's presence is blank, so setting a blank location changes nothing and is
    // announced only when forced.
    QTest::newRow("blank, not forced") << true << false << 0;
    QTest::newRow("blank, forced") << true << true << 1;
    QTest::newRow("a place, not forced") << false << false << 1;
}

void TestLocationPublish::blankOverBlankNeedsForce()
{
    QFETCH(bool, blank);
    QFETCH(bool, force);
    QFETCH(int, publishes);

    LocationFixture f;
    f.helper->setLocation(blank ? Info() : porto(), force);
    QCOMPARE(f.published->count(), publishes);
    // The location is checked in each row, so a count of 0 goes with a presence that is still
    // blank.
    QCOMPARE(f.location().city, blank ? QString() : QStringLiteral("Porto"));
}

void TestLocationPublish::displayText_data()
{
    QTest::addColumn<QString>("manual");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("text");

    QTest::newRow("typed place wins") << "Home"
                                      << "Porto"
                                      << ""
                                      << "PORTUGAL"
                                      << "Home";
    // For this country the state takes the country's place after the city: "Austin, TX", without
    // "United States".
    QTest::newRow("United States show the state") << ""
                                                  << "Austin"
                                                  << "TX"
                                                  << "United States"
                                                  << "Austin, TX";
    // The state is filled in but left out, since outside the United States the country follows the
    // city.
    QTest::newRow("elsewhere the country") << ""
                                           << "Porto"
                                           << "Norte"
                                           << "PORTUGAL"
                                           << "Porto, PORTUGAL";
    // The state does not step in for a missing country, and no comma is left hanging after the
    // city.
    QTest::newRow("no country") << ""
                                << "Porto"
                                << "Norte"
                                << ""
                                << "Porto";
}

void TestLocationPublish::displayText()
{
    QFETCH(QString, manual);
    QFETCH(QString, city);
    QFETCH(QString, state);
    QFETCH(QString, country);
    QFETCH(QString, text);

    Info info;
    info.manualLocation = manual;
    info.city = city;
    info.state = state;
    info.country = country;
    QCOMPARE(LocationPublish::displayText(info), text);
}

void TestLocationPublish::timeListRunsFromTheHeadThroughTheTable()
{
    LocationFixture f;
    // The parts can be looked up only once the dialog has been made, so this call comes before any
    // part().
    f.helper->showLocationPublish();
    auto* combo = part<QComboBox>("timeComboBox");
    QVERIFY(combo);
    // The list holds the table alone; the combo box puts five rows of its own in front of it, so
    // table entry n sits at combo row n + 5.
    QCOMPARE(dialog()->timeZones().size(), 77);
    QCOMPARE(dialog()->timeZones().first(), QStringLiteral("(UTC-12:00) Eniwetok, Kwajalein"));
    QCOMPARE(dialog()->timeZones().last(), QStringLiteral("(UTC+13:00) Nuku'alofa"));
    // Within one negative offset the file's order turns round.
    const int azores = dialog()->timeZones().indexOf(QStringLiteral("(UTC-01:00) Azores"));
    // Pins the order of two entries that share an offset: Cape Verde stands directly before
    // Azores.
    QCOMPARE(dialog()->timeZones().at(azores - 1), QStringLiteral("(UTC-01:00) Cape Verde Is."));

    QCOMPARE(combo->itemText(0), QStringLiteral("No Time"));
    QVERIFY(combo->itemText(1).isEmpty());
    QCOMPARE(combo->itemText(2), QStringLiteral("Suggested times"));
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    QVERIFY(model);
    // The heading is an ordinary row of the model, so it is disabled to keep the user from
    // choosing it as a time.
    QVERIFY(!(model->item(2)->flags() & Qt::ItemIsEnabled));
    QVERIFY(model->item(2)->font().italic());
    // Only the ending is compared, because the offset before it depends on the computer running
    // the test.
    QVERIFY2(combo->itemText(3).endsWith(QStringLiteral(" (Computer time)")), qPrintable(combo->itemText(3)));
    QVERIFY(combo->itemText(4).isEmpty());
    QCOMPARE(combo->itemText(5), dialog()->timeZones().first());
    // Rows 0 to 4 are the head and rows 5 to 81 the table, 82 in all.
    QCOMPARE(combo->count(), 5 + 77);
}

void TestLocationPublish::daylightSavingMovesTheOffset_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("daylightSaving");
    QTest::addColumn<QString>("zone");

    // Daylight saving adds one hour to the signed offset: -05:00 becomes -04:00.
    QTest::newRow("Eastern with DST") << "(UTC-05:00) Eastern Time (US & Canada)" << true << "-04:00";
    QTest::newRow("Eastern without DST") << "(UTC-05:00) Eastern Time (US & Canada)" << false << "-05:00";
    QTest::newRow("London with DST") << "(UTC+00:00) London" << true << "+01:00";
    // One hour added to -01:00 gives zero, and the text keeps the minus sign. The zones are
    // compared as strings, so "+00:00" would fail here.
    QTest::newRow("Azores with DST") << "(UTC-01:00) Azores" << true << "-00:00";
    // The minutes are carried over unchanged: 05:45 and one hour make 06:45.
    QTest::newRow("Kathmandu with DST") << "(UTC+05:45) Kathmandu" << true << "+06:45";
}

void TestLocationPublish::daylightSavingMovesTheOffset()
{
    QFETCH(QString, entry);
    QFETCH(bool, daylightSaving);
    QFETCH(QString, zone);

    LocationFixture f;
    f.helper->showLocationPublish();
    auto* combo = part<QComboBox>("timeComboBox");
    QVERIFY(combo);
    const int row = combo->findText(entry);
    // findText gives -1 for a missing entry, and row 0 is "No Time", so only a row above 0 can be
    // the wanted zone.
    QVERIFY2(row > 0, qPrintable(entry));
    combo->setCurrentIndex(row);
    // Choosing a time is enough to switch to the manual location and to free the daylight saving
    // box; the test clicks neither.
    QVERIFY(part<QRadioButton>("manualLocation")->isChecked());
    QVERIFY(part<QCheckBox>("dstCheckBox")->isEnabled());
    part<QCheckBox>("dstCheckBox")->setChecked(daylightSaving);
    QCOMPARE(dialog()->getManualLocationInfo().timeZone, zone);
}

void TestLocationPublish::publishNeedsAPlaceOrATime()
{
    LocationFixture f;
    f.helper->showLocationPublish();
    auto* publish = part<QPushButton>("setLocationButton");
    QVERIFY(publish);
    // The dialog opens with publishing allowed; the need for a place or a time applies once the
    // manual location is chosen.
    QVERIFY(publish->isEnabled());
    part<QRadioButton>("manualLocation")->setChecked(true);
    QVERIFY(!publish->isEnabled());
    // Blanks alone do not count as a place, so the button has to stay disabled.
    part<QLineEdit>("regionEdit")->setText(QStringLiteral("   "));
    QVERIFY(!publish->isEnabled());
    part<QLineEdit>("regionEdit")->setText(QStringLiteral(" Home "));
    QVERIFY(publish->isEnabled());
    part<QLineEdit>("regionEdit")->clear();
    // Row 3 is the computer's time. With the place cleared again, a time on its own has to be
    // enough.
    part<QComboBox>("timeComboBox")->setCurrentIndex(3);
    QVERIFY(publish->isEnabled());
}

void TestLocationPublish::publishingAManualLocationKeepsTheAnswer()
{
    LocationFixture f;
    // The network location goes out first, so the manual one below replaces a published place and
    // the reported address is already stored.
    f.helper->cbSoapActionLocationReceived(porto());
    QCOMPARE(f.published->count(), 1);
    f.helper->showLocationPublish();
    QVERIFY(dialog()->isVisible());
    QSignalSpy answered(dialog(), &LocationPublish::locationChanged);

    // Outer blanks are dropped and inner runs shrink to one, so "Home office" is expected in the
    // presence and in the settings. Typing also selects the manual location.
    part<QLineEdit>("regionEdit")->setText(QStringLiteral("  Home   office "));
    QVERIFY(part<QRadioButton>("manualLocation")->isChecked());
    auto* combo = part<QComboBox>("timeComboBox");
    combo->setCurrentIndex(combo->findText(QStringLiteral("(UTC+01:00) Brussels, Copenhagen, Madrid, Paris")));
    // The box has the opposite sense to the stored key: unticked, it is saved as KDontAskAgain =
    // true.
    part<QCheckBox>("alwaysAskCheckbox")->setChecked(false);
    QTest::mouseClick(part<QPushButton>("setLocationButton"), Qt::LeftButton);

    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.at(0).at(1).toBool(), true);
    QCOMPARE(answered.at(0).at(2).toBool(), true);
    // One publication for Porto and one for the manual place; answering the dialog must not
    // publish twice.
    QCOMPARE(f.published->count(), 2);
    QCOMPARE(f.location().manualLocation, QStringLiteral("Home office"));
    QCOMPARE(f.location().timeZone, QStringLiteral("+01:00"));
    // The manual location replaces the network's as a whole, so no trace of Porto stays beside it.
    QVERIFY(f.location().city.isEmpty());
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(f.stored(LocationPublish::KManuallyPublished).toBool(), true);
    QCOMPARE(f.stored(LocationPublish::KLastPublishedManualLocation).toString(), QStringLiteral("Home office"));
    QCOMPARE(f.stored(LocationPublish::KLastPublishedTimezone).toString(), QStringLiteral("+01:00"));
    // Publishing by hand leaves the last reported address alone, so the network the user is on
    // remains known.
    QCOMPARE(f.stored(LocationPublish::KLastReceivedIpAddress).toString(), KNewAddress);
    QCOMPARE(f.stored(LocationPublish::KDontAskAgain).toBool(), true);
    QCOMPARE(f.stored(LocationPublish::KAccepted).toBool(), true);

    // Shown again, the dialog starts from the user's own place and its time.
    f.helper->showLocationPublish();
    QVERIFY(part<QRadioButton>("manualLocation")->isChecked());
    QCOMPARE(part<QLineEdit>("regionEdit")->text(), QStringLiteral("Home office"));
    // The stored offset comes back as an entry of its own, not as the Brussels row, since only
    // "+01:00" was saved and not the city names.
    QCOMPARE(combo->currentText(), QStringLiteral("(UTC+01:00) (Last used)"));
    QVERIFY(!part<QCheckBox>("alwaysAskCheckbox")->isChecked());
}

void TestLocationPublish::noLocationPublishesAnEmptyOne()
{
    LocationFixture f;
    f.helper->cbSoapActionLocationReceived(porto());
    QCOMPARE(f.location().city, QStringLiteral("Porto"));
    f.helper->showLocationPublish();
    QTest::mouseClick(part<QPushButton>("clearLocationButton"), Qt::LeftButton);

    // The blank location is a publication too: one for Porto, one for taking it away.
    QCOMPARE(f.published->count(), 2);
    QVERIFY(LocationPublish::isBlank(f.location()));
    // This stored "no" is what the "user chose no location" rows above start from.
    QCOMPARE(f.stored(LocationPublish::KAccepted).toBool(), false);
    QVERIFY(!dialog()->isVisible());

    // Closing the window answers nothing and keeps it for the next time.
    f.helper->showLocationPublish();
    // close() returns false because the dialog refuses the close event and hides itself, so the
    // same window is there for the next showing.
    QVERIFY(!dialog()->close());
    QVERIFY(!dialog()->isVisible());
    // Still 2: closing is neither a yes nor a no, so nothing more is published.
    QCOMPARE(f.published->count(), 2);
}

SOFTPHONE_TEST_MAIN_GUI(TestLocationPublish)
#include "tst_locationpublish.moc"
