#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::Leagues {

struct LeaguesBotsStoredBotState {
    struct PendingReward {
        /// When it can be collected.
        std::int64_t Time = 0;
        std::int64_t Points = 0;

        RECORD(Time, Points)
    };

    std::string BotType;
    /// The acquisition time whose points come next; 0 until scheduled.
    std::int64_t NextRewardTimeCheckpoint = 0;
    /// When they fall due; 0 while not scheduled.
    std::int64_t NextRewardTime = 0;
    /// Earned and not yet paid, in the order earned.
    std::vector<PendingReward> PendingRewards;

    RECORD(BotType, NextRewardTimeCheckpoint, NextRewardTime, PendingRewards)
};

/// The bots' schedule of the current league. Its setters don't save; `SaveStorage` does.
class LeaguesBotsStorage : public BaseSaveModel<LeaguesBotsStorage> {
public:
    bool DebugMode() const { return m_DebugMode; }
    void SetDebugMode(bool on) { m_DebugMode = on; }
    bool TimeDebugMode() const { return m_TimeDebugMode; }
    void SetTimeDebugMode(bool on) { m_TimeDebugMode = on; }
    const std::string& LeagueType() const { return m_LeagueType; }
    void SetLeagueType(std::string type) { m_LeagueType = std::move(type); }
    std::int64_t LeagueStartTime() const { return m_LeagueStartTime; }
    void SetLeagueStartTime(std::int64_t time) { m_LeagueStartTime = time; }
    std::int64_t LeagueEndTime() const { return m_LeagueEndTime; }
    void SetLeagueEndTime(std::int64_t time) { m_LeagueEndTime = time; }
    /// By bot name, in the order added.
    OrderedMap<std::string, LeaguesBotsStoredBotState>& BotsState() { return m_BotsState; }
    /// Keeps the debug flags and the league type.
    void Reset()
    {
        m_LeagueStartTime = 0;
        m_LeagueEndTime = 0;
        m_BotsState.clear();
    }
    void SaveStorage() { Save(); }

    RECORD(As("m_DebugMode", m_DebugMode), As("m_TimeDebugMode", m_TimeDebugMode), As("m_LeagueType", m_LeagueType),
        As("m_LeagueStartTime", m_LeagueStartTime), As("m_LeagueEndTime", m_LeagueEndTime),
        As("m_BotsState", m_BotsState))

private:
    bool m_DebugMode = false;
    bool m_TimeDebugMode = false;
    std::string m_LeagueType;
    std::int64_t m_LeagueStartTime = 0;
    std::int64_t m_LeagueEndTime = 0;
    OrderedMap<std::string, LeaguesBotsStoredBotState> m_BotsState;
};

} // namespace Features::Leagues
