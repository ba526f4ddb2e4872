#pragma once

#include "game/features/events/leagues/ILeaguesBotsService.h"
#include "game/features/events/leagues/ILeaguesRemoteConfigs.h"

namespace Features::Leagues {

class LeaguesHistoryService final : public ILeaguesHistoryService {
public:
    explicit LeaguesHistoryService(LeaguesHistoryServiceStorage& storage) : m_Storage(storage) {}

    /// Appends the result; one of the same league that still waits goes first.
    void AddToHistory(const std::string& league, std::int64_t id, LeaguesHistoryFinishResult finishResult,
        const LeaguesParticipantsByScoreZone& finalParticipants, int reachedRewardIndex,
        std::int64_t lastCheckpointScore) override;
    bool HasIds() const override { return !m_Storage.HistoryData().empty(); }
    std::vector<std::int64_t> GetHistoryIds() const override;
    std::optional<std::string> GetLeague(std::int64_t id) const override;
    LeaguesHistoryFinishResult GetFinishResult(std::int64_t id) const override;
    std::optional<LeaguesParticipantsByScoreZone> GetParticipants(std::int64_t id) const override;
    int GetReachedRewardIndex(std::int64_t id) const override;
    std::int64_t GetLastCheckpointScore(std::int64_t id) const override;
    void RemoveFromHistory(std::int64_t id) override;

private:
    const LeaguesHistoryData* Find(std::int64_t id) const;

    LeaguesHistoryServiceStorage& m_Storage;
};

/// The garden the whole group grows: which upgrade steps its score reached, and what was shown of them.
class LeaguesGardensService {
public:
    LeaguesGardensService(LeaguesGardensServiceStorage& storage, ILeaguesRemoteConfigs& configs)
        : m_Storage(storage), m_Configs(configs)
    {
    }

    Event<> CollectedRewardIndexChanged;

    void Init(std::int64_t leagueNumber) { Reset(leagueNumber); }
    /// Keeps only this league's state.
    void Reset(std::int64_t leagueNumber);
    void EnsureProgressExists(std::int64_t leagueNumber);
    int GetGardenAppliedStage(std::int64_t leagueNumber)
    {
        return m_Storage.GetLastAppliedGardenStageIndex(leagueNumber);
    }
    void SetGardenAppliedStage(std::int64_t leagueNumber, int stageIndex);
    int GetCollectedRewardIndex(std::int64_t leagueNumber)
    {
        return m_Storage.GetLastCollectedRewardIndex(leagueNumber);
    }
    void SetCollectedRewardIndex(std::int64_t leagueNumber, int rewardIndex);
    std::int64_t GetObservedScore(std::int64_t leagueNumber) { return m_Storage.GetLastObservedScore(leagueNumber); }
    void SetObservedScore(std::int64_t leagueNumber, std::int64_t score);
    /// What is new since the garden last looked; none when nothing is. Changes nothing.
    std::optional<LeaguesGardensNewProgress> AnalyzeProgress(const std::string& league, std::int64_t leagueNumber,
        const std::vector<LeaguesParticipantReadonlyData>& participants, bool isOnline);
    /// The group's score: the player's live points and the bots' live or offline ones.
    static std::int64_t TotalScore(const std::vector<LeaguesParticipantReadonlyData>& participants, bool isOnline);
    /// The league type's steps by target, lowest first; none without them.
    std::optional<std::vector<LeaguesUpgradeSingleStep>> GetProgressInfo(const std::string& league) const;

private:
    LeaguesGardensServiceStorage& m_Storage;
    ILeaguesRemoteConfigs& m_Configs;
    Logger m_Logger = LoggerCreator::ForChannel("ILeaguesGardensService");
};

} // namespace Features::Leagues
