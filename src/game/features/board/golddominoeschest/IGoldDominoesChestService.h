#pragma once

#include "game/features/board/mahjonggame/MahjongDomino.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::GoldDominoesChest {

/// Gold tiles that are picked before their countdown ends fill a bag, which a win pays out. Nothing is saved.
class IGoldDominoesChestService {
public:
    using BagCounts = OrderedMap<std::string, int>;

    virtual ~IGoldDominoesChestService() = default;

    Event<> OnCurrentGoldProgressUpdated;
    Event<> OnCurrentLevelGoldPlatesInitialized;
    /// Once for each tile that counts, before a picked one leaves the board.
    Event<MahjongGame::DominoPtr> OnGoldDominoCollected;

    virtual int CollectedExpiredCount() const = 0;
    virtual int CurrentGoldProgress() const = 0;
    /// On all boards of the level, and in their boxes.
    virtual int CurrentLevelGoldPlatesCount() const = 0;
    /// The best bag reached so far.
    virtual std::optional<std::string> CurrentBagType() const = 0;
    /// What each bag needs in this level; none without configured bags.
    virtual std::optional<BagCounts> BagOpenCount() const = 0;
    /// What this level's bag has paid.
    virtual std::optional<RewardsList> LastCollectedRewards() const = 0;
};

} // namespace Features::GoldDominoesChest
