#pragma once

#include <QIcon>
#include <QImage>

namespace Utils {

// The program's own icon for windows and the tray.
QIcon applicationIcon();

// The icon in one of the sizes it comes in (16, 32, 48, 64); null in any other.
QImage applicationIconImage(int size);

} // namespace Utils
