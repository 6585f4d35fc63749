/*
 * Runs the Media page of the preferences against a private PulseAudio server and checks that what
 * is chosen there reaches the settings store, the media engine and the next call. The entry point
 * prepares the data folder, the device folder and the server before it builds the application;
 * initTestCase then signs in the session that the tests share. They drive the page through
 * mediaItem and control and compare it with userStore, audio and video. Since session, store and
 * server outlive a single test, tests that add sinks or cameras take them away again, and the one
 * that signs out stands last.
 */
#include "eventturns.h"
#include "mediapage.h"
#include "privatepulse.h"
#include "qmlwarnings.h"
#include "testmain.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Settings/Helpers/ring_signal_helper.h"
#include "libqml/utils/style.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

using namespace TestSupport::Demo;
using namespace MediaPage;
using Orq::MediaEngine::IMediaHandlerVideo;
using Utils::Settings::Helpers::RingSignalHelper;

namespace {

// Started before the application, since Qt's audio backend connects once per process.
TestSupport::PrivatePulse* pulse = nullptr;
// Empty while all is well. The entry point leaves the reason here when the binary is absent or the
// server does not start, and initTestCase reports it.
QString pulseProblem;
// Stands for the kernel's folder of sound cards.
QTemporaryDir* deviceFolder = nullptr;

} // namespace

