#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Controllers {

class CommunicationSession;

// The communication sessions (calls, chats) of the signed-in session. It owns them.
class CommsSessionController : public QObject
{
    Q_OBJECT
public:
    explicit CommsSessionController(Sessions::SessionManagerBase* session, QObject* parent = nullptr);
    ~CommsSessionController() override;

    // In the order they were created.
    QList<CommunicationSession*> sessions() const { return m_Sessions; }
    bool hasActiveCall() const;
    // No guest support in this service.
    QObject* guestHelper() const { return nullptr; }

    // Drivers of the simulated service.
    CommunicationSession* simulateIncomingCall(const QString& address);
    // The text arrives in the open chat with the address, or in a new one.
    CommunicationSession* simulateIncomingChat(const QString& address, const QString& text);
    // Announces the end (aboutToBeDestroyed, then sessionRemoved) and deletes the session.
    void endSession(CommunicationSession* session);
    void endAllSessions();

public slots:
    void createCall(const QString& address, bool video);
    // Opens the chat with the address; an open chat-only session with it is reused.
    void createChat(const QString& address);
    // Ends the newest session that holds nothing but a chat.
    void closeLastSessionWithChatOnly();
    void preferencesChanged();

signals:
    void sessionCreated(Orq::Controllers::CommunicationSession* session);
    void sessionRemoved(Orq::Controllers::CommunicationSession* session);
    void callStarting(int callId);
    void chatActivityChanged();
    void handleBackgroundActivationChange();
    void droppedOnCommunication();
    void groupCommunicationError(int max, bool existingSession);

private:
    CommunicationSession* newSession(uint state, const QString& address, bool incoming);
    CommunicationSession* chatWith(const QString& address) const;
    int startCall(CommunicationSession* session, int state, bool video);

    Sessions::SessionManagerBase* m_Session;
    QList<CommunicationSession*> m_Sessions;
    int m_LastCallId = 0;
};

} // namespace Controllers
} // namespace Orq
