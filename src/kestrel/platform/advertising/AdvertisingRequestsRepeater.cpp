/*
 * Runs load requests by id and runs them again after a growing, randomized delay when the owner
 * reports a failure. An entry lives from CreateRequest to RemoveRequest, and counts the repeats in
 * between.
 */
#include "kestrel/platform/advertising/AdvertisingRequestsRepeater.h"

#include "engine/core/Random.h"

namespace Kestrel::Platform::Advertising {

// With a delay of 1000 and a cap of 60000, repeat 1 gives 2000 and so a wait of 1000 to 2000 ms;
// repeat 6 gives 64000, is capped, and waits 30000 to 60000 ms.
int BackOff::GetDelayMilliseconds(int repeatCount) const
{
    const auto shift = static_cast<std::uint32_t>(repeatCount) % 32;
    // Shifting as unsigned keeps an overflow defined. A result of zero or below then takes the
    // cap.
    const auto doubled = static_cast<std::int32_t>(static_cast<std::uint32_t>(DelayMilliseconds) << shift);
    const int delay = doubled < 1 ? MaxDelayMilliseconds : std::min(doubled, MaxDelayMilliseconds);
    return static_cast<int>(static_cast<float>(delay) * Random::Shared().Range(0.5f, 1));
}

AdvertisingRequestsRepeater::AdvertisingRequestsRepeater(int maxRequests, BackOff backOff, Logger logger)
    : m_MaxRequests(maxRequests), m_BackOff(backOff), m_Logger(std::move(logger))
{
}

void AdvertisingRequestsRepeater::CreateRequest(const std::string& id, std::function<void()> request)
{
    RemoveRequest(id);
    // Stored before it runs, so a request that fails at once already finds its entry. The local
    // copy is the one called, as the request may remove the entry.
    m_Requests.emplace(id, RequestState{request});
    request();
}

bool AdvertisingRequestsRepeater::HasRequest(const std::string& id) const
{
    return m_Requests.contains(id);
}

bool AdvertisingRequestsRepeater::CanRepeat(const std::string& id) const
{
    // The first run isn't counted: a limit of 3 allows four runs in all.
    return HasRequest(id) && m_Requests.at(id).RepeatCount < m_MaxRequests;
}

void AdvertisingRequestsRepeater::Repeat(const std::string& id)
{
    if (CanRepeat(id))
        DoRepeat(id);
}

void AdvertisingRequestsRepeater::RemoveRequest(const std::string& id)
{
    if (auto removed = m_Requests.extract(id))
        removed.mapped().Delay.Cancel();
}

Task<> AdvertisingRequestsRepeater::DoRepeat(std::string id)
{
    m_Logger.Information("Scheduled repeat request with id = {0}", id);
    RequestState& state = m_Requests.at(id);
    const CancellationToken token = state.Delay.Restart();
    // Copied because the entry may be removed during the wait; `state` must not be used after it.
    const auto request = state.Request;
    const int delay = m_BackOff.GetDelayMilliseconds(++state.RepeatCount);
    m_Logger.Information("Scheduled repeat will be for {0} ms, RepeatCount = {1}", delay, state.RepeatCount - 1);

    co_await Wait::RealSeconds(delay / 1000.0, token);
    m_Logger.Information("Do repeat request with id = {0}", id);
    request();
}

} // namespace Kestrel::Platform::Advertising
