/*
 * Makes the booster's icon known to the rewards system. Init does the registering, so it must run
 * before anyone looks the icon up.
 */
#pragma once

#include "game/features/boosters/boosterads/BoosterAdsConstants.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::BoosterAds {

class IBoosterAdsSystem {
public:
    virtual ~IBoosterAdsSystem() = default;

    virtual void Init() = 0;
};

/// Registers the icon by which other features show the chests.
class BoosterAdsSystem final : public IBoosterAdsSystem {
public:
    explicit BoosterAdsSystem(IRewardsSystem& rewards) : m_Rewards(rewards) {}

    void Init() override
    {
        using namespace BoosterAdsConstants;
        // Filed under the booster's name, which is the key others have to ask for.
        m_Rewards[RewardSystemResourceType::Icon].RegisterResource(BoosterName, BoosterAdsIcon);
    }

private:
    IRewardsSystem& m_Rewards;
};

} // namespace Features::BoosterAds
