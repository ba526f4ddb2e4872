/*
 * Samples resident memory from the kernel and heap figures from whichever allocator serves the
 * process, all in megabytes.
 */
#include "Memory.h"

#include "engine/core/Format.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WAYFARER_SANITIZED_HEAP 1
#endif
#endif
#ifdef WAYFARER_SANITIZED_HEAP
#include <sanitizer/allocator_interface.h>
#endif

namespace Testing {

Memory Memory::Now()
{
    constexpr double Megabyte = 1024 * 1024;
    long allPages = 0;
    long residentPages = 0;
    // The total comes first and is read only to get past it; if reading fails, both counts stay 0.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    // The kernel counts pages: 25600 of 4096 bytes each give 100 MB.
    const double resident = static_cast<double>(residentPages * getpagesize()) / Megabyte;
#ifdef WAYFARER_SANITIZED_HEAP
    return {resident, static_cast<double>(__sanitizer_get_current_allocated_bytes()) / Megabyte,
        static_cast<double>(__sanitizer_get_free_bytes()) / Megabyte};
#else
    const auto heap = mallinfo2();
    // Blocks that malloc maps separately are in hblkhd, not in uordblks, so the sum covers both.
    return {resident, static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte,
        static_cast<double>(heap.fordblks) / Megabyte};
#endif
}

std::string Memory::Describe() const
{
    return Format("resident {0:0.0} MB, heap {1:0.0} MB and {2:0.0} MB free in it", ResidentMb, HeapMb, FreeHeapMb);
}

} // namespace Testing
