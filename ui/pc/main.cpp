// The launcher: all that a second start needs (Qt Core and the C++ runtime). It answers --help and
// hands the command line to a running instance; only when none takes it does it load the program
// proper from the library beside this executable and run it in this same process.
#include "Utils/Shell/command_line.h"
#include "program_entry.h"

#include <singleinstancehandover.h>

#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <dlfcn.h>

namespace {

// The file that holds this code, as the kernel maps it (links resolved). Not /proc/self/exe: started
// through the dynamic loader, that names the loader.
std::string programFile()
{
    const auto here = reinterpret_cast<std::uintptr_t>(&programFile);
    std::FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps)
        return std::string();
    std::string file;
    char line[PATH_MAX + 256];
    while (file.empty() && std::fgets(line, sizeof line, maps)) {
        unsigned long start = 0;
        unsigned long end = 0;
        int path = 0;
        // start-end permissions offset device inode path
        if (std::sscanf(line, "%lx-%lx %*s %*s %*s %*s %n", &start, &end, &path) == 2 && start <= here && here < end
            && line[path] == '/')
            file.assign(line + path, std::strcspn(line + path, "\n"));
    }
    std::fclose(maps);
    return file;
}

int cannotRun(const char* why)
{
    std::fprintf(stderr, "quorvandel-softphone: cannot load the program: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], Utils::CommandLine::KHelpOption) == 0) {
            std::fputs(Utils::CommandLine::help().toLocal8Bit().constData(), stdout);
            return 0;
        }
    }

    // No DPI-awareness call here: Qt's own scaling applies on these systems.
    // Set before the first log line below, which reads the rules once for the whole process.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.scenegraph.info.debug=true");

    // The application object would set it too, but the command line and the runtime folder's path are
    // decoded before it exists, and the locale's codec is chosen once, at its first use.
    std::setlocale(LC_ALL, "");
    const QString message = Utils::CommandLine::instanceMessage(Utils::CommandLine::argumentsOf(argc, argv));
    // A second start ends here, before it loads the program or connects to the display.
    const SingleInstance::EarlyHandOver early = SingleInstance::handOverEarly(
        QString::fromLatin1(Utils::CommandLine::KApplicationId), message, KHandOverTimeoutMs);
    if (early == SingleInstance::EarlyHandOver::Delivered)
        return 0;

    // Beside this file only: never a library that the environment or the current folder offers.
    const std::string file = programFile();
    const std::string::size_type slash = file.rfind('/');
    if (slash == std::string::npos)
        return cannotRun("the program's own path is unknown");
    const std::string library = file.substr(0, slash + 1) + SOFTPHONE_PROGRAM_LIBRARY;
    // Lazy binding and global symbols, as the libraries of a program linked in one piece.
    void* program = ::dlopen(library.c_str(), RTLD_LAZY | RTLD_GLOBAL);
    if (!program)
        return cannotRun(::dlerror());
    const auto entry = reinterpret_cast<SoftphoneProgramMain>(::dlsym(program, KProgramEntryName));
    if (!entry)
        return cannotRun(::dlerror());
    return entry(argc, argv, early);
}
