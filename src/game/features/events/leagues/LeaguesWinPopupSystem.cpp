/*
 * Answers the win popup's questions from the player's level, the league's state, the waiting
 * results and the first try's multiplier. It keeps no state of its own, so each answer holds for
 * the moment it is asked. The leagues' minimum level is the turning point: up to and including it
 * the countdown shows, above it the progress does, and exactly on it the advertising places named
 * here are refused.
 */
#include "game/features/events/leagues/LeaguesWinPopupSystem.h"

#include "game/features/events/leagues/LeaguesConstants.h"

namespace Features::Leagues {

using namespace MahjongGameWinPopup;

MahjongGameWinPopupSubPopupParticipantModel LeaguesWinPopupSystem::GetAssetNameAndPriority(
    MahjongGameWinPopupSubPopupsTypes type)
{
    using namespace LeaguesWinPopupConstants::View;
    const int level = m_Progress.GetLevel();
    if (type == MahjongGameWinPopupSubPopupsTypes::PreLeagues && level <= m_Leagues.MinLevel())
        return {PreLeagueSubPopupPath, 0};
    if (type == MahjongGameWinPopupSubPopupsTypes::LeaguesResult && m_History.HasIds())
        return {FinishSubPopupPath, 0};
    if (type == MahjongGameWinPopupSubPopupsTypes::LeagueProgress && level > m_Leagues.MinLevel()
        && m_Leagues.Started())
        return {ProgressSubPopupPath, 0};
    // An empty model, with no path, means that the leagues have nothing to show for this type.
    return {};
}

std::string LeaguesWinPopupSystem::GetViewAssetName(MahjongGameWinPopupAdditionalRewardsTypes type)
{
    const bool isShown =
        type == MahjongGameWinPopupAdditionalRewardsTypes::FirstAttempt && m_FirstTry.GetCurrentMultiplier() > 1;
    return isShown ? LeaguesWinPopupConstants::View::FirstTryIconPath : "";
}

OrderedMap<std::string, float> LeaguesWinPopupSystem::GetMultiplier()
{
    return {{LeaguesConstants::Rewards::LeaguesPointsName, m_FirstTry.GetCurrentMultiplier()}};
}

MahjongGameWinPopupAdvertisingPlaces LeaguesWinPopupSystem::Places() const
{
    using enum MahjongGameWinPopupAdvertisingPlaces;
    return GoToLobby | GoToNextLevel | BeforeSubPopupHided;
}

bool LeaguesWinPopupSystem::TryPass(MahjongGameWinPopupAdvertisingPlaces place)
{
    // A place outside Places() passes at any level; the level counts just for the three named
    // there.
    return !Overlap(Places(), place) || m_Progress.GetLevel() != m_Leagues.MinLevel();
}

} // namespace Features::Leagues
