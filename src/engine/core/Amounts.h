#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

/// Arithmetic of amounts that the player owns: coins, lives, boosters, any currency. Amounts come from remote
/// settings, saves and rewards, so every operation stops at the largest and smallest amounts instead of overflowing.
namespace Engine::Amounts {

using Amount = std::int64_t;

inline constexpr Amount Largest = std::numeric_limits<Amount>::max();
inline constexpr Amount Smallest = std::numeric_limits<Amount>::min();

constexpr Amount Add(Amount first, Amount second)
{
    Amount sum = 0;
    if (__builtin_add_overflow(first, second, &sum))
        return second > 0 ? Largest : Smallest;
    return sum;
}

constexpr Amount Subtract(Amount first, Amount second)
{
    Amount difference = 0;
    if (__builtin_sub_overflow(first, second, &difference))
        return second < 0 ? Largest : Smallest;
    return difference;
}

constexpr Amount Multiply(Amount first, Amount second)
{
    Amount product = 0;
    if (__builtin_mul_overflow(first, second, &product))
        return (first < 0) == (second < 0) ? Largest : Smallest;
    return product;
}

/// The whole part of a real number, clamped to the amounts; none for NaN.
inline Amount Truncate(double value)
{
    // 2^63 is the first double past the largest amount; the smallest is -2^63 itself.
    constexpr double Limit = 0x1p63;
    if (std::isnan(value))
        return 0;
    if (value >= Limit)
        return Largest;
    if (value <= -Limit)
        return Smallest;
    return static_cast<Amount>(value);
}

/// An amount times a factor that may come from outside, such as a remote multiplier; the fraction is cut off.
inline Amount Scale(Amount amount, double factor)
{
    return Truncate(static_cast<double>(amount) * factor);
}

/// A balance after a change, kept within [0, largest]. `wasCut` tells whether the change had to be cut short.
constexpr Amount Change(Amount balance, Amount change, Amount largest, bool* wasCut = nullptr)
{
    Amount wanted = 0;
    const bool overflows = __builtin_add_overflow(balance, change, &wanted);
    const Amount kept =
        overflows ? (change > 0 ? largest : 0) : std::clamp<Amount>(wanted, 0, std::max<Amount>(largest, 0));
    if (wasCut)
        *wasCut = overflows || kept != wanted;
    return std::max<Amount>(kept, 0);
}

/// The same for a count kept as `int`.
constexpr int ChangeCount(int balance, Amount change, bool* wasCut = nullptr)
{
    return static_cast<int>(Change(balance, change, std::numeric_limits<int>::max(), wasCut));
}

} // namespace Engine::Amounts
