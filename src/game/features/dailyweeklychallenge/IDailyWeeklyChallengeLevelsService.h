/*
 * Lets listeners hear, through one event with the load result, that a challenge level has started.
 */
#pragma once

#include "game/features/levels/LevelServiceLoadMapsResult.h"

namespace Features::DailyWeeklyChallenge {

/// Runs the challenge's levels.
class IDailyWeeklyChallengeLevelsService {
public:
    virtual ~IDailyWeeklyChallengeLevelsService() = default;

    Event<Levels::LevelServiceLoadMapsResult> OnLevelStarted;
};

// Adds nothing, so it can be subscribed to but raises no event itself.
class EmptyDailyWeeklyChallengeLevelsService final : public IDailyWeeklyChallengeLevelsService {};

} // namespace Features::DailyWeeklyChallenge
