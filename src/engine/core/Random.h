#pragma once

#include <array>
#include <cstdint>

namespace Engine {

/// Knuth's subtractive generator. Its exact sequence is a contract: a seed in a level file always gives the
/// same board. Each draw takes one raw value.
class Random {
public:
    explicit Random(int seed);
    /// Seeded from `Shared()`.
    Random();

    /// The run's source of chance. Tests and tools make a run repeatable by assigning it a seeded one.
    static Random& Shared();

    /// In [0, 2147483647).
    int Next();
    /// In [0, max); 0 when max is 0. Throws when it is negative.
    int Next(int max);
    /// In [min, max); min when they are equal. Throws when min is the greater.
    int Next(int min, int max);
    /// In [0, 1).
    double NextDouble();
    /// Between min and max.
    float Range(float min, float max) { return min + static_cast<float>(NextDouble()) * (max - min); }

private:
    std::array<std::int32_t, 56> m_State{};
    int m_Next = 0;
    int m_NextPartner = 21;
};

} // namespace Engine
