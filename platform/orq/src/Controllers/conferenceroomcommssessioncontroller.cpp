/*
 * Keeps one session as the current meeting of the room, driven by the created and removed signals
 * of the base controller. A new session with a call replaces the current one, and when the current
 * one is removed another open call takes its place. Both handlers go through setCurrent, which
 * sends the change signals.
 */
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/ConferenceRoomCommsSessionController.h>
#include <Orq/MediaEngine/CallBase.h>

namespace Orq {
namespace Controllers {

ConferenceRoomCommsSessionController::ConferenceRoomCommsSessionController(
    Sessions::SessionManagerBase* session, QObject* parent)
    : CommsSessionController(session, parent)
{
    connect(this, &CommsSessionController::sessionCreated, this,
        [this](CommunicationSession* created, bool incoming) { onSessionCreated(created, incoming); });
    connect(
        this, &CommsSessionController::sessionRemoved, this, &ConferenceRoomCommsSessionController::onSessionRemoved);
}

QObject* ConferenceRoomCommsSessionController::currentSessionObject() const
{
    return m_Current.data();
}

void ConferenceRoomCommsSessionController::onSessionCreated(CommunicationSession* session, bool incoming)
{
    // A session without a call leaves the current meeting as it is.
    MediaEngine::CallBase* call = session ? session->getCall().data() : nullptr;
    if (!call)
        return;
    setCurrent(session);
    if (incoming && call->getCallState() == MediaEngine::CallBase::Ringing)
        emit startRinging(call);
}

void ConferenceRoomCommsSessionController::onSessionRemoved(CommunicationSession* session)
{
    if (session != m_Current)
        return;
    // An earlier call still open (one held for the last) becomes the meeting again.
    CommunicationSession* next = nullptr;
    // The loop runs to the end, so the last open call in the list wins: with A and B both open, B.
    const QList<CommunicationSession*> open = sessions();
    for (CommunicationSession* candidate : open) {
        if (candidate != session && !candidate->hasEnded() && candidate->getCall())
            next = candidate;
    }
    setCurrent(next);
}

void ConferenceRoomCommsSessionController::setCurrent(CommunicationSession* session)
{
    if (m_Current == session)
        return;
    // Read before and after the assignment, so sessionActiveChanged goes out only when the answer
    // differs.
    const bool wasActive = sessionActive();
    m_Current = session;
    emit currentSessionChanged();
    if (wasActive != sessionActive())
        emit sessionActiveChanged();
}

} // namespace Controllers
} // namespace Orq
