/*
 * Exercises the sound players against a media handler whose played signal tells which file was
 * started, whether it repeats and whether the start worked. Each test row gets a new handler, a
 * spy on it and an owner object for its players, with the sound settings cleared. Players are
 * built by makePlayer or directly, and the file they have loaded is read from their engine child.
 * Further tests check the shipped ring-signal list, the WAV resources and when the chat helper
 * plays its message sound.
 */
#include "logwatch.h"
#include "testmain.h"

#include "Utils/Comms/window_manager_chat_helper.h"
#include "Utils/Sounds/blf_ring_player.h"
#include "Utils/Sounds/incoming_call_player.h"
#include "Utils/Sounds/incoming_message_player.h"
#include "Utils/Sounds/settings_bool_player.h"
#include "Utils/Sounds/temporary_file_player.h"
#include "notificationmanager.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>

#include <memory>

using Config = Orq::Configuration::ConfigId;

using Orq::MediaEngine::MediaHandlerBase;
using Orq::MediaEngine::SoundHandler;
using Orq::MediaEngine::SoundPlayer;
using Utils::Sounds::TemporaryFilePlayer;

namespace {

// Compared word for word with the log, so it must match the text that the program writes.
const QString KPlayError = QStringLiteral("Error playing audio; probably no audio output device available");
const QString KCallEnabled = QStringLiteral("settings/sounds/incomingCallEnabled");
const QString KMessageEnabled = QStringLiteral("settings/sounds/incomingMessageEnabled");
const QString KDefaultRinger = QStringLiteral("settings/sounds/defaultRinger");
const QString KTeamRinger = QStringLiteral("settings/sounds/defaultTeamTelephony");
const QString KOwnKey = QStringLiteral("settings/sounds/contactOnlineEnabled");

// Unscoped, so a value can be handed to makePlayer as the plain int that the data tables carry.
enum SoundKind { Plain, SettingsBool, IncomingMessage, IncomingCall, BlfRing };

// The parent owns the player. Plain has no case of its own and falls to the default, which gives a
// player with a fixed file and no setting.
TemporaryFilePlayer* makePlayer(int kind, QObject* parent)
{
    switch (kind) {
    case SettingsBool:
        return new Utils::Sounds::SettingsBoolPlayer(
            nullptr, KOwnKey, QStringLiteral(":/sounds/contact_online.wav"), parent);
    case IncomingMessage:
        return new Utils::Sounds::IncomingMessagePlayer(nullptr, parent);
    case IncomingCall:
        return new Utils::Sounds::IncomingCallPlayer(nullptr, parent);
    case BlfRing:
        return new Utils::Sounds::BlfRingPlayer(nullptr, parent);
    default:
        return new TemporaryFilePlayer(nullptr, QStringLiteral(":/sounds/calling.wav"), parent);
    }
}

// Each call opens its own object on the same store, so a value written through one is read through
// the next.
Orq::Settings userSettings()
{
    return Orq::Settings(Orq::Settings::UserSettings);
}

// The file the engine holds for a player, empty without an engine player.
QString engineFile(const QObject* player)
{
    // Only direct children count, so an engine player nested deeper is not mistaken for this
    // player's own.
    const auto* engine = player->findChild<SoundPlayer*>(QString(), Qt::FindDirectChildrenOnly);
    return engine ? engine->fileName() : QString();
}

// The ring-signal list as shipped, read independently of the players.
QList<QXmlStreamAttributes> shippedRingers()
{
    QList<QXmlStreamAttributes> ringers;
    QFile file(QStringLiteral(":/sounds/ring_signals.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return ringers;
    QXmlStreamReader reader(&file);
    // The first round enters the root, and the continue leaves the reader inside it. The following
    // rounds visit its children, and the loop ends at the closing root tag.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("ringers"))
            continue;
        if (reader.name() == QLatin1String("ringer"))
            ringers << reader.attributes();
        // Moves to the end of the element, so that the next round finds its sibling and not a
        // child. The attributes have to be taken before this, as they belong to the start tag.
        reader.skipCurrentElement();
    }
    // A list cut short by a parse error is given up as a whole, so that ringSignalList() fails on
    // the count instead of checking a part.
    return reader.hasError() ? QList<QXmlStreamAttributes>() : ringers;
}

} // namespace

class TestSounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void gate_data();
    void gate();
    void ringerFromSettingsOrList_data();
    void ringerFromSettingsOrList();
    void ringerFollowsTheCallSituation();
    void teamRingerRereadsItsSetting();
    void loopCount_data();
    void loopCount();
    void previews_data();
    void previews();
    void previewGoneWithItsParent();
    void silentWithoutSound_data();
    void silentWithoutSound();
    void ringSignalList();
    void shippedSounds_data();
    void shippedSounds();
    void chatHelperMessageSound_data();
    void chatHelperMessageSound();

private:
    QTemporaryDir m_UserFolder;
    std::unique_ptr<MediaHandlerBase> m_Media;
    std::unique_ptr<QSignalSpy> m_Played;
    // Parent of the players that a test makes, so that they all go when it is reset.
    std::unique_ptr<QObject> m_Owner;
};

