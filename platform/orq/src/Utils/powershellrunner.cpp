#include <Orq/Simulation/LogUploadServer.h>
#include <Orq/Utils/Path.h>
#include <Orq/Utils/PowerShellRunner.h>

#include "orqlog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

namespace Orq {
namespace Simulation {
namespace LogUploadServer {

namespace {

Account makeProvisionedAccount()
{
    const quint64 secret = QRandomGenerator::system()->generate64();
    return {QStringLiteral("logs.quorvandel.example"), QStringLiteral("roomuploader"), QString::number(secret, 36)};
}

struct State
{
    bool reachable = true;
    bool runnable = true;
    int stepDelay = 300;
    Account account = provisionedAccount();
    QString lastCommandLine;
    QList<Upload> uploads;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

Account provisionedAccount()
{
    static const Account account = makeProvisionedAccount();
    return account;
}

void setAccount(const QString& host, const QString& user, const QString& password)
{
    state().account = {host, user, password};
}

void setReachable(bool reachable)
{
    state().reachable = reachable;
}

bool isReachable()
{
    return state().reachable;
}

void setStepDelay(int milliseconds)
{
    state().stepDelay = qMax(0, milliseconds);
}

int stepDelay()
{
    return state().stepDelay;
}

bool accepts(const QString& host, const QString& user, const QString& password)
{
    const Account& account = state().account;
    if (host.isEmpty() || user.isEmpty())
        return false;
    return host == account.host && user == account.user && password == account.password;
}

void receive(const Upload& upload)
{
    state().uploads.append(upload);
}

void setScriptRunnable(bool runnable)
{
    state().runnable = runnable;
}

bool isScriptRunnable()
{
    return state().runnable;
}

void setLastCommandLine(const QString& commandLine)
{
    state().lastCommandLine = commandLine;
}

QString lastCommandLine()
{
    return state().lastCommandLine;
}

QList<Upload> uploads()
{
    return state().uploads;
}

void reset()
{
    state() = State();
}

} // namespace LogUploadServer
} // namespace Simulation

namespace Utils {

namespace {

// The exit codes of the log-upload script.
enum ScriptExit { Succeeded = 0, NoLogs = 102, FailedUpload = 301 };

const char* const KDescriptionFile = "Description.txt";

QString option(const QString& command, const QString& name)
{
    const QRegularExpression pattern(QStringLiteral("-%1\\s+\"([^\"]*)\"").arg(name));
    const QRegularExpressionMatch match = pattern.match(command);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

PowerShellRunner::PowerShellRunner(int shellMode, QObject* parent)
    : QObject(parent)
    , m_ShellMode(shellMode)
    , m_Timer(new QTimer(this))
{
    m_Timer->setSingleShot(true);
    connect(m_Timer, &QTimer::timeout, this, &PowerShellRunner::step);
}

PowerShellRunner::~PowerShellRunner() = default;

bool PowerShellRunner::isProcessRunning() const
{
    return m_Step > 0;
}

void PowerShellRunner::startPowerShellProcess(const QString& command)
{
    if (isProcessRunning()) {
        ORQ_LOG(3) << "A PowerShell process runs already";
        emit powerShellProcessError();
        return;
    }
    if (!Simulation::LogUploadServer::isScriptRunnable()) {
        ORQ_LOG(4) << "PowerShell cannot be started";
        emit powerShellProcessError();
        return;
    }
    Simulation::LogUploadServer::setLastCommandLine(command);
    const QFileInfo script(option(command, QStringLiteral("File")));
    if (script.filePath().isEmpty() || !script.isFile()) {
        ORQ_LOG(4) << "PowerShell script not found: " << script.filePath();
        emit powerShellProcessError();
        return;
    }
    if (!script.isExecutable()) {
        ORQ_LOG(4) << "PowerShell script may not be executed: " << script.filePath();
        emit powerShellProcessError();
        return;
    }
    ORQ_LOG(1) << "PowerShell mode " << m_ShellMode << " runs " << script.fileName();
    m_Host = option(command, QStringLiteral("SFtpHost"));
    m_User = option(command, QStringLiteral("SFtpUser"));
    // The script reads the password from its file, which the caller keeps to its owner.
    QFile passwordFile(option(command, QStringLiteral("SFtpPasswordFile")));
    m_Password = passwordFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(passwordFile.readAll()) : QString();
    m_Output.clear();
    m_Collected.clear();
    m_Step = 1;
    emit powerShellProcessStateChanged();
    m_Timer->start(Simulation::LogUploadServer::stepDelay());
}

void PowerShellRunner::step()
{
    const QDir logs(Path::writableDataPath() + QStringLiteral("/logs"));
    switch (m_Step) {
    case 1: {
        QDirIterator files(logs.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            m_Collected << logs.relativeFilePath(files.next());
        m_Collected.sort();
        m_Output << QStringLiteral("Collected %1 files from %2").arg(m_Collected.size()).arg(logs.path());
        const bool onlyDescription
            = m_Collected.size() == 1 && m_Collected.constFirst() == QLatin1String(KDescriptionFile);
        if (m_Collected.isEmpty() || onlyDescription) {
            m_Output << QStringLiteral("No log files found");
            finish(NoLogs);
            return;
        }
        break;
    }
    case 2:
        m_Output << QStringLiteral("Compressed into logs.zip");
        break;
    case 3:
        if (!Simulation::LogUploadServer::isReachable()) {
            m_Output << QStringLiteral("Cannot connect to %1").arg(m_Host);
            finish(FailedUpload);
            return;
        }
        if (!Simulation::LogUploadServer::accepts(m_Host, m_User, m_Password)) {
            m_Output << QStringLiteral("Access denied for %1@%2").arg(m_User, m_Host);
            finish(FailedUpload);
            return;
        }
        m_Output << QStringLiteral("Connected to %1").arg(m_Host);
        break;
    default: {
        Simulation::LogUploadServer::Upload upload;
        upload.host = m_Host;
        upload.user = m_User;
        upload.files = m_Collected;
        QFile description(logs.filePath(QString::fromLatin1(KDescriptionFile)));
        if (description.open(QIODevice::ReadOnly | QIODevice::Text))
            upload.description = QString::fromUtf8(description.readAll());
        Simulation::LogUploadServer::receive(upload);
        m_Output << QStringLiteral("Uploaded logs.zip");
        finish(Succeeded);
        return;
    }
    }
    ++m_Step;
    m_Timer->start(Simulation::LogUploadServer::stepDelay());
}

void PowerShellRunner::finish(int exitCode)
{
    m_Step = 0;
    emit powerShellProcessStateChanged();
    emit powerShellProcessFinished(exitCode, m_Output.join(QLatin1Char('\n')));
}

} // namespace Utils
} // namespace Orq
