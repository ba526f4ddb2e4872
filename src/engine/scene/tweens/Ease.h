#pragma once

#include "engine/core/Record.h"

#include <vector>

namespace Engine {

// The order is QEasingCurve's without its OutIn curves.
// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The eased progress for a time from 0 to 1.
double Evaluate(Ease ease, double time);

/// A smooth curve through some values, for a time from 0 to 1. As a field: `bounce: ({ Values: [1, 1.3, 1] })`.
struct AnimationCurve {
    std::vector<float> Values = {0, 1};
    /// When each value is reached, ascending. Without them the values are spread evenly.
    std::vector<float> Times = {};

    float Evaluate(float time) const;

    RECORD(Values, Times)
};

/// Where a time falls among some keys: `Progress` of the way from key `Index` to the next.
struct KeySpan {
    std::size_t Index = 0;
    double Progress = 0;

    /// For two keys or more. They are spread evenly unless `times` has an entry for each.
    static KeySpan At(double time, std::size_t keyCount, const std::vector<float>& times);
};

} // namespace Engine
