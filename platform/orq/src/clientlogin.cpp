#include <Orq/Client.h>

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/MorvessantAnywhereController.h>
#include <Orq/Controllers/Search/SearchController.h>
#include <Orq/Controllers/SecurityClassificationController.h>
#include <Orq/Controllers/SimultaneousRingController.h>
#include <Orq/Databases/UserLocalData.h>
#include <Orq/MediaEngine/MediaBackend.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Services/CalendarManager.h>
#include <Orq/Services/CallCenterAgentHandler.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/Xmpp/XmppPresenceController.h>
#include <Orq/Sessions/HubLogin.h>
#include <Orq/Sessions/Sip/BlfHolder.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/AddressVerification.h>
#include <Orq/Simulation/BannerServer.h>
#include <Orq/Simulation/DemoBranding.h>
#include <Orq/Simulation/Directory.h>
#include <Orq/Simulation/EventPlayer.h>
#include <Orq/Simulation/HubServer.h>
#include <Orq/Simulation/MyRoom.h>
#include <Orq/Simulation/PresenceRulesServer.h>
#include <Orq/Simulation/ServerStore.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Simulation/TeamLines.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>
#include <Orq/Utils/HeapRoom.h>
#include <Orq/Utils/Path.h>
#include <Orq/Vek/VekCredentialsControl.h>

#include "orqlog.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace Orq {

using Sessions::SessionManagerBase;
using Sessions::SubSession;

namespace {

// About what a directory takes on the heap, with the views over it: the contact and its texts, its
// place in the store, the groups and the lists; and a history entry.
const std::size_t KHeapPerContact = 1024;
const std::size_t KHeapPerHistoryEntry = 128;

// The sign-in state at which the service reports each error.
SessionManagerBase::State failingState(int error)
{
    switch (error) {
    case SessionManagerBase::AuthenticationFailed:
        return SessionManagerBase::Authenticating;
    case SessionManagerBase::ConfigurationError:
    case SessionManagerBase::InvalidConfiguration:
        return SessionManagerBase::RetrievingConfiguration;
    case SessionManagerBase::DeviceNotRegistered:
        return SessionManagerBase::RegisteringDevice;
    default:
        return SessionManagerBase::Connecting;
    }
}

// The provider's pages served beside the simulated service are for the signed-in user only; their
// ports would otherwise stay open to every user of the machine.
void stopLocalServers(Simulation::Service* service)
{
    service->addressVerification()->stop();
    Simulation::BannerServer::of(service)->stop();
    Simulation::HubServer::of(service)->stop();
}

bool isHostName(const QString& host)
{
    static const QRegularExpression name(QStringLiteral(
        R"(^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\.?$)"));
    return !QHostAddress(host).isNull() || name.match(host).hasMatch();
}

// The demo account's own phones: two anywhere locations, off, and two numbers that ring along
// while simultaneous ring is on. The server then answers the session's request for both services.
void requestPhoneServices(SessionManagerBase* session)
{
    Controllers::MorvessantAnywhereController* anywhere = Controllers::MorvessantAnywhereController::ofSession(session);
    if (anywhere->getLocations()->rowCount() == 0) {
        anywhere->addLocation(QStringLiteral("+15550142"), QStringLiteral("Mobile"), false);
        anywhere->addLocation(QStringLiteral("+15550143"), QStringLiteral("Home office"), false);
    }
    anywhere->fetchServiceStatus();
    Controllers::SimultaneousRingController* ring = Controllers::SimultaneousRingController::ofSession(session);
    if (ring->getLocations()->rowCount() == 0) {
        ring->addNumber(QStringLiteral("+15550177"));
        ring->addNumber(QStringLiteral("+15550178"));
    }
    ring->fetchServiceStatus();
}

} // namespace

Utils::Credentials::SessionCredentialsManager* Client::sessionCredentials(const Simulation::Account& account)
{
    using namespace Utils::Credentials;
    // The service provisions the call and chat accounts under the user's own address; the
    // directory's credentials are the user's to enter and come from the store.
    UserCredentials current = m_UserCredentials;
    QList<Type> types{SIP};
    CredentialsData provisioned;
    provisioned.setUsername(account.userName);
    current.setCredentials(SIP, provisioned);
    if (account.configuration.value(Configuration::ConfigId::XmppEnabled).toBool()) {
        types << XMPP;
        current.setCredentials(XMPP, provisioned);
    }
    types << VEK << LDAP;
    return new SessionCredentialsManager(getCredentialsManager(), current, types, m_Session);
}

