#pragma once

#include "game/features/events/leagues/LeaguesModels.h"

namespace Features::Leagues {

/// What the bots read of the league.
class ILeaguesBotsDataProvider {
public:
    virtual ~ILeaguesBotsDataProvider() = default;

    /// 0 without a player.
    virtual std::int64_t GetPlayerScore() const = 0;
    /// 0 without such a bot.
    virtual std::int64_t GetBotScore(const std::string& botName) const = 0;
};

class ILeaguesBotsSelectorDataProvider {
public:
    virtual ~ILeaguesBotsSelectorDataProvider() = default;

    /// At most `count` candidate names, a fresh random choice on every call.
    virtual std::vector<std::string> GetBotsNames(int count) = 0;
};

using BotPoints = OrderedMap<std::string, std::int64_t>;

/// The bots' points over a league's life: at times of day, paid out in small steps, and pulled forward by level
/// starts.
class ILeaguesBotsService {
public:
    virtual ~ILeaguesBotsService() = default;

    /// After a check in which bots collected points: the points by bot name.
    Event<BotPoints> BotsAcquiredPoints;

    virtual void Init(ILeaguesBotsDataProvider& dataProvider) = 0;
    /// `bots` are names with their bot types, in the league's order.
    virtual void StartNewLeague(std::string leagueType, std::int64_t startDate, std::int64_t endDate,
        const OrderedMap<std::string, std::string>& bots) = 0;
    virtual void LoadLeague() = 0;
    virtual void PauseService() = 0;
    virtual void ResumeService() = 0;
    virtual void CheckBotsProgress() = 0;
    virtual void Reset() = 0;
    /// Counts one level start.
    virtual void IncreaseImmediateDistributionAttempt() = 0;
};

class ILeaguesBotsServiceDebugger {
public:
    virtual ~ILeaguesBotsServiceDebugger() = default;

    virtual bool DebugMode() const = 0;
    virtual void SetDebugMode(bool on) = 0;
    virtual bool TimeDebugMode() const = 0;
    virtual void SetTimeDebugMode(bool on) = 0;
    virtual void CheckBotsProgressForConcreteTime(std::int64_t time) = 0;
};

/// Chooses a new league's bots: their names and types.
class ILeaguesBotsSelectorService {
public:
    virtual ~ILeaguesBotsSelectorService() = default;

    virtual void Init(ILeaguesBotsSelectorDataProvider& dataProvider) = 0;
    /// Names, unique and unlike the player's and the last league's, with their bot types, in the league's order.
    virtual OrderedMap<std::string, std::string> SelectBotsForLeague(const std::string& leagueName, int botsCount) = 0;
};

/// The finished leagues whose results were not shown yet.
class ILeaguesHistoryService {
public:
    virtual ~ILeaguesHistoryService() = default;

    virtual void AddToHistory(const std::string& league, std::int64_t id, LeaguesHistoryFinishResult finishResult,
        const LeaguesParticipantsByScoreZone& finalParticipants, int reachedRewardIndex,
        std::int64_t lastCheckpointScore) = 0;
    virtual bool HasIds() const = 0;
    virtual std::vector<std::int64_t> GetHistoryIds() const = 0;
    virtual std::optional<std::string> GetLeague(std::int64_t id) const = 0;
    virtual LeaguesHistoryFinishResult GetFinishResult(std::int64_t id) const = 0;
    virtual std::optional<LeaguesParticipantsByScoreZone> GetParticipants(std::int64_t id) const = 0;
    virtual int GetReachedRewardIndex(std::int64_t id) const = 0;
    virtual std::int64_t GetLastCheckpointScore(std::int64_t id) const = 0;
    virtual void RemoveFromHistory(std::int64_t id) = 0;
};

} // namespace Features::Leagues
