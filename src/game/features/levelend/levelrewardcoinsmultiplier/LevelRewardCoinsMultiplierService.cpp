/*
 * Totals the coins paid by level and chest rewards, and turns a multiplier reward into a second
 * payment based on that total. OnRewardsCollected() adds to the total, ApplyMult() spends it and a
 * map load clears it. Init() connects all three and must run first.
 */
#include "game/features/levelend/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierService.h"

#include "engine/core/Amounts.h"
#include "game/features/economy/currencycoins/CurrencyCoinsConstants.h"
#include "game/features/levelend/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierConstants.h"
#include "game/features/levelend/levelrewards/LevelRewardsConstants.h"

namespace Features::LevelRewardCoinsMultiplier {

using CurrencyCoins::CurrencyCoinsConstants::CurrencyCoinsName;

void LevelRewardCoinsMultiplierService::Init()
{
    RegisterReward();
    m_Rewards.OnRewardsCollected.Subscribe(this, &LevelRewardCoinsMultiplierService::OnRewardsCollected);
    // Coins that were never multiplied do not carry over to the next board.
    m_Board.OnMapLoaded.Subscribe(this, [this] { m_TotalCoins = 0; });
}

void LevelRewardCoinsMultiplierService::RegisterReward()
{
    m_Rewards.AddRewardCollector(LevelRewardCoinsMultiplierConstants::CurrencyName, *this);
}

void LevelRewardCoinsMultiplierService::OnRewardsCollected(
    const std::string& reason, const RewardsCollectionResult& result, const Json&)
{
    if (reason != LevelRewards::LevelRewardsConstants::LevelRewardsReason && reason != "GoldDominoesChest_reward")
        return;
    // Find() yields a single entry, so a result with several coin entries adds just one of them.
    if (const auto coins = result.CollectedRewards.Find(CurrencyCoinsName))
        m_TotalCoins = Engine::Amounts::Add(m_TotalCoins, coins->Amount);
}

void LevelRewardCoinsMultiplierService::Collect(
    const std::string& reason, const RewardCollectableInfo& info, const Json& extraParams)
{
    ApplyMult(reason, info.Reward->Amount, extraParams);
}

void LevelRewardCoinsMultiplierService::ApplyMult(const std::string&, std::int64_t factor, const Json& extraParams)
{
    // The total is emptied before paying, so a second multiplier finds 0 and pays nothing. The
    // counted coins were credited already, so only the difference is paid: factor 3 on 120 gives
    // 360 - 120 = 240.
    if (const auto paid = std::exchange(m_TotalCoins, 0))
        m_Rewards.Collect(LevelRewardCoinsMultiplierConstants::RewardReason,
            {{CurrencyCoinsName, Engine::Amounts::Subtract(Engine::Amounts::Multiply(factor, paid), paid)}},
            extraParams);
}

} // namespace Features::LevelRewardCoinsMultiplier
