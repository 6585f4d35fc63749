#pragma once

#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/MediaBackend.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QIODevice;

namespace Orq {
namespace Contacts {
class IContact;
}
namespace MediaEngine {

class IMediaHandlerVideo;
class MediaHandlerBase;
struct WatchedDevices;

// The audio side of the media engine: reports devices that are missing or unusable, and keeps the
// output volume, 0 to 100.
class IMediaHandlerAudio : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int outputVolume READ outputVolume WRITE setOutputVolume NOTIFY outputVolumeChanged)
public:
    // What a device check found missing: 0 every device, 1 the output, 2 the input.
    enum AvailableAudioDevices : int { NoAudioDevice = 0, NoOutputDevice = 1, NoInputDevice = 2, AllDevices = 3 };
    Q_ENUM(AvailableAudioDevices)

    // The steps of volumeUp and volumeDown.
    static const int KVolumeStep = 10;

    // One device of the audio server: display name and identifier.
    using AudioDevice = QPair<QString, QByteArray>;
    using AudioDeviceList = QList<AudioDevice>;

    using QObject::QObject;
    ~IMediaHandlerAudio() override;

    // The devices of the audio server, in its order. False, leaving the list alone, while no audio
    // server answers.
    bool GetPlayoutDevices(AudioDeviceList& devices);
    bool GetRecordingDevices(AudioDeviceList& devices);
    // The same from the kept lists, without asking the server again: for what a view shows of an answer
    // that just came, or of a page made before anyone looks at it.
    bool KeptPlayoutDevices(AudioDeviceList& devices);
    bool KeptRecordingDevices(AudioDeviceList& devices);
    // Makes the devices stored in the signed-in user's settings the ones in use. A stored device
    // that is not plugged in stays stored and is used again as soon as it comes back.
    void ApplyDeviceSettings();
    // The devices in use; the server's default where none is chosen or the chosen one is missing.
    AudioDeviceInfo recordingDevice();
    AudioDeviceInfo ringingDevice();
    // Whether an audio server lists any device.
    static bool hasAudioServer();
    // Whether the process watches the server's device lists: from the first device query of a handler
    // until the last handler that asked is gone. They are read again when the device folder changes
    // (a card plugged in or removed) and when the Media page or a call asks for devices, never on a clock.
    // The lists outlive the watch: the next one takes them up unless the folder changed meanwhile.
    static bool devicesWatched();
    // Whether the kept lists hold the server's answer yet. Until then they are empty, which does not
    // mean that no server runs; the devices in use and hasAudioServer wait for the answer.
    static bool devicesAnswered();
    // How often the process read the server's lists, to tell an idle process from a busy one.
    static int deviceListings();
    // Reads the lists on a worker while the program waits for the user, so that the first session
    // finds them; kept like a watch's lists, once nobody reads them yet.
    static void readDevicesAhead();
    // The folder whose entries come and go with the sound cards; taken up when the watch begins.
    // Tests point it at a folder of their own.
    static void setDeviceFolder(const QString& folder);
    static QString deviceFolder();

    // What the program's configurator hands over at each preferences change: the stored devices are
    // taken up again first, then gain control and the folder of call recordings.
    void UpdateAudioSettings() { ApplyDeviceSettings(); }
    void SetAutomaticGainControl(bool on) { m_AutomaticGainControl = on; }
    bool automaticGainControl() const { return m_AutomaticGainControl; }
    void SetRecordingFolder(const QString& folder) { m_RecordingFolder = folder; }
    QString recordingFolder() const { return m_RecordingFolder; }

    // The microphone level meter: samples the recording device while it runs. enable must be true.
    bool StartMicrophoneLevelMonitor(bool enable);
    // The loudest sample (0 to 32768) since the last read; the last level while no data came.
    bool GetMicrophoneLevel(int& level, bool enable);
    void StopMicrophoneLevelMonitor();
    bool isMicrophoneLevelMonitorRunning() const { return m_LevelRunning; }

    // The system output volume, 0 to 100, and its mute switch.
    int outputVolume() const { return m_OutputVolume; }
    void setOutputVolume(int volume);
    bool outputMute() const { return m_OutputMute; }
    void setOutputMute(bool mute);

public slots:
    // Steps of KVolumeStep; setOutputVolume clamps to 0 to 100 and announces, besides
    // outputVolumeChanged, volumeAtMaximum or volumeAtMinimum when an end is reached or left.
    void volumeUp();
    void volumeDown();

signals:
    void outputVolumeChanged();
    void outputMuteChanged();
    void audioDeviceError();
    void audioOutputSampleRateNotSupported();
    void volumeAtMaximum(bool atMaximum);
    void volumeAtMinimum(bool atMinimum);
    // A device was plugged in or removed; available: the server lists any device.
    void audioDeviceAvailabilityChanged(bool available);

private:
    friend struct WatchedDevices;

