/*
 * Carries a password change between the user interface, the simulated service and the current
 * session. A request goes to the service under the stored user's account name, and its answer
 * comes back to onPasswordChangeAnswered. That updates the stored credentials and the session's
 * own, then reports the result to the session and to the client's listeners. The expiry days and
 * the outcome of the update dialog are recorded here too.
 */
#include <Orq/Client.h>

#include <Orq/Simulation/Service.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>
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
    // A network failure reaches the session as a failed answer with its own message, so a change
    // begun in the preferences does not wait forever. The session is looked up when the error
    // arrives, as there may be none.
    connect(m_Service, &Simulation::Service::passwordChangeNetworkError, this, [this] {
        if (m_Session)
            Sessions::PasswordChange::of(m_Session)->answer(false,
                Vek::VekErrorInfo{QStringLiteral("Password update failed. Please check your network connection."), 0});
    });
}

// The preferences change the password through the session; the server answers them as the popup.
void Client::connectSessionPasswordChange()
{
    connect(Sessions::PasswordChange::of(m_Session), &Sessions::PasswordChange::credentialsSent, this,
        &Client::sendCredentials);
}

void Client::setPasswordExpiryDays(int days)
{
    // The VEK entry is read, changed in one value and stored back, so its user name and password
    // are kept.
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
        // An answer for another account than the stored one leaves this entry alone, so a late
        // answer cannot overwrite a different user's password.
        CredentialsData entry = m_UserCredentials.getCredentials(VEK);
        entry.setPassword(newPassword);
        m_UserCredentials.setCredentials(VEK, entry);
    }
    if (m_Session) {
        // Done before the reports below, so that whoever reacts to them already finds the new
        // password in the session. A refused change leaves the session's credentials untouched.
        if (success)
            updateSessionPassword(newPassword);
        m_Session->credentialsControl()->reportPasswordChange(success, error);
        Sessions::PasswordChange::of(m_Session)->answer(success, error);
    }
    emit passwordChangeResult(success, error);
}

// The session goes on with the new password, whether the store keeps it or not.
void Client::updateSessionPassword(const QString& password)
{
    // The caller has checked m_Session. Without a manager, current credentials or a VEK entry
    // there is nothing to update, and the function leaves quietly.
    Utils::Credentials::SessionCredentialsManager* session = m_Session->credentialsManager();
    Utils::Credentials::UserCredentials credentials;
    if (!session || !session->getCurrentCredentials(credentials) || !credentials.hasCredentials(VEK))
        return;
    CredentialsData entry = credentials.getCredentials(VEK);
    entry.setPassword(password);
    credentials.setCredentials(VEK, entry);
    session->addCredentials(credentials);
}

void Client::pwdUpdateFailedOrCancelled(bool storeTimeStamp)
{
    ORQ_LOG(2) << "Password update failed or cancelled" << (storeTimeStamp ? "; reminder postponed" : "");
    // The outcome is -1 for failed or cancelled and 1 for updated.
    m_PasswordUpdateOutcome = -1;
    // The time of cancelling is kept by the session's credentials control, so without a session
    // nothing is stored.
    if (storeTimeStamp && m_Session)
        m_Session->credentialsControl()->storeNotificationCancelledTimeStamp();
}

void Client::pwdUpdateFailedOrCancelled()
{
    // The form without an argument stores no time, so the reminder is not postponed.
    pwdUpdateFailedOrCancelled(false);
}

void Client::pwdUpdateSuccessful()
{
    ORQ_LOG(2) << "Password updated";
    m_PasswordUpdateOutcome = 1;
}

} // namespace Orq