// Qt Test runs the private slots in the order they are declared, and some lean on that:
// playPreviewsTheRingerSound expects the standard signal, so it has to run before
// chosenRingDeviceAndSignalPlayTheNextCall stores Moog. A new test belongs before the last one,
// which replaces the session.
class TestMediaPage : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    // A null pulse means that no binary was found, which skips the tests. A server that was found
    // but did not start leaves a text in pulseProblem and fails them instead.
    void initTestCase()
    {
        if (!pulse)
            QSKIP(qPrintable(pulseProblem));
        QVERIFY2(pulseProblem.isEmpty(), qPrintable(pulseProblem));
        // The account offers the test call and video, so the page shows all its sections.
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("alice"),
            {{Orq::Configuration::ConfigId::TestCall, true}, {Orq::Configuration::ConfigId::VideoCalls, true}}));
        QVERIFY(mainWindow());
    }

    // A failed check returns from its test at once, so levelMeterRunsWhileThePageShows may not
    // reach its own stopFeeding; the noise is ended here in that case. pulse stays null without
    // the binary, hence the condition.
    void cleanupTestCase()
    {
        if (pulse)
            pulse->stopFeeding();
    }

    // Every page the demo account's services allow is listed once, in order, each with its own handler.
    void pagesListedAreThoseWithHandlers()
    {
        QList<int> types;
        QAbstractItemModel* model = app()->settingsModel();
        for (int i = 0; i < model->rowCount(); ++i)
            types << model->index(i, 0).data(Utils::Settings::SettingsModel::TypeRole).toInt();
        // The whole list is compared at once, so a page that is missing, listed twice or out of
        // place fails here.
        QCOMPARE(types,
            (QList<int>{SettingsPageType::General, SettingsPageType::Media, SettingsPageType::IncomingCalls,
                SettingsPageType::OutgoingCalls, SettingsPageType::Voicemail, SettingsPageType::Services,
                SettingsPageType::Advanced}));
        QVERIFY(handler());
    }

    // Each row gives the stored file and the state of the switch, then the name and the number of
    // choices that should come out. An invalid QVariant stands for a key that is not in the store.
    void ringSignalChoices_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("count");

        // Select other..., ten built-in signals, None.
        const int builtIn = 12;
        QTest::newRow("calls: nothing stored is what the ringer plays")
            << "default" << QVariant() << true << "Standard ring signal" << builtIn;
        // The flag picks the default: with nothing stored, "default" yields Standard ring signal
        // and "defaultTeamTelephony" yields Digital 2.
        QTest::newRow("team lines: nothing stored")
            << "defaultTeamTelephony" << QVariant() << true << "Digital 2" << builtIn;
        QTest::newRow("a built-in signal") << "default" << QVariant(":/sounds/moog.wav") << true << "Moog" << builtIn;
        // The switch wins over the file: Moog is still stored, yet None is selected.
        QTest::newRow("switched off") << "default" << QVariant(":/sounds/moog.wav") << false << "None" << builtIn;
        // A path that is not among the built-in signals becomes one more entry, so 12 choices
        // become 13, and it is shown by its path.
        QTest::newRow("own file is listed")
            << "default" << QVariant("/home/u/ring.wav") << true << "/home/u/ring.wav" << builtIn + 1;
        // The qrc: spelling is neither taken for the built-in Moog nor added as an own file: the
        // name stays empty and the count stays 12.
        QTest::newRow("qrc form matches nothing")
            << "default" << QVariant("qrc:/sounds/moog.wav") << true << "" << builtIn;
    }

    // readRingSignals fills the list of built-in signals for the flag; loadRingSignals turns it
    // into the page's choices and picks the selected name from the two keys. The keys are the
    // test's own, so the real ringer settings stay as they were.
    void ringSignalChoices()
    {
        QFETCH(QString, flag);
        QFETCH(QVariant, stored);
        QFETCH(bool, on);
        QFETCH(QString, selected);
        QFETCH(int, count);
        const QString fileKey = QStringLiteral("test/ringer");
        const QString switchKey = QStringLiteral("test/ringerOn");
        // The rows share one store, so a row without a stored value has to remove what the row
        // before it wrote.
        if (stored.isValid())
            userStore().setValue(fileKey, stored);
        else
            userStore().remove(fileKey);
        userStore().setValue(switchKey, on);

        QList<Utils::Settings::Helpers::RingSignal> signals_;
        RingSignalHelper::readRingSignals(signals_, flag);
        QCOMPARE(signals_.size(), 10);
        Utils::Settings::Helpers::RingSignalChoices choices;
        QString name;
        RingSignalHelper::loadRingSignals(choices, name, signals_, fileKey, switchKey, app()->currentSession());
        QCOMPARE(name, selected);
        QCOMPARE(choices.size(), count);
        QCOMPARE(choices.first().second, QString());
        // None is a choice like the others, but it maps to the marker KNoneFile in place of a
        // sound file.
        QCOMPARE(RingSignalHelper::getRingSignalFile(QStringLiteral("None"), choices), RingSignalHelper::KNoneFile);
        QCOMPARE(RingSignalHelper::getRingSignalNames(choices).size(), count);
    }

    // The page shows, and its Play button previews, the sound the ringer plays.
    void playPreviewsTheRingerSound()
    {
        // The spy watches the engine's sound handler, which serves both the page's preview and the
        // ringer, so the two can be compared by the file name in the signal's first argument.
        QSignalSpy played(Orq::MediaEngine::MediaHandlerBase::m_This->sound(), &Orq::MediaEngine::SoundHandler::played);
        TestSupport::QmlMessages warnings(app()->getMainWindow()->engine());
        QVERIFY(openMediaPage());
        QTRY_VERIFY(control(QStringLiteral("settingsDropDown"), SettingsItemTextId::RingSignals));
        QQuickItem* box = control(QStringLiteral("settingsDropDown"), SettingsItemTextId::RingSignals);
        QCOMPARE(box->property("currentText").toString(), QStringLiteral("Standard ring signal"));
        QVERIFY(clickOn(control(QStringLiteral("settingsButton"), SettingsItemTextId::RingSignalsPlayButton)));
        QTRY_VERIFY(!played.isEmpty());
        QCOMPARE(played.last().at(0).toString(), QStringLiteral(":/sounds/ringing.wav"));

        // Cleared so that the next wait is met by the ringing call and not by the preview just
        // heard.
        played.clear();
        QPointer<Orq::Controllers::CommunicationSession> call
            = comms()->simulateIncomingCall(address(QStringLiteral("hannah.lindqvist")));
        QTRY_VERIFY(!played.isEmpty());
        QCOMPARE(played.last().at(0).toString(), QStringLiteral(":/sounds/ringing.wav"));
        // The Play button rests while a call is there.
        QTRY_VERIFY(!mediaItem(SettingsItemTextId::RingSignalsPlayButton)->isEnabled());
        comms()->endSession(call);
        QTRY_VERIFY(!comms()->hasActiveCall());
        QTRY_VERIFY(mediaItem(SettingsItemTextId::RingSignalsPlayButton)->isEnabled());
        QCOMPARE(warnings.seen(), QStringList());
    }

    // The ring device and signal chosen on the page are what the next incoming call plays.
    void chosenRingDeviceAndSignalPlayTheNextCall()
    {
        QVERIFY(openMediaPage());
        QTRY_VERIFY(control(QStringLiteral("settingsDropDown"), SettingsItemTextId::RingingDevices));
        QQuickItem* devices = control(QStringLiteral("settingsDropDown"), SettingsItemTextId::RingingDevices);
        QCOMPARE(devices->property("currentText").toString(), QStringLiteral("Use Output Device"));
        QVERIFY(chooseEntry(devices, TestSupport::PrivatePulse::ringSink()));
        // The device name is compared as UTF-8 bytes, whereas the ring signal below is read as a
        // string.
        QCOMPARE(userStore().value(QStringLiteral("settings/audio/withoutacalldevice")).toByteArray(),
            TestSupport::PrivatePulse::ringSink().toUtf8());
        QTRY_VERIFY(control(QStringLiteral("settingsDropDown"), SettingsItemTextId::RingSignals));
        QVERIFY(chooseEntry(
            control(QStringLiteral("settingsDropDown"), SettingsItemTextId::RingSignals), QStringLiteral("Moog")));
        QCOMPARE(userStore().value(QStringLiteral("settings/sounds/defaultRinger")).toString(),
            QStringLiteral(":/sounds/moog.wav"));
        // Choosing the device leaves no stream on it, so the one stream counted later comes from
        // the ringing call.
        QCOMPARE(pulse->streamsOn(TestSupport::PrivatePulse::ringSink()), 0);

        QSignalSpy played(Orq::MediaEngine::MediaHandlerBase::m_This->sound(), &Orq::MediaEngine::SoundHandler::played);
        QPointer<Orq::Controllers::CommunicationSession> call
            = comms()->simulateIncomingCall(address(QStringLiteral("hannah.lindqvist")));
        QTRY_VERIFY(!played.isEmpty());
        QCOMPARE(played.last().at(0).toString(), QStringLiteral(":/sounds/moog.wav"));
        QVERIFY(played.last().at(2).toBool());
        // The server's own count shows that the sound reaches the chosen sink, and not just that
        // the engine announced it. It has to fall back to 0 once the call ends.
        QTRY_COMPARE(pulse->streamsOn(TestSupport::PrivatePulse::ringSink()), 1);
        comms()->endSession(call);
        QTRY_COMPARE(pulse->streamsOn(TestSupport::PrivatePulse::ringSink()), 0);
    }

    // A chosen device that is unplugged stays chosen and is used again when it comes back.
    void unpluggedRingDeviceComesBack()
    {
        const QString sink = QStringLiteral("softphone_test_headset");
        QString module;
        // run leaves the index of the loaded module in its second argument, and unload-module
        // needs that index later, trimmed of white space.
        QVERIFY(pulse->run(
            {QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + sink},
            &module));
        SettingsItem* devices = mediaItem(SettingsItemTextId::RingingDevices);
        QVERIFY(devices);
        QTRY_VERIFY(devices->getValues(true).contains(sink));
        devices->setValue(sink);
        QCOMPARE(audio()->ringingDevice().deviceName(), sink);

        QVERIFY(pulse->run({QStringLiteral("unload-module"), module.trimmed()}, nullptr));
        // The removal takes a moment to reach the engine, so the list is polled. Once the sink has
        // left it, the checks below must hold at once: no ringing device, the fallback entry
        // shown, and the chosen name still in the store.
        QTRY_VERIFY(!devices->getValues(true).contains(sink));
        QVERIFY(audio()->ringingDevice().isNull());
        QCOMPARE(devices->getValue(true), QStringLiteral("Use Output Device"));
        QCOMPARE(userStore().value(QStringLiteral("settings/audio/withoutacalldevice")).toByteArray(), sink.toUtf8());

        // The same sink name comes back, and module takes the index of the new load. Nothing is
        // chosen again here: the stored name alone has to bring the device back.
        QVERIFY(pulse->run(
            {QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + sink},
            &module));
        QTRY_COMPARE(audio()->ringingDevice().deviceName(), sink);
        QCOMPARE(devices->getValue(true), sink);
        // The choice is undone before the sink goes, so that no later test is left with an absent
        // ring device.
        devices->setValue(QStringLiteral("Use Output Device"));
        QVERIFY(pulse->run({QStringLiteral("unload-module"), module.trimmed()}, nullptr));
        // Gone from the lists before the next test opens one: a list that shrinks under an open
        // drop-down moves its entries under the keys.
        SettingsItem* inputs = mediaItem(SettingsItemTextId::InputDevices);
        QVERIFY(inputs);
        QTRY_VERIFY(!devices->getValues(true).contains(sink));
        QTRY_VERIFY(!inputs->getValues(true).contains(sink + QStringLiteral(".monitor")));
    }

    // The meter follows the microphone while the Media page shows, and stops with another page.
    void levelMeterRunsWhileThePageShows()
    {
        QVERIFY(openMediaPage());
        const QString monitor = TestSupport::PrivatePulse::ringSink() + QStringLiteral(".monitor");
        QTRY_VERIFY(control(QStringLiteral("settingsDropDown"), SettingsItemTextId::InputDevices));
        // A sink's monitor is a source that carries what is played into the sink, so noise fed to
        // ringSink arrives here as microphone sound.
        QVERIFY(chooseEntry(control(QStringLiteral("settingsDropDown"), SettingsItemTextId::InputDevices), monitor));
        QCOMPARE(audio()->recordingDevice().deviceName(), monitor);
        QVERIFY(audio()->isMicrophoneLevelMonitorRunning());

        SettingsItem* level = mediaItem(SettingsItemTextId::InputLevelIndicator);
        QVERIFY(level);
        pulse->feed(TestSupport::PrivatePulse::ringSink());
        // The noise needs time to pass through sink, monitor and meter, so the level is polled.
        QTRY_VERIFY(level->getLevel() > 1000);
        QList<QQuickItem*> bars;
        TestSupport::collect(rootItem(), QStringLiteral("levelBar"), bars);
        QCOMPARE(bars.size(), 1);
        // A width above zero shows that the level also reaches the drawn bar and not just the
        // settings item.
        QTRY_VERIFY(bars.first()->width() > 0);
        // The meter's own timer, the only one the handler runs while the page shows.
        QPointer<QTimer> meter;
        // The search goes by activity and not by name. Should the handler gain a second active
        // timer among its direct children, the loop would keep the last one found, and the checks
        // below could watch the wrong timer.
        for (QTimer* timer : handler()->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (timer->isActive())
                meter = timer;
        }
        QVERIFY(meter);

        QVERIFY(choosePage(SettingsPageType::General));
        QVERIFY(!audio()->isMicrophoneLevelMonitorRunning());
        QSignalSpy levels(level, &SettingsItem::levelChanged);
        // Leaving the page may stop the timer but must not delete it: the pointer is used below
        // for isActive and interval, and QPointer turns null if the timer is gone.
        QVERIFY(meter);
        QVERIFY(!meter->isActive());
        // A meter left running would have read a level within one of its own periods.
        QTimer period;
        period.setSingleShot(true);
        QSignalSpy periodEnded(&period, &QTimer::timeout);
        // The wait lasts one interval of the meter. If that were 100 ms, the timer would end after
        // about 100 ms, and the added ceiling is only spare time for a busy machine.
        period.start(meter->interval());
        QVERIFY(periodEnded.wait(meter->interval() + TestSupport::KEventCeilingMs));
        QCOMPARE(levels.count(), 0);
        pulse->stopFeeding();
    }

    void testCallStartsFromItsButton()
    {
        QVERIFY(openMediaPage());
        QTRY_VERIFY(control(QStringLiteral("settingsButton"), SettingsItemTextId::TestCall));
        // Counted beforehand so that the check does not depend on an empty list: the click must
        // add exactly one session, and the new one is read as the last.
        const int before = comms()->sessions().size();
        QVERIFY(clickOn(control(QStringLiteral("settingsButton"), SettingsItemTextId::TestCall)));
        QTRY_COMPARE(comms()->sessions().size(), before + 1);
        QVERIFY(comms()->sessions().last()->address().contains(QStringLiteral("15550100")));
        comms()->endAllSessions();
        QTRY_VERIFY(!comms()->hasActiveCall());
    }

    // The configurator gives the recording folder its default and hands it to the engine.
    void recordingFolderGetsItsDefault()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            + QStringLiteral("/My Recording Files");
        userStore().setValue(QStringLiteral("settings/audio/saveDirectory"), QString());
        // The default is written in answer to the change of the key, so both the store and the
        // engine are polled.
        QTRY_COMPARE(userStore().value(QStringLiteral("settings/audio/saveDirectory")).toString(), folder);
        QTRY_COMPARE(audio()->recordingFolder(), folder);
    }

    // The chosen camera captures again when it is plugged back in; another camera changes nothing.
    void chosenCameraComesBackWhenPluggedIn()
    {
        const auto levels = IMediaHandlerVideo::standardProfileLevels();
        video()->addCamera(IMediaHandlerVideo::Camera("cam-front", QStringLiteral("Front"), levels));
        video()->addCamera(IMediaHandlerVideo::Camera("cam-desk", QStringLiteral("Desk"), levels));
        // The stored name is that of the camera added second, which shows that the key decides and
        // not the order of plugging in.
        userStore().setValue(QStringLiteral("settings/video/capturedevice"), QByteArray("cam-desk"));
        QTRY_COMPARE(video()->GetCurrentCamera().name(), QByteArray("cam-desk"));

        // With the chosen camera gone the engine falls back to the one left. When cam-desk returns
        // it is current again without a new choice.
        video()->removeCamera("cam-desk");
        QCOMPARE(video()->GetCurrentCamera().name(), QByteArray("cam-front"));
        video()->addCamera(IMediaHandlerVideo::Camera("cam-desk", QStringLiteral("Desk"), levels));
        QCOMPARE(video()->GetCurrentCamera().name(), QByteArray("cam-desk"));
        video()->addCamera(IMediaHandlerVideo::Camera("cam-usb", QStringLiteral("USB"), levels));
        QCOMPARE(video()->GetCurrentCamera().name(), QByteArray("cam-desk"));

        // The engine keeps its cameras between tests, so they are unplugged for cameraChoice,
        // which expects to find Front and Desk alone.
        for (const char* name : {"cam-front", "cam-desk", "cam-usb"})
            video()->removeCamera(name);
    }

    // storedLevel is the size in the settings, presetLevel the one set on the Desk camera itself,
    // where -1 stands for none. The expected level follows an order: the camera's own size, then
    // the stored one, then 20 when the store holds nothing or 0.
    void cameraChoice_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QVariant>("storedLevel");
        QTest::addColumn<int>("presetLevel");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QByteArray>("storedAfter");
        QTest::addColumn<int>("level");

        QTest::newRow("none stored: the current camera, default size")
            << QByteArray() << QVariant() << -1 << "Front" << QByteArray("cam-front") << QByteArray("cam-front") << 20;
        QTest::newRow("stored camera is selected") << QByteArray("cam-desk") << QVariant(30) << -1 << "Desk"
                                                   << QByteArray("cam-desk") << QByteArray("cam-desk") << 30;
        QTest::newRow("stored 0 means the default size") << QByteArray("cam-desk") << QVariant(0) << -1 << "Desk"
                                                         << QByteArray("cam-desk") << QByteArray("cam-desk") << 20;
        // Both sizes are given here: the camera's 31 wins over the stored 12.
        QTest::newRow("a camera's own size is kept") << QByteArray("cam-desk") << QVariant(12) << 31 << "Desk"
                                                     << QByteArray("cam-desk") << QByteArray("cam-desk") << 31;
        // cam-gone is not plugged in, so Front is shown and used with the stored size of 30, while
        // the key goes on naming cam-gone.
        QTest::newRow("a missing camera stays stored") << QByteArray("cam-gone") << QVariant(30) << -1 << "Front"
                                                       << QByteArray("cam-front") << QByteArray("cam-gone") << 30;
    }

    void cameraChoice()
    {
        // A row that failed half-way leaves its cameras plugged in, so they are removed before the
        // store is changed.
        video()->removeCamera("cam-front");
        video()->removeCamera("cam-desk");
        QFETCH(QByteArray, stored);
        QFETCH(QVariant, storedLevel);
        QFETCH(int, presetLevel);
        QFETCH(QString, shown);
        QFETCH(QByteArray, current);
        QFETCH(QByteArray, storedAfter);
        QFETCH(int, level);

        // The store first: the page and the configurator act on every plugged camera.
        userStore().setValue(QStringLiteral("settings/video/capturedevice"), stored);
        if (storedLevel.isValid())
            userStore().setValue(QStringLiteral("settings/video/captureresolution"), storedLevel);
        else
            userStore().remove(QStringLiteral("settings/video/captureresolution"));
        IMediaHandlerVideo::Camera front(
            "cam-front", QStringLiteral("Front"), IMediaHandlerVideo::standardProfileLevels());
        IMediaHandlerVideo::Camera desk(
            "cam-desk", QStringLiteral("Desk"), IMediaHandlerVideo::standardProfileLevels());
        front.setSelectedProfileLevel(-1);
        desk.setSelectedProfileLevel(presetLevel);
        video()->addCamera(front);
        video()->addCamera(desk);
        // Front is made current first, so the rows that store cam-desk must see the choice move
        // away from it.
        QVERIFY(video()->SelectCamera(front));
        // The starting levels are set once more after plugging in and selecting, so that the
        // handler call below meets the row's own values.
        desk.setSelectedProfileLevel(presetLevel);
        front.setSelectedProfileLevel(-1);

        SettingsItem* cameras = mediaItem(SettingsItemTextId::VideoCaptureDevices);
        SettingsItem* sizes = mediaItem(SettingsItemTextId::VideoSizes);
        QVERIFY(cameras && sizes);
        // Called directly instead of waiting for a signal, so the results can be compared at once.
        handler()->onVideoDevicesChanged();
        QCOMPARE(cameras->getValues(true), (QStringList{"Front", "Desk"}));
        QCOMPARE(cameras->getValue(true), shown);
        QCOMPARE(video()->GetCurrentCamera().name(), current);
        QCOMPARE(userStore().value(QStringLiteral("settings/video/capturedevice")).toByteArray(), storedAfter);
        QCOMPARE(sizes->getValues(true), (QStringList{"Small", "Medium", "Large", "HD"}));
        QCOMPARE(video()->GetCurrentCamera().selectedProfileLevel(), level);

        // Choosing a size on the page stores its level.
        sizes->setValue(QStringLiteral("Large"));
        // Large stands for level 30 whatever the row started from: the row that expects 31 above
        // also ends with 30 in the store.
        QCOMPARE(userStore().value(QStringLiteral("settings/video/captureresolution")).toInt(), 30);
        QCOMPARE(sizes->getValue(true), QStringLiteral("Large"));

        video()->removeCamera("cam-front");
        video()->removeCamera("cam-desk");
        // With both cameras gone the list has to be empty, without a placeholder entry.
        QVERIFY(cameras->getValues(true).isEmpty());
    }

    // Signed in anew while the audio server is slow to answer: the sign-in does not wait for it, and
    // the page, which needs the microphone for its meter, takes the answer as it opens: its lists are
    // full at once and no word of a missing server comes. Runs last: it signs the session out and in.
    void pageOpenedBeforeTheServerAnswersShowsTheDevices()
    {
        using Orq::MediaEngine::IMediaHandlerAudio;
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->currentSession() && app()->loginWindow());
        // A card plugged in meanwhile: the lists kept from the last session no longer stand.
        QFile card(QDir(deviceFolder->path()).filePath(QStringLiteral("pcmC1D0p")));
        QVERIFY(card.open(QIODevice::WriteOnly));

        // The question of the devices waits behind a busy worker.
        QThreadPool* workers = QThreadPool::globalInstance();
        // The pool is cut to one thread, and the task below holds that thread until the semaphore
        // is released, so work queued to the pool afterwards has to wait.
        const int threads = workers->maxThreadCount();
        workers->setMaxThreadCount(1);
        QSemaphore busy;
        workers->start([&busy] { busy.acquire(); });
        // The guard also runs when a failed check returns early. The task must be released before
        // waitForDone, which would otherwise wait for ever. busy is declared earlier, so it still
        // exists when the guard runs.
        auto release = qScopeGuard([&] {
            busy.release();
            workers->waitForDone();
            workers->setMaxThreadCount(threads);
        });

        QVERIFY(TestSupport::Demo::signInAgain());
        QVERIFY(IMediaHandlerAudio::devicesWatched());
        // Signed in and still unanswered: this is what shows that the sign-in did not wait for the
        // devices.
        QVERIFY(!IMediaHandlerAudio::devicesAnswered());
        TestSupport::QmlMessages warnings(app()->getMainWindow()->engine());
        QVERIFY(handler());
        // Set up before the page opens, so that even a brief report of a missing server is caught.
        QSignalSpy missing(handler(), &MediaPageHandler::audioServerMissingChanged);
        QVERIFY(openMediaPage());
        // The worker is still held here, since the guard frees it only on return. The answer
        // therefore came with the opening of the page and not from a task waiting in the pool.
        QVERIFY(IMediaHandlerAudio::devicesAnswered());
        const QString sink = TestSupport::PrivatePulse::ringSink();
        for (SettingsItemTextId::Value list : {SettingsItemTextId::OutputDevices, SettingsItemTextId::RingingDevices}) {
            SettingsItem* devices = mediaItem(list);
            QVERIFY(devices);
            // Checked without polling: the lists must be full by the time openMediaPage returns.
            QVERIFY(devices->getValues(true).contains(sink));
            QVERIFY(devices->isEnabled());
        }
        QVERIFY(mediaItem(SettingsItemTextId::InputLevelIndicator)->isEnabled());
        QVERIFY(missing.isEmpty());
        QCOMPARE(warnings.seen(), QStringList());
    }
};

// The locals are destroyed in reverse order: the test object, the application, the server, then
// the folders. Server and device folder thus outlast the application that uses them. deviceFolder
// and pulse point at objects owned here and are valid only while this function runs.
SOFTPHONE_TEST_ENTRY(argc, argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    QTemporaryDir cards;
    deviceFolder = &cards;
    // Set before the application exists, so that the temporary folder is already in place when the
    // devices are first watched.
    Orq::MediaEngine::IMediaHandlerAudio::setDeviceFolder(cards.path());
    std::unique_ptr<TestSupport::PrivatePulse> server;
    if (TestSupport::PrivatePulse::installed()) {
        server = std::make_unique<TestSupport::PrivatePulse>();
        pulse = server.get();
        // The outcome is not judged here: a failure is left as text in pulseProblem for
        // initTestCase, where Qt Test can report it.
        pulse->start(pulseProblem);
    } else {
        pulseProblem = QStringLiteral("No pulseaudio binary: install the pulseaudio package (scripts/setup.sh)");
    }
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestMediaPage tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_mediapage.moc"