Utils::Credentials::CredentialsManager* Client::getCredentialsManager()
{
    if (!m_CredentialsManager && m_Initialized)
        m_CredentialsManager
            = new Utils::Credentials::CredentialsManager(m_CredentialStores[0], m_CredentialStores[1], this);
    return m_CredentialsManager;
}

QString Client::accountName(const QString& userName)
{
    QString name = userName;
    Utils::Credentials::CredentialsManager::toFullUri(name);
    if (!name.isEmpty() && !name.contains(QLatin1Char('@')))
        name += QLatin1Char('@') + Simulation::Service::KDefaultDomain;
    return name;
}

bool Client::isValidServerAddress(const QString& address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return true;
    if (trimmed.contains(QLatin1String("://"))) {
        const QUrl url(trimmed, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            && url.userInfo().isEmpty() && isHostName(url.host());
    }
    // host, host:port, [v6 address]:port
    const QUrl url(QStringLiteral("http://") + trimmed, QUrl::StrictMode);
    return url.isValid() && url.path().isEmpty() && !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty()
        && isHostName(url.host());
}

Simulation::EventPlayer* Client::eventPlayer() const
{
    return m_EventPlayer;
}

bool Client::isSignedIn() const
{
    return m_Session && m_Session->state() == SessionManagerBase::Operating;
}

bool Client::signin(const Utils::Credentials::UserCredentials& credentials, const QString& vekAddress,
    Utils::ConferenceRoomHelper* helper)
{
    Q_UNUSED(helper)
    if (m_Session || m_ClosingSession) {
        ORQ_LOG(3) << "Sign-in refused: a session is " << (isSignedIn() ? "open" : "starting or ending");
        return false;
    }
    m_UserCredentials = credentials;
    m_VekAddress = vekAddress.trimmed();
    const QString user = accountName(credentials.getCredentials(Utils::Credentials::VEK).getUsername());
    ORQ_LOG(2) << "Signing in as " << user << (m_VekAddress.isEmpty() ? QString() : " at " + m_VekAddress);
    m_Session = new SessionManagerBase(user, m_ConfRoomMode, this);
    m_Session->setConfiguration(m_Config);
    m_Session->setCalendarManager(m_CalendarManager);
    m_SigninStep = 0;
    m_StepTimer->start(m_Service->stepDelay());
    // A session asks for sounds, devices and cameras as it opens; the media back end's libraries are
    // loaded meanwhile on another thread, beside the sign-in's steps, not in front of the main window.
    QThreadPool::globalInstance()->start([] { MediaEngine::MediaBackend::instance(); });
    return true;
}

void Client::enterState(SessionManagerBase::State state)
{
    m_Session->setState(state);
    emit sessionStateChange(m_Session, state);
}

void Client::signinStep()
{
    if (!m_Session)
        return;
    const auto state = SessionManagerBase::State(++m_SigninStep);
    enterState(state);
    if (!m_Session) // a receiver cancelled the sign-in
        return;

    const Utils::Credentials::CredentialsData entry = m_UserCredentials.getCredentials(Utils::Credentials::VEK);
    const QString user = m_Session->userName();
    const bool known = m_Service->hasAccount(user);
    const Simulation::Account account = m_Service->account(user);
    switch (state) {
    case SessionManagerBase::Connecting:
        if (!m_Service->isNetworkAvailable()) {
            ORQ_LOG(3) << "Network unavailable";
            return failSignin(state, SessionManagerBase::NetworkUnavailable);
        }
        if (!isValidServerAddress(m_VekAddress)) {
            ORQ_LOG(3) << "Server address does not read as a host or URL: " << m_VekAddress;
            return failSignin(state, SessionManagerBase::NetworkUnavailable);
        }
        break;
    case SessionManagerBase::Authenticating:
        if (entry.getUsername().trimmed().isEmpty() || !known || account.password != entry.getPassword()) {
            ORQ_LOG(3) << "Authentication failed for " << user;
            return failSignin(state, SessionManagerBase::AuthenticationFailed);
        }
        {
            // From here on the user's own settings are read and written in the user's folder.
            QDir folder(Utils::Path::writableDataPath() + QLatin1Char('/') + user);
            emit ensureUserSettingsDirExists(folder, user);
            m_Session->userLocalData()->setDataPath(folder.path());
        }
        break;
    case SessionManagerBase::RetrievingConfiguration:
        m_Config->setValues(account.configuration);
        // The provider's verification service runs beside the simulated one.
        if (account.configuration.value(Configuration::ConfigId::EmergencyAddressRequired).toBool()
            && !account.configuration.contains(Configuration::ConfigId::EmergencyAddressServiceUrl))
            m_Config->setValue(Configuration::ConfigId::EmergencyAddressServiceUrl,
                m_Service->addressVerification()->sessionUrl(user).toString());
        // The provider's banner page is served beside the simulated service.
        if (account.configuration.value(Configuration::ConfigId::ConfiguredBanner).toBool()
            && !account.configuration.contains(Configuration::ConfigId::ConfiguredBannerUrl))
            m_Config->setValue(Configuration::ConfigId::ConfiguredBannerUrl,
                Simulation::BannerServer::of(m_Service)->pageUrl().toString());
        // And the company's meeting-rooms page, for the web button that opens it.
        if (account.meetingRoomsWebButton)
            m_Config->setValue(Configuration::ConfigId::WebLinksConfiguration,
                QVariantMap{{QStringLiteral("url"), Simulation::BannerServer::of(m_Service)->roomsPageUrl().toString()},
                    {QStringLiteral("target"), QStringLiteral("main")},
                    {QStringLiteral("tooltip"), QStringLiteral("Meeting Rooms")}});
        // So is the provider's hub, for the main window's hub view and beside conversations.
        for (const auto& hub : {std::make_pair(Configuration::ConfigId::Hub, Configuration::ConfigId::HubUrl),
                 std::make_pair(Configuration::ConfigId::CommsHub, Configuration::ConfigId::CommsHubUrl)}) {
            if (account.configuration.value(hub.first).toBool() && !account.configuration.contains(hub.second))
                m_Config->setValue(hub.second, Simulation::HubServer::of(m_Service)->pageUrl().toString());
        }
        // And the hub's banner, whose links are hub commands.
        if (account.configuration.value(Configuration::ConfigId::HubBanner).toBool()
            && !account.configuration.contains(Configuration::ConfigId::HubBannerUrl))
            m_Config->setValue(
                Configuration::ConfigId::HubBannerUrl, Simulation::HubServer::of(m_Service)->bannerUrl().toString());
        // A meeting room of the demo wears the demo's branding unless it names its own.
        if (account.configuration.contains(Configuration::ConfigId::BrandingColors)
            && !account.configuration.contains(Configuration::ConfigId::BrandingLocation)) {
            const QString branding = Simulation::DemoBranding::folder();
            if (!branding.isEmpty()) {
                m_Config->setValue(Configuration::ConfigId::BrandingLocation, QUrl::fromLocalFile(branding).toString());
                m_Config->setValue(
                    Configuration::ConfigId::BrandingVersion, Simulation::DemoBranding::version(branding));
            }
        }
        m_Session->setCredentialsManager(sessionCredentials(account));
        if (m_Session->presenceController())
            m_Session->presenceController()->setUsesSuperPresence(account.superPresence);
        if (m_Session->securityClassificationController())
            m_Session->securityClassificationController()->setClassifications(account.callSecurityLevels);
        break;
    case SessionManagerBase::RegisteringSip:
    case SessionManagerBase::ConnectingXmpp:
    case SessionManagerBase::ConnectingVek: {
        const auto type = SubSession::Type(state - SessionManagerBase::RegisteringSip);
        m_Session->addSubSession(type, SubSession::Connecting)->setState(SubSession::Connected);
        if (state == SessionManagerBase::ConnectingVek)
            m_Session->addTokenRetriever();
        break;
    }
    case SessionManagerBase::LoadingContacts:
        // The directory and the main window over it come in one burst; the application gives the room
        // back once that window has shown, the end of the session at the latest.
        Utils::HeapRoom::reserve(std::size_t(qMax(0, account.generatedContacts)) * KHeapPerContact
            + std::size_t(qMax(0, account.generatedHistory)) * KHeapPerHistoryEntry);
        Simulation::populateDirectory(*m_Session->contactsManager(), *m_Session->timelineData(), account);
        if (account.configuration.value(Configuration::ConfigId::MyRoom).toBool())
            Simulation::setUpMyRoom(*m_Session, account);
        // An assistant places calls on behalf of the executives.
        if (account.configuration.value(Configuration::ConfigId::ExecutiveAssistant).toBool())
            m_Session->addExecutiveHandler();
        if (account.configuration.value(Configuration::ConfigId::TeamTelephony).toBool())
            Simulation::setUpTeamLines(*m_Session);
        if (account.configuration.value(Configuration::ConfigId::PresenceRules).toBool())
            m_Session->addPresenceRulesServer()->setRules(account.presenceRules);
        if (account.configuration.value(Configuration::ConfigId::CallCenterQueues).toBool())
            m_Session->addCallCenterAgentHandler()->setServerDetails(account.agent);
        if (m_Session->searchController())
            Simulation::populateSearchDirectories(*m_Session->searchController(), account);
        m_Session->commsSessionController()->setRestoredChatLength(account.generatedChatMessages);
        // Every account may be offered a hub; the token is there before anyone opens it.
        m_Session->addHubLogin()->fetch();
        setXmppRosterReceived(true);
        break;
    default:
        break;
    }
    // An error the service was told to report at the next sign-in comes before the account's own.
    const int signinError = m_Service->nextSigninError();
    if (signinError >= 0 && failingState(signinError) == state) {
        ORQ_LOG(3) << "Service reports error " << signinError << " for this sign-in of " << user;
        m_Service->failNextSignin(-1);
        return failSignin(state, SessionManagerBase::Error(signinError));
    }
    if (known && account.failWithError >= 0 && failingState(account.failWithError) == state) {
        ORQ_LOG(3) << "Service reports error " << account.failWithError << " for " << user;
        return failSignin(state, SessionManagerBase::Error(account.failWithError));
    }

    if (state == SessionManagerBase::OpeningSession)
        openSession();
    else
        m_StepTimer->start(m_Service->stepDelay());
}

void Client::failSignin(SessionManagerBase::State state, SessionManagerBase::Error error)
{
    SessionManagerBase* session = m_Session;
    m_Session = nullptr;
    Utils::HeapRoom::release();
    stopLocalServers(m_Service);
    setXmppRosterReceived(false);
    // Idle first: the error's message box closes at the next state change, not this one.
    session->setState(SessionManagerBase::Idle);
    emit sessionStateChange(session, SessionManagerBase::Idle);
    emit sessionError(session, state, error);
    session->deleteLater();
}

void Client::openSession()
{
    // Connected before the application sees the session, so that the client has ended the
    // session by the time the application reacts.
    connect(m_Session, &SessionManagerBase::forceLogout, this, &Client::endSession);
    connect(m_Session, &SessionManagerBase::vekAuthorizationFailed, this, &Client::endSession);
    // The user asked from the session's password notice to update the password.
    connect(m_Session->credentialsControl(), &Vek::VekCredentialsControl::credentialsUpdateNeeded, this,
        &Client::credentialsUpdateNeeded);
    connectSessionPasswordChange();
    m_Service->setSession(m_Session);
    m_Session->getCallSettingsHandler()->provisionServices();
    {
        // The windows made for the session store what they show; a user's first session stores
        // every default.
        Settings::Batch settingsWrites;
        enterState(SessionManagerBase::Operating);
        ORQ_LOG(2) << "Session open for " << m_Session->userName();
        emit sessionOpened(*m_Session);
    }
    // The room reads its meetings again with the account it connected at setup.
    if (m_Session && m_CalendarManager)
        m_CalendarManager->resumeStoredAccount();
    // The server sends the user's own profile a little after the session opened.
    if (m_Session) {
        const QPointer<SessionManagerBase> session = m_Session;
        const Simulation::Account account = m_Service->account(m_Session->userName());
        QTimer::singleShot(m_Service->ownProfileDelay(), session.data(), [session, account] {
            if (session && session->contactsManager())
                Simulation::loadOwnProfile(*session->contactsManager(), account);
        });
    }
    // The server's answer comes once the application has set the session up.
    if (m_Session) {
        m_Session->getCallSettingsHandler()->requestServices();
        requestPhoneServices(m_Session);
        // What the user set in earlier sessions, before the server's first answers.
        Simulation::ServerStore::of(m_Service)->attach(*m_Session);
        if (MyRoom::Controller* room = m_Session->myroomController())
            room->requestConferenceData();
    }
    if (m_Session)
        m_Service->reportNetworkLocation();
    // A server that keeps one presence for all devices tells the session the own location it holds.
    if (m_Session)
        if (auto* presence = qobject_cast<Services::Xmpp::XmppPresenceController*>(m_Session->presenceController()))
            presence->echoStoredLocation();
    // The presence of people outside the list, for the directory searches.
    if (m_Session && m_Config->value(Configuration::ConfigId::Presence).toBool())
        Simulation::publishDirectoryPresence(*m_Session->enablePresenceOnDemand());
    // The monitored lines' states follow once the session is up.
    if (m_Session && m_Session->getBlf())
        m_Session->getBlf()->setControllerAvailable(true);

    const QString eventsFile = qEnvironmentVariable("QUORVANDEL_DEMO_EVENTS");
    if (m_Session && !eventsFile.isEmpty()) {
        m_EventPlayer = new Simulation::EventPlayer(m_Service, m_Session, m_Session);
        m_EventPlayer->setDesktop(m_NativeEventObserver);
        if (m_EventPlayer->load(eventsFile))
            m_EventPlayer->start(m_EventsResumeAt);
    }
}

void Client::onSignOut()
{
    if (!m_Session) {
        ORQ_LOG(2) << "Sign out: no session";
        return;
    }
    endSession();
}

void Client::onExit()
{
    m_QuitAfterClose = true;
    if (m_Session) {
        endSession();
    } else if (!m_ClosingSession) {
        // Like sessionClosed, quit waits until the Exit action's receivers ran.
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, &Client::finishSessionEnd); });
    }
}

