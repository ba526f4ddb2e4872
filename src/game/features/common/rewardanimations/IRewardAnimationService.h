#pragma once

#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::RewardAnimations {

/// Rewards are collected before they fly. This notes what is under way, so that counters hold it back until it lands.
class IRewardAnimationService {
public:
    /// What `GetAmountDifference` answers when nothing is noted.
    static constexpr std::int64_t DefaultValue = -1;

    virtual ~IRewardAnimationService() = default;

    /// Nothing is held back any more.
    Event<> OnAmountsReset;
    Event<> OnHeldBack;

    /// Set it before collecting rewards that will fly.
    virtual bool HasAnimation() const = 0;
    virtual void SetHasAnimation(bool hasAnimation) = 0;

    virtual void Init() = 0;
    /// The amount without what is still flying.
    virtual std::int64_t GetAmountDifference(const std::string& type, std::int64_t amount) const = 0;
    /// Notes a reward that has been collected already.
    virtual void HoldBack(const Reward& reward) = 0;
    virtual void ResetAmountsAndAnimation() = 0;
};

} // namespace Features::RewardAnimations
