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
#endif
}

void Allocator::ReturnFree()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace Engine
