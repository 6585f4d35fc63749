/*
 * Drives a BlfCallAlertHandler over a real contact store and media handler, and checks when a
 * monitored line's state change plays the team ringer and what the blfAlert signal reports. Each
 * test adds lines to the store, builds a handler on the store's monitored-lines model, calls
 * initialize() and usually preferencesChanged(), then changes a line's state. Sound is observed
 * through a spy on the media handler's played signal, which rings() empties as it counts. The
 * store, media handler, spy and owner object are made afresh for each test, while the settings
 * folder is shared by the whole run.
 */
#include "logwatch.h"
#include "testmain.h"

#include "Utils/Calls/blf_call_alert_handler.h"
#include "Utils/Calls/team_telephony_settings.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Settings.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using Orq::Contacts::IContact;
using Orq::MediaEngine::SoundHandler;
using Utils::BlfCallAlertHandler;
namespace Keys = Utils::TeamTelephonySettings;

namespace {

// rings() counts only plays of this sound, so any other sound the media handler plays does not
// affect the results.
const QString KTeamRinger = QStringLiteral(":/sounds/digital2.wav");

} // namespace

// When a watched team line makes the team telephony window ring.
class TestBlfCallAlert : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aLineRingsAsTheSettingsAndTheRingerAllow_data();
    void aLineRingsAsTheSettingsAndTheRingerAllow();
    void nothingRingsBeforeTheSettingsAreRead();
    void theLineIsHeardAgainWhenTheCallRingerStops();
    void theWindowHearsWhetherAnyLineRings();
    void onlyTheLinesListedAtStartAreWatched();

private:
    // Call this before the handler's initialize() if the line is to be watched from the start.
    IContact* addLine(const QString& name, IContact::BlfState state);
    // Team-line rings since the last call.
    int rings();

    QTemporaryDir m_UserFolder;
    std::unique_ptr<Orq::MediaEngine::MediaHandlerBase> m_Media;
    std::unique_ptr<QSignalSpy> m_Played;
    std::unique_ptr<Orq::Contacts::Contacts> m_Store;
    // Handlers are created with plain new and handed this object as owner; the tests never delete
    // them themselves.
    std::unique_ptr<QObject> m_Owner;
};

void TestBlfCallAlert::initTestCase()
{
    QVERIFY(TestSupport::startLog());
    QVERIFY(m_UserFolder.isValid());
    // Must come before the settings are first used, so that the tests read and write the temporary
    // folder and not the user's own settings.
    Orq::Settings::setPath(Orq::Settings::UserSettings, m_UserFolder.path());
}

void TestBlfCallAlert::init()
{
    Orq::Settings settings(Orq::Settings::UserSettings);
    // The folder outlives a single test, and init() runs before every data row too, so values
    // stored by one row would otherwise carry over into the next.
    for (const char* key : {Keys::KPlayAlert, Keys::KShowWindow, Keys::KOpenWindowWhenLineRings})
        settings.remove(QString::fromLatin1(key));
    m_Media.reset(new Orq::MediaEngine::MediaHandlerBase);
    m_Played.reset(new QSignalSpy(m_Media->sound(), &SoundHandler::played));
    m_Store.reset(new Orq::Contacts::Contacts);
    m_Owner.reset(new QObject);
}

void TestBlfCallAlert::cleanup()
{
    // Reverse order of init(): the owner goes while the store's model and the sound handler still
    // exist, and the spy goes before the media handler whose sound object it watches.
    m_Owner.reset();
    m_Store.reset();
    m_Played.reset();
    m_Media.reset();
}

IContact* TestBlfCallAlert::addLine(const QString& name, IContact::BlfState state)
{
    Orq::Contacts::ContactInfo info;
    info.displayName = name;
    info.imAddress = name.toLower() + QStringLiteral("@example.com");
    IContact* contact = m_Store->addContact(info, nullptr);
    contact->setBlfState(state);
    return contact;
}

int TestBlfCallAlert::rings()
{
    int count = 0;
    while (!m_Played->isEmpty()) {
        // takeFirst() removes the entry, whether it matches or not, so a second call straight
        // after returns 0.
        if (m_Played->takeFirst().at(0).toString() == KTeamRinger)
            ++count;
    }
    return count;
}

void TestBlfCallAlert::aLineRingsAsTheSettingsAndTheRingerAllow_data()
{
    QTest::addColumn<bool>("playAlert");
    QTest::addColumn<bool>("showWindow");
    QTest::addColumn<bool>("openWhenRings");
    QTest::addColumn<bool>("callRingerPlaying");
    QTest::addColumn<bool>("heard");

    QTest::newRow("everything on") << true << true << true << false << true;
    // The settings allow the alert here, so playAlertEnabled() is still expected to be true; only
    // the playing call ringer keeps the line silent.
    QTest::newRow("own call ringing") << true << true << true << true << false;
    QTest::newRow("alert off") << false << true << true << false << false;
    QTest::newRow("window hidden, opens when a line rings") << true << false << true << false << true;
    QTest::newRow("window hidden and stays hidden") << true << false << false << false << false;
}

