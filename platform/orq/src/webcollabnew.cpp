/*
 * Tracks a web share: its state, the floor holder flag and the participants taken out of it, with
 * change signals for the first two only when the value differs.
 */
#include <Orq/Webcollab/WebcollabNew.h>

#include "orqlog.h"

namespace Orq {
namespace Webcollab {

WebcollabNew::WebcollabNew(QObject* parent)
    : QObject(parent)
{
}

void WebcollabNew::setState(int state)
{
    if (state == m_State)
        return;
    m_State = state;
    emit stateChanged();
}

void WebcollabNew::setFloorHolder(bool holder)
{
    if (holder == m_FloorHolder)
        return;
    m_FloorHolder = holder;
    emit isFloorHolderChanged();
}

void WebcollabNew::kick()
{
    ORQ_LOG(2) << "Dismissed from share";
    emit kicked();
}

void WebcollabNew::kickParticipant(const QString& jid)
{
    if (!hasRoom())
        return;
    ORQ_LOG(2) << "Took " << jid << " out of the share";
    m_Kicked.append(jid);
}

void WebcollabNew::stop()
{
    // A share that is idle or has ended cannot stop, so a second call emits no second
    // shareStopped.
    if (m_State == Idle || m_State == Ended)
        return;
    // The state changes first, so a slot on shareStopped already finds Ended.
    setState(Ended);
    emit shareStopped();
}

} // namespace Webcollab
} // namespace Orq
