#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace Orq {
namespace Utils {

namespace GPUSettings {
// Chooses the scene-graph back end before the first window: software when no OpenGL is to be had, or
// when the OpenGL at hand draws on the processor anyway. A back end the user chose is left alone.
void initialize();
// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
bool isSoftwareRasteriser(const QByteArray& renderer);
// Whether the device folder (/dev) holds a node a graphics card's OpenGL driver draws through.
bool hasGraphicsDevice(const QString& devices);

enum class Backend { AsChosen, NoDevice, NoOpenGL, ProcessorOpenGL, OpenGL };
// The choice initialize() makes; renderer asks OpenGL for its renderer's name, setting whether
// OpenGL is there at all, and is only called when the answer can change the choice.
Backend chooseBackend(bool userChose, bool graphicsDevice, const std::function<QByteArray(bool*)>& renderer);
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
