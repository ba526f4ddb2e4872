/*
 * Works out the state of one advertising place by asking the service a fixed series of questions
 * in `Refresh`, where a negative answer ends the run. `Start`, the unit callbacks, a change of
 * connection, the end of a countdown and `ShowPlace` all lead there. `m_TimerId` ties the runs
 * together: every refresh raises it, which makes an earlier countdown stop at its next pass.
 */
#include "kestrel/template/advertising/AdvertisingPlacementMonitor.h"

namespace Kestrel::Template::Advertising {

AdvertisingPlacementMonitor::AdvertisingPlacementMonitor(IAdvertisingService& service,
    IAdvertisingManagerCallbacks* callbacks, IInternetConnectionService& internetConnectionService)
    : m_Service(service), m_Callbacks(callbacks), m_InternetConnectionService(internetConnectionService)
{
}

void AdvertisingPlacementMonitor::Start(const std::string& adPlaceId)
{
    if (m_Started && adPlaceId == m_AdPlaceId)
        return;

    // Drops the old place's subscriptions before the id changes, or `Subscribe` would register the
    // same handlers twice.
    Destroy();
    m_Started = true;
    m_AdPlaceId = adPlaceId;
    Subscribe();
    // Once for the connection as it is now, and once for the place.
    Refresh();
    Refresh();
}

void AdvertisingPlacementMonitor::Subscribe()
{
    if (!m_Callbacks)
        return;
    m_Callbacks->AdUnitLoaded.Subscribe(this, &AdvertisingPlacementMonitor::RefreshIfOwnUnit);
    m_Callbacks->AdUnitHidden.Subscribe(this, &AdvertisingPlacementMonitor::RefreshIfOwnUnit);
    m_Callbacks->AdUnitDisplayFailed.Subscribe(
        this, [this](const std::string& adUnitId, AdvertisingType type, const std::string& error) {
            if (m_Service.IsAdUnitFromPlace(adUnitId, m_AdPlaceId))
                PlaceDisplayFailed.Invoke(m_AdPlaceId, adUnitId, type, error);
        });
    m_Callbacks->AdUnitExpired.Subscribe(this, &AdvertisingPlacementMonitor::RefreshIfOwnUnit);
    m_InternetConnectionService.OnInternetConnectionStateChanged.Subscribe(this, &AdvertisingPlacementMonitor::Refresh);
}

void AdvertisingPlacementMonitor::Destroy()
{
    HideTimer();
    if (!m_Callbacks)
        return;
    m_Callbacks->AdUnitLoaded.Unsubscribe(this);
    m_Callbacks->AdUnitHidden.Unsubscribe(this);
    m_Callbacks->AdUnitDisplayFailed.Unsubscribe(this);
    m_Callbacks->AdUnitExpired.Unsubscribe(this);
    m_InternetConnectionService.OnInternetConnectionStateChanged.Unsubscribe(this);
}

void AdvertisingPlacementMonitor::Refresh()
{
    // A copy, because a handler may call `Start` with another place, and this run must keep
    // reporting under its own id.
    const std::string id = m_AdPlaceId;
    HideTimer();
    if (id.empty())
        return PlaceAvailableStateEvent.Invoke(id, false, NoDailyLimit);

    const bool exists = m_Service.IsPlaceExists(id);
    PlaceExistsStateEvent.Invoke(id, exists);
    if (!exists)
        return;

    const int dailyViews =
        m_Service.HasDailyViewsLimitForPlace(id) ? m_Service.GetDailyViewsForPlace(id) : NoDailyLimit;
    // No limit is -1, which differs from 0 and passes; 0 is reported as false and ends the run.
    PlaceDailyViewsStateEvent.Invoke(id, dailyViews != 0, dailyViews);
    if (dailyViews == 0)
        return;

    if (const std::int64_t timeout = m_Service.GetTimeoutForPlace(id); timeout > 0) {
        CountDown(timeout);
        return PlaceTimeoutStateEvent.Invoke(id, false, timeout);
    }
    PlaceTimeoutStateEvent.Invoke(id, true, 0);

    const bool isLoaded = m_Service.IsPlaceLoaded(id);
    // The connection is reported but not tested: a loaded place goes on while offline.
    PlaceLoadedStateEvent.Invoke(id, isLoaded, m_InternetConnectionService.HasAccessToInternet());
    if (!isLoaded)
        return;

    const bool canBeDisplayed = m_Service.IsPlaceCanBeDisplayed(id);
    PlaceCanBeDisplayedStateEvent.Invoke(id, canBeDisplayed);
    if (canBeDisplayed)
        PlaceAvailableStateEvent.Invoke(id, true, dailyViews);
}

void AdvertisingPlacementMonitor::RefreshIfOwnUnit(const std::string& adUnitId, AdvertisingType)
{
    if (m_Service.IsAdUnitFromPlace(adUnitId, m_AdPlaceId))
        Refresh();
}

Task<> AdvertisingPlacementMonitor::CountDown(std::int64_t seconds)
{
    const std::int64_t timerId = ++m_TimerId;
    // Each second takes two passes, and it is deducted after the first. From 2 the ticks are 2, 1,
    // 1, 0 over four waits of half a second, then the closing 0.
    for (bool isHalfway = false; seconds > 0 || isHalfway; isHalfway = !isHalfway) {
        if (timerId != m_TimerId)
            co_return;
        PlaceTimeoutTickEvent.Invoke(m_AdPlaceId, seconds);
        co_await Wait::Seconds(0.5);
        if (!isHalfway)
            --seconds;
    }
    PlaceTimeoutTickEvent.Invoke(m_AdPlaceId, 0);
    Refresh();
}

Task<AsyncAdvertisingShowResult> AdvertisingPlacementMonitor::ShowPlace()
{
    const AsyncAdvertisingShowResult result = co_await m_Service.ShowPlace(m_AdPlaceId);
    // The display may have used up a view or started a timeout, so the state is worked out anew.
    Refresh();
    co_return result;
}

void AdvertisingPlacementMonitor::ShowPlaceWithoutWait()
{
    ShowPlace();
}

void AdvertisingPlacementMonitor::HideTimer()
{
    // Nothing is cancelled at once; a countdown compares its id at the start of its next pass.
    ++m_TimerId;
}

} // namespace Kestrel::Template::Advertising
