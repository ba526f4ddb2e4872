#pragma once

#include "engine/core/Wait.h"

#include <cmath>

namespace Engine::Wait {

/// Until the frame time passes its next multiple of `period`: checks that are made so often wait so, and come in the
/// same frames, whoever began them when, so that a resting frame loop wakes once for all of them.
inline Task<> NextMultipleOf(
    double period, CancellationToken token = {}, std::source_location where = std::source_location::current())
{
    const double now = Time::Now();
    return Seconds(std::floor(now / period + 1) * period - now, std::move(token), where);
}

} // namespace Engine::Wait
