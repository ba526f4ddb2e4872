#pragma once

#include "engine/core/Core.h"

namespace Game::Utils {

/// Counts down to a moment of the device's local clock, looking every half second of game time, or as often as it is
/// told: a timer told to look more often does so only within the last half second, where a look can find the end. The
/// first look is made inside `Launch`, so a moment that has passed ends it there.
class EndTimeTimer : public Owner {
public:
    explicit EndTimeTimer(double checkSeconds = 0.5) : m_CheckSeconds(checkSeconds) {}
    ~EndTimeTimer() override { Stop(); }

    /// Not raised by a timer that was stopped or launched anew.
    Event<> OnTimeEnded;
    /// The end came nearer because the clock was set back by more than the longest wait; with the new end.
    Event<DateTime> OnEndMoved;

    /// With `longest`, an end that lies further ahead than that, as after the clock was set back, comes nearer to it.
    void Launch(DateTime endTime, std::optional<TimeSpan> longest = {});
    void Stop() { m_Source.Cancel(); }
    /// Zero until the first launch; negative once the end has passed.
    TimeSpan GetTimeSpanToEnd() const;

private:
    Task<> Countdown(DateTime endTime, std::optional<TimeSpan> longest, CancellationToken token);

    double m_CheckSeconds;
    std::optional<DateTime> m_EndTime;
    CancellationTokenSource m_Source;
};

} // namespace Game::Utils