void Client::onSessionLost(int error)
{
    if (!isSignedIn())
        return;
    m_LostState = m_Session->state();
    m_LostError = error;
    endSession();
}

void Client::endSession()
{
    if (!m_Session)
        return;
    SessionManagerBase* session = m_Session;
    m_Session = nullptr;
    m_ClosingSession = session;
    m_StepTimer->stop();
    if (m_EventPlayer) {
        // The next session goes on with the file where this one left it.
        m_EventsResumeAt = m_EventPlayer->position();
        m_EventPlayer->stop();
    }
    m_Service->setSession(nullptr);
    ORQ_LOG(2) << "Ending the session of " << session->userName();
    emit startingLogout();
    session->setState(SessionManagerBase::SigningOut);
    emit sessionStateChange(session, SessionManagerBase::SigningOut);
    for (int type = SubSession::Sip; type <= SubSession::Vek; ++type) {
        if (SubSession* subSession = session->getSubSession(type))
            subSession->setState(SubSession::Disconnected);
    }
    setXmppRosterReceived(false);
    stopLocalServers(m_Service);
    // The calendar is read through the session; the next one signs in to it again.
    if (m_CalendarManager)
        m_CalendarManager->signOut();
    // Two hops: the Sign Out and Exit actions' queued receivers were posted while the action
    // fired, before or after this, depending on the order they were connected in.
    QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, &Client::finishSessionEnd); });
}

