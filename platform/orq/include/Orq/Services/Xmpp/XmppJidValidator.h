#pragma once

#include <QString>

namespace Orq {
namespace Services {
namespace Xmpp {

// Pieces of XMPP addresses as the service builds them.
class XmppJidValidator
{
public:
    enum RoomJidPart : int { RoomName = 0, RoomDomain = 1, OwnerJid = 2 };
    // A part of a room address; the owner's address is known only for My Room chats. Empty when
    // the address has no such part.
    static QString getRoomJidPart(const QString& roomJid, int part);
};

} // namespace Xmpp
} // namespace Services
} // namespace Orq
