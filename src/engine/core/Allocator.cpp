#include "engine/core/Allocator.h"

#if defined(__GLIBC__)
#include <algorithm>
#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Engine {

#if defined(__GLIBC__)
namespace {

constexpr int MappedFrom = 128 << 10;

/// Where the heap ended as the thresholds were set: what it held then was touched in pages of 4 KB, and stays so.
/// Nothing is advised until they are set.
std::uintptr_t AdvisedFrom = 0;

/// Where the heap ended at the last look, and where the stretch below it that is advised for huge pages ends.
std::uintptr_t LastEnd = 0;
std::uintptr_t AdvisedTo = 0;

std::uintptr_t HeapEnd()
{
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

void AdviseHugePages(std::uintptr_t from, std::uintptr_t to)
{
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    from &= ~(pageSize - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

} // namespace
#endif

void Allocator::KeepLittleFree()
{
#if defined(__GLIBC__)
    // The allocator starts so, but raises both thresholds to the size of each larger block that is freed: after a
    // picture of 2 MB it kept pictures among the small blocks and 4 MB free at the end, and a long game's resident
    // memory grew by the holes they left. Set, they stay.
    mallopt(M_MMAP_THRESHOLD, MappedFrom);
    mallopt(M_TRIM_THRESHOLD, MappedFrom);
    // Every other thread that allocates would get a heap of its own, with its own free memory and holes: Qt's pools
    // start a dozen, and a session's peak held 12 MB in them. All share one; a thread keeps its own cache of small
    // blocks all the same.
    mallopt(M_ARENA_MAX, 1);
    // The heap grows in steps of 32 MB; what of a step is never touched stays unmapped, and a free gives back what
    // lies free at the end beyond a step.
    constexpr int GrowthStep = 32 << 20;
    mallopt(M_TOP_PAD, GrowthStep);
    AdvisedFrom = LastEnd = AdvisedTo = HeapEnd();
#endif
}

void Allocator::ReturnFree()
{
#if defined(__GLIBC__)
    malloc_trim(0);
    if (AdvisedFrom == 0)
        return;
    // What lies below the free end is in use, or was, and has been touched: advised now, it is gathered into huge
    // pages with the rest.
    const std::uintptr_t end = HeapEnd();
    AdvisedTo = std::max(AdvisedFrom, end - mallinfo2().keepcost);
    AdviseHugePages(AdvisedFrom, AdvisedTo);
    LastEnd = end;
#endif
}

void Allocator::KeepGrowthOnHugePages()
{
#if defined(__GLIBC__)
    // A frame's small objects lie all over the heap, and each page of 4 KB that a frame touches after a rest costs an
    // address translation of its own; pages of 2 MB take fewer. But a page of 2 MB is found and cleared whole at its
    // first touch, and where the system has none ready, as when its memory is full, that takes milliseconds, which the
    // frame that touched it pays: 32 MB of such pages took 88 to 100 ms to touch where pages of 4 KB took 14 to 24.
    // So the heap is touched in pages of 4 KB, and only what it has filled is advised, which the system gathers into
    // huge pages beside the game. The heap takes its next step when its free end cannot serve a block, so what lies
    // below the step is in use by then.
    if (AdvisedFrom == 0)
        return;
    const std::uintptr_t end = HeapEnd();
    if (end > LastEnd) {
        AdviseHugePages(AdvisedTo, LastEnd);
        AdvisedTo = LastEnd;
    }
    // Where the heap gave its end back, the marks follow it down.
    AdvisedTo = std::min(AdvisedTo, end);
    LastEnd = end;
#endif
}

} // namespace Engine
