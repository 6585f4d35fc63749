#pragma once

#include <Orq/Utils/SharedPointer.h>

#include <QObject>
#include <QString>

namespace Orq {
namespace MediaEngine {

// The media side of one call of a communication session.
class CallBase : public QObject
{
    Q_OBJECT
public:
    enum CallState : int { Idle = 0, Ringing = 1, Calling = 2, Connected = 3, Held = 4, Ended = 5 };
    Q_ENUM(CallState)

    CallBase(int callId, int state, bool video, QObject* parent = nullptr);

    int getCallId() const { return m_CallId; }
    int getCallState() const { return m_State; }
    bool isVideo() const { return m_Video; }
    // Ringing, calling, connected or held.
    bool isActive() const { return m_State >= Ringing && m_State <= Held; }

    // Driver of the simulated service: announces the state with callStateChanged when it changed.
    void setCallState(int state);

signals:
    void callStateChanged(int state);

private:
    int m_CallId;
    int m_State;
    bool m_Video;
};

using CallBasePtr = Utils::SharedPointer<CallBase>;

} // namespace MediaEngine
} // namespace Orq
