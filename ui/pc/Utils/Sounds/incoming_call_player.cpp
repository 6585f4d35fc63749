/*
 * Chooses between the user's ringer and the call-waiting tone, and directs each playback to the
 * ringing device. The choice changes only in onPreferencesChanged(); whether it sounds at all is
 * left to the base class.
 */
#include "Utils/Sounds/incoming_call_player.h"

#include <Orq/MediaEngine/CallController.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace Utils {
namespace Sounds {

namespace {

const QString KDefaultRingerKey = QStringLiteral("settings/sounds/defaultRinger");
const QString KDefaultAttribute = QStringLiteral("default");

} // namespace

IncomingCallPlayer::IncomingCallPlayer(Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : SettingsBoolPlayer(session, QStringLiteral("settings/sounds/incomingCallEnabled"), QString(), parent)
{
    setFile(soundFromSettingsOrList(KDefaultRingerKey, KDefaultAttribute));
}

void IncomingCallPlayer::onPreferencesChanged(bool alternativeRing)
{
    // Falling back to the list keeps the call-waiting tone from outliving the calls when the
    // user's ringer was removed from the settings.
    const QString wanted = alternativeRing ? QStringLiteral(":/sounds/call_waiting.wav")
                                           : soundFromSettingsOrList(KDefaultRingerKey, KDefaultAttribute);
    // setFile() stops and rebuilds the player, so an unchanged choice must return here or it would
    // cut off a ring in progress.
    if (wanted == fileName())
        return;
    setFileName(wanted);
    setFile(wanted);
}

void IncomingCallPlayer::play()
{
    Orq::MediaEngine::CallController* calls = session() ? session()->callController() : nullptr;
    Orq::MediaEngine::IMediaHandlerAudio* audio = calls ? calls->GetMediaHandlerAudio() : nullptr;
    // Without a session, call controller or audio handler, a default-constructed device replaces
    // the one set before.
    setOutputDevice(audio ? audio->ringingDevice() : Orq::MediaEngine::AudioDeviceInfo());
    SettingsBoolPlayer::play();
}

} // namespace Sounds
} // namespace Utils
