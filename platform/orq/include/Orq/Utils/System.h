#pragma once

#include <QString>

namespace Orq {
namespace Utils {

namespace GPUSettings {
// Chooses the scene-graph back end before the first window: software when no OpenGL is to be had.
void initialize();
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
