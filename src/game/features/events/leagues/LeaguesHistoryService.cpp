/*
 * Stores finished leagues until they are removed by id, and works out what a group's score has
 * newly unlocked in its garden. The history half copies participants into storage and hands out
 * independent views of them. The garden half compares the current score with the stage, reward and
 * score stored for a league number. AnalyzeProgress only reports the difference; the setters must
 * be called afterwards to record what was shown or collected, or the same progress is reported
 * again.
 */
#include "game/features/events/leagues/LeaguesHistoryService.h"

namespace Features::Leagues {

namespace {

// The read-only participants are turned into plain writable data, which the history entry can own
// and save.
std::vector<LeaguesParticipantData> Copies(const std::vector<LeaguesParticipantReadonlyData>& participants)
{
    std::vector<LeaguesParticipantData> copies;
    for (const auto& participant : participants)
        copies.push_back(participant.ToWritableParticipant());
    return copies;
}

// Each view gets its own shared copy, so it stays valid after RemoveFromHistory erases the entry
// it came from.
std::vector<LeaguesParticipantReadonlyData> Views(const std::vector<LeaguesParticipantData>& participants)
{
    std::vector<LeaguesParticipantReadonlyData> views;
    for (const auto& participant : participants)
        views.emplace_back(std::make_shared<const LeaguesParticipantData>(participant));
    return views;
}

} // namespace

void LeaguesHistoryService::AddToHistory(const std::string& league, std::int64_t id,
    LeaguesHistoryFinishResult finishResult, const LeaguesParticipantsByScoreZone& finalParticipants,
    int reachedRewardIndex, std::int64_t lastCheckpointScore)
{
    // A league finishes once. It finishes again only when a load brought it back unfinished beside a history that
    // the loaded state did not have, and then the result waiting for it was reached on the progress the load
    // replaced: its popups would show twice and pay twice. The new finish takes its place.
    auto& history = m_Storage.HistoryData();
    std::erase_if(history, [id](const LeaguesHistoryData& entry) { return entry.Id == id; });
    history.push_back({.Id = id,
        .FinishedLeague = league,
        .Result = finishResult,
        .ReachedRewardIndex = reachedRewardIndex,
        .LastCheckpointScore = lastCheckpointScore,
        .ParticipantsRewardedPlaces = finalParticipants.RewardedPlaces,
        .SortedPromotionParticipants = Copies(finalParticipants.SortedPromotionParticipants),
        .SortedDefaultParticipants = Copies(finalParticipants.SortedDefaultParticipants),
        .SortedDemotionParticipants = Copies(finalParticipants.SortedDemotionParticipants)});
    m_Storage.SaveData();
}

std::vector<std::int64_t> LeaguesHistoryService::GetHistoryIds() const
{
    std::vector<std::int64_t> ids;
    for (const auto& entry : m_Storage.HistoryData())
        ids.push_back(entry.Id);
    return ids;
}

// The pointer leads into the stored history, so use it before anything adds or removes an entry.
// An unknown id gives null, which the getters turn into their own defaults.
const LeaguesHistoryData* LeaguesHistoryService::Find(std::int64_t id) const
{
    const auto& history = m_Storage.HistoryData();
    const auto found = std::ranges::find(history, id, &LeaguesHistoryData::Id);
    return found == history.end() ? nullptr : &*found;
}

std::optional<std::string> LeaguesHistoryService::GetLeague(std::int64_t id) const
{
    const auto* entry = Find(id);
    return entry ? std::optional(entry->FinishedLeague) : std::nullopt;
}

// An unknown id also reads as StayInLeague; use GetLeague, which returns nullopt, to tell the two
// apart.
LeaguesHistoryFinishResult LeaguesHistoryService::GetFinishResult(std::int64_t id) const
{
    const auto* entry = Find(id);
    return entry ? entry->Result : LeaguesHistoryFinishResult::StayInLeague;
}

std::optional<LeaguesParticipantsByScoreZone> LeaguesHistoryService::GetParticipants(std::int64_t id) const
{
    const auto* entry = Find(id);
    if (!entry)
        return std::nullopt;
    return LeaguesParticipantsByScoreZone{.RewardedPlaces = entry->ParticipantsRewardedPlaces,
        .SortedPromotionParticipants = Views(entry->SortedPromotionParticipants),
        .SortedDefaultParticipants = Views(entry->SortedDefaultParticipants),
        .SortedDemotionParticipants = Views(entry->SortedDemotionParticipants)};
}

int LeaguesHistoryService::GetReachedRewardIndex(std::int64_t id) const
{
    const auto* entry = Find(id);
    // Reward indexes start at 0, so -1 cannot be mistaken for the first step.
    return entry ? entry->ReachedRewardIndex : -1;
}

std::int64_t LeaguesHistoryService::GetLastCheckpointScore(std::int64_t id) const
{
    const auto* entry = Find(id);
    return entry ? entry->LastCheckpointScore : 0;
}

void LeaguesHistoryService::RemoveFromHistory(std::int64_t id)
{
    auto& history = m_Storage.HistoryData();
    const auto found = std::ranges::find(history, id, &LeaguesHistoryData::Id);
    // An unknown id returns before the save, so removing twice costs nothing.
    if (found == history.end())
        return;
    history.erase(found);
    m_Storage.SaveData();
}

void LeaguesGardensService::Reset(std::int64_t leagueNumber)
{
    const bool cleared = m_Storage.ClearOldData(leagueNumber);
    // EnsureProgressExists stands on the left because || skips its right side once the left is
    // true. The other way round, clearing old data would leave this league without a progress
    // entry.
    if (m_Storage.EnsureProgressExists(leagueNumber) || cleared)
        m_Storage.SaveData();
}

void LeaguesGardensService::EnsureProgressExists(std::int64_t leagueNumber)
{
    m_Storage.EnsureProgressExists(leagueNumber);
    m_Storage.SaveData();
}

void LeaguesGardensService::SetGardenAppliedStage(std::int64_t leagueNumber, int stageIndex)
{
    m_Storage.SetLastAppliedGardenStageIndex(leagueNumber, stageIndex);
    m_Storage.SaveData();
}

void LeaguesGardensService::SetCollectedRewardIndex(std::int64_t leagueNumber, int rewardIndex)
{
    m_Storage.SetLastCollectedRewardIndex(leagueNumber, rewardIndex);
    m_Storage.SaveData();
    // Raised after the save, so listeners that read the index back get the new value. It fires
    // even when the index is unchanged.
    CollectedRewardIndexChanged.SafeInvoke();
}

void LeaguesGardensService::SetObservedScore(std::int64_t leagueNumber, std::int64_t score)
{
    m_Storage.SetLastObservedScore(leagueNumber, score);
    m_Storage.SaveData();
}

std::int64_t LeaguesGardensService::TotalScore(
    const std::vector<LeaguesParticipantReadonlyData>& participants, bool isOnline)
{
    std::int64_t total = 0;
    // The player's live points count even offline; isOnline only decides which points the bots
    // contribute.
    for (const auto& participant : participants)
        total = Amounts::Add(
            total, participant.IsPlayer() || isOnline ? participant.Points() : participant.OfflinePoints());
    return total;
}

std::optional<LeaguesGardensNewProgress> LeaguesGardensService::AnalyzeProgress(const std::string& league,
    std::int64_t leagueNumber, const std::vector<LeaguesParticipantReadonlyData>& participants, bool isOnline)
{
    const auto steps = GetProgressInfo(league);
    if (!steps) {
        m_Logger.Error("Progress info is null");
        return std::nullopt;
    }
    const std::int64_t score = TotalScore(participants, isOnline);
    LeaguesGardensNewProgress progress{.LeagueType = league,
        .LeagueNumber = leagueNumber,
        .PreviousScore = GetObservedScore(leagueNumber),
        .IsOnline = isOnline};
    const int stage = GetGardenAppliedStage(leagueNumber);
    const int reward = GetCollectedRewardIndex(leagueNumber);
    // The steps are sorted by target, so the loop can stop at the first one not reached. With
    // targets 100, 200, 300, a score of 250, stage 0 and reward -1, step 0 yields a checkpoint
    // with just a reward, step 1 one with both stage and reward, and step 2 is out of reach.
    for (std::size_t i = 0; i < steps->size() && score >= (*steps)[i].Target; ++i) {
        const int index = static_cast<int>(i);
        const auto& step = (*steps)[i];
        // Stage and reward are tracked apart because a stage may have been applied while its
        // reward is still uncollected.
        if (index > stage || index > reward) {
            LeaguesGardensCheckpoint checkpoint{.Score = step.Target};
            if (index > stage)
                checkpoint.GardenStageIndex = index;
            if (index > reward) {
                checkpoint.RewardIndex = index;
                checkpoint.Rewards = step.Rewards;
            }
            progress.AvailableCheckpoints.push_back(std::move(checkpoint));
        }
    }
    const std::int64_t last =
        progress.AvailableCheckpoints.empty() ? progress.PreviousScore : progress.AvailableCheckpoints.back().Score;
    // Covers points beyond the last new step. In the example above the last checkpoint is at 200,
    // so a plain one at 250 follows. With no new steps the observed score is the base, and an
    // equal or lower score adds nothing.
    if (last < score)
        progress.AvailableCheckpoints.push_back({.Score = score});
    for (const auto& step : *steps)
        progress.ScoreTargets.push_back(step.Target);
    if (progress.AvailableCheckpoints.empty())
        return std::nullopt;
    return progress;
}

std::optional<std::vector<LeaguesUpgradeSingleStep>> LeaguesGardensService::GetProgressInfo(
    const std::string& league) const
{
    if (league.empty()) {
        m_Logger.Error("LeagueType parameter is null or empty");
        return std::nullopt;
    }
    const auto steps = m_Configs.UpgradeSteps();
    const auto* entry = steps ? steps->Leagues.TryGet(league) : nullptr;
    if (!entry) {
        m_Logger.Error("No upgrade steps found for league type " + league);
        return std::nullopt;
    }
    auto sorted = entry->Steps;
    // The stored stage and reward indexes are positions in this sorted order. A stable sort keeps
    // steps with equal targets in config order, so their indexes don't vary between calls.
    std::ranges::stable_sort(sorted, {}, &LeaguesUpgradeSingleStep::Target);
    return sorted;
}

} // namespace Features::Leagues
