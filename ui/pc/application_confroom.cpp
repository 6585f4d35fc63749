// Conference-room mode: the room's setup, its window and the session that serves it.
#include "application.h"

#include "Providers/factory.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Comms/window_manager_call_helper.h"
#include "Utils/Shell/image_provider_helper.h"
#include "i18n.h"
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"

#include <Orq/Client.h>
#include <Orq/Controllers/ConferenceRoomCommsSessionController.h>
#include <Orq/Utils/ConferenceRoomHelper.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/Credentials/UserCredentials.h>

#include <QFileInfo>
#include <QTimer>
#include <QTranslator>

namespace {

// Long enough for the forced sign-out to finish before the room signs in again.
const int KSignInAgainDelayMs = 2000;

// The language the program runs in: the code of the catalogue it loaded ("ui_<code>").
QString runningLanguage(const QTranslator* translator)
{
    const QString name = translator ? QFileInfo(translator->filePath()).completeBaseName() : QString();
    return name.startsWith(QLatin1String("ui_")) ? name.mid(3) : QString();
}

} // namespace

QML::ConferenceRoomAppWindow* Application::conferenceRoomWindow() const
{
    return m_ConferenceRoomWindow;
}

QML::ConferenceRoom::ConferenceRoomAdminUi* Application::conferenceRoomSetup() const
{
    return m_ConferenceRoomSetup;
}

void Application::startConferenceRoom()
{
    if (!m_ConferenceRoomHelper)
        m_ConferenceRoomHelper = new Orq::Utils::ConferenceRoomHelper(this);
    QString password;
    if (m_ConferenceRoomHelper->isValidConfiguration() && storedConferenceRoomPassword(&password)) {
        m_ConferenceRoomHelper->setValue(Orq::Utils::ConferenceRoomHelper::Password, password, false);
        createAndShowConferenceRoomWindow();
        signInConferenceRoom();
    } else {
        openConferenceRoomSetup();
    }
}

bool Application::storedConferenceRoomPassword(QString* password) const
{
    Orq::Utils::Credentials::CredentialsManager* manager = m_Client ? m_Client->getCredentialsManager() : nullptr;
    if (!manager || !m_ConferenceRoomHelper)
        return false;
    bool defaultDomain = true;
    const QString user = signinUserName(
        m_ConferenceRoomHelper->value(Orq::Utils::ConferenceRoomHelper::UserName).toString(), &defaultDomain);
    Orq::Utils::Credentials::UserCredentials credentials;
    if (!manager->getCredentials(user, credentials))
        return false;
    *password = credentials.getCredentials(Orq::Utils::Credentials::VEK).getPassword();
    return !password->isEmpty();
}

void Application::signInConferenceRoom()
{
    using Helper = Orq::Utils::ConferenceRoomHelper;
    if (!m_ConferenceRoomHelper || !m_Client)
        return;
    // Nobody stands by a room device to type the password again: it is kept once accepted.
    if (Orq::Utils::Credentials::CredentialsManager* manager = m_Client->getCredentialsManager())
        manager->setSavePassword(true);
    signin(m_ConferenceRoomHelper->value(Helper::UserName).toString(),
        m_ConferenceRoomHelper->value(Helper::Password).toString(),
        m_ConferenceRoomHelper->value(Helper::ServerAddress).toString());
}

void Application::openConferenceRoomSetup()
{
    using Setup = QML::ConferenceRoom::ConferenceRoomAdminUi;
    using Helper = Orq::Utils::ConferenceRoomHelper;
    // Until the setup chooses another, the device speaks the language the program runs in.
    if (m_ConferenceRoomHelper && m_ConferenceRoomHelper->value(Helper::Language).toString().isEmpty())
        m_ConferenceRoomHelper->setValue(Helper::Language, runningLanguage(translator(0)), false);
    // The calendar account that the setup connects is the one the room's sessions read.
    auto* setup = new Setup(
        m_Client ? m_Client->calendarManager() : nullptr, I18N::availableLanguages(), m_ConferenceRoomHelper, false);
    m_ConferenceRoomSetup = setup;
    CHECKED_CONNECT(setup, &Setup::signIn, this, &Application::signInConferenceRoom);
    CHECKED_CONNECT(setup, &Setup::setupFinished, this, &Application::onConferenceRoomSetupFinished);
    CHECKED_CONNECT(
        m_ConferenceRoomHelper, &Orq::Utils::ConferenceRoomHelper::eulaFileReceived, setup, &Setup::onEulaFileReceived);
    Utils::WindowManager::centerWindow(setup);
    setup->showAndActivate();
}

