/*
 * Sums up, by reward type, what has been collected but has not landed, so that counters can show
 * the lower amount. The sums grow through a reward pre-processor while the animation flag is set,
 * or through HoldBack whatever the flag says, and ResetAmountsAndAnimation drops them all.
 */
#include "game/features/common/rewardanimations/RewardAnimationService.h"

#include "engine/core/Amounts.h"

namespace Features::RewardAnimations {

void RewardAnimationService::Init()
{
    m_Rewards.AddRewardPreProcessor(this, [this](const std::string&, const Reward& reward) {
        if (m_HasAnimation)
            m_CurrentAnimationRewardsAmount[reward.Type] =
                Engine::Amounts::Add(m_CurrentAnimationRewardsAmount[reward.Type], reward.Amount);
    });
    m_Reinitialization.AddParticipant(*this);
}

std::int64_t RewardAnimationService::GetAmountDifference(const std::string& type, std::int64_t amount) const
{
    const auto noted = m_CurrentAnimationRewardsAmount.GetOr(type, DefaultValue);
    // With 50 noted, an amount of 150 gives 100. With nothing noted the answer is -1 and not the
    // amount itself, so callers have to test for it.
    return noted == DefaultValue ? DefaultValue : amount - noted;
}

void RewardAnimationService::HoldBack(const Reward& reward)
{
    m_CurrentAnimationRewardsAmount[reward.Type] =
        Engine::Amounts::Add(m_CurrentAnimationRewardsAmount[reward.Type], reward.Amount);
    OnHeldBack.SafeInvoke();
}

void RewardAnimationService::ResetAmountsAndAnimation()
{
    m_HasAnimation = false;
    m_CurrentAnimationRewardsAmount.clear();
    // Raised after the clearing, so a listener that asks GetAmountDifference now gets
    // DefaultValue.
    OnAmountsReset.SafeInvoke();
}

Task<> RewardAnimationService::Reinitialize(ReinitializationProgress)
{
    m_HasAnimation = false;
    return {};
}

} // namespace Features::RewardAnimations
