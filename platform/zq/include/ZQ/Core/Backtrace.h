#pragma once

namespace ZQ {
namespace Core {

// Writes the calling thread's stack, one frame a line, to the log as a warning record; for
// faults that are survived but should be traced to where they came from.
void do_backtrace();

} // namespace Core
} // namespace ZQ
