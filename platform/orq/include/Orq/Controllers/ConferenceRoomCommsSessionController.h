#pragma once

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QPointer>

namespace Orq {
namespace MediaEngine {
class CallBase;
}
namespace Controllers {

// The communication sessions of a conference-room device: one meeting at a time. The meeting is
// the newest open session with a call; an incoming call that rings asks the room to ring.
class ConferenceRoomCommsSessionController : public CommsSessionController
{
    Q_OBJECT
    Q_PROPERTY(bool sessionActive READ sessionActive NOTIFY sessionActiveChanged)
    Q_PROPERTY(QObject* currentSession READ currentSessionObject NOTIFY currentSessionChanged)

public:
    explicit ConferenceRoomCommsSessionController(Sessions::SessionManagerBase* session, QObject* parent = nullptr);

    // The meeting in progress; null while the room is free.
    CommunicationSession* getCurrentCommsSession() const { return m_Current; }
    bool sessionActive() const { return m_Current != nullptr; }

signals:
    // An incoming call rings; the room's ringer plays until the call is answered or gone.
    void startRinging(Orq::MediaEngine::CallBase* call);
    void sessionActiveChanged();
    void currentSessionChanged();

private:
    QObject* currentSessionObject() const;
    void onSessionCreated(CommunicationSession* session, bool incoming);
    void onSessionRemoved(CommunicationSession* session);
    void setCurrent(CommunicationSession* session);

    QPointer<CommunicationSession> m_Current;
};

} // namespace Controllers
} // namespace Orq
