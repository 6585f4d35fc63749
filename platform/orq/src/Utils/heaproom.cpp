#include <Orq/Utils/HeapRoom.h>

#include <QThreadPool>
#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace Orq {
namespace Utils {
namespace HeapRoom {

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)

namespace {

const std::uintptr_t KHugePageSize = std::uintptr_t(2) << 20;
const std::size_t KSmallestRoom = 4 * KHugePageSize;
// What a single room may be, so that the C library's int settings can hold it.
const std::size_t KLargestRoom = std::size_t(1) << 30;
// The C library's own settings, which reserve changes for the burst.
const int KDefaultTopPad = 128 * 1024;
const int KDefaultMmapMax = 65536;

// Main thread only, as the sign-in is.
bool reserved = false;
// The heap range advised for huge pages, until the memory is given back.
std::uintptr_t advisedFrom = 0;
std::uintptr_t advisedTo = 0;
// The range last given back: the next burst refills its holes before it grows the heap.
std::uintptr_t givenBackFrom = 0;
std::uintptr_t givenBackTo = 0;

struct Range
{
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
};

// Faults the pages in as a write would, without writing: safe beside the burst that already uses them.
// A fault each costs far more than one request for all of them, and the request runs on a worker,
// beside the burst instead of inside it. Kernels without the request refuse it, which costs nothing.
void populateAhead(Range holes, Range room, std::size_t bytes)
{
#if defined(MADV_POPULATE_WRITE)
    QThreadPool::globalInstance()->start([holes, room, bytes] {
        std::size_t left = bytes;
        for (const Range& range : {holes, room}) {
            const std::size_t length = qMin<std::size_t>(left, range.to > range.from ? range.to - range.from : 0);
            if (length == 0)
                continue;
            // A range the heap has meanwhile given back is refused, harmlessly.
            if (madvise(reinterpret_cast<void*>(range.from), length, MADV_POPULATE_WRITE) != 0)
                return;
            left -= length;
        }
    });
#else
    Q_UNUSED(holes)
    Q_UNUSED(room)
    Q_UNUSED(bytes)
#endif
}

} // namespace

void reserve(std::size_t bytes)
{
    if (bytes < KSmallestRoom)
        return;
    bytes = qMin(bytes, KLargestRoom);
    reserved = true;
    char* const before = static_cast<char*>(sbrk(0));
    // Frees at the top keep this much from now on, the freeing below included.
    mallopt(M_TOP_PAD, int(bytes));
    // A block this large would otherwise get a mapping of its own and leave the heap as it is.
    mallopt(M_MMAP_MAX, 0);
    // The heap grows for the block and keeps the room when it is freed. volatile: the compiler may
    // otherwise drop a block that nothing uses.
    void* volatile block = malloc(bytes);
    free(block);
    mallopt(M_MMAP_MAX, KDefaultMmapMax);
    char* const after = static_cast<char*>(sbrk(0));
    // Huge pages come only in whole, aligned steps inside the advised range.
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(before) + KHugePageSize - 1) & ~(KHugePageSize - 1);
    const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(after);
    if (to <= from + KHugePageSize || madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) != 0)
        return;
    advisedFrom = from;
    advisedTo = to;
    // The last session's range, given back below the new room, is where the burst starts.
    Range holes;
    if (givenBackTo > givenBackFrom && givenBackFrom < from) {
        holes.from = givenBackFrom;
        holes.to = qMin(givenBackTo, from);
        if (madvise(reinterpret_cast<void*>(holes.from), holes.to - holes.from, MADV_HUGEPAGE) == 0)
            advisedFrom = holes.from;
        else
            holes = Range();
    }
    givenBackFrom = givenBackTo = 0;
    populateAhead(holes, Range{from, to}, bytes);
}

// Setting anything of the C library's stops it from tuning its own thresholds: left alone unless a
// room was made.
void release()
{
    if (!reserved)
        return;
    reserved = false;
    mallopt(M_TOP_PAD, KDefaultTopPad);
}

void giveBack()
{
    // Left advised, the range's few pages still in use would let the kernel's background merging
    // fill whole huge pages around them again, taking back what is given here.
    if (!reserved && advisedTo > advisedFrom) {
        madvise(reinterpret_cast<void*>(advisedFrom), advisedTo - advisedFrom, MADV_NOHUGEPAGE);
        givenBackFrom = advisedFrom;
        givenBackTo = advisedTo;
        advisedFrom = advisedTo = 0;
    }
    malloc_trim(0);
}

#else

void reserve(std::size_t)
{
}
void release()
{
}
void giveBack()
{
}

#endif

} // namespace HeapRoom
} // namespace Utils
} // namespace Orq
