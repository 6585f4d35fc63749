#pragma once

#include "Utils/Sounds/settings_bool_player.h"

namespace Utils {
namespace Sounds {

// The new-message sound, switched by "settings/sounds/incomingMessageEnabled".
class IncomingMessagePlayer : public SettingsBoolPlayer
{
    Q_OBJECT
public:
    IncomingMessagePlayer(Orq::Sessions::SessionManagerBase* session, QObject* parent = nullptr);
};

} // namespace Sounds
} // namespace Utils
