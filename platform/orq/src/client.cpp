#include <Orq/Client.h>

#include <Orq/Configuration/Config.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Services/CalendarManager.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/NativeEventObserver.h>
#include <ZQ/Core/PrivateFiles.h>

#include "orqlog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace Orq {

namespace {

// Made when absent (private from the start) and opened for reading and writing; the reason it is
// unusable, empty when it is fine.
QString storeProblem(const QString& path)
{
    const QFileInfo info(path);
    // Not opened unless it is a plain file: opening a pipe or a device could block or do worse.
    if (info.exists() && !info.isFile())
        return QStringLiteral("is not a file");
    if (!ZQ::Core::PrivateFiles::makeFile(path))
        ORQ_LOG(4) << "Credential store " << path << " cannot be made private";
    QFile store(path);
    if (!store.open(QIODevice::ReadWrite))
        return QStringLiteral("cannot be opened: ") + store.errorString();
    return QString();
}

// A credential store is usable when it can be opened for reading and writing. One that cannot is
// set aside like an unreadable settings file, and a new one made: the user signs in again.
bool openStore(const QString& path)
{
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString problem = storeProblem(path);
    if (problem.isEmpty())
        return true;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        ORQ_LOG(4) << "Credential store " << path << " " << problem;
        return false;
    }
    if (Settings::setAside(path, problem).isEmpty())
        return false;
    const QString again = storeProblem(path);
    if (!again.isEmpty())
        ORQ_LOG(4) << "Credential store " << path << " " << again;
    return again.isEmpty();
}

} // namespace

Client::Client(
    QAction* signOutAction, QAction* exitAction, const QString& programFolder, bool confRoomMode, QObject* parent)
    : QObject(parent)
    , m_SignOutAction(signOutAction)
    , m_ExitAction(exitAction)
    , m_ProgramFolder(programFolder)
    , m_ConfRoomMode(confRoomMode)
    , m_Config(new Configuration::Config(this))
    , m_Service(new Simulation::Service(this))
    , m_NativeEventObserver(new Utils::NativeEventObserver(this))
    , m_StepTimer(new QTimer(this))
{
    // The process's media engine lives as long as the client (a child, so it goes with it).
    new MediaEngine::MediaHandlerBase(this);
    Simulation::addDemoAccounts(*m_Service);
    if (m_ConfRoomMode) {
        m_CalendarManager = new Services::CalendarManager(this);
        m_CalendarManager->setCredentialStore([this] { return getCredentialsManager(); });
    }
    m_StepTimer->setSingleShot(true);
    connect(m_StepTimer, &QTimer::timeout, this, &Client::signinStep);
    if (m_SignOutAction)
        connect(m_SignOutAction, &QAction::triggered, this, &Client::onSignOut);
    if (m_ExitAction)
        connect(m_ExitAction, &QAction::triggered, this, &Client::onExit);
    connect(m_Service, &Simulation::Service::sessionLost, this, &Client::onSessionLost);
    connect(m_Service, &Simulation::Service::newVersionFound, this, &Client::newVersionFound);
    connect(m_Service, &Simulation::Service::disclaimerRequested, this, &Client::showDisclaimerDialog);
    connect(m_Service, &Simulation::Service::proxyCredentialsRequested, this, &Client::requestProxyCredentials);
    // Before the announcement below, so that the credentials hold the days when it is out.
    connectPasswordChange();
    connect(m_Service, &Simulation::Service::passwordExpiryAnnounced, this, &Client::credentialsUpdateNeeded);
}

Client::~Client() = default;

bool Client::Initialize(const QString& encryptedCredentialsPath, const QString& credentialsPath)
{
    m_Initialized = openStore(encryptedCredentialsPath) && openStore(credentialsPath);
    if (m_Initialized) {
        m_CredentialStores[0] = encryptedCredentialsPath;
        m_CredentialStores[1] = credentialsPath;
    }
    return m_Initialized;
}

const Configuration::Config* Client::getConfig() const
{
    return m_Config;
}

void Client::basicLoggingEnabled(bool enable)
{
    m_BasicLogging = enable;
}

void Client::advancedLoggingEnabled(bool enable)
{
    m_AdvancedLogging = enable;
}

void Client::clearLogs()
{
    ++m_LogClearCount;
}

void Client::disclaimerAccepted()
{
    m_Service->setDisclaimerAnswer(1);
}

void Client::disclaimerRejected()
{
    m_Service->setDisclaimerAnswer(-1);
}

} // namespace Orq
