/*
 * Offers the countdown sub-popup up to and including the opening level, and refuses adverts at
 * three places on that level alone.
 */
#include "game/features/leagues/LeaguesWinPopupSystem.h"

#include "game/features/leagues/LeaguesConstants.h"

namespace Features::Leagues {

using namespace MahjongGameWinPopup;

MahjongGameWinPopupSubPopupParticipantModel LeaguesWinPopupSystem::GetAssetNameAndPriority(
    MahjongGameWinPopupSubPopupsTypes type)
{
    // With a minimum of 11, levels 10 and 11 get the path and level 12 gets an empty model.
    if (type == MahjongGameWinPopupSubPopupsTypes::PreLeagues && m_Progress.GetLevel() <= m_Leagues.MinLevel())
        return {LeaguesWinPopupConstants::View::PreLeagueSubPopupPath, 0};
    return {};
}

MahjongGameWinPopupAdvertisingPlaces LeaguesWinPopupSystem::Places() const
{
    using enum MahjongGameWinPopupAdvertisingPlaces;
    return GoToLobby | GoToNextLevel | BeforeSubPopupHided;
}

bool LeaguesWinPopupSystem::TryPass(MahjongGameWinPopupAdvertisingPlaces place)
{
    // A place outside Places() passes at every level.
    return !Overlap(Places(), place) || m_Progress.GetLevel() != m_Leagues.MinLevel();
}

} // namespace Features::Leagues
