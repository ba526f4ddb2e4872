/*
 * Turns a time into an eased share, a place between two keys, or a value on a smooth curve.
 * AnimationCurve::Evaluate finds its two keys through KeySpan::At, then shapes a cubic from the
 * neighbouring values.
 */
#include "engine/scene/tweens/Ease.h"

#include <QEasingCurve>

#include <algorithm>

namespace Engine {
namespace {

std::vector<QEasingCurve> MakeCurves()
{
    std::vector<QEasingCurve> curves{QEasingCurve(QEasingCurve::Linear)};
    // Each fourth type is an OutIn curve and is dropped, so InCubic, type 5, sits at index 4.
    // Evaluate uses the Ease value as the index, so both orders must agree.
    for (int type = QEasingCurve::InQuad; type <= QEasingCurve::InOutBounce; ++type) {
        const bool isOutIn = type % 4 == 0;
        if (!isOutIn)
            curves.emplace_back(static_cast<QEasingCurve::Type>(type));
    }
    return curves;
}

} // namespace

double Evaluate(Ease ease, double time)
{
    static const auto curves = MakeCurves();
    // Some curves only come close to their ends.
    if (time <= 0 || time >= 1)
        return std::clamp(time, 0.0, 1.0);
    return curves.at(static_cast<std::size_t>(ease)).valueForProgress(time);
}

KeySpan KeySpan::At(double time, std::size_t keyCount, const std::vector<float>& times)
{
    const auto timeOf = [&](std::size_t key) {
        return times.size() == keyCount ? times[key] : static_cast<double>(key) / static_cast<double>(keyCount - 1);
    };
    std::size_t index = 0;
    // Stops at the last pair, so index + 1 stays a valid key. With three even keys, time 0.5 gives
    // index 1 and share 0.
    while (index + 2 < keyCount && time >= timeOf(index + 1))
        ++index;
    const double length = timeOf(index + 1) - timeOf(index);
    // A span of no length counts as passed, which also avoids dividing by zero.
    return {index, length > 0 ? std::clamp((time - timeOf(index)) / length, 0.0, 1.0) : 1.0};
}

float AnimationCurve::Evaluate(float time) const
{
    if (Values.size() < 2)
        return Values.empty() ? 0 : Values.front();

    // Flat at a peak and beside a plateau, so that the curve never overshoots its values.
    const auto slopeAt = [this](std::size_t key) {
        const float before = key > 0 ? Values[key] - Values[key - 1] : Values[1] - Values[0];
        const float after = key + 1 < Values.size() ? Values[key + 1] - Values[key] : before;
        // The harmonic mean leans to the smaller step: 1 and 3 give 1.5.
        return before * after > 0 ? 2 * before * after / (before + after) : 0.0f;
    };
    const auto [key, t] = KeySpan::At(time, Values.size(), Times);
    const double rest = 1 - t;
    const double firstHandle = Values[key] + slopeAt(key) / 3;
    const double secondHandle = Values[key + 1] - slopeAt(key + 1) / 3;
    return static_cast<float>(rest * rest * rest * Values[key] + 3 * rest * t * (rest * firstHandle + t * secondHandle)
        + t * t * t * Values[key + 1]);
}

} // namespace Engine
