/*
 * Declares the four systems that bring leagues to the lobby: garden downloads, the league screen
 * that opens by itself, the result and reward popups, and the rank-loss warning. Their
 * constructors only store references, and setting up is a separate Init call. Three of the systems
 * are participants of the automatic display, which asks them through CanBeDisplayed and shows them
 * through Display. Two of those are also actors in the league screen's transformations, where they
 * only note what happened and hold nothing up. Flags kept in each object carry what was noted from
 * one call to the next.
 */
#pragma once

#include "game/features/common/gamevisualroutines/IGameVisualRoutinesService.h"
#include "game/features/events/leagues/ILeaguesBotsService.h"
#include "game/features/events/leagues/LeaguesConstants.h"
#include "game/features/events/leagues/LeaguesHistoryService.h"
#include "game/features/events/leagues/LeaguesSmallServices.h"
#include "game/features/events/leagues/LeaguesSystem.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/downloading/IDownloadingService.h"
#include "kestrel/template/userstate/IUserStateSystem.h"

namespace Features::Leagues {

using Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant;
using Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem;
using Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult;

namespace LeaguesConstants::View {
// The {0} is a placeholder, so this is a pattern to be formatted and not a path that can be loaded
// as it stands.
inline constexpr auto Garden = "Leagues/Garden/{0}";
inline constexpr auto PromotionPopup = "Leagues/Popups/Finish/MoveToNextLeague";
inline constexpr auto StayPopup = "Leagues/Popups/Finish/StayInLeague";
inline constexpr auto DemotionPopup = "Leagues/Popups/Finish/MoveToPreviousLeague";
inline constexpr auto FinishRewardsPopup = "Leagues/Popups/Finish/RewardsForLeague";
inline constexpr auto OfflinePopup = "Leagues/Popups/Finish/OfflineLeague";
inline constexpr auto ProgressRewardsPopup = "Leagues/Popups/RewardsForProgress";
} // namespace LeaguesConstants::View

namespace LeaguesConstants::PopupParams {
// These keys are matched as text, so the side that fills the parameters and the popup that reads
// them must change together.
inline constexpr auto CurrentLeague = "currentLeague";
inline constexpr auto Participants = "participants";
/// With its blank, as the popups have always read it.
inline constexpr auto ViewVariant = " viewVariant";
inline constexpr auto Rewards = "rewards";
inline constexpr auto RewardsReason = "rewardsReason";
inline constexpr auto RewardsExtra = "rewardsExtra";
} // namespace LeaguesConstants::PopupParams

/// Every league type's garden, fetched at start-up so that the lobby can show the current one.
class ILeaguesGardensSystem {
public:
    // Lets an implementation be destroyed through a pointer to the interface.
    virtual ~ILeaguesGardensSystem() = default;