void TestSounds::initTestCase()
{
    // The log has to run before the tests look for playback errors in it.
    QVERIFY(TestSupport::startLog());
    QVERIFY(m_UserFolder.isValid());
    // Keeps what the tests write out of the real user settings.
    Orq::Settings::setPath(Orq::Settings::UserSettings, m_UserFolder.path());
}

void TestSounds::init()
{
    Orq::Settings settings = userSettings();
    // The user store lasts for the whole run, so a key written by one row would otherwise pass for
    // the user's choice in the next.
    for (const QString& key : {KCallEnabled, KMessageEnabled, KDefaultRinger, KTeamRinger, KOwnKey})
        settings.remove(key);
    m_Media.reset(new MediaHandlerBase);
    // Attached to the new handler's own sound object, so the handler has to be made first and the
    // count starts at zero in each row.
    m_Played.reset(new QSignalSpy(m_Media->sound(), &SoundHandler::played));
    m_Owner.reset(new QObject);
}

void TestSounds::cleanup()
{
    // Players go before the handler they play through, and the spy goes before the object it
    // watches.
    m_Owner.reset();
    m_Played.reset();
    m_Media.reset();
}

void TestSounds::gate_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    // An invalid variant means that nothing is stored, and an empty file name in the next column
    // means that no sound is expected.
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("file");

    const QString message = QStringLiteral(":/sounds/incoming_message.wav");
    const QString ring = QStringLiteral(":/sounds/ringing.wav");
    const QString online = QStringLiteral(":/sounds/contact_online.wav");
    // An unset switch counts as on: this row expects the same file as the one with true stored.
    QTest::newRow("message, unset") << int(IncomingMessage) << KMessageEnabled << QVariant() << message;
    QTest::newRow("message, on") << int(IncomingMessage) << KMessageEnabled << QVariant(true) << message;
    QTest::newRow("message, off") << int(IncomingMessage) << KMessageEnabled << QVariant(false) << QString();
    QTest::newRow("call, unset") << int(IncomingCall) << KCallEnabled << QVariant() << ring;
    QTest::newRow("call, on") << int(IncomingCall) << KCallEnabled << QVariant(true) << ring;
    QTest::newRow("call, off") << int(IncomingCall) << KCallEnabled << QVariant(false) << QString();
    QTest::newRow("own key, off") << int(SettingsBool) << KOwnKey << QVariant(false) << QString();
    QTest::newRow("own key, on") << int(SettingsBool) << KOwnKey << QVariant(true) << online;
}

// The switch is read at play time, so it is set only after the player exists.
void TestSounds::gate()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(QVariant, setting);
    QFETCH(QString, file);

    TemporaryFilePlayer* player = makePlayer(kind, m_Owner.get());
    if (setting.isValid())
        userSettings().setValue(key, setting);
    TestSupport::LogWatch log;
    player->play();

    if (file.isEmpty()) {
        QCOMPARE(m_Played->count(), 0);
        // Silence by choice is no playback failure and must not be logged as one.
        QVERIFY(!log.texts(3).contains(KPlayError));
        return;
    }
    QCOMPARE(m_Played->count(), 1);
    const QList<QVariant> played = m_Played->takeFirst();
    QCOMPARE(played.at(0).toString(), file);
    // The second argument tells whether the sound repeats; loopCount() checks it for other counts.
    QCOMPARE(played.at(1).toBool(), false);
    // Headless machines have no audio output; a failed start must be logged, a good one not.
    QCOMPARE(log.texts(3).contains(KPlayError), !played.at(2).toBool());
}

