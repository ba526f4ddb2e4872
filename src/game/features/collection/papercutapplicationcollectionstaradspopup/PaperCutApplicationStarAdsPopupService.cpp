/*
 * Works out how many points the player lacks for the first unfinished zone, decides by chance
 * whether to offer them, and grants them. Offering and collecting both go through GetReward, so
 * each uses the state of its own moment.
 */
#include "game/features/collection/papercutapplicationcollectionstaradspopup/PaperCutApplicationStarAdsPopupService.h"

#include "engine/core/Random.h"

namespace Features::PaperCutApplicationCollectionStarAdsPopup {

std::optional<RewardsList> PaperCutApplicationStarAdsPopupService::GetReward() const
{
    const auto reward = Settings().ApplicationPointsReward;
    const auto snapshot = m_Collection.GetCurrentPaperApplicationStateInfo();
    if (!reward) {
        m_Logger.Error("Cannot find reward for {0}", snapshot.Name);
        return std::nullopt;
    }
    if (snapshot.AppliqueCompleted()) {
        m_Logger.Error("Cannot give extra application points for {0}, its already completed", snapshot.Name);
        return std::nullopt;
    }
    for (const std::string& zone : snapshot.PiecesNames) {
        // Zones at or past their target are passed over: 3 of 3 is skipped, 2 of 3 is taken.
        if (snapshot.ProgressCurrent.GetOr(zone) >= snapshot.ProgressTarget.GetOr(zone))
            continue;
        // With prices 10, 20, 35 and 12 points owned, 23 are missing. An empty list counts as a
        // price of 1.
        const auto& prices = snapshot.UpgradePrice.GetOr(zone);
        // Counted from the zone's last price, whichever step is next.
        const std::int64_t missing = (prices.empty() ? 1 : prices.back()) - m_User.ApplicationPointsAmount();
        // Ends the whole search; later zones are not tried.
        if (missing <= 0) {
            m_Logger.Information(
                "Cannot give extra application points for {0}, user have enough points", snapshot.Name);
            return std::nullopt;
        }
        RewardsList rewards;
        rewards.Add({.Type = reward->Type, .Amount = missing});
        return rewards;
    }
    return std::nullopt;
}

bool PaperCutApplicationStarAdsPopupService::CanOfferExtraPoints() const
{
    const auto settings = Settings();
    // The roll comes before GetReward, so a failed one logs nothing. With a chance of 0.3, a draw
    // of 0.29 passes and 0.3 fails. Each call rolls again.
    if (settings.PopupDuration <= 0 || Random::Shared().NextDouble() >= settings.ChanceToAppear)
        return false;
    const auto rewards = GetReward();
    return rewards && !rewards->empty();
}

void PaperCutApplicationStarAdsPopupService::CollectReward()
{
    // The amount is computed afresh: if 23 were missing at the offer and 10 were earned since, 13
    // are granted.
    if (const auto rewards = GetReward(); rewards && !rewards->empty())
        m_Rewards.Collect(PaperCutApplicationStarAdsPopupConstants::RewardReason, *rewards);
}

} // namespace Features::PaperCutApplicationCollectionStarAdsPopup
