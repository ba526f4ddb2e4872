#pragma once

#include "game/features/progress/levels/LevelServiceLoadMapsResult.h"

namespace Features::Levels {

/// Runs the level in play, one sub-level after the other.
class ILevelsService {
public:
    virtual ~ILevelsService() = default;

    /// Before the first board is laid out.
    Event<LevelServiceLoadMapsResult> OnLevelStarted;
    /// The three steps of a win, in this order. The player's level rises between the first and the second.
    Event<LevelServiceLoadMapsResult> OnWinLevel;
    Event<LevelServiceLoadMapsResult> OnWinLevelPostLevelUp;
    Event<LevelServiceLoadMapsResult> OnWinLevelDistributeRewards;
    Event<> OnMapCompleted;
    Event<> OnHandOverflow;
    /// The sub-level's index, from 0.
    Event<int> OnSubLevelLoaded;
    /// A started level was left unwon. At most once for each `OnLevelStarted`.
    Event<> OnLevelInterrupted;

    /// From `StartLevel` until `InterruptLevel`, also after a win.
    virtual bool IsInLevel() const = 0;
    virtual void Init() = 0;

    /// Counts an attempt and starts the player's level, or the given one. Fails, with no event raised, when the
    /// level is missing or damaged; is cancelled when the level is interrupted or started again while it loads.
    virtual Task<> StartLevel(std::optional<LevelServiceLoadMapsResult> customLoadMapResult = {}) = 0;
    virtual void InterruptLevel() = 0;

    virtual Task<std::optional<std::string>> GetDifficultLevelName(int level) = 0;
    /// The level of the curve that a player's level plays as.
    virtual int ClampLevel(int level) const = 0;
};

} // namespace Features::Levels
