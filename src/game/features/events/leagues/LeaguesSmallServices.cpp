/*
 * Runs two helpers beside the league service. One notes the attempt number at level starts and
 * wins and uses it to multiply the league points of a level's reward. The other takes the player's
 * rank as a reference, compares it once with the rank after the bots' next gain, and keeps a
 * warning if the drop is large enough. Its subscriptions cancel themselves once used, so another
 * comparison needs Init again, not just Reset.
 */
#include "game/features/events/leagues/LeaguesSmallServices.h"

#include "game/features/events/leagues/LeaguesConstants.h"
#include "game/features/levelend/levelrewards/LevelRewardsConstants.h"

namespace Features::Leagues {

void LeaguesFirstTryService::Init()
{
    // Copied at the win, so the multiplier rests on this value even if the progress service's
    // number changes before the reward is processed.
    m_Levels.OnWinLevel.Subscribe(this, [this] { m_Attempt = m_Progress.GetAttempt(); });
    m_Levels.OnLevelStarted.Subscribe(this, [this] { m_Attempt = m_Progress.GetAttempt(); });
    // With a multiplier of 2.5, 10 league points become 20. Other reasons and reward types pass
    // unchanged.
    m_Rewards.AddRewardPreProcessor(this, [this](const std::string& reason, Reward& reward) {
        if (reason == LevelRewards::LevelRewardsConstants::LevelRewardsReason
            && reward.Type == LeaguesConstants::Rewards::LeaguesPointsName)
            // Only the multiplier's whole part counts.
            reward.Amount = Amounts::Multiply(reward.Amount, Amounts::Truncate(GetCurrentMultiplier()));
    });
    m_Reinitialization.AddParticipant(*this);
}

float LeaguesFirstTryService::GetCurrentMultiplier() const
{
    if (m_Attempt >= 1)
        return 1;
    const auto settings = m_Configs.GeneralSettings();
    // The minimum level is inclusive: with 10, level 9 gives 1 and level 10 gives the multiplier.
    if (!settings || m_Progress.GetLevel() < settings->FirstAttemptMinLevel)
        return 1;
    return settings->FirstAttemptMultiplier;
}

LeaguesRankLossWarningService::RankData LeaguesRankLossWarningService::Current()
{
    const auto ranking = m_Leagues.GetSortedAndZonedParticipants(0);
    const auto isPlayer = [](const LeaguesParticipantReadonlyData& participant) { return participant.IsPlayer(); };
    // Demotion is tested before promotion, and a negative position is raised to 0.
    return {.LeagueNumber = m_Leagues.GetLeagueNumber(),
        .Position = std::max(ranking.PlayerPosition(), 0),
        .Type = std::ranges::any_of(ranking.SortedDemotionParticipants, isPlayer) ? RankType::Demotion
            : std::ranges::any_of(ranking.SortedPromotionParticipants, isPlayer)  ? RankType::Promotion
                                                                                  : RankType::Default};
}

void LeaguesRankLossWarningService::Init()
{
    m_BotsSubscription = m_Bots.BotsAcquiredPoints.Subscribe(this, [this] { OnBotsGained(); });
    m_CurrencySubscription =
        m_Leagues.OnLeagueCurrencyChanged.Subscribe(this, [this](const LeaguesCurrencyChangeData& change) {
            if (change.CurrencyType != LeaguesConstants::Rewards::LeaguesPointsName)
                return;
            m_Warning.reset();
            m_CurrencySubscription.Cancel();
        });
    m_NewLeagueSubscription = m_Leagues.OnNewLeagueStarted.Subscribe(this, [this] {
        m_BotsSubscription.Cancel();
        m_CurrencySubscription.Cancel();
        m_NewLeagueSubscription.Cancel();
        m_Warning.reset();
    });
    // Later gains are measured against this rank until Reset or Init takes a new one.
    m_Reference = Current();
}

void LeaguesRankLossWarningService::OnBotsGained()
{
    // Cancelled before the checks, so the first gain uses up the comparison even when it raises no
    // warning.
    m_BotsSubscription.Cancel();
    const auto current = Current();
    const auto settings = m_Configs.GeneralSettings();
    if (!IsRankLossAvailable() || current.LeagueNumber != m_Reference.LeagueNumber || !settings
        || !settings->RankLossPopupSettings)
        return;
    // Positions grow downwards: from 3 to 7 is a drop of 4, which a minimum of 3 lets through. A
    // climb gives a negative number.
    const int drop = current.Position - m_Reference.Position;
    if (drop < settings->RankLossPopupSettings->MinDroppedPlacesToShow)
        return;
    // Leaving promotion is tested first, so a fall from promotion straight into demotion counts as
    // OutPromotion.
    m_Warning = LeaguesRankLossWarningData{.DroppedByPlaces = drop,
        .LossType = m_Reference.Type == RankType::Promotion && current.Type != RankType::Promotion
            ? RankLossType::OutPromotion
            : current.Type == RankType::Demotion && m_Reference.Type != RankType::Demotion ? RankLossType::EnterDemotion
                                                                                           : RankLossType::Default};
}

} // namespace Features::Leagues
