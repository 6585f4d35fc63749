// The media engine's sounds: players only for files that exist, and a play that fails at once,
// reported with its stop, when there is no audio output (as on the test machines).
#include "../../common/testmain.h"

#include <Orq/Client.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>

#include <QAudioDeviceInfo>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(Orq::MediaEngine::AudioMode)

using Orq::MediaEngine::AudioMode;
using Orq::MediaEngine::MediaBackend;
using Orq::MediaEngine::MediaHandlerBase;
using Orq::MediaEngine::SoundHandler;
using Orq::MediaEngine::SoundPlayer;

namespace {

bool machineHasAudioOutput()
{
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    return !device.isNull() && !device.supportedSampleRates().isEmpty();
}

// A short, valid 8 kHz mono WAV file.
bool writeWav(const QString& path)
{
    const int samples = 800;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16((i / 10) % 2 ? 1000 : -1000);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

class TestSoundsEngine : public QObject
{
    Q_OBJECT

private slots:
    void missingFileGivesNoPlayer_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("resource") << ":/sounds/no_such_sound.wav";
        QTest::newRow("file") << "/nonexistent/ring.wav";
        QTest::newRow("empty") << "";
    }

    void missingFileGivesNoPlayer()
    {
        QFETCH(QString, fileName);
        SoundHandler handler;
        QScopedPointer<SoundPlayer> player(handler.createPlayer(fileName));
        QVERIFY(!player);
    }

    // Without an output a play returns at once with false, and the handler reports the attempt.
    void playWithoutAudioOutput_data()
    {
        QTest::addColumn<bool>("repeat");
        QTest::newRow("once") << false;
        QTest::newRow("repeated") << true;
    }

    void playWithoutAudioOutput()
    {
        QFETCH(bool, repeat);
        if (machineHasAudioOutput())
            QSKIP("This machine has an audio output");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ring.wav"));
        QVERIFY(writeWav(path));

        SoundHandler handler;
        QScopedPointer<SoundPlayer> player(handler.createPlayer(path));
        QVERIFY(player);
        QCOMPARE(player->fileName(), path);
        QVERIFY(!player->parent()); // the caller owns it
        QSignalSpy played(&handler, &SoundHandler::played);
        QSignalSpy stopped(&handler, &SoundHandler::stopped);
        QSignalSpy playing(player.data(), &SoundPlayer::playingChanged);

        QElapsedTimer timer;
        timer.start();
        QVERIFY(!player->play(repeat));
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!player->isPlaying());
        QCOMPARE(played.size(), 1);
        QCOMPARE(played.at(0), QVariantList({path, repeat, false}));
        QCOMPARE(playing.size(), 0);

        // The request ends with stop although nothing sounded, so that the attempt can be followed.
        player->stop();
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(stopped.at(0), QVariantList({path}));
        player->stop();
        QCOMPARE(stopped.size(), 1);
        QVERIFY(!player->play(repeat));
        QCOMPARE(played.size(), 2);
        QCOMPARE(playing.size(), 0);
    }

    void stopWithoutPlay()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ring.wav"));
        QVERIFY(writeWav(path));
        SoundHandler handler;
        QScopedPointer<SoundPlayer> player(handler.createPlayer(path));
        QSignalSpy stopped(&handler, &SoundHandler::stopped);
        player->stop();
        QVERIFY(!player->isPlaying());
        QCOMPARE(stopped.size(), 0);
    }

    // The back end is a plugin loaded at the first sound or device question. Without it every play
    // fails as it does on a machine without audio output, so the plays above cannot tell; its answers
    // must be the system's.
    void backendAnswersForTheSystem_data()
    {
        QTest::addColumn<AudioMode>("mode");
        QTest::addColumn<QAudio::Mode>("systemMode");
        QTest::newRow("output") << AudioMode::Output << QAudio::AudioOutput;
        QTest::newRow("input") << AudioMode::Input << QAudio::AudioInput;
    }

    void backendAnswersForTheSystem()
    {
        QFETCH(AudioMode, mode);
        QFETCH(QAudio::Mode, systemMode);
        MediaBackend* backend = MediaBackend::instance();
        QVERIFY2(backend, "the media back end did not load");
        QCOMPARE(backend->anyDevice(mode), !QAudioDeviceInfo::availableDevices(systemMode).isEmpty());
        QScopedPointer<Orq::MediaEngine::SoundOutput> output(backend->createSoundOutput(nullptr));
        QVERIFY(output);
    }

    // The newest handler alive is the process's engine; the client makes one and takes it along.
    void engineInstance()
    {
        QCOMPARE(MediaHandlerBase::m_This, nullptr);
        {
            QScopedPointer<MediaHandlerBase> first(new MediaHandlerBase);
            QCOMPARE(MediaHandlerBase::m_This, first.data());
            QVERIFY(first->sound());
            {
                MediaHandlerBase second;
                QCOMPARE(MediaHandlerBase::m_This, &second);
            }
            QCOMPARE(MediaHandlerBase::m_This, first.data());
        }
        QCOMPARE(MediaHandlerBase::m_This, nullptr);

        QScopedPointer<Orq::Client> client(new Orq::Client(nullptr, nullptr, QString(), false));
        QVERIFY(MediaHandlerBase::m_This);
        QCOMPARE(MediaHandlerBase::m_This->parent(), client.data());
        client.reset();
        QCOMPARE(MediaHandlerBase::m_This, nullptr);
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestSoundsEngine)
#include "tst_sounds_engine.moc"
