#include <Orq/Client.h>

#include <Orq/Utils/Credentials/CredentialsManager.h>

#include "orqlog.h"

namespace Orq {

Utils::Credentials::CredentialsManager* Client::getCredentialsManager()
{
    if (!m_CredentialsManager && m_Initialized)
        m_CredentialsManager
            = new Utils::Credentials::CredentialsManager(m_CredentialStores[0], m_CredentialStores[1], this);
    return m_CredentialsManager;
}

void Client::maybeQuit()
{
    // The login window closes only while no session is open, and nothing else keeps the
    // application alive then.
    ORQ_LOG(2) << "Login window closed; quitting";
    emit quit();
}

} // namespace Orq
