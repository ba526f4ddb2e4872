/*
 * Declares the service that stands between the payment restoration queue and the rewards service,
 * with the config record it reads. Init makes it the queue's listener. From then on a wait raises
 * the waiting flag, AllowOneRestoration lets that wait finish, and the index rises by one.
 */
#pragma once

#include "game/features/economy/gamepaymentrewardsrestoration/IGamePaymentRewardsRestorationService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/payments/rewardsrestoration/IPaymentRewardsRestorationService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::GamePaymentRewardsRestoration {

namespace RewardsRestoration = Kestrel::Template::Features::Payments::RewardsRestoration;

struct GamePaymentRewardsRestorationRemoteConfig {
    std::optional<AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig> AutoOpenSettings;

    RECORD(AutoOpenSettings)
};

// The listener base is private, so other code cannot call the wait or the grant through this
// class, only through the listener pointer handed over in Init.
class GamePaymentRewardsRestorationService final
    : public IGamePaymentRewardsRestorationService,
      public Owner,
      private RewardsRestoration::IPaymentRewardsRestorationServiceListener {
public:
    GamePaymentRewardsRestorationService(Logger logger,
        RewardsRestoration::IPaymentRewardsRestorationService& restorationService, IRewardsService& rewardsService,
        Kestrel::Platform::PopupManager::IPopupManager& popupManager,
        Kestrel::Template::Configs::IConfigService& configService);

    void Init() override { m_RestorationService.SetListener(this); }
    std::optional<AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig> GetAutomaticDisplayConfig() const override;
    bool WaitingForRestoration() const override { return m_WaitingForRestoration; }
    int IndexOfWaitingOperation() const override { return m_IndexOfWaitingOperation; }
    // A flag, not a count: two calls before a restoration still release one entry.
    void AllowOneRestoration() override { m_AllowOneRestoration = true; }
    void AddModifier(IGamePaymentRewardsRestorationModifier& modifier) override;

private:
    Task<> WaitUntilRestorationAvailable() override;
    void RestoreRewards(const std::string& paymentPlace,
        const Kestrel::Platform::Payments::PaymentRewardsList& paymentRewards) override;

    Logger m_Logger;
    RewardsRestoration::IPaymentRewardsRestorationService& m_RestorationService;
    IRewardsService& m_RewardsService;
    Kestrel::Platform::PopupManager::IPopupManager& m_PopupManager;
    Kestrel::Template::Configs::IConfigService& m_ConfigService;
    // Not owned. A modifier added twice is in the list twice and is applied twice.
    std::vector<IGamePaymentRewardsRestorationModifier*> m_RestorationModifiers;
    bool m_AllowOneRestoration = false;
    bool m_WaitingForRestoration = false;
    // Tells one wait from the next: the waiting flag can drop and rise again between two polls and
    // look unchanged, but the index has then gone from 0 to 1.
    int m_IndexOfWaitingOperation = 0;
};

} // namespace Features::GamePaymentRewardsRestoration