void TestSounds::ringerFromSettingsOrList_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("file");

    // Without a stored choice the player takes the default from the list and also writes it to the
    // settings, so one expected file serves for the setting, the engine and the play.
    QTest::newRow("ringer from list") << int(IncomingCall) << KDefaultRinger << QString()
                                      << QStringLiteral(":/sounds/ringing.wav");
    QTest::newRow("team ringer from list")
        << int(BlfRing) << KTeamRinger << QString() << QStringLiteral(":/sounds/digital2.wav");
    QTest::newRow("user's ringer") << int(IncomingCall) << KDefaultRinger << QStringLiteral(":/sounds/tune.wav")
                                   << QStringLiteral(":/sounds/tune.wav");
    QTest::newRow("user's team ringer") << int(BlfRing) << KTeamRinger << QStringLiteral(":/sounds/mobile1.wav")
                                        << QStringLiteral(":/sounds/mobile1.wav");
}

void TestSounds::ringerFromSettingsOrList()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, file);

    // Stored before the player is made, because the ringer is loaded on construction, unlike the
    // switch in gate(), which is read at play time.
    if (!stored.isEmpty())
        userSettings().setValue(key, stored);
    TemporaryFilePlayer* player = makePlayer(kind, m_Owner.get());

    QCOMPARE(userSettings().value(key).toString(), file);
    // The engine must hold the file already, before the first play.
    QCOMPARE(engineFile(player), file);
    player->play();
    QCOMPARE(m_Played->count(), 1);
    QCOMPARE(m_Played->first().at(0).toString(), file);
}

void TestSounds::ringerFollowsTheCallSituation()
{
    userSettings().setValue(KDefaultRinger, QStringLiteral(":/sounds/mobile2.wav"));
    auto* ringer = new Utils::Sounds::IncomingCallPlayer(nullptr, m_Owner.get());
    QCOMPARE(engineFile(ringer), QStringLiteral(":/sounds/mobile2.wav"));

    ringer->onPreferencesChanged(true);
    QCOMPARE(engineFile(ringer), QStringLiteral(":/sounds/call_waiting.wav"));
    // A QPointer turns null when its object is deleted, so it tells a kept engine player from a
    // new one that holds the same file.
    QPointer<SoundPlayer> waiting = ringer->findChild<SoundPlayer*>();
    ringer->onPreferencesChanged(true);
    QVERIFY2(waiting, "the same situation reloaded the sound");

    // The user's choice is read again when the calls end.
    userSettings().setValue(KDefaultRinger, QStringLiteral(":/sounds/tune.wav"));
    ringer->onPreferencesChanged(false);
    // The change of situation replaced the engine player and deleted the old one.
    QVERIFY(!waiting);
    QCOMPARE(engineFile(ringer), QStringLiteral(":/sounds/tune.wav"));
    QPointer<SoundPlayer> tune = ringer->findChild<SoundPlayer*>();
    ringer->onPreferencesChanged(false);
    QVERIFY2(tune, "the same situation reloaded the sound");

    ringer->play();
    QCOMPARE(m_Played->count(), 1);
    QCOMPARE(m_Played->first().at(0).toString(), QStringLiteral(":/sounds/tune.wav"));

    // Without a stored choice the call-waiting tone must not stay on after the calls.
    ringer->onPreferencesChanged(true);
    // The setting vanishes while the call-waiting tone is loaded. The player then has to take the
    // default from the list again and store it, as it does on construction.
    userSettings().remove(KDefaultRinger);
    ringer->onPreferencesChanged(false);
    QCOMPARE(engineFile(ringer), QStringLiteral(":/sounds/ringing.wav"));
    QCOMPARE(userSettings().value(KDefaultRinger).toString(), QStringLiteral(":/sounds/ringing.wav"));
}

