/*
 * Declares the gift service and the remote config that it reads. The config pairs groups of levels
 * with rewards and adds conditions for the whole feature. The save model remembers how far gifts
 * have been given, so the config can be read afresh on each call.
 */
#pragma once

#include "game/features/boosters/boostergift/BoosterGiftUserModel.h"
#include "game/features/common/rewardanimations/IRewardAnimationService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::BoosterGift {

// One gift shared by several levels. With levels 5 and 10 listed, the same rewards are given at
// both, once each.
struct LevelsWithRewards {
    std::vector<int> Levels;
    RewardsList Rewards;

    RECORD(Levels, Rewards)
};

// A default-built config has no entries, so no level has a gift.
struct BoosterGiftRemoteConfig {
    int ConfigVersion = 0;
    /// Unlike most such lists, all of these must hold.
    std::vector<std::string> AvailabilityConditions;
    // The type is qualified because the member has the same name, which would otherwise clash with
    // it inside the struct.
    std::vector<BoosterGift::LevelsWithRewards> LevelsWithRewards;

    RECORD(ConfigVersion, AvailabilityConditions, LevelsWithRewards)
};

// The system depends on this interface alone, and learns of a payment through the rewards
// service's event rather than a return value.
class IBoosterGiftService {
public:
    virtual ~IBoosterGiftService() = default;

    /// Gives the gift of the player's level, if it has one and no level as high has given its own.
    virtual void CollectLevelReward() = 0;
};

class BoosterGiftService final : public IBoosterGiftService {
public:
    // Keeps references, so the six objects must outlive the service.
    BoosterGiftService(BoosterGiftUserModel& model, Kestrel::Template::Configs::IConfigService& config,
        Kestrel::Template::Conditions::IConditionsService& conditions, UserProgress::IUserProgressService& progress,
        IRewardsService& rewards, RewardAnimations::IRewardAnimationService& animations)
        : m_Model(model),
          m_Config(config),
          m_Conditions(conditions),
          m_Progress(progress),
          m_Rewards(rewards),
          m_Animations(animations)
    {
    }

    void CollectLevelReward() override;

private:
    // Starts at -1, so that a gift for level 0 would also pass the check for a higher level.
    BoosterGiftUserModel& m_Model;
    Kestrel::Template::Configs::IConfigService& m_Config;
    Kestrel::Template::Conditions::IConditionsService& m_Conditions;
    UserProgress::IUserProgressService& m_Progress;
    IRewardsService& m_Rewards;
    // Told before a payment that an animation is coming; the popup reports its end.
    RewardAnimations::IRewardAnimationService& m_Animations;
};

} // namespace Features::BoosterGift
