/*
 * Supplies a built-in sound and the key of its switch; playback and the check of the switch are
 * inherited.
 */
#include "Utils/Sounds/incoming_message_player.h"

namespace Utils {
namespace Sounds {

IncomingMessagePlayer::IncomingMessagePlayer(Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : SettingsBoolPlayer(session, QStringLiteral("settings/sounds/incomingMessageEnabled"),
        QStringLiteral(":/sounds/incoming_message.wav"), parent)
{
}

} // namespace Sounds
} // namespace Utils