void TestSounds::teamRingerRereadsItsSetting()
{
    auto* ringer = new Utils::Sounds::BlfRingPlayer(nullptr, m_Owner.get());
    // Made with nothing stored, so the player starts on the team default from the list.
    QPointer<SoundPlayer> first = ringer->findChild<SoundPlayer*>();
    QVERIFY(first);
    ringer->onPreferencesChanged();
    QVERIFY2(first, "an unchanged setting reloaded the sound");

    userSettings().setValue(KTeamRinger, QStringLiteral(":/sounds/phone.wav"));
    ringer->onPreferencesChanged();
    // This time the value differs from the loaded one, so the engine player must have been
    // replaced and not just kept.
    QVERIFY(!first);
    QCOMPARE(engineFile(ringer), QStringLiteral(":/sounds/phone.wav"));
}

void TestSounds::loopCount_data()
{
    QTest::addColumn<QVariant>("count");
    QTest::addColumn<bool>("repeat");

    // Only a count of 1 plays once; zero, negative and larger counts all start the sound as
    // repeating. A count of 2 thus expects repeat to be true, although the player still reports 2.
    QTest::newRow("as made") << QVariant() << false;
    QTest::newRow("once") << QVariant(1) << false;
    QTest::newRow("until stopped") << QVariant(-1) << true;
    QTest::newRow("zero") << QVariant(0) << true;
    QTest::newRow("twice") << QVariant(2) << true;
}

void TestSounds::loopCount()
{
    QFETCH(QVariant, count);
    QFETCH(bool, repeat);

    TemporaryFilePlayer* player = makePlayer(Plain, m_Owner.get());
    if (count.isValid())
        player->setLoopCount(count.toInt());
    // The player returns the count just as it was given, zero and -1 included, and starts out with
    // 1.
    QCOMPARE(player->loopCount(), count.isValid() ? count.toInt() : 1);
    player->play();
    QCOMPARE(m_Played->count(), 1);
    QCOMPARE(m_Played->first().at(0).toString(), QStringLiteral(":/sounds/calling.wav"));
    QCOMPARE(m_Played->first().at(1).toBool(), repeat);
}

void TestSounds::previews_data()
{
    QTest::addColumn<bool>("stopOthers");
    QTest::newRow("alongside") << false;
    QTest::newRow("stopping others") << true;
}

void TestSounds::previews()
{
    QFETCH(bool, stopOthers);

    // Separate parents let the test find each preview on its own.
    QObject firstPage;
    QObject secondPage;
    TemporaryFilePlayer::playPreview(QStringLiteral(":/sounds/digital1.wav"), &firstPage, false);
    QPointer<TemporaryFilePlayer> first = firstPage.findChild<TemporaryFilePlayer*>();
    QVERIFY(first);
    // Read before the second preview starts, since that may delete this player. Where there is no
    // audio output the start fails and the preview can be idle at once, so the expectation below
    // has to depend on it.
    const bool firstIdle = first->isIdle();

    TemporaryFilePlayer::playPreview(QStringLiteral(":/sounds/moog.wav"), &secondPage, stopOthers);
    // A preview still sounding is only ended when asked to; an idle one is reused.
    QCOMPARE(first.isNull(), stopOthers || firstIdle);
    TemporaryFilePlayer* second = secondPage.findChild<TemporaryFilePlayer*>();
    QVERIFY(second);
    QCOMPARE(second->loopCount(), 1);
    QCOMPARE(m_Played->count(), 2);
    QCOMPARE(m_Played->at(1).at(0).toString(), QStringLiteral(":/sounds/moog.wav"));
    QCOMPARE(m_Played->at(1).at(1).toBool(), false);
}

// A page closed with its preview must leave no dangling entry for the next preview to delete.
void TestSounds::previewGoneWithItsParent()
{
    auto page = std::make_unique<QObject>();
    TemporaryFilePlayer::playPreview(QStringLiteral(":/sounds/mobile3.wav"), page.get(), true);
    // With false, a first preview that is still sounding stays, so the page may be closed with two
    // of them.
    TemporaryFilePlayer::playPreview(QStringLiteral(":/sounds/mobile1.wav"), page.get(), false);
    page.reset();

    QObject otherPage;
    TemporaryFilePlayer::playPreview(QStringLiteral(":/sounds/tune.wav"), &otherPage, false);
    TemporaryFilePlayer::playPreview(QStringLiteral(":/sounds/phone.wav"), &otherPage, true);
    // The request for phone.wav ended tune.wav, so one player is left under this parent.
    QCOMPARE(otherPage.findChildren<TemporaryFilePlayer*>().size(), 1);
    QCOMPARE(m_Played->last().at(0).toString(), QStringLiteral(":/sounds/phone.wav"));
}

