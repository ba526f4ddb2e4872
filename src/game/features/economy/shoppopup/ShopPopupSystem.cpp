/*
 * Opens the shop popup for a game place, and chooses that place from the reason when coins have
 * run out. Both routes go through ShowPopup, so each of them announces the request.
 */
#include "game/features/economy/shoppopup/ShopPopupSystem.h"

#include "game/features/economy/shoppopup/ShopPopupConstants.h"
#include "game/features/progress/lives/LivesConstants.h"

namespace Features::ShopPopup {

using namespace Kestrel::Platform::PopupManager;
using namespace ShopPopupConstants;

PopupPtr ShopPopupSystem::ShowPopup(const std::string& gamePlace, const std::string& parentPopup)
{
    // Raised before the popup manager is called, so listeners hear of the request ahead of the
    // popup.
    ShowPopupDisplayRequested.SafeInvoke(gamePlace);
    return m_Popups.ShowPopup(
        ResourceKey, ShowParams::Silent(PopupLayers::Game, {{GamePlaceParam, gamePlace}}), parentPopup);
}

void ShopPopupSystem::ShowPopupFromNoCoins(const std::string& noCoinsReason, const std::string& parentPopup)
{
    const OrderedMap<std::string, std::string> places{
        {"Revive_used", Places::ContinueNoCoins},
        {Lives::LivesConstants::RefillLivesForCoinsReason, Places::LivesNoCoins},
    };
    // A reason that is not in the map falls back to the booster place, while "Revive_used" opens
    // ContinueNoCoins.
    ShowPopup(places.GetOr(noCoinsReason, Places::BoosterNoCoins), parentPopup);
}

} // namespace Features::ShopPopup
