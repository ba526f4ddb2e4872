#pragma once

#include "engine/core/Core.h"

namespace Features::Levels {
class ILevelsService;
}

namespace Features::MahjongGameTileCounting {

/// How far the player has got through all the boards of the level. A tile counts once it has left the board.
class IMahjongGameTileCountingService {
public:
    virtual ~IMahjongGameTileCountingService() = default;

    /// A level has started, and its total is known.
    Event<> OnCountingStarted;
    /// After every recount, whether or not the number changed.
    Event<> OnCounterIncreased;
    Event<> OnSubLevelsProportionChanged;

    virtual int TotalTilesCount() const = 0;
    virtual int CollectedTilesCount() const = 0;
    /// Each board's share of the total; empty before the first level.
    virtual const std::vector<float>& SubLevelsProportion() const = 0;

    virtual void Init() = 0;
    /// Whichever registered service starts a level starts the count anew.
    virtual void RegisterLevelService(Levels::ILevelsService& levels) = 0;
    /// Rounded down; 100 while there are no tiles.
    virtual int GetFieldCompletionPercent() const = 0;
};

} // namespace Features::MahjongGameTileCounting
