#pragma once

#include <Orq/Utils/SharedPointer.h>
#include <ZQ/Sip/Uri.h>

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class QTimer;

namespace Orq {
namespace MediaEngine {

class CallController;
class IVideoRenderer;
class CallStatistics;

// The media side of one call of a communication session. Its state moves as the service reports:
// an outgoing call is Calling until the peer answers, an incoming one Ringing until the user
// answers or declines; Ended is final.
class CallBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int callState READ getCallState NOTIFY callStateChanged)
    Q_PROPERTY(bool incoming READ isIncoming CONSTANT)
    Q_PROPERTY(int callType READ getCallType CONSTANT)
    Q_PROPERTY(bool isVideo READ isVideo CONSTANT)
    Q_PROPERTY(int videoState READ getVideoState NOTIFY videoStateChanged)
    Q_PROPERTY(QString callerName READ getCallerName NOTIFY callerNameChanged)
    Q_PROPERTY(QString phoneNumber READ getPhoneNumber CONSTANT)
    Q_PROPERTY(bool isExecutiveCall READ isExecutiveCall CONSTANT)
    Q_PROPERTY(int answerAfterRemainingTime READ answerAfterRemainingTime NOTIFY answerAfterRemainingTimeChanged)
    Q_PROPERTY(bool remotePartyInfoUrlValid READ remotePartyInfoUrlValid CONSTANT)
    Q_PROPERTY(QString remotePartyInfoUrl READ remotePartyInfoUrl CONSTANT)
    Q_PROPERTY(bool microphoneMuted READ isMicrophoneMuted NOTIFY microphoneMutedChanged)
    Q_PROPERTY(int callRecordingState READ getCallRecordingState NOTIFY callRecordingStateChanged)
    Q_PROPERTY(QDateTime startTime READ getStartTime NOTIFY opened)
public:
    // The numbers the service reports. 1 and 11 are an outgoing call being set up, 2 and 12 an
    // incoming one ringing, 3 and 5 an active call, 7 to 10 held, 4 and 6 ended. This service
    // moves its calls through 1, 2, 3, 7 and 4.
    enum CallState : int { Idle = 0, Calling = 1, Ringing = 2, Connected = 3, Ended = 4, Held = 7 };
    Q_ENUM(CallState)
    enum CallType : int {
        AudioCall = 0,
        VideoCall = 1,
        Vek = 2,
        AudioConference = 3,
        VideoConference = 4,
        VekConference = 5
    };
    Q_ENUM(CallType)
    // 1 to 3: the video is being set up, runs or is being changed.
    enum VideoState : int { NoVideo = 0, StartingVideo = 1, ActiveVideo = 2, UpdatingVideo = 3 };
    // Values of getCallRecordingState().
    enum CallRecordingState : int { NotRecording = -1, RecordingSetUp = 0, Recording = 1, RecordingPaused = 2 };
    Q_ENUM(VideoState)

    CallBase(int callId, int state, bool video, QObject* parent = nullptr);

    // Stable for the call's life; the id by which the user interface finds the call.
    int getCallId() const { return m_CallId; }
    int getCallState() const { return m_State; }
    bool isVideo() const { return m_Video; }
    int getCallType() const
    {
        if (m_Vek)
            return m_Conference ? VekConference : Vek;
        if (m_Conference)
            return m_Video ? VideoConference : AudioConference;
        return m_Video ? VideoCall : AudioCall;
    }
    int getVideoState() const { return m_VideoState; }
    // Ringing, calling, connected or held.
    bool isActive() const
    {
        return m_State == Calling || m_State == Ringing || m_State == Connected || m_State == Held;
    }
    bool isIncoming() const { return m_Incoming; }
    void setIncoming(bool incoming) { m_Incoming = incoming; }
    // The number or address of the far end.
    QString getPhoneNumber() const { return m_PhoneNumber; }
    void setPhoneNumber(const QString& number) { m_PhoneNumber = number; }
    // A call an assistant takes or places for an executive; only a driver makes one. A call
    // becomes a conference when the user adds people to it, or rings as one.
    bool isExecutiveCall() const { return m_ExecutiveCall; }
    // For an executive call: the executive the call is for (incoming) or on whose behalf the user
    // calls; null otherwise.
    ZQ::Sip::UriPtr getExecutiveUri() const { return m_ExecutiveUri; }
    bool isConferenceCall() const { return m_Conference; }
    void setConferenceCall(bool conference) { m_Conference = conference; }
    // The conference's own address for a call that rings as a conference; empty otherwise.
    QString getConferenceUri() const { return m_ConferenceUri; }
    void setConferenceUri(const QString& uri) { m_ConferenceUri = uri; }
    // Milliseconds until the service answers the ringing call by itself; -1 when it will not.
    int answerAfterRemainingTime() const;
    // Driver: the service answers the ringing call by itself after the milliseconds.
    void setAnswerAfter(int msecs);
    // A page about the caller that the service offers; empty when it offers none.
    bool remotePartyInfoUrlValid() const;
    QString remotePartyInfoUrl() const { return m_RemotePartyInfoUrl; }
    QString getRemotePartyInfoUrl() const { return remotePartyInfoUrl(); }
    // A CallRecordingState. This service records nothing unless a driver says otherwise.
    int getCallRecordingState() const { return m_RecordingState; }
    // The media path to the far end broke down; the call may still come back.
    bool isSessionLost() const { return m_SessionLost; }
    bool isMicrophoneMuted() const { return m_MicrophoneMuted; }
    // When the call was first connected; invalid before. A call keeps it while held.
    QDateTime getStartTime() const { return m_StartTime; }
    // The media engine's figures of the call; made on first use, a child of the call.
    CallStatistics* getStatistics();
    // The tones the far end has received, in the order sent.
    QString getSentDtmf() const { return m_SentDtmf; }