    virtual void Init() = 0;
    virtual bool IsGardenPrefabLoaded(const std::string& league) const = 0;
    /// -1 unless its download is running.
    virtual Task<int> GetGardenPrefabLoadPercent(std::string league) = 0;
    /// Fetches those that are neither fetched nor on their way.
    virtual void TryDownloadGardensAgain() = 0;
    virtual std::string GetGardenPrefabPath(const std::string& league) const = 0;
};

// Keeps one small state for each league and sends both a repeated request and a reinitialization
// through DownloadAll, so there is a single place that decides what to fetch.
class LeaguesGardensSystem final : public ILeaguesGardensSystem,
                                   public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                                   public Owner {
public:
    LeaguesGardensSystem(ILeaguesRemoteConfigs& configs,
        Kestrel::Template::Features::Downloading::IDownloadingService& downloads,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Configs(configs), m_Downloads(downloads), m_Reinitialization(reinitialization)
    {
    }

    void Init() override;
    bool IsGardenPrefabLoaded(const std::string& league) const override;
    Task<int> GetGardenPrefabLoadPercent(std::string league) override;
    // Safe to call repeatedly only as long as DownloadAll skips the gardens whose state says
    // Loading or Loaded.
    void TryDownloadGardensAgain() override { DownloadAll(); }
    std::string GetGardenPrefabPath(const std::string& league) const override;
    // DownloadAll gives back nothing to wait on, so the reinitialization goes on while the gardens
    // are still arriving. Code that runs after it must still ask IsGardenPrefabLoaded.
    Task<> Reinitialize(ReinitializationProgress) override
    {
        DownloadAll();
        return {};
    }

private:
    // Both flags false means neither fetched nor on its way, which is also how a new entry starts.
    // A garden in that state is the one to be fetched by the next DownloadAll.
    struct State {
        bool Loading = false;
        bool Loaded = false;
    };

    void DownloadAll();
    // Takes the name by value, because the task can still be running when the caller's string is
    // gone.
    Task<> Download(std::string league);
    Kestrel::Template::Features::Downloading::DownloadingServiceScheme Scheme(const std::string& league) const;

    // As references these can't be empty or pointed elsewhere later, so the services must outlive
    // this object.
    ILeaguesRemoteConfigs& m_Configs;
    Kestrel::Template::Features::Downloading::IDownloadingService& m_Downloads;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    // Keyed by league type, the same string that the public methods take.
    OrderedMap<std::string, State> m_States;
};

/// Opens the league screen by itself when the group reached a garden step that the garden has not played yet.
class LeaguesAutomaticDisplaySystem final : public ILiveOpsAutomaticDisplaySimpleParticipant,
                                            public ILeaguesSystemTransformationActor,
                                            public Owner {
public:
    LeaguesAutomaticDisplaySystem(ILeaguesService& leagues, ILeaguesSystem& system, LeaguesGardensService& gardens,
        ILeaguesRemoteConfigs& configs, ILiveOpsAutomaticDisplaySystem& display,
        Kestrel::Platform::Navigator::INavigator& navigator)
        : m_Leagues(leagues),
          m_System(system),
          m_Gardens(gardens),
          m_Configs(configs),
          m_Display(display),
          m_Navigator(navigator)
    {
    }

    void Init();

    std::string LiveOpsId() const override { return LeaguesConstants::UpgradeStepAvailableKey; }
    int DisplayPriority() const override;
    // Zero adds no pause between two displays, so holding the screen back is left to
    // CanBeDisplayed.
    std::int64_t DisplayCooldown() const override { return 0; }
    // Reports nothing to wait for. A garden that is still downloading is therefore not signalled
    // to the automatic display here.
    bool HasResourcesDownloaded() const override { return true; }
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

    // No actor can have a higher order than the largest int, though another one with the same
    // value would tie with it.
    int Order() const override { return std::numeric_limits<int>::max(); }
    const Owner& ActorOwner() const override { return *this; }
    // Records the transformation and returns a filled optional with an empty task, so this actor
    // adds no work of its own to the transformation.
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json&) override
    {
        m_Last = transformation;
        return Task<>{};
    }
    // Leaves m_Last alone, so after a transformation has finished m_Last still names it, until the
    // next one starts.
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation, const Json&) override { return Task<>{}; }

private:
    ILeaguesService& m_Leagues;
    ILeaguesSystem& m_System;
    LeaguesGardensService& m_Gardens;
    ILeaguesRemoteConfigs& m_Configs;
    ILiveOpsAutomaticDisplaySystem& m_Display;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    // Starts as OpenLeagueScreen before any transformation was seen, so this value alone doesn't
    // prove that the screen has been open.
    LeaguesSystemTransformation m_Last = LeaguesSystemTransformation::OpenLeagueScreen;
    bool m_ForceInterrupt = false;
};

/// The results of finished leagues, their rewards, and the rewards of garden steps.
class ILeaguesPopupsSystem {
public:
    virtual ~ILeaguesPopupsSystem() = default;

    virtual void Init() = 0;
    virtual Task<> ShowLeaguesFinishPopups() = 0;
    virtual Task<> ShowLeaguesFinishPopupsOverWinPopup() = 0;
    // The text and the rewards are passed by value, so the task owns what it shows even if the
    // caller's copies change or go away while the popup is up.
    virtual Task<> ShowLeagueProgressRewardPopup(std::int64_t leagueNumber, std::string leagueType,
        int checkpointNumber, Kestrel::Template::Features::RewardsService::RewardsList rewards, int viewVariant) = 0;
};

// One object serves both direct calls and the automatic display, so the two ways in share the
// cancellation source, the replacement flag and the list of dismissed popups. A change to one path
// has to keep these right for the other.
class LeaguesPopupsSystem final : public ILeaguesPopupsSystem,
                                  public ILiveOpsAutomaticDisplaySimpleParticipant,
                                  public Owner {
public:
    LeaguesPopupsSystem(ILeaguesService& leagues, ILeaguesHistoryService& history, ILeaguesRemoteConfigs& configs,
        ILiveOpsAutomaticDisplaySystem& display, Kestrel::Platform::PopupManager::IPopupManager& popups,
        Kestrel::Template::UserState::IUserStateSystem& userState)
        : m_Leagues(leagues),
          m_History(history),
          m_Configs(configs),
          m_Display(display),
          m_Popups(popups),
          m_UserState(userState)
    {
    }

    void Init() override;
    Task<> ShowLeaguesFinishPopups() override;
    Task<> ShowLeaguesFinishPopupsOverWinPopup() override;
    Task<> ShowLeagueProgressRewardPopup(std::int64_t leagueNumber, std::string leagueType, int checkpointNumber,
        Kestrel::Template::Features::RewardsService::RewardsList rewards, int viewVariant) override;

    std::string LiveOpsId() const override { return LeaguesConstants::LeaguesLiveOpsKey; }
    int DisplayPriority() const override;
    std::int64_t DisplayCooldown() const override;
    // Always true, so the automatic display is never held back on account of downloads for these
    // popups.
    bool HasResourcesDownloaded() const override { return true; }
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

    /// 1-based; -1 without the player.
    static int PlayerPlace(const LeaguesParticipantsByScoreZone& participants);

private:
    /// Whether there was anything to show.
    Task<bool> Sequence(bool overWinPopup);
    // The token comes in as an argument, so a popup stays bound to the state it was started for,
    // even if m_StateReplaced has been given a new source in the meantime.
    Task<> ShowFinish(std::int64_t id, bool overWinPopup, CancellationToken replaced);
    Task<> ShowFinishRewards(std::int64_t id, std::string league, LeaguesParticipantsByScoreZone participants,
        bool overWinPopup, CancellationToken replaced);
    Task<> ShowOffline(std::int64_t id, bool overWinPopup, CancellationToken replaced);
    // Static, so the result depends on the arguments alone and not on which league or state the
    // system is at.
    static Kestrel::Platform::PopupManager::ShowParams Params(bool overWinPopup, ParamMap custom);
    /// Ends when the popup is gone, or, with `orClosing`, as soon as it closes; when a loaded state replaces the one
    /// that it tells of, closes it, at once or as it leaves the queue.
    Task<> WaitClosedOrReplaced(
        Kestrel::Platform::PopupManager::PopupPtr popup, bool orClosing, CancellationToken replaced);

    ILeaguesService& m_Leagues;
    ILeaguesHistoryService& m_History;
    ILeaguesRemoteConfigs& m_Configs;
    ILiveOpsAutomaticDisplaySystem& m_Display;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    Kestrel::Template::UserState::IUserStateSystem& m_UserState;
    /// Cancelled as a loaded state is about to replace the history that the popups tell of.
    CancellationTokenSource m_StateReplaced;
    /// From the move to the screen on which a loaded state replaces the player's to the move back.
    bool m_IsStateBeingReplaced = false;
    /// Popups of a replaced state that were still queued, closed as they leave the queue.
    std::vector<Kestrel::Platform::PopupManager::PopupPtr> m_Dismissed;
};

