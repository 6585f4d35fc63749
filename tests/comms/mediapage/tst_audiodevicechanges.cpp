#include "eventturns.h"
#include "mediapage.h"
#include "privatepulse.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace TestSupport::Demo;
using namespace MediaPage;
using Orq::MediaEngine::IMediaHandlerAudio;

namespace {

// Started before the application, since Qt's audio backend connects once per process.
TestSupport::PrivatePulse* pulse = nullptr;
QString pulseProblem;
// Stands in for the kernel's device folder: the test makes the nodes of a card come and go.
QTemporaryDir* deviceFolder = nullptr;
// The program reads the lists again a moment after the folder changes, and once more when the audio
// server has had time to take the card up: a ceiling above both.
const int KDeviceNoticeCeilingMs = 10000;

} // namespace

// A card plugged in or removed while the program is idle reaches the Media page's lists through
// the device folder's change, with no poll behind it.
class TestAudioDeviceChanges : public QObject
{
    Q_OBJECT

    bool addNode(const QString& name) const
    {
        QFile node(QDir(deviceFolder->path()).filePath(name));
        return node.open(QIODevice::WriteOnly);
    }

    bool removeNode(const QString& name) const { return QFile::remove(QDir(deviceFolder->path()).filePath(name)); }

private slots:
    void initTestCase()
    {
        if (!pulse)
            QSKIP(qPrintable(pulseProblem));
        QVERIFY2(pulseProblem.isEmpty(), qPrintable(pulseProblem));
        QVERIFY(deviceFolder->isValid());
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("alice")));
        QVERIFY(openMediaPage());
        QVERIFY(IMediaHandlerAudio::devicesWatched());
        QTRY_VERIFY(IMediaHandlerAudio::devicesAnswered());
        QCOMPARE(IMediaHandlerAudio::deviceFolder(), deviceFolder->path());
    }

    void cardComesAndGoes_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("node");
        QTest::newRow("headphones") << QStringLiteral("module-null-sink sink_name=%1") << "softphone_test_headphones"
                                    << int(SettingsItemTextId::OutputDevices) << "pcmC1D0p";
        QTest::newRow("headset microphone")
            << QStringLiteral("module-null-source source_name=%1") << "softphone_test_headset"
            << int(SettingsItemTextId::InputDevices) << "pcmC2D0c";
    }

    void cardComesAndGoes()
    {
        QFETCH(QString, module);
        QFETCH(QString, device);
        QFETCH(int, list);
        QFETCH(QString, node);
        SettingsItem* devices = mediaItem(SettingsItemTextId::Value(list));
        QVERIFY(devices);
        QVERIFY(!devices->getValues(true).contains(device));
        QSignalSpy changed(audio(), &IMediaHandlerAudio::audioDeviceAvailabilityChanged);

        QString index;
        QVERIFY(pulse->run(QStringList{QStringLiteral("load-module")} + module.arg(device).split(' '), &index));
        QVERIFY(addNode(node));
        QVERIFY(changed.wait(KDeviceNoticeCeilingMs));
        QTRY_VERIFY_WITH_TIMEOUT(devices->getValues(true).contains(device), KDeviceNoticeCeilingMs);

        QVERIFY(pulse->run({QStringLiteral("unload-module"), index.trimmed()}, nullptr));
        QVERIFY(removeNode(node));
        QTRY_VERIFY_WITH_TIMEOUT(!devices->getValues(true).contains(device), KDeviceNoticeCeilingMs);
        QVERIFY(changed.size() >= 2);
    }

    // The folder changes, the server's devices do not: the lists are read again and nothing is announced.
    void folderChangeWithoutNewDevicesAnnouncesNothing()
    {
        QSignalSpy changed(audio(), &IMediaHandlerAudio::audioDeviceAvailabilityChanged);
        const int listings = IMediaHandlerAudio::deviceListings();
        QVERIFY(addNode(QStringLiteral("controlC3")));
        QTRY_VERIFY_WITH_TIMEOUT(IMediaHandlerAudio::deviceListings() > listings, KDeviceNoticeCeilingMs);
        QVERIFY(TestSupport::queuedCallsRan());
        QVERIFY(changed.isEmpty());
    }
};

SOFTPHONE_TEST_ENTRY(argc, argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    QTemporaryDir nodes;
    deviceFolder = &nodes;
    IMediaHandlerAudio::setDeviceFolder(nodes.path());
    std::unique_ptr<TestSupport::PrivatePulse> server;
    if (TestSupport::PrivatePulse::installed()) {
        server = std::make_unique<TestSupport::PrivatePulse>();
        pulse = server.get();
        pulse->start(pulseProblem);
    } else {
        pulseProblem = QStringLiteral("No pulseaudio binary: install the pulseaudio package (scripts/setup.sh)");
    }
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAudioDeviceChanges tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_audiodevicechanges.moc"
