#pragma once

#include <Orq/MediaEngine/MediaBackend.h>

#include <QObject>
#include <QPointer>
#include <QString>

namespace Orq {
namespace MediaEngine {

class SoundHandler;
class IMediaHandlerAudio;
class IMediaHandlerVideo;

// One sound file made ready for the audio output.
class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    SoundPlayer(const QString& fileName, QObject* parent = nullptr);
    ~SoundPlayer() override;

    QString fileName() const { return m_FileName; }
    // Starts from the beginning, once or (repeat) until stopped. False, with nothing played, when
    // no audio output can take the sound.
    bool play(bool repeat);
    void stop();
    // Between a successful play and stop, or the end of a single play.
    bool isPlaying() const;
    // The device of the next play; a null device is the system's default output.
    void setDevice(const AudioDeviceInfo& device) { m_Device = device; }
    AudioDeviceInfo device() const { return m_Device; }

signals:
    void playingChanged();

private:
    friend class SoundHandler;
    void onFinished(bool completed);
    void setPlaying(bool playing);

    QString m_FileName;
    AudioDeviceInfo m_Device;
    // Made at the first play, which loads the media back end.
    SoundOutput* m_Output = nullptr;
    // Told of every play and stop; null for a player made without a handler.
    QPointer<SoundHandler> m_Handler;
    bool m_Playing = false;
    // A play request that neither stop() nor the end of its sound has closed, played or not.
    bool m_Requested = false;
};

// The sound side of the media engine: makes players and reports what is played, so that a
// window (or a test) can follow it without an audio device.
class SoundHandler : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A player for a resource path (":/...") or a file path; null when there is no such file.
    // The caller owns the player.
    virtual SoundPlayer* createPlayer(const QString& fileName);
    // Called after every play request.
    virtual void postPlay();

signals:
    // Every play request of its players, and every stop that ends one (also when no output
    // could take the sound).
    void played(const QString& fileName, bool repeat, bool started);
    void stopped(const QString& fileName);
};

// The media engine of the process; made with the client, reached through m_This.
class MediaHandlerBase : public QObject
{
    Q_OBJECT
public:
    explicit MediaHandlerBase(QObject* parent = nullptr);
    ~MediaHandlerBase() override;

    static MediaHandlerBase* m_This;

    SoundHandler* sound() const { return m_Sound; }
    // The signed-in session's audio handler (its call controller hands it over); null between
    // sessions. The video handler lives as long as the engine.
    IMediaHandlerAudio* GetMediaHandlerAudio() const;
    IMediaHandlerVideo* GetMediaHandlerVideo() const { return m_Video; }
    void setMediaHandlerAudio(IMediaHandlerAudio* audio);

private:
    SoundHandler* m_Sound;
    QPointer<IMediaHandlerAudio> m_Audio;
    IMediaHandlerVideo* m_Video;
};

} // namespace MediaEngine
} // namespace Orq
