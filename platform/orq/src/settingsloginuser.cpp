/*
 * Passes the login user name between the caller and the credentials manager given with each call;
 * without a manager, reading yields an empty string and writing is logged and dropped.
 */
#include <Orq/Settings.h>

#include <Orq/Utils/Credentials/CredentialsManager.h>

#include "orqlog.h"

namespace Orq {

QString Settings::getLoginUsername(Utils::Credentials::CredentialsManager* manager, bool fullUri, bool previous)
{
    return manager ? manager->getLoginUsername(fullUri, previous) : QString();
}

void Settings::setLoginUsername(Utils::Credentials::CredentialsManager* manager, const QString& userName)
{
    if (!manager) {
        ORQ_LOG(4) << "No credentials manager; login user name not recorded";
        return;
    }
    manager->setTypedLoginUsername(userName);
}

} // namespace Orq
