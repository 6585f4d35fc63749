/*
 * Obtains a hub token for the session's user after a short simulated delay, replaces it on
 * request, and revokes the last one when destroyed.
 */
#include <Orq/Sessions/HubLogin.h>

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/TokenIssuer.h>

#include <QTimer>

namespace Orq {
namespace Sessions {

namespace {

// The service's round trip.
const int KAnswerDelayMs = 30;

} // namespace

HubLogin::HubLogin(SessionManagerBase* session)
    : QObject(session)
    , m_Session(session)
{
}

HubLogin::~HubLogin()
{
    Simulation::TokenIssuer::revoke(m_Token);
}

void HubLogin::fetch()
{
    QTimer::singleShot(KAnswerDelayMs, this, &HubLogin::answer);
}

void HubLogin::answer()
{
    m_Token = Simulation::TokenIssuer::issue(Simulation::TokenIssuer::HubToken, m_Session->userName());
    m_Ready = true;
    emit hubTokenFetched();
}

// Works at once, unlike fetch(). The old token is revoked before its replacement is issued, and
// listeners get the new one with the signal.
void HubLogin::renew()
{
    Simulation::TokenIssuer::revoke(m_Token);
    m_Token = Simulation::TokenIssuer::issue(Simulation::TokenIssuer::HubToken, m_Session->userName());
    m_Ready = true;
    emit hubTokenChanged(m_Token);
}

} // namespace Sessions
} // namespace Orq
