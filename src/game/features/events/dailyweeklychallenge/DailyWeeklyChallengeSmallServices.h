/*
 * Declares the small services that support the challenge, each behind its own interface and bound
 * to its collaborators by reference. Two of them take part in the passing of weeks and days: the
 * currency is emptied by the new-week event, and the auto display resets its view count through
 * its storage. The graphics service turns an optional config into resource paths, and the icon
 * service hands a processor to the board's graphics factory. The game time service stands alone
 * and reports through events. `Init` must run on those that have it before their subscriptions and
 * registrations take effect.
 */
#pragma once

#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeModels.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::DailyWeeklyChallenge {

/// Holds the "DWCNoAds" reward. A new one replaces the amount, nothing spends it, and a new week empties it.
class DailyWeeklyChallengeCurrencyService final : public IDailyWeeklyChallengeCurrencyService,
                                                  public IRewardsServiceSimpleCollector,
                                                  public Owner {
public:
    // Binds references only. Until `Init` runs, no rewards reach `Collect` and a new week does not
    // empty the amount.
    DailyWeeklyChallengeCurrencyService(
        CurrencyDailyWeeklyChallengeModel& model, IDailyWeeklyChallengeService& challenge, IRewardsService& rewards)
        : m_Model(model), m_Challenge(challenge), m_Rewards(rewards)
    {
    }

    // The amount is used as a yes or no: 1 and 30 both mean that the reward is present.
    bool IsNoAdsPresent() const override { return m_Model.Amount() > 0; }
    void Init() override;
    void Collect(const std::string& reason, const RewardCollectableInfo& info, const Json& extraParams) override;

private:
    void ResetWeek();

    CurrencyDailyWeeklyChallengeModel& m_Model;
    IDailyWeeklyChallengeService& m_Challenge;
    IRewardsService& m_Rewards;
};

// Builds resource paths from fixed patterns and one folder, which a remote config can replace. The
// config is held as a copy, so the paths stay the same between two calls of `RefreshConfig`, even
// if the remote values change meanwhile.
class DailyWeeklyChallengeGraphicsOverrideService final : public IDailyWeeklyChallengeGraphicsOverrideService {
public:
    // The first copy is taken at construction, so paths can be asked for without a refresh. The
    // configs should therefore be ready by then if an override is to count from the start.
    explicit DailyWeeklyChallengeGraphicsOverrideService(IDailyWeeklyChallengeRemoteConfigs& configs)
        : m_Configs(configs), m_Config(configs.GraphicsOverride())
    {
    }

    // Path strings handed out earlier do not change. Whoever registered or downloaded them has to
    // ask again after this call, as the challenge system does.
    void RefreshConfig() override { m_Config = m_Configs.GraphicsOverride(); }
    std::string GetMainPopupPath() const override { return Path(DailyWeeklyChallengeConstants::Resources::MainPopup); }
    std::string GetLobbyIconPath() const override { return Path(DailyWeeklyChallengeConstants::Resources::LobbyIcon); }
    std::string GetBackgroundPath() const override
    {
        return Path(DailyWeeklyChallengeConstants::Resources::Background);
    }
    std::string GetTimerPopupPath() const override
    {
        return Path(DailyWeeklyChallengeConstants::Resources::TimerPopup);
    }
    std::string GetInterruptionPopupPath() const override
    {
        return Path(DailyWeeklyChallengeConstants::Resources::InterruptionPopup);
    }
    std::string GetWinPopupPath() const override { return Path(DailyWeeklyChallengeConstants::Resources::WinPopup); }
    std::string GetScenePath() const override { return Path(DailyWeeklyChallengeConstants::Resources::ScenePath); }

private:
    // The one place that chooses the folder, so that all the getters switch together and never mix
    // two looks.
    std::string Path(const char* pattern) const;

    IDailyWeeklyChallengeRemoteConfigs& m_Configs;
    std::optional<DailyWeeklyChallengeGraphicsOverrideRemoteConfig> m_Config;
};

