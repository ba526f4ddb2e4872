#pragma once

#include "game/features/board/mahjonggame/MahjongDomino.h"
#include "game/features/boosters/boosterscomponents/IBoosterService.h"

namespace Features::BoosterEightCell {

/// While the player owns one, the hand has an eighth slot. One is spent when a tile fills that slot, and given back
/// when the hand overflows with it.
class IBoosterEightCellService : public BoostersComponents::IBoosterService {
public:
    Event<> OnEightCellUsed;
    /// With the new count.
    Event<int> OnEightCellChanged;
    /// Between these two the picked tile's weight is read.
    Event<MahjongGame::DominoPtr> OnBeforeCheckUsageEightCellWithNewTile;
    Event<MahjongGame::DominoPtr> OnAfterCheckUsageEightCellWithNewTile;

    virtual int EightCellCount() const = 0;
    virtual void AddBooster(const std::string& reason, std::int64_t amount, const Json& extraParams = {}) = 0;
};

} // namespace Features::BoosterEightCell
