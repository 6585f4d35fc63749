#pragma once

#include <cstddef>

namespace Orq {
namespace Utils {

// Room at the top of the heap for a burst of many small, long-lived blocks: a large directory read in
// at sign-in, and what the windows then build over it. The heap grows once by the room asked for, and
// the kernel is asked to back the new room with huge pages and, on a worker, to fill it in before the
// burst reaches it; what the last session gave back is filled again first, since the burst reuses it. A
// directory of tens of thousands of people would otherwise touch thousands of fresh 4 KB pages one by
// one, at several microseconds each.
// Until release(), memory freed at the top of the heap stays there for the burst instead of going back
// to the system. Main thread; where the heap is not the C library's own growing one, both do nothing.
namespace HeapRoom {

// Makes sure at least that much room is free at the heap's top. Less than a few huge pages is not
// worth it and is ignored.
void reserve(std::size_t bytes);
// The burst is over: freed memory at the top goes back to the system again, the untouched rest of the
// room with it.
void release();
// A session's objects are gone: the free memory they leave anywhere in the heap, not just at its top,
// goes back to the system.
void giveBack();

} // namespace HeapRoom
} // namespace Utils
} // namespace Orq
