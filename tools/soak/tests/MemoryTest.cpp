#include "../Memory.h"

#include <gtest/gtest.h>

#include <memory>

namespace Testing {
namespace {

/// The soak's heap counts what the game holds whichever allocator serves it: where the sanitizers replace the C
/// library's allocator, the library's own count holds next to nothing, and every sample of a run read 0.0 MB.
TEST(SoakMemoryTest, TheHeapCountsABlockWhileItIsHeldAndNotOnceItIsFreed)
{
    constexpr std::size_t Size = 16 << 20;
    const Memory before = Memory::Now();
    auto block = std::make_unique<char[]>(Size);
    // Kept, so that the allocation is not left out.
    asm volatile("" : : "r"(block.get()) : "memory");
    const Memory held = Memory::Now();
    EXPECT_GT(held.ResidentMb, 0);
    EXPECT_GE(held.HeapMb - before.HeapMb, 15.5) << held.Describe();

    block.reset();
    EXPECT_LT(Memory::Now().HeapMb - before.HeapMb, 4) << Memory::Now().Describe();
}

} // namespace
} // namespace Testing
