/*
 * Holds one conversation's state, call and last message, and finds its contact by address. Closing
 * goes through the parent controller when there is one; a session without one deletes itself on a
 * later turn of the event loop.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>

#include "orqlog.h"

namespace Orq {
namespace Controllers {

CommunicationSession::CommunicationSession(uint state, QObject* parent)
    : QObject(parent)
    , m_State(state)
{
}

CommunicationSession::~CommunicationSession()
{
    announceDestruction();
}

void CommunicationSession::announceDestruction()
{
    if (m_DestructionAnnounced)
        return;
    // Set before the signal, so that neither a receiver calling back in here nor the destructor
    // after an earlier announcement emits it twice.
    m_DestructionAnnounced = true;
    emit aboutToBeDestroyed();
}

void CommunicationSession::setState(uint state, bool incoming, bool transferred)
{
    if (state == m_State)
        return;
    const uint old = m_State;
    m_State = state;
    ORQ_LOG(2) << "communication session state " << old << " -> " << state;
    emit sessionStateChanged(this, old, state, incoming, transferred);
}

void CommunicationSession::setContacts(Utils::SharedPointer<Contacts::Contacts> contacts)
{
    m_Contacts = contacts;
}

Contacts::IContact* CommunicationSession::getContact() const
{
    if (!m_Contacts || m_Address.isEmpty())
        return nullptr;
    // Looked up anew at each call, so the answer follows the directory as it changes.
    return m_Contacts->findByAddress(m_Address);
}

void CommunicationSession::setCall(MediaEngine::CallBase* call)
{
    if (m_Call)
        delete m_Call.data();
    // The session owns the call as its child; null leaves it without one.
    if (call)
        call->setParent(this);
    m_Call = call;
}

bool CommunicationSession::callActive() const
{
    return m_Call && m_Call->isActive();
}

void CommunicationSession::setLastMessage(const QString& text)
{
    m_LastMessage = text;
    emit lastMessageChanged();
}

void CommunicationSession::close()
{
    if (auto* controller = qobject_cast<CommsSessionController*>(parent()))
        controller->endSession(this);
    else
        deleteLater();
}

} // namespace Controllers
} // namespace Orq
