/*
 * Keeps the list of desk-phone calls and simulates new ones, either ringing in or already
 * connected. Each call is a child object of the controller, while the list holds guarded pointers
 * that turn null once a call is deleted. A connected call can be handed over, which ends it here
 * and gives its address to the caller.
 */
#include <Orq/Vek/VekCallController.h>

#include "orqlog.h"

namespace Orq {
namespace Vek {

namespace {

// Desk-phone calls number apart from the session's own calls, which count up from 1.
const int KFirstDeskPhoneCallId = 1000000;

} // namespace

QList<MediaEngine::Call> VekCallController::getCalls() const
{
    QList<MediaEngine::Call> calls;
    // Deleted calls show up as null and ended ones may await deletion, so both are skipped.
    for (const QPointer<MediaEngine::CallBase>& call : m_Calls) {
        if (call && call->getCallState() != MediaEngine::CallBase::Ended)
            calls.append(MediaEngine::Call(call.data()));
    }
    return calls;
}

MediaEngine::CallBase* VekCallController::simulateIncomingCall(const QString& address)
{
    // Both simulate methods raise the same counter, so after 1000005 the next call of either kind
    // gets 1000006.
    const int callId = KFirstDeskPhoneCallId + ++m_LastCallId;
    auto* call = new MediaEngine::CallBase(callId, MediaEngine::CallBase::Idle, false, this);
    call->setVekCall(true);
    call->setIncoming(true);
    call->setPhoneNumber(address);
    call->setCallerName(address);
    m_Calls.removeAll(nullptr);
    m_Calls.append(call);
    connect(call, &MediaEngine::CallBase::closed, call, &QObject::deleteLater);
    ORQ_LOG(2) << "Desk phone call " << callId << " from " << address;
    // Emitted last, so a slot that asks getCalls already finds the call with its address.
    emit incomingCall(MediaEngine::Call(call));
    return call;
}

// Unlike an incoming call, this one is not announced by a signal.
MediaEngine::CallBase* VekCallController::simulateConnectedCall(const QString& address)
{
    const int callId = KFirstDeskPhoneCallId + ++m_LastCallId;
    auto* call = new MediaEngine::CallBase(callId, MediaEngine::CallBase::Connected, false, this);
    call->setVekCall(true);
    call->setPhoneNumber(address);
    call->setCallerName(address);
    m_Calls.removeAll(nullptr);
    m_Calls.append(call);
    connect(call, &MediaEngine::CallBase::closed, call, &QObject::deleteLater);
    ORQ_LOG(2) << "Desk phone call " << callId << " with " << address;
    return call;
}

QString VekCallController::handOverConnectedCall()
{
    // The earliest connected call in the list wins; with none, the result is an empty string.
    for (const QPointer<MediaEngine::CallBase>& call : qAsConst(m_Calls)) {
        if (!call || call->getCallState() != MediaEngine::CallBase::Connected)
            continue;
        const QString address = call->getPhoneNumber();
        ORQ_LOG(2) << "Desk phone call " << call->getCallId() << " handed over";
        call->setCallState(MediaEngine::CallBase::Ended);
        return address;
    }
    return QString();
}

} // namespace Vek
} // namespace Orq
