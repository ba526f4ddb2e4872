#pragma once

#include "engine/core/DateTime.h"

namespace Engine {

/// The device's clocks.
class IClock {
public:
    virtual ~IClock() = default;

    /// Seconds since this run began. Stands still while the machine is suspended.
    virtual double Real() const = 0;
    /// Seconds since the machine started, suspensions included.
    virtual double SinceBoot() const = 0;
    /// The wall clock, which the player can set.
    virtual DateTime UtcNow() const = 0;
    virtual TimeSpan UtcOffset() const = 0;
};

class SystemClock final : public IClock {
public:
    SystemClock();

    double Real() const override;
    double SinceBoot() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;

private:
    double m_Start;
};

/// Clocks that move only when told to, for tests and tools.
class ManualClock final : public IClock {
public:
    double Real() const override { return RealSeconds; }
    double SinceBoot() const override { return BootSeconds; }
    DateTime UtcNow() const override { return Utc; }
    TimeSpan UtcOffset() const override { return Offset; }

    void Advance(double seconds);

    double RealSeconds = 0;
    double BootSeconds = 1000;
    DateTime Utc{2026, 1, 5, 10, 0, 0, DateTimeKind::Utc};
    TimeSpan Offset;
};

/// Time as the running application sees it. Game rules take the date from `IAppTimeService` instead.
class Time {
public:
    /// Scaled seconds of the current frame, and of all frames and rests of the frame loop so far.
    static float Delta();
    static double Now();
    static float UnscaledDelta();
    static long long FrameCount();
    static double Scale();
    static void SetScale(double scale);

    static double Real() { return Clock().Real(); }
    static double SinceBoot() { return Clock().SinceBoot(); }
    static DateTime UtcNow() { return Clock().UtcNow(); }
    static DateTime LocalNow() { return UtcNow().ToLocalTime(); }
    static IClock& Clock();
};

/// Measures real time from its construction.
class Stopwatch {
public:
    double ElapsedSeconds() const { return (m_Running ? Time::Real() : m_End) - m_Start; }
    void Stop()
    {
        m_End = m_Start + ElapsedSeconds();
        m_Running = false;
    }

private:
    double m_Start = Time::Real();
    double m_End = 0;
    bool m_Running = true;
};

} // namespace Engine
