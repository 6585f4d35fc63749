// The media back end on Qt Multimedia: sounds, microphones, the audio server's devices and cameras.
#include <Orq/MediaEngine/MediaBackend.h>

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QAudioOutput>
#include <QBuffer>
#include <QCameraInfo>
#include <QFile>
#include <QMutex>
#include <QSignalBlocker>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include "orqlog.h"

namespace Orq {
namespace MediaEngine {

namespace {

// Only the audio server's devices are real choices: ALSA's list holds a placeholder and virtual
// devices that all lead to the same place. The server's plugin is Qt's default one, so its realm
// reads "default".
const QString KAlsaRealm = QStringLiteral("alsa");

QAudio::Mode qtMode(AudioMode mode)
{
    return mode == AudioMode::Output ? QAudio::AudioOutput : QAudio::AudioInput;
}

AudioDeviceInfo wrap(const QAudioDeviceInfo& device)
{
    return device.isNull() ? AudioDeviceInfo() : AudioDeviceInfo(device.deviceName(), QVariant::fromValue(device));
}

QAudioDeviceInfo unwrap(const AudioDeviceInfo& device)
{
    return device.handle().value<QAudioDeviceInfo>();
}

// QSoundEffect plays through the default audio system; without a server there it reports itself
// loading and playing forever, so the output is checked before an effect is made. The device
// lists are no help: they hold a nameless placeholder, and ALSA's virtual devices, even then.
bool hasAudioOutput()
{
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    return !device.isNull() && !device.supportedSampleRates().isEmpty();
}

QUrl sourceUrl(const QString& fileName)
{
    if (fileName.startsWith(QLatin1String(":/")))
        return QUrl(QStringLiteral("qrc") + fileName);
    return QUrl::fromLocalFile(fileName);
}

// The samples and format of a PCM WAV file; false for anything else.
bool readWave(const QString& fileName, QAudioFormat& format, QByteArray& samples)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE")
        return false;
    bool haveFormat = false;
    for (int at = 12; at + 8 <= data.size();) {
        const QByteArray id = data.mid(at, 4);
        const int size = int(qFromLittleEndian<quint32>(data.constData() + at + 4));
        const int body = at + 8;
        if (size < 0 || body + size > data.size())
            return false;
        if (id == "fmt " && size >= 16) {
            if (qFromLittleEndian<quint16>(data.constData() + body) != 1)
                return false;
            format.setCodec(QStringLiteral("audio/pcm"));
            format.setChannelCount(qFromLittleEndian<quint16>(data.constData() + body + 2));
            format.setSampleRate(int(qFromLittleEndian<quint32>(data.constData() + body + 4)));
            const int bits = qFromLittleEndian<quint16>(data.constData() + body + 14);
            format.setSampleSize(bits);
            format.setSampleType(bits == 8 ? QAudioFormat::UnSignedInt : QAudioFormat::SignedInt);
            format.setByteOrder(QAudioFormat::LittleEndian);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            samples = data.mid(body, size);
            return true;
        }
        at = body + size + (size & 1);
    }
    return false;
}

// The default output plays through an effect; a chosen device through an output of its own, which
// the effect cannot choose.
class QtSoundOutput : public SoundOutput
{
public:
    using SoundOutput::SoundOutput;

    ~QtSoundOutput() override
    {
        stop();
        // The server's output plugin runs the event loop while it is deleted: never from a destructor.
        for (QAudioOutput* output : findChildren<QAudioOutput*>(QString(), Qt::FindDirectChildrenOnly)) {
            output->setParent(nullptr);
            output->deleteLater();
        }
    }

    bool play(const QString& fileName, const AudioDeviceInfo& device, bool repeat) override
    {
        stop();
        m_Repeat = repeat;
        m_Playing = false;
        if (!hasAudioOutput()) {
            ORQ_LOG(3) << "No audio output device; not playing " << fileName;
        } else if (!device.isNull()) {
            m_Playing = playOnDevice(fileName, unwrap(device));
        } else {
            if (!m_Effect || m_EffectFile != fileName) {
                delete m_Effect;
                m_Effect = new QSoundEffect(this);
                m_EffectFile = fileName;
                connect(m_Effect, &QSoundEffect::playingChanged, this, &QtSoundOutput::onEffectChanged);
                connect(m_Effect, &QSoundEffect::statusChanged, this, &QtSoundOutput::onEffectChanged);
                m_Effect->setSource(sourceUrl(fileName));
            }
            m_Effect->setLoopCount(repeat ? int(QSoundEffect::Infinite) : 1);
            if (m_Effect->status() == QSoundEffect::Error) {
                ORQ_LOG(3) << "Sound " << fileName << " cannot be played";
            } else {
                m_Effect->play();
                m_Playing = true;
            }
        }
        return m_Playing;
    }

