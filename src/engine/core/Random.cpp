/*
 * Produces a repeatable sequence from 55 state words. The constructor fills and mixes them, and
 * every draw goes through Next(), which subtracts one word from another and stores the result
 * back. Any change to the arithmetic or to the number of draws alters what a seed yields.
 */
#include "engine/core/Random.h"

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"

#include <limits>
#include <random>

namespace Engine {
namespace {

constexpr std::int32_t Big = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Seed = 161803398;

/// Large seeds overflow here, and the sequence depends on how they wrap.
std::int32_t WrappingDifference(std::int32_t first, std::int32_t second)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(first) - static_cast<std::uint32_t>(second));
}

std::int32_t Normalized(std::int32_t value)
{
    return value < 0 ? value + Big : value;
}

struct SharedSource {
    Random Value{static_cast<int>(std::random_device()())};
};

} // namespace

Random::Random(int seed)
{
    // The sign is dropped, so 5 and -5 give the same sequence. The smallest int has no positive
    // counterpart and counts as Big.
    std::int32_t previous = Seed - (seed == std::numeric_limits<int>::min() ? Big : std::abs(seed));
    std::int32_t current = 1;
    m_State[55] = previous;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the indices 21, 42, 8, 29 and so on reach each slot from 1
        // to 54 once; slot 0 stays unused.
        const int index = 21 * i % 55;
        m_State[index] = current;
        current = Normalized(WrappingDifference(previous, current));
        previous = m_State[index];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i <= 55; ++i)
            m_State[i] = Normalized(WrappingDifference(m_State[i], m_State[1 + (i + 30) % 55]));
    }
}

// Uses up one shared draw, so creating a generator shifts the later shared results.
Random::Random() : Random(Shared().Next())
{
}

Random& Random::Shared()
{
    return Static<SharedSource>().Value;
}

int Random::Next()
{
    m_Next = m_Next % 55 + 1;
    m_NextPartner = m_NextPartner % 55 + 1;
    const std::int32_t raw = WrappingDifference(m_State[m_Next], m_State[m_NextPartner]);
    // Big is lowered by one to keep NextDouble() below 1.
    return m_State[m_Next] = Normalized(raw == Big ? Big - 1 : raw);
}

int Random::Next(int max)
{
    return Next(0, max);
}

int Random::Next(int min, int max)
{
    if (min > max)
        throw ArgumentOutOfRangeException("The lower bound of a draw is above its upper bound");
    // The widest range, 4294967295, needs 64 bits. With bounds 3 and 7, a draw of 0.6 gives 3 + 2
    // = 5.
    const auto range = static_cast<std::int64_t>(max) - min;
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * static_cast<double>(range)));
}

double Random::NextDouble()
{
    return Next() * (1.0 / Big);
}

} // namespace Engine
