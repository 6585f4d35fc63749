#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QSize>
#include <QString>

namespace Orq {
namespace MediaEngine {

// The video side of the media engine: the cameras, the one that captures, and its capture size as a
// profile level (12 small, 20 medium, 30 large, 31 HD).
class IMediaHandlerVideo : public QObject
{
    Q_OBJECT
public:
    // A camera as the engine knows it; copies share the camera's state. A default-made one is null.
    class Camera
    {
    public:
        Camera() = default;
        Camera(const QByteArray& name, const QString& dispname, const QMap<int, QSize>& levels);

        bool isNull() const { return !d; }
        QByteArray name() const;
        QString dispname() const;
        // -1 while none was chosen; the sizes are left alone (the engine fills no frame sizes here).
        int selectedProfileLevel(QSize* captureSize = nullptr, QSize* sendSize = nullptr) const;
        void setSelectedProfileLevel(int level);
        QMap<int, QSize> getProfileLevels() const;
        bool operator==(const Camera& other) const { return d == other.d; }

    private:
        struct Data
        {
            QByteArray name;
            QString dispname;
            QMap<int, QSize> levels;
            int selected = -1;
        };
        QSharedPointer<Data> d;
    };

    explicit IMediaHandlerVideo(QObject* parent = nullptr);

    // The sizes every camera of this engine offers.
    static QMap<int, QSize> standardProfileLevels();

    // The cameras in the order they were found; false while the system cannot be asked.
    bool GetCameras(QList<Camera>& cameras) const;
    // Null when no camera has that name.
    Camera GetCamera(const QByteArray& name) const;
    // A null camera picks the first one. False, changing nothing, for a camera that is not plugged in.
    bool SelectCamera(const Camera& camera = Camera());
    // Null while no camera captures.
    Camera GetCurrentCamera() const;
    int GetDefaultProfileLevel() const { return 20; }

    // Drivers of the simulated system: a camera plugged in or pulled out. Pulling out the capturing
    // camera makes the first remaining one capture.
    void addCamera(const Camera& camera);
    void removeCamera(const QByteArray& name);

public slots:
    // The engine keeps no preferences of its own beyond what the configurator hands it.
    void preferencesChanged(bool changedByUser);

signals:
    void cameraAdded(Orq::MediaEngine::IMediaHandlerVideo::Camera camera);
    void cameraRemoved(Orq::MediaEngine::IMediaHandlerVideo::Camera camera);
    void videoDeviceAvailabilityChanged(bool available);

private:
    // The system is asked at the first use, not when the engine is made: asking loads the camera
    // back end, which a program that only shows its sign-in window never needs.
    void listCameras() const;

    mutable bool m_Listed = false;
    mutable QList<Camera> m_Cameras;
    mutable Camera m_Current;
};

} // namespace MediaEngine
} // namespace Orq

Q_DECLARE_METATYPE(Orq::MediaEngine::IMediaHandlerVideo::Camera)
