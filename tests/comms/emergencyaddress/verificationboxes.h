#pragma once

// The boxes of the emergency address verification, found by the title the user reads.

#include "../../common/messagebox_answerer.h"

#include "Dialogs/message_window.h"

#include <QString>

namespace TestSupport {
namespace Verification {

// The box of that title on the screen, or null.
inline Dialogs::MessageWindow* boxTitled(const QString& title)
{
    for (Dialogs::MessageWindow* box : openMessageBoxes()) {
        if (box->windowTitle() == title)
            return box;
    }
    return nullptr;
}

} // namespace Verification
} // namespace TestSupport