void TestBlfCallAlert::aLineRingsAsTheSettingsAndTheRingerAllow()
{
    QFETCH(bool, playAlert);
    QFETCH(bool, showWindow);
    QFETCH(bool, openWhenRings);
    QFETCH(bool, callRingerPlaying);
    QFETCH(bool, heard);

    Keys::set(nullptr, Keys::KPlayAlert, playAlert);
    Keys::set(nullptr, Keys::KShowWindow, showWindow);
    Keys::set(nullptr, Keys::KOpenWindowWhenLineRings, openWhenRings);
    IContact* line = addLine(QStringLiteral("Priya"), IContact::BlfAvailable);
    auto* handler
        = new BlfCallAlertHandler(nullptr, m_Store->getModel(Orq::Contacts::Contacts::MonitoredLines), m_Owner.get());
    handler->initialize();
    handler->preferencesChanged();
    // A hidden window that stays hidden turns the alert off even when it is chosen: true && (false
    // || false) gives false.
    QCOMPARE(handler->playAlertEnabled(), playAlert && (showWindow || openWhenRings));
    if (callRingerPlaying)
        handler->incomingCallRingerPlaying();
    // Drops whatever was played during setup, so the count below covers the state change alone.
    rings();

    line->setBlfState(IContact::BlfIncomingCall);
    QCOMPARE(rings(), heard ? 1 : 0);
}

void TestBlfCallAlert::nothingRingsBeforeTheSettingsAreRead()
{
    IContact* line = addLine(QStringLiteral("Priya"), IContact::BlfAvailable);
    auto* handler
        = new BlfCallAlertHandler(nullptr, m_Store->getModel(Orq::Contacts::Contacts::MonitoredLines), m_Owner.get());
    handler->initialize();
    // preferencesChanged() has not been called at this point, which is the condition under test.
    QSignalSpy alerts(handler, &BlfCallAlertHandler::blfAlert);

    line->setBlfState(IContact::BlfIncomingCall);
    QCOMPARE(rings(), 0);
    // The window still hears of the ringing line.
    QCOMPARE(alerts.count(), 1);
    QCOMPARE(alerts.at(0).at(0).toBool(), true);
}

void TestBlfCallAlert::theLineIsHeardAgainWhenTheCallRingerStops()
{
    IContact* line = addLine(QStringLiteral("Priya"), IContact::BlfAvailable);
    // A second line that is busy but not ringing shows that only the ringing one is replayed: the
    // count below must be 1, not 2.
    addLine(QStringLiteral("Kwame"), IContact::BlfBusyInCall);
    auto* handler
        = new BlfCallAlertHandler(nullptr, m_Store->getModel(Orq::Contacts::Contacts::MonitoredLines), m_Owner.get());
    handler->initialize();
    handler->preferencesChanged();

    handler->incomingCallRingerPlaying();
    line->setBlfState(IContact::BlfIncomingCall);
    QCOMPARE(rings(), 0);

    handler->incomingCallRingerStopped();
    QCOMPARE(rings(), 1);

    // A line that no longer rings stays quiet when the ringer stops again.
    line->setBlfState(IContact::BlfBusyInCall);
    handler->incomingCallRingerPlaying();
    handler->incomingCallRingerStopped();
    QCOMPARE(rings(), 0);
}

void TestBlfCallAlert::theWindowHearsWhetherAnyLineRings()
{
    IContact* first = addLine(QStringLiteral("Priya"), IContact::BlfAvailable);
    IContact* second = addLine(QStringLiteral("Kwame"), IContact::BlfAvailable);
    auto* handler
        = new BlfCallAlertHandler(nullptr, m_Store->getModel(Orq::Contacts::Contacts::MonitoredLines), m_Owner.get());
    handler->initialize();
    handler->preferencesChanged();
    QSignalSpy alerts(handler, &BlfCallAlertHandler::blfAlert);

    first->setBlfState(IContact::BlfIncomingCall);
    second->setBlfState(IContact::BlfIncomingCall);
    first->setBlfState(IContact::BlfBusyInCall);
    second->setBlfState(IContact::BlfAvailable);

    QList<bool> told;
    for (const QList<QVariant>& alert : qAsConst(alerts))
        told << alert.at(0).toBool();
    // Step by step: Priya rings, true; Kwame rings too, true; Priya is answered while Kwame still
    // rings, true; Kwame stops, false. The extra parentheses keep the macro from splitting the
    // list at its commas.
    QCOMPARE(told, (QList<bool>{true, true, true, false}));
    QVERIFY(!handler->anyLineRinging());
}

void TestBlfCallAlert::onlyTheLinesListedAtStartAreWatched()
{
    auto* handler
        = new BlfCallAlertHandler(nullptr, m_Store->getModel(Orq::Contacts::Contacts::MonitoredLines), m_Owner.get());
    handler->initialize();
    handler->preferencesChanged();
    QSignalSpy alerts(handler, &BlfCallAlertHandler::blfAlert);

    IContact* later = addLine(QStringLiteral("Mateo"), IContact::BlfAvailable);
    later->setBlfState(IContact::BlfIncomingCall);
    QCOMPARE(alerts.count(), 0);
    QCOMPARE(rings(), 0);

    // A second initialize() takes the new line in, once.
    handler->initialize();
    later->setBlfState(IContact::BlfAvailable);
    // The spy stood at 0 before the second initialize(), so 1 means that call emitted nothing
    // itself and the line's change was reported once, not twice.
    QCOMPARE(alerts.count(), 1);
}

SOFTPHONE_TEST_MAIN_GUI(TestBlfCallAlert)
#include "tst_blfcallalert.moc"
