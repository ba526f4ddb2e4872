#pragma once

#include "engine/core/Core.h"

namespace Features::DailyWeeklyChallenge {

class IDailyWeeklyChallengeInterruptionSystem {
public:
    virtual ~IDailyWeeklyChallengeInterruptionSystem() = default;

    /// False when the player gave up.
    Event<bool> OnInterruptionPopupClosed;
};

class EmptyDailyWeeklyChallengeInterruptionSystem final : public IDailyWeeklyChallengeInterruptionSystem {};

} // namespace Features::DailyWeeklyChallenge
