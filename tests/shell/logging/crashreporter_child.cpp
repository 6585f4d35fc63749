// Installs the crash handler and then dies by the signal given on the command line, after logging
// the record given, if any, to the log under QUORVANDEL_DATA_DIR: the event loop never runs, so the
// record is still waiting for its flush when the signal comes.
// Arguments: <crash service> <build version> <signal number> [<record>].

#include <Orq/Utils/CrashHandling/CrashReporter.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4 && arguments.size() != 5)
        return 2;

    // No core file for a crash made on purpose.
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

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
    std::raise(arguments[3].toInt());
    return 4;
}
