// Installs the crash handler and then dies by the signal given on the command line, after logging
// the record given, if any, to the log under QUORVANDEL_DATA_DIR: the event loop never runs, so the
// record is still waiting for its flush when the signal comes. The signal "fault" is a write to a
// read-only page instead of a signal sent (a fault the sanitizers do not stop first), with a handler of its own in
// place before the crash handler's, which ends the process with exit code 42. Arguments: <crash service> <build
// version> <signal number or "fault"> [<record>].

#include <Orq/Utils/CrashHandling/CrashReporter.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4 && arguments.size() != 5)
        return 2;

    // No core file for a crash made on purpose.
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    const bool fault = arguments[3] == QLatin1String("fault");
    if (fault) {
        struct sigaction earlier = {};
        earlier.sa_handler = [](int) { ::_exit(42); };
        sigemptyset(&earlier.sa_mask);
        sigaction(SIGSEGV, &earlier, nullptr);
    }

    Orq::Utils::CrashHandling::CrashReporter reporter;
    reporter.setBuildVersion(arguments[2]);
    if (!reporter.installExceptionHandler(arguments[1], QString()))
        return 3;
    std::printf("%s\n", qPrintable(reporter.crashNotePath()));
    std::fflush(stdout);

    if (arguments.size() == 5) {
        using ZQ::Core::Logging::ApacheLogger;
        if (!ApacheLogger::CopyLogConfiguration(QString(), qEnvironmentVariable("QUORVANDEL_DATA_DIR")))
            return 5;
        ApacheLogger::ReStart();
        ApacheLogger(__FILE__, __LINE__, "main", 2, "AppLogger") << arguments[4];
    }
    if (fault) {
        void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (page == MAP_FAILED)
            return 6;
        *static_cast<volatile int*>(page) = 1;
    } else {
        std::raise(arguments[3].toInt());
    }
    return 4;
}
