#include "application_icon.h"

#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <iterator>

namespace Utils {

namespace {

const int KIconSizes[] = {16, 32, 48, 64};

} // namespace

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : KIconSizes)
        icon.addPixmap(QPixmap::fromImage(applicationIconImage(size)));
    return icon;
}

QImage applicationIconImage(int size)
{
    if (std::find(std::begin(KIconSizes), std::end(KIconSizes), size) == std::end(KIconSizes))
        return QImage();
    // PNG read by Qt's own reader: asked to guess or to check a format, the image reader first
    // loads every image plugin, before the first window shows.
    QImageReader reader(QStringLiteral(":/icons/app_icon_%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace Utils
