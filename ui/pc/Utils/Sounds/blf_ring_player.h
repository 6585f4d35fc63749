#pragma once

#include "Utils/Sounds/temporary_file_player.h"

namespace Utils {
namespace Sounds {

// The ring of a monitored team line, from "settings/sounds/defaultTeamTelephony".
class BlfRingPlayer : public TemporaryFilePlayer
{
    Q_OBJECT
public:
    BlfRingPlayer(Orq::Sessions::SessionManagerBase* session, QObject* parent = nullptr);

public slots:
    void onPreferencesChanged();
};

} // namespace Sounds
} // namespace Utils
