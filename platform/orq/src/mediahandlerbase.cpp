#include <Orq/MediaEngine/MediaHandlerBase.h>

#include <QAudioDeviceInfo>
#include <QFile>
#include <QSignalBlocker>
#include <QSoundEffect>
#include <QUrl>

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
}

// Quietly: the effect's own report of stopping would read as the end of a single play.
void SoundPlayer::stopEffect()
{
    if (!m_Effect)
        return;
    const QSignalBlocker blocker(m_Effect);
    m_Effect->stop();
}

bool SoundPlayer::play(bool repeat)
{
    stopEffect();
    m_Repeat = repeat;
    bool started = false;
    if (!hasAudioOutput()) {
        ORQ_LOG(3) << "No audio output device; not playing " << m_FileName;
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

} // namespace MediaEngine
} // namespace Orq
