/*
 * Builds a session's optional service objects on first demand and gives out the same instance
 * afterwards. Each add function, like enablePresenceOnDemand, tests its member pointer, allocates
 * with this session as constructor argument if the pointer is null, and returns what the member
 * holds. The plain getters create nothing, so a null result means the service was not added yet.
 * The guest handler's two setters keep a value and pass it on by signal.
 */
#include <Orq/Controllers/BlfController.h>
#include <Orq/Controllers/ExecutiveHandler.h>
#include <Orq/Presence/PresenceOnDemandHandler.h>
#include <Orq/Services/CallCenterAgentHandler.h>
#include <Orq/Services/Xmpp/XmppGuestHandler.h>
#include <Orq/Sessions/HubLogin.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/Sip/BlfHolder.h>
#include <Orq/Simulation/PresenceRulesServer.h>
#include <Orq/Vek/TokenRetriever.h>

namespace Orq {
namespace Services {

namespace Xmpp {

void XmppGuestHandler::generateInvitation(const QString& room, const QString& invitation)
{
    // Stored before the signal, so a slot connected directly that reads the handler already finds
    // the new invitation. The room is passed on but not kept here.
    m_Invitation = invitation;
    emit invitationGenerated(room, invitation);
}

void XmppGuestHandler::setFeatureActionsEnabled(bool enabled)
{
    // There is no comparison with the old value: setting the same value twice emits the signal
    // twice.
    m_FeatureActionsEnabled = enabled;
    emit enableFeatureActions(enabled);
}

} // namespace Xmpp
} // namespace Services

namespace Sessions {

Services::CallCenterAgentHandler* SessionManagerBase::callCenterAgentHandler() const
{
    return m_CallCenterAgentHandler;
}

Services::CallCenterAgentHandler* SessionManagerBase::addCallCenterAgentHandler()
{
    if (!m_CallCenterAgentHandler)
        m_CallCenterAgentHandler = new Services::CallCenterAgentHandler(this);
    return m_CallCenterAgentHandler;
}

Simulation::PresenceRulesServer* SessionManagerBase::presenceRulesServer() const
{
    return m_PresenceRulesServer;
}

Simulation::PresenceRulesServer* SessionManagerBase::addPresenceRulesServer()
{
    if (!m_PresenceRulesServer)
        m_PresenceRulesServer = new Simulation::PresenceRulesServer(this);
    return m_PresenceRulesServer;
}

Services::Xmpp::XmppGuestHandler* SessionManagerBase::guestHandler() const
{
    return m_GuestHandler;
}

Controllers::ExecutiveHandler* SessionManagerBase::getExecutiveHandler() const
{
    return m_ExecutiveHandler;
}

Controllers::ExecutiveHandler* SessionManagerBase::addExecutiveHandler()
{
    if (!m_ExecutiveHandler)
        m_ExecutiveHandler = new Controllers::ExecutiveHandler(this);
    return m_ExecutiveHandler;
}

Presence::PresenceOnDemandHandler* SessionManagerBase::presenceOnDemandHandler() const
{
    return m_PresenceOnDemandHandler;
}

Presence::PresenceOnDemandHandler* SessionManagerBase::enablePresenceOnDemand()
{
    if (!m_PresenceOnDemandHandler) {
        m_PresenceOnDemandHandler = new Presence::PresenceOnDemandHandler(m_Contacts, this);
        // Emitted once, on creation; later calls just return the handler. The member is set by
        // now, so a slot asking presenceOnDemandHandler() gets the object and not null.
        emit presenceOnDemandFeatureEnabled(m_PresenceOnDemandHandler);
    }
    return m_PresenceOnDemandHandler;
}

Sip::Utils::BlfHolder* SessionManagerBase::getBlf() const
{
    return m_Blf;
}

Controllers::BlfController* SessionManagerBase::getBlfController() const
{
    // Null has three causes: no BLF holder was added, the holder has no controller, or the
    // controller is not ready yet. A caller may therefore get null now and a controller later, and
    // should ask again instead of remembering the null.
    Controllers::BlfController* controller = m_Blf ? m_Blf->blfController() : nullptr;
    return controller && controller->isControllerReady() ? controller : nullptr;
}

Sip::Utils::BlfHolder* SessionManagerBase::addBlf()
{
    if (!m_Blf)
        m_Blf = new Sip::Utils::BlfHolder(this);
    return m_Blf;
}

Vek::TokenRetriever* SessionManagerBase::addTokenRetriever()
{
    if (!m_TokenRetriever)
        m_TokenRetriever = new Vek::TokenRetriever(this);
    return m_TokenRetriever;
}

HubLogin* SessionManagerBase::hubLogin() const
{
    return m_HubLogin;
}

HubLogin* SessionManagerBase::addHubLogin()
{
    if (!m_HubLogin)
        m_HubLogin = new HubLogin(this);
    return m_HubLogin;
}

Services::Xmpp::XmppGuestHandler* SessionManagerBase::addGuestHandler()
{
    if (!m_GuestHandler)
        m_GuestHandler = new Services::Xmpp::XmppGuestHandler(this);
    return m_GuestHandler;
}

} // namespace Sessions
} // namespace Orq
