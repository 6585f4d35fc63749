#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

class QIODevice;

namespace Orq {
namespace MediaEngine {

enum class AudioMode { Output, Input };

// A device of the audio server. A null one stands for the server's default.
class AudioDeviceInfo
{
public:
    AudioDeviceInfo() = default;
    // handle: what the back end needs to open the device again.
    AudioDeviceInfo(const QString& name, const QVariant& handle)
        : m_Name(name)
        , m_Handle(handle)
    {
    }

    bool isNull() const { return !m_Handle.isValid(); }
    QString deviceName() const { return m_Name; }
    QVariant handle() const { return m_Handle; }

private:
    QString m_Name;
    QVariant m_Handle;
};

// Plays one sound file at a time.
class SoundOutput : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // From the beginning, once or (repeat) until stopped, on device (null: the default output).
    // False, with nothing played, when no output can take the sound.
    virtual bool play(const QString& fileName, const AudioDeviceInfo& device, bool repeat) = 0;
    // Quietly: no finished follows.
    virtual void stop() = 0;

signals:
    // The sound stopped by itself: played to its end (completed) or failed to load.
    void finished(bool completed);
};

// A microphone read as 16-bit mono samples at 8 kHz.
class AudioSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The samples as they come; null when the microphone cannot be opened.
    virtual QIODevice* start() = 0;
    virtual void stop() = 0;
};

// What the media engine asks of the system's multimedia libraries. It lives in a plugin loaded at its
// first use, so that a process that never plays a sound nor asks for a device never loads them.
class MediaBackend
{
public:
    virtual ~MediaBackend() = default;

    // The audio server's own devices, in its order. One question at a time, from any thread.
    virtual QList<AudioDeviceInfo> serverDevices(AudioMode mode) = 0;
    // Whether the system lists any device at all, the server's or not.
    virtual bool anyDevice(AudioMode mode) = 0;
    // Null without one.
    virtual AudioDeviceInfo defaultInputDevice() = 0;
    // The server's connection object is made with the first question and serves the thread that made
    // it: asked on the thread whose event loop is to serve it.
    virtual void connectOnThisThread() = 0;
    // Name and description of each camera.
    virtual QList<QPair<QByteArray, QString>> cameras() = 0;
    virtual SoundOutput* createSoundOutput(QObject* parent) = 0;
    virtual AudioSource* createAudioSource(const AudioDeviceInfo& microphone, QObject* parent) = 0;

    // The process's back end, loaded at the first call; null, logged once, when the plugin cannot be
    // loaded: the program then goes on without sound and devices.
    static MediaBackend* instance();
};

} // namespace MediaEngine
} // namespace Orq
