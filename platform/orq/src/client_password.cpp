#include <Orq/Client.h>

#include <Orq/Simulation/Service.h>
#include <Orq/Vek/VekCredentialsControl.h>

#include "orqlog.h"

namespace Orq {

using Utils::Credentials::CredentialsData;
using Utils::Credentials::VEK;

void Client::connectPasswordChange()
{
    connect(m_Service, &Simulation::Service::passwordExpiryAnnounced, this, &Client::setPasswordExpiryDays);
    connect(m_Service, &Simulation::Service::passwordChangeAnswered, this, &Client::onPasswordChangeAnswered);
    connect(m_Service, &Simulation::Service::passwordChangeNetworkError, this, &Client::pwdUpdateNetworkError);
}

void Client::setPasswordExpiryDays(int days)
{
    CredentialsData entry = m_UserCredentials.getCredentials(VEK);
    entry.setPasswordExpiryDays(days);
    m_UserCredentials.setCredentials(VEK, entry);
}

void Client::sendCredentials(QString oldp, QString newp)
{
    m_Service->receivePasswordChange(accountName(m_UserCredentials.getUsername()), oldp, newp);
}

void Client::onPasswordChangeAnswered(
    bool success, const Vek::VekErrorInfo& error, const QString& userName, const QString& newPassword)
{
    // The next sign-in (and whoever reads the credentials meanwhile) must use the new password.
    if (success && userName == accountName(m_UserCredentials.getUsername())) {
        CredentialsData entry = m_UserCredentials.getCredentials(VEK);
        entry.setPassword(newPassword);
        m_UserCredentials.setCredentials(VEK, entry);
    }
    emit passwordChangeResult(success, error);
}

void Client::pwdUpdateFailedOrCancelled(bool storeTimeStamp)
{
    ORQ_LOG(2) << "Password update failed or cancelled" << (storeTimeStamp ? "; reminder postponed" : "");
    m_PasswordUpdateOutcome = -1;
    if (storeTimeStamp && m_Session)
        m_Session->credentialsControl()->storeNotificationCancelledTimeStamp();
}

void Client::pwdUpdateFailedOrCancelled()
{
    pwdUpdateFailedOrCancelled(false);
}

void Client::pwdUpdateSuccessful()
{
    ORQ_LOG(2) << "Password updated";
    m_PasswordUpdateOutcome = 1;
}

} // namespace Orq
