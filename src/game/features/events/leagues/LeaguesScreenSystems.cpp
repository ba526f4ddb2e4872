/*
 * Downloads the league gardens and runs what the league shows by itself: new garden steps, results
 * of finished leagues, and the warning of lost places. The three display systems register with the
 * automatic display queue, which asks `CanBeDisplayed` and then awaits `Display`; its result tells
 * the queue whether to go on. Two of them open the league screen by a transformation and wait for
 * flags that navigation and screen events set. The results system instead shows popups one after
 * another from the history, and gives up as soon as another user state is being loaded.
 */
#include "game/features/events/leagues/LeaguesScreenSystems.h"

#include "game/features/events/leagues/LeaguesAnalytics.h"

namespace Features::Leagues {

using Kestrel::Platform::PopupManager::IPopup;
using Kestrel::Platform::PopupManager::PopupPtr;
using Kestrel::Platform::PopupManager::PopupState;
using Kestrel::Platform::PopupManager::ShowParams;
using Kestrel::Template::Features::Downloading::DownloadingServiceScheme;
using Kestrel::Template::Features::RewardsService::RewardsList;
namespace ContentTypes = Kestrel::Template::Features::Downloading::DownloadingServiceConstants::ContentTypes;
namespace Params = LeaguesConstants::PopupParams;

namespace {

RewardsList ToList(const std::vector<Kestrel::Template::Features::RewardsService::Reward>& rewards)
{
    RewardsList list;
    for (const auto& reward : rewards)
        list.Add(reward);
    return list;
}

/// Whether the popup is gone, or, with `orClosing`, closes.
bool IsClosed(const IPopup& popup, bool orClosing)
{
    const auto state = popup.CurrentState();
    return state == PopupState::Disposed || (orClosing && state == PopupState::Disposing);
}

} // namespace

// The gardens.

void LeaguesGardensSystem::Init()
{
    m_Reinitialization.AddParticipant(*this);
    DownloadAll();
}

DownloadingServiceScheme LeaguesGardensSystem::Scheme(const std::string& league) const
{
    // The prefab path serves as both names of the download, so `Download` and
    // `GetGardenPrefabLoadPercent` must build their scheme here to mean the same one.
    const std::string key = GetGardenPrefabPath(league);
    return {key, key, 0, ContentTypes::AssetBundle};
}

std::string LeaguesGardensSystem::GetGardenPrefabPath(const std::string& league) const
{
    return Format(LeaguesConstants::View::Garden, league);
}

void LeaguesGardensSystem::DownloadAll()
{
    const auto settings = m_Configs.GeneralSettings();
    if (!settings)
        return;
    // The downloads are not awaited, so one slow or failed garden doesn't hold up the others.
    for (const auto& league : settings->Leagues)
        Download(league);
}

// `league` is taken by value because the coroutine outlives the settings that `DownloadAll` reads
// it from.
Task<> LeaguesGardensSystem::Download(std::string league)
{
    if (const State* state = m_States.TryGet(league); state && (state->Loaded || state->Loading))
        co_return;
    // Marked before the wait, so that a second call for the same league returns at the check above
    // instead of starting another download.
    m_States.insert_or_assign(league, State{.Loading = true});
    const auto result = co_await m_Downloads.Download({Scheme(league)});
    // A failure leaves both flags false, so a later call tries again.
    m_States.insert_or_assign(league, State{.Loaded = result.Succeeded()});
}

bool LeaguesGardensSystem::IsGardenPrefabLoaded(const std::string& league) const
{
    const State* state = m_States.TryGet(league);
    return state && state->Loaded;
}

Task<int> LeaguesGardensSystem::GetGardenPrefabLoadPercent(std::string league)
{
    const State* state = m_States.TryGet(league);
    // -1 means that no download is running, which includes a garden already loaded; ask
    // `IsGardenPrefabLoaded` to tell the two apart.
    if (!state || !state->Loading)
        co_return -1;
    const float progress = co_await m_Downloads.GetDownloadProgress(Scheme(league));
    // The cast cuts the fraction off: 0.999 gives 99, and 100 appears only at full progress.
    co_return static_cast<int>(std::clamp(progress, 0.0f, 1.0f) * 100);
}

// The garden's steps, shown by themselves.

void LeaguesAutomaticDisplaySystem::Init()
{
    m_Display.RegisterParticipant(static_cast<ILiveOpsAutomaticDisplaySimpleParticipant&>(*this));
    m_System.RegisterTransformationActor(*this);
    // Navigation while the league screen isn't closed means that the player went elsewhere.
    // `Display` then stops waiting for the closing and ends the queue.
    m_Navigator.OnNavigationProgressUpdated.Subscribe(this, [this](const auto&, auto) {
        if (m_Last != LeaguesSystemTransformation::CloseLeagueScreen)
            m_ForceInterrupt = true;
    });
}

int LeaguesAutomaticDisplaySystem::DisplayPriority() const
{
    const auto settings = m_Configs.GeneralSettings();
    return settings && settings->UpgradeStepAvailableAutoOpenSettings
        ? settings->UpgradeStepAvailableAutoOpenSettings->Priority
        : 0;
}

bool LeaguesAutomaticDisplaySystem::CanBeDisplayed(const std::string& displayPlace) const
{
    if (!m_Leagues.Started())
        return false;
    // Without its settings the display never opens: their priority and cooldown can't be read.
    const auto settings = m_Configs.GeneralSettings();
    if (!settings || !settings->UpgradeStepAvailableAutoOpenSettings)
        return false;
    const auto& open = *settings->UpgradeStepAvailableAutoOpenSettings;
    // An empty list of places allows any place here, whereas the results and the warning rely on
    // `HasPlace` alone.
    if (!open.Places.empty() && !open.HasPlace(displayPlace))
        return false;
    const auto progress = m_Gardens.AnalyzeProgress(
        m_Leagues.GetLeagueType(), m_Leagues.GetLeagueNumber(), m_Leagues.GetParticipants(), m_Leagues.IsOnline());
    // A checkpoint counts if it has a garden stage to apply or rewards to give. One with stage -1
    // and no rewards, such as a mere score beyond the last step, doesn't open the screen.
    return progress && std::ranges::any_of(progress->AvailableCheckpoints, [](const LeaguesGardensCheckpoint& point) {
        return point.GardenStageIndex != -1 || point.Rewards.has_value();
    });
}

Task<LiveOpsAutomaticDisplayResult> LeaguesAutomaticDisplaySystem::Display(std::string displayPlace)
{
    // The queue chose this before the displays ahead of it ran; a load or a week's end since may have taken the
    // league or its new steps away, and the screen then opens for nothing.
    if (!CanBeDisplayed(displayPlace))
        co_return LiveOpsAutomaticDisplayResult{.LiveOpsId = LiveOpsId(), .Displayed = false};
    // Cleared before the screen opens: a navigation during the opening has to count, and one left
    // from an earlier display must not.
    m_ForceInterrupt = false;
    co_await m_System.InitiateAndWaitTransformation(LeaguesSystemTransformation::OpenLeagueScreen);
    co_await Wait::Until(
        [this] { return m_Last == LeaguesSystemTransformation::CloseLeagueScreen || m_ForceInterrupt; });
    // A normal closing leaves the flag false and lets the next display run; a forced interruption
    // ends the queue, since the player is no longer where it began.
    co_return LiveOpsAutomaticDisplayResult{
        .LiveOpsId = LiveOpsId(), .Displayed = true, .TerminateQueue = m_ForceInterrupt};
}

// The results.

void LeaguesPopupsSystem::Init()
{
    m_Display.RegisterParticipant(static_cast<ILiveOpsAutomaticDisplaySimpleParticipant&>(*this));
    // A loaded state brings its own history: a result of the state that it replaces, or its rewards, shown or paid
    // over it would be the wrong player's, and closing that result would take the loaded state's entry of that week.
    m_UserState.NavigateToReinitializationScene.Subscribe(this, [this] {
        // The flag turns away sequences that would start during the load, while the restarted
        // token ends those already waiting on a popup.
        m_IsStateBeingReplaced = true;
        m_StateReplaced.Restart();
    });
    m_UserState.NavigateFromReinitializationScene.Subscribe(this, [this] { m_IsStateBeingReplaced = false; });
    m_Popups.OnPopupStateChanged.Subscribe(this, [this](const IPopup& popup) {
        const auto dismissed = std::ranges::find(m_Dismissed, &popup, &PopupPtr::get);
        if (dismissed == m_Dismissed.end())
            return;
        // Erased before the closing below, which may change the state again and come back into
        // this handler; the popup is then no longer found.
        m_Dismissed.erase(dismissed);
        // Taken from the queue: closed before its view is made, so that a rewards popup pays nothing.
        if (popup.CurrentState() != PopupState::Disposed)
            m_Popups.ClosePopup(popup.Name());
    });
}

Task<> LeaguesPopupsSystem::WaitClosedOrReplaced(PopupPtr popup, bool orClosing, CancellationToken replaced)
{
    // Without a popup there is nothing to wait for, and the caller goes on at once.
    if (!popup)
        co_return;
    co_await Wait::Until([&] { return IsClosed(*popup, orClosing) || replaced.IsCancellationRequested(); });
    // Checked again because the wait ends for either reason: a popup that closed by itself needs
    // no closing, even if the state was replaced in the same moment.
    if (IsClosed(*popup, orClosing))
        co_return;
    // A popup still in `PreLoading` is not closed here but remembered, and the handler in `Init`
    // closes it at its next change of state.
    if (popup->CurrentState() == PopupState::PreLoading)
        m_Dismissed.push_back(popup);
    else
        m_Popups.ClosePopup(popup->Name());
}

int LeaguesPopupsSystem::DisplayPriority() const
{
    const auto settings = m_Configs.GeneralSettings();
    return settings && settings->FinishAutoOpenSettings ? settings->FinishAutoOpenSettings->Priority : 0;
}

std::int64_t LeaguesPopupsSystem::DisplayCooldown() const
{
    const auto settings = m_Configs.GeneralSettings();
    return settings && settings->FinishAutoOpenSettings ? settings->FinishAutoOpenSettings->Cooldown : 0;
}

bool LeaguesPopupsSystem::CanBeDisplayed(const std::string& displayPlace) const
{
    const auto settings = m_Configs.GeneralSettings();
    // The history is asked for ids alone; whether the device is online is decided later, in
    // `Sequence`, which has a popup for either case.
    return m_History.HasIds() && settings && settings->FinishAutoOpenSettings
        && settings->FinishAutoOpenSettings->HasPlace(displayPlace);
}

Task<LiveOpsAutomaticDisplayResult> LeaguesPopupsSystem::Display(std::string)
{
    const bool shown = co_await Sequence(false);
    co_return LiveOpsAutomaticDisplayResult{.LiveOpsId = LiveOpsId(), .Displayed = shown, .TerminateQueue = false};
}

Task<> LeaguesPopupsSystem::ShowLeaguesFinishPopups()
{
    co_await Sequence(false);
}

Task<> LeaguesPopupsSystem::ShowLeaguesFinishPopupsOverWinPopup()
{
    co_await Sequence(true);
}

// Shares its name with the namespace alias above without a clash: before `::` the compiler looks
// for namespaces and types, so `Params::Rewards` means the alias, and a call `Params(...)` means
// this method.
ShowParams LeaguesPopupsSystem::Params(bool overWinPopup, ParamMap custom)
{
    using Kestrel::Platform::PopupManager::PopupLayers::Game;
    return overWinPopup ? ShowParams::Silent("OverWinPopup", std::move(custom))
                        : ShowParams::On(Game, std::move(custom));
}

int LeaguesPopupsSystem::PlayerPlace(const LeaguesParticipantsByScoreZone& participants)
{
    const int position = participants.PlayerPosition();
    // Turns the index into a place counted from 1. A missing player stays -1, since adding 1 would
    // make it place 0.
    return position < 0 ? -1 : position + 1;
}

Task<bool> LeaguesPopupsSystem::Sequence(bool overWinPopup)
{
    // The history is the state's that the load replaces; the loaded state's own shows once its lobby comes.
    if (m_IsStateBeingReplaced)
        co_return false;
    // Taken once and handed to each popup of this run, so that a load beginning at any point ends
    // the whole run.
    const CancellationToken replaced = m_StateReplaced.Token();
    // A copy of the ids, so removals from the history don't disturb the loop, and a league that
    // finishes meanwhile waits for the next run.
    auto ids = m_History.GetHistoryIds();
    const bool any = !ids.empty();
    while (!ids.empty()) {
        const std::int64_t id = ids.front();
        // Asked anew for each result. With leagues 4 and 5 waiting and the connection lost after
        // 4, league 4 is removed, the offline popup shows for 5, and 5 stays in the history for a
        // later run.
        if (!m_Leagues.IsOnline()) {
            co_await ShowOffline(id, overWinPopup, replaced);
            break;
        }
        co_await ShowFinish(id, overWinPopup, replaced);
        co_await Wait::NextFrame();
        // Must come before the removal: after a replacement the history may already be the loaded
        // state's, and the same id there belongs to a result not shown yet.
        if (replaced.IsCancellationRequested())
            break;
        m_History.RemoveFromHistory(id);
        ids.erase(ids.begin());
    }
    // True whenever there was something to show, even if the run ended early because the device
    // was offline or the state was replaced.
    co_return any;
}

Task<> LeaguesPopupsSystem::ShowFinish(std::int64_t id, bool overWinPopup, CancellationToken replaced)
{
    const auto result = m_History.GetFinishResult(id);
    const std::string league = m_History.GetLeague(id).value_or("");
    auto participants = m_History.GetParticipants(id).value_or(LeaguesParticipantsByScoreZone{});
    const char* name = nullptr;
    switch (result) {
    case LeaguesHistoryFinishResult::Promotion: name = LeaguesConstants::View::PromotionPopup; break;
    case LeaguesHistoryFinishResult::StayInLeague: name = LeaguesConstants::View::StayPopup; break;
    case LeaguesHistoryFinishResult::Demotion: name = LeaguesConstants::View::DemotionPopup; break;
    default: throw ArgumentOutOfRangeException("finishResult " + std::to_string(static_cast<int>(result)));
    }
    co_await WaitClosedOrReplaced(
        m_Popups.ShowPopup(
            name, Params(overWinPopup, {{Params::CurrentLeague, league}, {Params::Participants, participants}})),
        false, replaced);
    // The wait also returns when the state is replaced; going on would remove an entry and pay
    // rewards in the wrong state.
    if (replaced.IsCancellationRequested())
        co_return;
    const int place = PlayerPlace(participants);
    // A demotion brings no rewards whatever the place. Places count from 1, so with three rewarded
    // places the third is still paid and the fourth isn't.
    if (result != LeaguesHistoryFinishResult::Demotion && place <= participants.RewardedPlaces) {
        // The entry leaves first, so that a kill while the rewards show can't pay them twice.
        m_History.RemoveFromHistory(id);
        co_await ShowFinishRewards(id, league, std::move(participants), overWinPopup, replaced);
    }
}

Task<> LeaguesPopupsSystem::ShowFinishRewards(std::int64_t id, std::string league,
    LeaguesParticipantsByScoreZone participants, bool overWinPopup, CancellationToken replaced)
{
    const int place = PlayerPlace(participants);
    // Rewards are looked up by an index from 0: place 3 asks for index 2. Without a player the
    // largest int is asked for, so that no real place's index is used.
    const int index = place < 0 ? std::numeric_limits<int>::max() : place - 1;
    const auto rewards = m_Leagues.GetFinishingRewards(league, index);
    // A place without configured rewards ends quietly; its history entry is already gone by then,
    // so the result isn't repeated.
    if (!rewards)
        co_return;
    const LeaguesAnalyticsModels::BalanceChangeExtraParams extra{.LeagueName = league, .LeagueNumber = id};
    co_await WaitClosedOrReplaced(
        m_Popups.ShowPopup(LeaguesConstants::View::FinishRewardsPopup,
            Params(overWinPopup,
                {{Params::ViewVariant, place == 1 ? 1 : 0}, {Params::Rewards, ToList(rewards->Rewards)},
                    {Params::RewardsReason, std::string(LeaguesConstants::Rewards::Reasons::EndOfLeagueReward)},
                    {Params::RewardsExtra, ToJson(extra)}})),
        false, replaced);
}

Task<> LeaguesPopupsSystem::ShowOffline(std::int64_t id, bool overWinPopup, CancellationToken replaced)
{
    auto participants = m_History.GetParticipants(id).value_or(LeaguesParticipantsByScoreZone{});
    // The player is taken out of this copy's zones, so the popup lists the other participants and
    // the stored history keeps its ranking.
    for (auto* zone : {&participants.SortedPromotionParticipants, &participants.SortedDefaultParticipants,
             &participants.SortedDemotionParticipants})
        std::erase_if(*zone, [](const LeaguesParticipantReadonlyData& participant) { return participant.IsPlayer(); });
    // A popup can pass its closing within a frame, or fail to load: its end counts as well.
    co_await WaitClosedOrReplaced(m_Popups.ShowPopup(LeaguesConstants::View::OfflinePopup,
                                      Params(overWinPopup, {{Params::Participants, participants}})),
        true, replaced);
}

Task<> LeaguesPopupsSystem::ShowLeagueProgressRewardPopup(
    std::int64_t leagueNumber, std::string leagueType, int checkpointNumber, RewardsList rewards, int viewVariant)
{
    // A garden's box is its state's, as a result is: it neither opens nor stays over a loaded state.
    if (m_IsStateBeingReplaced)
        co_return;
    // Taken after the check above, so it belongs to the current state and a load that begins later
    // cancels it.
    const CancellationToken replaced = m_StateReplaced.Token();
    Json extra = ToJson(
        LeaguesAnalyticsModels::BalanceChangeExtraParams{.LeagueName = leagueType, .LeagueNumber = leagueNumber});
    // Added to the JSON by hand, beside the league's name and number that the shared record
    // supplies.
    extra["lg_step"] = checkpointNumber;
    co_await WaitClosedOrReplaced(
        m_Popups.ShowPopup(LeaguesConstants::View::ProgressRewardsPopup,
            Params(false,
                {{Params::ViewVariant, viewVariant}, {Params::Rewards, rewards},
                    {Params::RewardsReason, std::string(LeaguesConstants::Rewards::Reasons::UpgradeSteps)},
                    {Params::RewardsExtra, extra}})),
        false, replaced);
}

// The warning of places lost.

void LeaguesRankLossWarningSystem::Init()
{
    m_Display.RegisterParticipant(static_cast<ILiveOpsAutomaticDisplaySimpleParticipant&>(*this));
    m_System.RegisterTransformationActor(*this);
    m_Reinitialization.AddParticipant(*this);
    // Set by any navigation, also while no warning is on display, which is why `Display` clears it
    // before it starts to wait.
    m_Navigator.OnNavigationProgressUpdated.Subscribe(this, [this](const auto&, auto) { m_LobbyLeft = true; });
}

std::optional<LiveOpsAutomaticDisplayRemoteConfig> LeaguesRankLossWarningSystem::Settings() const
{
    const auto settings = m_Configs.GeneralSettings();
    if (!settings || !settings->RankLossPopupSettings)
        return std::nullopt;
    return settings->RankLossPopupSettings->RankLossPopupAutoOpenSettings;
}

int LeaguesRankLossWarningSystem::DisplayPriority() const
{
    const auto settings = Settings();
    return settings ? settings->Priority : 0;
}

std::int64_t LeaguesRankLossWarningSystem::DisplayCooldown() const
{
    const auto settings = Settings();
    return settings ? settings->Cooldown : 0;
}

bool LeaguesRankLossWarningSystem::CanBeDisplayed(const std::string& displayPlace) const
{
    // `m_Shown` keeps a warning already given from opening the screen again.
    if (!m_Warnings.RankLossWarningData() || !m_Warnings.IsRankLossAvailable() || m_Shown)
        return false;
    const auto settings = Settings();
    return settings && settings->HasPlace(displayPlace);
}

Task<LiveOpsAutomaticDisplayResult> LeaguesRankLossWarningSystem::Display(std::string)
{
    // Gives the lobby's opening animation two seconds before the league screen covers it; without
    // that routine there is no delay.
    if (m_Routines.IsConcreteRoutineRunning("LobbyInitAnimation"))
        co_await Wait::Seconds(2);
    const auto state = m_Navigator.CurrentState();
    // The name is copied before the screen opens, to be compared once the wait is over.
    const std::string before = state ? state->Name() : "";
    // Both are cleared before the opening, so that a closing or a navigation that happens during
    // it isn't lost. `m_Shown` needs no clearing, as `CanBeDisplayed` refuses while it is set.
    m_ScreenClosed = false;
    m_LobbyLeft = false;
    co_await m_System.InitiateAndWaitTransformation(LeaguesSystemTransformation::OpenLeagueScreen);
    // The screen may close without its warning, as while a tutorial runs: that ends the display too.
    co_await Wait::Until([this] { return m_Shown || m_ScreenClosed || m_LobbyLeft; });
    const auto after = m_Navigator.CurrentState();
    // The queue goes on only if the player is back in the navigation state where the display
    // began; a different name, or no state in place of a named one, ends it.
    co_return LiveOpsAutomaticDisplayResult{
        .LiveOpsId = LiveOpsId(), .Displayed = true, .TerminateQueue = (after ? after->Name() : "") != before};
}

} // namespace Features::Leagues
