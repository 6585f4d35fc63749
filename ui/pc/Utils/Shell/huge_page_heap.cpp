#include "Utils/Shell/huge_page_heap.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace Utils {

namespace {

const char KTunablesVariable[] = "GLIBC_TUNABLES";
const char KHugePageTunable[] = "glibc.malloc.hugetlb";

} // namespace

std::string hugePageHeapTunables(const char* current, const std::string& kernelMode)
{
    // "always" gives the heap huge pages unasked, "never" not even when asked.
    if (kernelMode.find("[madvise]") == std::string::npos)
        return {};
    // Asked already, by an earlier start or by the user, whatever the answer.
    if (current && std::strstr(current, KHugePageTunable))
        return {};
    std::string tunables = current && *current ? std::string(current) + ':' : std::string();
    return tunables + KHugePageTunable + "=1";
}

void restartWithHugePageHeap(char** argv)
{
#ifdef __GLIBC__
    std::ifstream modeFile("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string mode{std::istreambuf_iterator<char>(modeFile), std::istreambuf_iterator<char>()};
    const char* current = std::getenv(KTunablesVariable);
    const std::string previous = current ? current : "";
    const std::string tunables = hugePageHeapTunables(current, mode);
    if (tunables.empty())
        return;
    // By its own name: the system lists a process under the name it was started by.
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof(program) - 1);
    if (length <= 0)
        return;
    program[length] = '\0';
    setenv(KTunablesVariable, tunables.c_str(), 1);
    execv(program, argv);
    // Not started again: go on as before, without handing the variable to programs started later.
    if (current)
        setenv(KTunablesVariable, previous.c_str(), 1);
    else
        unsetenv(KTunablesVariable);
#else
    (void)argv;
#endif
}

} // namespace Utils
