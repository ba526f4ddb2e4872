#pragma once

#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::LevelRewards {

class ILevelRewardService {
public:
    virtual ~ILevelRewardService() = default;
};

/// Pays each won level. The win popup waits for this collection, so it is made even when there is nothing to pay.
class LevelRewardService final : public ILevelRewardService, public Owner {
public:
    LevelRewardService(Kestrel::Template::Configs::IConfigService& config, Levels::ILevelsService& levels,
        IRewardsService& rewards, UserProgress::IUserProgressService& progress, Logger logger);

private:
    void CollectReward(const Levels::LevelServiceLoadMapsResult& level);
    std::vector<RewardWeightConfig> FindRewards(int level, int difficulty) const;

    Kestrel::Template::Configs::IConfigService& m_Config;
    IRewardsService& m_Rewards;
    UserProgress::IUserProgressService& m_Progress;
    Logger m_Logger;
};

} // namespace Features::LevelRewards
