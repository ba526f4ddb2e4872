#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Features::MahjongGameWinPopup {

/// Cuts off the fraction. Factors come from remote settings, so the result may be out of range or no number at all.
inline std::int64_t TruncateAmount(float amount)
{
    constexpr float Limit = 1e18f;
    return std::isnan(amount) ? 0 : static_cast<std::int64_t>(std::clamp(amount, -Limit, Limit));
}

inline std::int64_t MultiplyAmount(std::int64_t amount, float factor)
{
    return TruncateAmount(factor * static_cast<float>(amount));
}

/// The amount that `MultiplyAmount` turns into `paid`. Dividing alone can fall one short: 25 x 1.5 pays 37.
inline std::int64_t AmountBeforeMultiplier(std::int64_t paid, float factor)
{
    const std::int64_t quotient = TruncateAmount(static_cast<float>(paid) / factor);
    return MultiplyAmount(quotient, factor) < paid ? quotient + 1 : quotient;
}

} // namespace Features::MahjongGameWinPopup
