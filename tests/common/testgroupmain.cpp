// The main of an executable that holds the tests of one feature.
#include "testmain.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, TestSupport::TestEntry>& entries()
{
    static std::map<std::string, TestSupport::TestEntry> registered;
    return registered;
}

} // namespace

bool TestSupport::registerTest(std::string_view name, TestEntry entry)
{
    return entries().emplace(std::string(name), entry).second;
}

int main(int argc, char** argv)
{
    const auto found = argc > 1 ? entries().find(argv[1]) : entries().end();
    if (found == entries().end()) {
        std::fprintf(stderr, "usage: %s <test> [test options]\ntests:\n", argv[0]);
        for (const auto& entry : entries())
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    // The test sees only its own options, as a test executable of its own would.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    return found->second(argc - 1, arguments.data());
}
