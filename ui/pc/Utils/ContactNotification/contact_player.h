#pragma once

#include "Utils/ContactNotification/notification_base.h"

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

class QTimer;

namespace Utils {
namespace Sounds {
class SettingsBoolPlayer;
}
namespace ContactNotification {

// Plays a sound, gated by a per-user switch, for the contacts its subclass reports. A burst of them
// (a whole team signing in at nine) plays it once: what comes within KBurstMs of a play is part of it.
class ContactPlayer : public NotificationBase
{
    Q_OBJECT
public:
    static const int KBurstMs = 1500;

    ContactPlayer(const QString& settingsKey, const QString& soundFile, int role,
        Orq::Sessions::SessionManagerBase* session, QObject* parent = nullptr);
    ~ContactPlayer() override;

    // A play is recent: further contacts make no sound of their own.
    bool inBurst() const;

protected:
    void notify(const Orq::Contacts::ContactPtr& contact) override;

private:
    Sounds::SettingsBoolPlayer* m_Player;
    QTimer* m_Burst;
};

} // namespace ContactNotification
} // namespace Utils
