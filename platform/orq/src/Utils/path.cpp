/*
 * Decides where the application keeps its writable data, with the conference room's directory
 * beneath it.
 */
#include <Orq/Utils/Path.h>

#include <QDir>
#include <QStandardPaths>

namespace Orq {
namespace Utils {
namespace Path {

QString writableDataPath()
{
    const QString overridden = QString::fromLocal8Bit(qgetenv("QUORVANDEL_DATA_DIR"));
    // Unset and empty look the same here, so both fall through to the platform's location.
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString confRoomAppDataPath()
{
    return writableDataPath() + QStringLiteral("/ConferenceRoom");
}

} // namespace Path
} // namespace Utils
} // namespace Orq
