#pragma once

#include <QObject>
#include <QPointer>

namespace Providers {

// The system output volume and mute state of the media engine's audio handler, for the volume
// sliders in QML. Made by the providers factory only for a session whose media engine has an
// audio handler; the volume and mute operations come with that handler.
class MediaVolumeHelper : public QObject
{
    Q_OBJECT
public:
    MediaVolumeHelper(QObject* audioHandler, QObject* parent);

private:
    // The platform library owns the handler and may delete it first.
    QPointer<QObject> m_AudioHandler;
};

} // namespace Providers
