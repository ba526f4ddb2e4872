/*
 * Presents pending sets one after another when the automatic display gives this participant its
 * turn. For each set, Display collects it, shows the purchase popup, fires the signal carrying the
 * rewards and waits until no popup is open. Collecting comes first, so the popup presents rewards
 * that are already granted.
 */
#include "game/features/economy/emergencyrewards/EmergencyRewardsSystem.h"

#include "game/features/economy/emergencyrewards/EmergencyRewardsConstants.h"
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupSignals.h"

namespace Features::EmergencyRewards {

std::string EmergencyRewardsSystem::LiveOpsId() const
{
    return EmergencyRewardsConstants::EmergencyRewardFeatureName;
}

int EmergencyRewardsSystem::DisplayPriority() const
{
    const auto settings = m_Service.GetAutomaticDisplayConfig();
    // Without settings this is the largest int, and CanBeDisplayed refuses anyway.
    return settings ? settings->Priority : std::numeric_limits<int>::max();
}

bool EmergencyRewardsSystem::CanBeDisplayed(const std::string& displayPlace) const
{
    const auto settings = m_Service.GetAutomaticDisplayConfig();
    return m_Service.HasPendingRewards() && settings && settings->HasPlace(displayPlace);
}

Task<AutomaticDisplay::LiveOpsAutomaticDisplayResult> EmergencyRewardsSystem::Display(std::string)
{
    // Bounds one turn: with 120 sets waiting, 100 are shown and 20 stay pending.
    constexpr int MaxSetsInOneDisplay = 100;

    int shown = 0;
    for (; shown < MaxSetsInOneDisplay && m_Service.HasPendingRewards(); ++shown) {
        m_Animations.SetHasAnimation(true);
        // A popup that fails or is closed from outside flies nothing, and the counters would hold the set back.
        const ScopeGuard release([this] { m_Animations.ResetAmountsAndAnimation(); });
        const auto rewards = m_Service.CollectNextRewards();
        // The pending flag outlasts the final set, so two sets lead to a third pass that ends here
        // with shown still at 2.
        if (!rewards)
            break;
        co_await m_PurchasePopup.ShowAndWaitPopup(true);
        m_SignalBus.Fire(ShopPurchasePopup::ShopPurchasePopupSignals::PurchaseSuccessSignal{*rewards, false});
        co_await Wait::While([this] { return m_Popups.HasPopups(); });
    }
    co_return AutomaticDisplay::LiveOpsAutomaticDisplayResult{.LiveOpsId = LiveOpsId(), .Displayed = shown > 0};
}

} // namespace Features::EmergencyRewards
