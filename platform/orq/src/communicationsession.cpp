#include <Orq/Controllers/CommunicationSession.h>

#include "orqlog.h"

namespace Orq {
namespace Controllers {

CommunicationSession::CommunicationSession(uint state, QObject* parent)
    : QObject(parent)
    , m_State(state)
{
}

CommunicationSession::~CommunicationSession()
{
    emit aboutToBeDestroyed();
}

void CommunicationSession::setState(uint state, bool incoming, bool transferred)
{
    if (state == m_State)
        return;
    const uint old = m_State;
    m_State = state;
    ORQ_LOG(2) << "communication session state " << old << " -> " << state;
    emit sessionStateChanged(this, old, state, incoming, transferred);
}

} // namespace Controllers
} // namespace Orq
