#pragma once

#include <Orq/MediaEngine/CallBase.h>

#include <QList>
#include <QObject>
#include <QPointer>

namespace Orq {
namespace MediaEngine {

// The audio side of the media engine: reports devices that are missing or unusable.
class IMediaHandlerAudio : public QObject
{
    Q_OBJECT
public:
    // What a device check found missing: 0 every device, 1 the output, 2 the input.
    enum AvailableAudioDevices : int { NoAudioDevice = 0, NoOutputDevice = 1, NoInputDevice = 2, AllDevices = 3 };
    Q_ENUM(AvailableAudioDevices)

    using QObject::QObject;

    // The system output volume, 0 to 100, and its mute switch.
    int outputVolume() const { return m_OutputVolume; }
    void setOutputVolume(int volume);
    bool outputMute() const { return m_OutputMute; }
    void setOutputMute(bool mute);

signals:
    void outputVolumeChanged();
    void outputMuteChanged();
    void audioDeviceError();
    void audioOutputSampleRateNotSupported();

private:
    int m_OutputVolume = 100;
    bool m_OutputMute = false;
};

// The calls of the signed-in session: whether any runs, and the confirmation asked before an
// incoming call puts a running one on hold.
class CallController : public QObject
{
    Q_OBJECT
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

signals:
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
    IMediaHandlerAudio* m_Audio;
    bool m_HadCalls = false;
};

} // namespace MediaEngine
} // namespace Orq
