#pragma once

#include "engine/core/Core.h"

namespace Features::Leagues {

/// The league's clock: one weekly rhythm in UTC, with shorter first leagues that lead into it.
class ILeaguesTimeService {
public:
    virtual ~ILeaguesTimeService() = default;

    /// Every second of a countdown with the seconds left, and with 0 just before it finishes.
    Event<std::int64_t> OnLeagueTimerTick;
    Event<> OnLeagueTimerFinished;

    virtual Task<> Init() = 0;
    /// The start of the first league: the latest daily restart time. None without a usable restart moment.
    virtual std::optional<std::int64_t> StartFirstLeague() = 0;
    /// Passes every period that is over; whether there was one, and the start of the current one.
    virtual bool TryStartNewLeague(std::int64_t currentLeagueStartTimestamp, std::int64_t& newLeagueStartTimestamp) = 0;
    virtual void StartLeagueTimer(std::int64_t currentLeagueStartTimestamp) = 0;
    /// 0 before any countdown; negative once the end has passed.
    virtual std::int64_t GetSecondsToLeagueFinish() const = 0;
    virtual std::int64_t GetLeagueFinishTimestamp(std::int64_t currentLeagueStartTimestamp) const = 0;
    virtual void Stop() = 0;
};

} // namespace Features::Leagues
