#pragma once

#include "game/features/board/mahjonggametrackers/MahjongGameTrackersRecords.h"

namespace Features::Levels {
class ILevelsService;
}

namespace Features::MahjongGameTrackers {

/// Watches a level from the side and reports each of its sub-levels to analytics.
class IMahjongGameTrackersService {
public:
    virtual ~IMahjongGameTrackersService() = default;

    // Subscribers amend the report before it is sent. An error drops the report, except in a running event's part.
    Event<MahjongGameTrackerSubLevelEndAction&> SubLevelEndParametersCollected;
    Event<MahjongGameTrackerEvents&> SubLevelEventsParametersCollected;
    Event<Json&> SubLevelStartParametersDictionaryCreated;
    Event<Json&> SubLevelEndParametersDictionaryCreated;

    /// While paused, no sub-level is reported and no booster is counted.
    virtual bool Paused() const = 0;
    virtual void SetPaused(bool paused) = 0;

    /// Follows the levels of another game mode too.
    virtual void RegisterCustomLevelsService(Levels::ILevelsService& levelsService) = 0;
    virtual void CustomReviveUsed() = 0;
    /// Sends the end record under that name, as not won. The counters go on.
    virtual void CustomLevelInterruptionHappened(const std::string& eventName) = 0;
};

} // namespace Features::MahjongGameTrackers
