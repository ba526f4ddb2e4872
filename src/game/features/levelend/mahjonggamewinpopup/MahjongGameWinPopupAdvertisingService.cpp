/*
 * Maps moments of the win popup to advertising places, with the bound conditions asked first. Init
 * sorts the conditions by moment; until it has run, none is asked and every moment passes. It must
 * run once only, as a second run would list each condition twice. A moment that passes goes on to
 * ShowPlace, which still checks availability.
 */
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupAdvertisingService.h"

#include "game/features/economy/advertising/AdvertisingConstants.h"

namespace Features::MahjongGameWinPopup {

namespace MahjongGameWinPopupAdvertisingConstants::Places {
inline constexpr auto RoundCompleteBeforeWin = Advertising::AdvertisingConstants::Places::BeforeWin;
// Shared by both sub-popup moments, just as AfterWin is shared by the lobby and next-level
// moments.
inline constexpr auto RoundCompleteAfterReward = Advertising::AdvertisingConstants::Places::AfterReward;
inline constexpr auto RoundCompleteAfterWin = Advertising::AdvertisingConstants::Places::AfterWin;
} // namespace MahjongGameWinPopupAdvertisingConstants::Places

namespace Places = MahjongGameWinPopupAdvertisingConstants::Places;
using Moment = MahjongGameWinPopupAdvertisingPlaces;

void MahjongGameWinPopupAdvertisingService::Init()
{
    for (auto* condition : m_Conditions) {
        const Moment covered = condition->Places();
        for (const Moment place : EnumValues<Moment>()) {
            // A condition can land under several moments: Places of 6 overlaps GoToLobby (2) and
            // GoToNextLevel (4), but not EmotionEnded (1). None is 0 and overlaps nothing.
            if (Overlap(covered, place))
                m_ConditionsByPlace[place].push_back(condition);
        }
    }
}

void MahjongGameWinPopupAdvertisingService::EmotionEnded()
{
    if (TryPassConditions(Moment::EmotionEnded))
        ShowPlace(Places::RoundCompleteBeforeWin);
}

void MahjongGameWinPopupAdvertisingService::GoToLobby()
{
    if (TryPassConditions(Moment::GoToLobby))
        ShowPlace(Places::RoundCompleteAfterWin);
}

void MahjongGameWinPopupAdvertisingService::GoToNextLevel()
{
    if (TryPassConditions(Moment::GoToNextLevel))
        ShowPlace(Places::RoundCompleteAfterWin);
}

void MahjongGameWinPopupAdvertisingService::AfterAllSubPopupActionEnded(MahjongGameWinPopupSubPopupsTypes subPopupType)
{
    // The conditions come first: they hear of every sub-popup.
    if (TryPassConditions(Moment::AfterAllSubPopupActionEnded)
        && subPopupType == MahjongGameWinPopupSubPopupsTypes::LeagueProgress)
        ShowPlace(Places::RoundCompleteAfterReward);
}

void MahjongGameWinPopupAdvertisingService::BeforeSubPopupIsHidden(MahjongGameWinPopupSubPopupsTypes subPopupType)
{
    // Here too the conditions are asked before the type is compared, so they are consulted
    // whichever sub-popup is hidden.
    if (TryPassConditions(Moment::BeforeSubPopupHided) && subPopupType == MahjongGameWinPopupSubPopupsTypes::PreLeagues)
        ShowPlace(Places::RoundCompleteAfterReward);
}

bool MahjongGameWinPopupAdvertisingService::TryPassConditions(Moment place) const
{
    // A moment without conditions passes. Otherwise the first refusal settles it, and the
    // conditions behind that one are not asked.
    const auto found = m_ConditionsByPlace.find(place);
    return found == m_ConditionsByPlace.end()
        || std::ranges::all_of(found->second, [place](auto* condition) { return condition->TryPass(place); });
}

void MahjongGameWinPopupAdvertisingService::ShowPlace(const std::string& placeName)
{
    if (m_Advertising.IsPlaceCanBeDisplayed(placeName))
        m_Advertising.ShowPlace(placeName);
}

} // namespace Features::MahjongGameWinPopup
