#pragma once

#include <QObject>

namespace Orq {
namespace MediaEngine {

// Which media devices the computer has, for the views that offer video or audio only when they
// can work. It reads the system's devices when made and on refresh().
class DeviceWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool cameraAvailable READ isCameraAvailable NOTIFY devicesChanged)
    Q_PROPERTY(bool microphoneAvailable READ isMicrophoneAvailable NOTIFY devicesChanged)
    Q_PROPERTY(bool speakerAvailable READ isSpeakerAvailable NOTIFY devicesChanged)
public:
    explicit DeviceWatcher(QObject* parent = nullptr);

    bool isCameraAvailable() const { return m_Camera; }
    bool isMicrophoneAvailable() const { return m_Microphone; }
    bool isSpeakerAvailable() const { return m_Speaker; }

public slots:
    // Reads the devices anew; devicesChanged when any came or went.
    void refresh();

public:
    // Driver: a camera comes or goes (until the next refresh).
    void setCameraAvailable(bool available);

signals:
    void devicesChanged();

private:
    bool m_Camera = false;
    bool m_Microphone = false;
    bool m_Speaker = false;
};

} // namespace MediaEngine
} // namespace Orq
