// Installs the crash handler and then dies by the signal given on the command line.
// Arguments: <crash service> <build version> <signal number>.

#include <Orq/Utils/CrashHandling/CrashReporter.h>

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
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

    std::raise(arguments[3].toInt());
    return 4;
}
