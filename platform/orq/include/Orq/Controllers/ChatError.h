#pragma once

#include <QObject>

namespace Orq {
namespace Controllers {
namespace ChatError {
Q_NAMESPACE

// Why the service refused to let the user into a chat room.
enum ChatRoomJoinError : int {
    NoError = 0,
    PasswordRequired = 1,
    WrongPassword = 2,
    MembersOnly = 3,
    Banned = 4,
    RoomUnavailable = 5
};
Q_ENUM_NS(ChatRoomJoinError)

} // namespace ChatError
} // namespace Controllers
} // namespace Orq
