/*
 * Presents a set of communication sessions as one action source. setSessions replaces the set,
 * rewires the signals and announces the change; the readers skip sessions that have ended or been
 * deleted each time they are asked, because the stored list is not pruned in between.
 */
#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>

namespace Orq {
namespace Actions {

ActiveCommsSourceComposite::ActiveCommsSourceComposite(
    const Configuration::Config* /*config*/, int ownId, QObject* parent)
    : SourceComposite(parent)
    , m_OwnId(ownId)
{
}

// The user's own contact is left out, and a person met in two sessions is listed once, so a chat
// and a call with the same contact still count as a single contact for the provider.
QList<Contacts::IContact*> ActiveCommsSourceComposite::contacts() const
{
    QList<Contacts::IContact*> result;
    for (const QPointer<Controllers::CommunicationSession>& session : m_Sessions) {
        if (!session || session->hasEnded())
            continue;
        Contacts::IContact* contact = session->getContact();
        if (contact && contact->getId() != m_OwnId && !result.contains(contact))
            result.append(contact);
    }
    return result;
}

void ActiveCommsSourceComposite::setSessions(const QList<Controllers::CommunicationSession*>& sessions)
{
    // Disconnected before the list is cleared; otherwise a session that is no longer in the set
    // would go on reporting changes.
    for (const QPointer<Controllers::CommunicationSession>& session : qAsConst(m_Sessions)) {
        if (session)
            disconnect(session, nullptr, this, nullptr);
    }
    m_Sessions.clear();
    for (Controllers::CommunicationSession* session : sessions) {
        if (!session || m_Sessions.contains(session))
            continue;
        m_Sessions.append(session);
        // An ended session is no longer active, though it is deleted only on a later turn.
        connect(session, &Controllers::CommunicationSession::aboutToBeDestroyed, this, &Source::actionsChanged);
        connect(
            session, &Controllers::CommunicationSession::aboutToBeDestroyed, this, &SourceComposite::sourceDestroyed);
    }
    emit actionsChanged();
}

QList<QObject*> ActiveCommsSourceComposite::getSources() const
{
    QList<QObject*> result;
    // Goes through sessions() so that ended sessions are left out here too.
    for (Controllers::CommunicationSession* session : sessions())
        result.append(session);
    return result;
}

QList<Controllers::CommunicationSession*> ActiveCommsSourceComposite::sessions() const
{
    QList<Controllers::CommunicationSession*> result;
    for (const QPointer<Controllers::CommunicationSession>& session : m_Sessions) {
        if (session && !session->hasEnded())
            result.append(session.data());
    }
    return result;
}

} // namespace Actions
} // namespace Orq
