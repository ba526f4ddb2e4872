/*
 * Turns an end time on the application clock into a label's text. Setting a timer stops the
 * running one, stores the span and writes the text; starting fixes the end and launches a loop
 * that works out the time left anew from the clock at each wake, so late wakes add no drift. At
 * zero the loop writes the text once more and raises the event.
 */
#include "game/ui/ViewTimer.h"

#include "engine/device/AppState.h"

#include <cmath>

namespace Game::Wayfarer::UI {

REGISTER_QML_TYPE(ViewTimer)

std::vector<FormatTimePoint> ViewTimer::DefaultFormats()
{
    return {{}, {86400, "{days} days"}};
}

void ViewTimer::Construct(Kestrel::Platform::AppTime::IAppTimeService& appTimeService)
{
    m_AppTimeService = &appTimeService;
    AppState::Current().FocusChanged.Subscribe(this, [this](bool hasFocus) {
        if (hasFocus)
            Synchronize();
    });
}

void ViewTimer::SetTimer(TimeSpan time, bool start)
{
    SetTimerInternal(time, start, true);
}

void ViewTimer::SetTimer(DateTime utcEnd, bool start)
{
    SetTimer(utcEnd - Now(), start);
}

void ViewTimer::SetTimerInternal(TimeSpan time, bool start, bool allowCallElapsed)
{
    // Also clears the started flag; while that is set, StartTimer returns early and would keep the
    // old end time.
    StopTimer();
    const bool isOver = time <= TimeSpan();
    m_TimeSpan = isOver ? TimeSpan() : time;
    m_TimeLeft = m_TimeSpan;
    UpdateTimeText();

    // Raised last, since a listener may set the timer again.
    if (isOver && allowCallElapsed)
        Elapsed.Invoke();
    else if (!isOver && start)
        StartTimer();
}

void ViewTimer::StartTimer()
{
    if (std::exchange(m_IsStarted, true))
        return;
    m_EndTime = Now() + m_TimeSpan;
    Tick(m_Routine.Restart());
}

void ViewTimer::StopTimer()
{
    m_Routine.Cancel();
    m_IsStarted = false;
}

void ViewTimer::ResetTimer()
{
    StopTimer();
    SetTimer(m_TimeSpan, true);
    StartTimer();
}

void ViewTimer::Synchronize()
{
    if (m_EndTime)
        m_TimeLeft = *m_EndTime - Now();
}

Task<> ViewTimer::Tick(CancellationToken token)
{
    while (m_TimeLeft > TimeSpan()) {
        // A timer of whole seconds wakes at the frame time's whole seconds, with every other countdown on screen, so
        // that a screen of several is drawn once a second, not once for each.
        if (m_TickTime == WholeSecond)
            co_await Wait::NextWholeSecond(token);
        else
            co_await Wait::Seconds(m_TickTime / 1000.0, token);
        Synchronize();
        if (m_TimeLeft > TimeSpan())
            UpdateTimeText();
    }
    m_TimeLeft = {};
    UpdateTimeText();
    // Cleared before the event: done afterwards, it would wipe the flag of a countdown that a
    // listener has just started.
    m_IsStarted = false;
    Elapsed.Invoke();
}

void ViewTimer::UpdateTimeText()
{
    m_TimerText->SetText(FormatTimeLeft(CurrentFormat()));
}

std::string ViewTimer::CurrentFormat() const
{
    FormatTimePoint chosen;
    for (const FormatTimePoint& point : m_FormatTimePoints) {
        // A later match replaces an earlier one, so the list has to rise by MinTime. With 93600
        // seconds left both default formats match and the days win; with 3725 only the first does.
        if (point.MinTime <= m_TimeLeft.TotalSeconds())
            chosen = point;
    }
    return chosen.TimerFormatter;
}

std::string ViewTimer::FormatTimeLeft(std::string format) const
{
    const int days = static_cast<int>(std::ceil(static_cast<float>(m_TimeLeft.TotalDays())));
    format = Strings::Replace(format, "{days}", ToText(days));
    format = Strings::Replace(format, "{th}", ToText(static_cast<int>(m_TimeLeft.TotalHours()), "00"));
    return Format(format, m_TimeLeft);
}

DateTime ViewTimer::Now() const
{
    // Fractions are dropped so that a span of whole seconds leaves whole seconds: 3 seconds
    // started at 10.7 end at 13, and a reading at 11.2 leaves 2.
    return DateTime::FromUnixSeconds(std::trunc(m_AppTimeService->GetCurrentTime()));
}

} // namespace Game::Wayfarer::UI
