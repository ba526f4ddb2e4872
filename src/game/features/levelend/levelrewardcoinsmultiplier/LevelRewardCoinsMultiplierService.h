#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::LevelRewardCoinsMultiplier {

class ILevelRewardCoinsMultiplierService {
public:
    virtual ~ILevelRewardCoinsMultiplierService() = default;

    virtual void Init() = 0;
};

/// Turns a multiplier reward into extra coins, once, for what the level just won has paid.
class LevelRewardCoinsMultiplierService final : public ILevelRewardCoinsMultiplierService,
                                                public IRewardsServiceSimpleCollector,
                                                public Owner {
public:
    LevelRewardCoinsMultiplierService(IRewardsService& rewards, MahjongGame::IMahjongService& board)
        : m_Rewards(rewards), m_Board(board)
    {
    }

    void Init() override;
    void Collect(const std::string& reason, const RewardCollectableInfo& info, const Json& extraParams) override;

private:
    /// Without overriding a collector that is already there.
    void RegisterReward();
    void ApplyMult(const std::string& reason, std::int64_t factor, const Json& extraParams);
    void OnRewardsCollected(const std::string& reason, const RewardsCollectionResult& result, const Json&);

    IRewardsService& m_Rewards;
    MahjongGame::IMahjongService& m_Board;
    std::int64_t m_TotalCoins = 0;
};

} // namespace Features::LevelRewardCoinsMultiplier
