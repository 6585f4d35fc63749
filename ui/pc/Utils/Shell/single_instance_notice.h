#pragma once

class QtSingleApplication;

namespace Dialogs {
class MessageWindow;
}

namespace Utils {

// When this primary cannot take the command lines of later starts, logs why and tells the user
// in a message box, once per process. Returns the box it opened, nullptr when it opened none.
Dialogs::MessageWindow* reportUnavailableHandOver(const QtSingleApplication& application);

} // namespace Utils
