/*
 * Reads the POSIX clocks as seconds for the running application, and moves a manual set of clocks
 * on request.
 */
#include "engine/core/Time.h"

#include <ctime>

namespace Engine {
namespace {

double ReadClock(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

// The monotonic clock has an arbitrary zero, so Real counts from this reading.
SystemClock::SystemClock() : m_Start(ReadClock(CLOCK_MONOTONIC))
{
}

double SystemClock::Real() const
{
    return ReadClock(CLOCK_MONOTONIC) - m_Start;
}

double SystemClock::SinceBoot() const
{
    return ReadClock(CLOCK_BOOTTIME);
}

DateTime SystemClock::UtcNow() const
{
    return DateTime::FromUnixSeconds(ReadClock(CLOCK_REALTIME));
}

TimeSpan SystemClock::UtcOffset() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

// All three clocks move together: after Advance(60) on a new ManualClock, RealSeconds is 60 and
// BootSeconds 1060.
void ManualClock::Advance(double seconds)
{
    RealSeconds += seconds;
    BootSeconds += seconds;
    Utc = Utc.AddSeconds(seconds);
}

} // namespace Engine
