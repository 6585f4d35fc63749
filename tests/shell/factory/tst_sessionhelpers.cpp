/*
 * Checks the shell's session helpers against platform library objects built inside each test: the
 * wording of availability states, the availability menu and its publishing, the profile picture
 * setting, and the configuration flags offered as properties. A test makes a session for "alice",
 * adds the presence, settings or configuration it needs, builds the helper on top and compares
 * what comes out. State changes go both ways, from the presence to the checked menu entry and from
 * a triggered entry back to the presence. Settings are the one thing that outlives a test, so they
 * go to a temporary folder and the one key in use is removed before each run.
 */
#include "testmain.h"

#include "Providers/config_xml.h"
#include "Providers/profile_picture_helper.h"
#include "Utils/MainWindow/presence_helper.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using Config = Orq::Configuration::ConfigId;

using Orq::Presence::PresenceData;
using Orq::Sessions::SessionManagerBase;
using Utils::PresenceHelper;

class TestSessionHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, and init() before each test function and
    // again before each data row.
    void initTestCase();
    void init();

    // A slot ending in _data fills the table for the slot of the same name without the suffix,
    // which then runs once per row.
    void availabilityText_data();
    void availabilityText();
    void availabilityDisplayText_data();
    void availabilityDisplayText();
    void availabilityMenu();
    void checkedEntryFollowsState_data();
    void checkedEntryFollowsState();
    void menuEntryPublishes();
    void setOwnPresence_data();
    void setOwnPresence();
    void ownPresenceProperties();
    void menuEnabled();

    void profilePictures_data();
    void profilePictures();
    void profilePicturesUnchangedValue();

    void configValues();

private:
    // Removed from disk with the test object, so it lasts as long as any test that writes
    // settings.
    QTemporaryDir m_UserFolder;
};

void TestSessionHelpers::initTestCase()
{
    QVERIFY(m_UserFolder.isValid());
    // Must come before the first Settings object is made, or values would be read from and written
    // to the real user's settings.
    Orq::Settings::setPath(Orq::Settings::UserSettings, m_UserFolder.path());
}

void TestSessionHelpers::init()
{
    // The profile picture tests leave a value behind: the "nothing stored" row ends with false
    // under this key. That same row, and the test of the default, need the key to be absent at the
    // start.
    Orq::Settings(Orq::Settings::UserSettings).remove(QStringLiteral("contactlist/showProfilePhotos"));
}

void TestSessionHelpers::availabilityText_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("indicateIfManual");
    QTest::addColumn<bool>("isManual");
    QTest::addColumn<bool>("allStates");
    QTest::addColumn<QString>("text");

    // The "manual" prefix needs both flags. State 12 gives "manual available" with both set, and
    // plain "available" when either the indication or the manual flag is missing.
    QTest::newRow("available") << 12 << false << false << true << "available";
    QTest::newRow("manual available") << 12 << true << true << true << "manual available";
    QTest::newRow("manual not indicated") << 12 << false << true << true << "available";
    QTest::newRow("indicated but not manual") << 9 << true << false << true << "available";
    // Without allStates a basic state such as 12 has no text, while 16 ("call") and 1 ("pending")
    // below keep theirs.
    QTest::newRow("basic without allStates") << 12 << false << false << false << "";
    QTest::newRow("manual busy") << 21 << true << true << true << "manual busy";
    QTest::newRow("away") << 8 << false << false << true << "away";
    QTest::newRow("offline") << 3 << false << false << true << "offline";
    QTest::newRow("activity without allStates") << 16 << false << false << false << "call";
    // Both flags are set here as for "manual busy", yet the text stays "meeting": the prefix is
    // kept from activity states.
    QTest::newRow("activity has no manual form") << 14 << true << true << true << "meeting";
    QTest::newRow("pending") << 1 << false << false << false << "pending";
    QTest::newRow("mobile") << 11 << false << false << true << "mobile";
    QTest::newRow("deskphone") << 10 << false << false << true << "deskphone";
    // Codes without a word give an empty text, not a fallback. The rows take 0, 22, which is one
    // past the highest code named here, and -12, so that a negative code is not read as its
    // positive twin.
    QTest::newRow("unknown 0") << 0 << false << false << true << "";
    QTest::newRow("unknown 22") << 22 << false << false << true << "";
    QTest::newRow("negative") << -12 << false << false << true << "";
}