    // How the user is to be alerted to an incoming call; 0: not at all (the call was picked up
    // elsewhere or is a silent one). 1 for every incoming call unless the service says otherwise.
    int getAlertInfo() const { return m_AlertInfo; }
    // The call is to show, but not to ring.
    bool isNoRing() const { return m_NoRing; }
    // The caller withheld its identity.
    bool isAnonymous() const { return m_Anonymous; }

    // The far end as the From header named it; null when unknown.
    ZQ::Sip::UriPtr getRemoteUri() const { return m_RemoteUri; }
    // The party that transferred the call to the user; null for a call that was not transferred.
    ZQ::Sip::UriPtr getTransferredUri() const { return m_TransferredUri; }
    // Further addresses the caller is known by (P-Asserted-Identity and the like).
    QStringList getOtherCallerUris() const { return m_OtherCallerUris; }

    // The name the user interface shows for the far end.
    QString getCallerName() const { return m_CallerName; }
    void setCallerName(const QString& name);

    // Whether this call came to the user through a transfer that the user interface still has
    // to present; cleared through the two setters.
    bool isTransferred() const { return m_TransferredFrom.isValid() || m_TransferredTo.isValid(); }
    void setTransferredFrom(const QVariant& from) { m_TransferredFrom = from; }
    void setTransferredTo(const QVariant& to) { m_TransferredTo = to; }

    // The user's commands. Each answers false, changing nothing, when the call is not in a state
    // that allows it. Answering while another call runs first asks the user interface through the
    // call controller's confirmIncomingCall; cbCallConfirmed then holds the other calls and answers.
    Q_INVOKABLE bool answer();
    // With video for a video call.
    Q_INVOKABLE bool accept() { return answer(); }
    Q_INVOKABLE bool acceptAudioOnly() { return answer(); }
    Q_INVOKABLE bool decline();
    Q_INVOKABLE bool hold();
    Q_INVOKABLE bool resume();
    Q_INVOKABLE bool hangUp();
    // Connected: holds; held: resumes; false in any other state.
    Q_INVOKABLE bool toggleHold();
    // Ends the call as hangUp does. transferred: the call ends because it went to another party;
    // this service transfers no calls, so both end it alike.
    Q_INVOKABLE bool end(bool transferred);
    // Only while the call is active; announced with microphoneMutedChanged when it changed.
    Q_INVOKABLE bool mute();
    Q_INVOKABLE bool unmute();
    // Sends the keys as tones: digits, '*', '#' and ',' (a pause). Only while connected; false,
    // sending nothing, when the call is in another state or a key is none of these.
    Q_INVOKABLE bool sendDtmf(const QString& keys);

