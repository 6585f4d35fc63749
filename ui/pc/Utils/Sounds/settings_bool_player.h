#pragma once

#include "Utils/Sounds/temporary_file_player.h"

namespace Utils {
namespace Sounds {

// Plays only while a per-user switch (default on) is on; the switch is read at every play.
class SettingsBoolPlayer : public TemporaryFilePlayer
{
    Q_OBJECT
public:
    SettingsBoolPlayer(Orq::Sessions::SessionManagerBase* session, const QString& settingsKey, const QString& file,
        QObject* parent = nullptr);

public slots:
    void play() override;

private:
    QString m_SettingsKey;
};

} // namespace Sounds
} // namespace Utils
