/*
 * Builds providers and owns the enablers they share, so that one session limit, one mail switch
 * and one pair of feature codes serve the providers made here. The constructor ties the limit to
 * the session's controller and stores the codes; providers then reach all of this through the
 * factory pointer they are given.
 */
#include <Orq/Actions/ActionsProviderFactory.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/MediaEngine/DeviceWatcher.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace Orq {
namespace Actions {

ActionsProviderFactory::ActionsProviderFactory(Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_CallServicesEnabler(new CallServicesEnabler(this))
    , m_DefaultEmailAppEnabler(new DefaultEmailAppEnabler(this))
    , m_CommsSessionWatcherEnabler(new CommsSessionWatcherEnabler(this))
{
    // Without a session the watcher has no controller and counts zero sessions.
    if (session)
        m_CommsSessionWatcherEnabler->watch(session->commsSessionController());
    // The service's feature codes for taking back a parked call and pulling a call.
    m_CallServicesEnabler->setRetrieveCallParkCode(Controllers::CommsSessionController::retrieveParkedCallCode());
    m_CallServicesEnabler->setCallPullCode(Controllers::CommsSessionController::callPullCode());
}

Provider* ActionsProviderFactory::createActionsProvider(QObject* parent, bool flag) const
{
    // The given parent owns the provider; the factory keeps no record of it.
    return new Provider(this, flag, parent);
}

MediaEngine::DeviceWatcher* ActionsProviderFactory::getDeviceWatcher() const
{
    // Made on the first request and then kept. The const_cast is needed because a const getter
    // makes the factory the watcher's parent.
    if (!m_DeviceWatcher)
        m_DeviceWatcher = new MediaEngine::DeviceWatcher(const_cast<ActionsProviderFactory*>(this));
    return m_DeviceWatcher;
}

Sessions::SessionManagerBase* ActionsProviderFactory::getSession() const
{
    return m_Session.data();
}

CallServicesEnabler* ActionsProviderFactory::getCallServicesEnabler() const
{
    return m_CallServicesEnabler;
}

DefaultEmailAppEnabler* ActionsProviderFactory::getDefaultEmailAppEnabler() const
{
    return m_DefaultEmailAppEnabler;
}

CommsSessionWatcherEnabler* ActionsProviderFactory::getCommsSessionWatcherEnabler() const
{
    return m_CommsSessionWatcherEnabler;
}

} // namespace Actions
} // namespace Orq
