/*
 * Holds a list of watched items and, on a repeating beat, reports the ones whose end time lies in
 * the past. Init starts the loop, which ticks once before its first wait; TriggerTick can also be
 * called directly and does the same work. Adding, removing, ticking and asking for the time left
 * all use the one list.
 */
#include "kestrel/template/liveops/timer/LiveOpsTimerService.h"

#include "engine/core/WaitBeat.h"

#include "engine/core/AddOnce.h"

namespace Kestrel::Template::Features::LiveOps::Timer {

void LiveOpsTimerService::AddObserved(ILiveOpsTimerServiceObserved& observed)
{
    AddOnce(m_Observed, observed);
}

void LiveOpsTimerService::RemoveObserved(ILiveOpsTimerServiceObserved& observed)
{
    std::erase(m_Observed, &observed);
}

void LiveOpsTimerService::Init()
{
    // exchange returns the old flag, so a second call starts no second loop.
    if (!std::exchange(m_Started, true))
        KeepTicking();
}

std::int64_t LiveOpsTimerService::GetTimeLeft(const std::string& liveOpsId) const
{
    const auto observed = std::ranges::find(m_Observed, liveOpsId, &ILiveOpsTimerServiceObserved::LiveOpsId);
    if (observed == m_Observed.end())
        return 0;
    const std::int64_t now = m_Time.GetCurrentTimestamp();
    // Never negative: with an end of 90 and a clock of 100, max(90, 100) - 100 gives 0, not -10.
    return std::max((*observed)->EndTime(), now) - now;
}

void LiveOpsTimerService::TriggerTick()
{
    if (m_Observed.empty())
        return;

    const std::int64_t now = m_Time.GetCurrentTimestamp();
    std::vector<ILiveOpsTimerServiceObserved*> ended;
    // An item ending at 100 stays while the clock reads 100 and ends at the first tick that reads
    // 101. Collecting into a second list lets subscribers add or remove items while the loop below
    // runs.
    std::ranges::copy_if(m_Observed, std::back_inserter(ended), [now](auto* item) { return item->EndTime() < now; });

    for (ILiveOpsTimerServiceObserved* item : ended) {
        // One that an earlier item's subscriber has removed may be gone.
        if (std::erase(m_Observed, item) > 0)
            ObservedEnded.SafeInvoke(*item);
    }
}

Task<> LiveOpsTimerService::KeepTicking()
{
    while (true) {
        TriggerTick();
        co_await Wait::NextMultipleOf(TimerTickTime);
    }
}

} // namespace Kestrel::Template::Features::LiveOps::Timer
