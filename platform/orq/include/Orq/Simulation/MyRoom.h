#pragma once

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Simulation {

struct Account;

// The domain of the demo service's My Room chats.
extern const char KMyRoomChatDomain[];

// Gives the signed-in user a My Room (room name, chat, dial-in number and PINs, guest link) and
// the listed people the chat addresses of theirs; the room is ready at once.
void setUpMyRoom(Sessions::SessionManagerBase& session, const Account& account);

} // namespace Simulation
} // namespace Orq
