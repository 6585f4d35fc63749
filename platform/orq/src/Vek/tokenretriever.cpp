/*
 * Issues a server token for the session's user name, or an empty string while the session is
 * offline.
 */
#include <Orq/Vek/TokenRetriever.h>

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/TokenIssuer.h>

namespace Orq {
namespace Vek {

// The session is also the QObject parent, so it deletes this object with itself.
TokenRetriever::TokenRetriever(Sessions::SessionManagerBase* session)
    : QObject(session)
    , m_Session(session)
{
}

bool TokenRetriever::isAvailable() const
{
    return m_Session->isOnline();
}

QString TokenRetriever::retrieveToken() const
{
    if (!isAvailable())
        return QString();
    return Simulation::TokenIssuer::issue(Simulation::TokenIssuer::ServerToken, m_Session->userName());
}

} // namespace Vek
} // namespace Orq