/// Lets challenge levels deal their own set of faces, while the challenge's screen is shown.
class DailyWeeklyChallengeGraphicsFactoryIconsOverrideService final
    : public IDailyWeeklyChallengeGraphicsFactoryIconsOverrideService {
public:
    DailyWeeklyChallengeGraphicsFactoryIconsOverrideService(IDailyWeeklyChallengeRemoteConfigs& configs,
        Kestrel::Platform::Navigator::INavigator& navigator, MahjongGame::IMahjongGameGraphicsFactory& factory)
        : m_Configs(configs), m_Navigator(navigator), m_Factory(factory)
    {
    }

    // Adds a new processor on each call, so it is meant to run once.
    void Init() override;

private:
    IDailyWeeklyChallengeRemoteConfigs& m_Configs;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    MahjongGame::IMahjongGameGraphicsFactory& m_Factory;
};

// A countdown in seconds for a challenge level. At most one loop is current: `m_Operation` names
// it, and a loop with another number ends without touching the time again. Listeners get
// `TimeTick` on a new time and after each step that is not paused, and `TimeElapsed` only when a
// countdown runs out, not when it is stopped.
class DailyWeeklyChallengeGameTimeService final : public IDailyWeeklyChallengeGameTimeService, public Owner {
public:
    // The last step can take the field below zero before the tick is raised, so listeners are
    // given 0 instead of, say, -0.3.
    float TimeLeft() const override { return std::max(m_TimeLeft, 0.0f); }
    void SetGameTime(float time, bool startImmediately) override;
    void Start() override;
    // Keeps the time left, so a later `Start` goes on from there. The waiting loop is not woken;
    // it finds its number outdated after its current step.
    void Stop() override { ++m_Operation, m_Started = false; }
    // Ignored when nothing runs, so that a pause asked for between levels does not hold up the
    // next countdown.
    void Pause() override
    {
        if (m_Started)
            m_Paused = true;
    }
    void Unpause() override { m_Paused = false; }
    // Changes no time itself. It only passes the request to the subscribers, who decide what to do
    // with it.
    void RequestAddTime(std::int64_t additionalTime) override { AddTimeRequested.SafeInvoke(additionalTime); }

private:
    Task<> Run(int operation);

    float m_TimeLeft = 0;
    bool m_Started = false;
    bool m_Paused = false;
    // The number of the newest start or stop. It must change on both, or an outdated loop would
    // take itself for the current one.
    int m_Operation = 0;
};

// Answers the separate questions that decide whether the challenge may open by itself: place,
// level, priority, cooldown, daily views and days worth playing. It combines none of them, so the
// caller has to ask each one. Without settings the place, view and day checks refuse, while the
// numeric getters return plain defaults: 0 for the level and the cooldown, the largest int for the
// priority.
class DailyWeeklyChallengeAutoDisplayService final
    : public IDailyWeeklyChallengeAutoDisplayService,
      public Kestrel::Platform::Reinitialization::IReinitializationParticipant {
public:
    DailyWeeklyChallengeAutoDisplayService(DailyWeeklyChallengeAutoDisplayServiceStorage& storage,
        IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeDaysService& days,
        IDailyWeeklyChallengeRemoteConfigs& configs, Kestrel::Platform::AppTime::IAppTimeService& appTime,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Storage(storage),
          m_Challenge(challenge),
          m_Days(days),
          m_Configs(configs),
          m_AppTime(appTime),
          m_Reinitialization(reinitialization)
    {
    }

    int FromLevel() const override;
    void Init() override;
    bool CanDisplayInPlace(const std::string& place) const override;
    int GetDisplayPriority() const override;
    std::int64_t GetDisplayCooldown() const override;
    bool CheckDailyViewLimit() const override;
    // The caller has to report a view. `CheckDailyViewLimit` only reads the count, so without this
    // call the limit would never be reached.
    void AddAutoDisplayView() override { m_Storage.AddView(); }
    bool CheckAccessDays() const override;

    // Repeats the daily check made by `Init`, so a session that lasts past the restart time can
    // get its views back without a new start.
    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    std::optional<DailyWeeklyChallengeAutoOpenData> Settings() const;
    // Can be called often: it does nothing without a levels config, on the stored day, or before
    // the restart time.
    void ResetDailyCount();

    DailyWeeklyChallengeAutoDisplayServiceStorage& m_Storage;
    IDailyWeeklyChallengeService& m_Challenge;
    IDailyWeeklyChallengeDaysService& m_Days;
    IDailyWeeklyChallengeRemoteConfigs& m_Configs;
    Kestrel::Platform::AppTime::IAppTimeService& m_AppTime;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
};

} // namespace Features::DailyWeeklyChallenge
