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

void CallBase::setCallState(int state)
{
    if (state == m_State)
        return;
    ORQ_LOG(2) << "call " << m_CallId << " state " << m_State << " -> " << state;
    m_State = state;
    emit callStateChanged(state);
}

} // namespace MediaEngine
} // namespace Orq
