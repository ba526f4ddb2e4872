/*
 * Shows restored purchases one after another once the automatic display picks this feature.
 * Display releases one entry, waits for the service's index to rise, then waits until the popup
 * opened by OnRestorationSuccess is closed, and repeats while another entry is waiting. The two
 * coroutines meet in m_IsShowingPopup, which the event handler sets and ShowRewards polls.
 */
#include "game/features/economy/gamepaymentrewardsrestoration/GamePaymentsRestoredRewardsSystem.h"

#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupSignals.h"

namespace Features::GamePaymentRewardsRestoration {
namespace {

// Bounds one display: with 101 entries queued, 100 are released and the last keeps waiting for a
// later display.
constexpr int MaximumEntriesPerDisplay = 100;

} // namespace

GamePaymentsRestoredRewardsSystem::GamePaymentsRestoredRewardsSystem(SignalBus& signalBus,
    ShopPurchasePopup::IShopPurchasePopupSystem& shopPurchasePopupSystem,
    IGamePaymentRewardsRestorationService& gameRestorationService,
    Kestrel::Platform::PopupManager::IPopupManager& popupManager,
    RewardAnimations::IRewardAnimationService& rewardAnimationService,
    AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& automaticDisplaySystem)
    : m_SignalBus(signalBus),
      m_ShopPurchasePopupSystem(shopPurchasePopupSystem),
      m_GameRestorationService(gameRestorationService),
      m_PopupManager(popupManager),
      m_RewardAnimationService(rewardAnimationService),
      m_LiveOpsAutomaticDisplaySystem(automaticDisplaySystem)
{
}

void GamePaymentsRestoredRewardsSystem::Init()
{
    m_GameRestorationService.OnRestorationSuccess.Subscribe(
        this, &GamePaymentsRestoredRewardsSystem::OnRestorationSuccess);
    m_LiveOpsAutomaticDisplaySystem.RegisterParticipant(*this);
}

int GamePaymentsRestoredRewardsSystem::DisplayPriority() const
{
    const auto config = m_GameRestorationService.GetAutomaticDisplayConfig();
    // Without a config the largest int is returned, and CanBeDisplayed refuses anyway.
    return config ? config->Priority : std::numeric_limits<int>::max();
}

bool GamePaymentsRestoredRewardsSystem::CanBeDisplayed(const std::string& displayPlace) const
{
    if (!m_GameRestorationService.WaitingForRestoration())
        return false;
    const auto config = m_GameRestorationService.GetAutomaticDisplayConfig();
    return config && config->HasPlace(displayPlace);
}

Task<AutomaticDisplay::LiveOpsAutomaticDisplayResult> GamePaymentsRestoredRewardsSystem::Display(std::string)
{
    const bool displayed = co_await ShowRewards();
    co_return AutomaticDisplay::LiveOpsAutomaticDisplayResult{LiveOpsId(), displayed};
}

Task<bool> GamePaymentsRestoredRewardsSystem::ShowRewards()
{
    int shown = 0;
    while (m_GameRestorationService.WaitingForRestoration() && shown < MaximumEntriesPerDisplay) {
        m_RewardAnimationService.SetHasAnimation(true);
        // Read before permission is given; an index read after the rise would make the wait below
        // last until a further entry was released.
        const int index = m_GameRestorationService.IndexOfWaitingOperation();
        m_GameRestorationService.AllowOneRestoration();
        // The entry is granted and its popup asked for in the same step as the index rises.
        co_await Wait::Until([this, index] { return m_GameRestorationService.IndexOfWaitingOperation() != index; });
        // An entry without rewards raises no event, so the flag is still false and the loop goes
        // straight on; the entry counts toward the limit all the same.
        co_await Wait::While([this] { return m_IsShowingPopup; });
        ++shown;
    }
    m_RewardAnimationService.SetHasAnimation(false);
    co_return shown > 0;
}

Task<> GamePaymentsRestoredRewardsSystem::OnRestorationSuccess(std::string, RewardsList rewards)
{
    m_IsShowingPopup = true;
    // Clears the flag on each way out, an exception included; left set, it would hold ShowRewards
    // forever.
    ScopeGuard closed([this] { m_IsShowingPopup = false; });
    co_await m_ShopPurchasePopupSystem.ShowAndWaitPopup(true);
    m_SignalBus.Fire(ShopPurchasePopup::ShopPurchasePopupSignals::PurchaseSuccessSignal{rewards, true});
    // Keeps the flag set until no popup at all is open, not just the purchase popup.
    co_await Wait::While([this] { return m_PopupManager.HasPopups(); });
}

} // namespace Features::GamePaymentRewardsRestoration