    void watchDevices();
    void checkDevices();
    void readLevelData();
    QVariant storedDevice(const QString& key) const;

    int m_OutputVolume = 50;
    bool m_OutputMute = false;
    AudioDeviceInfo m_Playout;
    AudioDeviceInfo m_Recording;
    AudioDeviceInfo m_Ringing;
    bool m_Applied = false;
    bool m_AutomaticGainControl = true;
    QString m_RecordingFolder;
    // Device names last seen, to notice plugging; kept from the first device query.
    bool m_Watching = false;
    QStringList m_KnownDevices;
    // m_KnownDevices holds an answer of the server, not only the wait for one.
    bool m_DevicesKnown = false;
    AudioSource* m_LevelInput = nullptr;
    QString m_LevelDevice;
    bool m_LevelRunning = false;
    QPointer<QIODevice> m_LevelSource;
    int m_Level = 0;
    bool m_LevelFresh = false;
};

// What the user interface asks of every controller of calls: the calls it knows, the camera side
// of the media engine, and each call that starts to ring.
class CallControllerBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The calls that have not ended, in order of arrival.
    virtual QList<CallBase*> calls() const = 0;
    // Null without a media engine.
    virtual IMediaHandlerVideo* GetMediaHandlerVideo() const = 0;

signals:
    // Announced once, when the call arrives ringing, before anyone answers it.
    void incomingCall(Orq::MediaEngine::Call call);
    // Announced once, when the user's call starts to be set up.
    void outgoingCall(Orq::MediaEngine::Call call);
};

// The calls of the signed-in session: whether any runs, and the confirmation asked before an
// incoming call puts a running one on hold.
class CallController : public CallControllerBase
{
    Q_OBJECT
    // The connected call whose microphone the mute command works on; null while none is connected.
    Q_PROPERTY(QObject* inCallCallObject READ inCallCallObject NOTIFY inCallCallObjectChanged)
public:
    explicit CallController(QObject* parent = nullptr);

    // Whether any call rings, is being set up, runs or is held.
    bool hasCalls() const;
    QList<CallBase*> calls() const override;
    IMediaHandlerAudio* GetMediaHandlerAudio() const { return m_Audio; }
    IMediaHandlerVideo* GetMediaHandlerVideo() const override;
    // The process's media engine, serving this session's audio handler; null without one.
    MediaHandlerBase* getMediaHandler() const;

    // The service's bookkeeping: a call is known from its start until it ends. An incoming call
    // that rings is announced with incomingCall.
    void addCall(CallBase* call);
    // Answering call would meet another connected call: emits confirmIncomingCall and answers
    // true; the call then waits for its cbCallConfirmed.
    bool askToConfirm(CallBase* call);
    // Holds every connected call but the given one.
    void holdOtherCalls(CallBase* call);
    QObject* inCallCallObject() const { return m_InCallCall; }

public slots:
    // Mutes or unmutes the connected call; nothing without one.
    void setInCallCallMute(bool mute);

signals:
    void inCallCallObjectChanged();
    // The user is to confirm that answering call puts the other one on hold.
    void confirmIncomingCall(Orq::MediaEngine::Call call, Orq::MediaEngine::Call otherCall);
    // Whether calls run, when that changes.
    void activeCalls(bool active);
    void failedToStartVideo();
    void audioDeviceError(Orq::MediaEngine::IMediaHandlerAudio::AvailableAudioDevices availableDevices);
    void addingParticipantCallToConferenceFailed(int errorCode, const QString& userData);
    // The service looked the caller of a call up and gave the call's contact its name.
    void callContactSynchronized(Orq::Contacts::IContact* contact);

private:
    void onCallStateChanged();

    QList<QPointer<CallBase>> m_Calls;
    QPointer<CallBase> m_InCallCall;
    bool m_InCallAnnounced = false;
    IMediaHandlerAudio* m_Audio;
    bool m_HadCalls = false;
};

} // namespace MediaEngine
} // namespace Orq
