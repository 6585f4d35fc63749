#pragma once

#include <QObject>

namespace Orq {
namespace Controllers {

// One communication of the signed-in session: a call, a chat, a share or several at once.
class CommunicationSession : public QObject
{
    Q_OBJECT
public:
    // The bits of getState().
    enum StateFlag : uint { Chat = 1, Call = 2, Share = 4, Group = 8 };
    Q_ENUM(StateFlag)

    explicit CommunicationSession(uint state = 0, QObject* parent = nullptr);
    // Announces aboutToBeDestroyed while the session still answers queries.
    ~CommunicationSession() override;

    uint getState() const { return m_State; }

    // Driver of the simulated service: moves the session to the state and, when it changed,
    // announces it with sessionStateChanged.
    void setState(uint state, bool incoming = false, bool transferred = false);

signals:
    void sessionStateChanged(
        Orq::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming, bool transferred);
    void aboutToBeDestroyed();

private:
    uint m_State;
};

} // namespace Controllers
} // namespace Orq
