/*
 * Carries the output volume from one run to the next and relays changes in between. The
 * constructor reads the stored number, applies it to the handler and then takes over what the
 * handler reports; the destructor writes the value back. The handler's signals arrive in
 * outputMuteChanged and outputVolumeChanged, which emit the current state to QML.
 */
#include "media_volume_helper.h"

#include <Orq/MediaEngine/CallController.h>
#include <Orq/Settings.h>

namespace Providers {

namespace {

// Not the signed-in user's: the volume belongs to the computer.
const QString KVolumeKey = QStringLiteral("mediaVolume/volumelevel");

} // namespace

MediaVolumeHelper::MediaVolumeHelper(Orq::MediaEngine::IMediaHandlerAudio* audioHandler, QObject* parent)
    : QObject(parent)
    , m_AudioHandler(audioHandler)
{
    const Orq::Settings settings(Orq::Settings::ApplicationSettings);
    // With no stored value the handler's present volume is the default, so the call below asks for
    // the level already set.
    m_LastVolume = settings.value(KVolumeKey, systemVolume()).toInt();
    setSystemVolume(m_LastVolume);
    if (m_AudioHandler) {
        m_LastVolume = systemVolume();
        connect(m_AudioHandler.data(), &Orq::MediaEngine::IMediaHandlerAudio::outputMuteChanged, this,
            &MediaVolumeHelper::outputMuteChanged);
        connect(m_AudioHandler.data(), &Orq::MediaEngine::IMediaHandlerAudio::outputVolumeChanged, this,
            &MediaVolumeHelper::outputVolumeChanged);
    }
}

MediaVolumeHelper::~MediaVolumeHelper()
{
    // If the handler last reported 40 and is then deleted, systemVolume() returns 0, but
    // m_LastVolume still holds 40 and that is stored.
    Orq::Settings(Orq::Settings::ApplicationSettings)
        .setValue(KVolumeKey, m_AudioHandler ? systemVolume() : m_LastVolume);
}

int MediaVolumeHelper::systemVolume() const
{
    return m_AudioHandler ? m_AudioHandler->outputVolume() : 0;
}

bool MediaVolumeHelper::systemMute() const
{
    return m_AudioHandler && m_AudioHandler->outputMute();
}

void MediaVolumeHelper::setSystemVolume(int volume)
{
    if (m_AudioHandler)
        m_AudioHandler->setOutputVolume(volume);
}

void MediaVolumeHelper::setSystemMute(bool mute)
{
    if (m_AudioHandler)
        m_AudioHandler->setOutputMute(mute);
}

void MediaVolumeHelper::outputMuteChanged()
{
    emit systemMuteChanged(systemMute());
}

void MediaVolumeHelper::outputVolumeChanged()
{
    if (m_AudioHandler)
        m_LastVolume = systemVolume();
    emit systemVolumeChanged(systemVolume());
}

} // namespace Providers
