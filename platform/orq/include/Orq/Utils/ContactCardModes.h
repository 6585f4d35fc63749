#pragma once

#include <QObject>

namespace Orq {
namespace Utils {

// The modes of a session's contact card.
class ContactCardModes
{
    Q_GADGET
public:
    enum Mode : int {
        // No card shown.
        None = 0,
        // The card shows a contact the user keeps.
        ViewMode = 1,
        // The card adds a person who is no contact yet to the user's list.
        AddMode = 2,
        // The card edits a contact the user keeps.
        EditMode = 3,
        // The card shows a contact the user may not change (the own one, or any of a read-only list).
        ReadOnlyMode = 4
    };
    Q_ENUM(Mode)
};

} // namespace Utils
} // namespace Orq