void TestSessionHelpers::availabilityText()
{
    QFETCH(int, state);
    QFETCH(bool, indicateIfManual);
    QFETCH(bool, isManual);
    QFETCH(bool, allStates);
    QFETCH(QString, text);

    SessionManagerBase session(QStringLiteral("alice"));
    PresenceData presence;
    // Declared last, so it is destroyed first, while the session and presence it was given still
    // exist. The other tests with local objects keep the same order.
    PresenceHelper helper(&session, &presence, nullptr);
    QCOMPARE(helper.availabilityText(state, indicateIfManual, isManual, allStates), text);
}

void TestSessionHelpers::availabilityDisplayText_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");

    QTest::newRow("available") << 12 << "Available";
    QTest::newRow("away") << 7 << "Away";
    QTest::newRow("busy") << 19 << "Busy";
    QTest::newRow("offline") << 2 << "Offline";
    QTest::newRow("meeting") << 15 << "Meeting";
    QTest::newRow("unknown") << 22 << "";
}

// Labels and menu entries start with a capital, whatever the word's own case.
void TestSessionHelpers::availabilityDisplayText()
{
    QFETCH(int, state);
    QFETCH(QString, text);

    SessionManagerBase session(QStringLiteral("alice"));
    PresenceData presence;
    PresenceHelper helper(&session, &presence, nullptr);
    QCOMPARE(helper.availabilityDisplayText(state), text);
}

void TestSessionHelpers::availabilityMenu()
{
    SessionManagerBase session(QStringLiteral("alice"));
    PresenceData presence;
    // Clears itself when the menu is destroyed, which is how the deletion can be observed after
    // the helper is gone.
    QPointer<QMenu> menu;
    {
        PresenceHelper helper(&session, &presence, nullptr);
        menu = helper.availabilityMenu();
        QVERIFY(menu);
        // The tray takes the menu without owning it.
        QVERIFY(!menu->parent());
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 4);
        QStringList texts;
        QVariantList states;
        for (QAction* action : actions) {
            QVERIFY(action->isCheckable());
            texts << action->text();
            states << action->data();
        }
        QCOMPARE(texts, (QStringList{"Available", "Away", "Busy", "Offline"}));
        // Each entry carries the code it publishes as its data. Other tests rely on this order and
        // these codes, for example index 2 for Busy with 19.
        QCOMPARE(states, (QVariantList{12, 7, 19, 2}));
        QCOMPARE(actions.first()->shortcut().isEmpty(), false);
    }
    // Deleted later, not with the helper: the tray may be showing it.
    QVERIFY(menu);
    // A deferred deletion needs the event loop, so the check has to keep processing events until
    // the pointer clears.
    QTRY_VERIFY(!menu);
}

void TestSessionHelpers::checkedEntryFollowsState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("checked"); // the data of the checked entry, 0 for none

    // Several codes share one entry: 4 checks Away, whose own code is 7, and 20 checks Busy, whose
    // own code is 19. State 6 is none of the four choices, so nothing is checked.
    QTest::newRow("available") << 12 << 12;
    QTest::newRow("away set by the service") << 4 << 7;
    QTest::newRow("busy in a conference") << 20 << 19;
    QTest::newRow("offline") << 2 << 2;
    QTest::newRow("on a call") << 6 << 0;
    QTest::newRow("unknown") << 0 << 0;
}

void TestSessionHelpers::checkedEntryFollowsState()
{
    QFETCH(int, state);
    QFETCH(int, checked);

    SessionManagerBase session(QStringLiteral("alice"));
    PresenceData presence;
    presence.setState(12, QString());
    PresenceHelper helper(&session, &presence, nullptr);
    // The state changes after the helper was built, so the menu has to follow a change and not
    // just read the state once. Starting from 12 also means that Available must lose its mark in
    // the other rows.
    presence.setState(state, QString());

    // No entry has 0 as its data, so 0 left here means that none was checked.
    int seen = 0;
    int count = 0;
    for (QAction* action : helper.availabilityMenu()->actions()) {
        if (action->isChecked()) {
            seen = action->data().toInt();
            ++count;
        }
    }
    QCOMPARE(seen, checked);
    // The loop keeps just the last checked entry, so a second mark could go unnoticed without the
    // count.
    QVERIFY(count <= 1);
}

