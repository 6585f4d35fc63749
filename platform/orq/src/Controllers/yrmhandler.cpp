/*
 * Puts a rule about who may share in front of a WebcollabNew object. The session owner begins a
 * share at once, while a participant's request goes on as a pass request with a flag telling
 * whether sharing is allowed. The share's own signals are passed through, and its state is read
 * from it on demand.
 */
#include <Orq/Controllers/YrmHandler.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include "orqlog.h"

namespace Orq {
namespace Controllers {

YrmHandler::YrmHandler(bool sessionOwner, Webcollab::WebcollabNew* share)
    : QObject(share)
    , m_Share(share)
    , m_SessionOwner(sessionOwner)
{
    // Fires on each state change of the share, so listeners should read isActive() again rather
    // than assume that it flipped.
    connect(share, &Webcollab::WebcollabNew::stateChanged, this, &YrmHandler::activeChanged);
    connect(share, &Webcollab::WebcollabNew::stoppedOnError, this, &YrmHandler::stoppedOnError);
}

bool YrmHandler::isActive() const
{
    return m_Share->getState() == Webcollab::WebcollabNew::Starting;
}

void YrmHandler::setEnabled(bool enabled)
{
    if (!m_SessionOwner) {
        ORQ_LOG(3) << "Only the owner allows participants to share";
        return;
    }
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    ORQ_LOG(2) << "Participant share " << (enabled ? "allowed" : "not allowed");
    emit enabledChanged(enabled);
}

void YrmHandler::startShare()
{
    if (!m_SessionOwner) {
        ORQ_LOG(3) << "Only the owner starts a share at once; participants ask for the pass";
        requestSharePass();
        return;
    }
    m_Share->beginShare();
}

void YrmHandler::requestSharePass()
{
    // The flag is always true for the owner; m_Enabled counts for participants alone.
    m_Share->askSharePass(m_SessionOwner || m_Enabled);
}

void YrmHandler::start()
{
    if (m_SessionOwner)
        startShare();
    else
        requestSharePass();
}

} // namespace Controllers
} // namespace Orq
