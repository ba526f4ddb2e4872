#pragma once

#include "engine/core/Core.h"

namespace Features::AdsDailyProgress {

/// Waits in real time for the window's end. A new `Init` replaces the wait, so only one raises.
class AdsDailyProgressTimer : public Owner {
public:
    ~AdsDailyProgressTimer() override { Stop(); }

    Event<> OnTimeEnded;

    void Init(double timeLeft);
    void Stop();
    /// Seconds to the end; negative once it has passed.
    double GetTimeLeft() const;

private:
    Task<> Launch(double timeLeft, CancellationToken token);

    double m_EndTime = 0;
    CancellationTokenSource m_Source;
};

/// The time scale of the feature: the device's local wall clock, in whole seconds since the epoch.
std::int64_t LocalNowSeconds();
/// The local midnight of today, in the same scale.
std::int64_t LocalTodaySeconds();

} // namespace Features::AdsDailyProgress
