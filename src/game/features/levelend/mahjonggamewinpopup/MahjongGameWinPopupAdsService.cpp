/*
 * Carries out the rewarded-ad offer: a draw against the configured chance, a weighted pick of the
 * reward, then the ad and the grant. The caller takes the reward from one step to the next, and
 * the same place id serves the availability check, the showing and the grant.
 */
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupAdsService.h"

#include "engine/core/Random.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupConstants.h"

namespace Features::MahjongGameWinPopup {

using namespace MahjongGameWinPopupConstants::RewardedAds;
using Kestrel::Template::Advertising::AsyncAdvertisingShowResult;

bool MahjongGameWinPopupAdsService::IsCanShowAds(int level, int difficulty)
{
    const float chance = m_Configs.GetChanceToShow(level, difficulty);
    // The advertising service is asked only once the draw has passed.
    return Random::Shared().Range(0, 1) <= chance && m_Advertising.IsPlaceCanBeDisplayed(RewardedAdsPlaceId);
}

RewardPtr MahjongGameWinPopupAdsService::GetReward(int level, int difficulty)
{
    const auto chosen = RewardsServiceUtils::SelectWeightedReward(m_Configs.GetRewards(level, difficulty));
    // A copy, because the rewards panel changes amounts in place.
    return chosen && !chosen->Rewards.empty() ? chosen->Rewards.front()->Clone() : nullptr;
}

Task<bool> MahjongGameWinPopupAdsService::ShowRewardedAds(RewardPtr reward)
{
    // The grant waits for the ad's result, and any result but Shown ends here without one.
    if (co_await m_Advertising.ShowPlace(RewardedAdsPlaceId) != AsyncAdvertisingShowResult::Shown)
        co_return false;

    RewardsList rewards;
    rewards.push_back(reward);
    m_Rewards.Collect(RewardedAdsReason, rewards, RewardedAdsPlaceId);
    co_return true;
}

} // namespace Features::MahjongGameWinPopup
