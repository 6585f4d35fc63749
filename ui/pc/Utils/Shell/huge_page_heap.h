#pragma once

#include <string>

namespace Utils {

// A signed-in directory fills tens of megabytes of heap at once. Where the kernel hands out huge
// pages only to memory that asks for them, and page faults are dear (virtual machines), asking saves
// thousands of faults: the C library asks for its heap when its tunable says so, read at start only.

// The tunables to start again with, given the current ones and the kernel's huge page mode (the
// text of /sys/kernel/mm/transparent_hugepage/enabled); empty when starting again gains nothing.
std::string hugePageHeapTunables(const char* current, const std::string& kernelMode);

// Starts the program again in its place with the C library asking for huge pages for its heap,
// when that gains something. Returns only if it did not.
void restartWithHugePageHeap(char** argv);

} // namespace Utils
