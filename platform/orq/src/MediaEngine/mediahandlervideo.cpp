/*
 * Keeps the list of cameras and the current one, with the profile levels of each. The list is
 * filled from the media back end on first use, so the methods that find, select, add or remove a
 * camera go through listCameras() first. A null Camera means "none" as a result, but "the first
 * one listed" when passed to SelectCamera().
 */
#include <Orq/MediaEngine/IMediaHandlerVideo.h>

#include <Orq/MediaEngine/MediaBackend.h>

#include "orqlog.h"

namespace Orq {
namespace MediaEngine {

IMediaHandlerVideo::Camera::Camera(const QByteArray& name, const QString& dispname, const QMap<int, QSize>& levels)
    : d(QSharedPointer<Data>::create())
{
    d->name = name;
    d->dispname = dispname;
    d->levels = levels;
}

QByteArray IMediaHandlerVideo::Camera::name() const
{
    return d ? d->name : QByteArray();
}

QString IMediaHandlerVideo::Camera::dispname() const
{
    return d ? d->dispname : QString();
}

// A null camera gives -1 and leaves both sizes untouched. A selected level missing from the map
// gives an invalid QSize; with the standard levels, 20 gives 640 x 360 for capture and sending
// alike.
int IMediaHandlerVideo::Camera::selectedProfileLevel(QSize* captureSize, QSize* sendSize) const
{
    if (!d)
        return -1;
    if (captureSize)
        *captureSize = d->levels.value(d->selected);
    if (sendSize)
        *sendSize = d->levels.value(d->selected);
    return d->selected;
}

// Copies of a Camera share one Data, so a level set on a copy got from GetCamera() also shows in
// the stored list.
void IMediaHandlerVideo::Camera::setSelectedProfileLevel(int level)
{
    if (d)
        d->selected = level;
}

QMap<int, QSize> IMediaHandlerVideo::Camera::getProfileLevels() const
{
    return d ? d->levels : QMap<int, QSize>();
}

IMediaHandlerVideo::IMediaHandlerVideo(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<Camera>("Orq::MediaEngine::IMediaHandlerVideo::Camera");
}

void IMediaHandlerVideo::listCameras() const
{
    if (m_Listed)
        return;
    // Set before the back end is asked, so an absent back end or an empty answer is not tried
    // again; later changes come through addCamera() and removeCamera().
    m_Listed = true;
    MediaBackend* backend = MediaBackend::instance();
    const QList<QPair<QByteArray, QString>> found = backend ? backend->cameras() : QList<QPair<QByteArray, QString>>();
    for (const auto& camera : found)
        m_Cameras.append(Camera(camera.first, camera.second, standardProfileLevels()));
    if (!m_Cameras.isEmpty())
        m_Current = m_Cameras.first();
}

QMap<int, QSize> IMediaHandlerVideo::standardProfileLevels()
{
    return {{12, QSize(320, 180)}, {20, QSize(640, 360)}, {30, QSize(960, 540)}, {31, QSize(1280, 720)}};
}

bool IMediaHandlerVideo::GetCameras(QList<Camera>& cameras) const
{
    listCameras();
    cameras = m_Cameras;
    return true;
}

IMediaHandlerVideo::Camera IMediaHandlerVideo::GetCamera(const QByteArray& name) const
{
    listCameras();
    for (const Camera& camera : m_Cameras) {
        if (camera.name() == name)
            return camera;
    }
    return Camera();
}

bool IMediaHandlerVideo::SelectCamera(const Camera& camera)
{
    listCameras();
    if (camera.isNull()) {
        if (m_Cameras.isEmpty())
            return false;
        m_Current = m_Cameras.first();
        return true;
    }
    if (!m_Cameras.contains(camera))
        return false;
    m_Current = camera;
    return true;
}

IMediaHandlerVideo::Camera IMediaHandlerVideo::GetCurrentCamera() const
{
    listCameras();
    return m_Current;
}

void IMediaHandlerVideo::addCamera(const Camera& camera)
{
    listCameras();
    // A second camera of the same name is ignored without a signal, as cameras are looked up by
    // name alone.
    if (camera.isNull() || !GetCamera(camera.name()).isNull())
        return;
    m_Cameras.append(camera);
    if (m_Current.isNull())
        m_Current = camera;
    emit cameraAdded(camera);
    emit videoDeviceAvailabilityChanged(true);
}

void IMediaHandlerVideo::removeCamera(const QByteArray& name)
{
    const Camera camera = GetCamera(name);
    if (camera.isNull())
        return;
    m_Cameras.removeOne(camera);
    // The first camera left takes over before the signals go out, so a receiver asking for the
    // current camera already gets the new one.
    if (m_Current == camera)
        m_Current = m_Cameras.isEmpty() ? Camera() : m_Cameras.first();
    emit cameraRemoved(camera);
    emit videoDeviceAvailabilityChanged(!m_Cameras.isEmpty());
}

void IMediaHandlerVideo::preferencesChanged(bool changedByUser)
{
    Q_UNUSED(changedByUser)
}

} // namespace MediaEngine
} // namespace Orq
