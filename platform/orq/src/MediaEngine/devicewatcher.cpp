/*
 * Keeps three flags, for camera, microphone and speaker, filled from the media back end on
 * construction and on refresh(), and emits devicesChanged only when one of them flips.
 */
#include <Orq/MediaEngine/DeviceWatcher.h>

#include <Orq/MediaEngine/MediaBackend.h>

namespace Orq {
namespace MediaEngine {

DeviceWatcher::DeviceWatcher(QObject* parent)
    : QObject(parent)
{
    refresh();
}

void DeviceWatcher::refresh()
{
    MediaBackend* backend = MediaBackend::instance();
    // Without a back end all three read as absent.
    const bool camera = backend && !backend->cameras().isEmpty();
    const bool microphone = backend && backend->anyDevice(AudioMode::Input);
    const bool speaker = backend && backend->anyDevice(AudioMode::Output);
    if (camera == m_Camera && microphone == m_Microphone && speaker == m_Speaker)
        return;
    m_Camera = camera;
    m_Microphone = microphone;
    m_Speaker = speaker;
    emit devicesChanged();
}

// Holds until the next refresh(), which reads the back end again.
void DeviceWatcher::setCameraAvailable(bool available)
{
    if (available == m_Camera)
        return;
    m_Camera = available;
    emit devicesChanged();
}

} // namespace MediaEngine
} // namespace Orq
