#include <Orq/Utils/CrashHandling/CrashReporter.h>
#include <Orq/Utils/Path.h>

#include <ZQ/Core/Logging/CrashFlush.h>

#include "orqlog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Orq {
namespace Utils {
namespace CrashHandling {

namespace {

const int FatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
const char* const FatalSignalNames[] = {"SIGSEGV", "SIGABRT", "SIGFPE", "SIGILL", "SIGBUS"};
constexpr int FatalSignalCount = int(sizeof(FatalSignals) / sizeof(FatalSignals[0]));

// Everything the handler touches is prepared at installation: it may only make async-signal-safe
// calls, so it neither allocates nor formats.
struct InstalledState
{
    bool installed = false;
    const CrashReporter* owner = nullptr;
    char notePath[4096] = {};
    char notes[FatalSignalCount][512] = {};
    size_t noteLengths[FatalSignalCount] = {};
    struct sigaction previous[FatalSignalCount];
};

InstalledState g_State;

// Lets the handler run when the crash is a stack overflow.
alignas(16) char g_AlternateStack[64 * 1024];

void onFatalSignal(int signalNumber, siginfo_t* info, void*)
{
    // The last records before a crash are the ones that explain it.
    ZQ::Core::Logging::flushLogOnCrash();
    for (int i = 0; i < FatalSignalCount; ++i) {
        if (FatalSignals[i] != signalNumber)
            continue;
        const int fd = ::open(g_State.notePath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ZQ::Core::Logging::writeAllOnCrash(fd, g_State.notes[i], g_State.noteLengths[i]);
            ::close(fd);
        }
        // A fault of the program itself happens again as the handler returns, now before whoever
        // handled it before (a sanitizer that reports it, or the default action), with its own context.
        if (info && info->si_code > 0) {
            ::sigaction(signalNumber, &g_State.previous[i], nullptr);
            return;
        }
        break;
    }
    // A signal sent to the process: SA_RESETHAND has put the default action back and SA_NODEFER lets
    // it act at once.
    ::raise(signalNumber);
    ::_exit(128 + signalNumber);
}

// Formats the notes of every signal; false when one does not fit.
bool prepareNotes(const QString& buildVersion)
{
    for (int i = 0; i < FatalSignalCount; ++i) {
        const QByteArray note = QStringLiteral("Crash of build %1\nSignal: %2 (%3)\nProcess: %4\n")
                                    .arg(buildVersion.isEmpty() ? QStringLiteral("(unknown)") : buildVersion,
                                        QLatin1String(FatalSignalNames[i]), QString::number(FatalSignals[i]),
                                        QString::number(QCoreApplication::applicationPid()))
                                    .toUtf8();
        if (size_t(note.size()) >= sizeof(g_State.notes[i]))
            return false;
        std::memcpy(g_State.notes[i], note.constData(), size_t(note.size()));
        g_State.noteLengths[i] = size_t(note.size());
    }
    return true;
}

} // namespace

CrashReporter::CrashReporter(QObject* parent)
    : QObject(parent)
{
}

CrashReporter::~CrashReporter()
{
    if (!g_State.installed || g_State.owner != this)
        return;
    for (int i = 0; i < FatalSignalCount; ++i)
        ::sigaction(FatalSignals[i], &g_State.previous[i], nullptr);
    g_State.installed = false;
    g_State.owner = nullptr;
}

void CrashReporter::setCrashReporterExe(const QString& path)
{
    m_CrashReporterExe = path;
}

void CrashReporter::setRestartOptions(const QString& program, const QStringList& arguments)
{
    m_RestartProgram = program;
    m_RestartArguments = arguments;
}

void CrashReporter::setBuildVersion(const QString& version)
{
    m_BuildVersion = version;
    if (isInstalled() && !prepareNotes(m_BuildVersion))
        ORQ_LOG(3) << "Build version too long for the crash note: " << version;
}

bool CrashReporter::installExceptionHandler(const QString& servicePath, const QString& /*serviceOptions*/)
{
    const QFileInfo service(servicePath);
    if (!service.isFile() || !service.isExecutable()) {
        ORQ_LOG(4) << "Crash service \"" << servicePath << "\" is missing or not executable; crashes are not noted";
        return false;
    }
    if (!installCrashNotes())
        return false;
    m_ServicePath = servicePath;
    return true;
}

bool CrashReporter::installCrashNotes()
{
    const QString folder = Path::writableDataPath() + QStringLiteral("/logs");
    if (!QDir().mkpath(folder)) {
        ORQ_LOG(4) << "Cannot create the crash note folder \"" << folder << "\"; crashes are not noted";
        return false;
    }
    const QString notePath = QDir(folder).absoluteFilePath(
        QStringLiteral("crash-%1.txt").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    const QByteArray encodedPath = QFile::encodeName(notePath);
    if (size_t(encodedPath.size()) >= sizeof(g_State.notePath) || !prepareNotes(m_BuildVersion)) {
        ORQ_LOG(4) << "Crash note path or build version too long; crashes are not noted";
        return false;
    }
    std::memset(g_State.notePath, 0, sizeof(g_State.notePath));
    std::memcpy(g_State.notePath, encodedPath.constData(), size_t(encodedPath.size()));

    if (!g_State.installed) {
        stack_t alternate = {};
        alternate.ss_sp = g_AlternateStack;
        alternate.ss_size = sizeof(g_AlternateStack);
        ::sigaltstack(&alternate, nullptr);

        struct sigaction action = {};
        action.sa_sigaction = onFatalSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
        for (int i = 0; i < FatalSignalCount; ++i)
            ::sigaction(FatalSignals[i], &action, &g_State.previous[i]);
        g_State.installed = true;
    }
    g_State.owner = this;
    m_NotePath = notePath;
    ORQ_LOG(2) << "Crash handler installed; a crash is noted in " << notePath;
    return true;
}

bool CrashReporter::isInstalled() const
{
    return g_State.installed && g_State.owner == this;
}

QString CrashReporter::crashNotePath() const
{
    return isInstalled() ? m_NotePath : QString();
}

} // namespace CrashHandling
} // namespace Utils
} // namespace Orq
