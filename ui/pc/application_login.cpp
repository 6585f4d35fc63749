#include "application.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/preferences_watcher.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Windows/windowmanager.h"
#include "libqml/components/loginwindow.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Client.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>

#include <QAction>

QML::LoginWindow* Application::createLoginWindow()
{
    if (m_SettingsModel)
        m_SettingsModel->configure(nullptr);

    auto* window
        = new QML::LoginWindow(m_Client ? m_Client->getCredentialsManager() : nullptr, m_SettingsModel, nullptr);
    window->loadQml();
    // A new sign-in form opens in the middle of the screen rather than in a corner.
    Utils::WindowManager::centerWindow(window);

    CHECKED_CONNECT(
        window, QOverload<QString, QString, QString>::of(&QML::LoginWindow::signin), this, &Application::signin);
    CHECKED_CONNECT(window, &QML::LoginWindow::signoutClicked, action(Providers::ActionSignOut), &QAction::trigger);
    CHECKED_CONNECT(window, &QML::LoginWindow::windowClosed, m_Client, &Orq::Client::maybeQuit);
    CHECKED_CONNECT(window, &QML::LoginWindow::showHelpClicked, this, &Application::cbActionHelp);
    CHECKED_CONNECT(
        action(Providers::ActionOpenApplication), &QAction::triggered, window, &QML::LoginWindow::showAndActivate);
    // By signature: the Exit action's own trigger never asks to keep an empty password.
    CHECKED_CONNECT(action(Providers::ActionQuit), &QAction::triggered, window, [window] { window->cbActionQuit(); });
    CHECKED_CONNECT(action(Providers::ActionSignOut), &QAction::triggered, window, &QML::LoginWindow::cbActionSignout);
    CHECKED_CONNECT(m_Client, &Orq::Client::sessionClosed, window, &QML::LoginWindow::cbSessionClosed);
    CHECKED_CONNECT(m_Client, &Orq::Client::sessionError, window, &QML::LoginWindow::cbSessionClosed);
    CHECKED_CONNECT(m_Client, &Orq::Client::sessionStateChange, window, &QML::LoginWindow::sessionStateChange);
    if (m_PreferencesWatcher)
        CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, window,
            &QML::LoginWindow::preferencesChanged);
    if (m_ApiProviderController)
        CHECKED_CONNECT(m_ApiProviderController, &Orq::ApiProvider::Controller::showClientWindowCommand, window,
            &QML::LoginWindow::showAndActivate);
    return window;
}

void Application::settleSigninPassword(bool accepted)
{
    Orq::Utils::Credentials::CredentialsManager* manager = m_Client ? m_Client->getCredentialsManager() : nullptr;
    if (!manager)
        return;
    // The client holds what the sign-in used; the store takes the password under the user's
    // choice made at sign-in, or loses it with the rest of the entry kept for the login window.
    const Orq::Utils::Credentials::UserCredentials credentials = m_Client->getUserCredentials();
    if (accepted)
        manager->addCredentials(credentials);
    else
        manager->removePasswords(credentials.getUsername());
}
