#include "contact_online_player.h"

#include <Orq/Models/Roles.h>

namespace Utils {
namespace ContactNotification {

ContactOnlinePlayer::ContactOnlinePlayer(Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : ContactPlayer(QStringLiteral("settings/sounds/contactOnlineEnabled"),
        QStringLiteral(":/sounds/contact_online.wav"), Orq::Models::OnlineRole, session, parent)
{
}

} // namespace ContactNotification
} // namespace Utils
