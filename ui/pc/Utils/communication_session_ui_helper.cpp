/*
 * Hands a session and its call services enabler to the scenes without owning either: both sit in
 * guarded pointers, so a getter answers null once its object is destroyed.
 */
#include "communication_session_ui_helper.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace Utils {

CommunicationSessionUiHelper::CommunicationSessionUiHelper(
    Orq::Sessions::SessionManagerBase* session, Orq::Actions::Enabler* callServicesEnabler, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_CallServicesEnabler(callServicesEnabler)
{
}

Orq::Sessions::SessionManagerBase* CommunicationSessionUiHelper::getSession() const
{
    return m_Session;
}

Orq::Actions::Enabler* CommunicationSessionUiHelper::getCallServicesEnabler() const
{
    return m_CallServicesEnabler;
}

} // namespace Utils
