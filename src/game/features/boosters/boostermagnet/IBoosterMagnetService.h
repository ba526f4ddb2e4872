#pragma once

#include "engine/core/Random.h"
#include "game/features/board/mahjonggame/MahjongDomino.h"
#include "game/features/boosters/boosterscomponents/IBoosterService.h"

namespace Features::BoosterMagnet {

/// Takes one whole set out of play: that of the hand's last tile, or with an empty hand one from the top layer. The
/// missing tiles come from anywhere on the board, and then out of boxes.
class IBoosterMagnetService : public BoostersComponents::IPaidBoosterService {
public:
    /// The board's tiles that are about to be taken, and whether this is a revive. A revive raises it for each of its
    /// sets, the second time with the tiles of both.
    Event<MahjongGame::DominoList, bool> OnBeforeCollect;
    /// A use has begun, and nothing has changed yet. `OnMagnetUsed` always follows.
    Event<> OnMagnetUsedBeforeBoardUpdate;
    /// The tiles taken from the board and its boxes, those taken from the hand, and whether it was a revive.
    Event<MahjongGame::DominoList, MahjongGame::DominoList, bool> OnMagnetUsed;

    virtual int MagnetCount() const = 0;

    /// The same seed takes the same tiles. `extraParams` goes to the balance analytics.
    virtual void UseMagnet(Random* random = nullptr, const Json& extraParams = {}) = 0;
    virtual void UseMagnetByAds() = 0;
    /// Takes two sets for nothing. Like every use, it is refused while the board is busy.
    virtual void UseMagnetRevive() = 0;
};

} // namespace Features::BoosterMagnet
