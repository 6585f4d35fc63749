#pragma once

#include "Utils/Sounds/settings_bool_player.h"

namespace Utils {
namespace Sounds {

// The ringer: the user's ring signal, or the call-waiting tone while a call is in progress.
class IncomingCallPlayer : public SettingsBoolPlayer
{
    Q_OBJECT
public:
    IncomingCallPlayer(Orq::Sessions::SessionManagerBase* session, QObject* parent = nullptr);

public slots:
    void onPreferencesChanged(bool alternativeRing);
};

} // namespace Sounds
} // namespace Utils
