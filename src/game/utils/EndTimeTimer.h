#pragma once

#include "engine/core/Core.h"

namespace Game::Utils {

/// Counts down to a moment of the device's local clock, looking every half second of game time. The first look is
/// made inside `Launch`, so a moment that has passed ends it there.
class EndTimeTimer : public Owner {
public:
    ~EndTimeTimer() override { Stop(); }

    /// Not raised by a timer that was stopped or launched anew.
    Event<> OnTimeEnded;

    void Launch(DateTime endTime);
    void Stop() { m_Source.Cancel(); }
    /// Zero until the first launch; negative once the end has passed.
    TimeSpan GetTimeSpanToEnd() const;

private:
    Task<> Countdown(DateTime endTime, CancellationToken token);

    std::optional<DateTime> m_EndTime;
    CancellationTokenSource m_Source;
};

} // namespace Game::Utils
