/*
 * Holds a queued purchase back until one restoration is allowed and no popup is open. Its payment
 * rewards are then turned into game rewards, passed through the modifiers, collected and
 * announced. The waiting flag and the index tell the caller that gives permission when an entry is
 * waiting and when its wait has ended.
 */
#include "game/features/economy/gamepaymentrewardsrestoration/GamePaymentRewardsRestorationService.h"

#include "kestrel/template/payments/PaymentRewardsExtension.h"

namespace Features::GamePaymentRewardsRestoration {

using namespace GamePaymentsRestoredRewardsConstants;

GamePaymentRewardsRestorationService::GamePaymentRewardsRestorationService(Logger logger,
    RewardsRestoration::IPaymentRewardsRestorationService& restorationService, IRewardsService& rewardsService,
    Kestrel::Platform::PopupManager::IPopupManager& popupManager,
    Kestrel::Template::Configs::IConfigService& configService)
    : m_Logger(std::move(logger)),
      m_RestorationService(restorationService),
      m_RewardsService(rewardsService),
      m_PopupManager(popupManager),
      m_ConfigService(configService)
{
}

std::optional<AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig> GamePaymentRewardsRestorationService::
    GetAutomaticDisplayConfig() const
{
    // A missing value gives a default record with empty AutoOpenSettings, which the display system
    // takes as a refusal.
    return m_ConfigService.GetDataOrDefault<GamePaymentRewardsRestorationRemoteConfig>(RestorePaymentsRemoteConfigKey)
        .AutoOpenSettings;
}

void GamePaymentRewardsRestorationService::AddModifier(IGamePaymentRewardsRestorationModifier& modifier)
{
    m_RestorationModifiers.push_back(&modifier);
}

Task<> GamePaymentRewardsRestorationService::WaitUntilRestorationAvailable()
{
    // Must be set before the wait, since ShowRewards gives permission only while it is true.
    m_WaitingForRestoration = true;
    // Permission given while a popup is open is kept until the popup closes.
    co_await Wait::Until([this] { return m_AllowOneRestoration && !m_PopupManager.HasPopups(); });
    // Uses up the permission, so the next entry needs its own.
    m_AllowOneRestoration = false;
    m_WaitingForRestoration = false;
    ++m_IndexOfWaitingOperation;
}

void GamePaymentRewardsRestorationService::RestoreRewards(
    const std::string& paymentPlace, const Kestrel::Platform::Payments::PaymentRewardsList& paymentRewards)
{
    // An empty entry ends here without an event, so no popup opens for it.
    if (paymentRewards.empty())
        return;
    try {
        RewardsList rewards = Kestrel::Template::Features::Payments::ToRewardService(paymentRewards);
        for (IGamePaymentRewardsRestorationModifier* modifier : m_RestorationModifiers)
            rewards = modifier->ModifyRewards(std::move(rewards));

        m_RewardsService.Collect(paymentPlace, rewards, Json::Object({{RestoredRewardsTrackerReasonName, true}}));
        // Reached only if Collect did not throw; carries the modified rewards, not the paid ones.
        OnRestorationSuccess.SafeInvoke(paymentPlace, rewards);
    } catch (const std::exception& error) {
        m_Logger.Warning("Exception while restoring rewards: {0}", error.what());
    }
}

} // namespace Features::GamePaymentRewardsRestoration
