#include "application_icon.h"

namespace Utils {

QIcon applicationIcon()
{
    // PNG rather than an .ico file: reading .ico loads an image plugin before the first window shows.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/app_icon_%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace Utils
