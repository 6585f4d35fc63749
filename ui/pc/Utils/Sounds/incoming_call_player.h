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
    // On the ring device the user chose, as the audio server has it now.
    void play() override;
};

} // namespace Sounds
} // namespace Utils
