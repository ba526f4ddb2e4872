/*
 * Keeps one retry state per unit: a new repeater loads at once, and each later failure schedules
 * the same action after a delay. Success removes the state, so a later failure starts again with
 * short counts.
 */
#include "kestrel/template/advertising/AdvertisingFailedLoadsRepeater.h"

namespace Kestrel::Template::Advertising {

AdvertisingFailedLoadsRepeater::AdvertisingFailedLoadsRepeater(Platform::Advertising::BackOff backOff, Logger logger)
    : m_BackOff(backOff), m_Logger(std::move(logger))
{
}

void AdvertisingFailedLoadsRepeater::NewRepeater(const std::string& unitId, std::function<void()> loadAction)
{
    // Cancels a delay that is still running, so that the old action can't load the unit as well.
    RemoveRepeater(unitId);
    // Stored before the action runs, so that a result arriving during the call finds the state.
    m_Repeaters[unitId] = std::make_shared<RepeaterState>(loadAction);
    loadAction();
}

void AdvertisingFailedLoadsRepeater::LoadFailed(const std::string& unitId)
{
    if (const auto found = m_Repeaters.find(unitId); found != m_Repeaters.end() && !found->second->DelayInProcess)
        RepeatLater(unitId, found->second);
}

void AdvertisingFailedLoadsRepeater::RemoveRepeater(const std::string& unitId)
{
    if (const auto removed = m_Repeaters.extract(unitId))
        removed.mapped()->Delay.Cancel();
}

// Takes both arguments by value: the coroutine may outlive the caller's string and the map entry.
Task<> AdvertisingFailedLoadsRepeater::RepeatLater(std::string unitId, std::shared_ptr<RepeaterState> state)
{
    m_Logger.Information("Scheduled repeat load with id = {0}", unitId);
    state->DelayInProcess = true;
    const int delay = m_BackOff.GetDelayMilliseconds(++state->RepeatCount);
    m_Logger.Information("Scheduled repeat load will be for {0} ms, RepeatCount = {1}", delay, state->RepeatCount - 1);

    co_await Wait::RealSeconds(delay / 1000.0, state->Delay.Token());
    // Cleared before the action, or LoadFailed would ignore a failure reported during it and the
    // retries would stop.
    state->DelayInProcess = false;
    m_Logger.Information("Do repeat load with id = {0}", unitId);
    state->RepeaterAction();
}

} // namespace Kestrel::Template::Advertising
