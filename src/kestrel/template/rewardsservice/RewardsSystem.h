/*
 * Declares the system that turns rewards into views, with one table of resource keys for each
 * resource type. Fill the tables before requesting a view, since a look-up that finds no key gives
 * no view.
 */
#pragma once

#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Kestrel::Template::Features::RewardsService {

class RewardsSystem final : public IRewardsSystem, public Owner {
public:
    // The first use of a type creates its empty table.
    RewardsSystemResources& operator[](RewardSystemResourceType key) override { return m_RewardsSystemResources[key]; }

    Task<Ref<IRewardItemViewContainer>> CreateAndFillContainer(
        std::string rewardName, SceneObject parent, std::string variantName = {}) override;
    Task<Ref<IRewardItemViewContainer>> CreateAndFillContainerByKeys(
        std::string containerResourcesPath, std::string currencyResourcePath, SceneObject parent) override;
    Task<Ref<IRewardItemViewContainer>> CreateView(
        Reward reward, SceneObject parent, std::string variantName = {}) override;

private:
    std::map<RewardSystemResourceType, RewardsSystemResources> m_RewardsSystemResources;
};

} // namespace Kestrel::Template::Features::RewardsService
