/*
 * Takes the team ring from the user's settings, or from the ring signal list when none is stored,
 * and reloads it when the setting changes.
 */
#include "Utils/Sounds/blf_ring_player.h"

namespace Utils {
namespace Sounds {

namespace {

const QString KTeamTelephonyRingerKey = QStringLiteral("settings/sounds/defaultTeamTelephony");

} // namespace

BlfRingPlayer::BlfRingPlayer(Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : TemporaryFilePlayer(session, QString(), parent)
{
    setFile(soundFromSettingsOrList(KTeamTelephonyRingerKey, QStringLiteral("defaultTeamTelephony")));
}

void BlfRingPlayer::onPreferencesChanged()
{
    // An empty setting changes nothing, as setFile() ignores an empty name.
    const QString file = userSetting(KTeamTelephonyRingerKey).toString();
    if (file != fileName())
        setFile(file);
}

} // namespace Sounds
} // namespace Utils