void TestSessionHelpers::menuEntryPublishes()
{
    SessionManagerBase session(QStringLiteral("alice"));
    PresenceData presence;
    presence.setState(12, QString());
    PresenceHelper helper(&session, &presence, nullptr);
    const QList<QAction*> actions = helper.availabilityMenu()->actions();

    actions.at(2)->trigger();
    // Read directly after the trigger with no waiting: the new state has to be in the presence
    // when trigger() returns.
    QCOMPARE(presence.state(), 19);
    QVERIFY(actions.at(2)->isChecked());
    QVERIFY(!actions.at(0)->isChecked());

    // Choosing the current state again keeps its entry checked instead of toggling it off.
    actions.at(2)->trigger();
    QCOMPARE(presence.state(), 19);
    QVERIFY(actions.at(2)->isChecked());
}

void TestSessionHelpers::setOwnPresence_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("published");

    QTest::newRow("available") << 12 << 12;
    QTest::newRow("away") << 7 << 7;
    QTest::newRow("busy") << 19 << 19;
    QTest::newRow("offline") << 2 << 2;
    // Only the four choices go out; anything else keeps the state.
    QTest::newRow("activity state") << 6 << 9;
    QTest::newRow("other busy code") << 13 << 9;
    QTest::newRow("out of range") << 99 << 9;
}

void TestSessionHelpers::setOwnPresence()
{
    QFETCH(int, code);
    QFETCH(int, published);

    SessionManagerBase session(QStringLiteral("alice"));
    PresenceData presence;
    // 9 is not one of the four published codes, so every outcome is distinct: an accepted 12 moves
    // the state to 12, a refused 13 leaves 9. Starting at 12 would let the "available" row pass
    // even if nothing were published.
    presence.setState(9, QString());
    PresenceHelper helper(&session, &presence, nullptr);
    helper.setOwnPresence(code);
    QCOMPARE(presence.state(), published);
}

void TestSessionHelpers::ownPresenceProperties()
{
    SessionManagerBase session(QStringLiteral("alice"));
    // On the heap, unlike in the other tests, because it is deleted below while the helper is
    // still alive.
    auto* presence = new PresenceData;
    presence->setState(12, QStringLiteral("at my desk"));
    PresenceHelper helper(&session, presence, nullptr);
    QSignalSpy changed(&helper, &PresenceHelper::ownPresenceChanged);

    // Read by name through the meta-object, the way QML reaches them, so a renamed or undeclared
    // property fails here.
    QCOMPARE(helper.property("ownPresenceState").toInt(), 12);
    QCOMPARE(helper.property("ownStatusText").toString(), QStringLiteral("at my desk"));

    presence->setState(7, QStringLiteral("lunch"));
    // State and text both change in the one call, yet a single signal announces them.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(helper.property("ownPresenceState").toInt(), 7);
    QCOMPARE(helper.property("ownStatusText").toString(), QStringLiteral("lunch"));

    // The presence belongs to the platform library, which may delete it first.
    delete presence;
    // With the presence gone the getters fall back to state 0 and an empty text.
    QCOMPARE(helper.ownPresenceState(), 0);
    QCOMPARE(helper.ownStatusText(), QString());
    // Nothing is left to compare; the call just has to return without a presence to publish to.
    helper.setOwnPresence(12);
}

