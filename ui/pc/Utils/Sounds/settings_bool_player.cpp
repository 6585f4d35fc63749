/*
 * Puts one boolean user setting in front of the inherited playback; switching it off does not stop
 * a sound already playing.
 */
#include "Utils/Sounds/settings_bool_player.h"

namespace Utils {
namespace Sounds {

SettingsBoolPlayer::SettingsBoolPlayer(
    Orq::Sessions::SessionManagerBase* session, const QString& settingsKey, const QString& file, QObject* parent)
    : TemporaryFilePlayer(session, file, parent)
    , m_SettingsKey(settingsKey)
{
}

void SettingsBoolPlayer::play()
{
    if (userSetting(m_SettingsKey, true).toBool())
        TemporaryFilePlayer::play();
}

} // namespace Sounds
} // namespace Utils
