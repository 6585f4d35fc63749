#pragma once

#include <Orq/MediaEngine/IMediaHandlerVideo.h>

#include <QObject>
#include <QPointer>

namespace Orq {
namespace MediaEngine {
class IMediaHandlerAudio;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Preferences {
class Watcher;
}

// Carries the user's media settings (recording folder, camera and its capture size, gain control)
// into the session's media engine when the session opens and at every preferences change, and
// makes the chosen camera capture again when it is plugged back in.
class MediaEngineConfigurator : public QObject
{
    Q_OBJECT
public:
    MediaEngineConfigurator(Preferences::Watcher& watcher, Orq::MediaEngine::IMediaHandlerAudio* audioHandler,
        Orq::MediaEngine::IMediaHandlerVideo& videoHandler, Orq::Sessions::SessionManagerBase* sessionManager,
        QObject* parent);

public slots:
    void configChanged(bool changedByUser);
    void cameraAdded(Orq::MediaEngine::IMediaHandlerVideo::Camera camera);
    void cameraRemoved(Orq::MediaEngine::IMediaHandlerVideo::Camera camera);

private:
    QPointer<Preferences::Watcher> m_Watcher;
    QPointer<Orq::MediaEngine::IMediaHandlerAudio> m_AudioHandler;
    Orq::MediaEngine::IMediaHandlerVideo& m_VideoHandler;
    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
};
