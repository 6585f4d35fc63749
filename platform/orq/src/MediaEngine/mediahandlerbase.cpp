#include <Orq/MediaEngine/MediaHandlerBase.h>

#include <Orq/MediaEngine/CallController.h>
#include <Orq/MediaEngine/IMediaHandlerVideo.h>

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QBuffer>
#include <QFile>
#include <QSignalBlocker>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include "orqlog.h"

namespace Orq {
namespace MediaEngine {

namespace {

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

// The handlers alive, newest last; m_This is the newest.
QList<MediaHandlerBase*>& handlers()
{
    static QList<MediaHandlerBase*> list;
    return list;
}

} // namespace

SoundPlayer::SoundPlayer(const QString& fileName, QObject* parent)
    : QObject(parent)
    , m_FileName(fileName)
{
}

SoundPlayer::~SoundPlayer()
{
    stopEffect();
    // The server's output plugin runs the event loop while it is deleted: never from a destructor.
    for (QAudioOutput* output : findChildren<QAudioOutput*>(QString(), Qt::FindDirectChildrenOnly)) {
        output->setParent(nullptr);
        output->deleteLater();
    }
}

// Quietly: the effect's own report of stopping would read as the end of a single play.
void SoundPlayer::stopEffect()
{
    // Kept for the next play: the server's output plugin does not survive being deleted while the
    // program runs.
    if (m_Output) {
        const QSignalBlocker blocker(m_Output);
        m_Output->stop();
    }
    if (!m_Effect)
        return;
    const QSignalBlocker blocker(m_Effect);
    m_Effect->stop();
}

bool SoundPlayer::playOnDevice()
{
    QAudioFormat format;
    QByteArray samples;
    if (!readWave(m_FileName, format, samples)) {
        ORQ_LOG(3) << "Sound " << m_FileName << " is no PCM wave file";
        return false;
    }
    if (!m_Samples)
        m_Samples = new QBuffer(this);
    m_Samples->close();
    m_Samples->setData(samples);
    m_Samples->open(QIODevice::ReadOnly);
    if (!m_Output || m_Output->format() != format || m_OutputDevice != m_Device.deviceName()) {
        if (m_Output) {
            m_Output->setParent(nullptr);
            m_Output->deleteLater();
        }
        m_Output = new QAudioOutput(m_Device, format, this);
        m_OutputDevice = m_Device.deviceName();
        connect(m_Output, &QAudioOutput::stateChanged, this, &SoundPlayer::onOutputStateChanged);
    }
    m_Output->start(m_Samples);
    if (m_Output->error() != QAudio::NoError && m_Output->state() == QAudio::StoppedState) {
        ORQ_LOG(3) << "Sound " << m_FileName << " cannot be played on " << m_Device.deviceName();
        return false;
    }
    return true;
}

// The output goes idle at the end of the samples: a repeated sound starts again.
void SoundPlayer::onOutputStateChanged()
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
    m_Requested = false;
    setPlaying(false);
}

bool SoundPlayer::play(bool repeat)
{
    stopEffect();
    m_Repeat = repeat;
    bool started = false;
    if (!hasAudioOutput()) {
        ORQ_LOG(3) << "No audio output device; not playing " << m_FileName;
    } else if (!m_Device.isNull()) {
        started = playOnDevice();
    } else {
        if (!m_Effect) {
            m_Effect = new QSoundEffect(this);
            connect(m_Effect, &QSoundEffect::playingChanged, this, &SoundPlayer::onEffectPlayingChanged);
            connect(m_Effect, &QSoundEffect::statusChanged, this, &SoundPlayer::onEffectPlayingChanged);
            m_Effect->setSource(sourceUrl(m_FileName));
        }
        m_Effect->setLoopCount(repeat ? int(QSoundEffect::Infinite) : 1);
        if (m_Effect->status() == QSoundEffect::Error) {
            ORQ_LOG(3) << "Sound " << m_FileName << " cannot be played";
        } else {
            m_Effect->play();
            started = true;
        }
    }
    setPlaying(started);
    m_Requested = true;
    if (m_Handler)
        emit m_Handler->played(m_FileName, repeat, started);
    return started;
}

void SoundPlayer::stop()
{
    stopEffect();
    setPlaying(false);
    if (!m_Requested)
        return;
    m_Requested = false;
    if (m_Handler)
        emit m_Handler->stopped(m_FileName);
}

bool SoundPlayer::isPlaying() const
{
    return m_Playing;
}

// A single play ends with the effect; a sound that fails to load ends any play.
void SoundPlayer::onEffectPlayingChanged()
{
    if (!m_Playing || !m_Effect)
        return;
    if (m_Effect->status() == QSoundEffect::Error) {
        ORQ_LOG(3) << "Sound " << m_FileName << " cannot be played";
        setPlaying(false);
    } else if (!m_Repeat && !m_Effect->isPlaying()) {
        m_Requested = false;
        setPlaying(false);
    }
}

void SoundPlayer::setPlaying(bool playing)
{
    if (playing == m_Playing)
        return;
    m_Playing = playing;
    emit playingChanged();
}

SoundPlayer* SoundHandler::createPlayer(const QString& fileName)
{
    if (!QFile::exists(fileName)) {
        ORQ_LOG(3) << "No sound file " << fileName;
        return nullptr;
    }
    auto* player = new SoundPlayer(fileName);
    player->m_Handler = this;
    return player;
}

// QSoundEffect keeps no device open between sounds, so there is nothing to release after a play.
void SoundHandler::postPlay()
{
}

MediaHandlerBase* MediaHandlerBase::m_This = nullptr;

MediaHandlerBase::MediaHandlerBase(QObject* parent)
    : QObject(parent)
    , m_Sound(new SoundHandler(this))
    , m_Video(new IMediaHandlerVideo(this))
{
    handlers().append(this);
    m_This = this;
}

MediaHandlerBase::~MediaHandlerBase()
{
    handlers().removeOne(this);
    if (m_This == this)
        m_This = handlers().isEmpty() ? nullptr : handlers().last();
}

IMediaHandlerAudio* MediaHandlerBase::GetMediaHandlerAudio() const
{
    return m_Audio;
}

void MediaHandlerBase::setMediaHandlerAudio(IMediaHandlerAudio* audio)
{
    m_Audio = audio;
}

} // namespace MediaEngine
} // namespace Orq