    // Drivers of the simulated service: announce the state with callStateChanged when it changed
    // (Ended is final: later states are refused), and the others with their signals.
    void setCallState(int state);
    void setVideoState(int state);
    void setAlertInfo(int alert) { m_AlertInfo = alert; }
    void setNoRing(bool noRing) { m_NoRing = noRing; }
    void setAnonymous(bool anonymous) { m_Anonymous = anonymous; }
    void setRemoteUri(const ZQ::Sip::UriPtr& uri) { m_RemoteUri = uri; }
    // Driver: the call is one an assistant takes or places for the executive.
    void setExecutiveCall(const ZQ::Sip::UriPtr& executiveUri)
    {
        m_ExecutiveCall = true;
        m_ExecutiveUri = executiveUri;
    }
    // Driver: a call of the user's desk phone, which rings in state Idle.
    void setVekCall(bool vek) { m_Vek = vek; }
    void setTransferredUri(const ZQ::Sip::UriPtr& uri) { m_TransferredUri = uri; }
    void setOtherCallerUris(const QStringList& uris) { m_OtherCallerUris = uris; }
    void setSessionLost(bool lost);
    void setCallRecordingState(int state);
    void setRemotePartyInfoUrl(const QString& url);
    // The controller that confirms answers and knows the other calls; set by the service.
    void setController(CallController* controller);
    // The service reports when the call was connected (it may have been answered elsewhere).
    void setStartTime(const QDateTime& time) { m_StartTime = time; }

public slots:
    // Where the video of the camera (local) and of the far end (remote) goes: an IVideoRenderer,
    // or nothing to stop drawing. Frames flow while the call is connected with its video running.
    void setLocalRenderer(const QVariant& renderer);
    void setRemoteRenderer(const QVariant& renderer);
    // The user confirmed answering although another call runs.
    void cbCallConfirmed();
    // An executive call goes back to the executive: the service takes it off the user's line.
    void pushToExecutive();
    // Declines a ringing call, hangs up any other active one. A call whose answer waits for the
    // user's confirmation only withdraws that answer and goes on ringing.
    void close();

signals:
    void remotePartyInfoUrlChanged();
    void callStateChanged(Orq::MediaEngine::CallBase* call, int state);
    void videoStateChanged(int state);
    void callerNameChanged();
    // The call became active for the first time.
    void opened();
    // The call ended.
    void closed();
    void microphoneMutedChanged();
    void sessionLostChanged();
    void callRecordingStateChanged(int state);
    void dtmfSent(const QString& keys);
    void answerAfterRemainingTimeChanged();
    // pushToExecutive asks the service to hand the executive call back.
    void pushToExecutiveRequested();

private:
    bool moveFrom(int from, int to);
    // The state in which the call rings: Idle for a desk-phone call, else Ringing.
    int ringingState() const { return m_Vek ? int(Idle) : int(Ringing); }
    bool setMicrophoneMuted(bool muted);
    // Starts or stops the simulated camera and far end after a change of call or video state.
    void updateVideoFlow();
    void deliverVideoFrames();

    int m_CallId;
    int m_State;
    bool m_Video;
    bool m_Conference = false;
    bool m_Vek = false;
    int m_VideoState = NoVideo;
    QPointer<IVideoRenderer> m_LocalRenderer;
    QPointer<IVideoRenderer> m_RemoteRenderer;
    QTimer* m_VideoFrames = nullptr;
    QTimer* m_AutoAnswer = nullptr;
    qint64 m_AnswerAt = -1;
    QString m_ConferenceUri;
    int m_FrameNumber = 0;
    bool m_Incoming = false;
    bool m_Opened = false;
    bool m_AwaitingConfirmation = false;
    bool m_NoRing = false;
    bool m_Anonymous = false;
    int m_AlertInfo = 1;
    int m_RecordingState = -1;
    QString m_RemotePartyInfoUrl;
    bool m_SessionLost = false;
    bool m_MicrophoneMuted = false;
    QDateTime m_StartTime;
    QString m_SentDtmf;
    QString m_PhoneNumber;
    QString m_CallerName;
    ZQ::Sip::UriPtr m_RemoteUri;
    ZQ::Sip::UriPtr m_ExecutiveUri;
    bool m_ExecutiveCall = false;
    ZQ::Sip::UriPtr m_TransferredUri;
    QStringList m_OtherCallerUris;
    QVariant m_TransferredFrom;
    QVariant m_TransferredTo;
    QPointer<CallController> m_Controller;
};

using CallBasePtr = Utils::SharedPointer<CallBase>;
// The reference to a call that signals carry.
using Call = CallBasePtr;

} // namespace MediaEngine
} // namespace Orq

Q_DECLARE_METATYPE(Orq::MediaEngine::CallBasePtr)
