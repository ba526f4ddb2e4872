/*
 * Holds the rules of the endless offer over one stored state: the end time of the run and the
 * bought rewards that still wait for a key. Init comes first, then Activate starts a run, and from
 * there ExtractSteps shows the steps ahead while CollectRewards or TrySpendKeyAndCollectRewards
 * pays one out and SetNextStartStep moves on. The same object also serves as activation listener,
 * timed live op, reward collector, payment restoration modifier and reinitialization participant,
 * so these entry points share that state.
 */
#pragma once

#include "game/features/economy/endlessoffer/IEndlessOfferService.h"
#include "game/features/economy/gamepaymentrewardsrestoration/IGamePaymentRewardsRestorationService.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::EndlessOffer {

class EndlessOfferService final
    : public IEndlessOfferService,
      public Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationServiceListener,
      public Kestrel::Template::Features::RewardsService::IRewardsServiceSimpleCollector,
      public Kestrel::Template::Features::LiveOps::Timer::ILiveOpsTimerServiceObserved,
      public GamePaymentRewardsRestoration::IGamePaymentRewardsRestorationModifier,
      public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
      public Owner {
public:
    // Everything but the logger is kept as a reference, so storage, key model and services must
    // outlive this object.
    EndlessOfferService(Logger logger, IEndlessOfferServiceStorage& storage, CurrencyEndlessKeyUserModel& keys,
        Kestrel::Template::Configs::IConfigService& config,
        Kestrel::Template::Conditions::IConditionsService& conditions,
        Kestrel::Platform::AppTime::IAppTimeService& time,
        Kestrel::Template::Features::RewardsService::IRewardsService& rewards,
        Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& liveOps,
        GamePaymentRewardsRestoration::IGamePaymentRewardsRestorationService& restoration,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization);
    ~EndlessOfferService() override;

    bool IsActivated() const override { return m_IsActivated; }
    // Tied to m_ActivePath alone, so an offer can lack a window whatever IsActivated says; the
    // views ask for both.
    bool HasWindow() const override { return m_ActivePath.has_value(); }
    int DisplayPriority() const override;
    std::int64_t DisplayCooldown() const override;
    int LobbyIconPosition() const override;
    int LobbyIconPriority() const override;
    EndlessOfferGraphics Graphics() const override;
    bool HasUncollectedRewards() const override { return !m_Storage.RewardData.Rewards.empty(); }

    void Init() override;
    bool CanDisplayInPlace(const std::string& place) const override;
    std::optional<EndlessOfferPositionData> ExtractSteps() override;
    // Paying out a step doesn't move the window: callers advance it themselves, and after a key
    // only when it was really spent.
    void SetNextStartStep() override;
    bool TrySpendKeyAndCollectRewards(const EndlessOfferPositionRewardData& rewardData) override;
    void CollectRewards(const EndlessOfferPositionRewardData& rewardData) override;
    // The end second already counts as over: with a Duration of 3600, a run started at 1000 is
    // over from 4600 on.
    bool IsTimerOver() const override { return Now() >= m_Storage.EndTime; }
    void SetRewardData(const RewardsList& rewards, const std::string& productPlace) override;
    std::int64_t Keys() const override { return m_Keys.Amount(); }

    int Priority() const override { return 0; }
    bool Activate() override;
    void Collect(const std::string& reason,
        const Kestrel::Template::Features::RewardsService::RewardCollectableInfo& info,
        const Json& extraParams) override;
    std::string LiveOpsId() const override;
    std::int64_t EndTime() const override { return m_Storage.EndTime; }
    // Swaps each restored key for the rewards of the step it takes and merges equal types; a list
    // that comes while there is no window is returned as it was.
    RewardsList ModifyRewards(RewardsList rewards) override;
    // Leaves the offer without a window until it is activated again.
    Task<> Reinitialize(Kestrel::Platform::Reinitialization::ReinitializationProgress) override;

private:
    // Cast to the signed type in which EndTime() is handed out, so that times are compared and
    // subtracted in one type.
    std::int64_t Now() const { return static_cast<std::int64_t>(m_Time.GetCurrentTime()); }
    void RemoteConfigValidation();
    bool AvailabilityHolds() const;
    const PathConditionsData* ResolveGroup();
    std::optional<PathData> GetActivePath();
    int GetNextPathId();
    void StartOffer();
    Json StepParameters(int pathId) const;
    void SpendKey(const std::string& reason);

    Logger m_Logger;
    IEndlessOfferServiceStorage& m_Storage;
    CurrencyEndlessKeyUserModel& m_Keys;
    Kestrel::Template::Configs::IConfigService& m_Config;
    Kestrel::Template::Conditions::IConditionsService& m_Conditions;
    Kestrel::Platform::AppTime::IAppTimeService& m_Time;
    Kestrel::Template::Features::RewardsService::IRewardsService& m_Rewards;
    Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& m_LiveOps;
    GamePaymentRewardsRestoration::IGamePaymentRewardsRestorationService& m_Restoration;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    // Optional because the config can be absent; without settings Activate returns false.
    std::optional<EndlessOfferSettingsRemoteConfig> m_Settings;
    std::optional<EndlessOfferProductsRemoteConfig> m_Products;
    bool m_IsRemoteConfigsValid = false;
    bool m_IsActivated = false;
    // A copy of the path rather than a pointer into m_Products; an empty value is what HasWindow
    // reports as no window.
    std::optional<PathData> m_ActivePath;
    bool m_Observed = false;
};

} // namespace Features::EndlessOffer
