#pragma once

#include <QObject>

namespace Orq {
namespace Utils {

// How a session opens the contact card of its peer.
class ContactCardModes
{
    Q_GADGET
public:
    enum Mode : int {
        None = 0,
        // The card is the session's first view (a profile opened from a list).
        ViewProfile = 1,
        // The card adds the session's peer, who is no contact yet, to the user's list.
        AddMode = 2,
        // The card edits the contact the user keeps.
        EditMode = 3
    };
    Q_ENUM(Mode)
};

} // namespace Utils
} // namespace Orq
