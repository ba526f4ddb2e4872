/*
 * Decides at certain moments of the win popup whether an advertising place is shown. Init sorts
 * the conditions by the moments they cover; a moment then asks its conditions and, if all agree,
 * passes a place name to ShowPlace. Init must come first, since a moment without conditions
 * passes.
 */
#include "game/features/mahjonggamewinpopup/MahjongGameWinPopupAdvertisingService.h"

#include "game/features/advertising/AdvertisingConstants.h"

namespace Features::MahjongGameWinPopup {

namespace Places = Advertising::AdvertisingConstants::Places;
using Moment = MahjongGameWinPopupAdvertisingPlaces;

// To be called once: a second run would append every condition again.
void MahjongGameWinPopupAdvertisingService::Init()
{
    for (auto* condition : m_Conditions) {
        const Moment covered = condition->Places();
        for (const Moment place : EnumValues<Moment>()) {
            // A condition can cover several moments at once; one covering GoToLobby and
            // GoToNextLevel goes into both lists.
            if (Overlap(covered, place))
                m_ConditionsByPlace[place].push_back(condition);
        }
    }
}

void MahjongGameWinPopupAdvertisingService::EmotionEnded()
{
    if (TryPassConditions(Moment::EmotionEnded))
        ShowPlace(Places::BeforeWin);
}

void MahjongGameWinPopupAdvertisingService::GoToLobby()
{
    if (TryPassConditions(Moment::GoToLobby))
        ShowPlace(Places::AfterWin);
}

void MahjongGameWinPopupAdvertisingService::GoToNextLevel()
{
    if (TryPassConditions(Moment::GoToNextLevel))
        ShowPlace(Places::AfterWin);
}

void MahjongGameWinPopupAdvertisingService::AfterAllSubPopupActionEnded(MahjongGameWinPopupSubPopupsTypes subPopupType)
{
    // The conditions come first: they hear of every sub-popup.
    if (TryPassConditions(Moment::AfterAllSubPopupActionEnded)
        && subPopupType == MahjongGameWinPopupSubPopupsTypes::LeagueProgress)
        ShowPlace(Places::AfterReward);
}

void MahjongGameWinPopupAdvertisingService::BeforeSubPopupIsHidden(MahjongGameWinPopupSubPopupsTypes subPopupType)
{
    // The conditions are asked here for every sub-popup too, though only PreLeagues can show a
    // place.
    if (TryPassConditions(Moment::BeforeSubPopupHided) && subPopupType == MahjongGameWinPopupSubPopupsTypes::PreLeagues)
        ShowPlace(Places::AfterReward);
}

bool MahjongGameWinPopupAdvertisingService::TryPassConditions(Moment place) const
{
    const auto found = m_ConditionsByPlace.find(place);
    // The first refusal ends the search, so the conditions after it in the list aren't asked at
    // this moment.
    return found == m_ConditionsByPlace.end()
        || std::ranges::all_of(found->second, [place](auto* condition) { return condition->TryPass(place); });
}

void MahjongGameWinPopupAdvertisingService::ShowPlace(const std::string& placeName)
{
    // Passing the conditions isn't enough: advertising itself may still turn the place down, and
    // then nothing is shown.
    if (m_Advertising.IsPlaceCanBeDisplayed(placeName))
        m_Advertising.ShowPlace(placeName);
}

} // namespace Features::MahjongGameWinPopup