    void stop() override
    {
        m_Playing = false;
        // Kept for the next play: the server's output plugin does not survive being deleted while
        // the program runs.
        if (m_Output) {
            const QSignalBlocker blocker(m_Output);
            m_Output->stop();
        }
        if (m_Effect) {
            const QSignalBlocker blocker(m_Effect);
            m_Effect->stop();
        }
    }

private:
    bool playOnDevice(const QString& fileName, const QAudioDeviceInfo& device)
    {
        QAudioFormat format;
        QByteArray samples;
        if (!readWave(fileName, format, samples)) {
            ORQ_LOG(3) << "Sound " << fileName << " is no PCM wave file";
            return false;
        }
        if (!m_Samples)
            m_Samples = new QBuffer(this);
        m_Samples->close();
        m_Samples->setData(samples);
        m_Samples->open(QIODevice::ReadOnly);
        if (!m_Output || m_Output->format() != format || m_OutputDevice != device.deviceName()) {
            if (m_Output) {
                m_Output->setParent(nullptr);
                m_Output->deleteLater();
            }
            m_Output = new QAudioOutput(device, format, this);
            m_OutputDevice = device.deviceName();
            connect(m_Output, &QAudioOutput::stateChanged, this, &QtSoundOutput::onOutputStateChanged);
        }
        m_Output->start(m_Samples);
        if (m_Output->error() != QAudio::NoError && m_Output->state() == QAudio::StoppedState) {
            ORQ_LOG(3) << "Sound " << fileName << " cannot be played on " << device.deviceName();
            return false;
        }
        return true;
    }

    // A single play ends with the effect; a sound that fails to load ends any play.
    void onEffectChanged()
    {
        if (!m_Playing || !m_Effect)
            return;
        if (m_Effect->status() == QSoundEffect::Error) {
            ORQ_LOG(3) << "Sound " << m_EffectFile << " cannot be played";
            m_Playing = false;
            emit finished(false);
        } else if (!m_Repeat && !m_Effect->isPlaying()) {
            m_Playing = false;
            emit finished(true);
        }
    }

    // The output goes idle at the end of the samples: a repeated sound starts again.
    void onOutputStateChanged()
    {
        if (!m_Output || sender() != m_Output || m_Output->state() != QAudio::IdleState)
            return;
        if (m_Repeat && m_Samples) {
            // Not from inside the output's own signal.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_Output && m_Samples && m_Repeat && m_Playing) {
                        m_Samples->seek(0);
                        m_Output->start(m_Samples);
                    }
                },
                Qt::QueuedConnection);
            return;
        }
        m_Playing = false;
        emit finished(true);
    }

    QSoundEffect* m_Effect = nullptr;
    QString m_EffectFile;
    QAudioOutput* m_Output = nullptr;
    QString m_OutputDevice;
    QBuffer* m_Samples = nullptr;
    bool m_Repeat = false;
    bool m_Playing = false;
};

// The server's input plugin runs the event loop while it is deleted, so the input is never deleted
// from inside a slot or a destructor: it is stopped and let go on a later turn.
class QtAudioSource : public AudioSource
{
public:
    QtAudioSource(const QAudioDeviceInfo& microphone, QObject* parent)
        : AudioSource(parent)
        , m_Microphone(microphone)
    {
        QAudioFormat format;
        format.setSampleRate(8000);
        format.setChannelCount(1);
        format.setSampleSize(16);
        format.setSampleType(QAudioFormat::SignedInt);
        format.setByteOrder(QAudioFormat::LittleEndian);
        format.setCodec(QStringLiteral("audio/pcm"));
        m_Input = new QAudioInput(microphone, format);
        m_Input->setBufferSize(1600);
    }

    ~QtAudioSource() override
    {
        m_Input->stop();
        m_Input->deleteLater();
    }

    QIODevice* start() override
    {
        QIODevice* samples = m_Input->start();
        if (!samples)
            ORQ_LOG(3) << "Microphone " << m_Microphone.deviceName() << " cannot be opened";
        return samples;
    }

    void stop() override { m_Input->stop(); }

private:
    QAudioDeviceInfo m_Microphone;
    QAudioInput* m_Input;
};

class QtMediaBackend : public MediaBackend
{
public:
    QtMediaBackend()
    {
        // The first list of cameras loads the camera service. The back end is loaded on a helper thread
        // while a sign-in runs; loading the service there too keeps it off the main thread, which asks
        // for the cameras as the session opens.
        QCameraInfo::availableCameras();
    }

    QList<AudioDeviceInfo> serverDevices(AudioMode mode) override
    {
        // The plugins are not made to be asked from two threads at once.
        QMutexLocker locker(&m_Asking);
        QList<AudioDeviceInfo> devices;
        for (const QAudioDeviceInfo& device : QAudioDeviceInfo::availableDevices(qtMode(mode))) {
            if (device.realm() != KAlsaRealm && !device.deviceName().isEmpty())
                devices.append(wrap(device));
        }
        return devices;
    }

    bool anyDevice(AudioMode mode) override
    {
        QMutexLocker locker(&m_Asking);
        return !QAudioDeviceInfo::availableDevices(qtMode(mode)).isEmpty();
    }

    AudioDeviceInfo defaultInputDevice() override { return wrap(QAudioDeviceInfo::defaultInputDevice()); }

    void connectOnThisThread() override { QAudioDeviceInfo::defaultOutputDevice(); }

    QList<QPair<QByteArray, QString>> cameras() override
    {
        QList<QPair<QByteArray, QString>> found;
        for (const QCameraInfo& info : QCameraInfo::availableCameras())
            found.append({info.deviceName().toUtf8(), info.description()});
        return found;
    }

    SoundOutput* createSoundOutput(QObject* parent) override { return new QtSoundOutput(parent); }

    AudioSource* createAudioSource(const AudioDeviceInfo& microphone, QObject* parent) override
    {
        return new QtAudioSource(unwrap(microphone), parent);
    }

private:
    QMutex m_Asking;
};

} // namespace

} // namespace MediaEngine
} // namespace Orq

extern "C" Q_DECL_EXPORT Orq::MediaEngine::MediaBackend* orqCreateMediaBackend()
{
    return new Orq::MediaEngine::QtMediaBackend;
}
