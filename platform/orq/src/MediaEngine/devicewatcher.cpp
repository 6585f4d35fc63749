#include <Orq/MediaEngine/DeviceWatcher.h>

#include <QAudioDeviceInfo>
#include <QCameraInfo>

namespace Orq {
namespace MediaEngine {

DeviceWatcher::DeviceWatcher(QObject* parent)
    : QObject(parent)
{
    refresh();
}

void DeviceWatcher::refresh()
{
    const bool camera = !QCameraInfo::availableCameras().isEmpty();
    const bool microphone = !QAudioDeviceInfo::availableDevices(QAudio::AudioInput).isEmpty();
    const bool speaker = !QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty();
    if (camera == m_Camera && microphone == m_Microphone && speaker == m_Speaker)
        return;
    m_Camera = camera;
    m_Microphone = microphone;
    m_Speaker = speaker;
    emit devicesChanged();
}

void DeviceWatcher::setCameraAvailable(bool available)
{
    if (available == m_Camera)
        return;
    m_Camera = available;
    emit devicesChanged();
}

} // namespace MediaEngine
} // namespace Orq