void Client::finishSessionEnd()
{
    if (SessionManagerBase* session = m_ClosingSession) {
        m_ClosingSession = nullptr;
        session->setState(SessionManagerBase::Idle);
        emit sessionStateChange(session, SessionManagerBase::Idle);
        if (m_LostError >= 0)
            emit sessionError(session, m_LostState, SessionManagerBase::Error(m_LostError));
        m_LostError = -1;
        ORQ_LOG(2) << "Session closed";
        Utils::HeapRoom::release();
        emit sessionClosed(*session);
        // Queued: the session's children go after its destroyed signal.
        connect(
            session, &QObject::destroyed, this, [] { Utils::HeapRoom::giveBack(); }, Qt::QueuedConnection);
        session->deleteLater();
    }
    if (m_QuitAfterClose) {
        m_QuitAfterClose = false;
        ORQ_LOG(2) << "Quitting";
        emit quit();
    }
}

void Client::maybeQuit()
{
    // An open session keeps running without the login window.
    if (isSignedIn()) {
        ORQ_LOG(2) << "Login window closed while a session is open; not quitting";
        return;
    }
    ORQ_LOG(2) << "Login window closed; quitting";
    if (m_Session || m_ClosingSession) {
        // The half-made (or ending) session ends first.
        m_QuitAfterClose = true;
        endSession();
        return;
    }
    emit quit();
}

void Client::setXmppRosterReceived(bool received)
{
    if (m_Session)
        m_Session->setXmppRosterReceived(received);
    if (received == m_XmppRosterReceived)
        return;
    m_XmppRosterReceived = received;
    emit xmppRosterReceivedChanged();
}

} // namespace Orq
