#pragma once

#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::GamePaymentRewardsRestoration {

namespace AutomaticDisplay = Kestrel::Template::Features::LiveOps::AutomaticDisplay;

namespace GamePaymentsRestoredRewardsConstants {
inline constexpr auto RestorePaymentsRemoteConfigKey = "RestorePurchasePopupConfig";
inline constexpr auto RestorePaymentsFeatureName = "RestoredRewards";
inline constexpr auto RestoredRewardsTrackerReasonName = "is_restored";
} // namespace GamePaymentsRestoredRewardsConstants

/// Lets a feature exchange restored rewards before they are collected.
class IGamePaymentRewardsRestorationModifier {
public:
    virtual ~IGamePaymentRewardsRestorationModifier() = default;

    virtual RewardsList ModifyRewards(RewardsList rewards) = 0;
};

/// Grants the purchases that finished with no buyer waiting, one for each permission and only while no popup is open.
class IGamePaymentRewardsRestorationService {
public:
    virtual ~IGamePaymentRewardsRestorationService() = default;

    /// The place, and the rewards that were collected.
    Event<std::string, RewardsList> OnRestorationSuccess;

    virtual void Init() = 0;
    /// Without one, restored rewards stay queued.
    virtual std::optional<AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig> GetAutomaticDisplayConfig() const = 0;
    virtual bool WaitingForRestoration() const = 0;
    /// Rises as each wait ends.
    virtual int IndexOfWaitingOperation() const = 0;
    virtual void AllowOneRestoration() = 0;
    /// The modifier must live as long as the game. They apply in the order they were added.
    virtual void AddModifier(IGamePaymentRewardsRestorationModifier& modifier) = 0;
};

} // namespace Features::GamePaymentRewardsRestoration
