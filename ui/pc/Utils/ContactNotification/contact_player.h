#pragma once

#include "Utils/ContactNotification/notification_base.h"

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
namespace Sounds {
class SettingsBoolPlayer;
}
namespace ContactNotification {

// Plays a sound, gated by a per-user switch, for the contacts its subclass reports.
class ContactPlayer : public NotificationBase
{
    Q_OBJECT
public:
    ContactPlayer(const QString& settingsKey, const QString& soundFile, int role,
        Orq::Sessions::SessionManagerBase* session, QObject* parent = nullptr);
    ~ContactPlayer() override;

protected:
    void notify(const Orq::Contacts::ContactPtr& contact) override;

private:
    Sounds::SettingsBoolPlayer* m_Player;
};

} // namespace ContactNotification
} // namespace Utils
