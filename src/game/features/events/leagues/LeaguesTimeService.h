/*
 * Declares the service that dates the league periods and reports their countdown through the
 * events of its interface. What must outlast a restart of the game, the start day and the league
 * index, lives in the storage it is given; the asset, the finish time and the timer number are
 * held in memory.
 */
#pragma once

#include "game/features/events/leagues/ILeaguesRemoteConfigs.h"
#include "game/features/events/leagues/ILeaguesTimeService.h"
#include "game/features/events/leagues/LeaguesModels.h"
#include "kestrel/platform/apptime/IAppTimeService.h"

namespace Features::Leagues {

class LeaguesTimeService final : public ILeaguesTimeService, public Owner {
public:
    static constexpr double TickTimeSeconds = 1.0;

    LeaguesTimeService(ILeaguesRemoteConfigs& configs, Kestrel::Platform::AppTime::IAppTimeService& time,
        LeaguesTimeServiceStorage& storage)
        : m_Configs(configs), m_Time(time), m_Storage(storage)
    {
    }

    Task<> Init() override;
    std::optional<std::int64_t> StartFirstLeague() override;
    bool TryStartNewLeague(std::int64_t currentLeagueStartTimestamp, std::int64_t& newLeagueStartTimestamp) override;
    void StartLeagueTimer(std::int64_t currentLeagueStartTimestamp) override;
    std::int64_t GetSecondsToLeagueFinish() const override;
    std::int64_t GetLeagueFinishTimestamp(std::int64_t currentLeagueStartTimestamp) const override;
    // Ends the countdown at its next check. The finish time stays, so GetSecondsToLeagueFinish
    // goes on counting towards it.
    void Stop() override { ++m_TimerId; }

    /// The latest restart moment at or before the time; none without a usable `StartDate`.
    std::optional<std::int64_t> PreviousWeeklyRestart(std::int64_t timestamp) const;

private:
    int CurrentDurationDays() const;
    std::int64_t Now() const { return m_Time.GetCurrentTimestamp(); }
    Task<> CountDown(std::int64_t timerId);

    ILeaguesRemoteConfigs& m_Configs;
    Kestrel::Platform::AppTime::IAppTimeService& m_Time;
    LeaguesTimeServiceStorage& m_Storage;
    Logger m_Logger = LoggerCreator::ForChannel("ILeaguesTimeService");
    // Empty until Init; a finish asked for before that counts with LeaguesConstants::MaxDays.
    std::optional<LeaguesDurationAsset> m_Asset;
    // Zero means that no timer has been started yet, and GetSecondsToLeagueFinish then gives 0.
    std::int64_t m_FinishLeagueTimestamp = 0;
    // Number of the current countdown. It grows with each start and stop, and a CountDown that
    // holds an older number ends without a tick.
    std::int64_t m_TimerId = 0;
};

} // namespace Features::Leagues
