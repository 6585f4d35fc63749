#pragma once

#include "Utils/ContactNotification/contact_player.h"

namespace Utils {
namespace ContactNotification {

// A short sound when a contact comes online.
class ContactOnlinePlayer : public ContactPlayer
{
    Q_OBJECT
public:
    explicit ContactOnlinePlayer(Orq::Sessions::SessionManagerBase* session, QObject* parent = nullptr);

protected:
    bool shouldNotify(bool state) const override { return state; }
};

} // namespace ContactNotification
} // namespace Utils
