/*
 * Keeps a session and a string of ids until addParticipants() hands the ids to the session or
 * abort() drops both. setSession() and setIds() have to run before addParticipants(), which emits
 * participantsAdded() once it has made the call.
 */
#include "Utils/Comms/delayed_add_participant.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Controllers/CommunicationSession.h>

namespace Utils {

DelayedAddParticipant::DelayedAddParticipant(QObject* parent)
    : QObject(parent)
{
}

void DelayedAddParticipant::setSession(Orq::Controllers::CommunicationSession* session)
{
    m_Session = session;
}

void DelayedAddParticipant::setIds(const QString& ids)
{
    m_Ids = ids;
}

void DelayedAddParticipant::addParticipants()
{
    // The QPointer turns null when the session is destroyed, so a late answer ends here without
    // the signal.
    if (!m_Session) {
        APP_LOG(4) << "m_Session failed. Returning from failed assertion";
        return;
    }
    m_Session->addParticipants(m_Ids, QString());
    emit participantsAdded();
}

void DelayedAddParticipant::abort()
{
    m_Session = nullptr;
    m_Ids.clear();
    emit aborted();
}

} // namespace Utils
