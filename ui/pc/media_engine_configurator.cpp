/*
 * Pushes stored media settings into the audio and video handlers. configChanged() does the whole
 * job: it runs once from the constructor and again at each preferences change, reading everything
 * afresh instead of caching it. It fills in a missing recording folder, selects the stored camera
 * with a capture level, then updates the audio side. cameraAdded() covers the case where the
 * stored camera appears only later.
 */
#include "media_engine_configurator.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/preferences_watcher.h"

#include <Orq/MediaEngine/CallController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QStandardPaths>

namespace {

const QString KSaveDirectoryKey = QStringLiteral("settings/audio/saveDirectory");
const QString KCaptureResolutionKey = QStringLiteral("settings/video/captureresolution");
const QString KCaptureDeviceKey = QStringLiteral("settings/video/capturedevice");
const QString KAgcKey = QStringLiteral("audioprocessing/agc_mode");

} // namespace

// The video handler is kept as a reference and must outlive this object. The audio handler and the
// session manager may be null or vanish earlier, and are checked before use.
MediaEngineConfigurator::MediaEngineConfigurator(Preferences::Watcher& watcher,
    Orq::MediaEngine::IMediaHandlerAudio* audioHandler, Orq::MediaEngine::IMediaHandlerVideo& videoHandler,
    Orq::Sessions::SessionManagerBase* sessionManager, QObject* parent)
    : QObject(parent)
    , m_Watcher(&watcher)
    , m_AudioHandler(audioHandler)
    , m_VideoHandler(videoHandler)
    , m_SessionManager(sessionManager)
{
    using Orq::MediaEngine::IMediaHandlerVideo;
    // This object applies its settings before the video handler re-reads its own.
    CHECKED_CONNECT(&watcher, &Preferences::Watcher::preferencesChanged, this, &MediaEngineConfigurator::configChanged);
    CHECKED_CONNECT(
        &watcher, &Preferences::Watcher::preferencesChanged, &videoHandler, &IMediaHandlerVideo::preferencesChanged);
    CHECKED_CONNECT(&videoHandler, &IMediaHandlerVideo::cameraAdded, this, &MediaEngineConfigurator::cameraAdded);
    CHECKED_CONNECT(&videoHandler, &IMediaHandlerVideo::cameraRemoved, this, &MediaEngineConfigurator::cameraRemoved);
    // Applies the stored settings now, without waiting for a first change.
    configChanged(false);
}

void MediaEngineConfigurator::configChanged(bool changedByUser)
{
    Q_UNUSED(changedByUser)
    using Camera = Orq::MediaEngine::IMediaHandlerVideo::Camera;
    Orq::Settings user(Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
    const Orq::Settings application(Orq::Settings::ApplicationSettings);

    // Stores the default folder at once, so the read at the end of this method finds it as well.
    if (user.value(KSaveDirectoryKey, QString()).toString().isEmpty())
        user.setValue(KSaveDirectoryKey,
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/" + tr("My Recording Files"));

    const int defaultLevel = m_VideoHandler.GetDefaultProfileLevel();
    int level = user.value(KCaptureResolutionKey, defaultLevel).toInt();
    // A stored 0, or text that is not a number, which toInt() turns into 0, counts as not set.
    if (level == 0)
        level = defaultLevel;

    const QByteArray device = user.value(KCaptureDeviceKey, QByteArray()).toByteArray();
    APP_LOG(2) << "device: " << device;

    bool selected = false;
    QList<Camera> cameras;
    m_VideoHandler.GetCameras(cameras);
    if (!device.isEmpty()) {
        for (Camera& camera : cameras) {
            APP_LOG(2) << "Comparing: " << device << ", " << camera.name();
            if (camera.name() != device)
                continue;
            // A level the camera already has wins over the general one: own 3 with level 5 stays
            // 3, while own -1 takes 5.
            const int own = camera.selectedProfileLevel(nullptr, nullptr);
            camera.setSelectedProfileLevel(own != -1 ? own : level);
            selected = m_VideoHandler.SelectCamera(camera);
            break;
        }
    }
    // Reached when no device is stored, when it is not plugged in, or when selecting it failed.
    // The current camera then stays in use and only gets the general level.
    if (!selected) {
        Camera current = m_VideoHandler.GetCurrentCamera();
        if (!current.isNull())
            current.setSelectedProfileLevel(level);
    }

    // Gain control comes from the application settings and is on unless stored otherwise; the
    // recording folder belongs to the user.
    if (m_AudioHandler) {
        m_AudioHandler->UpdateAudioSettings();
        m_AudioHandler->SetAutomaticGainControl(application.value(KAgcKey, true).toBool());
        m_AudioHandler->SetRecordingFolder(user.value(KSaveDirectoryKey, QString()).toString());
    }
}

void MediaEngineConfigurator::cameraAdded(Orq::MediaEngine::IMediaHandlerVideo::Camera camera)
{
    APP_LOG(2) << camera.dispname();
    const Orq::Settings user(
        Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
    // Plugging in some other camera must not take over from the user's choice.
    if (user.value(KCaptureDeviceKey, QByteArray()).toByteArray() != camera.name())
        return;
    APP_LOG(2) << "Setting plugged in capture device as default";
    m_VideoHandler.SelectCamera(camera);
}

void MediaEngineConfigurator::cameraRemoved(Orq::MediaEngine::IMediaHandlerVideo::Camera camera)
{
    // The stored device key is left alone on removal, which is what lets cameraAdded() recognise
    // the camera when it returns.
    APP_LOG(2) << camera.dispname();
}
