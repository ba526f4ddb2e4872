#pragma once

#include <string>

namespace Testing {

/// This process's memory as the soak samples it.
struct Memory {
    double ResidentMb = 0;
    /// The blocks in use, as the allocator that serves them counts them: the sanitizers' own where they replace the C
    /// library's, whose count then holds next to nothing.
    double HeapMb = 0;
    /// What the allocator holds free between the blocks in use. Resident memory that grows beside a steady heap is
    /// kept there, or outside the allocator.
    double FreeHeapMb = 0;

    static Memory Now();

    std::string Describe() const;
};

} // namespace Testing
