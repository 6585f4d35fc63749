/*
 * Tracks the calls of a session and derives from them which call is connected and whether any is
 * active. Calls enter through addCall(); from then on each state change or deletion leads to
 * onCallStateChanged(), which prunes the list, recomputes both facts and emits only what differs.
 * CallBase asks back through askToConfirm() and holdOtherCalls() when an answer would collide with
 * a connected call. The audio handler created here is shared with the media engine, and its volume
 * and mute setters also signal only changes.
 */
#include <Orq/MediaEngine/CallController.h>

#include <Orq/MediaEngine/MediaHandlerBase.h>

#include "MediaEngine/callmetatypes.h"
#include "orqlog.h"

namespace Orq {
namespace MediaEngine {

void registerCallMetaTypes()
{
    // Signals name the call type both ways; queued connections and spies need each name.
    qRegisterMetaType<CallBasePtr>("Orq::MediaEngine::Call");
    qRegisterMetaType<CallBasePtr>("Orq::MediaEngine::CallBasePtr");
    qRegisterMetaType<CallBase*>("Orq::MediaEngine::CallBase*");
}

void IMediaHandlerAudio::setOutputVolume(int volume)
{
    // Clamping comes before the comparison, so volumeUp() at 100 changes nothing and emits
    // nothing.
    volume = qBound(0, volume, 100);
    if (volume == m_OutputVolume)
        return;
    const int old = m_OutputVolume;
    m_OutputVolume = volume;
    emit outputVolumeChanged();
    // The limit signals report both reaching and leaving a limit: 100 to 90 emits
    // volumeAtMaximum(false), and 0 to 100 emits volumeAtMaximum(true) and then
    // volumeAtMinimum(false).
    if ((old == 100) != (volume == 100))
        emit volumeAtMaximum(volume == 100);
    if ((old == 0) != (volume == 0))
        emit volumeAtMinimum(volume == 0);
}

void IMediaHandlerAudio::volumeUp()
{
    setOutputVolume(m_OutputVolume + KVolumeStep);
}

void IMediaHandlerAudio::volumeDown()
{
    setOutputVolume(m_OutputVolume - KVolumeStep);
}

void IMediaHandlerAudio::setOutputMute(bool mute)
{
    if (mute == m_OutputMute)
        return;
    m_OutputMute = mute;
    emit outputMuteChanged();
}

CallController::CallController(QObject* parent)
    : CallControllerBase(parent)
    , m_Audio(new IMediaHandlerAudio(this))
{
    registerCallMetaTypes();
    qRegisterMetaType<IMediaHandlerAudio::AvailableAudioDevices>(
        "Orq::MediaEngine::IMediaHandlerAudio::AvailableAudioDevices");
    // The newest session is the one signed in.
    if (MediaHandlerBase* engine = MediaHandlerBase::m_This)
        engine->setMediaHandlerAudio(m_Audio);
}

MediaHandlerBase* CallController::getMediaHandler() const
{
    MediaHandlerBase* engine = MediaHandlerBase::m_This;
    // The engine may have had no audio handler since this controller was built, so ours is
    // supplied on demand; one already set is left alone.
    if (engine && !engine->GetMediaHandlerAudio())
        engine->setMediaHandlerAudio(m_Audio);
    return engine;
}

IMediaHandlerVideo* CallController::GetMediaHandlerVideo() const
{
    MediaHandlerBase* engine = getMediaHandler();
    return engine ? engine->GetMediaHandlerVideo() : nullptr;
}

bool CallController::hasCalls() const
{
    for (const QPointer<CallBase>& call : m_Calls) {
        if (call && call->isActive())
            return true;
    }
    return false;
}

QList<CallBase*> CallController::calls() const
{
    QList<CallBase*> result;
    for (const QPointer<CallBase>& call : m_Calls) {
        // The guard is null once a call has been deleted, so such entries are skipped even before
        // they are pruned.
        if (call && call->getCallState() != CallBase::Ended)
            result.append(call);
    }
    return result;
}

void CallController::addCall(CallBase* call)
{
    // A duplicate must stop here, or the signals would be connected twice.
    if (!call || m_Calls.contains(call))
        return;
    m_Calls.append(call);
    connect(call, &CallBase::callStateChanged, this, &CallController::onCallStateChanged);
    // A deleted call counts as ended; it may go without ever reporting Ended.
    connect(call, &QObject::destroyed, this, &CallController::onCallStateChanged);
    // Run once by hand because a call may arrive already connected, with no state change to
    // follow; the summary signals thus come before the call is announced.
    onCallStateChanged();
    if (call->isIncoming() && call->getCallState() == CallBase::Ringing)
        emit incomingCall(Call(call));
    else if (!call->isIncoming())
        emit outgoingCall(Call(call));
}

bool CallController::askToConfirm(CallBase* call)
{
    // The first other connected call settles it: the user is asked once, and true tells answer()
    // to wait.
    for (CallBase* other : calls()) {
        if (other != call && other->getCallState() == CallBase::Connected) {
            ORQ_LOG(2) << "Answering call " << (call ? call->getCallId() : -1) << " holds call " << other->getCallId()
                       << "; asking the user";
            emit confirmIncomingCall(Call(call), Call(other));
            return true;
        }
    }
    return false;
}

void CallController::holdOtherCalls(CallBase* call)
{
    // calls() returns a separate list, so the loop is undisturbed when hold() triggers
    // onCallStateChanged(), which may remove entries from m_Calls.
    for (CallBase* other : calls()) {
        if (other != call && other->getCallState() == CallBase::Connected)
            other->hold();
    }
}

void CallController::setInCallCallMute(bool mute)
{
    if (!m_InCallCall) {
        ORQ_LOG(3) << "No connected call to " << (mute ? "mute" : "unmute");
        return;
    }
    if (mute)
        m_InCallCall->mute();
    else
        m_InCallCall->unmute();
}

void CallController::onCallStateChanged()
{
    // Ended calls are no longer the service's business.
    for (int i = m_Calls.size() - 1; i >= 0; --i) {
        // Walking from the end keeps the remaining indexes valid after a removal.
        if (!m_Calls.at(i) || m_Calls.at(i)->getCallState() == CallBase::Ended)
            m_Calls.removeAt(i);
    }
    CallBase* inCall = nullptr;
    // If several calls are connected, the one added earliest wins.
    for (CallBase* call : calls()) {
        if (call->getCallState() == CallBase::Connected) {
            inCall = call;
            break;
        }
    }
    // A deleted call has already cleared its guard: what was announced tells it went.
    if (inCall != m_InCallCall || (!inCall && m_InCallAnnounced)) {
        m_InCallCall = inCall;
        m_InCallAnnounced = inCall != nullptr;
        emit inCallCallObjectChanged();
    }
    const bool active = hasCalls();
    if (active == m_HadCalls)
        return;
    // Stored before the signal, so a listener that changes a call and re-enters this method
    // compares against the new value. With two active calls, the end of one emits nothing here.
    m_HadCalls = active;
    emit activeCalls(active);
}

} // namespace MediaEngine
} // namespace Orq
