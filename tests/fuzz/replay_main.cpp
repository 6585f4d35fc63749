// The main of a fuzz target outside libFuzzer: every file named on the command line, and every file
// of every folder named there, goes once through the target's entry point, in name order. A missing
// or empty folder fails the run, so that a corpus that went astray does not pass as replayed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

bool collect(const fs::path& given, std::vector<fs::path>& files)
{
    std::error_code error;
    if (fs::is_regular_file(given, error)) {
        files.push_back(given);
        return true;
    }
    if (!fs::is_directory(given, error)) {
        std::fprintf(stderr, "no such file or folder: %s\n", given.c_str());
        return false;
    }
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(given, error)) {
        if (entry.is_regular_file(error))
            found.push_back(entry.path());
    }
    if (error || found.empty()) {
        std::fprintf(stderr, "no inputs in %s\n", given.c_str());
        return false;
    }
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
    return true;
}

bool replay(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    // A block of exactly the input's size, as libFuzzer gives it, so that a sanitizer sees a read
    // past the end.
    const std::unique_ptr<uint8_t[]> data(new uint8_t[content.size()]);
    std::copy(content.begin(), content.end(), data.get());
    std::fprintf(stderr, "%s\n", file.c_str());
    LLVMFuzzerTestOneInput(data.get(), content.size());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder or input file>...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> files;
    bool found = true;
    for (int i = 1; i < argc; ++i)
        found = collect(argv[i], files) && found;
    if (!found)
        return 1;

    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    for (const fs::path& file : files) {
        if (!replay(file))
            return 1;
    }
    std::fprintf(stderr, "%zu inputs replayed\n", files.size());
    return 0;
}
