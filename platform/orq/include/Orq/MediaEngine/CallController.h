#pragma once

#include <Orq/MediaEngine/CallBase.h>

#include <QList>
#include <QObject>
#include <QPointer>

namespace Orq {
namespace MediaEngine {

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

    using QObject::QObject;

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

private:
    int m_OutputVolume = 50;
    bool m_OutputMute = false;
};

// The calls of the signed-in session: whether any runs, and the confirmation asked before an
// incoming call puts a running one on hold.
class CallController : public QObject
{
    Q_OBJECT
    // The connected call whose microphone the mute command works on; null while none is connected.
    Q_PROPERTY(QObject* inCallCallObject READ inCallCallObject NOTIFY inCallCallObjectChanged)
public:
    explicit CallController(QObject* parent = nullptr);

    // Whether any call rings, is being set up, runs or is held.
    bool hasCalls() const;
    QList<CallBase*> calls() const;
    IMediaHandlerAudio* GetMediaHandlerAudio() const { return m_Audio; }

    // The service's bookkeeping: a call is known from its start until it ends.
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
