/*
 * Runs the day's window of ad progress: it draws the chests, counts rewarded ads and pays chests
 * whose ad count is reached. The saved model holds the window, the config says when it resets and
 * what it offers, and the timer marks its end. Activation comes after Init and brings the stored
 * window up to date, so one that ended while the game was closed is paid and replaced then. The
 * events of the interface tell views when to read the getters again.
 */
#pragma once

#include "game/features/events/adsdailyprogress/AdsDailyProgressRemoteConfig.h"
#include "game/features/events/adsdailyprogress/AdsDailyProgressTimer.h"
#include "game/features/events/adsdailyprogress/AdsDailyProgressUserModel.h"
#include "game/features/events/adsdailyprogress/IAdsDailyProgressService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::AdsDailyProgress {

class AdsDailyProgressService final
    : public IAdsDailyProgressService,
      public Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationServiceListener,
      public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
      public Owner {
public:
    AdsDailyProgressService(AdsDailyProgressUserModel& model, Kestrel::Template::Configs::IConfigService& config,
        IRewardsService& rewards, Kestrel::Template::Advertising::IAdvertisingService& ads,
        UserProgress::IUserProgressService& progress,
        Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& liveOps,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization, Logger logger);

    // A flag of this run, apart from the model's saved IsActive: a stored window can be active
    // while this is still false.
    bool IsActivated() const override { return m_IsActivated; }
    int CurrentProgress() const override { return m_Model.CurrentProgress(); }
    std::vector<std::string> AutoOpenPlaces() const override { return Config().AutoOpenSettings.Places; }
    int DisplayPriority() const override { return Config().AutoOpenSettings.Priority; }
    std::int64_t DisplayCooldown() const override { return Config().AutoOpenSettings.Cooldown; }
    int LobbyIconPosition() const override { return Config().LobbyIconPosition; }
    int LobbyIconPriority() const override { return Config().LobbyIconPriority; }

    void Init() override;

    std::vector<Reward> GetChestReward(int chest) const override;
    std::pair<int, int> GetDailyLimit() const override;
    int GetAdsCountForChest(int chest) const override;
    std::optional<RewardsList> GetAdsRewards() const override;
    // Before the timer's first Init its end is 0, so this gives a large negative number, not 0.
    double GetTimeLeftToReset() const override { return m_Timer.GetTimeLeft(); }
    void ClaimChest(int chest) override;
    int GetAvailableChestsCount() const override;
    bool IsCanClaimChest(int chest) const override;
    bool IsChestClaimed(int chest) const override;
    bool IsAllChestClaimed() const override;

    int Priority() const override { return 0; }
    // Can be called again after a refusal: in the tests level 19 leaves the service off and a
    // second call at level 20 turns it on.
    bool Activate() override;

    // Leaves the service deactivated; the next Activate checks the newly loaded model.
    Task<> Reinitialize(ReinitializationProgress) override;

private:
    AdsDailyProgressRemoteConfig Config() const;
    /// The start of the window that holds now.
    std::int64_t GetLastStartTime() const;
    void CheckProgress();
    void LaunchNewProgress();
    /// Pays the chest if it is due; false when it was not.
    bool PayChest(int chest, const AdsDailyProgressRemoteConfig& config);
    // A chest whose sole alternative has weight 0 ends up with the emergency reward.
    std::vector<Reward> GetReward(const std::vector<RewardWeightConfig>& alternatives, const Reward& emergency) const;
    void UpdateAdsProgress(const std::string& placeId);
    /// The window ended: pays what it owes and starts the next one, all saved at once.
    void WindowEnded();

    AdsDailyProgressUserModel& m_Model;
    Kestrel::Template::Configs::IConfigService& m_Config;
    IRewardsService& m_Rewards;
    Kestrel::Template::Advertising::IAdvertisingService& m_Ads;
    UserProgress::IUserProgressService& m_Progress;
    Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& m_LiveOps;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    Logger m_Logger;
    // Declared after the logger and the references, so it is destroyed before them and its
    // destructor cancels a pending wait while they still exist.
    AdsDailyProgressTimer m_Timer;
    bool m_IsActivated = false;
};

} // namespace Features::AdsDailyProgress
