#pragma once

#include "game/features/boosters/boosterscomponents/IBoosterService.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::BoosterAds {

/// An advertisement opens three chests, of which the player picks one; a second one may pay out the other two. Each
/// chest holds two rewards: the first for being picked, the second for being left.
class IBoosterAdsService : public BoostersComponents::IBoosterService {
public:
    /// The chests have been filled.
    Event<> OnAfterAds;
    Event<> OnAfterCollectAllAds;
    Event<> OnUsedPerLvlUpdated;
    Event<> OnLastLoadedLvlDifficultyUpdated;
    Event<> OnRewardCollected;

    /// The chance, from 0 to 1, that a pick is followed by the offer of the other chests.
    virtual float CollectAllChance() const = 0;
    /// Picks are left on this level. Starting it again does not renew them.
    virtual bool IsUsedPerLvlAvailable() const = 0;

    /// Empty for a chest that does not exist.
    virtual Reward GetFirstChestReward(int chestNumber) const = 0;
    virtual Reward GetSecondChestReward(int chestNumber) const = 0;

    virtual void UseAds() = 0;
    virtual void Collect(int chestNumber) = 0;
    /// Counts one pick.
    virtual void SaveUsed() = 0;

    virtual void UseCollectAllAds() = 0;
    /// Pays every chest but the picked one.
    virtual void CollectAll(int firstChestNumber) = 0;
};

} // namespace Features::BoosterAds