/// Opens the league screen to warn that the bots pushed the player down, once a run.
class ILeaguesRankLossWarningSystem {
public:
    virtual ~ILeaguesRankLossWarningSystem() = default;

    virtual void Init() = 0;
    virtual bool RankLossPopupShown() const = 0;
    virtual void SetRankLossPopupShown(bool shown) = 0;
};

// Combines several sources of events in one object: the automatic display asks whether to warn,
// the screen's transformations tell when it closes, and a reinitialization starts the once-a-run
// count again.
class LeaguesRankLossWarningSystem final : public ILeaguesRankLossWarningSystem,
                                           public ILiveOpsAutomaticDisplaySimpleParticipant,
                                           public ILeaguesSystemTransformationActor,
                                           public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                                           public Owner {
public:
    LeaguesRankLossWarningSystem(ILeaguesRemoteConfigs& configs, ILeaguesSystem& system,
        ILiveOpsAutomaticDisplaySystem& display, GameVisualRoutines::IGameVisualRoutinesService& routines,
        LeaguesRankLossWarningService& warnings, Kestrel::Platform::Navigator::INavigator& navigator,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Configs(configs),
          m_System(system),
          m_Display(display),
          m_Routines(routines),
          m_Warnings(warnings),
          m_Navigator(navigator),
          m_Reinitialization(reinitialization)
    {
    }

    void Init() override;
    bool RankLossPopupShown() const override { return m_Shown; }
    // Accepts both values, so a caller can mark the warning as shown and also make it possible
    // again within the same run.
    void SetRankLossPopupShown(bool shown) override { m_Shown = shown; }

    std::string LiveOpsId() const override { return LeaguesConstants::RankLoss::LiveOpsKey; }
    int DisplayPriority() const override;
    std::int64_t DisplayCooldown() const override;
    bool HasResourcesDownloaded() const override { return true; }
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

    int Order() const override { return std::numeric_limits<int>::max(); }
    const Owner& ActorOwner() const override { return *this; }
    // Only closing the screen sets the flag. Any other transformation, opening included, leaves it
    // as it was, so after open, close, open it is still true.
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json&) override
    {
        if (transformation == LeaguesSystemTransformation::CloseLeagueScreen)
            m_ScreenClosed = true;
        return Task<>{};
    }
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation, const Json&) override { return Task<>{}; }
    // Clears only m_Shown, so a reinitialization counts as a new run for the warning.
    // m_ScreenClosed and m_LobbyLeft keep their values.
    Task<> Reinitialize(ReinitializationProgress) override
    {
        m_Shown = false;
        return {};
    }

private:
    // Can be empty, so callers must check it before they read a priority or a cooldown from it.
    std::optional<LiveOpsAutomaticDisplayRemoteConfig> Settings() const;

    ILeaguesRemoteConfigs& m_Configs;
    ILeaguesSystem& m_System;
    ILiveOpsAutomaticDisplaySystem& m_Display;
    GameVisualRoutines::IGameVisualRoutinesService& m_Routines;
    LeaguesRankLossWarningService& m_Warnings;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    // Kept in memory only as a plain member, so it starts as false with each new object.
    bool m_Shown = false;
    bool m_ScreenClosed = false;
    bool m_LobbyLeft = false;
};

} // namespace Features::Leagues
