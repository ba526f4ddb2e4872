#pragma once

#include "game/features/events/leagues/ILeaguesRemoteConfigs.h"
#include "game/features/events/leagues/LeaguesModels.h"

namespace Features::Leagues {

/// The player's current league: one player and named bots who gather league points over a period, ranked into
/// a promotion, a middle and a demotion zone. It is computed on the device.
class ILeaguesService {
public:
    virtual ~ILeaguesService() = default;

    /// After a new league was set up, saved and its timer started.
    Event<> OnNewLeagueStarted;
    /// After each change of league points or zone places by a reward.
    Event<LeaguesCurrencyChangeData> OnLeagueCurrencyChanged;
    /// After a finished league was written to the history, before the next one is set up.
    Event<> OnLeagueFinished;

    /// Whether leagues are open to the player. From then on the game starts in the lobby.
    virtual bool Available() const = 0;
    /// Whether a league is stored.
    virtual bool Started() const = 0;
    /// The level from which they are.
    virtual int MinLevel() const = 0;
    virtual Task<> Init() = 0;
    virtual void TryLoadOrStartNewLeague() = 0;
    /// Right after a won level opened the leagues.
    virtual void TryLoadOrStartNewLeagueMidGame() = 0;
    /// The stored participants, the player first.
    virtual std::vector<LeaguesParticipantReadonlyData> GetParticipants() const = 0;
    /// `userPointAdditional` counts for the player only, and only online.
    virtual LeaguesParticipantsByScoreZone GetSortedAndZonedParticipants(std::int64_t userPointAdditional = 0) = 0;
    virtual std::string GetLeagueType() const = 0;
    virtual std::optional<std::string> GetLeagueTypeWithShift(
        const std::string& fromLeague, int shift, bool ensureValue) const = 0;
    virtual std::int64_t GetLeagueNumber() const = 0;
    /// Offline, the ranking is the standing frozen when the device went offline.
    virtual bool IsOnline() = 0;
    virtual int GetOnlinePlayersCount() = 0;
    virtual void ResetOnlinePlayersCountCache() = 0;
    virtual void DistributeAvatarsAndThemes(
        const std::vector<int>& availableAvatars, const std::vector<int>& availableThemes) = 0;
    /// The last entry for a place beyond the list; none without rewards for the league.
    virtual std::optional<LeaguesFinishingRewards> GetFinishingRewards(
        const std::string& league, int placeIndex) const = 0;
    /// Given to the bots in their order, in live and offline points.
    virtual void RewardBotsWithPoints(const std::vector<std::int64_t>& points) = 0;
};

/// The debug page's hold on the league.
class ILeaguesServiceDebugger {
public:
    virtual ~ILeaguesServiceDebugger() = default;

    /// Writes the current league to the history with this result and sets up one of the type, in the same period.
    virtual void ChangeLeague(const std::string& type, LeaguesHistoryFinishResult finishResult) = 0;
    virtual std::string GetCurrentLeague() const = 0;
    /// Moves the start back so that the league's time is over an hour ago.
    virtual void FinishCurrentLeague() = 0;
    virtual std::string CurrentLeagueStartTimePretty() const = 0;
    virtual std::string CurrentLeagueFinishTimePretty() const = 0;
    virtual void SetUserPoints(std::int64_t points) = 0;
    virtual int GetPromotionPlacesCount() const = 0;
    virtual void SetPromotionPlacesCount(int count) = 0;
    virtual int GetDemotionPlacesCount() const = 0;
    virtual void SetDemotionPlacesCount(int count) = 0;
    virtual void ResetBotsScore() = 0;
    /// 0-based.
    virtual void MovePlayerToPosition(int position) = 0;
};

} // namespace Features::Leagues
