#include "engine/core/Allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

void Allocator::KeepLittleFree()
{
#if defined(__GLIBC__)
    // The allocator starts so, but raises both thresholds to the size of each larger block that is freed: after a
    // picture of 2 MB it kept pictures among the small blocks and 4 MB free at the end, and a long game's resident
    // memory grew by the holes they left. Set, they stay.
    constexpr int MappedFrom = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, MappedFrom);
    mallopt(M_TRIM_THRESHOLD, MappedFrom);
    // Every other thread that allocates would get a heap of its own, with its own free memory and holes: Qt's pools
    // start a dozen, and a session's peak held 12 MB in them. All share one; a thread keeps its own cache of small
    // blocks all the same.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void Allocator::ReturnFree()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace Engine
