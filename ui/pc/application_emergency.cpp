/*
 * Runs the emergency address verification of the current session and ties its outcome to sign-out.
 * The set-up builds the verification from the session's configuration and credentials and connects
 * it to reconnection, failure and sign-out. The menu action updates through that object if there
 * is one, and otherwise opens the service address in the browser. m_EmergencyUpdateFromMenu is
 * shared by these paths: while it is set, a failure does not sign the user out.
 */
#include "Providers/menu_action_provider.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Shell/external_service_verification.h"
#include "Utils/Shell/link_opener.h"
#include "application.h"

#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Utils/Credentials/CredentialsData.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>

#include <QAction>
#include <QUrl>

using ConfigId = Orq::Configuration::ConfigId;

// Needs a current session, which is used without a further check after the assertion. It can be
// called again for a new session, since it starts by dropping the earlier verification.
void Application::initExternalServiceVerification()
{
    APP_ASSERT(m_CurrentSession);
    // Deleting the old object also ends its connections. The pointer is cleared at once because
    // the early returns below leave it as it is, and the menu action tests it.
    delete m_ExtServiceVerification;
    m_ExtServiceVerification = nullptr;

    const Orq::Configuration::Config* config = m_CurrentSession->configuration();
    if (!config)
        return;
    const bool atSignin = config->value(ConfigId::EmergencyAddressAtSignin).toBool();
    const bool fromMenu = config->value(ConfigId::EmergencyAddress).toBool();
    // The required flag alone is not enough; one of the two ways in must be on as well. With only
    // the menu way on, the object is built and connected but not started here.
    if (!(atSignin || fromMenu) || !config->value(ConfigId::EmergencyAddressRequired).toBool())
        return;

    // If the session has no credentials manager, these stay as constructed and are handed on like
    // that.
    Orq::Utils::Credentials::CredentialsData credentials;
    if (Orq::Utils::Credentials::SessionCredentialsManager* manager = m_CurrentSession->credentialsManager())
        manager->getCurrentCredentials(Orq::Utils::Credentials::VEK, credentials);

    m_ExtServiceVerification = new Utils::ExternalServiceVerification(this);
    m_ExtServiceVerification->setUrl(config->value(ConfigId::EmergencyAddressServiceUrl).toString());
    m_ExtServiceVerification->setCredentials(credentials.getUsername(), credentials.getPassword());
    m_ExtServiceVerification->setCredentialsInQuery(
        config->value(ConfigId::EmergencyAddressCredentialsInQuery).toBool());
    if (atSignin) {
        // Cleared before the start, so that a failure of the check made at sign-in signs the user
        // out.
        m_EmergencyUpdateFromMenu = false;
        m_ExtServiceVerification->start();
    }
    // The user is asked again after every reconnection of the session.
    CHECKED_CONNECT(m_CurrentSession.data(), &Orq::Sessions::SessionManagerBase::reconnectingFinished,
        m_ExtServiceVerification, &Utils::ExternalServiceVerification::start);
    CHECKED_CONNECT(m_ExtServiceVerification, &Utils::ExternalServiceVerification::verificationFailed, this,
        &Application::cbUpdateEmergencyAddressFailed);
    // A box left open after sign-out would ask about a session that is gone.
    CHECKED_CONNECT(m_Client, &Orq::Client::startingLogout, m_ExtServiceVerification,
        &Utils::ExternalServiceVerification::endWithSession);
}

void Application::cbActionUpdateEmergencyAddress()
{
    if (m_ExtServiceVerification) {
        APP_LOG(2) << "Updating of emergency address started from actions menu";
        // Set before update(), so that a failure of an update the user asked for leaves the
        // session alone.
        m_EmergencyUpdateFromMenu = true;
        m_ExtServiceVerification->update();
        return;
    }
    const Orq::Configuration::Config* config = getConfig();
    const QString address = config ? config->value(ConfigId::EmergencyAddressServiceUrl).toString() : QString();
    APP_LOG(2) << "Opening address in default browser: " << address;
    const QUrl url(address);
    // Only a web page: the address comes from the service's configuration.
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        APP_LOG(4) << "The emergency address service is no web address";
        return;
    }
    Utils::LinkOpener::open(url);
}

void Application::cbUpdateEmergencyAddressFailed()
{
    if (m_EmergencyUpdateFromMenu)
        return;
    APP_LOG(2) << "Updating of emergency address canceled and action not started by user, throwing the user away";
    if (QAction* signOut = action(Providers::ActionSignOut))
        signOut->activate(QAction::Trigger);
}