void TestSounds::silentWithoutSound_data()
{
    QTest::addColumn<bool>("withMedia");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");

    QTest::newRow("missing file") << true << int(Plain) << QStringLiteral("/no/such/folder/ring.wav");
    QTest::newRow("missing resource") << true << int(Plain) << QStringLiteral(":/sounds/nothing.wav");
    QTest::newRow("no media handler") << false << int(Plain) << QStringLiteral(":/sounds/calling.wav");
    // An empty name here means that setFile is not called and the ringer stays with what it finds
    // by itself.
    QTest::newRow("ringer, no media handler") << false << int(IncomingCall) << QString();
    QTest::newRow("team ringer, no media handler") << false << int(BlfRing) << QString();
}

void TestSounds::silentWithoutSound()
{
    QFETCH(bool, withMedia);
    QFETCH(int, kind);
    QFETCH(QString, file);

    // A spy on a later handler catches anything played after the first one went away.
    std::unique_ptr<MediaHandlerBase> later;
    // Declared after the handler, so that the spy is destroyed first.
    std::unique_ptr<QSignalSpy> played;
    if (!withMedia) {
        m_Played.reset();
        m_Media.reset();
        // The static pointer must be null before the player is made, or the row would test a
        // player that has a handler after all.
        QVERIFY(!MediaHandlerBase::m_This);
    }
    TemporaryFilePlayer* player = makePlayer(kind, m_Owner.get());
    if (!file.isEmpty())
        player->setFile(file);
    if (!withMedia) {
        // Made only after the player: a handler that turns up later must not get any sound from a
        // player that was built without one.
        later.reset(new MediaHandlerBase);
        played.reset(new QSignalSpy(later->sound(), &SoundHandler::played));
    }
    TestSupport::LogWatch log;
    player->play();
    // The second play asks for repeating, so that both ways of starting are tried, and stop() then
    // has to cope with nothing running.
    player->setLoopCount(-1);
    player->play();
    player->stop();

    QVERIFY(player->isIdle());
    QCOMPARE(engineFile(player), QString());
    // Without media m_Played is gone, so the spy on the later handler is the one to ask.
    QCOMPARE((played ? played.get() : m_Played.get())->count(), 0);
    QVERIFY(!log.texts(3).contains(KPlayError));
}

void TestSounds::ringSignalList()
{
    const QList<QXmlStreamAttributes> ringers = shippedRingers();
    // A list that cannot be opened or parsed comes back empty and fails here.
    QCOMPARE(ringers.size(), 10);
    QStringList defaults;
    QStringList teamDefaults;
    for (const QXmlStreamAttributes& ringer : ringers) {
        QVERIFY(!ringer.value(QLatin1String("description")).isEmpty());
        if (ringer.value(QLatin1String("default")) == QLatin1String("true"))
            defaults << ringer.value(QLatin1String("file")).toString();
        if (ringer.value(QLatin1String("defaultTeamTelephony")) == QLatin1String("true"))
            teamDefaults << ringer.value(QLatin1String("file")).toString();
    }
    // Comparing whole lists demands exactly one default of each sort. ringerFromSettingsOrList()
    // relies on these same two files.
    QCOMPARE(defaults, QStringList{QStringLiteral(":/sounds/ringing.wav")});
    QCOMPARE(teamDefaults, QStringList{QStringLiteral(":/sounds/digital2.wav")});
}

void TestSounds::shippedSounds_data()
{
    QTest::addColumn<QString>("file");
    QStringList files;
    // If the list cannot be read, this adds nothing and the four files below still get their rows;
    // ringSignalList() is the test that reports it.
    for (const QXmlStreamAttributes& ringer : shippedRingers())
        files << ringer.value(QLatin1String("file")).toString();
    files << QStringLiteral(":/sounds/calling.wav") << QStringLiteral(":/sounds/call_waiting.wav")
          << QStringLiteral(":/sounds/incoming_message.wav") << QStringLiteral(":/sounds/contact_online.wav");
    for (const QString& file : qAsConst(files))
        QTest::newRow(qPrintable(file)) << file;
}

