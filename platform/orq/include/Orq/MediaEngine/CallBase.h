#pragma once

#include <Orq/Utils/SharedPointer.h>

#include <QObject>
#include <QString>

namespace Orq {
namespace MediaEngine {

// The media side of one call of a communication session. Its state moves as the service reports:
// an outgoing call is Calling until the peer answers, an incoming one Ringing until the user
// answers or declines; Ended is final.
class CallBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int callState READ getCallState NOTIFY callStateChanged)
    Q_PROPERTY(bool incoming READ isIncoming CONSTANT)
public:
    // The numbers the service reports: 1 calling out, 2 ringing in, 3 active, 4 disconnected, 7 on hold.
    enum CallState : int { Idle = 0, Calling = 1, Ringing = 2, Connected = 3, Ended = 4, Held = 7 };
    Q_ENUM(CallState)
    enum CallType : int { AudioCall = 0, VideoCall = 1 };
    Q_ENUM(CallType)

    CallBase(int callId, int state, bool video, QObject* parent = nullptr);

    int getCallId() const { return m_CallId; }
    int getCallState() const { return m_State; }
    bool isVideo() const { return m_Video; }
    int getCallType() const { return m_Video ? VideoCall : AudioCall; }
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
    // This service places no calls on behalf of an executive and transfers none.
    bool isExecutiveCall() const { return false; }
    bool isTransferred() const { return false; }

    // The user's commands. Each answers false, changing nothing, when the call is not in a state
    // that allows it.
    Q_INVOKABLE bool answer();
    // Answering from a window offers audio only in this service.
    Q_INVOKABLE bool acceptAudioOnly() { return answer(); }
    Q_INVOKABLE bool decline();
    Q_INVOKABLE bool hold();
    Q_INVOKABLE bool resume();
    Q_INVOKABLE bool hangUp();

    // Driver of the simulated service: announces the state with callStateChanged when it changed.
    // Ended is final: later states are refused.
    void setCallState(int state);

signals:
    void callStateChanged(int state);

private:
    bool moveFrom(int from, int to);

    int m_CallId;
    int m_State;
    bool m_Video;
    bool m_Incoming = false;
    QString m_PhoneNumber;
};

using CallBasePtr = Utils::SharedPointer<CallBase>;

} // namespace MediaEngine
} // namespace Orq