void Application::onConferenceRoomSetupFinished()
{
    if (m_ConferenceRoomWindow)
        return;
    createAndShowConferenceRoomWindow();
    if (m_CurrentSession)
        openConferenceRoomSession(*m_CurrentSession);
    else
        signInConferenceRoom();
}

void Application::createAndShowConferenceRoomWindow()
{
    using Window = QML::ConferenceRoomAppWindow;
    using Helper = Orq::Utils::ConferenceRoomHelper;
    const bool calendar = m_ConferenceRoomHelper && m_ConferenceRoomHelper->getCalendarType() != Helper::CalendarNone
        && m_ConferenceRoomHelper->isValidCalendarConfiguration();
    auto* window
        = new Window(m_ConferenceRoomHelper && m_ConferenceRoomHelper->isValidConfiguration(), calendar, nullptr);
    m_ConferenceRoomWindow = window;
    window->initialize();
    window->showAndActivate();
    CHECKED_CONNECT(m_Client, &Orq::Client::sessionError, window, &Window::onSessionError);
    CHECKED_CONNECT(window, &QObject::destroyed, this, &QCoreApplication::quit);
}

void Application::openConferenceRoomSession(Orq::Sessions::SessionManagerBase& session)
{
    using Room = Orq::Controllers::ConferenceRoomCommsSessionController;
    m_CurrentSession = &session;
    // Signed out by the service (the account signed in elsewhere): a room has nobody to sign it in
    // again, so it does so itself.
    CHECKED_CONNECT(&session, &Orq::Sessions::SessionManagerBase::forceLogout, this, [this] {
        QTimer::singleShot(KSignInAgainDelayMs, this, [this] {
            if (m_ConferenceRoomWindow && !m_CurrentSession && m_Client && !m_Client->isSignedIn())
                signInConferenceRoom();
        });
    });
    CHECKED_CONNECT(this, &Application::aboutToShutdown, &session,
        &Orq::Sessions::SessionManagerBase::handleAboutToShutdown,
        Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));

    // The setup wizard goes on to its next page; the room's window comes when it ends.
    if (m_ConferenceRoomSetup) {
        m_ConferenceRoomHelper->fetchEulaFile();
        m_ConferenceRoomSetup->onSignedIn(true);
    }

    // Calls may come while the wizard is still open: they are named from the start all the same.
    if (!m_ProvidersFactory)
        m_ProvidersFactory = new Providers::Factory(&session, session.contactsManager(), nullptr);
    // The meeting's participants show the photos of the room's contacts.
    m_ImageProviderHelper->addSessionImageProviders(m_ProvidersFactory);
    if (!m_ConferenceRoomCallHelper) {
        m_ConferenceRoomCallHelper = new Utils::WindowManagerCallHelper(this);
        m_ConferenceRoomCallHelper->Initialize(&session, m_ProvidersFactory, nullptr, nullptr);
        Utils::WindowManagerCallHelper* helper = m_ConferenceRoomCallHelper;
        if (auto* room = qobject_cast<Room*>(session.commsSessionController())) {
            CHECKED_CONNECT(room, &Room::startRinging, helper, &Utils::WindowManagerCallHelper::startIncomingRinger);
            CHECKED_CONNECT(
                room, &Room::sessionCreated, helper, [helper](Orq::Controllers::CommunicationSession* created) {
                    helper->connectSignals(created);
                    helper->setCallerName(created);
                });
        }
    }
    if (!m_ConferenceRoomWindow)
        return;

    CHECKED_CONNECT(m_ConferenceRoomCallHelper, &Utils::WindowManagerCallHelper::audioDeviceError,
        m_ConferenceRoomWindow.data(), &QML::ConferenceRoomAppWindow::setAudioDeviceErrorMessage, Qt::UniqueConnection);
    m_ConferenceRoomWindow->setSessionManager(&session);
    m_ConferenceRoomWindow->setProvidersFactory(m_ProvidersFactory);
}

void Application::closeConferenceRoomSession()
{
    if (m_ConferenceRoomWindow) {
        m_ConferenceRoomWindow->setProvidersFactory(nullptr);
        m_ConferenceRoomWindow->setSessionManager(nullptr);
    }
    delete m_ConferenceRoomCallHelper;
    m_ConferenceRoomCallHelper = nullptr;
    delete m_ProvidersFactory;
    m_ProvidersFactory = nullptr;
    m_CurrentSession = nullptr;
}