// Every sound the program names must be a compiled-in 16-bit mono PCM WAV of alert length.
void TestSounds::shippedSounds()
{
    QFETCH(QString, file);

    QFile wav(file);
    QVERIFY2(wav.open(QIODevice::ReadOnly), qPrintable(file + QStringLiteral(" is not a resource")));
    const QByteArray data = wav.readAll();
    // 44 bytes is the size of the plain header: 12 for RIFF and WAVE, 24 for the fmt chunk and 8
    // for the head of the data chunk. The check also keeps the fixed offsets below within the
    // buffer.
    QVERIFY(data.size() > 44);
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    QCOMPARE(data.mid(0, 4), QByteArray("RIFF"));
    // The RIFF size leaves out the first eight bytes, which are the tag and the size field itself:
    // a file of 16044 bytes must say 16036.
    QCOMPARE(qFromLittleEndian<quint32>(bytes + 4), quint32(data.size() - 8));
    QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 20), quint16(1)); // PCM
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 22), quint16(1)); // mono
    const quint32 rate = qFromLittleEndian<quint32>(bytes + 24);
    QVERIFY(rate >= 8000 && rate <= 48000);
    // The division by 2 in the length below relies on these 16 bits per sample.
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 34), quint16(16));
    // Finding the tag at 36 shows that the fmt chunk has its short 16-byte form and that no other
    // chunk sits in between.
    QCOMPARE(data.mid(36, 4), QByteArray("data"));
    const quint32 dataSize = qFromLittleEndian<quint32>(bytes + 40);
    // The samples must fill the rest of the file, with no chunk after them.
    QCOMPARE(dataSize, quint32(data.size() - 44));
    // A mono sample takes two bytes, so 16000 bytes at 8000 Hz give 1.0 second. The cast comes
    // first so that the division keeps its fraction.
    const double seconds = double(dataSize) / 2 / rate;
    QVERIFY2(seconds >= 0.3 && seconds <= 2.5, qPrintable(QString::number(seconds)));
}

void TestSounds::chatHelperMessageSound_data()
{
    QTest::addColumn<QString>("muteAlert");
    QTest::addColumn<bool>("enabled");
    // What the helper returns, as opposed to the next column, which tells whether the handler was
    // really asked for a sound.
    QTest::addColumn<bool>("due");
    QTest::addColumn<bool>("played");

    QTest::newRow("not muted") << QString() << true << true << true;
    QTest::newRow("muted for messages") << QStringLiteral("message") << true << false << false;
    QTest::newRow("all muted") << QStringLiteral("all") << true << false << false;
    QTest::newRow("calls muted") << QStringLiteral("call") << true << true << true;
    // Here the two results part ways: nothing is muted, so the helper returns true, while the
    // user's switch keeps the player silent.
    QTest::newRow("user switched it off") << QString() << false << true << false;
}

void TestSounds::chatHelperMessageSound()
{
    QFETCH(QString, muteAlert);
    QFETCH(bool, enabled);
    QFETCH(bool, due);
    QFETCH(bool, played);

    Orq::Sessions::SessionManagerBase session(QStringLiteral("alice"));
    Orq::Configuration::Config config;
    config.setValue(Config::MuteAlerts, muteAlert);
    session.setConfiguration(&config);
    NotificationManager notifications;
    // Declared after the session, the configuration and the notification manager, so the helper is
    // destroyed before all of them.
    Utils::WindowManagerChatHelper helper(&notifications);
    helper.Initialize(session.contactsManager(), &session, nullptr,
        ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr>(new Orq::Models::SmileysPtr));
    // As in gate(), the switch counts at play time, so it may be set after the helper is ready.
    userSettings().setValue(KMessageEnabled, enabled);

    QCOMPARE(helper.playIncomingMessageSound(), due);
    QCOMPARE(m_Played->count(), played ? 1 : 0);
    if (played)
        QCOMPARE(m_Played->first().at(0).toString(), QStringLiteral(":/sounds/incoming_message.wav"));
}

SOFTPHONE_TEST_MAIN_GUI(TestSounds)
#include "tst_sounds.moc"
