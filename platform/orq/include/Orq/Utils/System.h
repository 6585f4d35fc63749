#pragma once

#include <QByteArray>
#include <QString>

namespace Orq {
namespace Utils {

namespace GPUSettings {
// Chooses the scene-graph back end before the first window: software when no OpenGL is to be had, or
// when the OpenGL at hand draws on the processor anyway. A back end the user chose is left alone.
void initialize();
// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
bool isSoftwareRasteriser(const QByteArray& renderer);
} // namespace GPUSettings

namespace SystemInfo {
void logSystemData();
}

QString userAgent();

namespace KeyStorage {
enum KeyType { ExtensionConfiguration = 1, ChatHistory = 2, SavedOptions = 3 };
void ReleasePlatformResources();
} // namespace KeyStorage

} // namespace Utils
} // namespace Orq
