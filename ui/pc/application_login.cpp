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
    connectLoginWindow(window);
    return window;
}

void Application::connectLoginWindow(QML::LoginWindow* window)
{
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
}

// Made again at sign-out, while the session's directory is still alive, the window's many small blocks
// would land among the directory's and keep its pages from going back to the system once it is gone:
// the window waits hidden for the sign-out instead, deaf to what the session does meanwhile.
void Application::keepLoginWindowForSignout()
{
    QML::LoginWindow* window = m_LoginWindow;
    if (!window)
        return;
    m_LoginWindow = nullptr;
    // What connectLoginWindow made, both ways.
    for (const QObject* other : std::initializer_list<const QObject*>{this, m_Client, m_PreferencesWatcher,
             m_ApiProviderController, action(Providers::ActionOpenApplication), action(Providers::ActionQuit),
             action(Providers::ActionSignOut)}) {
        if (other) {
            disconnect(other, nullptr, window, nullptr);
            disconnect(window, nullptr, other, nullptr);
        }
    }
    window->hide();
    m_KeptLoginWindow = window;
}

QML::LoginWindow* Application::takeKeptLoginWindow()
{
    QML::LoginWindow* window = m_KeptLoginWindow;
    m_KeptLoginWindow = nullptr;
    if (window) {
        if (m_SettingsModel)
            m_SettingsModel->configure(nullptr);
        connectLoginWindow(window);
    } else {
        window = createLoginWindow();
    }
    // A session lost by itself ends without a sign-out that would have set the window's state, and a
    // window made during a session has heard none of it.
    const Orq::Sessions::SessionManagerBase* session = m_Client ? m_Client->currentSession() : nullptr;
    window->resume(session ? session->state() : Orq::Sessions::SessionManagerBase::Idle);
    return window;
}

void Application::showLoginWindowOfSession()
{
    if (m_ConferenceRoomMode || m_MainWindow || !m_Client || !m_Client->isSignedIn())
        return;
    if (!m_LoginWindow)
        m_LoginWindow = takeKeptLoginWindow();
    m_LoginWindow->showAndActivate();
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
