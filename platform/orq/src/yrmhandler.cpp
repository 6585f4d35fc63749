/*
 * Holds the switch that lets participants share, which only the session owner can turn; a real
 * change is logged and signalled.
 */
#include <Orq/Controllers/YrmHandler.h>

#include "orqlog.h"

namespace Orq {
namespace Controllers {

YrmHandler::YrmHandler(bool sessionOwner, QObject* parent)
    : QObject(parent)
    , m_SessionOwner(sessionOwner)
{
}

void YrmHandler::setEnabled(bool enabled)
{
    // Ownership is checked before the value, so a call from a non-owner is logged even when it
    // would change nothing.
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

} // namespace Controllers
} // namespace Orq