void TestSessionHelpers::menuEnabled()
{
    SessionManagerBase session(QStringLiteral("alice"));
    PresenceData presence;
    PresenceHelper helper(&session, &presence, nullptr);
    QVERIFY(helper.isAvailabilityMenuEnabled());

    helper.setAvailabilityMenuEnabled(false);
    QVERIFY(!helper.isAvailabilityMenuEnabled());
    // The flag alone is not enough: the entries themselves have to be switched, in both
    // directions.
    for (QAction* action : helper.availabilityMenu()->actions())
        QVERIFY(!action->isEnabled());

    helper.setAvailabilityMenuEnabled(true);
    for (QAction* action : helper.availabilityMenu()->actions())
        QVERIFY(action->isEnabled());
}

void TestSessionHelpers::profilePictures_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("shown");

    // An invalid QVariant means the key is never written, so this row exercises the default, which
    // is to show pictures.
    QTest::newRow("nothing stored") << QVariant() << true;
    QTest::newRow("stored false") << QVariant(false) << false;
    QTest::newRow("stored true") << QVariant(true) << true;
}

void TestSessionHelpers::profilePictures()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, shown);

    const QString key = QStringLiteral("contactlist/showProfilePhotos");
    SessionManagerBase session(QStringLiteral("alice"));
    Orq::Settings settings(Orq::Settings::UserSettings, session.userLocalData());
    // Has to be stored before the helper is built, because the helper settles its value at
    // construction and the next check reads it straight away.
    if (stored.isValid())
        settings.setValue(key, stored);

    Providers::ProfilePictureHelper helper(&session, nullptr);
    QCOMPARE(helper.showProfilePictures(), shown);
    QCOMPARE(helper.property("showProfilePictures").toInt(), shown ? 1 : 0);

    QSignalSpy changed(&helper, &Providers::ProfilePictureHelper::showProfilePicturesChanged);
    // The opposite of the current value, so each row makes a real change: a stored false becomes
    // true, a stored true becomes false.
    helper.setShowProfilePictures(!shown);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(helper.showProfilePictures(), !shown);
    QCOMPARE(settings.value(key).toBool(), !shown);
}

void TestSessionHelpers::profilePicturesUnchangedValue()
{
    const QString key = QStringLiteral("contactlist/showProfilePhotos");
    SessionManagerBase session(QStringLiteral("alice"));
    Providers::ProfilePictureHelper helper(&session, nullptr);
    Orq::Settings settings(Orq::Settings::UserSettings, session.userLocalData());
    // Written at construction, with the default.
    QCOMPARE(settings.value(key), QVariant(true));

    // The key already exists from construction, so it is removed to make the next write visible.
    // Setting true over true must still emit the signal and store the value.
    settings.remove(key);
    QSignalSpy changed(&helper, &Providers::ProfilePictureHelper::showProfilePicturesChanged);
    helper.setShowProfilePictures(true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(settings.contains(key));
}

void TestSessionHelpers::configValues()
{
    SessionManagerBase session(QStringLiteral("alice"));
    {
        Providers::ConfigXML config(&session, nullptr);
        // A session without a configuration answers false for its flags.
        QCOMPARE(config.property("presenceEnabled").toBool(), false);
        QCOMPARE(config.property("voiceMailEnabled").toBool(), false);
    }

    Orq::Configuration::Config values;
    // Voicemail has no switch of its own here: having a number is what turns voiceMailEnabled on.
    // Chat is left out of the values and therefore reads as false.
    values.setValues({{Config::Presence, true}, {Config::VoicemailNumber, QStringLiteral("+49 30 1234")},
        {Config::TransferButton, true}});
    session.setConfiguration(&values);
    Providers::ConfigXML config(&session, nullptr);
    QCOMPARE(config.property("presenceEnabled").toBool(), true);
    QCOMPARE(config.property("voiceMailEnabled").toBool(), true);
    QCOMPARE(config.property("chatEnabled").toBool(), false);
    QCOMPARE(config.property("transferButtonEnabled").toBool(), true);

    // The configuration may go before the session.
    session.setConfiguration(nullptr);
    // The same object answered true a moment ago, so the value follows the session and is not
    // fixed at construction.
    QCOMPARE(config.property("transferButtonEnabled").toBool(), false);
}

// QMenu is a widget and needs a QApplication to exist before it is created.
SOFTPHONE_TEST_MAIN_GUI(TestSessionHelpers)

#include "tst_sessionhelpers.moc"
