#include "engine/core/Allocator.h"

#if defined(__GLIBC__)
#include <array>
#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Engine {

#if defined(__GLIBC__)
namespace {

constexpr int MappedFrom = 128 << 10;

/// Where the heap's stretch that was last advised for huge pages ends; nothing is advised until the thresholds are set.
std::uintptr_t AdvisedTo = 0;

std::uintptr_t HeapEnd()
{
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

/// Has the heap take its next step now, and advises it before its pages are touched: a page touched before the
/// advice is a small one, and so is the rest of its 2 MB for good. Where the free blocks between those in use could
/// serve the blocks asked for, the heap takes its step later, at the frame that needs it.
void GrowAdvised()
{
    constexpr int Largest = MappedFrom - (4 << 10);
    // The mark follows an end that was given back down first.
    Allocator::KeepGrowthOnHugePages();
    const std::uintptr_t before = HeapEnd();
    std::array<void*, 16> blocks{};
    for (void*& block : blocks) {
        block = malloc(Largest);
        if (block == nullptr || HeapEnd() != before)
            break;
    }
    Allocator::KeepGrowthOnHugePages();
    for (void* block : blocks)
        free(block);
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
    // A frame's small objects lie all over the heap, and each page of 4 KB that a frame touches after a rest costs an
    // address translation of its own. The heap grows in steps of 32 MB, each advised for pages of 2 MB; what of a step
    // is never touched stays unmapped, and a free gives back what lies free at the end beyond a step.
    constexpr int GrowthStep = 32 << 20;
    mallopt(M_TOP_PAD, GrowthStep);
    // What the heap holds now was touched in pages of 4 KB.
    AdvisedTo = HeapEnd();
    GrowAdvised();
#endif
}

void Allocator::ReturnFree()
{
#if defined(__GLIBC__)
    malloc_trim(0);
    // The trim gave back the free end of the heap with the rest; what the next screen asks for lies on huge pages
    // again.
    GrowAdvised();
#endif
}

void Allocator::KeepGrowthOnHugePages()
{
#if defined(__GLIBC__)
    if (AdvisedTo == 0)
        return;
    const std::uintptr_t end = HeapEnd();
    if (end > AdvisedTo) {
        const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const std::uintptr_t from = AdvisedTo & ~(pageSize - 1);
        madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
    }
    // Where the heap gave its end back, the mark follows it down: what it grows into again is advised anew.
    AdvisedTo = end;
#endif
}

} // namespace Engine
