#pragma once

#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Utils/SharedPointer.h>

#include <QObject>
#include <QString>

namespace Orq {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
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
    // Announces aboutToBeDestroyed while the session still answers queries (unless announced before).
    ~CommunicationSession() override;

    uint getState() const { return m_State; }

    // Driver of the simulated service: moves the session to the state and, when it changed,
    // announces it with sessionStateChanged.
    void setState(uint state, bool incoming = false, bool transferred = false);

    // The peer's address (IM address or number).
    QString address() const { return m_Address; }
    void setAddress(const QString& address) { m_Address = address; }
    // The contact store the peer is looked up in.
    void setContacts(Utils::SharedPointer<Contacts::Contacts> contacts);
    // The peer's contact in the session's contacts; null when the address belongs to nobody there.
    Contacts::IContact* getContact() const;
    bool isIncoming() const { return m_Incoming; }
    void setIncoming(bool incoming) { m_Incoming = incoming; }

    MediaEngine::CallBasePtr getCall() const { return m_Call; }
    // Takes ownership of the call.
    void setCall(MediaEngine::CallBase* call);
    // The session has a call that rings, is being set up, is connected or held.
    bool callActive() const;

    // The latest chat message received in this session.
    QString lastMessage() const { return m_LastMessage; }
    void setLastMessage(const QString& text);

    // Ends the session through its controller.
    void close();
    // Emits aboutToBeDestroyed now, once; the controller calls it before announcing the removal.
    void announceDestruction();

signals:
    void sessionStateChanged(
        Orq::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming, bool transferred);
    void aboutToBeDestroyed();
    void lastMessageChanged();

private:
    uint m_State;
    QString m_Address;
    Utils::SharedPointer<Contacts::Contacts> m_Contacts;
    bool m_Incoming = false;
    MediaEngine::CallBasePtr m_Call;
    QString m_LastMessage;
    bool m_DestructionAnnounced = false;
};

} // namespace Controllers
} // namespace Orq
