/*
 * Plays sound files through the media back end's sound output and keeps track of the newest media
 * handler alive. SoundHandler gives out a SoundPlayer for a file that exists, and that player
 * reports its plays and stops through the handler's signals. The player creates its output on the
 * first play that finds a back end and uses it again afterwards.
 */
#include <Orq/MediaEngine/MediaHandlerBase.h>

#include <Orq/MediaEngine/CallController.h>
#include <Orq/MediaEngine/IMediaHandlerVideo.h>

#include <QFile>

#include "orqlog.h"

namespace Orq {
namespace MediaEngine {

namespace {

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
    if (m_Output)
        m_Output->stop();
}

bool SoundPlayer::play(bool repeat)
{
    if (m_Output)
        m_Output->stop();
    if (!m_Output) {
        if (MediaBackend* backend = MediaBackend::instance()) {
            m_Output = backend->createSoundOutput(this);
            connect(m_Output, &SoundOutput::finished, this, &SoundPlayer::onFinished);
        }
    }
    bool started = false;
    if (m_Output)
        started = m_Output->play(m_FileName, m_Device, repeat);
    else
        ORQ_LOG(3) << "No media back end; not playing " << m_FileName;
    setPlaying(started);
    // Set even when the play failed to start: played() has gone out with started false, and the
    // stop() that follows must still emit the matching stopped().
    m_Requested = true;
    if (m_Handler)
        emit m_Handler->played(m_FileName, repeat, started);
    return started;
}

void SoundPlayer::stop()
{
    if (m_Output)
        m_Output->stop();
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

// A sound that fails to load ends the play but not the request, which waits for its stop.
void SoundPlayer::onFinished(bool completed)
{
    // Once a sound has completed, a later stop() finds no request and emits no stopped().
    if (completed)
        m_Requested = false;
    setPlaying(false);
}

void SoundPlayer::setPlaying(bool playing)
{
    if (playing == m_Playing)
        return;
    m_Playing = playing;
    emit playingChanged();
}

// Returns null when the file does not exist, so the caller must check the result.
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
    // Handlers may go in any order: with A, B and C created in turn, destroying B leaves m_This at
    // C, and destroying C then moves it back to A.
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
