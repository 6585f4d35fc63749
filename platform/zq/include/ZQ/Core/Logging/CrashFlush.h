#pragma once

#include <cstddef>

namespace ZQ {
namespace Core {
namespace Logging {

// For a crash handler: writes the log records that still wait for their flush to the log file with
// write(2) alone, taking no lock and allocating nothing, so that it may run inside a signal handler.
void flushLogOnCrash();

// Writes all of data to the open file descriptor fd with write(2) alone, as a signal handler may;
// stops at the first error.
void writeAllOnCrash(int fd, const char* data, std::size_t length);

} // namespace Logging
} // namespace Core
} // namespace ZQ
