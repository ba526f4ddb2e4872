#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/platform/apptime/IAppTimeService.h"

namespace Game::Wayfarer::UI {

struct FormatTimePoint {
    /// The seconds left from which this format applies.
    int MinTime = 0;
    /// Takes the time left; "{days}" is its days rounded up and "{th}" its total hours.
    std::string TimerFormatter = "{00:hh}:{00:mm}:{00:ss}";

    RECORD(MinTime, TimerFormatter)
};

/// Counts down on a label, by the application clock.
///
///     TimerPlate { id: plate; ViewTimer { timerText: plate.label } }
class ViewTimer : public Component {
    Q_OBJECT
    static constexpr int WholeSecond = 1000;

    OPTIONAL_FIELD(std::vector<FormatTimePoint>, formatTimePoints, m_FormatTimePoints, DefaultFormats())
    /// Milliseconds.
    OPTIONAL_FIELD(int, tickTime, m_TickTime, WholeSecond)
    FIELD(Ref<TextLabel>, timerText, m_TimerText)

public:
    Event<> Elapsed;

    void Construct(Kestrel::Platform::AppTime::IAppTimeService& appTimeService);

    const std::vector<FormatTimePoint>& FormatTimePoints() const { return m_FormatTimePoints; }
    const Ref<TextLabel>& TimerText() const { return m_TimerText; }
    TimeSpan TimeLeft() const { return m_TimeLeft; }

    /// A time of zero or less raises Elapsed at once and does not start.
    virtual void SetTimer(TimeSpan time, bool start);
    void SetTimer(DateTime utcEnd, bool start);
    void StartTimer();
    void StopTimer();
    /// Counts again from the time last set.
    void ResetTimer();
    /// Catches up with the clock; the text follows at the next tick.
    void Synchronize();
    virtual void UpdateTimeText();

protected:
    void SetTimerInternal(TimeSpan time, bool start, bool allowCallElapsed);
    std::string CurrentFormat() const;
    std::string FormatTimeLeft(std::string format) const;

private:
    static std::vector<FormatTimePoint> DefaultFormats();

    DateTime Now() const;
    Task<> Tick(CancellationToken token);

    Kestrel::Platform::AppTime::IAppTimeService* m_AppTimeService = nullptr;
    CancellationTokenSource m_Routine;
    TimeSpan m_TimeSpan;
    TimeSpan m_TimeLeft;
    std::optional<DateTime> m_EndTime;
    bool m_IsStarted = false;
};

} // namespace Game::Wayfarer::UI
