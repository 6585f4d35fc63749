#pragma once

#include <QString>

namespace Orq {
namespace Utils {
namespace Path {

// The user's writable data folder. The environment variable QUORVANDEL_DATA_DIR moves it
// (tests, trying the program on a scratch folder).
QString writableDataPath();
// The folder of the conference-room application's data.
QString confRoomAppDataPath();

} // namespace Path
} // namespace Utils
} // namespace Orq
