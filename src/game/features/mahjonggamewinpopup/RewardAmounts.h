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

} // namespace Features::MahjongGameWinPopup
