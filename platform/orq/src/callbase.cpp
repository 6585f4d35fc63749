/*
 * Holds a call's state and lets it change only along permitted steps. answer, decline, hold and
 * resume each name the one state they start from and go through moveFrom, while hangUp accepts any
 * active state. All of them end in setCallState, which stores the state and emits the signal.
 */
#include <Orq/MediaEngine/CallBase.h>

#include "orqlog.h"

namespace Orq {
namespace MediaEngine {

CallBase::CallBase(int callId, int state, bool video, QObject* parent)
    : QObject(parent)
    , m_CallId(callId)
    , m_State(state)
    , m_Video(video)
{
}

bool CallBase::moveFrom(int from, int to)
{
    if (m_State != from) {
        ORQ_LOG(3) << "call " << m_CallId << " is in state " << m_State << ", not " << from;
        return false;
    }
    setCallState(to);
    return true;
}

bool CallBase::answer()
{
    return moveFrom(Ringing, Connected);
}

bool CallBase::decline()
{
    return moveFrom(Ringing, Ended);
}

bool CallBase::hold()
{
    return moveFrom(Connected, Held);
}

bool CallBase::resume()
{
    return moveFrom(Held, Connected);
}

bool CallBase::hangUp()
{
    if (!isActive()) {
        ORQ_LOG(3) << "call " << m_CallId << " is not active";
        return false;
    }
    setCallState(Ended);
    return true;
}

void CallBase::setCallState(int state)
{
    if (state == m_State)
        return;
    // Ended is final: a later change is logged and dropped, so a call object cannot be used again.
    if (m_State == Ended) {
        ORQ_LOG(3) << "call " << m_CallId << " has ended";
        return;
    }
    ORQ_LOG(2) << "call " << m_CallId << " state " << m_State << " -> " << state;
    m_State = state;
    emit callStateChanged(state);
}

} // namespace MediaEngine
} // namespace Orq
