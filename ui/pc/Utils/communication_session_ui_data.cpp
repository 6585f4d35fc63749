/*
 * Refers to a session through a QPointer without owning it, so callers of getSession must test the
 * result each time they ask.
 */
#include "communication_session_ui_data.h"

#include <Orq/Controllers/CommunicationSession.h>

namespace Utils {

CommunicationSessionUiData::CommunicationSessionUiData(Orq::Controllers::CommunicationSession* session, QObject* parent)
    : QObject(parent)
    , m_Session(session)
{
}

CommunicationSessionUiData::~CommunicationSessionUiData() = default;

Orq::Controllers::CommunicationSession* CommunicationSessionUiData::getSession() const
{
    return m_Session.data();
}

} // namespace Utils
