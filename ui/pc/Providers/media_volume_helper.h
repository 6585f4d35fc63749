#pragma once

#include <QObject>
#include <QPointer>

namespace Orq {
namespace MediaEngine {
class IMediaHandlerAudio;
}
} // namespace Orq

namespace Providers {

// The system output volume and mute state of the media engine's audio handler, for the volume
// sliders in QML. The volume is kept across sessions.
class MediaVolumeHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int systemVolume READ systemVolume NOTIFY systemVolumeChanged)
    Q_PROPERTY(bool systemMute READ systemMute NOTIFY systemMuteChanged)
public:
    MediaVolumeHelper(Orq::MediaEngine::IMediaHandlerAudio* audioHandler, QObject* parent);
    ~MediaVolumeHelper() override;

    // 0 and false once the handler is gone.
    int systemVolume() const;
    bool systemMute() const;

signals:
    void systemVolumeChanged(int volume);
    void systemMuteChanged(bool mute);

public slots:
    void setSystemVolume(int volume);
    void setSystemMute(bool mute);
    void outputMuteChanged();
    void outputVolumeChanged();

private:
    // The platform library owns the handler and may delete it first.
    QPointer<Orq::MediaEngine::IMediaHandlerAudio> m_AudioHandler;
    // What the handler said last, so that its going does not store silence for the next session.
    int m_LastVolume = 0;
};

} // namespace Providers
