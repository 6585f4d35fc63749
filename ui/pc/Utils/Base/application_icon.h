#pragma once

#include <QIcon>

namespace Utils {

// The program's own icon for windows and the tray.
QIcon applicationIcon();

} // namespace Utils
