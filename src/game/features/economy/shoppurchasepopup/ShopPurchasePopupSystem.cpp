/*
 * Opens the purchase popup on its own layer through the popup manager; the waiting method builds
 * on the plain one. If no popup comes back, the wait is skipped and the task just ends.
 */
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupSystem.h"

#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupConstants.h"

namespace Features::ShopPurchasePopup {

using namespace Kestrel::Platform::PopupManager;
using namespace ShopPurchasePopupConstants;

Task<> ShopPurchasePopupSystem::ShowAndWaitPopup(bool hasRewardAnimation)
{
    // Every later state means that it is closing or has failed.
    if (const PopupPtr popup = ShowPopup(hasRewardAnimation))
        co_await Wait::Until([popup] { return popup->CurrentState() >= PopupState::ViewShown; });
}

PopupPtr ShopPurchasePopupSystem::ShowPopup(bool hasRewardAnimation)
{
    // The view reads this flag to decide whether collecting plays the reward animation.
    return m_Popups.ShowPopup(
        ResourceKey, ShowParams::Silent(ShopPurchaseLayer, {{HasRewardAnimationParamsKey, hasRewardAnimation}}));
}

} // namespace Features::ShopPurchasePopup
