/*
 * Fills a debug page with a switch for each of three task slots and with actions that pass the
 * chosen tasks, make a new set or log times. The switches write m_Selected, and the pass actions
 * read it when they run, not when the page is built.
 */
#include "game/features/events/dailytasks/DailyTasksDebugView.h"

namespace Features::DailyTasks {

void DailyTasksDebugView::Describe(DebugOptions& options)
{
    options.Category("DailyTasks");
    for (int i = 0; i < 3; ++i) {
        // The lambdas take i by value because they run after the loop has ended. The label counts
        // from 1, the index from 0.
        options
            .Switch(
                std::to_string(i + 1), [this, i] { return m_Selected[i]; }, [this, i](bool on) { m_Selected[i] = on; })
            .Sort(i);
    }
    options
        .Action("Pass Selected",
            [this] {
                for (int i = 0; i < 3; ++i)
                    if (m_Selected[i])
                        m_Debugger.FullyPassTask(i);
            })
        .Sort(3);
    options
        .Action("Almost pass selected",
            [this] {
                for (int i = 0; i < 3; ++i)
                    if (m_Selected[i])
                        m_Debugger.AlmostPassTask(i);
            })
        .Sort(4);
    options.Action("Create new", [this] { m_Debugger.CreateNewTasks(); }).Sort(5);
    // Copied into the two log actions below, since this local ends with Describe.
    const auto now = [this] { return DateTime::FromUnixSeconds(std::trunc(m_Time.GetCurrentTime())); };
    options.Action("Log UTC time", [this, now] { m_Logger.Warning("Current UTC time = {0}", now()); }).Sort(6);
    options
        .Action("Log end time",
            [this, now] {
                const TimeSpan offset = Time::LocalNow() - Time::UtcNow();
                // The day's end is worked out by two routes, which can differ: with a StartUtcTime
                // of 07:00:30 the countdown ends at 07:00:30, while the stored start is cut to
                // 07:00:00.
                const DateTime byTimer = now().AddSeconds(m_Service.SecondsToRestart());
                m_Logger.Warning("EndTime (based on Timer): UTC = {0}; Local = {1}", byTimer, byTimer + offset);
                const DateTime byStart = m_Debugger.GetTaskStartDayDate().AddDays(1);
                m_Logger.Warning("EndTime (based on StartDate): UTC = {0}; Local = {1}", byStart, byStart + offset);
            })
        .Sort(7);
}

} // namespace Features::DailyTasks
