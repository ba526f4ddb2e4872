/*
 * Holds back rewards in flight on top of two services: the rewards service, whose rewards it sees
 * through a pre-processor, and the reinitialization service, which it joins as a participant. Init
 * makes both links, so it has to run before rewards are collected for a flight.
 */
#pragma once

#include "game/features/common/rewardanimations/IRewardAnimationService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::RewardAnimations {

class RewardAnimationService final : public IRewardAnimationService,
                                     public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                                     public Owner {
public:
    RewardAnimationService(
        IRewardsService& rewards, Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Rewards(rewards), m_Reinitialization(reinitialization)
    {
    }

    bool HasAnimation() const override { return m_HasAnimation; }
    void SetHasAnimation(bool hasAnimation) override { m_HasAnimation = hasAnimation; }

    void Init() override;
    std::int64_t GetAmountDifference(const std::string& type, std::int64_t amount) const override;
    void HoldBack(const Reward& reward) override;
    void ResetAmountsAndAnimation() override;

    Task<> Reinitialize(ReinitializationProgress) override;

private:
    // Both services are held by reference and must outlive this one.
    IRewardsService& m_Rewards;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    // Gates only the automatic noting of rewards; switching it off leaves the amounts already
    // noted in place.
    bool m_HasAnimation = false;
    // A missing type means that nothing of it is held back.
    OrderedMap<std::string, std::int64_t> m_CurrentAnimationRewardsAmount;
};

} // namespace Features::RewardAnimations
